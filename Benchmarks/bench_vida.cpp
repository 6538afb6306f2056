// The village's daily population build on a village of 30 houses and 15 other
// places, with its two parts reported apart (the footpath graph, and the
// residents' and outsiders' days walked over it), and the families of the
// village on the last day the course is worked out.
#include "../Source/MulvoWorld/Tests/Vida/pueblo_de_prueba.h"
#include "Vida/dias_del_curso.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/poblacion_del_dia.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const std::vector<SitioDelPueblo>& Pueblo()
	{
		static const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(30);
		return S;
	}
	const RegistroDelCurso Curso{12345, 0, {}};
	const std::vector<int32_t> Entregas = {660, 750};
	const std::vector<TramoDeAcera> Aceras = {{-20000, 30000, 0, 30000}, {0, 30000, 20000, 30000}};
	constexpr int32_t Martes = 8;
}

// The daily build as the village-life actor asks for it.
static void BM_PoblacionDelDia(benchmark::State& St)
{
	size_t Seres = 0;
	for (auto _ : St)
	{
		const PoblacionDelPueblo P = poblacion_del_dia(Pueblo(), Martes, 0x51da, 1.0, Entregas, Aceras, &Curso);
		Seres = P.Vecinos.size();
		benchmark::DoNotOptimize(P.Vecinos.data());
	}
	St.counters["seres"] = double(Seres);
}
BENCHMARK(BM_PoblacionDelDia)->Unit(benchmark::kMillisecond);

static void BM_RedDeSendas(benchmark::State& St)
{
	size_t Tramos = 0;
	for (auto _ : St)
	{
		const RedDeSendas R = red_de_sendas(Pueblo(), Aceras);
		Tramos = R.Tramos.size();
		benchmark::DoNotOptimize(R.Tramos.data());
	}
	St.counters["tramos"] = double(Tramos);
}
BENCHMARK(BM_RedDeSendas)->Unit(benchmark::kMillisecond);

// The beings' days over a graph and households built once.
static void BM_JornadasYCaminos(benchmark::State& St)
{
	PoblacionDelPueblo Base;
	Base.Red = red_de_sendas(Pueblo(), Aceras);
	Base.Hogares = familias_del_pueblo(Pueblo(), Martes, 0x51da, &Curso);
	for (auto _ : St)
	{
		PoblacionDelPueblo P;
		P.Red = Base.Red;
		P.Hogares = Base.Hogares;
		vecinos_del_dia(P, Pueblo(), Martes, 0x51da, 1.0, Entregas);
		benchmark::DoNotOptimize(P.Vecinos.data());
	}
}
BENCHMARK(BM_JornadasYCaminos)->Unit(benchmark::kMillisecond);

static void BM_FamiliasDelPuebloDia36524(benchmark::State& St)
{
	size_t Hogares = 0;
	for (auto _ : St)
	{
		const std::vector<Hogar> H = familias_del_pueblo(Pueblo(), DiaMaximoDelCurso, 0x51da, &Curso);
		Hogares = H.size();
		benchmark::DoNotOptimize(H.data());
	}
	St.counters["hogares"] = double(Hogares);
}
BENCHMARK(BM_FamiliasDelPuebloDia36524)->Unit(benchmark::kMillisecond);
