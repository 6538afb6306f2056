#pragma once
// The heavy part of loading a cell, run on a background task: its ground, the
// dressing of its roads, and the axes and plants of its vegetation. A task owns
// its job outright and writes only the result it made.
#include "Escena/vias_de_celda.h"
#include "Municipios/indice_de_calzadas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mulvo::escena
{
	// What the full task receives, moved in by the game thread.
	struct TrabajoDeCelda
	{
		Celda Cel;
		GlobalCoord Origen;
		bool Detalle = false; // fine ground, built here
		int32_t Dia = 0;
		std::vector<EjeVia> Ejes; // road axes around the cell
		std::vector<ZonaUrbana> Zonas;
		MallaCelda Muestras; // the coarse ground, empty for a fine cell
		std::vector<PiezaDeCalzada> Calzadas; // street surfaces that shape a fine cell
		ViasDeCelda Vias;
		std::vector<Claro> Claros; // clearings of the plant placement
	};

	// What the light task receives: a ground already at hand.
	struct TrabajoLigeroDeCelda
	{
		MallaCelda Malla;
		ViasDeCelda Vias;
		std::vector<Claro> Claros;
		GlobalCoord Origen;
	};

	struct CeldaConstruida
	{
		MallaCelda Malla;
		EquipamientoDeCelda Equipamiento;
		bool Vestida = false; // the road dressing was made
		std::vector<EjeVia> Ejes;
		std::vector<PlantaColocada> Plantas;
		bool Lista = false; // set last
	};

	void construir_celda_completa(const TrabajoDeCelda& Trabajo, std::shared_ptr<CeldaConstruida>& Salida);
	void construir_celda_ligera(const TrabajoLigeroDeCelda& Trabajo, std::shared_ptr<CeldaConstruida>& Salida);
	// Empty for a coarse level (above 1) or a mesh without vertices.
	EquipamientoDeCelda vestir_celda_de_carreteras(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<ZonaUrbana>& Zonas, int32_t Dia);
}
