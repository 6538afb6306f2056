/*
 * Builds track geometry in local frames that follow the line's axis. marco_de_via makes a frame
 * from one axis point, with side, up and forward directions; caja_en_marco draws a box in such a
 * frame, and barrer_perfil carries a cross-section through a row of them. Positions are taken
 * relative to an origin and scaled by 0.1.
 */
#include "Ferrocarril/marco_de_via.h"

#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		Vector3f en_marco(const MarcoDeVia& M, float A, float B, float C) { return M.Centro + A * M.Lado + B * M.Arriba + C * M.Avance; }

		// Vertices are not shared between faces, which keeps the edges of a box sharp.
		void cara(geo::MallaGeo& Malla, const Vector3f (&Q)[4], const Vector3f& N, const ColorLineal& Color)
		{
			const Vector2f UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
			uint32_t I[4];
			for (int K = 0; K < 4; ++K)
			{
				I[K] = Malla.Vertice(Q[K], UV[K], Color);
				Malla.Normales[I[K]] = N;
			}
			Malla.Triangulo(I[0], I[1], I[2], N);
			Malla.Triangulo(I[0], I[2], I[3], N);
		}
	}

	MarcoDeVia marco_de_via(const PuntoDeEje& P, double Ox, double Oy, double Oz, bool ConPeralte, int32_t Ancho)
	{
		MarcoDeVia M;
		M.Centro = {float((P.X - Ox) * 0.1), float((P.Y - Oy) * 0.1), float((P.Z - Oz) * 0.1)};
		M.Avance = {float(P.DirX), float(P.DirY), 0.f};
		M.Lado = {float(-P.DirY), float(P.DirX), 0.f};
		M.Arriba = {0.f, 0.f, 1.f};
		if (ConPeralte && P.Peralte > 0.5)
		{
			// Sine of the tilt: a cant of 150 on a gauge of 1435 gives 150 / 1507 = 0.0995. With
			// positive curvature the Lado side goes down.
			double T = P.Peralte / (Ancho + 72.0);
			if (P.Curvatura > 0.0) T = -T;
			const double U = std::sqrt(std::max(1.0 - T * T, 0.0));
			// U is the matching cosine, so both directions keep unit length and stay
			// perpendicular.
			M.Lado = {float(U * -P.DirY), float(U * P.DirX), float(T)};
			M.Arriba = {float(T * P.DirY), float(-T * P.DirX), float(U)};
			// Half the cant, in scaled units: the lower rail keeps its height and the other rises
			// by the whole cant.
			M.Centro.Z += float(P.Peralte * 0.05);
		}
		return M;
	}

	// A holds the lower corner and B the upper one. The underside is not drawn, and without Lados
	// just the top is.
	void caja_en_marco(geo::MallaGeo& Malla, const MarcoDeVia& M, const Vector3f& A, const Vector3f& B, const ColorLineal& Color, bool Lados)
	{
		const auto P = [&](float X, float Y, float Z) { return en_marco(M, X, Y, Z); };
		cara(Malla, {P(A.X, B.Y, A.Z), P(B.X, B.Y, A.Z), P(B.X, B.Y, B.Z), P(A.X, B.Y, B.Z)}, M.Arriba, Color);
		if (!Lados) return;
		cara(Malla, {P(A.X, A.Y, A.Z), P(B.X, A.Y, A.Z), P(B.X, B.Y, A.Z), P(A.X, B.Y, A.Z)}, -1.f * M.Avance, Color);
		cara(Malla, {P(B.X, A.Y, B.Z), P(A.X, A.Y, B.Z), P(A.X, B.Y, B.Z), P(B.X, B.Y, B.Z)}, M.Avance, Color);
		cara(Malla, {P(B.X, A.Y, A.Z), P(B.X, A.Y, B.Z), P(B.X, B.Y, B.Z), P(B.X, B.Y, A.Z)}, M.Lado, Color);
		cara(Malla, {P(A.X, A.Y, B.Z), P(A.X, A.Y, A.Z), P(A.X, B.Y, A.Z), P(A.X, B.Y, B.Z)}, -1.f * M.Lado, Color);
	}

	void barrer_perfil(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double A, double B, const PerfilDeVia& Perfil, float Dx, float Dy,
		bool ConPeralte, int32_t Ancho, double Ox, double Oy, double Oz, double Paso, bool Losetas)
	{
		if (!Eje.Usable() || Perfil.Puntos.size() < 2 || !(A < B)) return;
		// A step of zero or less would never reach the next axis point.
		if (!(Paso > 0.0)) Paso = B - A;
		std::vector<double> Cortes{A};
		const auto poner = [&Cortes](double S) {
			// Cuts stay strictly ascending, so no strip of zero length is made.
			if (S > Cortes.back() + 0.001) Cortes.push_back(S);
		};
		const auto anadir = [&](double S) {
			// The one per cent margin avoids a sliver: with a step of 10, a distance of 10.05 is
			// covered in one piece.
			while (S - Cortes.back() > Paso * 1.01)
			{
				const double Antes = Cortes.size();
				const double Siguiente = Cortes.back() + Paso;
				// Tiled textures need a cut at every multiple of 32: from 30 with a step of 10 the
				// cuts are 32 and 40.
				if (Losetas)
					for (double M = (std::floor(Cortes.back() / 32.0) + 1.0) * 32.0; M < Siguiente; M += 32.0) poner(M);
				poner(Siguiente);
				// A step too small to add a cut would otherwise loop forever.
				if (double(Cortes.size()) == Antes) break;
			}
			if (Losetas)
				for (double M = (std::floor(Cortes.back() / 32.0) + 1.0) * 32.0; M < S; M += 32.0) poner(M);
			poner(S);
		};
		// The axis points inside the range become cuts too, so that bends are kept.
		for (const PuntoDeEje& P : Eje.Puntos)
			if (P.S > A && P.S < B) anadir(P.S);
		anadir(B);

		std::vector<MarcoDeVia> Marcos;
		for (double S : Cortes) Marcos.push_back(marco_de_via(Eje.PuntoEn(S), Ox, Oy, Oz, ConPeralte, Ancho));
		const size_t N = Perfil.Puntos.size();
		const size_t Segmentos = Perfil.Cerrado ? N : N - 1;
		double V = 0.0;
		for (size_t I = 0; I < Segmentos; ++I)
		{
			const Vector2f P0 = Perfil.Puntos[I], P1 = Perfil.Puntos[(I + 1) % N];
			const ColorLineal Color = Perfil.Colores.empty() ? ColorLineal{0.5f, 0.5f, 0.5f, 1.f} : Perfil.Colores[std::min(I, Perfil.Colores.size() - 1)];
			const double V0 = V;
			V += std::hypot(P1.X - P0.X, P1.Y - P0.Y) * 0.01;
			const float Ex = P1.X - P0.X, Ey = P1.Y - P0.Y;
			uint32_t Previos[2] = {0, 0};
			for (size_t K = 0; K < Cortes.size(); ++K)
			{
				const MarcoDeVia& M = Marcos[K];
				// Points running towards negative Lado give a normal pointing up, so the order of
				// the profile's points decides which side faces out.
				Vector3f Nm = Ey * M.Lado - Ex * M.Arriba;
				Nm = geo::Longitud(Nm) < 1e-12f ? Vector3f{0, 0, 1} : Nm / geo::Longitud(Nm);
				const double S = Cortes[K];
				const float U = float(S - 32.0 * std::floor(S / 32.0 + 1e-9));
				const auto par = [&](float Uv) {
					const Vector2f UV0 = Losetas ? Vector2f{float(V0), Uv} : Vector2f{0, 0};
					const Vector2f UV1 = Losetas ? Vector2f{float(V), Uv} : Vector2f{1, 0};
					const uint32_t Q0 = Malla.Vertice(en_marco(M, P0.X + Dx, P0.Y + Dy, 0.f), UV0, Color);
					const uint32_t Q1 = Malla.Vertice(en_marco(M, P1.X + Dx, P1.Y + Dy, 0.f), UV1, Color);
					Malla.Normales[Q0] = Malla.Normales[Q1] = Nm;
					return std::pair{Q0, Q1};
				};
				// At a tile edge the ring is made twice, closing the old tile at 32 and opening
				// the next at 0. With one ring the texture would run backwards across the strip.
				const bool Costura = Losetas && K > 0 && U < 0.001f;
				const auto [Q0, Q1] = par(Costura ? 32.f : U);
				if (K > 0)
				{
					Malla.Triangulo(Previos[0], Q0, Q1, Nm);
					Malla.Triangulo(Previos[0], Q1, Previos[1], Nm);
				}
				Previos[0] = Q0;
				Previos[1] = Q1;
				if (Costura)
				{
					const auto [R0, R1] = par(0.f);
					Previos[0] = R0;
					Previos[1] = R1;
				}
			}
		}
	}
}
