#include "Actores/MulvoObjetoMundo.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoObjetoMundo, "MulvoObjetoMundo")

AMulvoObjetoMundo::AMulvoObjetoMundo()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Rotulo = CreateDefaultSubobject<UProceduralMeshComponent>("Rotulo");
	Rotulo->SetupAttachment(Malla);
}

AMulvoObjetoMundo::~AMulvoObjetoMundo() = default;
