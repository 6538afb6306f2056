/*
 * Lays a flat ribbon along a line, one upward-facing quad per segment. Lines with fewer than two
 * points give no triangles.
 */
#include "RedVial/cinta_plana.h"

#include <cmath>

namespace mulvo::escena
{
	using geo::Vector3f;

	geo::MallaGeo cinta_plana(const LineaGeo& Linea, float SemiAncho, float Alzado, const geo::ColorLineal& Color)
	{
		geo::MallaGeo Malla;
		// Texture follows position, so neighbouring quads match: 1000 becomes 2.5. Wrapping at 64
		// in double precision, before narrowing to float, keeps the fraction accurate far from the
		// origin.
		auto Textura = [](const Vector3f& P) -> geo::Vector2f {
			return {float(std::fmod(double(P.X) * 0.0025, 64.0)), float(std::fmod(double(P.Y) * 0.0025, 64.0))};
		};
		for (size_t I = 1; I < Linea.size(); ++I)
		{
			const Vector3f A = Linea[I - 1], B = Linea[I];
			const Vector3f S = rumbo_de_tramo(A, B).S * SemiAncho;
			const Vector3f Arriba{0, 0, Alzado};
			const Vector3f Esquinas[4] = {A - S + Arriba, A + S + Arriba, B + S + Arriba, B - S + Arriba};
			const uint32_t V0 = Malla.NumVertices();
			for (const Vector3f& E : Esquinas) Malla.Vertice(E, Textura(E), Color);
			Malla.Triangulo(V0, V0 + 1, V0 + 2, {0, 0, 1});
			Malla.Triangulo(V0, V0 + 2, V0 + 3, {0, 0, 1});
		}
		Malla.CalcularTangentes();
		return Malla;
	}
}
