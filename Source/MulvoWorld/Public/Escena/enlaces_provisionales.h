#pragma once
// Records and operations of the road network and the street dressing that the
// game mode calls before their own code is in. Each keeps the shape its callers
// rely on and does the least that keeps the world running: no pylons in a
// cell, no roadside dressing, no lamps lit by the hour.
#include "Municipios/mallas_de_celda.h"
#include "Municipios/modelo_de_escena.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Vegetacion/plantas_de_celda.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// An overhead power line between two towns, global mm; kind 1 a main line.
	struct LineaDeAltaTension
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		uint8_t Tipo = 0;
	};

	// The pylons and wires of the power lines shown in one cell.
	struct AltaTensionEnCelda
	{
		std::vector<LineaDeAltaTension> Lineas;
	};

	// The road network as the roadside dressing takes it, and the dressing of a cell.
	struct RedParaEquipar
	{
		std::vector<EjeVia> Ejes;
	};
	struct EquipamientoDeCelda
	{
		bool Vacio = true;
	};

	// The pylon type's first height, mm: 18 m for a main line, 13 m otherwise.
	int64_t altura_de_apoyo(uint8_t TipoDeLinea);
	void alta_tension_en_celda(AltaTensionEnCelda& Salida, const std::vector<LineaDeAltaTension>& Lineas, double X, double Y, double Alcance,
		const std::function<bool(double, double)>& CercaDeCarretera);
	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia);
	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas);

	// The lamps and lit materials of the streets by the hour.
	void encender_materiales_por_hora(double Hora);
	void encender_luces_por_hora(double Hora);
}
