#include "Actores/MulvoObjetoMundo.h"

#include "Activos/ajustes_de_componentes.h"
#include "Geo/rotulos.h"
#include "Urbanismo/montar_rotulos.h"

#include "Render/ProceduralMeshComponent.h"

#include <iterator>
#include <vector>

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
	// An object stands where its cell put it: the renderer may draw it with its neighbours in one batch
	// (one felled, taken or moved is drawn on its own until the batch is made again).
	for (UProceduralMeshComponent* C : {Malla, Rotulo}) C->SetMobility(EComponentMobility::Static);
}

FString AMulvoObjetoMundo::Verbo() const
{
	static constexpr const char* Verbos[] = {
		"hablar con", "llamar desde", "abrir", "sacar agua de", "coger", "llamar desde", "minar", "recolectar", "talar", "mirar",
		"leer", "mirar", "coger o dejar herramientas en", "beber de", "recolectar", "mirar", "mirar", "informarse de los pisos en",
		"ver los vehiculos de", "repostar en", "dormir en", "comer en", "coger un taxi a casa en", "comprar herramientas en", "leer",
		"usar", "usar", "usar", "abrir", "abrir", "leer los precios de", "leer los precios de", "cargar el coche en",
	};
	static_assert(std::size(Verbos) == size_t(EMulvoObjetoTipo::PuntoDeCarga) + 1);
	return FString(Tipo < std::size(Verbos) ? Verbos[Tipo] : "usar");
}

void AMulvoObjetoMundo::ConstruirRotulo(const mulvo::escena::FichaDeRotulo& Texto)
{
	using namespace mulvo::escena;
	struct FCara
	{
		geo::Vector3f Posicion, Direccion;
		float Ancho;
	};
	std::vector<FCara> Caras;
	float Alto = 0.f;
	// A board seen from both sides: two faces back to back, X in front of the centre each way.
	auto DosCaras = [&](float X, float Z, float Ancho, float AltoDeCara) {
		Caras = {FCara{{X, 0, Z}, {1, 0, 0}, Ancho}, FCara{{-X, 0, Z}, {-1, 0, 0}, Ancho}};
		Alto = AltoDeCara;
	};
	switch (EMulvoObjetoTipo(Tipo))
	{
	case EMulvoObjetoTipo::Cartel: DosCaras(10.6f, 185.f, 172.f, 84.f); break;
	case EMulvoObjetoTipo::Concesionario: DosCaras(22.6f, 515.f, 216.f, 80.f); break;
	case EMulvoObjetoTipo::Ferreteria: DosCaras(42.6f, 75.f, 70.f, 38.f); break;
	case EMulvoObjetoTipo::TotemGasolinera: DosCaras(20.6f, 480.f, 150.f, 150.f); break;
	case EMulvoObjetoTipo::PuntoDeCarga: DosCaras(15.6f, 135.f, 46.f, 24.f); break;
	case EMulvoObjetoTipo::MarquesinaGasolinera:
		// The canopy's four edges: the long ones along x, the short ones along y.
		Caras = {FCara{{380.6f, 0, 520}, {1, 0, 0}, 1200.f}, FCara{{-380.6f, 0, 520}, {-1, 0, 0}, 1200.f},
		         FCara{{0, 600.6f, 520}, {0, 1, 0}, 760.f}, FCara{{0, -600.6f, 520}, {0, -1, 0}, 760.f}};
		Alto = 70.f;
		break;
	default: return;
	}
	std::vector<RotuloDeTexto> Lineas(Caras.size());
	for (size_t I = 0; I < Caras.size(); ++I)
		rotulo_de_texto(Lineas[I], FichaDeRotulo(Texto), Caras[I].Posicion, Caras[I].Direccion, Caras[I].Ancho, Alto, false);
	montar_rotulos(Rotulo, Lineas);
	TieneRotulo = 1;
}

AMulvoObjetoMundo::~AMulvoObjetoMundo() = default;

