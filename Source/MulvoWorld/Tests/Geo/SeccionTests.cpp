/*
 * Checks the copy of a generated mesh into a render section: positions are scaled, while normals,
 * tangents, UVs, colours and indices pass through unchanged. The first test goes through a
 * component and its numbered sections; the second fills a bare section directly.
 */
#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::geo;

TEST(SeccionDeMallaGeoTest, CopiesTheArraysAndKeepsTheWinding)
{
	MallaGeo M;
	// A box has four vertices and two triangles per face: 6 x 4 = 24 vertices and 6 x 6 = 36
	// indices.
	M.Caja({0, 0, 0}, {10, 20, 30}, {0.25f, 0.5f, 0.75f, 1});
	M.CalcularTangentes();
	const MallaGeo Copia = M;

	CrearSeccionDesdeMallaGeo(nullptr, 0, M, 1.f, true); // nothing, no crash
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>();
	CrearSeccionDesdeMallaGeo(C, 0, MallaGeo{}, 1.f, true);
	EXPECT_EQ(C->GetNumSections(), 0);

	// Section 1 is created while section 0 does not exist yet; section 0 follows later, with
	// collision off.
	CrearSeccionDesdeMallaGeo(C, 1, M, 2.f, true);
	const FProcMeshSection* S = C->GetProcMeshSection(1);
	ASSERT_NE(S, nullptr);
	ASSERT_EQ(S->Posiciones.Num(), 24);
	ASSERT_EQ(S->Indices.Num(), 36);
	EXPECT_TRUE(S->bColision);
	for (int32 V = 0; V < 24; ++V)
	{
		EXPECT_DOUBLE_EQ(S->Posiciones[V].X, M.Posiciones[V].X * 2.f);
		EXPECT_DOUBLE_EQ(S->Normales[V].Y, M.Normales[V].Y);
		EXPECT_DOUBLE_EQ(S->Tangentes[V].TangentX.X, M.Tangentes[V].X);
		EXPECT_FALSE(S->Tangentes[V].bFlipTangentY);
		EXPECT_DOUBLE_EQ(S->UV0[V].Y, M.UVs[V].Y);
		EXPECT_FLOAT_EQ(S->Colores[V].B, 0.75f);
	}
	EXPECT_TRUE(S->UV1.IsEmpty());
	for (int32 I = 0; I < 36; ++I) EXPECT_EQ(S->Indices[I], int32(M.Indices[I]));
	EXPECT_EQ(M.Indices, Copia.Indices); // the mesh is not changed

	CrearSeccionDesdeMallaGeo(C, 0, M, 1.f, false);
	EXPECT_FALSE(C->GetProcMeshSection(0)->bColision);
}

TEST(SeccionDeMallaGeoTest, ALargeMeshIsCopiedWholeAndInOrder)
{
	// Over 65,536 vertices the arrays are copied side by side: every entry still lands in its place.
	MallaGeo M;
	// 3000 boxes of 24 vertices make 72,000. Position, height and colour vary along the row, so an
	// entry copied to the wrong place shows up as a difference.
	for (int32 I = 0; I < 3000; ++I) M.Caja({float(I), 0, 0}, {float(I) + 0.5f, 1, float(I % 11 + 1)}, {0.001f * float(I % 997), 0.5f, 0.25f, 1});
	M.CalcularTangentes();
	FProcMeshSection S;
	ASSERT_TRUE(SeccionDesdeMallaGeo(S, M, 3.f, false));
	ASSERT_EQ(S.Posiciones.Num(), int32(M.Posiciones.size()));
	ASSERT_EQ(S.Normales.Num(), int32(M.Normales.size()));
	ASSERT_EQ(S.Tangentes.Num(), int32(M.Tangentes.size()));
	ASSERT_EQ(S.UV0.Num(), int32(M.UVs.size()));
	ASSERT_EQ(S.Colores.Num(), int32(M.Colores.size()));
	ASSERT_EQ(S.Indices.Num(), int32(M.Indices.size()));
	// Mismatches are summed and checked once, so a misplaced block gives one failure instead of
	// thousands.
	int32 Distintos = 0;
	for (int32 V = 0; V < S.Posiciones.Num(); ++V)
		Distintos += S.Posiciones[V] != FVector(M.Posiciones[V].X * 3.f, M.Posiciones[V].Y * 3.f, M.Posiciones[V].Z * 3.f) ||
		             S.Normales[V] != FVector(M.Normales[V].X, M.Normales[V].Y, M.Normales[V].Z) ||
		             S.Tangentes[V].TangentX != FVector(M.Tangentes[V].X, M.Tangentes[V].Y, M.Tangentes[V].Z) || S.UV0[V].X != M.UVs[V].X ||
		             S.UV0[V].Y != M.UVs[V].Y || S.Colores[V].R != M.Colores[V].R;
	for (int32 I = 0; I < S.Indices.Num(); ++I) Distintos += S.Indices[I] != int32(M.Indices[I]);
	EXPECT_EQ(Distintos, 0);
	EXPECT_TRUE(S.bPreparada);
	// The limits include the scale: the last box ends at X = 2999 + 0.5 and the tallest is 10 + 1
	// high, both times 3.
	EXPECT_DOUBLE_EQ(S.Limites.Max.X, 2999.5 * 3.0);
	EXPECT_DOUBLE_EQ(S.Limites.Max.Z, 11.0 * 3.0);
}
