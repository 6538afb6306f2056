// The player's leisure appointment: kept when its time comes, missed when it has gone by.
#include "Hogar/MulvoPlayerController.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"

#include <algorithm>

bool AMulvoPlayerController::AtenderCita(bool bForzar)
{
	mulvo::escena::Cita& C = CitaDeOcio;
	if (C.actividad == 0) return false;
	UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!GM) return false;
	const int32 Hoy = GM->Dia;
	const double Hora = GM->HoraDelDia;
	if (!bForzar && (C.dia < Hoy || (C.dia == Hoy && Hora > C.hora + 1.0)))
	{
		Avisar(FString::Printf(TEXT("Se te paso la cita con %s"), C.con.c_str()));
		C = mulvo::escena::Cita{};
		return false;
	}
	if (!bForzar && !C.EsAhora(Hoy, Hora)) return false;
	const mulvo::escena::ResultadoDeActividad R =
		mulvo::escena::cumplir_cita(Actividades, C, uint64(int64(Hoy)) ^ GM->RegistroDelCurso.semilla);
	Dinero = int32(std::max<int64>(0, int64(Dinero) - R.precio));
	Necesidades.Energia = std::clamp(Necesidades.Energia - R.energia, 0.0, 100.0);
	Necesidades.Hambre = std::clamp(Necesidades.Hambre + R.hambre, 0.0, 100.0);
	if (!R.texto_con.empty()) MostrarDialogo(TEXT("Con el vecino"), FString(R.texto_con));
	return true;
}
