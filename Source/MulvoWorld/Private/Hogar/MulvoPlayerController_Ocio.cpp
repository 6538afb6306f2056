// The player's leisure with the villagers: their invitations, the sign-up, the appointment kept
// with the companion or missed, and the posters that make activities known.
#include "Hogar/MulvoPlayerController.h"

#include "Actores/MulvoMunicipio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Vida/MulvoVida.h"
#include "Vida/perfil_de_vecino.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	const AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		const UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The villager's plan of today; none for a being that is not a person (only people make plans).
	PlanDeVecino PlanDelVecino(const AMulvoVida& Vida, int32 A, const ActividadesDeHoy& Hoy, PerfilDeVecino& Perfil)
	{
		// Perfil is an output and is filled before the checks, even when no plan comes back. An
		// index without a villager gives an empty plan too.
		const mulvo::escena::Vecino* V = Vida.Vecino(A);
		Perfil = perfil_de_vecino(&Vida, A);
		if (!V || V->Clase != 0) return {};
		return plan_de_hoy(Perfil, Hoy);
	}
}

// Returns true only when the outing took place and its costs were applied. bForzar skips the
// checks of day, hour and companion, so a caller that sets it must have made them itself.
bool AMulvoPlayerController::CumplirCita(int32 A, bool bForzar)
{
	Cita& C = CitaDeOcio;
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || C.actividad == 0) return false;
	const int32 Hoy = GM->Dia;
	const double Hora = GM->HoraDelDia;
	if (!bForzar)
	{
		// An appointment lapses on a later day or more than an hour late: one at 17.0 still stands
		// at 18.0 and is lost just after. This comes before the companion check, so an unforced
		// call clears a lapsed one whoever A is.
		if (C.dia < Hoy || (C.dia == Hoy && Hora > C.hora + 1.0))
		{
			// The notice goes before the reset, which wipes the companion's name.
			Avisar(FString::Printf("Se te paso la cita con %s", C.con.c_str()));
			C = Cita{};
			GuardarPartidaLocal();
			return false;
		}
		if (A != C.otro || !C.EsAhora(Hoy, Hora)) return false;
	}
	// The day mixed with the course's seed: the same day of the same course always passes the same
	// value.
	const ResultadoDeActividad R = resultado_de_cita(Actividades, C, uint64(int64(Hoy)) ^ GM->RegistroDelCurso.semilla);
	// Subtracted in 64 bits and stopped at zero: 100 pesetas against a price of 250 leave 0, not a
	// debt.
	Dinero = int32(std::max<int64>(0, int64(Dinero) - R.precio));
	Necesidades.Energia = std::clamp(Necesidades.Energia - R.energia, 0.0, 100.0);
	Necesidades.Hambre = std::clamp(Necesidades.Hambre + R.hambre, 0.0, 100.0);
	MostrarDialogo("Con el vecino", FString(R.texto_con));
	GuardarPartidaLocal();
	return true;
}

// Signing up takes two greetings: the first shows the plan and remembers the villager, the second
// to the same one accepts it. An appointment already made with him is dealt with before that.
void AMulvoPlayerController::SaludarAlVecino(int32 A)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	const AMulvoVida* V = GM ? GM->Vida : nullptr;
	if (!V || A < 0 || !V->Vecino(A)) return;
	Cita& C = CitaDeOcio;
	if (C.actividad != 0 && C.otro == A)
	{
		// If the appointment can't be kept yet, control falls to the reminder below, and outside
		// its hour to the ordinary invitation.
		if (V->EstadoDeVecino(A) != 0 && V->FaseDelPlan(A) == 2 && CumplirCita(A, false)) return;
		if (C.EsAhora(GM->Dia, GM->HoraDelDia))
		{
			const ActividadDeOcio* Act = actividad_de_ocio(C.actividad);
			const FichaDeLugarDeOcio* L = Act ? ficha_de_lugar_de_ocio(Act->lugar) : nullptr;
			Avisar(FString::Printf("%s: \xC2\xA1que hemos quedado en %s!", C.con.c_str(), L ? std::string(L->nombre).c_str() : "el sitio"));
			return;
		}
	}
	const ActividadesDeHoy Hoy = actividades_de_hoy(GM);
	PerfilDeVecino Perfil;
	const PlanDeVecino P = PlanDelVecino(*V, A, Hoy, Perfil);
	if (!P.hay)
	{
		// Greeting someone without a plan drops the pending invitation, so the earlier villager
		// must invite again.
		VecinoQueInvita = -1;
		return;
	}
	if (A == VecinoQueInvita)
	{
		// Replaces whatever appointment there was: only one is held at a time.
		C = Cita{P.actividad, Hoy.dia, P.hora, Perfil.nombre, A};
		Actividades.Anadir(P.actividad);
		VecinoQueInvita = -1;
		Avisar(FString("Te apuntas. ") + FString(texto_de_cita(C)));
		GuardarPartidaLocal();
		return;
	}
	VecinoQueInvita = A;
	MostrarDialogo(FString(Perfil.nombre), FString(P.texto + " (saludale otra vez para apuntarte)"));
}

// The hour and companion are checked here, which is why CumplirCita can then be forced.
bool AMulvoPlayerController::LlegaElVecinoDeLaCita(int32 A)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	const Cita& C = CitaDeOcio;
	if (!GM || C.actividad == 0 || A < 0 || A != C.otro || !C.EsAhora(GM->Dia, GM->HoraDelDia)) return false;
	Avisar(FString::Printf("%s ya esta aqui: \xC2\xAB\xC2\xA1Has venido!\xC2\xBB", C.con.c_str()));
	return CumplirCita(A, true);
}

TArray<FString> AMulvoPlayerController::Invitaciones() const
{
	TArray<FString> Lineas;
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	const AMulvoVida* V = GM ? GM->Vida : nullptr;
	if (!V) return Lineas;
	const ActividadesDeHoy Hoy = actividades_de_hoy(GM);
	for (int32 I = 0; I < int32(V->Poblacion.Vecinos.size()); ++I)
	{
		PerfilDeVecino Perfil;
		const PlanDeVecino P = PlanDelVecino(*V, I, Hoy, Perfil);
		if (P.hay) Lineas.Add(FString::Printf("  [%d] %s (%d): %s", I, Perfil.nombre.c_str(), Perfil.edad, P.texto.c_str()));
	}
	// Inserted at the top once the villagers are listed, when the count is known, and before the
	// appointment's line so that it isn't counted.
	Lineas.Insert(FString::Printf("%d vecinos con plan hoy (dia %d)", Lineas.Num(), Hoy.dia), 0);
	if (CitaDeOcio.actividad != 0) Lineas.Add(FString("cita: ") + FString(texto_de_cita(CitaDeOcio)));
	return Lineas;
}

int32 AMulvoPlayerController::VecinoInvitado() const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	// Gives -1 unless the appointment is for today.
	return GM && CitaDeOcio.actividad != 0 && CitaDeOcio.dia == GM->Dia ? CitaDeOcio.otro : -1;
}

void AMulvoPlayerController::MostrarCartel()
{
	const AMulvoMunicipio* M = MunicipioDelCartel.Get();
	// The town hall may have gone or the index may not fit its posters; then nothing is shown.
	if (!M || CartelQueSeLee < 0 || CartelQueSeLee >= M->Carteles.Num()) return;
	const CartelDeMunicipio& K = M->Carteles[CartelQueSeLee];
	int32 Nuevas = 0;
	// Anadir answers true only for activities not yet known: a poster with three, one of them
	// known, announces 2.
	for (int16 Id : K.Actividades)
		if (Actividades.Anadir(Id)) ++Nuevas;
	FString Texto;
	for (const std::string& Linea : K.Lineas) Texto += (Texto.IsEmpty() ? "" : "\n") + FString(Linea.c_str());
	MostrarDialogo(FString(K.Titulo.c_str()), Texto);
	if (Nuevas > 0) Avisar(FString::Printf("Descubres %d actividad%s: ya salen en la carta", Nuevas, Nuevas == 1 ? "" : "es"));
}
