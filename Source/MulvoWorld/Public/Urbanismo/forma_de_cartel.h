#pragma once
// The plate of any placed sign: a direction panel takes the outline and size of
// its composed panel; every other sign its kind's plate, the plain-text kinds
// resized to their lettering.
#include "RedVial/forma_de_senal.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct EntradaDeAtlas;

	// The non-empty lines of a plain-text sign, each split at "|" (empty fields kept).
	std::vector<std::vector<std::string>> lineas_de_senal_de_texto(std::string_view Texto);
	// Width and height in character units, then the margin 6 and the line pitch 11.
	std::array<double, 4> medida_de_senal_de_texto(std::string_view Texto);

	// Sign kind and text are all it reads (a placed sign is one too). A panel of no size comes
	// back with zero width and height and no outline.
	FormaDeSenal medida_de_rotulo(const EntradaDeAtlas& Senal, bool Grande);
	inline FormaDeSenal forma_de_cartel(const EntradaDeAtlas& Senal, bool Grande) { return medida_de_rotulo(Senal, Grande); }
}
