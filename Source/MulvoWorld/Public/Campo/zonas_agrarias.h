#pragma once
// The seven agricultural zones of the generated Spain: their monthly climate
// and typical soil, the zone of a 1 km node, and the farms' own daily weather,
// the same on every replay.
#include "Campo/cultivos.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	enum ZonaAgraria : std::uint8_t
	{
		ZonaMesetaDeSecano = 0,
		ZonaCampina = 1,
		ZonaVegaDeRegadio = 2,
		ZonaLitoral = 3, // the eastern coastal strip
		ZonaCornisaHumeda = 4,
		ZonaDehesa = 5,
		ZonaMontana = 6,
	};

	inline constexpr std::int32_t NumZonasAgrarias = 7;

	// Monthly means (index 0 = January): temperature (degrees), rain and reference evapotranspiration (mm in the month).
	struct ClimaDeZona
	{
		std::string_view Nombre;
		std::array<double, 12> Temperatura;
		std::array<double, 12> Precipitacion;
		std::array<double, 12> Evapotranspiracion;
	};

	// The climate row of a zone; a value outside 0..6 reads zone 0.
	const ClimaDeZona& clima_de_zona(std::uint8_t Zona);

	// The zone of the 1 km node (i, j).
	ZonaAgraria zona_agraria_de_nodo(std::int64_t I, std::int64_t J);

	// A new plot's soil in that zone (texture to depth, and the water at 0.4 of capacity); the other fields keep their defaults.
	Cultivo suelo_de_zona(std::uint8_t Zona, std::uint64_t Semilla);

	// A monthly value on a day: linear between the two nearest month midpoints, across the new year too.
	double valor_del_dia(const std::array<double, 12>& Valores, std::int32_t Dia);

	// The rain days of a month with that much rain: one per 8 mm, held between 1 and 20.
	double dias_de_lluvia(double PrecipitacionDelMes);

	// The weather of farm day Dia in the zone, from the farms' weather seed.
	TiempoDeCampo tiempo_de_campo(std::uint8_t Zona, std::uint64_t Semilla, std::int32_t Dia);
}
