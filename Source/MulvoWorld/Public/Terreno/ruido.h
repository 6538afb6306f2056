#pragma once
// The building blocks of the generated region: lattice hashes and smooth
// noise in 16.16 fixed point, a thousandths value noise, the hash of a 10 cm
// spot and the Z-order key of a 1 km cell. All pure and integer-only, so every
// machine and thread computes the same land.
#include "Geo/aritmetica.h"

#include <cstdint>

namespace mulvo::escena
{
	// Seeds of the region; each choice has its own.
	inline constexpr std::uint64_t SemillaContinente = 0x91940c26b8823f45ULL;
	inline constexpr std::uint64_t SemillaDeformacionX = 0xdf2091d4f6367302ULL;
	inline constexpr std::uint64_t SemillaDeformacionY = 0xdf2091d4f6368dacULL;
	inline constexpr std::uint64_t SemillaMontanas = 0xdf2091d4f636a2b7ULL;
	inline constexpr std::uint64_t SemillaDetalle = 0x8f4b67ef02369b28ULL;
	inline constexpr std::uint64_t SemillaLluvia = 0x51207122d9373468ULL;
	inline constexpr std::uint64_t SemillaPoblamiento = 0x0ff128f126e71b92ULL;
	inline constexpr std::uint64_t SalNombresDeLugar = 0x40b12eULL;
	inline constexpr std::uint64_t SalProvincias = 0x9a0cULL;
	inline constexpr std::uint64_t SalNodo = 0xa61ceULL;
	inline constexpr std::int64_t SalRuidoDeValor = 45148;

	// 0..65535: the top 16 bits of a mix of the seed and both lattice indices.
	std::int64_t hash_de_rejilla(std::uint64_t Semilla, std::int64_t X, std::int64_t Y);
	// 0..65535: smoothstep-interpolated lattice hashes at a 16.16 point.
	std::int64_t ruido_de_rejilla(std::uint64_t Semilla, std::int64_t X, std::int64_t Y);
	// 0..65535: octaves of lattice noise, each twice as fine and half as strong.
	// Octavas must be at least 1.
	std::int64_t ruido_fractal(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::uint32_t Octavas);
	// 0..1000: value noise on a square lattice of side Paso (> 0) in the unit of X and Y.
	std::int64_t ruido_de_valor(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Paso);
	// Hash of the 10 cm spot of a millimetre position (halves round away from zero).
	std::uint64_t hash_de_celda(std::int64_t A, std::int64_t B);
	// Z-order key of a cell: x on the even bits, y on the odd bits, signed order kept.
	std::uint64_t clave_de_celda(std::uint32_t X, std::uint32_t Y);
	// The fixed seed of the plants of every cell.
	constexpr std::uint64_t semilla_fija() { return 0x5eedb05c0130ULL; }

	// A hash of a seed, two integers and a salt (village-life choices use it too).
	std::uint64_t mezcla_de_tres(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Sal);
}
