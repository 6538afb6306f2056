/*
 * Builds flat-shaded boxes, quads, triangles and gable roofs as plain vertex and index arrays,
 * without any component. Larger shapes are split into faces, and each face appends its own
 * vertices and then its indices, offset by the number of vertices already there. Shapes can
 * therefore be added to one mesh one after another. The normal passed in decides both the texture
 * plane and the winding.
 */
#include "Actores/malla_de_cajas.h"

#include <algorithm>
#include <cmath>

void MallaDeCajas::AnadirCaja(const FVector3f& Min, const FVector3f& Max, const FLinearColor& Color)
{
	AnadirCajaAMalla(*this, FVector(Min.X, Min.Y, Min.Z), FVector(Max.X, Max.Y, Max.Z), Color);
}

namespace
{
	// The corners on the plane the normal faces most (y, z or x, z; x, y when |z| is the largest), one unit per metre.
	FVector2D UVDeCara(const FVector& P, const FVector& N)
	{
		// On a tie the level plane wins, then the one across X. A slope with normal (0, -0.45,
		// 0.89) counts as level and takes x and y.
		const double Ax = std::abs(N.X), Ay = std::abs(N.Y), Az = std::abs(N.Z);
		if (Az >= Ax && Az >= Ay) return FVector2D(P.X * 0.01, P.Y * 0.01);
		return Ax >= Ay ? FVector2D(P.Y * 0.01, P.Z * 0.01) : FVector2D(P.X * 0.01, P.Z * 0.01);
	}

	// The four arrays grow together, so one index is valid in each of them. Returns the index of
	// the face's first vertex.
	template <int32 N> int32 AnadirVertices(MallaDeCajas& M, const FVector (&E)[N], const FVector& Normal, const FLinearColor& Color)
	{
		const int32 Base = M.Posiciones.Num();
		for (const FVector& P : E)
		{
			M.Posiciones.Add(P);
			M.Normales.Add(Normal);
			M.UV0.Add(UVDeCara(P, Normal));
			M.Colores.Add(Color);
		}
		return Base;
	}

	// The engine's fronts are clockwise: the winding follows the side the corners turn to.
	bool GiraALaDerecha(const FVector& A, const FVector& B, const FVector& C, const FVector& N)
	{
		// Positive when the corners run counter-clockwise seen from the side the normal points to.
		return FVector::DotProduct(FVector::CrossProduct(B - A, C - A), N) > 0.0;
	}
}

// The corners must go round the face in order, in either direction, because the quad is split
// along the diagonal from 0 to 2. Whichever order comes in, the triangles end up facing along N.
void anadir_cuadrilatero(MallaDeCajas& M, const FVector (&E)[4], const FVector& N, const FLinearColor& Color)
{
	const int32 Base = AnadirVertices(M, E, N, Color);
	static constexpr int32 Derecha[6] = {0, 2, 1, 0, 3, 2}, Izquierda[6] = {0, 1, 2, 0, 2, 3};
	for (int32 K : GiraALaDerecha(E[0], E[1], E[2], N) ? Derecha : Izquierda) M.Triangulos.Add(Base + K);
}

void anadir_triangulo(MallaDeCajas& M, const FVector (&E)[3], const FVector& N, const FLinearColor& Color)
{
	const int32 Base = AnadirVertices(M, E, N, Color);
	static constexpr int32 Derecha[3] = {0, 2, 1}, Izquierda[3] = {0, 1, 2};
	for (int32 K : GiraALaDerecha(E[0], E[1], E[2], N) ? Derecha : Izquierda) M.Triangulos.Add(Base + K);
}

// A must be the lower corner and B the upper one, as the normals are fixed per face. Corners are
// not shared between faces, so a box adds 24 vertices and 36 indices.
void AnadirCajaAMalla(MallaDeCajas& M, const FVector& A, const FVector& B, const FLinearColor& Color)
{
	// Each face's corners run counter-clockwise seen from outside.
	const FVector Caras[6][5] = {
		{{0, -1, 0}, {A.X, A.Y, A.Z}, {B.X, A.Y, A.Z}, {B.X, A.Y, B.Z}, {A.X, A.Y, B.Z}},
		{{1, 0, 0}, {B.X, A.Y, A.Z}, {B.X, B.Y, A.Z}, {B.X, B.Y, B.Z}, {B.X, A.Y, B.Z}},
		{{0, 1, 0}, {B.X, B.Y, A.Z}, {A.X, B.Y, A.Z}, {A.X, B.Y, B.Z}, {B.X, B.Y, B.Z}},
		{{-1, 0, 0}, {A.X, B.Y, A.Z}, {A.X, A.Y, A.Z}, {A.X, A.Y, B.Z}, {A.X, B.Y, B.Z}},
		{{0, 0, 1}, {A.X, A.Y, B.Z}, {B.X, A.Y, B.Z}, {B.X, B.Y, B.Z}, {A.X, B.Y, B.Z}},
		{{0, 0, -1}, {A.X, B.Y, A.Z}, {B.X, B.Y, A.Z}, {B.X, A.Y, A.Z}, {A.X, A.Y, A.Z}},
	};
	for (const FVector (&C)[5] : Caras)
	{
		const FVector Esquinas[4] = {C[1], C[2], C[3], C[4]};
		anadir_cuadrilatero(M, Esquinas, C[0], Color);
	}
}

// The ridge runs along X, halfway between the two Y edges. A and B may be any opposite corners,
// and the underside is left open.
void anadir_tejado_a_dos_aguas(MallaDeCajas& M, const FVector2D& A, const FVector2D& B, double Alero, double Cumbrera, const FLinearColor& Color)
{
	const double X0 = std::min(A.X, B.X), X1 = std::max(A.X, B.X), Y0 = std::min(A.Y, B.Y), Y1 = std::max(A.Y, B.Y);
	const double YM = (Y0 + Y1) * 0.5, Alto = Cumbrera - Alero;
	// A roof with no depth and no rise has no slope to normalise and takes the upward normal.
	const auto Pendiente = [](FVector N) { return N.Normalize() ? N : FVector(0, 0, 1); };
	const FVector Sur[4] = {{X0, Y0, Alero}, {X1, Y0, Alero}, {X1, YM, Cumbrera}, {X0, YM, Cumbrera}};
	// The normal is the slope turned a quarter: a half depth of 200 and a rise of 100 give (0,
	// -100, 200), about (0, -0.45, 0.89).
	anadir_cuadrilatero(M, Sur, Pendiente(FVector(0, -Alto, YM - Y0)), Color);
	const FVector Norte[4] = {{X1, Y1, Alero}, {X0, Y1, Alero}, {X0, YM, Cumbrera}, {X1, YM, Cumbrera}};
	anadir_cuadrilatero(M, Norte, Pendiente(FVector(0, Alto, Y1 - YM)), Color);
	const FVector Oeste[3] = {{X0, Y1, Alero}, {X0, Y0, Alero}, {X0, YM, Cumbrera}};
	anadir_triangulo(M, Oeste, FVector(-1, 0, 0), Color);
	const FVector Este[3] = {{X1, Y0, Alero}, {X1, Y1, Alero}, {X1, YM, Cumbrera}};
	anadir_triangulo(M, Este, FVector(1, 0, 0), Color);
}
