#pragma once
// One crop campaign in a zone with the game's farm weather: sow on the first
// fit day of the window, grow, and harvest on the first ripe day or at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	inline constexpr std::int32_t DiasDeCampana = 730;

	struct CampanaAgronomica
	{
		std::int32_t IndiceDeCultivo = -1;
		std::uint8_t Zona = 0;
		std::int32_t DiaDeSiembra = -1; // farm days; -1 when the crop was never sown
		std::int32_t DiaDeCosecha = -1;
		double Rendimiento = 0; // t/ha
	};

	// From farm day Desde for at most 730 days. The zone is clamped to 0..6; an
	// unknown crop key runs nothing. Nitrogeno (kg N/ha) goes in with the seed;
	// Riego waters an irrigated plot's way. SemillaDelMundo: the world seed.
	std::optional<CampanaAgronomica> campana_agronomica(std::int32_t Zona, std::string_view Clave, double Nitrogeno, bool Riego, std::int32_t Desde,
		std::uint64_t SemillaDelMundo);

	// "Agronomia: maiz en la zona 6: siembra dia 120, cosecha dia 300, 9.87 t/ha".
	std::string linea_de_campana(const CampanaAgronomica& C);
}
