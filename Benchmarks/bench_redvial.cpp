// The road network of one 32 km block: its carriageway layout and the prepared
// linked network that every road cell loading starts from. The layout tests
// every pair of axes, so it grows with the square of the axis count.
#include "RedVial/cruces_de_ejes.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/trazado_de_calzadas.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const std::vector<EjeVia>& EjesDelBloque()
	{
		static const std::vector<EjeVia> Ejes = []
		{
			CacheDeCarreteras Cache;
			return ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), mulvo::GlobalCoord{650000000, 670000000, 0}, -SinLimite,
				-SinLimite, SinLimite, SinLimite);
		}();
		return Ejes;
	}

	// A grid of comarcal roads 4 km apart, each road cut into axes at every crossing.
	std::vector<EjeVia> Rejilla(int64_t Lado)
	{
		std::vector<EjeVia> Ejes;
		for (int64_t I = 0; I <= Lado; ++I)
			for (int64_t J = 0; J < Lado; ++J)
				for (const bool Vertical : {false, true})
				{
					EjeVia E;
					E.X0 = (Vertical ? I : J) * 4000000;
					E.Y0 = (Vertical ? J : I) * 4000000;
					E.X1 = E.X0 + (Vertical ? 0 : 4000000);
					E.Y1 = E.Y0 + (Vertical ? 4000000 : 0);
					E.Clase = 2;
					E.SemiAncho = 4000;
					E.Clave = uint64_t(Ejes.size() + 1) * 0x9e3779b97f4a7c15ull;
					Ejes.push_back(E);
				}
		return Ejes;
	}
}

static void BM_TrazarEjesDeUnBloque(benchmark::State& S)
{
	const std::vector<EjeVia> Enlazados = enlazar_ejes(EjesDelBloque(), 500);
	for (auto _ : S) benchmark::DoNotOptimize(trazar_cruces_y_tramos(Enlazados, 500, 0, 450000.0));
	S.counters["ejes"] = double(Enlazados.size());
}
BENCHMARK(BM_TrazarEjesDeUnBloque)->Unit(benchmark::kMillisecond);

static void BM_PrepararRedDeUnBloque(benchmark::State& S)
{
	const std::vector<EjeVia>& Ejes = EjesDelBloque();
	int32_t Dia = 0;
	for (auto _ : S) benchmark::DoNotOptimize(preparar_red_enlazada(Ejes, Dia++ % 365));
	S.counters["ejes"] = double(Ejes.size());
}
BENCHMARK(BM_PrepararRedDeUnBloque)->Unit(benchmark::kMillisecond);

static void BM_TrazarRejilla(benchmark::State& S)
{
	const std::vector<EjeVia> Ejes = Rejilla(S.range(0));
	for (auto _ : S) benchmark::DoNotOptimize(trazar_cruces_y_tramos(Ejes, 500, 0, 1e18));
	S.SetComplexityN(int64_t(Ejes.size()));
}
BENCHMARK(BM_TrazarRejilla)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNSquared);

// Linking the axes of a block to the road links cached per block.
static void BM_EjesDeUnBloque(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<TramoDeCarretera>& Tramos = carreteras_cercanas(Cache, 652, 672);
	for (auto _ : S)
		benchmark::DoNotOptimize(ejes_de_carreteras(Tramos, mulvo::GlobalCoord{650000000, 670000000, 0}, -SinLimite, -SinLimite, SinLimite, SinLimite));
}
BENCHMARK(BM_EjesDeUnBloque)->Unit(benchmark::kMillisecond);
