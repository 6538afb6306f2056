#pragma once
// The town mesh of one municipality, as the town-mesh builders fill it: engine
// units in the town's frame, the origin at the municipality's centre, one plan
// plot 10,000 units square.
#include "Geo/rotulos.h"
#include "Geo/vectores.h"
#include "Municipios/anuncios_de_tablon.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }

	struct MallaMunicipio
	{
		std::vector<RotuloDeTexto> Rotulos;     // every text sign of the town
		int32_t CuentaDePlacas = 0;             // street-name plates placed
		std::vector<AnuncioColocado> Anuncios;  // notices hung on boards and fronts

		// A box of any orientation with a top and four sides, no bottom: (DirX, DirY) is the
		// unit direction of its length.
		static void Rectangulo(geo::MallaGeo& Malla, float CX, float CY, float DirX, float DirY, float MedioLargo, float MedioAncho,
		                       float Abajo, float Arriba, const geo::ColorLineal& Color);
	};
}
