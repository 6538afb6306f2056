// The per-frame world step: the fixed sequence of steps, three of them on their
// own timers, the rescue from below the ground, the scheduled screenshot and
// the end of a smoke-test run.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/EtapasDelFotograma.h"
#include "Render/Screenshot.h"
#include "Urbanismo/encendido_por_hora.h"

#include <algorithm>
#include <cmath>

namespace
{
	// floor(v × 10 + 0.5): engine units per second to whole mm/s, kept in range.
	int64 MilimetrosPorSegundo(double V)
	{
		if (!(V == V)) return 0;
		return int64(std::floor(std::clamp(V, -1.0e12, 1.0e12) * 10.0 + 0.5));
	}
}

void AMulvoPrimeraEscenaGameMode::Tick(float Delta)
{
	MULVO_ETAPA("modo");
	UWorld* W = GetWorld();
	ActualizarAviacion(Delta);
	Super::Tick(Delta);
	ActualizarReloj(Delta);
	RelojDeOcio() += Delta;
	if (RelojDeOcio() > 2.f)
	{
		RelojDeOcio() = 0.f;
		if (!AbrirElBarDelPueblo()) PlanesDeOcioDelDia(false);
	}
	AnimarElLocal(Delta);
	mulvo::escena::encender_materiales_por_hora(HoraDelDia);
	mulvo::escena::encender_luces_por_hora(HoraDelDia);
	InstalarMallaDelPueblo();
	ActualizarObra();
	ActualizarUrbanizacion();
	AvanzarEnsanche();
	LanzarMallaDelPueblo();
	ActualizarConcesionario();
	ActualizarVisitaSemanal();
	ActualizarParcelaDelJugador();
	ActualizarHuellas();
	ActualizarCisterna();
	PasoDelRebano();
	ActualizarHuerto();
	ActualizarPrecios();
	ActualizarGenteDeLosSitios();
	ActualizarFincas();
	ActualizarViajes(Delta);
	PasoDeLaManiobra(Delta);
	ActualizarTaxi(Delta);
	ActualizarGenteDelMunicipio(Delta);
	ActualizarAreasDeServicio(Delta);
	RescatarDelSubsuelo();

	if (MomentoDeCaptura >= 0.f && W && W->GetTimeSeconds() >= double(MomentoDeCaptura))
	{
		MomentoDeCaptura = -1.f;
		FScreenshotRequest::RequestScreenshot(RutaDeCaptura, true, false);
	}
	EdadDelAvisoDelPueblo += Delta;

	APlayerController* Primero = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = Primero ? Primero->GetPawn() : nullptr;
	InstalarMunicipiosConstruidos(false);
	if (MomentoDeIrAGente >= 0.f && W && W->GetTimeSeconds() >= double(MomentoDeIrAGente))
	{
		MomentoDeIrAGente = -1.f;
		PonerDetrasDeLaPersona();
	}
	RelojDeCeldas() += Delta;
	if (RelojDeCeldas() >= 0.25f && Terreno)
	{
		RelojDeCeldas() = 0.f;
		if (Peon)
		{
			const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
			const FVector V = Peon->GetVelocity();
			ActualizarCeldasAlrededor(P, MilimetrosPorSegundo(V.X), MilimetrosPorSegundo(V.Y), Peon);
			ActualizarSitiosJuntoALaCarretera(P);
			ActualizarTramosCercanos(P);
			// Cells waiting to be sown again go two at a time every pass, not only on the towns'.
			if (Vegetacion) ReplantarCeldas();
			RelojDeMunicipios() += 0.25f;
			if (RelojDeMunicipios() >= 1.f)
			{
				RelojDeMunicipios() = 0.f;
				ActualizarMunicipios(P);
			}
		}
	}
	else if (Terreno && Peon && QuedanCeldasAdelantadas())
	{
		// After an origin move the cells built ahead go in frame by frame, each pass within its budget.
		const FVector V = Peon->GetVelocity();
		ActualizarCeldasAlrededor(FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen), MilimetrosPorSegundo(V.X), MilimetrosPorSegundo(V.Y), Peon);
	}
	if (Vegetacion && Terreno && Peon) PasoDeVegetacion(FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen));

	const int32 Fotogramas = mulvo::consola::CVarSmokeFotogramas.GetValueOnGameThread();
	if (Fotogramas >= 1 && !PruebaTerminada())
	{
		++FotogramasDePrueba;
		if (FotogramasDePrueba >= Fotogramas)
		{
			PruebaTerminada() = true;
			if (W) W->PedirSalida();
		}
	}
}

void AMulvoPrimeraEscenaGameMode::RescatarDelSubsuelo()
{
	// The town hall and the premises place the player away from the ground.
	if (EnElAyuntamiento || EnElLocal) return;
	AMulvoPlayerController* Controlador = ControladorDelJugador();
	APawn* Peon = Controlador ? Controlador->GetPawn() : nullptr;
	UWorld* W = GetWorld();
	if (!Peon || !W) return;
	const FVector L = Peon->GetActorLocation();
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(L, Origen);
	if (RescateProgramado() >= 0.f && W->GetTimeSeconds() >= double(RescateProgramado()))
	{
		RescateProgramado() = -1.f;
		const float G = AlturaDelTerreno(double(P.XMm), double(P.YMm));
		Peon->SetActorLocation(FVector(L.X, L.Y, double(G) - double(HondoDelRescate()) * 100.0));
		PonerCayendo(Peon);
		return;
	}
	const float G = AlturaDelTerreno(double(P.XMm), double(P.YMm));
	if (L.Z > double(G) - 5000.0) return;
	Peon->SetActorLocation(FVector(L.X, L.Y, double(G) + 200.0));
	PonerAndando(Peon, true, !EnCocheDeLinea(Controlador));
	++Rescates;
	AvisarAlJugador(Controlador, "Te habias caido por debajo del suelo: vuelves a la superficie");
}
