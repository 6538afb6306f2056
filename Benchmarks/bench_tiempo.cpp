// The forecast of mulvo.Tiempo: 401 days of the running game's weather, each replaying the 21 days
// of snow before it, with the jobs each day leaves in the home village; and today's line of the HUD.
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	FPartidaDeBanco& Partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	void BM_Tiempo400(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		for (auto _ : S) benchmark::DoNotOptimize(PC->Tiempo(400));
		S.counters["lineas"] = double(PC->Tiempo(400).Num());
	}
	BENCHMARK(BM_Tiempo400)->Unit(benchmark::kMillisecond);

	void BM_TiempoDeHoy(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		for (auto _ : S) benchmark::DoNotOptimize(PC->TextoDelTiempoDeHoy());
	}
	BENCHMARK(BM_TiempoDeHoy)->Unit(benchmark::kMicrosecond);

	void BM_SituacionesAbiertas(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		for (auto _ : S) benchmark::DoNotOptimize(PC->SituacionesAbiertas());
	}
	BENCHMARK(BM_SituacionesAbiertas)->Unit(benchmark::kMicrosecond);
}
