// Years of business in seconds: the company is handed to a management, run day by day,
// and the world is then moved to the last of those days.
#include "Calendario/reloj.h"
#include "Empresas/gestion_de_empresa.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/puesto_de_trabajo.h"

#include <algorithm>
#include <climits>

namespace
{
	// Without a job the management counts on finding one that pays this a day (1996 pts).
	constexpr int32 JornalSinEmpleo = 3400;

	// The owner's goods that could back a loan. The possessions register holds no values
	// yet and the controller keeps none: nothing to pledge.
	int64 GarantiaDelJugador() { return 0; }
}

AMulvoPlayerController::FPartidaDelImperio AMulvoPlayerController::JugarImperio(uint8 Estilo, float Anios)
{
	using namespace mulvo::escena;
	FPartidaDelImperio R;
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* Modo = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!Modo) return R;
	EntornoDeEmpresa Entorno;
	Modo->PrepararEntornoDeEmpresa(Entorno);
	Empresa& E = Vida.Empresa;
	GestionDeEmpresa G;
	G.Estilo = Estilo;
	G.Ahorros = Vida.Dinero;
	const FichaDeTrabajo* Trabajo = oferta_de_trabajo(Vida.TrabajoActual());
	G.Jornal = Trabajo ? Trabajo->Jornal() : JornalSinEmpleo;
	// Without a job and without a company the management counts on finding one.
	G.Trabaja = !(Vida.TrabajoActual() < 0 && E.Existe);
	G.Garantia = GarantiaDelJugador();
	G.MunicipioDeLaSede = 0;

	// Single precision, as the command reads the years; a NaN runs today only.
	const float Dias = (Anios > 0.0f ? std::min(Anios, 40.0f) : 0.0f) * 365.25f;
	R.Desde = int32(std::max<int64>(int64(E.UltimoDiaProcesado) + 1, Modo->Dia));
	R.Hasta = R.Desde + int32(Dias);
	while (mulvo::escena::es_fin_de_semana(R.Hasta)) ++R.Hasta;
	for (int32 D = R.Desde; D <= R.Hasta; ++D) G.GestionarDia(E, Entorno, D);

	for (const SucesoDeEmpresa& S : G.Sucesos)
		if (S.Tipo != 6 && S.Tipo != 9) AnadirAUltimoDeLaEmpresa(FString(S.Texto));
	Vida.Dinero = int32(std::clamp<int64>(G.Ahorros, 0, INT32_MAX));
	if (!G.Trabaja) Vida.TrabajoActual() = -1;
	R.bJugada = true;
	R.Sucesos = int32(G.Sucesos.size());
	R.Abiertos = E.NegociosAbiertos();

	Modo->IrAlDia(R.Hasta);
	Modo->RehacerMunicipios();
	GuardarPartidaLocal();
	return R;
}
