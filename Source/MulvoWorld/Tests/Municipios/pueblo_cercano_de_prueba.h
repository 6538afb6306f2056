#pragma once
// The town nearest the start, Caberrubia de la Vega (zone (20, 21)), with its plan and
// its state at month 0: the real inputs of the town mesh for the tests, the picture and
// the benchmark.
#include "Terreno/municipio.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"

#include <memory>

namespace mulvo::escena::prueba
{
	struct PuebloDePrueba
	{
		Municipio M;
		PlanMunicipal Plan;
		EstadoMunicipio Estado;
	};

	inline const PuebloDePrueba& caberrubia()
	{
		static const std::unique_ptr<PuebloDePrueba> P = [] {
			auto R = std::make_unique<PuebloDePrueba>();
			R->M = *municipio_de_zona(20, 21);
			plan_de_la_simulacion(R->Plan, R->M);
			SimulacionMunicipal S(R->M, R->Plan, 0, {}, {});
			R->Estado = S.AvanzarHasta(0);
			return R;
		}();
		return *P;
	}
}
