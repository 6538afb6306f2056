#include "Actores/malla_de_cajas.h"

void MallaDeCajas::AnadirCaja(const FVector3f& Min, const FVector3f& Max, const FLinearColor& Color)
{
	AnadirCajaAMalla(*this, FVector(Min.X, Min.Y, Min.Z), FVector(Max.X, Max.Y, Max.Z), Color);
}

void AnadirCajaAMalla(MallaDeCajas& M, const FVector& A, const FVector& B, const FLinearColor& Color)
{
	const double Dx = (B.X - A.X) * 0.01, Dy = (B.Y - A.Y) * 0.01, Dz = (B.Z - A.Z) * 0.01;
	struct FCara
	{
		FVector N, V[4];
		double U, W;
	};
	// Each face's corners run counter-clockwise seen from outside; fronts are clockwise, so (0, 2, 1) and (0, 3, 2).
	const FCara Caras[6] = {
		{{0, -1, 0}, {{A.X, A.Y, A.Z}, {B.X, A.Y, A.Z}, {B.X, A.Y, B.Z}, {A.X, A.Y, B.Z}}, Dx, Dz},
		{{1, 0, 0}, {{B.X, A.Y, A.Z}, {B.X, B.Y, A.Z}, {B.X, B.Y, B.Z}, {B.X, A.Y, B.Z}}, Dy, Dz},
		{{0, 1, 0}, {{B.X, B.Y, A.Z}, {A.X, B.Y, A.Z}, {A.X, B.Y, B.Z}, {B.X, B.Y, B.Z}}, Dx, Dz},
		{{-1, 0, 0}, {{A.X, B.Y, A.Z}, {A.X, A.Y, A.Z}, {A.X, A.Y, B.Z}, {A.X, B.Y, B.Z}}, Dy, Dz},
		{{0, 0, 1}, {{A.X, A.Y, B.Z}, {B.X, A.Y, B.Z}, {B.X, B.Y, B.Z}, {A.X, B.Y, B.Z}}, Dx, Dy},
		{{0, 0, -1}, {{A.X, B.Y, A.Z}, {B.X, B.Y, A.Z}, {B.X, A.Y, A.Z}, {A.X, A.Y, A.Z}}, Dx, Dy},
	};
	for (const FCara& C : Caras)
	{
		const int32 Base = M.Posiciones.Num();
		const FVector2D UV[4] = {{0, 0}, {C.U, 0}, {C.U, C.W}, {0, C.W}};
		for (int32 I = 0; I < 4; ++I)
		{
			M.Posiciones.Add(C.V[I]);
			M.Normales.Add(C.N);
			M.UV0.Add(UV[I]);
			M.Colores.Add(Color);
		}
		for (int32 K : {0, 2, 1, 0, 3, 2}) M.Triangulos.Add(Base + K);
	}
}
