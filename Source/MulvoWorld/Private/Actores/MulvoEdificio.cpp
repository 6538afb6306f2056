#include "Actores/MulvoEdificio.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoEdificio, "MulvoEdificio")

AMulvoEdificio::AMulvoEdificio()
{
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
}

AMulvoEdificio::~AMulvoEdificio() = default;
