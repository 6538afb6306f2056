#pragma once
// Where a straight piece of road or track passes over a river or a lake: the
// crossing point, how long a bridge must be, how high it must stay and what
// the water is called.
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct CruceConAgua
	{
		double X = 0.0, Y = 0.0;  // crossing point, mm relative to the caller's origin
		double Nivel = 0.0;       // water level, mm
		double Longitud = 0.0;    // length of the crossing, mm, at most 600,000
		double Galibo = 0.0;      // how far the piece must rise there to clear the water, mm, never below 0
		uint64_t Semilla = 0;     // seed of the river reach or hash of the lake
		uint8_t EsLago = 0;
		std::string Nombre;

		friend bool operator==(const CruceConAgua&, const CruceConAgua&) = default;
	};

	// Every river segment the piece (global mm, heights Z0 and Z1 at its ends) cuts and every lake it passes
	// over, in the order found, positions relative to (OX, OY). Nothing for a piece shorter than 1 mm.
	std::vector<CruceConAgua> cruces_con_aguas(double X0, double Y0, double X1, double Y1, double Z0, double Z1, double OX, double OY);
}
