#pragma once
// The land rules of the player's side: who owns a plot as the player reads it, what a plot is
// worth and what buying it costs, the notary's day, the firewood season, and the small name tables
// of materials.
#include "Calendario/fecha_civil.h"
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The twelve village landowners, as the player hears them; any row is taken modulo 12.
	std::string_view nombre_del_titular(int32_t Fila);
	// "tuya", an owner's name, "del ayuntamiento", "monte comunal del pueblo"; "?" for any other kind.
	std::string dueno_del_suelo(const Parcela& P);
	// "madera", "piedra", "chapa de cinc", "mimbre", "esparto"; empty for any other value.
	std::string_view nombre_de_material(uint8_t Material);

	// The footstep's ground code 0-6 for the walker's ground-weather state (1 wet, 2 mud, 3 snow, 4 ice),
	// a building's floor, or the land use of the plot underfoot (a negative use: no plot).
	uint8_t suelo_de_la_pisada(uint8_t EstadoDelSuelo, bool bEnEdificio, int32_t UsoDelSuelo);

	// The day of the year from 0, February always of 29 days; a month outside 1-12 gives 0.
	int32_t dia_del_anio(const FechaCivil& Fecha);
	// Firewood is cut from October to March; the season belongs to the year it began in.
	constexpr bool temporada_de_lena(int32_t DiaDelAnio) { return DiaDelAnio < 90 || DiaDelAnio > 272; }
	constexpr int32_t anio_de_temporada(int32_t Anio, int32_t DiaDelAnio) { return DiaDelAnio < 273 ? Anio - 1 : Anio; }

	// Whether the owner sells the plot, and his price: 4 to 7 times the cadastral value, at least 50,000.
	bool dueno_vende(uint64_t Finca, uint64_t SemillaDelCurso);
	int64_t precio_de_finca(const Parcela& P, uint64_t SemillaDelCurso);
	// The price with the transfer tax, notary, registry and agency; the rest owed at the notary after the deposit.
	int64_t total_de_compra(int64_t Precio);
	int64_t resto_en_notaria(int64_t Precio);
	inline constexpr int64_t TasaDeSuerte = 1500;

	// The owner's answer to a request for leave on that plot that day: 0 yes, 1 yes for half the firewood, 2 no.
	int32_t respuesta_del_dueno(uint64_t Finca, int32_t Dia, uint64_t SemillaDelCurso);
	// The witness draw of a labour done without leave, per thousand.
	int32_t tirada_de_testigo(uint64_t Finca, int32_t Dia, int32_t Minuto, uint64_t SemillaDelCurso);

	// The notary on one day: each deed of that day still owed is paid when the money reaches (its price
	// then reads 0: signed) or else dropped with its deposit. Pagado is what was paid that day.
	struct DiaDeNotaria
	{
		int64_t Pagado = 0;
		bool bFirmada = false, bCaida = false;
	};
	DiaDeNotaria dia_de_notaria(std::vector<FincaComprada>& Fincas, int32_t& Dinero, int32_t Dia);
}
