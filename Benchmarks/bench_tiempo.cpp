// The forecast of mulvo.Tiempo: 401 days of the running game's weather, each replaying the 21 days
// of snow before it, with the jobs each day leaves in the home village; today's line of the HUD, the
// land underfoot and the villagers' invitations.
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

	// The stock column's other per-frame lines: the land underfoot where the walker stands, and the
	// villagers' invitations (built on demand by mulvo.Invitaciones and mulvo.Apuntarse).
	void BM_DondePisas(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		for (auto _ : S) benchmark::DoNotOptimize(PC->TextoDeDondePisas());
		S.SetLabel(PC->TextoDeDondePisas().Utf8());
	}
	BENCHMARK(BM_DondePisas)->Unit(benchmark::kMicrosecond);

	void BM_Invitaciones(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		for (auto _ : S) benchmark::DoNotOptimize(PC->Invitaciones());
		S.counters["lineas"] = double(PC->Invitaciones().Num());
	}
	BENCHMARK(BM_Invitaciones)->Unit(benchmark::kMicrosecond);
}
