#pragma once
// The bridge from the game's UTF-8 standard strings to engine text, for the player's texts.
#include "CoreMinimal.h"

#include <string>
#include <string_view>

namespace mulvo::escena
{
	// The view copied into a standard string and taken as engine text (UTF-8 on both sides, so the
	// bytes are kept as they are, embedded zeros included).
	inline FString utf8_a_fstring(std::string_view Texto) { return FString(std::string(Texto)); }
}
