/*
 * Models a street lamp with two arms, tells where its two lamps hang once it is placed and turned,
 * and models a sagging cable. The lamp positions repeat the arm length and head height of the
 * mesh, so the two must change together.
 */
#include "RedVial/farola_y_cable.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::Vector3f;

	geo::MallaGeo malla_de_farola_doble()
	{
		const geo::ColorLineal Mastil = geo::color_lineal(160, 164, 166);
		const geo::ColorLineal Cabeza = geo::color_lineal(60, 62, 66);
		geo::MallaGeo M;
		M.Cilindro({0, 0, 0}, {0, 0, 1200}, 14, 8, Mastil, 10);
		for (float Lado : {-1.f, 1.f})
		{
			M.Caja({-5, Lado < 0 ? -250.f : 0.f, 1185}, {5, Lado < 0 ? 0.f : 250.f, 1195}, Mastil);
			M.Caja({-25, 250 * Lado - 40, 1170}, {25, 250 * Lado + 40, 1190}, Cabeza);
		}
		M.CalcularTangentes();
		return M;
	}

	const geo::MallaGeo& farola_doble()
	{
		// Built on the first call; later calls share the same mesh.
		static const geo::MallaGeo Farola = malla_de_farola_doble();
		return Farola;
	}

	std::array<geo::Vector3f, 2> lamparas_de_farola_doble(const geo::Vector3d& Pie, double Grados)
	{
		// The heads span 210-290 cm out along each arm and hang from 1190 down to 1170.
		const double R = Grados * 0.017453292519943295;
		const double S = std::sin(R), C = std::cos(R);
		std::array<geo::Vector3f, 2> Lamparas;
		for (size_t I = 0; I < 2; ++I)
		{
			// The local point (0, Brazo) is turned by the angle: at 90 degrees the first lamp,
			// -250, lands at X + 250.
			const double Brazo = I == 0 ? -250.0 : 250.0;
			Lamparas[I] = {float(Pie.X - Brazo * S), float(Pie.Y + Brazo * C), float(Pie.Z + 1165.0)};
		}
		return Lamparas;
	}

	geo::MallaGeo malla_de_cable(const CableColgante& C, int32_t Segmentos)
	{
		geo::MallaGeo M;
		const float Radio = std::max(C.Radio, 6.0f) * 0.1f;
		const geo::ColorLineal Color{0.06f, 0.06f, 0.06f, 1.f};
		auto Punto = [&](double T) {
			// The sag is a parabola, zero at both ends and Flecha at T = 0.5; at T = 0.25 it is
			// 0.75 Flecha. The 0.1 turns mm into cm.
			return Vector3f{float((C.X0 + (C.X1 - C.X0) * T) * 0.1), float((C.Y0 + (C.Y1 - C.Y0) * T) * 0.1),
			                float((C.Z0 + (C.Z1 - C.Z0) * T - 4.0 * C.Flecha * T * (1.0 - T)) * 0.1)};
		};
		for (int32_t I = 0; I < Segmentos; ++I)
			M.Tronco(Punto(double(I) / Segmentos), Punto(double(I + 1) / Segmentos), Radio, Radio, 5, Color);
		return M;
	}
}
