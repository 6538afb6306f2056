#include "Actores/MulvoEdificio.h"

#include "Actores/ajustes_de_componentes.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoEdificio, "MulvoEdificio")

AMulvoEdificio::AMulvoEdificio()
{
	using namespace mulvo::actores;
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickInterval = 0.0333333f; // the crane moves at 30 frames a second
	auto Malla = [this](const char* Nombre, USceneComponent* Padre) {
		auto* C = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		C->SetupAttachment(Padre);
		return C;
	};
	auto Pivote = [this](const char* Nombre, USceneComponent* Padre) {
		auto* C = CreateDefaultSubobject<USceneComponent>(Nombre);
		C->SetupAttachment(Padre);
		return C;
	};
	Fija = Malla("Fija", nullptr);
	RootComponent = Fija;
	PivoteGrua = Pivote("PivoteGrua", Fija);
	Pluma = Malla("Pluma", PivoteGrua);
	PivoteBrazo = Pivote("PivoteBrazo", Fija);
	Brazo = Malla("Brazo", PivoteBrazo);
	Carro = Pivote("Carro", PivoteGrua);
	Cable = Malla("Cable", Carro);
	Gancho = Malla("Gancho", Carro);
	PaletGancho = Malla("PaletGancho", Gancho);
	Acopio = Malla("Acopio", Fija);
	PaletsCamion = Malla("PaletsCamion", Fija);
	Rotulo = Malla("Rotulo", Fija);
	ColisionCompleta(Fija);
	for (UProceduralMeshComponent* C : {Pluma, Brazo, Cable, Gancho, PaletGancho, PaletsCamion, Rotulo}) SinColision(C);
	Acopio->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Acopio->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	PaletGancho->SetVisibility(false, true);
	PaletsCamion->SetVisibility(false, true);
	SinSombra(Rotulo);
}

AMulvoEdificio::~AMulvoEdificio() = default;
