#include "Actores/MulvoCasa.h"

#include "Actores/ajustes_de_componentes.h"

#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCasa, "MulvoCasa")

AMulvoCasa::AMulvoCasa()
{
	using namespace mulvo::actores;
	// The door's tick swings it and switches itself off.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	ColisionCompleta(Malla);
	MallaPuerta = CreateDefaultSubobject<UProceduralMeshComponent>("MallaPuerta");
	MallaPuerta->SetupAttachment(Malla);
	ColisionCompleta(MallaPuerta);
	MallaEscalera = CreateDefaultSubobject<UProceduralMeshComponent>("MallaEscalera");
	MallaEscalera->SetupAttachment(Malla);
	SinColision(MallaEscalera);
	SinSombra(MallaEscalera);
	MallaMuebles = CreateDefaultSubobject<UProceduralMeshComponent>("MallaMuebles");
	MallaMuebles->SetupAttachment(Malla);
	ColisionCompleta(MallaMuebles);
	Rampa = CreateDefaultSubobject<UBoxComponent>("Rampa");
	Rampa->SetupAttachment(Malla);
	ColisionCompleta(Rampa);
	Rampa->SetCanEverAffectNavigation(false);
	Rampa->SetHiddenInGame(true, true);
	SinSombra(Rampa);
	LuzInterior = CreateDefaultSubobject<UPointLightComponent>("LuzInterior");
	LuzInterior->SetupAttachment(Malla);
	LuzInterior->SetIntensity(280.f);
	LuzInterior->SetAttenuationRadius(700.f);
	LuzInterior->SetLightColor(FLinearColor(1.0f, 0.85f, 0.6f, 1.0f), true);
	LuzInterior->SetCastShadows(false);
	LuzInterior->bUseInverseSquaredFalloff = true;
}

void AMulvoCasa::MallaSinCocinadoAsincrono()
{
	if (Malla) Malla->bUseAsyncCooking = false;
}

AMulvoCasa::~AMulvoCasa() = default;
