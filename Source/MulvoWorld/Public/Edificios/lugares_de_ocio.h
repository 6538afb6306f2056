#pragma once
// The kinds of leisure place and the leisure activity rows that the town boards
// announce.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// Row number of the place table, 0 to 94.
	using LugarDeOcio = uint8_t;

	struct FichaDeLugarDeOcio
	{
		LugarDeOcio lugar = 0;
		std::string_view nombre;  // with its article, as shown
		int32_t habitantes = 0;   // minimum population; 0 none
		uint8_t requisito = 0;    // landscape: 0 none, 1 costa, 2 montana, 3 monte, 4 rio, 5 embalse, 6 vinas
		uint8_t clase = 0;        // 0 nature and home, 1 public facility, 2 business, 3 club, 4 fairground
		int32_t miembro = -1;     // bit of the municipality's facility mask; -1 none
		int32_t meses = 0;        // months after the place becomes possible
		uint64_t tecnologia = 0;  // technology that must be on sale; 0 none
	};

	inline constexpr int32_t NumLugaresDeOcio = 95;

	// The row of a place kind, or null past the table.
	const FichaDeLugarDeOcio* ficha_de_lugar_de_ocio(LugarDeOcio Lugar);

	// One activity of the leisure catalogue (the fields the town boards read).
	struct ActividadDeOcio
	{
		int16_t id = 0;
		std::string_view nombre;
		uint8_t tipo = 0;         // kind of activity
		uint8_t categoria = 0;    // 5 marks a yearly event
		LugarDeOcio lugar = 0;
		uint8_t min_personas = 1; // group size
		uint8_t max_personas = 1;
		int16_t duracion = 0;     // minutes
		int32_t precio = 0;       // pesetas; 0 free
		uint8_t franja = 0;       // hours kind: 0 all day, 1 morning, 2 afternoon, 3 night, 4 day
		uint8_t temporada = 0;    // 0 any, 1 summer, 2 winter, 3 autumn, 4 spring, 5 the fiestas, 6 snow
		uint8_t edad_minima = 0;  // years; 0 none
		uint8_t requisito = 0;    // 0 none, 1 booking, 2 own kit, 3 licence, 4 driving licence, 5 diploma, 6 membership, 7 ticket
		std::string_view descripcion;
	};

	// An activity available in a municipality: from which game day, and by which channels it is known.
	struct ActividadDisponible
	{
		const ActividadDeOcio* actividad = nullptr;
		int32_t desde = 0;
		uint16_t canales = 0;
	};
}
