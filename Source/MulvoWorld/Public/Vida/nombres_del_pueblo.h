#pragma once
// The names the village draws from: family names, first names of adults and
// children, and the reasons a family gives for leaving.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	std::string_view apellido_del_pueblo(uint64_t Indice);                   // 16 names, index mod 16
	std::string_view nombre_de_adulto(bool Mujer, uint64_t Indice);          // 12 each, index mod 12
	std::string_view nombre_de_nino(bool Nina, uint64_t Indice);             // 8 each, index mod 8
	std::string_view motivo_de_marcha(uint64_t Indice);                      // 6 reasons, index mod 6
}
