// The municipal simulation: one town replayed over twenty years, and a ring
// of towns around the player brought up to a year. The towns are the
// region's own; their plans are laid out by the test fixture.
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"
#include "../Source/MulvoWorld/Tests/Municipios/plan_de_prueba.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	// The towns of the 5 x 5 zones around an inland spot.
	const std::vector<std::pair<Municipio, PlanMunicipal>>& Anillo()
	{
		static const std::vector<std::pair<Municipio, PlanMunicipal>> Pueblos = [] {
			std::vector<std::pair<Municipio, PlanMunicipal>> R;
			for (int64_t ZX = -62; ZX <= -58; ++ZX)
			{
				for (int64_t ZY = -62; ZY <= -58; ++ZY)
				{
					if (std::optional<Municipio> M = municipio_de_zona(ZX, ZY)) R.emplace_back(*M, prueba::plan_de_prueba(*M));
				}
			}
			return R;
		}();
		return Pueblos;
	}
}

// The ring's first town of a size class (a made-up one when the ring has
// none), from its starting state to step 240.
static void BM_UnPuebloVeinteAnos(benchmark::State& S)
{
	const std::pair<Municipio, PlanMunicipal>* Pueblo = nullptr;
	for (const auto& P : Anillo())
	{
		if (P.first.Clase == S.range(0))
		{
			Pueblo = &P;
			break;
		}
	}
	const Municipio Inventado = prueba::municipio_de_prueba(-60, -61, S.range(0), 5);
	const std::pair<Municipio, PlanMunicipal> DePrueba{Inventado, prueba::plan_de_prueba(Inventado)};
	if (!Pueblo) Pueblo = &DePrueba;
	for (auto _ : S)
	{
		SimulacionMunicipal Sim(Pueblo->first, Pueblo->second, 0x1996, {}, {});
		benchmark::DoNotOptimize(Sim.AvanzarHasta(240).Poblacion);
	}
	S.SetLabel(Pueblo->first.Nombre + ", " + std::to_string(Pueblo->second.Solares.size()) + " solares");
}
BENCHMARK(BM_UnPuebloVeinteAnos)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The 25 towns of the ring, each created and advanced 12 months.
static void BM_AnilloDeVeinticincoPueblosUnAno(benchmark::State& S)
{
	const auto& Pueblos = Anillo();
	for (auto _ : S)
	{
		for (const auto& [M, Plan] : Pueblos)
		{
			SimulacionMunicipal Sim(M, Plan, 0x1996, {}, {});
			benchmark::DoNotOptimize(Sim.AvanzarHasta(12).Poblacion);
		}
	}
	S.SetLabel(std::to_string(Pueblos.size()) + " pueblos");
}
BENCHMARK(BM_AnilloDeVeinticincoPueblosUnAno)->Unit(benchmark::kMicrosecond);
