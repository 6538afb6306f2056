#pragma once
// The leisure activities of a town as the player meets them: what can be done
// right now, the board of one kind of place, the one-line description of an
// activity, its price and the channels through which it became known.
#include "Edificios/lugares_de_ocio.h"
#include "Empresas/actividades_disponibles.h"
#include "Municipios/anuncios_de_tablon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// The moment for which the activities are filtered.
	struct CondicionesDeOcio
	{
		int32_t Dia = 0;         // game day
		double Hora = 0.0;       // 0 to 24
		int32_t DiaDelAno = 0;   // 0-364
		uint8_t Fiestas = 0;     // the town is in its festivities
		uint8_t Nieve = 0;       // there is snow
		int32_t Edad = 0;        // the player's age in years
	};

	// The activities of the town's list for that day that can be done at this hour,
	// season and age (fairground rides only in the festivities), in list order.
	std::vector<ActividadDisponible> actividades_posibles_ahora(const OcioDelMunicipio& Ocio, const CondicionesDeOcio& Ahora,
	                                                            ConexionesDeOcio Conexiones = {}, const RegistroDelCurso* Curso = nullptr);
	// The same filter over a list already drawn.
	std::vector<ActividadDisponible> filtrar_actividades_ahora(const std::vector<ActividadDisponible>& Disponibles,
	                                                           const CondicionesDeOcio& Ahora);
	// Whether one activity can be done at that moment.
	bool actividad_posible_ahora(const ActividadDeOcio& Actividad, const CondicionesDeOcio& Ahora);
	// Whether the activity belongs to that day by the catalogue, whatever the hour: its season (the
	// festivities and snow as the conditions give them) and, for the activities the catalogue names for
	// Sundays ("Paseo del domingo en familia"), a Sunday.
	bool actividad_del_dia(const ActividadDeOcio& Actividad, const CondicionesDeOcio& Dia);

	// The natural features a kind of town brings (coast, mountain, woodland, river, reservoir, vineyards).
	void marcar_requisito(OcioDelMunicipio& Ocio, uint8_t TipoDeMunicipio);

	// "gratis" for 0 or less, else the pesetas with a "." every three digits and " pts".
	std::string texto_de_precio(int32_t Pesetas);

	// "Nombre — lugar, 90 min, 500 pts, 2-6 personas, pide reserva, desde 16 años. Descripcion".
	std::string texto_de_actividad(const ActividadDeOcio& Actividad);

	// The names of the channels in the mask (bits 0 to 9), joined with ", " and " y ".
	std::string canales_de_anuncio(int32_t Mascara);

	// One line of the activities report: "  [id] category | activity text | se descubre por
	// channels", the last part left out when no open channel tells of it.
	std::string linea_de_actividad(const ActividadDisponible& Disponible);

	// The board of one kind of place: its notice (class 0, day -1, the place's name as
	// title, up to four lines, every matching id), and whether any activity is held there.
	struct TablonDeLugar
	{
		AnuncioDeTablon Anuncio;
		bool Presente = false;
	};

	// The activities held at a kind of place (yearly events aside); absent when none is.
	void actividades_del_lugar(TablonDeLugar& Tablon, const ActividadesDelDia& Actividades, LugarDeOcio Lugar);
}
