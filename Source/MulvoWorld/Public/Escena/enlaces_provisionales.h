#pragma once
// Records and operations of the road network and the street dressing that the
// game mode calls before their own code is in. Each keeps the shape its callers
// rely on and does the least that keeps the world running: no roadside
// dressing, no lamps lit by the hour.
#include "Municipios/mallas_de_celda.h"
#include "Municipios/modelo_de_escena.h"
#include "RedVial/alta_tension.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Vegetacion/plantas_de_celda.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeCalzada;

	// The road network as the roadside dressing takes it, and the dressing of a cell.
	struct RedParaEquipar
	{
		std::vector<EjeVia> Ejes;
	};
	struct EquipamientoDeCelda
	{
		bool Vacio = true;
	};

	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia);
	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas);

	// How much a town weighs on a road piece at a point, 0 to 1: the pieces carry no town
	// marks yet, so 0 everywhere.
	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y);

	// The lamps and lit materials of the streets by the hour.
	void encender_materiales_por_hora(double Hora);
	void encender_luces_por_hora(double Hora);
}
