/*
 * Adds structural solids to a mesh: a prism with a sloping roof, boxes placed in a
 * point-and-direction frame, and a block turned to a direction. The prism and the framed boxes
 * give each face its own vertices, so that every face keeps a flat normal, and scale texture
 * coordinates by 0.01. Both framed boxes are built by CajaEnMarco and sent out through
 * cara_de_caja. The oriented block instead shares its eight corners between faces and scales its
 * input by 0.1.
 */
#include "RedVial/piezas_de_estructura.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		// Corners 0-3 at the base (along, across) = (A0, C0), (A1, C0), (A1, C1), (A0, C1), 4-7 above.
		struct CajaEnMarco
		{
			Vector3f E[8];
			// D points along the box and S is D turned a quarter turn to the left. Neither is
			// normalised, so Dir must be a level unit vector for the offsets to come out as true
			// lengths.
			Vector3f D, S;
			float Largo, Ancho;

			CajaEnMarco(const Vector3f& P, const Vector3f& Dir, float A0, float A1, float C0, float C1, float Z0, float Z1)
				: D(Dir), S{-Dir.Y, Dir.X, 0}, Largo(A1 - A0), Ancho(C1 - C0)
			{
				const float A[4] = {A0, A1, A1, A0}, C[4] = {C0, C0, C1, C1};
				for (int K = 0; K < 4; ++K)
				{
					const Vector3f H = P + D * A[K] + S * C[K];
					// Only X and Y come from the frame; heights count from P.Z, so the box stays
					// level.
					E[K] = {H.X, H.Y, P.Z + Z0};
					E[K + 4] = {H.X, H.Y, P.Z + Z1};
				}
			}

			// Sides, ends and top in the order both boxes share, then the bottom when asked.
			void Caras(MallaGeo& Malla, const ColorLineal& Color, bool Fondo, float AnchoFijo) const
			{
				struct Cara
				{
					int K[4];
					Vector3f N;
					float W;
				};
				const Cara Caras[6] = {
					{{0, 1, 5, 4}, S * -1.f, Largo}, {{1, 2, 6, 5}, D, Ancho},         {{2, 3, 7, 6}, S, Largo},
					{{3, 0, 4, 7}, D * -1.f, Ancho}, {{4, 5, 6, 7}, {0, 0, 1}, Largo}, {{3, 2, 1, 0}, {0, 0, -1}, Largo},
				};
				// The bottom is last in the table, so leaving it out only shortens the loop.
				for (int F = 0; F < (Fondo ? 6 : 5); ++F)
				{
					const Cara& C = Caras[F];
					const Vector3f Esquinas[4] = {E[C.K[0]], E[C.K[1]], E[C.K[2]], E[C.K[3]]};
					// A positive AnchoFijo replaces the face's own width in the texture
					// coordinates; zero keeps the real one.
					cara_de_caja(Malla, Esquinas, C.N, AnchoFijo > 0.f ? AnchoFijo : C.W, Color);
				}
			}
		};
	}

	// Raises a wall on each footprint edge and closes the top with a roof that slopes along X.
	// Huella must run counterclockwise for the wall normals to face outwards, and must suit a fan
	// from its first point for the roof.
	void prisma_de_talud(MallaGeo& Malla, const std::vector<Vector2f>& Huella, float Base, float TechoBajo, float Subida,
	                     const ColorLineal& Color)
	{
		const size_t N = Huella.size();
		if (N == 0) return;
		float XMin = Huella[0].X, XMax = Huella[0].X;
		for (const Vector2f& P : Huella)
		{
			XMin = std::min(XMin, P.X);
			XMax = std::max(XMax, P.X);
		}
		const float Fondo = XMax - XMin;
		// The roof is lowest at XMax and rises by Subida towards XMin. With X from 0 to 10,
		// TechoBajo 3 and Subida 2, it stands at 5 for X = 0, 4 for X = 5 and 3 for X = 10. A
		// footprint with no depth in X avoids the division and stays at TechoBajo.
		auto Techo = [&](float X) { return XMax > XMin ? TechoBajo + Subida * (XMax - X) / Fondo : TechoBajo; };

		for (size_t I = 0; I < N; ++I)
		{
			const Vector2f P0 = Huella[I], P1 = Huella[(I + 1) % N];
			const float Dx = P1.X - P0.X, Dy = P1.Y - P0.Y;
			const float T = std::sqrt(Dx * Dx + Dy * Dy);
			// Turns the edge a quarter turn clockwise: an edge along +X gets a normal along -Y. A
			// repeated point gives no direction, so a fixed one is used.
			const Vector3f Nm = T > 1e-12f ? Vector3f{Dy / T, -Dx / T, 0} : Vector3f{1, 0, 0};
			const float Z0 = Techo(P0.X), Z1 = Techo(P1.X);
			const uint32_t W0 = Malla.Vertice({P0.X, P0.Y, Base}, {0, Base * 0.01f}, Color);
			const uint32_t W1 = Malla.Vertice({P1.X, P1.Y, Base}, {T * 0.01f, Base * 0.01f}, Color);
			const uint32_t W2 = Malla.Vertice({P1.X, P1.Y, Z1}, {T * 0.01f, Z1 * 0.01f}, Color);
			const uint32_t W3 = Malla.Vertice({P0.X, P0.Y, Z0}, {0, Z0 * 0.01f}, Color);
			// Relies on the four vertices just added having consecutive indices.
			for (uint32_t V = W0; V <= W3; ++V) Malla.Normales[V] = Nm;
			Malla.Triangulo(W0, W1, W2, Nm);
			Malla.Triangulo(W0, W2, W3, Nm);
		}

		const float LT = std::sqrt(Fondo * Fondo + Subida * Subida);
		// Perpendicular to the slope: a rise of 3 over a depth of 4 gives (0.6, 0, 0.8).
		const Vector3f T = LT > 1e-12f ? Vector3f{Subida / LT, 0, Fondo / LT} : Vector3f{0, 0, 1};
		const uint32_t Primero = Malla.NumVertices();
		for (const Vector2f& P : Huella)
		{
			const uint32_t V = Malla.Vertice({P.X, P.Y, Techo(P.X)}, {P.X * 0.01f, P.Y * 0.01f}, Color);
			Malla.Normales[V] = T;
		}
		// With fewer than three points the loop adds no roof triangle.
		for (uint32_t K = 1; K + 1 < N; ++K) Malla.Triangulo(Primero, Primero + K, Primero + K + 1, T);
	}

	// Corners must go round the face in order, with the first and last on the same side edge,
	// since U is 0 for those two and the full width for the middle pair.
	void cara_de_caja(MallaGeo& Malla, const Vector3f (&Esquinas)[4], const Vector3f& Normal, float Ancho, const ColorLineal& Color)
	{
		const float U[4] = {0, Ancho * 0.01f, Ancho * 0.01f, 0};
		const uint32_t V0 = Malla.NumVertices();
		for (int K = 0; K < 4; ++K)
		{
			const uint32_t V = Malla.Vertice(Esquinas[K], {U[K], Esquinas[K].Z * 0.01f}, Color);
			Malla.Normales[V] = Normal;
		}
		Malla.Triangulo(V0, V0 + 1, V0 + 2, Normal);
		Malla.Triangulo(V0, V0 + 2, V0 + 3, Normal);
	}

	void caja_en_tramo(MallaGeo& Malla, const ColorLineal& Color, const Vector3f& P, const Vector3f& D, float A0, float A1, float C0,
	                   float C1, float Z0, float Z1)
	{
		CajaEnMarco(P, D, A0, A1, C0, C1, Z0, Z1).Caras(Malla, Color, true, 0.f);
	}

	void caja_en_marco(MallaGeo& Malla, const ColorLineal& Color, const Vector3f& P, const Vector3f& D, float A0, float A1, float C0,
	                   float C1, float Z0, float Z1)
	{
		// Omits the bottom and textures every face as if it were 12 wide, so U runs from 0 to 0.12
		// whatever the box's size.
		CajaEnMarco(P, D, A0, A1, C0, C1, Z0, Z1).Caras(Malla, Color, false, 12.f);
	}

	void bloque_orientado(MallaGeo& Malla, const BloqueEnCelda& B)
	{
		const double Sx = -B.DirY, Sy = B.DirX;
		const double L = B.MedioLargo, W = B.MedioAncho;
		const double Signos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}; // (along, across) of k0 ... k3
		Vector3f Base[4];
		uint32_t Abajo[4], Arriba[4];
		for (int K = 0; K < 4; ++K)
		{
			// The half sizes are applied in the block's own units and the sum is then scaled, so
			// centre, sizes and heights must all share one unit.
			const double X = (B.X + Signos[K][0] * L * B.DirX + Signos[K][1] * W * Sx) * 0.1;
			const double Y = (B.Y + Signos[K][0] * L * B.DirY + Signos[K][1] * W * Sy) * 0.1;
			Base[K] = {float(X), float(Y), float(B.Base * 0.1)};
			Abajo[K] = Malla.Vertice(Base[K], {0, 0}, B.Color);
			Arriba[K] = Malla.Vertice({float(X), float(Y), float(B.Techo * 0.1)}, {1, 1}, B.Color);
		}
		Malla.Triangulo(Arriba[0], Arriba[1], Arriba[2], {0, 0, 1});
		Malla.Triangulo(Arriba[0], Arriba[2], Arriba[3], {0, 0, 1});
		const Vector3f C{float(B.X * 0.1), float(B.Y * 0.1), 0};
		for (int J = 0; J < 4; ++J)
		{
			const int K = (J + 1) % 4;
			// The middle of the edge minus the block's centre points outwards for any direction of
			// the block. Its height is dropped on the next line to keep it level.
			const Vector3f M = (Base[J] + Base[K]) * 0.5f - C;
			const Vector3f Fuera{M.X, M.Y, 0};
			Malla.Triangulo(Abajo[J], Abajo[K], Arriba[K], Fuera);
			Malla.Triangulo(Abajo[J], Arriba[K], Arriba[J], Fuera);
		}
	}

	// C - A comes first, so exchanging B and C reverses the result. It is not brought to unit
	// length here.
	Vector3f normal_de_triangulo(const Vector3f& A, const Vector3f& B, const Vector3f& C) { return geo::Cruz(C - A, B - A); }
}
