// How a piece of a procedural section is cut into the runs that occlusion leaves out one by one.
#include "../Private/Render/TrozosDeSeccion.h"

#include <gtest/gtest.h>

namespace
{
	struct FMalla
	{
		TArray<FVector> Posiciones;
		TArray<uint32> Indices;
	};

	// Cosas small posts in a row Separacion cm apart, each a strip of Triangulos triangles 30 cm wide
	// and 150 cm tall, one after another in the index buffer (as an orchard's trees are built).
	FMalla Postes(int32 Cosas, int32 Triangulos, double Separacion)
	{
		FMalla M;
		for (int32 C = 0; C < Cosas; ++C)
		{
			const double X = C * Separacion;
			const uint32 Base = uint32(M.Posiciones.Num());
			for (int32 K = 0; K < Triangulos / 2 + 1; ++K)
			{
				const double Z = 150.0 * K / (Triangulos / 2);
				M.Posiciones.Add(FVector(X, 0, Z));
				M.Posiciones.Add(FVector(X + 30.0, 0, Z));
			}
			for (int32 K = 0; K < Triangulos / 2; ++K)
			{
				const uint32 A = Base + uint32(2 * K);
				for (const uint32 I : {A, A + 1, A + 3, A, A + 3, A + 2}) M.Indices.Add(I);
			}
		}
		return M;
	}
}

TEST(RenderTest, ARunEndsWhereTheNextTriangleStandsApartAndTheRunsKeepTheOrder)
{
	struct FCaso
	{
		const char* Que;
		int32 Cosas, Triangulos;
		double Separacion;
		int32 Tramos; // expected runs
	};
	const FCaso Casos[] = {
		// Trees of an orchard 3 m apart: one run each, so each can be left out alone.
		{"apart", 12, 24, 300.0, 12},
		// The same things touching: runs of TriangulosPorTramo, as one surface is cut.
		{"touching", 12, 24, 30.0, (12 * 24 + TriangulosPorTramo - 1) / TriangulosPorTramo},
		// Apart but smaller than a run's least share: they go together until it holds that many.
		{"smaller than the least", 40, 8, 300.0, 40 * 8 / MinimoPorTramo},
	};
	for (const FCaso& C : Casos)
	{
		SCOPED_TRACE(C.Que);
		const FMalla M = Postes(C.Cosas, C.Triangulos, C.Separacion);
		TArray<FTrozoDeSeccion> Tramos;
		ASSERT_EQ(PartirEnTramos(M.Posiciones, M.Indices.GetData(), 0, M.Indices.Num(), Tramos), C.Tramos);
		// Consecutive, covering every triangle once, each box holding its triangles.
		int32 Siguiente = 0;
		for (const FTrozoDeSeccion& T : Tramos)
		{
			EXPECT_EQ(T.PrimerIndice, Siguiente);
			EXPECT_EQ(T.NumIndices % 3, 0);
			for (int32 I = T.PrimerIndice; I < T.PrimerIndice + T.NumIndices; ++I) EXPECT_TRUE(T.Limites.IsInsideOrOn(M.Posiciones[M.Indices[I]]));
			Siguiente = T.PrimerIndice + T.NumIndices;
		}
		EXPECT_EQ(Siguiente, M.Indices.Num());
	}
}
