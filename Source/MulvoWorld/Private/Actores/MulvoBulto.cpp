#include "Actores/MulvoBulto.h"

#include "Physics/ShapeComponents.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"

IMPLEMENT_MULVO_CLASS(AMulvoBulto, "MulvoBulto")

AMulvoBulto::AMulvoBulto()
{
	PrimaryActorTick.bCanEverTick = false;
	CajaFisica = CreateDefaultSubobject<UBoxComponent>("Caja");
	RootComponent = CajaFisica;
	CajaFisica->SetCollisionProfileName("PhysicsActor", true);
	// The look-at trace must find the crate.
	CajaFisica->SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Block);
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	Malla->SetupAttachment(CajaFisica);
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoBulto::~AMulvoBulto() = default;

const FLinearColor ColorDePrevisualizacionValida(0.2f, 1.4f, 0.3f, 1.0f);
const FLinearColor ColorDePrevisualizacionInvalida(1.5f, 0.15f, 0.1f, 1.0f);

void AMulvoBulto::MarcarColocacion(bool bValida)
{
	// This preview's own pair, made together on first use and shared by every preview of its kind.
	static UMaterialInstanceDynamic* const Pareja[2] = {
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionValida, 0.6f, 0.f, 1.f),
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionInvalida, 0.6f, 0.f, 1.f),
	};
	if (Malla) Malla->SetMaterial(0, Pareja[bValida ? 0 : 1]);
}
