#pragma once
// The painted lineside faces of the railway (kilometre figures, speeds, signal
// names): one record per face to paint and the atlas that gives each distinct
// face a cell. The railway pass starts an empty atlas at every rebuild; the
// builders along the line fill it; the face painter turns it into a texture.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct CaraDeVia
	{
		uint8_t Tipo = 0;
		std::string Textos[4];
		uint8_t Marca = 0;
	};

	struct AtlasDeCarasDeVia
	{
		int32_t Lado = 2048;  // texels
		int32_t Celda = 128;  // texels
		std::vector<CaraDeVia> Caras;          // in cell order
		std::map<std::string, int32_t> Indices; // face key -> cell
	};
}
