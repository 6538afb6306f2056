// How far the corners of a procedural section's far versions move, and the level a piece takes for
// how far its corners may move.
#include "../Private/Render/VersionesLejanas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	// N x N quads Paso cm apart in the xy plane, lifted by Relieve cm of bumps, in two pieces of rows.
	struct FRejilla
	{
		TArray<FVector> Posiciones;
		TArray<uint32> Indices;
		TArray<FTramoLejano> Piezas;
	};
	FRejilla Rejilla(int32 N, double Paso, double Relieve)
	{
		FRejilla R;
		for (int32 J = 0; J <= N; ++J)
			for (int32 I = 0; I <= N; ++I)
				R.Posiciones.Add(FVector(I * Paso, J * Paso, Relieve * std::sin(I * 0.7) * std::cos(J * 0.4)));
		for (int32 J = 0; J < N; ++J)
			for (int32 I = 0; I < N; ++I)
			{
				const uint32 A = uint32(J * (N + 1) + I);
				for (const uint32 K : {A, A + 1, A + uint32(N) + 2, A, A + uint32(N) + 2, A + uint32(N) + 1}) R.Indices.Add(K);
			}
		const int32 Mitad = (N / 2) * N * 6;
		R.Piezas.Add({0, Mitad});
		R.Piezas.Add({Mitad, R.Indices.Num() - Mitad});
		return R;
	}
}

TEST(VersionesLejanasTest, EachVersionSaysHowFarThePiecesCornersMoved)
{
	// Flat ground and bumpy ground, 7 cm between vertices: the finest levels merge them.
	for (const double Relieve : {0.0, 30.0})
	{
		FRejilla R = Rejilla(48, 7.0, Relieve);
		TArray<FTramoLejano> Lejanos;
		AnadirVersionesLejanas(R.Posiciones, R.Indices, R.Piezas, Lejanos);
		ASSERT_EQ(Lejanos.Num(), R.Piezas.Num() * NivelesLejanos);
		int32 Juntadas = 0;
		for (int32 P = 0; P < R.Piezas.Num(); ++P)
		{
			const FTramoLejano& Pieza = R.Piezas[P];
			double Celda = CeldaLejanaMinima;
			for (int32 L = 0; L < NivelesLejanos; ++L, Celda *= 2)
			{
				const FTramoLejano& V = Lejanos[P * NivelesLejanos + L];
				const bool bLaPieza = V.PrimerIndice == Pieza.PrimerIndice && V.NumIndices == Pieza.NumIndices;
				if (bLaPieza)
				{
					EXPECT_EQ(V.Movido, 0.f) << P << " " << L;
					continue;
				}
				++Juntadas;
				// Never past its cell's diagonal (what a corner whose triangles all collapsed is counted at).
				EXPECT_GT(V.Movido, 0.f);
				EXPECT_LE(V.Movido, Celda * std::sqrt(3.0) + 1e-3) << P << " " << L;
				// Every corner of the piece has a corner of its version within that distance (a version that
				// lost every triangle, the piece inside one cell, has none); on flat ground, where they stay
				// in their cells' squares, that is under the cell's diagonal.
				if (V.NumIndices == 0) continue;
				if (Relieve == 0) { EXPECT_LE(V.Movido, Celda * std::sqrt(2.0) + 1e-3) << P << " " << L; }
				TArray<FVector> Esquinas;
				for (int32 I = V.PrimerIndice; I < V.PrimerIndice + V.NumIndices; ++I) Esquinas.Add(R.Posiciones[R.Indices[I]]);
				for (int32 I = Pieza.PrimerIndice; I < Pieza.PrimerIndice + Pieza.NumIndices; ++I)
				{
					const FVector& X = R.Posiciones[R.Indices[I]];
					double Cerca = 1e30;
					for (const FVector& E : Esquinas) Cerca = std::min(Cerca, (E - X).Size());
					ASSERT_LE(Cerca, double(V.Movido) + 1e-3) << P << " " << L << " " << I;
				}
			}
		}
		EXPECT_GT(Juntadas, 0) << Relieve;
	}
}

TEST(VersionesLejanasTest, ALargeSectionsPiecesWorkedOutTogetherGiveTheVersionsOfOneAfterAnother)
{
	// Some 80k triangles in two pieces of rows, over the bound from which a level's pieces go to the pool.
	for (const double Relieve : {0.0, 30.0})
	{
		const FRejilla R = Rejilla(200, 7.0, Relieve);
		ASSERT_GE(int64(R.Indices.Num()), LeidosDeVersionesEnElPool);
		TArray<uint32> Juntos = R.Indices, Uno = R.Indices;
		TArray<FTramoLejano> LejanosJuntos, LejanosUno;
		AnadirVersionesLejanas(R.Posiciones, Juntos, R.Piezas, LejanosJuntos);
		AnadirVersionesLejanas(R.Posiciones, Uno, R.Piezas, LejanosUno, std::numeric_limits<int64>::max());
		EXPECT_GT(Juntos.Num(), R.Indices.Num()) << Relieve; // some level was kept
		EXPECT_TRUE(Juntos == Uno) << Relieve;
		ASSERT_EQ(LejanosJuntos.Num(), LejanosUno.Num());
		for (int32 K = 0; K < LejanosUno.Num(); ++K)
		{
			EXPECT_EQ(LejanosJuntos[K].PrimerIndice, LejanosUno[K].PrimerIndice) << Relieve << " " << K;
			EXPECT_EQ(LejanosJuntos[K].NumIndices, LejanosUno[K].NumIndices) << Relieve << " " << K;
			EXPECT_EQ(LejanosJuntos[K].Movido, LejanosUno[K].Movido) << Relieve << " " << K;
		}
	}
}

TEST(VersionesLejanasTest, APieceTakesTheCoarsestVersionWhoseCornersMovedNoFartherThanAllowed)
{
	// Versions whose corners moved 10, 20, 40, 40, 35 and 160 cm.
	const FTramoLejano Lejanas[NivelesLejanos] = {{0, 9, 10.f}, {9, 6, 20.f}, {15, 3, 40.f}, {15, 3, 40.f}, {18, 3, 35.f}, {21, 3, 160.f}};
	struct FCaso
	{
		double Permitido;
		int32 Nivel;
	};
	const FCaso Casos[] = {{0.0, -1}, {9.99, -1}, {10.0, 0}, {19.99, 0}, {20.0, 1}, {34.99, 1}, {35.0, 4}, {40.0, 4}, {159.9, 4}, {160.0, 5}, {1e9, 5}};
	for (const FCaso& C : Casos) EXPECT_EQ(NivelLejano(Lejanas, C.Permitido), C.Nivel) << C.Permitido;
	// A piece whose versions are all the piece itself (before they are built) takes the last, which draws it whole.
	const FTramoLejano Enteras[NivelesLejanos] = {{0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}};
	EXPECT_EQ(NivelLejano(Enteras, 0.0), NivelesLejanos - 1);
}
