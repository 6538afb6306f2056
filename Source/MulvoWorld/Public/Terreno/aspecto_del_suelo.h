#pragma once
// The look of the ground under a point and how the weather changes it:
// wetness darkens and smooths it, snow or standing water cover it.
#include <cstdint>

namespace mulvo::escena
{
	inline constexpr std::uint8_t MaterialAgua = 0;
	inline constexpr std::uint8_t MaterialNieve = 10;

	struct AspectoDeSuelo
	{
		std::uint8_t Material = 0; // index into the surface material names
		double R = 0.0, G = 0.0, B = 0.0; // linear colour
		double Rugosidad = 0.0;
		double Extra = 0.0; // the sixth value of a look; blended like the others
		double Cubierta = 0.0; // share of snow or water cover
	};

	// The weather as the ground reads it from the sky state.
	struct TiempoDelSuelo
	{
		std::int32_t Humedad = 0; // ground moisture, per mille
		std::int32_t Nieve = 0;   // micrometres
		std::int32_t Agua = 0;    // standing water, micrometres
	};

	// Lowest roughness that wetness can bring a material to.
	double rugosidad_minima(std::uint8_t Material);
	void superficie_con_tiempo(AspectoDeSuelo& Out, const AspectoDeSuelo& Base, const TiempoDelSuelo& Tiempo);
}
