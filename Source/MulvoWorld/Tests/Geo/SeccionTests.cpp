#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::geo;

TEST(SeccionDeMallaGeoTest, CopiesTheArraysAndKeepsTheWinding)
{
	MallaGeo M;
	M.Caja({0, 0, 0}, {10, 20, 30}, {0.25f, 0.5f, 0.75f, 1});
	M.CalcularTangentes();
	const MallaGeo Copia = M;

	CrearSeccionDesdeMallaGeo(nullptr, 0, M, 1.f, true); // nothing, no crash
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>();
	CrearSeccionDesdeMallaGeo(C, 0, MallaGeo{}, 1.f, true);
	EXPECT_EQ(C->GetNumSections(), 0);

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
