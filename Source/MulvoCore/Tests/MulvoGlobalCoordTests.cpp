/*
 * Pins down the coordinate arithmetic at its edges: cell rounding below zero, half-millimetre
 * ties, clamping and wrapping, the text form and the copy and construct operations of the
 * reflected struct. The expected values are literals except in the round trip, which compares
 * positions with themselves after a trip to centimetres and back.
 */
#include "MulvoGlobalCoord.h"

#include "Objects/Registry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MulvoGlobalCoordTest, CellIndexRoundsDown)
{
	struct Caso { int64 Mm; int32 Celda; };
	// Plain truncating division would put -1 and -999999 in cell 0, while -1000000 divides exactly
	// and must not slip down to -2.
	const Caso Casos[] = {{999999, 0}, {1000000, 1}, {-1, -1}, {-1000000, -1}, {-1000001, -2}, {0, 0}, {-999999, -1}};
	for (const Caso& C : Casos) EXPECT_EQ(mulvo::CeldaDeMm(C.Mm), C.Celda) << C.Mm;
}

TEST(MulvoGlobalCoordTest, TextForm)
{
	EXPECT_EQ(FMulvoGlobalCoord(1500000, -1, 2000).ToString(), FString("x=1500000 mm  y=-1 mm  z=2000 mm  celda=(1, -1)"));
	EXPECT_EQ(FMulvoGlobalCoord().ToString(), FString("x=0 mm  y=0 mm  z=0 mm  celda=(0, 0)"));
}

TEST(MulvoGlobalCoordTest, ConversionsToAndFromEngineVectors)
{
	const FVector V = FMulvoGlobalCoord(10000005, 0, 0).AVectorLocal(FMulvoGlobalCoord(10000000, 0, 0));
	EXPECT_DOUBLE_EQ(V.X, 0.5);
	EXPECT_DOUBLE_EQ(V.Y, 0.0);
	// Exact halves go up, for negative values too.
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(FVector(0.25, -0.25, 0), FMulvoGlobalCoord());
	// 0.25 cm is 2.5 mm, and floor(2.5 + 0.5) = 3; for -0.25 cm it is floor(-2.5 + 0.5) = -2.
	EXPECT_EQ(P.XMm, 3);
	EXPECT_EQ(P.YMm, -2);
	EXPECT_EQ(P.ZMm, 0);
	// Vectors no millimetre count can hold are clamped, NaN is the origin, and the sum with a far origin wraps.
	const FMulvoGlobalCoord Lejos = FMulvoGlobalCoord::DesdeVectorLocal(FVector(1e30, -1e30, std::nan("")), FMulvoGlobalCoord(1, -1, 7));
	// X is clamped to INT64_MAX and the origin's 1 then wraps it to INT64_MIN; Y is the mirror
	// case.
	EXPECT_EQ(Lejos.XMm, INT64_MIN);
	EXPECT_EQ(Lejos.YMm, INT64_MAX);
	EXPECT_EQ(Lejos.ZMm, 7);
}

TEST(MulvoGlobalCoordTest, RoundTripIsExactNearTheOrigin)
{
	const FMulvoGlobalCoord Origen(730000000000LL, -420000000000LL, 0); // far from the world's zero
	uint64 S = 12345;
	for (int32 I = 0; I < 20000; ++I)
	{
		// The fixed seed makes each run test the same positions.
		S = S * 6364136223846793005ULL + 1442695040888963407ULL;
		const int64 Dx = int64(S >> 16) % 4000000000LL; // within 4,000 km
		const int64 Dy = int64(S >> 20) % 4000000000LL - 2000000000LL;
		const int64 Dz = int64(S % 20000000ULL) - 10000000;
		const FMulvoGlobalCoord P(Origen.XMm + Dx, Origen.YMm + Dy, Dz);
		// The differences stay within 4e9 mm, where a double's error is far below the half
		// millimetre that rounding absorbs, so exact equality can be asked for.
		const FMulvoGlobalCoord Q = FMulvoGlobalCoord::DesdeVectorLocal(P.AVectorLocal(Origen), Origen);
		ASSERT_EQ(Q.XMm, P.XMm);
		ASSERT_EQ(Q.YMm, P.YMm);
		ASSERT_EQ(Q.ZMm, P.ZMm);
	}
}

TEST(MulvoGlobalCoordTest, ReflectedStructOperations)
{
	UScriptStruct* S = FMulvoGlobalCoord::StaticStruct();
	EXPECT_EQ(S->GetName(), FString("MulvoGlobalCoord"));
	ASSERT_EQ(S->Propiedades.Num(), 3);
	EXPECT_EQ(S->Propiedades[2].Nombre, FString("ZMm"));
	FMulvoGlobalCoord A[2] = {{1, 2, 3}, {4, 5, 6}}, B[2];
	EXPECT_TRUE(S->Operaciones.CopiarArray(B, A, 2));
	EXPECT_EQ(B[1].YMm, 5);
	// The copy left 1 in B[0].XMm, so the 0 below comes from Construir.
	S->Operaciones.Construir(&B[0]);
	EXPECT_EQ(B[0].XMm, 0);
}
