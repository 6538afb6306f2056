// The scene model's share of a streaming pass: the wanted cells with their
// keys and detail test (recomputed every 0.25 s), and the ground mesh of one
// cell: the sample mesh built at once on the game thread, and the fine mesh
// with the roads pressed in that a background task builds.
#include "Celdas/celdas_deseadas.h"
#include "Celdas/indice_de_calzadas.h"
#include "Celdas/mallas_de_celda.h"
#include "RedVial/carreteras.h"
#include "RedVial/ejes_de_carreteras.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, 0};

	// The regional axes near cell (652, 672), relative to the origin.
	std::vector<EjeVia> ejes_de_la_celda(CacheDeCarreteras& Cache)
	{
		const int64_t X0 = 652 * 1000000 - Origen.X, Y0 = 672 * 1000000 - Origen.Y;
		return ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), Origen, X0 - 500000, Y0 - 500000, X0 + 1500000, Y0 + 1500000);
	}
}

// One pass: the wanted list, then per cell its Z-order key and the full-detail test.
static void BM_PlanDeCeldas(benchmark::State& S)
{
	const int64_t Altura = S.range(0), Velocidad = S.range(1); // m, cm/s along x
	const std::set<std::pair<int32_t, int32_t>> Detalle = {{700, 700}};
	size_t Celdas = 0;
	for (auto _ : S)
	{
		const std::vector<Celda> C = celdas_deseadas(652400000, 672700000, Altura * 1000, Velocidad, 0);
		uint64_t Suma = 0;
		for (const Celda& K : C) Suma += clave_z_de_celda(K) + es_celda_de_detalle(K, 652, 672, Detalle);
		benchmark::DoNotOptimize(Suma);
		Celdas = C.size();
	}
	S.counters["celdas"] = double(Celdas);
}
BENCHMARK(BM_PlanDeCeldas)->Args({500, 0})->Args({500, 20000})->Args({2600, 0})->Args({30000, 100000})->Unit(benchmark::kMicrosecond);

// The sample mesh of one cell at each level, road links cached.
static void BM_MuestrasDeCelda(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const uint8_t Nivel = uint8_t(S.range(0));
	benchmark::DoNotOptimize(muestras_de_celda(652, 672, Origen, Nivel, Cache));
	for (auto _ : S)
	{
		MallaCelda M = muestras_de_celda(652, 672, Origen, Nivel, Cache);
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_MuestrasDeCelda)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The road-surface index of the cell's regional axes, with the 3,750 mm reach of the ground.
static void BM_IndiceDeCalzadas(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<EjeVia> Ejes = ejes_de_la_celda(Cache);
	for (auto _ : S)
	{
		RejillaDeTramos R;
		indice_de_calzadas(R, Ejes, 3750.0, {});
		benchmark::DoNotOptimize(R.Piezas.data());
	}
	S.counters["ejes"] = double(Ejes.size());
}
BENCHMARK(BM_IndiceDeCalzadas)->Unit(benchmark::kMillisecond);

// The fine ground of one cell with its roads: index, 161 x 161 samples and skirts.
static void BM_MallaFinaConCarreteras(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<EjeVia> Ejes = ejes_de_la_celda(Cache);
	MallaCelda M;
	alturas_de_celda(M, 652, 672, Origen, Ejes, {}); // warm the block data
	for (auto _ : S)
	{
		alturas_de_celda(M, 652, 672, Origen, Ejes, {});
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_MallaFinaConCarreteras)->Unit(benchmark::kMillisecond);
