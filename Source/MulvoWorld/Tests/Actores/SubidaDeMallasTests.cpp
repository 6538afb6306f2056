/*
 * Uploads a box into a procedural mesh component and reads the section back, to pin down what a
 * repeated upload and an upload without triangles do.
 */
#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::geo;

TEST(SubidaDeMallasTest, AnUploadReplacesItsSectionAndNothingElse)
{
	MallaGeo M;
	M.Caja({0, 0, 0}, {10, 10, 10}, Blanco);
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>();
	C->bSRGBConversion = true;
	CrearSeccionDesdeMallaGeo(C, 0, M, 0.5f, true);
	CrearSeccionDesdeMallaGeo(C, 0, M, 0.5f, false);
	EXPECT_EQ(C->GetNumSections(), 1);
	EXPECT_FALSE(C->GetProcMeshSection(0)->bColision);
	EXPECT_FALSE(C->bSRGBConversion);
	// The scale of 0.5 applies to positions only; normals keep their length.
	EXPECT_DOUBLE_EQ(C->GetProcMeshSection(0)->Posiciones[2].Z, double(M.Posiciones[2].Z * 0.5f));
	EXPECT_DOUBLE_EQ(C->GetProcMeshSection(0)->Normales[2].Z, double(M.Normales[2].Z));
	// Vertices without triangles leave the earlier section as it was.
	MallaGeo SinTriangulos = M;
	SinTriangulos.Indices.clear();
	const uint64 Version = C->GetVersion();
	CrearSeccionDesdeMallaGeo(C, 0, SinTriangulos, 1.f, true);
	EXPECT_EQ(C->GetVersion(), Version);
	// A box has 6 faces of 2 triangles, so 36 indices.
	EXPECT_EQ(C->GetProcMeshSection(0)->Indices.Num(), 36);
}
