#pragma once
// Whether the land registry's parcel at a point (scene mm) is urban land: public land, the home
// plot or a village site. Apart from parcelas.h, whose land-use names meet the towns' own.
#include <cstdint>

namespace mulvo::escena
{
	bool parcela_urbana_en(std::int64_t X, std::int64_t Y, std::uint64_t Semilla);
}
