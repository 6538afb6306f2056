// Building sites and the town extension: a fresh village site (the game's starting stocks)
// simulated minute by minute over 60 days, which is what a jump of the date replays, and the
// extension's site, schedule and places for a village of 40 new households.
#include "../Source/MulvoWorld/Tests/Vida/pueblo_de_prueba.h"
#include "Modelos/montajes_de_edificios.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/sitios_de_los_edificios.h"
#include "RedVial/eje_via.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	std::vector<int32_t> Hogares(int32_t N)
	{
		std::vector<int32_t> D;
		for (int32_t I = 0; I < N; ++I) D.push_back(I * 2);
		return D;
	}

	const PlanDelEnsanche& PlanDelPueblo()
	{
		static const PlanDelEnsanche P = [] {
			PlanDelEnsanche S;
			sitio_del_ensanche(S, 0, 0, -1000, 0, {}, pueblo_de_prueba::Pueblo(30), 273250);
			return S;
		}();
		return P;
	}
}

// 86,400 minute steps of a fresh site from day 0; target 20 ms.
static void BM_ObraSesentaDias(benchmark::State& St)
{
	double Avance = 0;
	for (auto _ : St)
	{
		ObraEnCurso O;
		O.Semilla = 0x51da;
		for (int32_t K = 0; K < 60 * 1440; ++K) O.Actualizar();
		Avance = O.Avance;
		benchmark::DoNotOptimize(O.Bitacora.data());
	}
	St.counters["avance"] = Avance;
}
BENCHMARK(BM_ObraSesentaDias)->Unit(benchmark::kMillisecond);

// The schedule of the extension for 40 households, as the village step asks it; target 5 ms.
static void BM_CalendarioDelEnsanche(benchmark::State& St)
{
	const std::vector<int32_t> D = Hogares(40);
	size_t Edificios = 0;
	for (auto _ : St)
	{
		PlanDelEnsanche P;
		calendario_del_ensanche(P, PlanDelPueblo(), D, 794029, 120);
		Edificios = P.Edificios.size();
		benchmark::DoNotOptimize(P.Edificios.data());
	}
	St.counters["edificios"] = double(Edificios);
}
BENCHMARK(BM_CalendarioDelEnsanche)->Unit(benchmark::kMicrosecond);

// Finding the extension's site among the places of a village of 30 houses.
static void BM_SitioDelEnsanche(benchmark::State& St)
{
	const std::vector<SitioDelPueblo> Sitios = pueblo_de_prueba::Pueblo(30);
	for (auto _ : St)
	{
		PlanDelEnsanche P;
		sitio_del_ensanche(P, 0, 0, -1000, 0, {}, Sitios, 273250);
		benchmark::DoNotOptimize(P.Hallado);
	}
}
BENCHMARK(BM_SitioDelEnsanche)->Unit(benchmark::kMillisecond);

// The village places of the ten scheduled buildings, every one finished (ten assemblies built).
static void BM_SitiosDeLosEdificios(benchmark::State& St)
{
	PlanDelEnsanche P;
	calendario_del_ensanche(P, PlanDelPueblo(), Hogares(40), 794029, 1000);
	std::vector<SitioDelPueblo> S;
	for (auto _ : St)
	{
		sitios_de_los_edificios(S, P, 100000);
		benchmark::DoNotOptimize(S.data());
	}
	St.counters["sitios"] = double(S.size());
}
BENCHMARK(BM_SitiosDeLosEdificios)->Unit(benchmark::kMillisecond);
