/*
 * Shows a single mesh with a shadow but no collision or tick; PonerMalla swaps in whatever shape
 * it is given.
 */
#include "Actores/MulvoCampana.h"

#include "Activos/activos_reales.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/Material.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCampana, "MulvoCampana")

AMulvoCampana::AMulvoCampana()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Malla->SetCastShadow(true);
}

AMulvoCampana::~AMulvoCampana() = default;

void AMulvoCampana::PonerMalla(const mulvo::escena::geo::MallaGeo& Forma)
{
	if (!Malla) return;
	// Cleared first, so that a second call leaves nothing of the shape shown before.
	Malla->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(Malla, 0, Forma, 1.f, false);
	Malla->SetMaterial(0, MaterialDeCuerpos());
}
