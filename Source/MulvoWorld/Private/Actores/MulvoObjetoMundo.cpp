#include "Actores/MulvoObjetoMundo.h"

#include "Actores/ajustes_de_componentes.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoObjetoMundo, "MulvoObjetoMundo")

AMulvoObjetoMundo::AMulvoObjetoMundo()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	mulvo::actores::ColisionCompleta(Malla);
	Rotulo = CreateDefaultSubobject<UProceduralMeshComponent>("Rotulo");
	Rotulo->SetupAttachment(Malla);
	mulvo::actores::SinColision(Rotulo);
	mulvo::actores::SinSombra(Rotulo);
}

AMulvoObjetoMundo::~AMulvoObjetoMundo() = default;

void AMulvoObjetoMundo::Construir(EMulvoObjetoTipo TipoDeObjeto, const FString& Titulo, int32 Hueco, const FString& Descripcion, int32 Ultimo)
{
	(void)Ultimo;
	Tipo = TipoDeObjeto;
	Nombre = Titulo;
	Numero = Hueco;
	Texto = Descripcion;
}
