#include "Actores/malla_de_cajas.h"

#include <cmath>

void MallaDeCajas::AnadirCaja(const FVector3f& Min, const FVector3f& Max, const FLinearColor& Color)
{
	AnadirCajaAMalla(*this, FVector(Min.X, Min.Y, Min.Z), FVector(Max.X, Max.Y, Max.Z), Color);
}

void anadir_cuadrilatero(MallaDeCajas& M, const FVector (&E)[4], const FVector& N, const FLinearColor& Color)
{
	const double Ax = std::abs(N.X), Ay = std::abs(N.Y), Az = std::abs(N.Z);
	const bool bPlano = Az >= Ax && Az >= Ay;
	const int32 Base = M.Posiciones.Num();
	for (const FVector& P : E)
	{
		M.Posiciones.Add(P);
		M.Normales.Add(N);
		M.UV0.Add(bPlano ? FVector2D(P.X * 0.01, P.Y * 0.01) : Ax >= Ay ? FVector2D(P.Y * 0.01, P.Z * 0.01) : FVector2D(P.X * 0.01, P.Z * 0.01));
		M.Colores.Add(Color);
	}
	// The engine's fronts are clockwise: the winding follows the side the corners turn to.
	const bool bDerecha = FVector::DotProduct(FVector::CrossProduct(E[1] - E[0], E[2] - E[0]), N) > 0.0;
	static constexpr int32 Derecha[6] = {0, 2, 1, 0, 3, 2}, Izquierda[6] = {0, 1, 2, 0, 2, 3};
	for (int32 K : bDerecha ? Derecha : Izquierda) M.Triangulos.Add(Base + K);
}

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
