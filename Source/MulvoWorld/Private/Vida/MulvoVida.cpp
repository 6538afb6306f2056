#include "Vida/MulvoVida.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoVida, "MulvoVida")

AMulvoVida::AMulvoVida()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	Sendas = CreateDefaultSubobject<UProceduralMeshComponent>("Sendas");
	Sendas->SetupAttachment(Raiz);
}

AMulvoVida::~AMulvoVida() = default;
