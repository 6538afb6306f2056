#pragma once
// Notices of the town boards: the town hall's activities and fiestas, the
// yearly events of the next fortnight, and the paper sign of a notice.
#include "Calendario/reloj.h"
#include "Edificios/lugares_de_ocio.h"
#include "Geo/rotulos.h"
#include "Geo/vectores.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct AnuncioDeTablon
	{
		uint8_t Clase = 0;        // 1 an upcoming event, 2 the town hall's activities
		LugarDeOcio Lugar = 0;    // the event's place; 0 for the activities
		int32_t Dia = -1;         // game day of the event; -1 for the activities
		std::string Titulo;
		std::vector<std::string> Lineas;
		std::vector<int16_t> Actividades; // ids of the activities announced
	};

	// A notice hung on a wall of the town mesh.
	struct AnuncioColocado
	{
		AnuncioDeTablon Anuncio;
		geo::Vector3f Posicion;   // town frame, engine units
		geo::Vector3f Frente;     // where it faces
	};

	// What the boards of a town announce today.
	struct ActividadesDelDia
	{
		uint64_t Clave = 0;       // the town's key
		int32_t Hoy = 0;          // today's game day
		std::vector<ActividadDisponible> Entradas;
	};

	// The first day of the town's fiestas, today or later.
	int32_t dia_de_las_fiestas(uint64_t Clave, int32_t Hoy);

	// The town hall's notice of its public activities, ending with the fiestas' date.
	void anuncio_de_actividades(AnuncioDeTablon& Anuncio, const ActividadesDelDia& Actividades);
	// One notice for each yearly event of the next 14 days, earliest first.
	void anuncios_de_proximos_actos(std::vector<AnuncioDeTablon>& Anuncios, const ActividadesDelDia& Actividades);
	// The day of the year (from 0 on 1 January) on which a town holds a yearly event.
	int32_t dia_del_acto(uint64_t Clave, const ActividadDeOcio& Actividad);
	// "todo el dia", "9-14 h", "16-21 h", "desde las 23 h", "9-21 h"; empty for another kind.
	std::string_view texto_de_horario_de_ocio(uint8_t Franja);
	// The paper sign of a notice.
	void rotulo_de_anuncio(DescripcionDeRotulo& Rotulo, const AnuncioDeTablon& Anuncio, uint8_t Epoca);
	// The same face as the activity poster on a premises' front.
	void rotulo_de_local(DescripcionDeRotulo& Rotulo, const AnuncioDeTablon& Actividades, uint8_t Epoca);
}
