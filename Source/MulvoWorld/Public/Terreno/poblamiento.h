#pragma once
// Where the towns of the region stand, how big they are and what they are
// called. Each 32 km zone holds at most one settlement, on the best-scoring
// 1 km node of a 4 km grid inside it.
#include "Terreno/municipio.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mulvo::escena
{
	struct SitioDePoblacion
	{
		std::int64_t X = 0; // 1 km node
		std::int64_t Y = 0;
		std::int64_t Puntuacion = 0; // 0..65535
		std::int64_t Rango = 0;      // 0..3
		bool Encontrado = false;
	};

	// Settlement score 0..65535 of a node: flat, rainy, coastal and noisy ground scores high.
	std::int64_t aptitud_de_asentamiento(std::int64_t I, std::int64_t J);
	SitioDePoblacion sitio_de_poblacion(std::int64_t ZX, std::int64_t ZY);
	// The town of a zone, its extent shrunk where neighbouring towns stand close.
	std::optional<Municipio> municipio_de_zona(std::int64_t ZX, std::int64_t ZY);
	// A place name of syllables; " del Mar" only for coastal places.
	std::string nombre_de_lugar(std::uint64_t Hash, bool Costero);
	// Extent radius in hectometres of a size class (clamped to 0..3).
	std::int64_t radio_de_clase(std::int64_t Clase);
}
