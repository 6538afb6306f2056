#pragma once
// The lorries that call at the home village: the car transporter that brings the
// dealership's new cars, the fuel tanker of the petrol pump and the butane lorry.
// Body descriptions in engine units (cm), x forward (the cab at +x), z up.
#include "Modelos/cuerpos.h"

#include <cstdint>

namespace mulvo::escena::geo
{
	// Cab white or red by the seed; two decks on side frames, eight wheels.
	DescripcionDeCuerpo malla_de_portacoches(uint64_t Semilla);
	// Cab white or orange by the seed; aluminium tank with four hatches, six wheels.
	DescripcionDeCuerpo malla_de_cisterna(uint64_t Semilla);
	// White cab, an open bed with twelve orange bottles, four wheels.
	DescripcionDeCuerpo malla_de_butanero(uint64_t Semilla);
}
