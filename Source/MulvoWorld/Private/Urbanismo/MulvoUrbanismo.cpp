#include "Urbanismo/MulvoUrbanismo.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoUrbanismo, "MulvoUrbanismo")

AMulvoUrbanismo::AMulvoUrbanismo()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	for (auto [Miembro, Nombre] : {std::pair{&Calzada, "Calzada"}, {&Aceras, "Aceras"}, {&Mobiliario, "Mobiliario"},
	                               {&Obra, "ObraDeUrbanizacion"}, {&Apisonadora, "Apisonadora"}, {&Senalizacion, "Senalizacion"},
	                               {&Vallas, "Vallas"}})
	{
		*Miembro = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		(*Miembro)->SetupAttachment(Raiz);
	}
}

AMulvoUrbanismo::~AMulvoUrbanismo() = default;
