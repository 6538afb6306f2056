#pragma once
// The company sign on the front of an industrial shed.
#include "Geo/rotulos.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// A made-up company for the seed in that year: its name from one of fifteen templates,
	// the era of its last sign renewal, its legal form and its telephone.
	DescripcionDeRotulo rotulo_de_empresa(uint64_t Semilla, int32_t Anio, std::string_view Municipio);
}
