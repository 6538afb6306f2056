#pragma once
// A building's assembly as its actor reads it, and its fitting to sloping ground: the floor
// above the highest ground, a foundation down past the lowest, entrance steps to the ground in
// front of the door, outdoor boxes dropped onto the ground under them. Millimetres.
#include "Modelos/cajas_de_interior.h"

#include <functional>
#include <vector>

namespace mulvo::escena
{
	struct ColocacionDeGrua
	{
		uint8_t Tipo = 0; // 1 jib pivot, 2 arm pivot, 3 hook, 4 cable
		int64_t X = 0, Y = 0, Z = 0;
	};

	struct MontajeDeEdificio
	{
		uint8_t Tipo = 0; // 3: a building site, no entrance steps
		int64_t MedioLargo = 0, MedioAncho = 0;
		int64_t PuertaX = 0, PuertaY = 0;
		CajasDeInterior Cajas;
		std::vector<ColocacionDeGrua> Grua;
	};

	// Ground in cm at (x cm, y cm) from the building's origin; empty is flat ground at 0.
	using AlturaDeObra = std::function<float(float, float)>;

	struct EdificioEnElSuelo
	{
		int64_t Suelo = 0;            // floor level above the origin
		CajasDeInterior Cajas;        // the assembly's boxes, then the foundation and the steps
		std::vector<int64_t> Alturas; // each box's raise
		int32_t Peldanos = 0;
	};

	EdificioEnElSuelo edificio_en_el_suelo(const MontajeDeEdificio& Montaje, const AlturaDeObra& Altura);
}
