/*
 * Holds a load of goods as one box with physics, with a drawn mesh attached that has no collision
 * of its own. PonerCarga sizes the box, rebuilds the mesh and either starts the simulation or
 * turns collision off for a preview. FijarCantidad goes through it again when the number changes.
 */
#include "Actores/MulvoBulto.h"

#include "Activos/activos_reales.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/cargas.h"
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

// Call it after PonerCarga, which puts the ordinary material back in slot 0 and so wipes out the
// tint.
void AMulvoBulto::MarcarColocacion(bool bValida)
{
	// This preview's own pair, made together on first use and shared by every preview of its kind.
	static UMaterialInstanceDynamic* const Pareja[2] = {
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionValida, 0.6f, 0.f, 1.f),
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionInvalida, 0.6f, 0.f, 1.f),
	};
	if (Malla) Malla->SetMaterial(0, Pareja[bValida ? 0 : 1]);
}

void AMulvoBulto::PonerCarga(uint8 Tipo, int32 Numero, bool bSimular)
{
	using namespace mulvo::escena;
	// Stored before the component check, because FijarCantidad reads the type back later.
	TipoDeCarga = Tipo;
	Cantidad = std::max(Numero, 1);
	const int32 N = Cantidad;
	const FichaDeCarga Ficha = ficha_de_carga(Tipo);
	if (!CajaFisica || !Malla) return;
	// Rows of three, counted wide: a count read from a save may be any int.
	CajaFisica->SetBoxExtent(FVector(Ficha.Largo / 2, std::min(N, 3) * Ficha.Ancho / 2, ((int64(N) + 2) / 3) * Ficha.Alto / 2), true);
	Malla->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(Malla, 0, geo::malla_de_carga(Tipo, N, 5), 1.f, false);
	Malla->SetMaterial(0, MaterialDeCuerpos());
	if (!bSimular)
	{
		CajaFisica->SetSimulatePhysics(false);
		CajaFisica->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		SetActorEnableCollision(false);
		return;
	}
	CajaFisica->SetSimulatePhysics(true);
	CajaFisica->SetMassOverrideInKg(float(peso_de_carga(Tipo, N)));
	CajaFisica->SetLinearDamping(0.2f);
	CajaFisica->SetAngularDamping(0.8f);
	// Each load gets its own physical material, owned by the actor, so its friction can follow the
	// shape of the goods.
	UPhysicalMaterial* M = NewObject<UPhysicalMaterial>(this);
	M->Friction = Ficha.Forma == 1 ? 0.8f : Ficha.Forma == 2 ? 0.5f : 0.7f;
	M->Restitution = 0.1f;
	CajaFisica->SetPhysMaterialOverride(M);
}

void AMulvoBulto::FijarCantidad(int32 Numero)
{
	// Nothing left means no actor: without this test PonerCarga would raise the count to one.
	if (Numero <= 0)
	{
		Destroy();
		return;
	}
	const FTransform Donde = GetActorTransform();
	// Read before the rebuild and handed back to it, so a preview stays a preview and a loose
	// crate stays loose.
	const bool bSimula = CajaFisica && CajaFisica->IsSimulatingPhysics();
	PonerCarga(TipoDeCarga, Numero, bSimula);
	SetActorTransform(Donde);
}
