#pragma once
// How direction signs write the places they name.
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// A town name as signs letter it: pieces split at blanks and hyphens (separators kept),
	// each lower-cased, then either all capitals or each piece's first letter upper-cased,
	// except the small words "de", "del", "la", "las", "los", "el", "y", "en", "a" after the
	// first piece. Handles ASCII and the two-byte Latin letters from À to Þ (Ñ, Á, Ü ...);
	// other bytes pass through.
	std::string nombre_de_destino(std::string_view Nombre, bool Mayusculas);
	// The words of a text in the letter case of sign lettering: option 1 all capitals, any other
	// each piece's first letter (the rule of nombre_de_destino).
	std::string palabras_de_rotulo(std::string_view Texto, int Opcion);
}
