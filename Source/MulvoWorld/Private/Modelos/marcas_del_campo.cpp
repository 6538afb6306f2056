/*
 * Builds small ground meshes from a kind, a seed and, for situations, a progress between 0 and 1.
 * Both builders gather primitives in one MallaGeo and compute the tangents last, once the geometry
 * is complete. The seed fixes shapes and scatter, so equal arguments give the same mesh, while
 * progress changes the size or number of the pieces.
 */
#include "Modelos/marcas_del_campo.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::geo
{
	namespace
	{
		ColorLineal c(uint8_t R, uint8_t G, uint8_t B) { return color_lineal(R, G, B); }

		void masa(MallaGeo& M, Vector3f Centro, Vector3f Radios, int32_t Nivel, float Amplitud, uint64_t Semilla, const ColorLineal& Tinte)
		{
			M.MasaDeColor(Centro, Radios, Tinte, Amplitud, Nivel, Semilla);
		}

		// The seed's own SplitMix64 stream.
		struct Flujo
		{
			uint64_t Z;
			double unidad()
			{
				Z += 0x9E3779B97F4A7C15ull;
				// The top 53 bits over 2^53 give a value from 0 up to, but not including, 1. Each
				// call advances Z, so reordering the draws changes the mesh.
				return double(mezclar_splitmix(Z) >> 11) * (1.0 / 9007199254740992.0);
			}
			float entre(double A, double B) { return float(A + (B - A) * unidad()); }
		};
	}

	MallaGeo malla_de_situacion(uint8_t Clase, float Avance, uint64_t Semilla)
	{
		MallaGeo M;
		const float R = 1.f - std::clamp(Avance, 0.f, 1.f);
		switch (Clase)
		{
		case 0:
		{
			const float Mt = std::max(R, 0.15f);
			M.Cilindro({-350 * Mt, 0, 22}, {350 * Mt, 0, 18}, 24, 18, c(88, 70, 54), 12);
			if (R > 0.5f) masa(M, {350 * Mt + 120, 0, 90}, {170, 140, 110}, 2, 0.35f, Semilla, c(76, 98, 52));
			// Cut logs appear as the trunk shrinks: none at progress 0, 4 at 0.5 and 8 at 1, in
			// rows of four.
			const int32_t Troncos = int32_t((1.f - R) * 8.f);
			for (int32_t I = 0; I < Troncos; ++I)
			{
				const float X = -380.f - 50.f * float(I % 4), Y = 90.f + 50.f * float(I / 4);
				M.Cilindro({X, Y, 0}, {X, Y, 40}, 20, 20, c(96, 76, 58), 10);
			}
			break;
		}
		case 1:
		{
			// 13 tiles at progress 0, 1 at progress 1.
			const int32_t Tejas = 1 + int32_t(std::floor(12.f * R));
			// The top 24 bits of the output function (its last fold only touches the low bits).
			const auto h = [](uint64_t Z) { return mezclar_splitmix(Z) >> 40; };
			// A tile's place depends only on the seed and its index, so those that remain do not
			// move as others are removed.
			const auto z = [Semilla](uint64_t J) { return (Semilla ^ 0x517u) + 0x9E3779B97F4A7C15ull + J * 0xD1B54A32D192ED03ull; };
			for (int32_t K = 0; K < Tejas; ++K)
			{
				const float U = float(double(h(z(2 * uint64_t(K) + 1))) * 75.0 / 16777216.0);
				const float V = float(double(h(z(2 * uint64_t(K) + 2))) * 45.0 / 16777216.0);
				M.Caja({U - 171, V - 102, 0}, {U - 129, V - 78, 2.5f}, c(180, 86, 56));
			}
			break;
		}
		case 2: masa(M, {0, 0, 0}, {170, 130, 25 + 70 * R}, 2, 0.2f, Semilla, c(240, 244, 248)); break;
		case 3:
			masa(M, {0, 0, 2}, {260, 70, 5}, 2, 0.1f, Semilla, c(120, 100, 80));
			masa(M, {0, 0, 6}, {20 + 120 * R, 60, 2 + 18 * R}, 2, 0.3f, Semilla + 1, c(96, 74, 52));
			break;
		// An unknown kind gives an empty mesh.
		default: return M;
		}
		M.CalcularTangentes();
		return M;
	}

	MallaGeo malla_de_tocon(uint8_t Clase, int32_t Tronco, uint64_t Semilla)
	{
		MallaGeo M;
		// Tronco is in thousandths: 1000 is scale 1, limited to 0.5 to 2.5.
		const float S = float(std::clamp(Tronco, 500, 2500)) * 0.001f;
		Flujo F{Semilla ^ 0x70C0u};
		if (Clase == 2)
		{
			for (uint64_t I = 0; I < 5; ++I)
			{
				const float Dx = F.entre(-40, 40) * S, Dy = F.entre(-40, 40) * S;
				// Braces evaluate left to right, which keeps the order of the draws fixed.
				const Vector3f Radios{F.entre(6, 12) * S, F.entre(5, 10) * S, F.entre(3, 6) * S};
				const int32_t G = 110 + int32_t(F.unidad() * 20.0);
				masa(M, {Dx, Dy, 4}, Radios, 1, 0.3f, Semilla + I, c(uint8_t(G), uint8_t(G), uint8_t(G - 6)));
			}
		}
		else
		{
			const bool Conifera = Clase == 1;
			const float T = F.entre(25, 45), R = (Conifera ? 16.f : 20.f) * S;
			M.Cilindro({0, 0, -5}, {0, 0, T}, 1.1f * R, R, Conifera ? c(96, 70, 50) : c(84, 70, 58), 12);
			masa(M, {0, 0, T}, {0.95f * R, 0.95f * R, 0.8f}, 2, 0.f, 1, c(214, 182, 132));
			for (int J = 0; J < 6; ++J)
			{
				const float A = F.entre(0, 2 * std::numbers::pi), D = R + 10 + F.entre(0, 30);
				const float X = D * std::cos(A), Y = D * std::sin(A);
				M.Caja({X - 4, Y - 1, 0}, {X + 4, Y + 1, 1.5f}, c(200, 170, 120));
			}
		}
		M.CalcularTangentes();
		return M;
	}
}
