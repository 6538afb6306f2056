// The mesh of a real town of the region (the zone (20, 21) town, year 0 of its simulation, on
// flat ground), built once a run for benchmarks of its fronts and premises.
#pragma once

#include "Municipios/construir_malla_de_municipio.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"

inline const mulvo::escena::MallaMunicipio& malla_de_pueblo_real()
{
	using namespace mulvo::escena;
	static const MallaMunicipio Malla = [] {
		const Municipio M = *municipio_de_zona(20, 21);
		PlanMunicipal Plan;
		plan_de_la_simulacion(Plan, M);
		SimulacionMunicipal Sim(M, Plan, 0, {}, {});
		const EstadoMunicipio E = Sim.AvanzarHasta(0);
		static const MuestreoDelSuelo Llano;
		return malla_de_municipio(M, Plan, E, Llano, 0, 0, 80000, 40000, 1, {}, {}, nullptr);
	}();
	return Malla;
}
