#pragma once
// The lettering of road signs knows capitals, digits and punctuation, plus two
// codes of its own: 1 for Ñ and 2 for the euro sign. Texts are turned into
// that set before they are laid out.
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	inline constexpr char CodigoDeEnye = 1;
	inline constexpr char CodigoDeEuro = 2;

	// UTF-8 in, sign codes out: Ñ/ñ and € to their codes, accented vowels and Ü to plain
	// capitals, lower case to upper case; any other two-byte letter starting 0xC3 is dropped,
	// every other byte is kept as it is.
	std::string texto_de_rotulo(std::string_view Texto);
}
