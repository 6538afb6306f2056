#pragma once
// Street plates and the named signboards of the village.
#include "Geo/rotulos.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// A street's name: the kind word ("Calle", "Avenida", "Plaza" ...) and the name proper.
	struct NombreDeCalle
	{
		std::string Tipo;
		std::string Nombre;
	};

	// The plate of a street in a year: put up in a year drawn from the seed and renewed
	// every 25 years; the name large, the kind word small, a square on one line.
	DescripcionDeRotulo rotulo_de_edificio(const NombreDeCalle& Calle, uint64_t Semilla, bool Antigua, int32_t Anio);

	// The face of a named village signboard in a year.
	DescripcionDeRotulo texto_de_letrero(std::string_view Nombre, int32_t Anio, std::string_view Extra);
}
