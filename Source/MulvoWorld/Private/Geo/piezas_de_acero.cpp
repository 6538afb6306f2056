// Bars, pillars, columns and lattice arms: what the pylons, poles, tolls and
// substations are made of. Every face has its own vertices; the normals stay
// (0, 0, 1), the batch's material gives the look.
#include "Geo/malla_geo.h"

#include <cmath>
#include <numbers>

namespace mulvo::escena::geo
{
	// Joins two rings of vertices, one around each end, into a tube without end caps. The radii
	// may differ, which gives a tapered bar. With four sides it adds 10 vertices and 8 triangles;
	// a rejected bar adds nothing.
	void MallaGeo::Tronco(const Vector3f& Desde, const Vector3f& Hasta, float RadioDesde, float RadioHasta, int32_t Lados,
	                      const ColorLineal& Color)
	{
		// The ring angle divides by the side count: fewer than three sides is no bar.
		if (Lados < 3) return;
		const Vector3f D = Hasta - Desde;
		const float H = Longitud(D);
		// Ends that nearly coincide give no usable direction, and the division by H below needs a
		// length well above zero.
		if (H < 0.001f) return;
		const Vector3f N = D / H;
		// The reference axis must not run along the bar, or the cross product below would vanish.
		// Steep bars therefore take X and the others take Z.
		const Vector3f R = std::fabs(N.Z) >= 0.9f ? Vector3f{1, 0, 0} : Vector3f{0, 0, 1};
		const Vector3f S1 = Unitario(Cruz(N, R), {1, 0, 0});
		// N and S1 are perpendicular unit vectors, so S2 has unit length without another
		// normalisation.
		const Vector3f S2 = Cruz(N, S1);
		const double Dos = 2.0 * std::numbers::pi;
		auto Anillo = [&](double Angulo) { return float(std::cos(Angulo)) * S1 + float(std::sin(Angulo)) * S2; };

		const uint32_t V0 = NumVertices();
		// Mean circumference at 0.01 texture units per mesh unit: pi times the sum of the radii,
		// divided by 100. Two radii of 4 give about 0.25.
		const float Circunferencia = (RadioDesde + RadioHasta) * 0.03141593f;
		// Runs one step past the last side: the closing pair repeats the first position but
		// carries the full U, so the texture does not run backwards across the last side.
		for (int32_t I = 0; I <= Lados; ++I)
		{
			const Vector3f Q = Anillo(I * Dos / Lados);
			const float U = Circunferencia * float(I) / float(Lados);
			Vertice(Desde + RadioDesde * Q, {U, 0.f}, Color);
			Vertice(Hasta + RadioHasta * Q, {U, H * 0.01f}, Color);
		}
		for (int32_t J = 0; J < Lados; ++J)
		{
			// Angle of the middle of side J, used as its outward direction; with four sides, side
			// 0 points at 45 degrees between S1 and S2.
			const Vector3f Q = Anillo((Dos * J + std::numbers::pi) / Lados);
			// The loop above adds vertices in pairs, so even offsets from V0 lie at Desde and odd
			// ones at Hasta. Changing that order breaks these indices.
			const uint32_t D0 = V0 + 2 * J, E0 = D0 + 1, D1 = D0 + 2, E1 = D0 + 3;
			Triangulo(D0, D1, E1, Q);
			Triangulo(D0, E1, E0, Q);
		}
	}

	// Builds four sloping walls and a top but no underside. Base is the centre of the foot, the
	// Medio values are half sizes, and Rumbo turns both rectangles about the vertical through
	// Base, in radians.
	void MallaGeo::Pilar(const Vector3f& Base, float MedioXBase, float MedioYBase, float MedioXTecho, float MedioYTecho, float Alto,
	                     float Rumbo, const ColorLineal& Color)
	{
		const float S = std::sin(Rumbo), C = std::cos(Rumbo);
		auto Punto = [&](float P, float Q, float Z) { return Vector3f{Base.X + P * C - Q * S, Base.Y + P * S + Q * C, Z}; };
		// The corners go round in order, so K and (K + 1) % 4 always share an edge.
		static constexpr float Signos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
		Vector3f Abajo[4], Arriba[4];
		for (int K = 0; K < 4; ++K)
		{
			Abajo[K] = Punto(Signos[K][0] * MedioXBase, Signos[K][1] * MedioYBase, Base.Z);
			Arriba[K] = Punto(Signos[K][0] * MedioXTecho, Signos[K][1] * MedioYTecho, Base.Z + Alto);
		}
		const float T = 0.01f * Alto;
		for (int K = 0; K < 4; ++K)
		{
			const int L = (K + 1) % 4;
			const float DX = Abajo[L].X - Abajo[K].X, DY = Abajo[L].Y - Abajo[K].Y;
			// The width of the foot edge sets U at the top as well, so on a tapered pillar the
			// texture narrows with the wall.
			const float E = 0.01f * std::sqrt(DX * DX + DY * DY);
			const Vector3f Medio = 0.5f * (Abajo[K] + Abajo[L]);
			const Vector3f Hacia{Medio.X - Base.X, Medio.Y - Base.Y, 0.f};
			const uint32_t A = Vertice(Abajo[K], {0, 0}, Color);
			const uint32_t B = Vertice(Abajo[L], {E, 0}, Color);
			const uint32_t Cc = Vertice(Arriba[L], {E, T}, Color);
			const uint32_t D = Vertice(Arriba[K], {0, T}, Color);
			Triangulo(A, B, Cc, Hacia);
			Triangulo(A, Cc, D, Hacia);
		}
		const uint32_t A = Vertice(Arriba[0], {0, 0}, Color);
		const uint32_t B = Vertice(Arriba[1], {0.2f, 0}, Color);
		const uint32_t Cc = Vertice(Arriba[2], {0.2f, 0.2f}, Color);
		const uint32_t D = Vertice(Arriba[3], {0, 0.2f}, Color);
		Triangulo(A, B, Cc, {0, 0, 1});
		Triangulo(A, Cc, D, {0, 0, 1});
	}

	// Twelve flat walls around a vertical axis, open above and below. Inputs are scaled by 0.1
	// into mesh units and by 0.001 into texture units, which keeps the 0.01 per mesh unit of the
	// other pieces. The sums stay in double until after scaling.
	void MallaGeo::Columna(double X, double Y, double Radio, double Base, double Techo, const ColorLineal& Color)
	{
		const double Paso = 2.0 * std::numbers::pi / 12.0;
		const float V = float((Techo - Base) / 1000.0);
		for (int K = 0; K < 12; ++K)
		{
			const double A0 = K * Paso, A1 = (K + 1) * Paso, Am = (K + 0.5) * Paso;
			auto Esquina = [&](double A, double Z) {
				return Vector3f{float((X + Radio * std::cos(A)) * 0.1), float((Y + Radio * std::sin(A)) * 0.1), float(Z * 0.1)};
			};
			const float U0 = float(K * Paso * Radio / 1000.0), U1 = float((K + 1) * Paso * Radio / 1000.0);
			const uint32_t A = Vertice(Esquina(A0, Base), {U0, 0}, Color);
			const uint32_t B = Vertice(Esquina(A1, Base), {U1, 0}, Color);
			const uint32_t C = Vertice(Esquina(A1, Techo), {U1, V}, Color);
			const uint32_t D = Vertice(Esquina(A0, Techo), {U0, V}, Color);
			const Vector3f Hacia{float(std::cos(Am)), float(std::sin(Am)), 0.f};
			Triangulo(A, B, C, Hacia);
			Triangulo(A, C, D, Hacia);
		}
	}

	// Three long bars start around the root and meet at Punta, tied together by thinner braces.
	// Distances are multiples of Fuera and Cruce, so these need unit length for Medio and Largo to
	// be true mesh lengths.
	void MallaGeo::BrazoDeCelosia(const Vector3f& Raiz, const Vector3f& Fuera, const Vector3f& Cruce, float Medio, float Largo, float Alto)
	{
		const Vector3f Menos = Raiz - Medio * Cruce + Medio * Fuera;
		const Vector3f Mas = Raiz + Medio * Cruce + Medio * Fuera;
		const Vector3f Alta = Raiz + Medio * Fuera + Vector3f{0, 0, Alto};
		const Vector3f Punta = Raiz + Largo * Fuera;
		auto Barra = [&](const Vector3f& A, const Vector3f& B, float R) { Tronco(A, B, R, R, 4, Blanco); };
		Barra(Menos, Punta, 4.f);
		Barra(Mas, Punta, 4.f);
		Barra(Alta, Punta, 3.5f);
		for (float F : {0.33f, 0.66f})
		{
			// The same fraction on all three long bars gives a cross-section that shrinks towards
			// the tip: 0.67 of the root's size at 0.33, and 0.34 at 0.66.
			const Vector3f X1 = Menos + F * (Punta - Menos), X2 = Mas + F * (Punta - Mas), X3 = Alta + F * (Punta - Alta);
			Barra(X1, X2, 2.5f);
			Barra(X1, X3, 2.5f);
			Barra(X2, X3, 2.5f);
		}
		Barra(Menos, Alta, 2.5f);
		Barra(Mas, Alta, 2.5f);
	}
}
