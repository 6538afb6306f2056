#pragma once
// Measures of a town that need its plan and its current state.
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Carta/relieve_de_la_region.h"

#include <cstdint>

namespace mulvo::escena
{
	// Radius in mm that the built plots cover (0 when nothing stands).
	int64_t radio_construido(const PlanMunicipal& Plan, const EstadoMunicipio& E);

	struct EntradaDelMunicipio
	{
		int64_t X = 0, Y = 0;   // mm
		double Rumbo = 0;       // degrees, facing the town centre
	};

	// Where a visitor enters the town, `Metros` beyond its built edge: the first
	// of eight directions (starting on the -y side, turning towards +x) that
	// lies on land, or the -y side when all are at sea.
	EntradaDelMunicipio entrada_del_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, int64_t Metros, const RelieveDeLaRegion& Relieve);
	// The same on the generated region.
	EntradaDelMunicipio entrada_del_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, int64_t Metros);
}
