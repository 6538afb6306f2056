#pragma once
// The passenger interior of the carriage or coach the player travels in: floor,
// ceiling, walls with window pillars, luggage racks, light strips, and the seats
// or, in a sleeper, the berths. Engine units, x along the vehicle, z up.
#include "Geo/malla_geo.h"

#include <cstdint>

namespace mulvo::escena::geo
{
	// What the interior reads of the vehicle travelled in.
	struct VehiculoDelViaje
	{
		uint8_t Tipo = 0;      // 8 and 9 are coaches
		uint8_t Servicio = 0;  // the line's service kind
		int32_t Ano = 1996;    // the vehicle's year
	};

	struct InteriorDeVagon
	{
		MallaGeo Malla;
		Vector3f Asiento;    // where the player sits
		int32_t Asientos = 0; // seats, or berths in a sleeper
	};

	// Class 2 has one seat less per row on the +y side; class 3 is a sleeper.
	InteriorDeVagon& malla_de_interior_de_vagon(InteriorDeVagon& Salida, const VehiculoDelViaje& Vehiculo, uint8_t Clase, float Largo,
	                                            float MedioAncho, float Suelo, float Techo);
}
