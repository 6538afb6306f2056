#pragma once
// How a company is born: the name and bank its founders choose. The registration, the
// deed and the capital increase are methods of Empresa (fundacion_de_empresa.cpp).
#include "Empresas/empresa.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// "Hermanos " and a surname of the names' table picked from the game seed.
	std::string nombre_de_empresa_nueva(uint64_t SemillaDePartida);
	// The bank a new company opens its account at: row 1 after 2011 (row 0 has closed by then), else row 0.
	uint8_t banco_del_alta(int32_t Anio);
}
