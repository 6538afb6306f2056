/*
 * Builds a port's quay with its kerbs, bollards and fenders, and the breakwater beyond it.
 * Positions are taken relative to the given origin and to H0 while still in double, and are scaled
 * by 0.1 to engine units as they become floats. Blocks are made by bloque_ataluzado out of flat
 * faces from cara_con_normal, and round pieces by pieza_torneada. Tangents are computed last, once
 * every vertex is in place.
 */
#include "RedVial/malla_de_puerto.h"
#include "Geo/tubo_tenido.h"

#include "RedVial/puertos.h"

namespace mulvo::escena
{
	using geo::Vector3f;

	// The corners must go round the face in order, since the normal comes from B - A and D - A.
	// Each face adds its own four vertices and overwrites their normals, which keeps the edges
	// hard. The texture repeats every 200 units.
	void cara_con_normal(geo::MallaGeo& Malla, const Vector3f& A, const Vector3f& B, const Vector3f& C, const Vector3f& D,
	                     const geo::ColorLineal& Color)
	{
		const Vector3f N = geo::Unitario(Cruz(B - A, D - A), {0, 0, 1});
		const float P = Longitud(B - A) * 0.005f, Q = Longitud(D - A) * 0.005f;
		const uint32_t V0 = Malla.Vertice(A, {0, 0}, Color);
		Malla.Vertice(B, {P, 0}, Color);
		Malla.Vertice(C, {P, Q}, Color);
		Malla.Vertice(D, {0, Q}, Color);
		for (uint32_t I = V0; I < V0 + 4; ++I) Malla.Normales[I] = N;
		Malla.Triangulo(V0, V0 + 1, V0 + 2, N);
		Malla.Triangulo(V0, V0 + 2, V0 + 3, N);
	}

	// Only the long sides slope: L is the same at base and top, while the half width goes from WB
	// to WT. The underside gets no face. Direccion must be a unit vector.
	void bloque_ataluzado(geo::MallaGeo& Malla, const double Centro[2], const double Direccion[2], double L, double WB, double WT, double Base,
	                      double Techo, const geo::ColorLineal& Color)
	{
		const double UX = Direccion[0], UY = Direccion[1], VX = -UY, VY = UX;
		auto Esquina = [&](int A, int B, double W, double Z) {
			return Vector3f{float((Centro[0] + A * L * UX + B * W * VX) * 0.1), float((Centro[1] + A * L * UY + B * W * VY) * 0.1), float(Z * 0.1)};
		};
		static constexpr int Signos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
		Vector3f Abajo[4], Arriba[4];
		for (int K = 0; K < 4; ++K)
		{
			Abajo[K] = Esquina(Signos[K][0], Signos[K][1], WB, Base);
			Arriba[K] = Esquina(Signos[K][0], Signos[K][1], WT, Techo);
		}
		for (int K = 0; K < 4; ++K) cara_con_normal(Malla, Abajo[K], Abajo[(K + 1) % 4], Arriba[(K + 1) % 4], Arriba[K], Color);
		cara_con_normal(Malla, Arriba[0], Arriba[1], Arriba[2], Arriba[3], Color);
	}

	namespace
	{
		// One turned piece of a bollard or fender standing at (X, Y), engine units, tinted from its shading.
		void pieza_torneada(geo::MallaGeo& Malla, float X, float Y, float Z0, float Z1, float R0, float R1, const geo::ColorLineal& Tinte)
		{
			geo::tubo_tenido(Malla, {X, Y, Z0}, {X, Y, Z1}, 3, geo::radios_graduales(R0, R1, 3), 16, Tinte);
		}
	}

	MallasDePuerto& malla_de_puerto(MallasDePuerto& Salida, const PuertoEnCelda& Puerto, double OrigenX, double OrigenY, double H0)
	{
		for (geo::MallaGeo& M : Salida.Mallas) M = geo::MallaGeo{};
		const double DX = Puerto.DirX, DY = Puerto.DirY, NX = -DY, NY = DX;
		const double PX = Puerto.X - OrigenX, PY = Puerto.Y - OrigenY;
		const double Q[2] = {PX + 60000.0 * DX, PY + 60000.0 * DY};
		const double D[2] = {DX, DY}, N[2] = {NX, NY};
		const geo::ColorLineal Blanco = geo::Blanco;

		// The quay's centre is 60000 out with half length 90000, so it runs from -30000 to 150000.
		// At deck height the breakwater's slope starts at 148500, so the two meet without a gap.
		bloque_ataluzado(Salida.Mallas[0], Q, D, 90000, 12500, 12500, -8000 - H0, 2000 - H0, Blanco);
		for (double S : {-1.0, 1.0})
		{
			const double K[2] = {Q[0] + S * 12200.0 * NX, Q[1] + S * 12200.0 * NY};
			bloque_ataluzado(Salida.Mallas[0], K, D, 90000, 300, 300, 2000 - H0, 2250 - H0, Blanco);
		}

		const float T = float((2000.0 - H0) * 0.1);
		for (double W = -50000.0; W <= 70000.0; W += 20000.0)
			for (double S : {-1.0, 1.0})
			{
				// At 11600 with a base radius of 300, a bollard just touches the inner face of the
				// kerb at 11900.
				const float X = float((Q[0] + W * DX + 11600.0 * S * NX) * 0.1), Y = float((Q[1] + W * DY + 11600.0 * S * NY) * 0.1);
				const geo::ColorLineal Bolardo{0.85f, 0.75f, 0.1f, 1};
				pieza_torneada(Salida.Mallas[2], X, Y, T, T + 4, 30, 30, Bolardo);
				pieza_torneada(Salida.Mallas[2], X, Y, T + 4, T + 45, 16, 13, Bolardo);
				pieza_torneada(Salida.Mallas[2], X, Y, T + 45, T + 58, 23, 21, Bolardo);
			}
		for (double W = -55000.0; W <= 85000.0; W += 10000.0)
			for (double S : {-1.0, 1.0})
			{
				// Radius 200 at 12720 leaves the fender 20 clear of the quay's wall at 12500.
				const float X = float((Q[0] + W * DX + 12720.0 * S * NX) * 0.1), Y = float((Q[1] + W * DY + 12720.0 * S * NY) * 0.1);
				pieza_torneada(Salida.Mallas[2], X, Y, T - 190, T - 15, 20, 20, {0.03f, 0.03f, 0.03f, 1});
			}

		// The breakwater parallel to the shore, off to the side of n.
		const double K[2] = {PX + 156000.0 * DX + 91000.0 * NX, PY + 156000.0 * DY + 91000.0 * NY};
		bloque_ataluzado(Salida.Mallas[1], K, N, 130000, 15000, 6000, -8000 - H0, 4000 - H0, Blanco);
		// Shifted 5000 with half width 1000, the parapet ends flush with the outer edge of the
		// 6000 half-width crest.
		const double Pretil[2] = {K[0] + 5000.0 * DX, K[1] + 5000.0 * DY};
		bloque_ataluzado(Salida.Mallas[0], Pretil, N, 130000, 1000, 1000, 4000 - H0, 6500 - H0, Blanco);

		for (geo::MallaGeo& M : Salida.Mallas) M.CalcularTangentes();
		return Salida;
	}
}
