#include "Actores/MulvoMunicipio.h"

#include "Actores/ajustes_de_componentes.h"
#include "Urbanismo/ciclo_de_semaforos.h"

#include "Framework/World.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoMunicipio, "MulvoMunicipio")

AMulvoMunicipio::AMulvoMunicipio()
{
	using namespace mulvo::actores;
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickInterval = 0.25f;
	Cerca = CreateDefaultSubobject<UProceduralMeshComponent>("Cerca");
	RootComponent = Cerca;
	Cerca->bUseAsyncCooking = true;
	Cerca->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Cerca->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	Cerca->bAffectDistanceFieldLighting = false;
	for (auto [Miembro, Nombre] : {std::pair{&Lejos, "Lejos"}, {&Asfalto, "Asfalto"}, {&Senales, "Senales"}, {&Rotulos, "Rotulos"},
	                               {&Pintura, "Pintura"}})
	{
		*Miembro = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		(*Miembro)->SetupAttachment(Cerca);
		SinColision(*Miembro);
		(*Miembro)->bAffectDistanceFieldLighting = false;
	}
	for (UProceduralMeshComponent* C : {Asfalto, Rotulos, Pintura}) SinSombra(C);
}

void AMulvoMunicipio::CercaSinCocinadoAsincrono() { Cerca->bUseAsyncCooking = false; }

void AMulvoMunicipio::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!Lentes.IsEmpty() && GetWorld()) mulvo::escena::ciclo_de_semaforos(Lentes, GetWorld()->GetTimeSeconds());
}

AMulvoMunicipio::~AMulvoMunicipio() = default;
