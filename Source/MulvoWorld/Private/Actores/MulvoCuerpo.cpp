/*
 * Gives a body its root and its lettering, whose component is created only when there is something
 * to write and is then reused.
 */
#include "Actores/MulvoCuerpo.h"

#include "Actores/ajustes_de_componentes.h"
#include "Consola/MulvoVariables.h"
#include "Urbanismo/montar_rotulos.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCuerpo, "MulvoCuerpo")

AMulvoCuerpo::AMulvoCuerpo()
{
	PrimaryActorTick.bCanEverTick = false;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

void AMulvoCuerpo::PonerRotulos(const std::vector<mulvo::escena::RotuloDeTexto>& Lineas)
{
	// Returns before touching the component, so an empty list does not clear the lettering already
	// shown.
	if (Lineas.empty() || mulvo::consola::CVarRotulos.GetValueOnGameThread() == 0) return;
	if (!Rotulos)
	{
		Rotulos = NewObject<UProceduralMeshComponent>(this, FName("Rotulos"));
		Rotulos->SetupAttachment(Raiz);
		mulvo::actores::SinColision(Rotulos);
		mulvo::actores::SinSombra(Rotulos);
		Rotulos->RegisterComponent();
	}
	mulvo::escena::montar_rotulos(Rotulos, Lineas);
}

AMulvoCuerpo::~AMulvoCuerpo() = default;
