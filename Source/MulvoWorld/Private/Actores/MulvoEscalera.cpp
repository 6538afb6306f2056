#include "Actores/MulvoEscalera.h"

#include "Actores/MulvoBulto.h"

#include "Physics/ShapeComponents.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"

IMPLEMENT_MULVO_CLASS(AMulvoEscalera, "MulvoEscalera")

AMulvoEscalera::AMulvoEscalera()
{
	PrimaryActorTick.bCanEverTick = false;
	Caja = CreateDefaultSubobject<UBoxComponent>("Caja");
	RootComponent = Caja;
	Caja->SetCollisionProfileName("BlockAllDynamic", true);
	// The walker climbs the ladder rather than bumping into it.
	Caja->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Ignore);
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	Malla->SetupAttachment(Caja);
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoEscalera::~AMulvoEscalera() = default;

void AMulvoEscalera::MarcarColocacion(bool bValida)
{
	// This preview's own pair, made together on first use and shared by every preview of its kind.
	static UMaterialInstanceDynamic* const Pareja[2] = {
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionValida, 0.6f, 0.f, 1.f),
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionInvalida, 0.6f, 0.f, 1.f),
	};
	if (Malla) Malla->SetMaterial(0, Pareja[bValida ? 0 : 1]);
}
