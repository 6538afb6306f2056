// Aircraft models are built whenever a flight is launched or shown, on the game
// thread, so each type's build (up to three passes of the length fit) must stay
// well inside a frame: under 10 ms.
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena::aviacion;

static void BM_ModeloDeAvion(benchmark::State& S)
{
	const TipoDeAvion Tipo = catalogo_de_aviones()[size_t(S.range(0))];
	const ColoresDeAvion Colores = colores_de_avion(Tipo.Id);
	size_t Vertices = 0;
	for (auto _ : S)
	{
		FormaDeAvion Forma = forma_de_avion(Tipo.Id);
		ModeloDeAvion Modelo;
		modelo_de_avion(Modelo, Tipo, Forma, Colores);
		Vertices = 0;
		for (const PiezaDeAvion& P : Modelo.Piezas) Vertices += P.Malla.Posiciones.size();
		benchmark::DoNotOptimize(Modelo.Piezas.data());
	}
	S.SetLabel(std::string(Tipo.Id));
	S.counters["vertices"] = double(Vertices);
}

BENCHMARK(BM_ModeloDeAvion)->DenseRange(0, int(NumTiposDeAvion) - 1)->Unit(benchmark::kMicrosecond);
