#pragma once
// An amount in pesetas as engine text, whatever the year: "1.500 pts".
#include "Core/String.h"

#include <cstdint>

FString texto_pts(int64 Pesetas);
// The same, the name the land and notary texts use.
FString texto_de_pesetas(int64 Pesetas);

namespace mulvo::escena
{
	// The money text of that year as engine text: pesetas up to 2001, euros from 2002.
	FString dinero_para_pantalla(int32_t Anio, int64_t Pesetas);
}
