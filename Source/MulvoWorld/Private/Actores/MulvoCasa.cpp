#include "Actores/MulvoCasa.h"

#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCasa, "MulvoCasa")

AMulvoCasa::AMulvoCasa()
{
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	MallaPuerta = CreateDefaultSubobject<UProceduralMeshComponent>("MallaPuerta");
	MallaPuerta->SetupAttachment(Malla);
	MallaEscalera = CreateDefaultSubobject<UProceduralMeshComponent>("MallaEscalera");
	MallaEscalera->SetupAttachment(Malla);
	MallaMuebles = CreateDefaultSubobject<UProceduralMeshComponent>("MallaMuebles");
	MallaMuebles->SetupAttachment(Malla);
	Rampa = CreateDefaultSubobject<UBoxComponent>("Rampa");
	Rampa->SetupAttachment(Malla);
	LuzInterior = CreateDefaultSubobject<UPointLightComponent>("LuzInterior");
	LuzInterior->SetupAttachment(Malla);
}

AMulvoCasa::~AMulvoCasa() = default;
