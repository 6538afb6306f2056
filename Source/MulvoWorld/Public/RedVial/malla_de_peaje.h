#pragma once
// Toll plazas across both carriageways of a toll motorway and the single-booth
// exit tolls on its ramps, each as five meshes by batch:
// 0 islands and booth bases, 1 columns, posts and beams, 2 booths and canopies,
// 3 stripes, glazing, poles, signals and signs, 4 the light strips.
#include "Geo/malla_geo.h"
#include "RedVial/peajes.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct PeajeEnCelda : PeajeEnTramo
	{
		double Altura = 0.0; // mm
	};

	// SemiAncho of the exit is the axis-to-edge offset of the ramp's carriageway.
	struct PeajeDeSalidaEnCelda : PeajeDeSalida
	{
		double Altura = 0.0;
	};

	struct MallasDePeaje
	{
		std::array<geo::MallaGeo, 5> Mallas;
	};

	// Heights are above Altura (mm); the blue sign over the lanes stands from 1995.
	MallasDePeaje& malla_de_peaje(MallasDePeaje& Salida, const PeajeEnCelda& Peaje, double Altura, int32_t Anio);
	MallasDePeaje& malla_de_peaje_de_salida(MallasDePeaje& Salida, const PeajeDeSalidaEnCelda& Peaje, double Altura, int32_t Anio);
}
