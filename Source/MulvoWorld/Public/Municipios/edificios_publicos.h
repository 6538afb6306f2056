#pragma once
// Public buildings of the town mesh: their boxes by kind, their signs, and the
// boards of notices of the town hall and the leisure buildings.
#include "Municipios/anuncios_de_tablon.h"
#include "Municipios/nombres_publicos.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }
	struct MallaMunicipio;

	// The building on plot x0..x1, y0..y1 (engine units, town frame): ground height G at the
	// plot centre, walls from Pie up (the town mesh passes G - 300 so they reach into slopes).
	void fachada_de_edificio_publico(geo::MallaGeo& Malla, TipoDeEdificioPublico Tipo, float X0, float X1, float Y0, float Y1, float G, float Pie);

	// A board of notices on a wall: anchored at the building's sign, it runs along the wall
	// 60 units a notice, starting 300 along.
	struct TablonDeAnuncios
	{
		MallaMunicipio& Malla;
		float X = 0, Y = 0;    // the anchor
		float FX = 0, FY = 0;  // the wall's facing
		float G = 0;           // ground height
		uint8_t Epoca = 0;     // era of the notices' design
		int32_t Colgados = 0;

		// Hangs the next notice: its paper sign onto the town's signs, the notice onto its notices.
		void colocar_anuncio(const AnuncioDeTablon& Anuncio);
	};

	// Hangs the building's signs and, on the town hall and the leisure buildings, its board;
	// without an activity list no board is hung.
	void rotulos_de_edificio_publico_en_malla(MallaMunicipio& Malla, TipoDeEdificioPublico Tipo, float X0, float X1, float Y0, float Y1, float G,
	                                          int32_t Anio, std::string_view Municipio, uint64_t Semilla, const ActividadesDelDia* Actividades);
}
