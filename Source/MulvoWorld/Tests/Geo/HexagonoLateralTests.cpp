/*
 * Checks that a hexagon added to a mesh faces the side asked for, whether its outline is given in
 * one direction or the other. Each pairing of outline and sign goes into a mesh that already holds
 * a box.
 */
#include "Geo/hexagono_lateral.h"
#include "Geo/malla_geo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::geo;

namespace
{
	// The x of the face normal of triangle T by the mesh's winding rule.
	float cara_x(const MallaGeo& M, size_t T)
	{
		// The x part of (C - A) x (B - A). For the first three corners of Horario it is 20 * 50 -
		// 110 * (-10) = 2100, so that order faces +x.
		const Vector3f& A = M.Posiciones[M.Indices[T * 3]];
		const Vector3f& B = M.Posiciones[M.Indices[T * 3 + 1]];
		const Vector3f& C = M.Posiciones[M.Indices[T * 3 + 2]];
		return (C.Y - A.Y) * (B.Z - A.Z) - (C.Z - A.Z) * (B.Y - A.Y);
	}
}

TEST(HexagonoLateralTest, EveryTriangleFacesTheGivenSideWhicheverWayTheOutlineRuns)
{
	const std::array<Vector3f, 6> Horario{{{5, -80, 20}, {5, -90, 70}, {5, -60, 130}, {5, 60, 130}, {5, 90, 70}, {5, 80, 20}}};
	std::array<Vector3f, 6> Antihorario;
	for (size_t I = 0; I < 6; ++I) Antihorario[I] = Horario[5 - I];
	const ColorLineal Rojo{1, 0, 0, 1};
	for (const auto& Puntos : {Horario, Antihorario})
		for (float Signo : {1.f, -1.f})
		{
			MallaGeo M;
			M.Caja({0, 0, 0}, {1, 1, 1}, Rojo); // vertices before it: the indices must follow on
			const uint32_t Base = M.NumVertices();
			anadir_hexagono_lateral(M, Puntos, Signo, Rojo);
			ASSERT_EQ(M.NumVertices(), Base + 6);
			ASSERT_EQ(M.NumTriangulos(), 12u + 4u);
			EXPECT_FLOAT_EQ(M.Normales[Base].X, Signo);
			EXPECT_FLOAT_EQ(M.UVs[Base].X, Puntos[0].Y * 0.01f);
			EXPECT_FLOAT_EQ(M.UVs[Base].Y, Puntos[0].Z * 0.01f);
			// Triangles 0 to 11 are the box's. The hexagon's four all start at its first vertex.
			for (size_t T = 12; T < 16; ++T)
			{
				EXPECT_EQ(M.Indices[T * 3], Base);
				EXPECT_GT(cara_x(M, T) * Signo, 0.f) << "triangle " << T;
			}
		}
}
