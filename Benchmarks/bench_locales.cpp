// The shop fronts' history: who occupies each front of a town in one year, which
// every town build asks for each of its fronts. A large made-up town of 2,000 fronts,
// and the fronts of a real town of the region as its mesh build places them.
#include "Edificios/locales.h"
#include "Municipios/azar.h"

#include "comun/pueblo_real_de_banco.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// 2,000 fronts in one year; argument: the first year of the fronts' history.
static void BM_LocalEnFrenteDosMilFrentes(benchmark::State& S)
{
	const int32_t Inicial = int32_t(S.range(0));
	FechasDeTecnologia Fechas;
	Fechas.DelJuego = 1;
	int64_t Abiertos = 0;
	for (auto _ : S)
	{
		Abiertos = 0;
		Local L;
		for (uint64_t F = 0; F < 2000; ++F)
		{
			local_en_frente(L, mezcla64(F * 2654435769ull ^ 0x5eed), 2005, Inicial, 0.18, 0x1996, "Valdena", 77, &Fechas);
			Abiertos += L.estado == 0;
		}
		benchmark::DoNotOptimize(L);
	}
	S.counters["abiertos"] = double(Abiertos);
}
BENCHMARK(BM_LocalEnFrenteDosMilFrentes)->Arg(1900)->Arg(1960)->Arg(1995)->Unit(benchmark::kMillisecond);

// The real fronts of a town of the region: its mesh is built once from the centre and the
// fronts it placed are asked again, as a rebuild in the same year asks them.
static void BM_FrentesDeUnPuebloReal(benchmark::State& S)
{
	const MallaMunicipio& Malla = malla_de_pueblo_real();
	for (auto _ : S)
	{
		Local L;
		for (const LocalSituado& F : Malla.Locales)
		{
			local_en_frente(L, F.Semilla, 1996, 1950, 0.18, 0x1996, "", 77, nullptr);
			benchmark::DoNotOptimize(L);
		}
	}
	S.counters["frentes"] = double(Malla.Locales.size());
}
BENCHMARK(BM_FrentesDeUnPuebloReal)->Unit(benchmark::kMillisecond);
