#include "Actores/caja_en_arrays.h"

#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

TEST(CajaEnArraysTest, SixOutwardFacesAppended)
{
	FProcMeshSection S;
	caja_en_arrays(S, FVector(0, 0, 0), FVector(10, 10, 10), FLinearColor(1, 0, 0));
	// Corners in any order give the same box, appended after the first.
	caja_en_arrays(S, FVector(30, 5, 8), FVector(20, -5, 2), FLinearColor(0, 0, 1));
	ASSERT_EQ(S.Posiciones.size(), 48u);
	ASSERT_EQ(S.Indices.size(), 72u);
	EXPECT_EQ(S.Normales.size(), 48u);
	EXPECT_EQ(S.Colores.size(), 48u);
	EXPECT_EQ(S.UV0.size(), 48u);
	EXPECT_EQ(S.Tangentes.size(), 48u);
	for (size_t T = 0; T < 24; ++T)
	{
		const int32 A = S.Indices[3 * T], B = S.Indices[3 * T + 1], C = S.Indices[3 * T + 2];
		ASSERT_EQ(A >= 24, T >= 12); // the second box's triangles name its own vertices
		const FVector Centro = T < 12 ? FVector(5, 5, 5) : FVector(25, 0, 5);
		const FVector Cara = FVector::CrossProduct(S.Posiciones[C] - S.Posiciones[A], S.Posiciones[B] - S.Posiciones[A]);
		EXPECT_GT(FVector::DotProduct(Cara, S.Posiciones[A] - Centro), 0.0) << T; // front faces out
		EXPECT_GT(FVector::DotProduct(S.Normales[A], S.Posiciones[A] - Centro), 0.0) << T;
	}
	EXPECT_EQ(S.Colores[0], FLinearColor(1, 0, 0));
	EXPECT_EQ(S.Colores[47], FLinearColor(0, 0, 1));
	for (const FVector& P : S.Posiciones)
		EXPECT_TRUE(P.X <= 15 || P.X == 20 || P.X == 30);

	// A section whose caller keeps no tangents stays without them.
	FProcMeshSection SinTangentes;
	SinTangentes.Posiciones.push_back(FVector(0, 0, 0));
	SinTangentes.Normales.push_back(FVector(0, 0, 1));
	SinTangentes.Colores.push_back(FLinearColor(1, 1, 1));
	caja_en_arrays(SinTangentes, FVector(0, 0, 0), FVector(1, 1, 1), FLinearColor(1, 1, 1));
	EXPECT_TRUE(SinTangentes.Tangentes.empty());
	EXPECT_TRUE(SinTangentes.UV0.empty());
	EXPECT_EQ(SinTangentes.Indices[0], 1);
}
