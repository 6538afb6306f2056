// The inside of premises as the player walks in: the interior of every trade in every era,
// the interiors of the real premises of a town of the region, and a bar's day of occupants
// (its schedule, then who is there at every minute).
#include "Edificios/interior_de_local.h"
#include "Edificios/ocupantes_de_local.h"

#include "comun/pueblo_real_de_banco.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// One interior of each of the 43 trades in each of the six eras; argument: the era's year.
static void BM_InteriorDeCadaTipo(benchmark::State& S)
{
	const int32_t Ano = int32_t(S.range(0));
	InteriorDeLocal I;
	size_t Vertices = 0;
	for (auto _ : S)
	{
		Vertices = 0;
		for (int32_t T = 0; T < TiposDeLocal; ++T)
		{
			Local L;
			L.tipo = TipoDeLocal(T), L.ano_de_apertura = Ano, L.ano_de_reforma = Ano, L.semilla = uint64_t(T) * 977u, L.nombre = "Local";
			interior_de_local(I, L, 2000);
			Vertices += I.malla.Posiciones.size();
			benchmark::DoNotOptimize(I);
		}
	}
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_InteriorDeCadaTipo)->Arg(1950)->Arg(1965)->Arg(1980)->Arg(1996)->Arg(2005)->Arg(2015)->Unit(benchmark::kMillisecond);

// The premises a real town places on its fronts, each furnished as on entering it.
static void BM_InterioresDeUnPuebloReal(benchmark::State& S)
{
	const MallaMunicipio& Malla = malla_de_pueblo_real();
	InteriorDeLocal I;
	for (auto _ : S)
		for (const LocalSituado& F : Malla.Locales)
		{
			interior_de_local(I, F.Local, 1996);
			benchmark::DoNotOptimize(I);
		}
	S.counters["locales"] = double(Malla.Locales.size());
}
BENCHMARK(BM_InterioresDeUnPuebloReal)->Unit(benchmark::kMillisecond);

// A bar's day: the schedule, then the people present at each of the 1,440 minutes.
static void BM_DiaDelBar(benchmark::State& S)
{
	Local L;
	L.tipo = 6, L.ano_de_apertura = 1990, L.ano_de_reforma = 1990, L.semilla = 0x1996;
	InteriorDeLocal I;
	interior_de_local(I, L, 1996);
	std::vector<VisitaDeLocal> Agenda;
	std::vector<OcupanteEnMinuto> Hay;
	size_t Personas = 0;
	int32_t Dia = 0;
	for (auto _ : S)
	{
		visitas_del_dia(Agenda, I, L, Dia++ % 7, 1.f);
		Personas = 0;
		for (int32_t M = 0; M < 1440; ++M)
		{
			ocupantes_en_minuto(Hay, I, Agenda, M);
			Personas += Hay.size();
		}
		benchmark::DoNotOptimize(Hay);
	}
	S.counters["grupos"] = double(Agenda.size());
	S.counters["persona_minutos"] = double(Personas);
}
BENCHMARK(BM_DiaDelBar)->Unit(benchmark::kMillisecond);
