#pragma once
// The own vehicle's body, and the same models on the dealership's yard: a row of
// the dealership catalogue and a seed give a body description with its wheels as
// parts of their own; the seed picks the paint.
#include "Modelos/cuerpos.h"

#include <cstdint>

namespace mulvo::escena
{
	struct VehiculoDeCatalogo;

	// A car-shaped body, cm: half length and width, sill, waist and roof heights, cabin
	// front and rear x, wheel radius and wheel-centre x.
	struct MedidasDeCarroceria
	{
		float L = 0, W = 0, Z0 = 0, Z1 = 0, Zr = 0, Xf = 0, Xr = 0, R = 0, Xw = 0;
	};

	// The paint of a vehicle seed: one of eight, by the low three bits of the mixed seed.
	int32_t pintura_del_coche(uint64_t Semilla);

	DescripcionDeCuerpo& malla_de_coche(DescripcionDeCuerpo& Salida, const VehiculoDeCatalogo& Fila, uint64_t Semilla);
	// The row's body; an unknown row gives an empty description.
	DescripcionDeCuerpo malla_de_coche(int64_t Fila, uint64_t Semilla);
}
