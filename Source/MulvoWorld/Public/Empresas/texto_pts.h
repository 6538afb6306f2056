#pragma once
// An amount in pesetas as engine text, whatever the year: "1.500 pts".
#include "Core/String.h"

FString texto_pts(int64 Pesetas);
