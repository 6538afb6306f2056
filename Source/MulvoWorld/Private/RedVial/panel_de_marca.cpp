/*
 * Chooses the shape, colours and text styles of a brand sign from its style number, and derives
 * from them the one colour that stands for a service area's fuel brand.
 */
#include "RedVial/panel_de_marca.h"

#include "Calendario/epoca.h"
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"
#include "RedVial/area_de_servicio.h"


namespace mulvo::escena
{
	namespace
	{
		struct ColoresDeMarca
		{
			std::array<uint8_t, 3> Fondo, Letra, Marco;
		};

		// By style number 6 to 12; the last row is every other style.
		constexpr ColoresDeMarca TablaDeMarcas[] = {
			{{248, 248, 244}, {22, 48, 128}, {204, 30, 34}},  // PETRONAL
			{{242, 120, 22}, {255, 255, 255}, {252, 206, 36}}, // REPSUR
			{{212, 24, 36}, {255, 255, 255}, {255, 255, 255}}, // CEMPRA
			{{0, 128, 70}, {255, 255, 255}, {252, 214, 0}},    // VERDOIL
			{{92, 40, 140}, {255, 255, 255}, {120, 204, 232}}, // ORKAOIL
			{{250, 250, 248}, {70, 150, 40}, {244, 130, 20}},  // VOLTIBER
			{{0, 96, 176}, {255, 255, 255}, {0, 176, 228}},    // ENDECARGA
			{{28, 28, 30}, {255, 255, 255}, {222, 32, 44}},
		};
	}

	PanelDeRotulo panel_de_marca(const FichaDeRotulo& Rotulo)
	{
		const uint8_t Estilo = Rotulo.Soporte;
		// Style 6 is row 0, so style 9 takes row 3. Anything outside 6 to 12 falls back to row 7,
		// which keeps the index in range.
		const ColoresDeMarca& C = TablaDeMarcas[(Estilo >= 6 && Estilo <= 12) ? Estilo - 6 : 7];
		PanelDeRotulo P;
		P.Forma = (Estilo == 6 && Rotulo.Epoca <= 1) ? 7 : 4;
		P.Color1 = C.Fondo;
		P.Color2 = C.Letra;
		P.Color3 = C.Marco;
		P.EstiloTexto = {1.5, 0.0, 1.0, 1.3, 0, 1, 0, 0};
		P.EstiloSubtexto = {1.25, 0.0, 1.0, 1.3, 0, 0, 0, 0};
		return P;
	}

	geo::ColorLineal color_de_marca_del_area(const AreaDeServicio& Area, int32_t Anio)
	{
		const uint8_t Estilo = marca_de_carburante_del_area(Area, Anio).Estilo;
		FichaDeRotulo F;
		F.Clase = 0;
		F.Epoca = epoca(Anio);
		F.Soporte = Estilo;
		F.Variante = 0;
		F.AnchoPx = 256;
		F.AltoPx = 64;
		const PanelDeRotulo P = panel_de_marca(F);
		// Style 6 has a near-white background, so its red frame colour represents it instead. Only
		// the colours of the panel are used, so the sizes set above don't affect the result.
		const std::array<uint8_t, 3>& C = Estilo == 6 ? P.Color3 : P.Color1;
		return geo::color_lineal(C[0], C[1], C[2]);
	}
}
