#pragma once
// The kinds of leisure place and the leisure activity rows that the town boards
// announce.
#include <cstdint>
#include <string_view>
#include <vector>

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
		// Who runs the place, as the leisure texts read it.
		uint8_t Gestion() const { return clase; }
	};

	inline constexpr int32_t NumLugaresDeOcio = 95;

	// The row of a place kind, or null past the table.
	const FichaDeLugarDeOcio* ficha_de_lugar_de_ocio(LugarDeOcio Lugar);

	// The leisure place a premises kind (0-42) stands for, when it stands for one: the bar for
	// bars and cafes, the restaurant for restaurants and kebabs, and so on.
	struct ActividadDeLocal
	{
		LugarDeOcio Actividad = 0;
		bool Presente = false;
	};
	ActividadDeLocal actividad_de_local(uint8_t TipoDeLocal);

	// How an activity is done. Visits and events never enter villagers' plans.
	enum class ModoDeActividad : uint8_t { Libre = 0, Clase, Partido, Competicion, Visita, Evento, Guiada };

	// One row of the leisure catalogue.
	struct ActividadDeOcio
	{
		int16_t id = 0;
		std::string_view nombre;
		uint8_t categoria = 0;    // 0-14, named by nombre_de_categoria
		LugarDeOcio lugar = 0;
		ModoDeActividad modo = ModoDeActividad::Libre;
		uint8_t minimo = 1;       // fewest and most people
		uint8_t maximo = 1;
		uint8_t MinPersonas() const { return minimo; }
		uint8_t MaxPersonas() const { return maximo; }
		int16_t duracion = 0;     // minutes
		int32_t precio = 0;       // pesetas; 0 free
		uint8_t franja = 0;       // hours: 0 any, 1 8-14 h, 2 16-21 h, 3 21-4 h, 4 8-21 h
		uint8_t temporada = 0;    // 0 any, 1 summer, 2 winter, 3 autumn, 4 spring, 5 the fiestas, 6 snow
		uint8_t edad_minima = 0;  // years
		uint8_t exigencia = 0;    // what it asks: 0 nothing ... 5 a diving certificate, 6 membership, 7 a ticket
		uint8_t riesgo = 0;       // 0-3
		uint8_t esfuerzo = 0;     // 0-3
		uint64_t tecnologia = 0;  // must be on sale; 0 none
		uint16_t canales = 0;     // ways it becomes known (bits named by canales_de_anuncio)
		bool con_gente = true;    // strangers join the group
		bool con_amigos = true;   // the player may bring friends
		std::string_view descripcion;
	};

	inline constexpr int32_t NumActividadesDeOcio = 310;

	// The whole catalogue in id order (ids 1-351 with gaps).
	const std::vector<ActividadDeOcio>& catalogo_de_ocio();
	// The row of an id, or null.
	const ActividadDeOcio* actividad_de_ocio(int16_t Id);
	// "deporte", "agua" ...; "?" outside 0-14.
	std::string_view nombre_de_categoria(uint8_t Categoria);

	// An activity available in a municipality: from which game day, and by which channels it is known.
	struct ActividadDisponible
	{
		const ActividadDeOcio* actividad = nullptr;
		int32_t desde = 0;
		uint16_t canales = 0;
	};
}
