#pragma once
// The meshes of one road cell, built from its road content: the asphalt and
// the fourteen surface batches, the road metres and the signs that were built.
// Pure code: the road actor turns the result into the cell's component.
#include "Geo/malla_geo.h"
#include "MulvoGlobalCoord.h"
#include "Urbanismo/lotes_de_celda.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct AltaTensionEnCelda;
	struct MallaCelda;
	struct RedDeCelda;
	struct SenalEnCelda;

	struct EntradaDeCeldaVial
	{
		const MallaCelda& Celda;
		const RedDeCelda& Red;
		const AltaTensionEnCelda* AltaTension = nullptr; // global mm
		FMulvoGlobalCoord Origen;
		int32_t Dia = 0;
		int32_t Senalizacion = 1; // 0: no markings, decks, median barriers, signs, posts, islands or painted areas
	};

	// A sign the cell built, engine units in the actor's frame.
	struct SenalVialConstruida
	{
		geo::Vector3d Posicion, Frente;
		std::string Nombre;
	};

	struct CeldaVialConstruida
	{
		geo::MallaGeo Asfalto;
		LotesDeCelda Lotes;
		double Metros = 0; // paved centre line
		std::vector<SenalVialConstruida> Senales;
		std::vector<geo::Vector3f> Lamparas; // the lamps of its lamp posts, engine units in the actor's frame
	};

	// The year of the road content: (day + 208) / 365.25 + 1996, truncated.
	int32_t ano_de_la_red(int32_t Dia);
	// "kind text text2" with line breaks as " / ".
	std::string nombre_de_senal(const SenalEnCelda& Senal);

	// False for a cell with nothing to draw: no carriageway, junction or roundabout, no water,
	// harbour or pylon. Registers the cell's viewpoints.
	bool construir_celda_vial(const EntradaDeCeldaVial& Entrada, CeldaVialConstruida& Salida);
}
