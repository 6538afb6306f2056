#pragma once
// How a town reads to the player: a few lines of plain Spanish.
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The year a month step falls in (the periphery's dates) comes from the caller's formatter.
	std::vector<std::string> descripcion_del_municipio(const Municipio& M, const EstadoMunicipio& E, const std::function<std::string(int32_t)>& AnoDelPaso);
	// With the plain year of a step, (step + 6) / 12 + 1996.
	std::vector<std::string> descripcion_del_municipio(const Municipio& M, const EstadoMunicipio& E);
	// "julio de 1996" for step 0.
	std::string texto_de_mes(int32_t Paso);
	std::string_view fase_del_plan(uint8_t Fase);
	std::string_view nombre_de_propuesta(uint8_t Tipo);
	std::string_view nombre_de_partido(uint8_t Partido);
	// The rounded value with a "." every three digits (12.345).
	std::string numero_agrupado(double Valor);
}
