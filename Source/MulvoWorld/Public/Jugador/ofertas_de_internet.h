#pragma once
// Leisure activities bookable on the internet: what the towns the player knows offer on the net for
// the home computer or the smartphone, and the pages of five the screen shows.
#include "Empresas/actividades_disponibles.h"
#include "Jugador/participar_en_ocio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// A town the player knows and its leisure profile.
	struct PuebloDelJugador
	{
		std::string nombre;
		OcioDelMunicipio ocio;
	};

	struct OfertaDeInternet
	{
		int16_t id = 0;
		std::string pueblo;
		std::string linea;     // "name · place · hours · price"
		bool reservada = false;
		friend bool operator==(const OfertaDeInternet&, const OfertaDeInternet&) = default;
	};

	// The hours of an activity as the net shows them; empty for a class it does not know.
	std::string_view texto_de_franja(uint8_t Franja);
	// Town by town, the activities offered today that can be booked from that device, in catalogue order.
	std::vector<OfertaDeInternet> ofertas_de_internet(const std::vector<PuebloDelJugador>& Pueblos, bool Movil, int32_t Dia, const RegistroDelCurso* Curso,
	                                                  const ListaDeActividades& Lista);
	// A page of five: the title, the offers numbered 1-5 and the page count; one line when there is none.
	std::vector<std::string> lineas_de_internet(const std::vector<OfertaDeInternet>& Ofertas, int32_t Pagina, bool Movil);
}
