#pragma once
// Premises of the towns: the record of one shop, bar or office, the trades with
// their life over the calendar and their opening hours, the player's own premises,
// the history of a shop front over the years and the shop-front builder.
#include "Edificios/fechas_de_tecnologia.h"
#include "Geo/rotulos.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	using TipoDeLocal = uint8_t;   // trade 0-42, the row of the trades table

	inline constexpr int32_t TiposDeLocal = 43;

	struct Local
	{
		uint8_t estado = 0;           // 0 open; 1 empty
		TipoDeLocal tipo = 6;         // "bar" before anything sets it
		int32_t ano_de_apertura = 0;
		int32_t ano_de_reforma = 0;
		uint64_t semilla = 0;
		std::string nombre;
		std::string subtitulo;

		// Names the premises from its trade, years and seed. Until the signboards' names land it
		// leaves the name and the subtitle as they are.
		void Rotular(std::string_view Municipio, uint64_t semilla_de_zona);

		friend bool operator==(const Local&, const Local&) = default;
	};

	// A premises of the player's company in a town.
	struct LocalDelJugador
	{
		uint64_t clave = 0;           // the front it stands on; 0 while it has none
		int32_t negocio = -1;         // the business, -1 for the head office
		TipoDeLocal tipo = 0;
		bool sin_abrir = false;
		int32_t ano = 0;
		std::string nombre;
		std::string subtitulo;
		friend bool operator==(const LocalDelJugador&, const LocalDelJugador&) = default;
	};

	// One trade: its key (shown as the trade's name), the sign pictogram in the low byte of
	// clase and the plate kind in the second (1 pharmacy cross, 2 tobacconist), its four
	// years (9999 never), its frequency among shop fronts and whether it has a projecting plate.
	struct FichaDeTipoDeLocal
	{
		uint64_t id;
		std::string_view clave;
		uint32_t clase;
		int32_t ano_de_inicio, ano_de_plenitud, ano_de_declive, ano_de_fin;
		double densidad;
		uint8_t banderola;
	};
	std::span<const FichaDeTipoDeLocal> tipos_de_local();  // 43 rows
	// The row of a trade; the bar's row for a number outside the table.
	const FichaDeTipoDeLocal& ficha_de_tipo_de_local(TipoDeLocal Tipo);

	// Minutes of the day (1440 midnight at the end); one span stores its close three times.
	struct HorarioDeLocal
	{
		uint32_t apertura = 570, cierre_de_manana = 840, apertura_de_tarde = 1020, cierre = 1230;
		uint8_t lunes_a_sabado = 0, todos_los_dias = 0, jueves_a_domingo = 0;
		friend bool operator==(const HorarioDeLocal&, const HorarioDeLocal&) = default;
	};
	HorarioDeLocal horario_de_local(TipoDeLocal Tipo);
	// "de 9:30 a 14:00 y de 17:00 a 20:30; sabados por la manana".
	std::string texto_de_horario(int32_t Tipo);

	// The trade's four years in this game: technology-led for four trades when the years are
	// the game's own, else the table's jittered by -3..+3 with the game seed (none for seed 0).
	std::array<int32_t, 4> anos_de_tipo_de_local(TipoDeLocal Tipo, uint64_t SemillaDePartida, const FechasDeTecnologia& Fechas);
	// How alive the trade is in that year, 0..1 (jittered table years; 0 for a zero density).
	double vigencia_de_tipo_de_local(TipoDeLocal Tipo, int32_t Ano, uint64_t SemillaDePartida);
	// Its life-cycle factor times its density: its weight among shop fronts that year.
	double peso_de_tipo_de_local(TipoDeLocal Tipo, int32_t Ano, uint64_t SemillaDePartida, const FechasDeTecnologia* Fechas);

	// An open premises of that trade, named for the town; a given name replaces the made one.
	void crear_local(Local& Salida, TipoDeLocal Tipo, int32_t Ano, uint64_t Semilla, std::string_view Municipio,
	                 std::string_view Nombre = {});
	// The premises a player's business shows; "Proxima apertura" while it has not opened.
	Local local_del_plan(const LocalDelJugador& Plan);
	// Who occupies a shop front in that year: the front's tenancies from its first year on,
	// the same in every call for the same seeds and years.
	void local_en_frente(Local& Salida, uint64_t semilla_del_frente, int32_t ano, int32_t ano_inicial, double nivel_de_vacio,
	                     uint64_t semilla_de_partida, std::string_view Municipio, uint64_t semilla_de_zona, const FechasDeTecnologia* Fechas);

	// The leisure place kind a trade's premises count as (bar 15, restaurant 16, gym 35 ...); 0 none.
	uint8_t lugar_de_ocio_de_tipo(TipoDeLocal Tipo);

	// The look of a premises, from which its front, sign and counter are dressed: kind (6 an empty
	// front), era of its last refurbishment, style (Soporte: 1 pharmacy cross, 2 tobacconist plate,
	// 5 letting board), variant, category (Pictograma) and its two names.
	using AspectoDeLocal = FichaDeRotulo;
	// The sign description of a premises: its name and subtitle on the board of its trade and
	// era; an empty front's letting board.
	void describir_entidad(AspectoDeLocal& Salida, const Local& L);
}
