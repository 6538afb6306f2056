#pragma once
// Texts of the leisure boards: prices, and the board of one kind of place.
#include "Edificios/lugares_de_ocio.h"
#include "Municipios/anuncios_de_tablon.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// "gratis" for 0 or less, else the pesetas with a "." every three digits and " pts".
	std::string texto_de_precio(int32_t Pesetas);

	// The board of one kind of place: its notice, and whether any activity is held there.
	struct TablonDeLugar
	{
		AnuncioDeTablon Anuncio;
		bool Presente = false;
	};

	// The leisure activities held at a kind of place (yearly events aside). The boards of
	// leisure buildings wait for the leisure catalogue: until then no place has one.
	void actividades_del_lugar(TablonDeLugar& Tablon, const ActividadesDelDia& Actividades, LugarDeOcio Lugar);
}
