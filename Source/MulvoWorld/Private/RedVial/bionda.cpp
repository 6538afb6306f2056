/*
 * Supplies the parts of a roadside rail: its wavy cross section, its posts with spacers, and the
 * registration of a piece at the middle of a line. The sign of Lado picks the side that the rail
 * and its spacers face.
 */
#include "RedVial/bionda.h"

#include "RedVial/piezas_de_estructura.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::Vector3f;

	std::vector<geo::Vector2f> perfil_de_bionda(float Lado)
	{
		std::vector<geo::Vector2f> Perfil;
		Perfil.reserve(17);
		// Steps of 45 degrees over 16 intervals give two full waves: offsets swing between 7 and
		// 15.3, while heights rise from 40 to 71.
		for (int I = 0; I < 17; ++I)
			Perfil.push_back({((1.f - std::cos(float(I) * 0.7853982f)) * 4.15f + 7.f) * Lado, float(I) * 1.9375f + 40.f});
		return Perfil;
	}

	void postes_de_bionda(geo::MallaGeo& Malla, const LineaGeo& Linea, float Lado, const geo::ColorLineal& Color)
	{
		// The post is 12 deep across, behind the beam; a spacer bridges from its face out to 7.
		const float G = -6.f * Lado, H = G - 6.f, L = 6.f - 6.f * Lado;
		// H and L bound the post across the line: -12 to 0 for Lado 1, 0 to 12 for -1, and -6 to 6
		// for 0.
		recorrer_a_paso(Linea, 400.f, 0.f, [&](const EstacionEnLinea& E) {
			caja_en_marco(Malla, Color, E.Q, E.D, -2.75f, -2.35f, H, L, -20.f, 72.f);
			caja_en_marco(Malla, Color, E.Q, E.D, 2.35f, 2.75f, H, L, -20.f, 72.f);
			if (Lado >= 0.f) caja_en_marco(Malla, Color, E.Q, E.D, -2.75f, 2.75f, L - 0.5f, L, -20.f, 72.f);
			else caja_en_marco(Malla, Color, E.Q, E.D, -2.75f, 2.75f, H, H + 0.5f, -20.f, 72.f);
			for (const float S : {-1.f, 1.f})
			{
				// Lado 0 passes for both values of S, so a central post gets a spacer on each
				// side.
				if (Lado != 0.f && Lado != S) continue;
				const float F = S > 0.f ? std::max(L, G) : std::min(H, G);
				caja_en_marco(Malla, Color, E.Q, E.D, -2.5f, 2.5f, std::min(7.f * S, F), std::max(7.f * S, F) + 0.01f, 48.f, 63.f);
			}
		});
	}

	void vista_de_polilinea(TipoDePieza Tipo, const LineaGeo& Linea, double Escala)
	{
		if (Linea.size() < 2) return;
		// Takes the middle segment: four points give M = 2, the segment from point 1 to point 2.
		// The size check above keeps M - 1 valid.
		const size_t M = Linea.size() / 2;
		const Vector3f A = Linea[M - 1], B = Linea[M];
		double Dx = double(B.X) - double(A.X), Dy = double(B.Y) - double(A.Y);
		const double L2 = Dx * Dx + Dy * Dy;
		// A vertical or zero-length segment has no horizontal heading, so the registered vector
		// becomes zero instead of dividing by a tiny length.
		if (L2 < 1e-8) Dx = Dy = 0;
		else if (L2 != 1.0)
		{
			const double L = std::sqrt(L2);
			Dx /= L;
			Dy /= L;
		}
		const geo::Vector3d Posicion{(double(A.X) + double(B.X)) / 2, (double(A.Y) + double(B.Y)) / 2, (double(A.Z) + double(B.Z)) / 2};
		registrar_pieza(Tipo, Posicion, {-Dy * Escala, Dx * Escala, 0});
	}
}
