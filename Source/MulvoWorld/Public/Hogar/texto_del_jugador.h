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
	// The same bridge under the names the hands', the saves' and the agency's texts use, and back.
	inline FString cadena_a_fstring(std::string_view Texto) { return utf8_a_fstring(Texto); }
	inline FString cadena_a_fstring_larga(std::string_view Texto) { return utf8_a_fstring(Texto); }
	inline std::string fstring_a_utf8(const FString& Texto) { return Texto.Utf8(); }
}
