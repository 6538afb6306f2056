#pragma once
// The choice of a real vehicle body for a generated vehicle: from 2008 one car in four takes
// a real body; vans and lorries take one when their kind has it.
#include "Modelos/cuerpos.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// The engine path of the real body of that name, or empty when the name has none.
	std::string_view ruta_de_cuerpo_real(std::string_view Nombre);
	// Kind 0 car, 1 van, 2 lorry; the body description with its real-asset body chosen (the name it
	// had is kept as the alternative).
	DescripcionDeCuerpo elegir_vehiculo(uint8_t Clase, uint64_t Semilla, double Ano);
}
