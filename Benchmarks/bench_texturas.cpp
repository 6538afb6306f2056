// The CPU's share of a texture's upload: its mip chain made as the rasteriser would make it, for a
// 1024 x 1024 level of noise (sRGB colour through linear light, or plain 8-bit channels).
#include "Render/Texture.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
	void CadenaDeUnMegatexel(benchmark::State& S, bool bSRGB)
	{
		constexpr int32 Lado = 1024;
		TArray<uint8> Nivel0;
		Nivel0.SetNum(Lado * Lado * 4);
		std::mt19937 Azar(7);
		for (uint8& B : Nivel0) B = uint8(Azar());
		FConversionSRGB C = FConversionSRGB::DeLasFormulas();
		C.Indexar();
		for (auto _ : S)
		{
			TArray<TArray<uint8>> Niveles;
			CadenaDeMips(Nivel0.GetData(), Lado, Lado, bSRGB, C, Niveles);
			benchmark::DoNotOptimize(Niveles.GetData());
		}
	}
}

static void BM_CadenaDeMipsSRGB(benchmark::State& S) { CadenaDeUnMegatexel(S, true); }
BENCHMARK(BM_CadenaDeMipsSRGB)->Unit(benchmark::kMillisecond);
static void BM_CadenaDeMipsLineal(benchmark::State& S) { CadenaDeUnMegatexel(S, false); }
BENCHMARK(BM_CadenaDeMipsLineal)->Unit(benchmark::kMillisecond);
