/*
 * Sets up a building with its crane, moves the crane and letters the building's sign. The fixed
 * mesh is the root, and the moving parts hang from pivots, so that turning a pivot carries along
 * all that is attached below it. Tick turns those pivots only if there are crane tasks.
 * PonerLetrero finds its place by measuring the pieces of PiezasDelEdificio, which must therefore
 * be filled in first.
 */
#include "Actores/MulvoEdificio.h"

#include "Activos/ajustes_de_componentes.h"
#include "Actores/montar_muebles.h"
#include "Modelos/montaje_de_edificio.h"
#include "Geo/rotulos.h"
#include "Urbanismo/montar_rotulos.h"

#include "Render/ProceduralMeshComponent.h"

#include <algorithm>
#include <cmath>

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
	// The root has no parent; the others name theirs, so each has to be created after the one it
	// hangs from.
	Fija = Malla("Fija", nullptr);
	RootComponent = Fija;
	Fija->SetMobility(EComponentMobility::Static); // the building itself never moves: only its crane's parts do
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
	// Both pallet meshes start hidden.
	PaletGancho->SetVisibility(false, true);
	PaletsCamion->SetVisibility(false, true);
	SinSombra(Rotulo);
}

void AMulvoEdificio::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The clock runs even with no crane tasks, so the motion does not start from zero when some
	// arrive.
	TiempoDeObra += DeltaSeconds;
	const float T = TiempoDeObra;
	if (TareasDeGrua.empty()) return;
	if (EsObra == 0 && !GruaDirigida && PivoteGrua) PivoteGrua->SetRelativeRotation(FRotator(0, 90, 0));
	// Between -36 and 0 degrees, a rock every six seconds or so.
	if (PivoteBrazo) PivoteBrazo->SetRelativeRotation(FRotator(18.0 * std::sin(1.05 * double(T)) - 18.0, 0, 0));
}

void AMulvoEdificio::PonerLetrero(const mulvo::escena::FichaDeRotulo& Texto)
{
	using namespace mulvo::escena;
	// The limits start inside out, so the first piece found replaces them all. Pieces sharing the
	// name are measured together as one board.
	int64 Min[3] = {1000000000000LL, 1000000000000LL, 1000000000000LL};
	int64 Max[3] = {-1000000000000LL, -1000000000000LL, -1000000000000LL};
	bool bHay = false;
	for (const FPiezaDeEdificio& P : PiezasDelEdificio)
	{
		if (P.Nombre != "letrero") continue;
		bHay = true;
		for (int32 E = 0; E < 3; ++E)
		{
			Min[E] = std::min(Min[E], P.Min[E]);
			Max[E] = std::max(Max[E], P.Max[E]);
		}
	}
	if (!bHay) return;
	// One factor both halves the sum and turns millimetres into centimetres: edges at 2000 and
	// 4000 give a centre of 300.
	const float YC = float(double(Min[1] + Max[1]) * 0.05);
	const double XM = double(Min[0] + Max[0]) * 0.5; // mm
	// Without a ground function the height is taken as 0; with one, it is asked at the board's
	// centre in centimetres.
	const float Suelo = SueloBajoElEdificio() ? SueloBajoElEdificio()(float(XM * 0.1), YC) : 0.f;
	// Facing away from the building's centre line; a board across it faces +x.
	const float S = XM >= 0 ? 1.f : -1.f;
	// The text stands 0.6 cm off the board's outer face, so the two surfaces do not coincide: a
	// face at 5100 mm puts it at 510.6.
	const geo::Vector3f Posicion{float(double(S > 0 ? Max[0] : Min[0]) * 0.1) + 0.6f * S, YC,
	                             float(double(Min[2] + Max[2]) * 0.05) + Suelo};
	// Leaves a margin in all of 10 cm across and 8 cm up: a board 3000 mm wide has 290 cm for the
	// text.
	const float Ancho = float(double(Max[1] - Min[1]) * 0.1) - 10.f, Alto = float(double(Max[2] - Min[2]) * 0.1) - 8.f;
	std::vector<RotuloDeTexto> Lineas(1);
	rotulo_de_texto(Lineas[0], FichaDeRotulo(Texto), Posicion, geo::Vector3f{S, 0, 0}, Ancho, Alto, false);
	montar_rotulos(Rotulo, Lineas);
}

AMulvoEdificio::~AMulvoEdificio() = default;
