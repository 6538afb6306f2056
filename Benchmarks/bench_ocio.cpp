// Leisure: the activities a real town of the region offers on a day (every kind of place's
// opening day and the technologies they wait for), and the day's plans of 400 villagers over
// that offer, which the game mode's 2-second leisure step draws.
#include "Edificios/planes_de_ocio.h"
#include "Edificios/tecnologias.h"
#include "Empresas/actividades_disponibles.h"
#include "Geo/azar.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"
#include "Municipios/ocio_del_lugar.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	// The zone (20, 21) town after its first years, as the town builds read it.
	const OcioDelMunicipio& ocio_real()
	{
		static const OcioDelMunicipio O = [] {
			const Municipio M = *municipio_de_zona(20, 21);
			PlanMunicipal Plan;
			plan_de_la_simulacion(Plan, M);
			SimulacionMunicipal Sim(M, Plan, 0, {}, {});
			const EstadoMunicipio E = Sim.AvanzarHasta(3000);
			OcioDelMunicipio R;
			R.id = clave_de_municipio(M);
			R.habitantes = int32_t(E.Poblacion);
			R.miembros = E.Servicios;
			marcar_requisito(R, M.Tipo);
			R.poblacion = E.PoblacionPorAno;
			return R;
		}();
		return O;
	}
}

// Argument: the game day asked.
static void BM_ActividadesDeUnPuebloReal(benchmark::State& S)
{
	const OcioDelMunicipio& O = ocio_real();
	const int32_t Dia = int32_t(S.range(0));
	RegistroDelCurso Curso;
	Curso.semilla = 0x1996;
	size_t N = 0;
	for (auto _ : S)
	{
		const std::vector<ActividadDisponible> L = actividades_disponibles(O, Dia, {true, true}, &Curso);
		N = L.size();
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["actividades"] = double(N);
	S.counters["habitantes"] = double(O.habitantes);
}
BENCHMARK(BM_ActividadesDeUnPuebloReal)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The whole 2-second step: the town's offer of the day, then one plan per villager of 400.
static void BM_PlanesDeCuatrocientosVecinos(benchmark::State& S)
{
	const OcioDelMunicipio& O = ocio_real();
	RegistroDelCurso Curso;
	Curso.semilla = 0x1996;
	int32_t ConPlan = 0;
	for (auto _ : S)
	{
		const std::vector<ActividadDisponible> L = actividades_disponibles(O, 3000, {}, &Curso);
		std::vector<PlanDeOcioDelDia> Planes;
		for (int32_t V = 0; V < 400; ++V)
		{
			const PlanDeVecino P = plan_de_ocio_de_vecino(5 + V % 80, mezcla64(uint64_t(V) + 0xbeef), 3000, L);
			if (!P.hay) continue;
			const ActividadDeOcio* A = actividad_de_ocio(P.actividad);
			if (A) Planes.push_back({V, A->lugar, P.hora, A->duracion});
		}
		ConPlan = int32_t(Planes.size());
		benchmark::DoNotOptimize(Planes.data());
	}
	S.counters["planes"] = double(ConPlan);
}
BENCHMARK(BM_PlanesDeCuatrocientosVecinos)->Unit(benchmark::kMillisecond);
