/*
 * Builds a solid barrier and a ribbed screen by sweeping cross sections along a line, adding posts
 * to the screen. Tangents are computed last, once the geometry is in the mesh.
 */
#include "RedVial/barrera_y_pantalla.h"

#include "RedVial/barrido_de_perfil.h"
#include "RedVial/piezas_de_estructura.h"

#include <algorithm>

namespace mulvo::escena
{
	using geo::Vector2f;

	geo::MallaGeo malla_de_barrera_rigida(const LineaGeo& Linea)
	{
		geo::MallaGeo M;
		const geo::ColorLineal Hormigon = geo::color_lineal(196, 192, 182);
		// S mirrors one flank to both sides. The flanks stop at offset 7.5 and height 81, where
		// the separate top strip joins them.
		for (const float S : {-1.f, 1.f})
			barrer_perfil(M, Linea, {{S * 30.5f, -5.f}, {S * 30.5f, 7.5f}, {S * 25.f, 12.f}, {S * 9.f, 33.f}, {S * 7.5f, 81.f}}, Hormigon, false);
		barrer_perfil(M, Linea, {{-7.5f, 81.f}, {7.5f, 81.f}}, Hormigon, false);
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_pantalla_acustica(const LineaGeo& Linea)
	{
		geo::MallaGeo M;
		std::vector<Vector2f> Perfil;
		Perfil.reserve(27);
		// Offsets alternate between 0 and 4 to form the ribs. Heights climb by 12.5 from -20, and
		// the last step, 305, is cut to 300.
		for (int K = 0; K <= 26; ++K) Perfil.push_back({K % 2 ? 4.f : 0.f, std::min(12.5f * float(K) - 20.f, 300.f)});
		barrer_perfil(M, Linea, Perfil, geo::color_lineal(112, 138, 120), true);
		postes_en_h(Linea, 400.f, 0.f, M, geo::color_lineal(120, 124, 126));
		M.CalcularTangentes();
		return M;
	}

	void postes_en_h(const LineaGeo& Linea, float Paso, float Primera, geo::MallaGeo& Malla, const geo::ColorLineal& Color)
	{
		recorrer_a_paso(Linea, Paso, Primera, [&](const EstacionEnLinea& E) {
			caja_en_tramo(Malla, Color, E.Q, E.D, -8.f, -6.7f, -8.f, 12.f, -30.f, 310.f);
			caja_en_tramo(Malla, Color, E.Q, E.D, 7.f, 8.3f, -8.f, 12.f, -30.f, 310.f);
			// The web is centred on 2, the middle of the flanges' -8 to 12 and of the screen's 0
			// to 4 ribs.
			caja_en_tramo(Malla, Color, E.Q, E.D, -7.f, 7.f, 1.2f, 2.8f, -30.f, 310.f);
		});
	}
}
