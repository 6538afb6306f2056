#include "Actores/MulvoMunicipio.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoMunicipio, "MulvoMunicipio")

AMulvoMunicipio::AMulvoMunicipio()
{
	Cerca = CreateDefaultSubobject<UProceduralMeshComponent>("Cerca");
	RootComponent = Cerca;
	for (auto [Miembro, Nombre] : {std::pair{&Lejos, "Lejos"}, {&Asfalto, "Asfalto"}, {&Senales, "Senales"}, {&Rotulos, "Rotulos"},
	                               {&Pintura, "Pintura"}})
	{
		*Miembro = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		(*Miembro)->SetupAttachment(Cerca);
	}
}

AMulvoMunicipio::~AMulvoMunicipio() = default;
