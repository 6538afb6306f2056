#pragma once
// Which trees, shrubs and rocks stand in a 1 km cell: how many per 62.5 m square
// (from the climate zone there, two value noises and the slope), where exactly
// (from seeded hashes), and which candidates pass the site test. Pure: the same
// record and seed give the same list on any thread.
#include "RedVial/eje_via.h"
#include "Terreno/suelo_de_celda.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Plant kinds: 0 broadleaf, 1 conifer, 2 shrub, 3 rock, 4 ground cover.
	struct PlantaColocada
	{
		std::uint8_t Tipo = 3;
		std::uint8_t Variante = 0;
		std::uint8_t Clima = 9;   // climate zone of the nearest ground sample
		std::int32_t X = 0;       // mm relative to the origin
		std::int32_t Y = 0;
		std::int32_t Z = 0;       // ground height there
		std::int32_t Rumbo = 0;   // hundredths of a degree, 0 to 35,999
		std::int32_t Escala = 1000; // per mille
		friend bool operator==(const PlantaColocada&, const PlantaColocada&) = default;
	};

	// A clearing: no plant inside the square of half side Radio around (X, Y), mm.
	struct Claro
	{
		std::int64_t X = 0;
		std::int64_t Y = 0;
		std::int64_t Radio = 0;
		friend bool operator==(const Claro&, const Claro&) = default;
	};

	// The vegetation figures of a climate zone: base counts of kinds 0 to 3 in thousandths
	// of a plant per 62.5 m square, the density of the ground cover and the cover value
	// that sets where forest closes. All zero for zone 0 and above 9.
	struct FichaDeVegetacion
	{
		std::int32_t Base[4] = {};
		std::int32_t DensidadMenuda = 0;
		std::int32_t UmbralDeClaros = 0; // where the forest closes: the threshold of its clearings
	};
	FichaDeVegetacion ficha_de_vegetacion(std::uint8_t Zona);

	// 0..1000: how closed the vegetation is on lattice point (x, y) for a zone whose cover is Cobertura;
	// 500 on the forest edge, 120 noise units wide.
	std::int64_t aclarado_de_muestra(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Cobertura);

	// The plants of kinds 0 to 3 of a cell, square by square (x outer), kind by kind, candidate by candidate.
	std::vector<PlantaColocada> plantas_de_celda(const MallaCelda& Celda, std::uint64_t Semilla, const std::vector<Claro>& Claros,
	                                             const std::vector<EjeVia>& Ejes);
}
