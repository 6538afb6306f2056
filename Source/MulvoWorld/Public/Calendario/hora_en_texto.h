#pragma once
// A time of day as the opening-hours phrases write it: "7:05", "13:30".
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	std::string hora_en_texto(int32_t Minutos);
}
