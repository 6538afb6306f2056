#include "Urbanismo/seccion_de_malla.h"

#include "Render/Material.h"

#include <cmath>

namespace
{
	FVector unidad_de(const FVector& A, const FVector& B)
	{
		const FVector D = B - A;
		const double L = D.Size();
		return L < 1e-4 ? FVector(0, 0, 0) : D / L;
	}
}

void FSeccionDeMalla::Cuadrilatero(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Normal,
                                   const FLinearColor& Color, float Escala)
{
	const double S = Escala;
	const bool bHorizontal = std::abs(Normal.Z) > 0.5;
	const FVector Tangente = bHorizontal ? FVector(1, 0, 0) : unidad_de(P0, P1);
	// The floors keep the coordinates small without moving the pattern.
	const double U0 = bHorizontal ? std::floor(S * P0.X) : std::floor(S * (P0.X + P0.Y));
	const double V0 = bHorizontal ? std::floor(S * P0.Y) : std::floor(S * P0.Z);
	const int32 B = Vertices.Num();
	for (const FVector* P : {&P0, &P1, &P2, &P3})
	{
		Vertices.Add(*P);
		Normales.Add(Normal);
		Colores.Add(Color);
		UV0.Add(bHorizontal ? FVector2D(S * P->X - U0, S * P->Y - V0) : FVector2D(S * (P->X + P->Y) - U0, S * P->Z - V0));
		Tangentes.Add(FProcMeshTangent(Tangente, false));
	}
	const FVector C = FVector::CrossProduct(P1 - P0, P2 - P0);
	const bool bDirecto = FVector::DotProduct(C, Normal) <= 0;
	const int32 Orden[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
	for (const int32 K : Orden[bDirecto ? 1 : 0]) Triangulos.Add(B + K);
}

void FSeccionDeMalla::CuadrilateroConUV(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Normal,
                                        const FLinearColor& Color, const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D)
{
	Cuadrilatero(P0, P1, P2, P3, Normal, Color, 0.f);
	const int32 N = Vertices.Num();
	const FVector2D Uvs[4] = {A, B, C, D};
	const FVector Tangente = unidad_de(P0, P1);
	for (int32 I = 0; I < 4; ++I)
	{
		UV0[N - 4 + I] = Uvs[I];
		Tangentes[N - 4 + I] = FProcMeshTangent(Tangente, false);
	}
}

void FSeccionDeMalla::Subir(UProceduralMeshComponent* Componente, int32 Seccion, UMaterialInterface* Material) const
{
	if (!Componente || Triangulos.IsEmpty()) return;
	Componente->CreateMeshSection_LinearColor(Seccion, Vertices, Triangulos, Normales, UV0, Colores, Tangentes, true);
	Componente->SetMaterial(Seccion, Material);
}

namespace mulvo::escena
{
	void tender_franja(const ContextoDeFranja& C, double Desde, double Hasta, double UDesde, double UHasta)
	{
		const int32 M = std::max(1, int32(std::ceil(std::abs(Hasta - Desde) / 350.0)));
		const auto en = [&](const LineaDeFranja& L, double O) {
			FVector P = L.Origen + L.Lateral * O;
			P.Z = C.Suelo(P.X, P.Y) + 4.0;
			return P;
		};
		for (int32 G = 0; G < M; ++G)
		{
			const double L0 = Desde + (Hasta - Desde) * G / M, L1 = Desde + (Hasta - Desde) * (G + 1) / M;
			const double U0 = UDesde + (UHasta - UDesde) * G / M, U1 = UDesde + (UHasta - UDesde) * (G + 1) / M;
			C.Calzada->CuadrilateroConUV(en(C.Inicio, L0), en(C.Inicio, L1), en(C.Fin, L1), en(C.Fin, L0), FVector(0, 0, 1), C.Color,
			                             FVector2D(U0, C.VInicio), FVector2D(U1, C.VInicio), FVector2D(U1, C.VFin), FVector2D(U0, C.VFin));
		}
	}
}
