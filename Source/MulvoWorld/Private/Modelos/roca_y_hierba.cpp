// Rocks and grass tufts: single meshes, no foliage section.
#include "Modelos/vegetales.h"
#include "Modelos/detalle.h"
#include "Geo/ruido_fractal.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		constexpr float DosPi = 6.2831855f;

		struct Plano
		{
			Vector3f Normal;
			float Distancia;
		};
	}

	MallaGeo malla_de_roca(uint64_t Semilla, int32_t Detalle)
	{
		const int32_t D = detalle_valido(Detalle);
		uint64_t S = Semilla ^ 0x80CA5ull;
		// Each call advances S, so the order of the draws is part of the shape: one more draw, or
		// two swapped, changes the whole rock a seed gives.
		auto u = [&S] { return siguiente_uniforme(S); };

		const float RX = 70.f + 80.f * u();
		const float RY = (0.6f + 0.35f * u()) * RX;
		const float RZ = (0.42f + 0.28f * u()) * RX;
		const int32_t NumPlanos = 2 + int32_t(siguiente_sorteo(S) & 1u);
		Plano Planos[3];
		for (int32_t p = 0; p < NumPlanos; ++p)
		{
			const float Phi = DosPi * u();
			// t runs from -0.1 to 0.8, so 1 - t * t stays at or above 0.36 and the root below is
			// real.
			const float t = 0.9f * u() - 0.1f; // from the sides up to the top
			const float Delta = 0.62f + 0.2f * u();
			const float Lado = std::sqrt(1.f - t * t);
			Planos[p] = {{std::cos(Phi) * Lado, std::sin(Phi) * Lado, t}, Delta};
		}

		static constexpr int32_t Niveles[3] = {3, 2, 1};
		geo::EsferaGeo Propia;
		const geo::EsferaGeo& Esfera = geo::esfera_comun(Niveles[D], Propia);
		MallaGeo M;
		const int32_t Octavas = D == 0 ? 4 : 2;
		for (const Vector3f& V : Esfera.Vertices)
		{
			float E = 1.f + 0.2f * geo::ruido_fractal(Semilla, V, 1.6f, Octavas);
			// Pulling the points beyond a plane onto it gives the rock its flat faces.
			for (int32_t p = 0; p < NumPlanos; ++p)
			{
				// g is how far the scaled point reaches along the plane's normal. With E = 1.1 and
				// a dot product of 0.9, g is 0.99; against a Distancia of 0.7, E becomes 0.778,
				// and 0.778 * 0.9 is 0.7, right on the plane. The cut is made on the unit shape,
				// before RX, RY and RZ stretch it. g exceeds a positive Distancia here, so the
				// division can't meet zero.
				const float g = geo::Punto(V, Planos[p].Normal) * E;
				if (Planos[p].Distancia < g) E = E * Planos[p].Distancia / g;
			}
			const Vector3f P{V.X * RX * E, V.Y * RY * E, V.Z * RZ * E - 0.38f * RZ}; // sunk into the ground
			// Height is mixed into both coordinates so that the texture also advances up the steep
			// sides, where X and Y hardly change.
			M.Vertice(P, {(P.X + 0.4f * P.Z) * 0.012f, (P.Y - 0.4f * P.Z) * 0.012f}, geo::Blanco);
		}
		geo::anadir_triangulos_de_esfera(M, Esfera, 0);
		// Needs the triangles, and must come before the colour loop, which reads the normals to
		// place the moss.
		M.NormalesDesde(0, 0);

		// One draw sets both values, so a paler rock also has the stronger grain.
		const float Ultimo = u();
		const float Sigma = 0.102f + 0.03f * Ultimo;
		const float Lambda = 0.85f + 0.25f * Ultimo;
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
		{
			const Vector3f& P = M.Posiciones[I];
			const Vector3f& N = M.Normales[I];
			// Moss starts where the normal's Z passes 0.55 and is almost full (0.99) on level
			// ground; sides and undersides get none.
			const float Tope = N.Z < 0.f ? 0.f : std::clamp((std::min(N.Z, 1.f) - 0.55f) * 2.2f, 0.f, 1.f);
			const float Musgo = std::clamp((geo::ruido_de_valor_3d(Semilla + 9, 0.02f * P.X, 0.02f * P.Y, 0.02f * P.Z) + 1.f) / 2.f, 0.f, 1.f) * Tope;
			const float Gris = geo::ruido_de_valor_3d(Semilla + 3, 0.05f * P.X, 0.05f * P.Y, 0.12f * P.Z) * Sigma + Lambda;
			// Darkens the rock towards the ground: 0.42 at 0.076 RZ below it, about 0.87 at a
			// height of 0.62 RZ.
			const float Suelo = std::clamp((P.Z + 0.076f * RZ) * 1.1111112f / RZ, 0.f, 1.f) * 0.58f + 0.42f;
			M.Colores[I] = {((0.55f - Gris) * Musgo + Gris) * Suelo, ((0.72f - Gris) * Musgo + Gris) * Suelo,
			                ((0.38f - 0.97f * Gris) * Musgo + 0.97f * Gris) * Suelo, 1.f};
		}
		M.CalcularTangentes();
		return M;
	}

	MallaGeo malla_de_hierba(uint64_t Semilla, int32_t Detalle)
	{
		const int32_t D = detalle_valido(Detalle);
		uint64_t S = Semilla ^ 0x41E2BAull;
		auto u = [&S] { return siguiente_uniforme(S); };

		static constexpr int32_t Hojas[3] = {16, 9, 4}, Segmentos[3] = {3, 2, 1};
		// Each row holds the least base half-width and its spread, then the same pair times 0.92,
		// which is what the blade loses by its tip. Coarser levels have fewer blades, so theirs
		// are wider.
		static constexpr float Anchos[3][4] = {{1.8f, 1.4f, 1.656f, 1.288f}, {2.88f, 2.24f, 2.6496f, 2.0608f}, {4.68f, 3.64f, 4.3056f, 3.3488f}};
		const int32_t Seg = Segmentos[D];
		const float* Ancho = Anchos[D];
		MallaGeo M;
		for (int32_t b = 0; b < Hojas[D]; ++b)
		{
			const float Phi1 = DosPi * u();
			const float Rho = 14.f * u();
			// Both branches draw once, and a blade takes seven draws at each detail level, so the
			// first four blades keep their place and direction when the level changes.
			const float Alto = D == 2 ? 30.8f + 37.4f * u() : 28.f + 34.f * u();
			const float u4 = u();
			const float Phi2 = DosPi * u();
			const float InclX = (0.2f + 0.4f * u()) * std::cos(Phi1);
			const float InclY = (0.2f + 0.4f * u()) * std::sin(Phi1);
			const float W = Ancho[0] + Ancho[1] * u4;
			const float N = Ancho[2] + Ancho[3] * u4; // the tip keeps 8 % of the base width
			const float c1 = std::cos(Phi1), s1 = std::sin(Phi1), c2 = std::cos(Phi2), s2 = std::sin(Phi2);

			const uint32_t V0 = M.NumVertices();
			for (int32_t r = 0; r <= Seg; ++r)
			{
				const float m = float(r) / float(Seg);
				const float z = m * Alto - 2.f;
				// The lean grows with m squared: the blade leaves its root upright and bends more
				// towards the tip.
				const float CX = Rho * c1 + Alto * m * m * InclX, CY = Rho * s1 + Alto * m * m * InclY;
				const float hw = W - m * N;
				const float k = 0.35f + 0.65f * m;
				const ColorLineal Color{(0.9f + 0.25f * m) * k, k, (0.9f - 0.15f * m) * k, 1.f};
				M.Vertice({CX - hw * c2, CY - hw * s2, z}, {0.f, 1.f - m}, Color);
				M.Vertice({CX + hw * c2, CY + hw * s2, z}, {0.15f, 1.f - m}, Color);
			}
			for (int32_t r = 0; r < Seg; ++r)
			{
				// Each row adds a left and a right vertex, so row r starts at V0 + 2r and the next
				// row two further on.
				const uint32_t Izq = V0 + 2 * uint32_t(r), Der = Izq + 1, IzqSig = Izq + 2, DerSig = Izq + 3;
				// One face: the grass's material draws both, and the shading reads no side (the normals
				// are the dome's), so a second, reversed face would only be drawn over the first.
				const Vector3f Hacia{s2, -c2, 0.f};
				M.Triangulo(Izq, Der, IzqSig, Hacia);
				M.Triangulo(Der, DerSig, IzqSig, Hacia);
			}
		}
		// The tuft shades as a dome.
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
		{
			const Vector3f& P = M.Posiciones[I];
			// A vertex right on the axis has no outward direction; dx and dy then stay zero and
			// the normal points straight up.
			const float LH = std::sqrt(P.X * P.X + P.Y * P.Y);
			const float dx = LH > 0.f ? P.X / LH : 0.f, dy = LH > 0.f ? P.Y / LH : 0.f;
			const Vector3f N{0.35f * dx, 0.35f * dy, 1.f};
			M.Normales[I] = N / geo::Longitud(N);
		}
		M.CalcularTangentes();
		return M;
	}

	MallaGeo malla_de_jardinera(uint64_t Semilla)
	{
		MallaGeo M;
		uint64_t Estado = Semilla ^ 0x7a4d1e;
		M.Caja({-55.f, -55.f, 0.f}, {55.f, 55.f, 40.f}, geo::color_lineal(120, 92, 66));
		const float Alto = uniforme_entre(Estado, 55.f, 75.f);
		const ColorLineal Verde = geo::color_lineal(uint8_t(60 + 20 * siguiente_uniforme(Estado)), 104, 48);
		// The centre lies half the height above the box's top at 40, so the mass rests on it: with
		// Alto = 60 it is centred at 70 and nominally spans 40 to 100. The half-width of 50 keeps
		// it inside the box's 55.
		M.MasaDeColor({0.f, 0.f, 40.f + Alto * 0.5f}, {50.f, 50.f, Alto * 0.5f}, Verde, 0.25f, 2, siguiente_sorteo(Estado));
		M.CalcularTangentes();
		return M;
	}
}
