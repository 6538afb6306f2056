// The fine ground of streamed cells: what a background cell task costs, with
// the block data warm (the usual case once the player has been around) and
// from a cold cache (the first cells of a new area); and painting the surfaces'
// albedo and normal textures, which a run does once.
#include "Render/Texture.h"
#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/cache_de_bloques.h"
#include "Terreno/suelo_de_celda.h"
#include "Urbanismo/texturas_procedurales.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, 0};

	void vaciar_cache()
	{
		CacheDeBloques& C = cache_de_bloques();
		std::lock_guard<std::mutex> L(C.Cerrojo);
		C.Aguas.clear();
		C.Datos.clear();
	}
}

static void BM_AlturasDeCelda(benchmark::State& S)
{
	MallaCelda M;
	alturas_de_celda(M, 652, 672, Origen); // warm the block data
	for (auto _ : S)
	{
		alturas_de_celda(M, 652, 672, Origen);
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_AlturasDeCelda)->Unit(benchmark::kMillisecond);

static void BM_AlturasDeBloqueDe7x7(benchmark::State& S)
{
	MallaCelda M;
	for (std::int64_t X = 649; X < 656; ++X)
		for (std::int64_t Y = 669; Y < 676; ++Y) alturas_de_celda(M, X, Y, Origen);
	for (auto _ : S)
		for (std::int64_t X = 649; X < 656; ++X)
			for (std::int64_t Y = 669; Y < 676; ++Y)
			{
				alturas_de_celda(M, X, Y, Origen);
				benchmark::DoNotOptimize(M.Muestras.data());
			}
}
BENCHMARK(BM_AlturasDeBloqueDe7x7)->Unit(benchmark::kMillisecond);

static void BM_AlturasDeCeldaEnFrio(benchmark::State& S)
{
	MallaCelda M;
	for (auto _ : S)
	{
		S.PauseTiming();
		vaciar_cache();
		S.ResumeTiming();
		alturas_de_celda(M, 652, 672, Origen);
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_AlturasDeCeldaEnFrio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_AlturaDeMuestra(benchmark::State& S)
{
	std::int64_t I = 652 * 16;
	for (auto _ : S) benchmark::DoNotOptimize(altura_de_muestra(I++, 672 * 16));
}
BENCHMARK(BM_AlturaDeMuestra);

static void BM_DatosDelBloqueEnFrio(benchmark::State& S)
{
	for (auto _ : S)
	{
		S.PauseTiming();
		vaciar_cache();
		S.ResumeTiming();
		benchmark::DoNotOptimize(construir_datos_del_bloque(20, 21));
	}
}
BENCHMARK(BM_DatosDelBloqueEnFrio)->Unit(benchmark::kMillisecond)->Iterations(3);

// All 21 kinds' albedo and normal textures, painted anew each time (the ones before let go).
static void BM_TexturasDeSuperficie(benchmark::State& S)
{
	for (auto _ : S)
	{
		for (uint8_t T = 0; T < TiposDeSuperficie; ++T)
		{
			UTexture2D* A = textura_de_color_de_superficie(T);
			UTexture2D* N = textura_normal_de_superficie(T);
			benchmark::DoNotOptimize(A);
			benchmark::DoNotOptimize(N);
			S.PauseTiming();
			if (A) A->MarkAsGarbage();
			if (N) N->MarkAsGarbage();
			S.ResumeTiming();
		}
	}
}
BENCHMARK(BM_TexturasDeSuperficie)->Unit(benchmark::kMillisecond)->Iterations(1);
