// The plant and rock models: each is built once per kind, variant and detail
// level when first shown, so a build is a hitch the player may notice.
#include "Modelos/vegetales.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// Runs one builder for a benchmark. Construir takes a seed and a detail level and returns a vertex
// count, so the timed loop is the same for each model. The reported count is the last build's, not
// an average.
template <typename F>
static void medir(benchmark::State& S, F&& Construir)
{
	const int32_t Detalle = int32_t(S.range(0));
	// The seed restarts here on every run and rises by one per iteration, so the time is averaged
	// over different shapes, and the detail levels are compared on the same sequence of seeds.
	uint64_t Semilla = 0x7E44A5A7C9ull;
	size_t Vertices = 0;
	for (auto _ : S)
	{
		Vertices = Construir(Semilla++, Detalle);
		benchmark::ClobberMemory();
	}
	S.counters["vertices"] = double(Vertices);
}

// Wood and foliage are separate meshes, so their vertices are added; rock and grass return a
// single mesh.
static size_t vertices(const FormaDeVegetal& F) { return F.Madera.Posiciones.size() + F.Follaje.Posiciones.size(); }

static void BM_Frondosa(benchmark::State& S) { medir(S, [](uint64_t Se, int32_t D) { return vertices(forma_de_frondosa(Se, D)); }); }
static void BM_Conifera(benchmark::State& S) { medir(S, [](uint64_t Se, int32_t D) { return vertices(forma_de_conifera(Se, D)); }); }
static void BM_Arbusto(benchmark::State& S) { medir(S, [](uint64_t Se, int32_t D) { return vertices(forma_de_arbusto(Se, D)); }); }
static void BM_Roca(benchmark::State& S) { medir(S, [](uint64_t Se, int32_t D) { return malla_de_roca(Se, D).Posiciones.size(); }); }
static void BM_Hierba(benchmark::State& S) { medir(S, [](uint64_t Se, int32_t D) { return malla_de_hierba(Se, D).Posiciones.size(); }); }

// Registers details 0, 1 and 2 as separate runs; medir reads the value through range(0).
BENCHMARK(BM_Frondosa)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Conifera)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arbusto)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Roca)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hierba)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
