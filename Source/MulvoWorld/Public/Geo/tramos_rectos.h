#pragma once
// Samples of a strip laid over the ground that a straight stretch can stand for: where the ground
// between two samples is a straight line (to within a tolerance) the samples in between add triangles
// that show nothing.
#include <cstdint>
#include <vector>

namespace mulvo::escena::geo
{
	// cm a strip over the ground may leave the ground's samples by where it runs straight: a millimetre,
	// under a pixel from 20 cm on, and far within the centimetres that keep such strips over the ground and
	// apart (ridges 3 cm under a plot's ground, street paint 2 cm over the asphalt). Ground made of planes
	// (a plot's grid, a town's levelled streets) runs straight for many samples even so.
	inline constexpr float ToleranciaDeTramosSobreElSuelo = 0.1f;

	// Samples 0..N at positions T (rising) along a line, with N + 1 heights on each of the profiles
	// (Alturas[P] for profile P): the samples to keep, in order, so that every sample left out lies within
	// Tolerancia of the straight line between the kept ones on either side of it, in every profile. The
	// first and the last are always kept, and so is every sample I with Fijas[I] set (Fijas empty: none).
	std::vector<int32_t> muestras_en_tramos_rectos(const std::vector<float>& T, const std::vector<std::vector<float>>& Alturas, float Tolerancia,
	                                               const std::vector<uint8_t>& Fijas = {});
}
