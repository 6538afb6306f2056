/*
 * Starts the playable world. InitGame settles the HUD class and calls ArrancarMundo, which creates
 * the scene model and, from it, the actors, vegetation, first cells, spawn point, sky and
 * landmarks. The model and its origin must come first, because the start transform and the
 * landmarks turn global coordinates into local ones against that origin.
 * ChoosePlayerStart_Implementation later hands out the spawn point made here.
 */
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Aviacion/salto_en_paracaidas.h"
#include "Edificios/tecnologias.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include "Explorador/MulvoExplorador.h"
#include "Framework/Canvas.h"
#include "Hogar/MulvoPlayerController.h"
#include "Framework/World.h"
#include "Municipios/simulacion_municipal.h"
#include "Objects/Registry.h"
#include "Platform/Tasks.h"
#include "Render/LightComponent.h"
#include "Render/SkyRecords.h"

#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoPrimeraEscenaGameMode, "MulvoPrimeraEscenaGameMode")

float AMulvoPrimeraEscenaGameMode::MomentoDeCaptura = -1.f;
FString AMulvoPrimeraEscenaGameMode::RutaDeCaptura;

namespace
{
	// The start cell of every world, and the vegetation's start radii.
	constexpr int64 CeldaDeInicioX = 652;
	constexpr int64 CeldaDeInicioY = 672;
}

AMulvoPrimeraEscenaGameMode::AMulvoPrimeraEscenaGameMode()
{
	PrimaryActorTick.bCanEverTick = true;
	PlayerControllerClass = AMulvoPlayerController::StaticClass();
	DefaultPawnClass = AMulvoExplorador::StaticClass();
}

AMulvoPrimeraEscenaGameMode::~AMulvoPrimeraEscenaGameMode() = default;

void AMulvoPrimeraEscenaGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
	Super::InitGame(MapName, Options, ErrorMessage);
	// The HUD is found by its path, so its header is not needed here. A null result leaves
	// HUDClass as it was.
	if (UClass* Hud = LoadClassPorRuta("/Script/MulvoUI.MulvoHudPrimeraEscena", AHUD::StaticClass())) HUDClass = Hud;
	ArrancarMundo();
}

void AMulvoPrimeraEscenaGameMode::ArrancarMundo()
{
	using namespace mulvo::escena;
	// The technologies' markets are calibrated once for the process, each a function of the technology
	// alone: on a worker while the first cells are built, not in the first day's prices and activities.
	UE::Tasks::Launch("CalibrarTecnologias", [] {
		for (const Tecnologia& T : tecnologias()) calibrar_tecnologia(T);
	});
	Escena = std::make_shared<const ModeloDeEscena>(ModeloDeEscena(CeldaDeInicioX, CeldaDeInicioY, true, 0));
	Origen = FMulvoGlobalCoord(Escena->Origen.X, Escena->Origen.Y, Escena->Origen.Z);
	GenerarActoresDelMundo();
	IniciarVegetacion();
	const PuntoConRumbo& Inicio = Escena->Inicio;
	// The towns around the start are worked out on the workers while the first cells are made.
	AdelantarMunicipios(FMulvoGlobalCoord(Inicio.X, Inicio.Y, Inicio.Z));
	ActualizarCeldasAlrededor(FMulvoGlobalCoord(Inicio.X, Inicio.Y, Inicio.Z), 0, 0, nullptr);
	if (UWorld* W = GetWorld()) Aparicion = W->SpawnActor<APlayerStart>(TransformadaDeInicio());
	PrepararCielo();
	if (GetWorld() && Escena)
	{
		// Emptied before the landmarks are placed, so that starting again does not list old
		// entries beside the new ones.
		Hitos.Reset();
		ColocarHitos();
	}
}

void AMulvoPrimeraEscenaGameMode::ColocarHitos()
{
	if (!Escena) return;
	ColocarHito(Escena->Via, EMulvoHitoTipo::Via, "HitoVia", FVector(0, 0, 0));
	ColocarHito(Escena->Asiento, EMulvoHitoTipo::Asiento, "HitoAsiento", FVector(120, 0, 0));
	ColocarHito(Escena->Mirador, EMulvoHitoTipo::Mirador, "HitoMirador", FVector(0, 0, 0));
	// The camp shares the seat's point and stands on its other side, 240 units away in X and 80 in
	// Y. If that point is invalid, neither is placed.
	ColocarHito(Escena->Asiento, EMulvoHitoTipo::Campamento, "CampamentoBase", FVector(-120, 80, 0));
}

void AMulvoPrimeraEscenaGameMode::ColocarHito(const mulvo::escena::PuntoConRumbo& Punto, EMulvoHitoTipo Tipo, const FString& Nombre, const FVector& Desplazamiento)
{
	if (!Punto.Valido || !GetWorld()) return;
	// The offset is added after the conversion to local space, so it follows the world's axes and
	// does not turn with the point's heading.
	const FVector Posicion = FMulvoGlobalCoord(Punto.X, Punto.Y, Punto.Z).AVectorLocal(Origen) + Desplazamiento;
	if (AMulvoHitoVida* Hito = GenerarHito(Posicion, Tipo, Nombre)) Hitos.Add(Hito);
}

FTransform AMulvoPrimeraEscenaGameMode::TransformadaDeInicio() const
{
	if (!Escena) return FTransform();
	const mulvo::escena::PuntoConRumbo& I = Escena->Inicio;
	// The heading vector becomes a yaw in degrees: (0, 1) gives 90. An invalid start faces yaw 0
	// but still uses its coordinates.
	const double Guinada = I.Valido ? std::atan2(double(I.RumboY), double(I.RumboX)) * 57.29577951308232 : 0.0;
	return FTransform(FRotator(0.0, Guinada, 0.0), FMulvoGlobalCoord(I.X, I.Y, I.Z).AVectorLocal(Origen));
}

AActor* AMulvoPrimeraEscenaGameMode::ChoosePlayerStart_Implementation(AController* Player)
{
	// The spawn point may never have been made, or may have been destroyed since; the base class
	// then chooses.
	if (Aparicion && IsValid(Aparicion)) return Aparicion;
	return Super::ChoosePlayerStart_Implementation(Player);
}

void AMulvoPrimeraEscenaGameMode::PrepararCielo()
{
	UWorld* W = GetWorld();
	if (!W) return;
	Sol = W->SpawnActor<ADirectionalLight>();
	if (Sol)
		if (UDirectionalLightComponent* L = Sol->GetComponent())
		{
			L->SetMobility(EComponentMobility::Movable);
			// Of the two directional lights, only this one drives the atmosphere and casts
			// shadows; the moon below has both turned off.
			L->SetAtmosphereSunLight(true);
			L->SetCastShadows(true);
			L->SetLightSourceAngle(1.5f);
			L->SetLightSourceSoftAngle(1.0f);
			L->SetShadowAmount(0.7f);
		}
	Luna = W->SpawnActor<ADirectionalLight>();
	if (Luna)
		if (UDirectionalLightComponent* L = Luna->GetComponent())
		{
			L->SetMobility(EComponentMobility::Movable);
			L->SetAtmosphereSunLight(false);
			L->SetCastShadows(false);
			L->SetLightSourceAngle(2.5f);
			L->SetLightColor(FLinearColor(0.55f, 0.65f, 1.0f, 1.0f), true);
		}
	Atmosfera = W->SpawnActor<ASkyAtmosphere>();
	LuzDeCielo = W->SpawnActor<ASkyLight>();
	if (LuzDeCielo)
		if (USkyLightComponent* L = LuzDeCielo->GetLightComponent())
		{
			L->SetMobility(EComponentMobility::Movable);
			// The sky light keeps capturing the sky as it changes, so no recapture has to be
			// requested when the light moves.
			L->SetRealTimeCapture(true);
			L->SetLowerHemisphereColor(FLinearColor(0.32f, 0.38f, 0.45f, 1.0f));
			L->bLowerHemisphereIsBlack = false;
		}
	Niebla = W->SpawnActor<AExponentialHeightFog>();
	Exposicion = W->SpawnActor<APostProcessVolume>();
	if (Exposicion)
	{
		// Unbound, the volume affects the view wherever the camera is, not just inside its box.
		Exposicion->bUnbound = true;
		// Without this flag the engine ignores the volume's own minimum brightness.
		Exposicion->Settings.bOverride_AutoExposureMinBrightness = true;
	}
	AplicarCielo(mulvo::escena::cielo_por_defecto());
}
