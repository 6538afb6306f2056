// Mesh sections from piece lists: grouping by material and collision, layers, filters, triangles.
#include "Modelos/secciones_de_piezas.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SeccionesDePiezas, OneSectionPerMaterialAndCollisionInKeyOrder)
{
	const auto Pieza = [](uint8 Material, uint8 Colision, uint8 Capa, int64 X) {
		PiezaDeMalla P;
		P.X0 = X, P.X1 = X + 1000, P.Y1 = 500, P.Z1 = 2000;
		P.Material = Material, P.Colision = Colision, P.Capa = Capa;
		P.R = 255, P.G = 128;
		return P;
	};
	const std::vector<PiezaDeMalla> Piezas = {Pieza(3, 1, 0, 0), Pieza(1, 0, 0, 2000), Pieza(3, 0, 0, 4000), Pieza(3, 1, 0, 6000),
	                                          Pieza(2, 0, 1, 8000), Pieza(5, 0, 0, 9000)};
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>();
	const double Origen[3] = {1000, 0, 0};
	const int32 N = construir_secciones_de_piezas(C, Piezas, 0, Origen, [](const PiezaDeMalla&) { return 50.f; },
	                                              [](const PiezaDeMalla& P) { return P.Material != 5; });
	ASSERT_EQ(N, 3); // keys 2 (material 1), 6 (material 3) and 7 (material 3, colliding)
	EXPECT_EQ(C->GetNumSections(), 3);
	EXPECT_FALSE(C->GetProcMeshSection(0)->bColision);
	EXPECT_FALSE(C->GetProcMeshSection(1)->bColision);
	EXPECT_TRUE(C->GetProcMeshSection(2)->bColision);
	EXPECT_EQ(C->GetProcMeshSection(2)->Posiciones.Num(), 2 * 36);
	// The first piece of material 1 in engine units, lifted by the height function.
	const FProcMeshSection* S = C->GetProcMeshSection(0);
	FBox Caja;
	for (const FVector& P : S->Posiciones) Caja += P;
	EXPECT_NEAR(Caja.Min.X, 100, 1e-9);
	EXPECT_NEAR(Caja.Max.X, 200, 1e-9);
	EXPECT_NEAR(Caja.Min.Z, 50, 1e-9);
	EXPECT_NEAR(Caja.Max.Z, 250, 1e-9);
	EXPECT_NEAR(S->Colores[0].G, FLinearColor::FromSRGBColor(FColor(255, 128, 0)).G, 1e-6);
	EXPECT_EQ(construir_secciones_de_capa(nullptr, Piezas, 0, Origen, nullptr), 0);
	UProceduralMeshComponent* Vacio = NewObject<UProceduralMeshComponent>();
	EXPECT_EQ(construir_secciones_de_capa(Vacio, Piezas, 7, Origen, nullptr), 0);
}

TEST(SeccionesDePiezas, TrianglesFaceTheirNormalWithPlanarCoordinates)
{
	SeccionDeMalla S;
	// Level: coordinates from x and y; a wall facing +x: from y and -z.
	S.AnadirTriangulo(FVector(100, 200, 0), FVector(200, 200, 0), FVector(100, 300, 0), FVector(0, 0, 1), FLinearColor::White);
	S.AnadirTriangulo(FVector(0, 100, 50), FVector(0, 200, 50), FVector(0, 100, 150), FVector(1, 0, 0), FLinearColor::White);
	EXPECT_EQ(S.UV0[1], FVector2D(2, 2));
	EXPECT_EQ(S.UV0[5], FVector2D(1, -1.5));
	EXPECT_EQ(S.Tangentes[0].TangentX, FVector(1, 0, 0));
	EXPECT_EQ(S.Tangentes[3].TangentX, FVector(0, 1, 0));
	for (int32 T = 0; T < 2; ++T)
	{
		const FVector A = S.Posiciones[S.Indices[3 * T]], B = S.Posiciones[S.Indices[3 * T + 1]], C = S.Posiciones[S.Indices[3 * T + 2]];
		// Stored fronts face (C - A) x (B - A).
		EXPECT_GT(FVector::DotProduct(FVector::CrossProduct(C - A, B - A), S.Normales[3 * T]), 0.0) << T;
	}
}
