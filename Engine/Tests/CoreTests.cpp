/*
 * Checks the basic types the engine builds on: number parsing, strings, names, angles, rotations,
 * transforms, boxes, colours and the ordered map. Many tests walk a table of inputs with expected
 * results, and the failure message prints the input. Others compute the expected result a second,
 * plainer way and compare the two. Where a faster route must match the plain one exactly, the
 * bytes are compared; elsewhere a tolerance allows for rounding. The tests share no state of their
 * own, but names keep their first spelling for the process.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

TEST(FCStringTest, ReadsNumbersAsTheCConversionsDo)
{
	struct Caso { const char* Texto; int32 Entero; double Real; };
	// Reading stops at the first character that does not fit, and text with no number gives 0. The
	// integer reader stops at the point or the exponent, so "1e3" is 1 for it and 1000 for the
	// real one.
	const Caso Casos[] = {
		{"42", 42, 42.0},       {"  -7", -7, -7.0},     {"+3x", 3, 3.0},
		{"abc", 0, 0.0},        {"", 0, 0.0},           {"6.5", 6, 6.5},
		{"1e3", 1, 1000.0},     {"-0", 0, -0.0},        {"\t12 34", 12, 12.0},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(FCString::Atoi(C.Texto), C.Entero) << C.Texto;
		// This comparison treats 0.0 and -0.0 as equal, so the sign of "-0" is not checked here.
		EXPECT_DOUBLE_EQ(FCString::Atod(C.Texto), C.Real) << C.Texto;
	}
}

TEST(FCStringTest, ClampsIntegersBeyondTheirRange)
{
	EXPECT_EQ(FCString::Atoi("99999999999"), INT32_MAX);
	EXPECT_EQ(FCString::Atoi("-99999999999"), INT32_MIN);
	EXPECT_EQ(FCString::Atoi64("999999999999999999999999"), INT64_MAX);
	EXPECT_EQ(FCString::Strtoui64("18446744073709551615"), UINT64_MAX);
	EXPECT_EQ(FCString::Strtoui64("99999999999999999999999"), UINT64_MAX);
	// Unlike C's strtoull, which wraps a negative number round to a huge one, this gives 0.
	EXPECT_EQ(FCString::Strtoui64("-5"), 0u);
}

TEST(FStringTest, PrintfAndCaseRules)
{
	// The double nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
	EXPECT_EQ(FString::Printf("%s=%d %.2f %%", "a", -3, 1.005), FString("a=-3 1.00 %"));
	EXPECT_EQ(FString::Printf("%lld|%06d|%+.2f", 123456789012LL, 42, 2.5), FString("123456789012|000042|+2.50"));
	// Long enough to show that formatted text is not cut at a small fixed buffer.
	const FString Largo(std::string(5000, 'x'));
	EXPECT_EQ(FString::Printf("%s!", *Largo).Len(), 5001);
	EXPECT_TRUE(FString("mulvo.Nubes").Equals("MULVO.NUBES", ESearchCase::IgnoreCase));
	// Equals minds case unless told otherwise, while StartsWith ignores it by default.
	EXPECT_FALSE(FString("mulvo.Nubes").Equals("MULVO.NUBES"));
	EXPECT_TRUE(FString("mulvo.Hora 12").StartsWith("MULVO."));
	EXPECT_EQ(FString("ÑandÚ AB").ToLower(), FString("ÑandÚ ab")); // only ASCII letters change
	EXPECT_EQ(FString("  a b \t").TrimStartAndEnd(), FString("a b"));
}

TEST(FStringTest, SplitsAtBlanks)
{
	TArray<FString> P;
	EXPECT_EQ(FString("  mulvo.Dia   +3\t x ").ParseIntoArrayWS(P), 3);
	EXPECT_EQ(P[0], FString("mulvo.Dia"));
	EXPECT_EQ(P[1], FString("+3"));
	EXPECT_EQ(P[2], FString("x"));
	// The same array is passed again with pieces still in it; the count returned is for the new
	// text alone.
	EXPECT_EQ(FString("").ParseIntoArrayWS(P), 0);
	// With false, empty pieces are kept: "a", "" and "b".
	EXPECT_EQ(FString("a,,b").ParseIntoArray(P, ",", false), 3);
}

TEST(FStringTest, SanitizeFloatKeepsADecimalPoint)
{
	// A whole number gains ".0", so the text still reads as a real number; other values get no
	// padding zeros.
	EXPECT_EQ(FString::SanitizeFloat(60.0), FString("60.0"));
	EXPECT_EQ(FString::SanitizeFloat(0.0), FString("0.0"));
	EXPECT_EQ(FString::SanitizeFloat(6.5), FString("6.5"));
	EXPECT_EQ(FString::SanitizeFloat(-0.25), FString("-0.25"));
}

TEST(FNameTest, IgnoresCaseAndKeepsTheFirstSpelling)
{
	// The order matters: A is built first, so its spelling is the one B gives back.
	FName A("Madera"), B("MADERA"), C("Hoja");
	EXPECT_EQ(A, B);
	EXPECT_FALSE(A == C);
	EXPECT_EQ(B.ToString(), FString("Madera"));
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName("None").IsNone());
}

TEST(FMathTest, ShortestSignedAngleDifference)
{
	struct Caso { double A, B, Esperado; };
	// Whole turns are taken off until the result lies above -180 and up to 180. From 350 to 10 the
	// plain difference is -340, and adding 360 gives 20. An exact half turn comes out positive:
	// -540 becomes 180.
	const Caso Casos[] = {{10, 30, 20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-170, 170, -20}, {720, 5, 5}, {0, -540, 180}};
	for (const Caso& C : Casos) EXPECT_NEAR(FMath::FindDeltaAngleDegrees(C.A, C.B), C.Esperado, 1e-9) << C.A << " -> " << C.B;
}

TEST(FMathTest, InterpolatesTowardsATarget)
{
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0, 10, 0.1, 5), 5.0);  // half the distance at speed 5 over 0.1 s
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0, 10, 1.0, 5), 10.0); // never past the target
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(3, 10, 0.1, 0), 10.0); // no speed: jump
	EXPECT_DOUBLE_EQ(FMath::FInterpConstantTo(0, 10, 0.5, 4), 2.0);
	// The step is 4 * 0.5 = 2, which would reach 11, so it stops at the target.
	EXPECT_DOUBLE_EQ(FMath::FInterpConstantTo(9, 10, 0.5, 4), 10.0);
}

// A rotator's quaternion with an angle at zero (either sign) is, bit for bit, the one every sine and cosine
// worked out gives; so are those of tiny, large and NaN angles.
TEST(FMathTest, QuaternionOfZeroAnglesIsThePlainOne)
{
	const auto Sencillo = [](const FRotator& R) {
		const double H = PI / 180.0 * 0.5;
		const double SP = std::sin(R.Pitch * H), CP = std::cos(R.Pitch * H);
		const double SY = std::sin(R.Yaw * H), CY = std::cos(R.Yaw * H);
		const double SR = std::sin(R.Roll * H), CR = std::cos(R.Roll * H);
		// The order of products and sums is part of the expected result, since regrouping them can
		// change the last bit.
		return FQuat{CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY};
	};
	const double Nan = std::numeric_limits<double>::quiet_NaN();
	// Includes both zeros, a subnormal (1e-310) and NaN, the inputs where a shortcut for zero
	// could go astray.
	const double Angulos[] = {0.0, -0.0, 1e-310, -1e-300, 0.5, -28.0, 90.0, 180.0, -270.0, 1e9, Nan};
	for (const double P : Angulos)
		for (const double Y : Angulos)
			for (const double R : {0.0, -0.0, 12.5, Nan})
			{
				const FQuat A = FRotator(P, Y, R).Quaternion(), B = Sencillo(FRotator(P, Y, R));
				// Bytes are compared because == would call 0.0 and -0.0 equal and NaN different
				// from itself.
				EXPECT_EQ(std::memcmp(&A, &B, sizeof(FQuat)), 0) << P << " " << Y << " " << R;
			}
}

TEST(FMathTest, RotatorsQuaternionsAndTransformsAgree)
{
	const FRotator R(20, 135, -30);
	const FVector V(1, 2, 3);
	EXPECT_TRUE(R.RotateVector(V).Equals(R.Quaternion().RotateVector(V), 1e-9));
	// The angles come back unchanged because pitch is within 90 degrees and yaw and roll within
	// 180; a quaternion does not keep extra turns.
	EXPECT_TRUE(R.Quaternion().Rotator().Equals(R, 1e-9));
	EXPECT_TRUE(FRotator(0, 90, 0).Vector().Equals({0, 1, 0}, 1e-12)); // +yaw turns right, towards +Y
	const FRotator Dir = RotadorDesdeDireccion({1, 1, 0});
	EXPECT_NEAR(Dir.Yaw, 45.0, 1e-12);

	// The scale is uniform on purpose: the inverse of a rotation with unequal scales is in general
	// not itself a scale, rotation and translation.
	const FTransform A(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
	const FTransform B(FRotator(10, 0, 0), FVector(0, 0, 50));
	const FVector P(1, 2, 3);
	// Transforms compose left to right, A first and then B, the opposite of the quaternions below.
	EXPECT_TRUE((A * B).TransformPosition(P).Equals(B.TransformPosition(A.TransformPosition(P)), 1e-9));
	EXPECT_TRUE(A.InverseTransformPosition(A.TransformPosition(P)).Equals(P, 1e-9));
	EXPECT_TRUE(A.Inverse().TransformPosition(A.TransformPosition(P)).Equals(P, 1e-9));
	// A product applies the right-hand factor first.
	const FQuat Q1(FVector(0, 0, 1), PI / 2), Q2(FVector(1, 0, 0), PI / 2);
	EXPECT_TRUE((Q1 * Q2).RotateVector(V).Equals(Q1.RotateVector(Q2.RotateVector(V)), 1e-9));
}

// The matrix form of a box's transform gives the corners' box, up to rounding, for any rotation,
// scale (mirrored too) and place, an unnormalised quaternion included.
TEST(FMathTest, BoxThroughTheMatrixIsTheCornersBox)
{
	const FBox B(FVector(-30, 5, 0), FVector(90, 40, 250));
	FTransform Raro(FRotator(), FVector(-3, 4, 5));
	// Set on the field after construction. The squared length is 0.09 + 0.04 + 0.81 + 0.01 = 0.95,
	// so code that assumes a unit quaternion would give a different box.
	Raro.Rotation = FQuat(0.3, -0.2, 0.9, 0.1); // not of length 1
	const FTransform Casos[] = {FTransform(),
	                            FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)),
	                            FTransform(FRotator(20, 135, -30), FVector(6.5e6, -2.5e6, 800), FVector(1.7, 0.6, 2.2)),
	                            FTransform(FRotator(-80, 10, 170), FVector(1, 2, 3), FVector(-1, 2, -0.5)),
	                            Raro};
	for (const FTransform& T : Casos)
	{
		const FBox Esquinas = B.TransformBy(T), Matriz = B.TransformByMatriz(T);
		ASSERT_TRUE(Matriz.IsValid);
		// Rounding error grows with the size of the coordinates, so the tolerance does too: about
		// 0.009 for the transform placed millions of units away, about 0.000001 near the origin.
		const double Tol = 1e-9 * (1.0 + std::abs(T.Translation.X) + std::abs(T.Translation.Y) + std::abs(T.Translation.Z) + 1000.0);
		EXPECT_TRUE(Matriz.Min.Equals(Esquinas.Min, Tol) && Matriz.Max.Equals(Esquinas.Max, Tol))
			<< T.Translation.X << ": " << Matriz.Min.X << " " << Esquinas.Min.X << " / " << Matriz.Max.Z << " " << Esquinas.Max.Z;
	}
	// An empty box stays empty and does not turn into a point at the translation.
	EXPECT_FALSE(FBox().TransformByMatriz(Casos[2]).IsValid);
}

// A box through a transform without rotation takes a shorter way; it must give the corners' box
// bit for bit, zeros' signs included, as the rotation of every corner gives it.
TEST(FMathTest, BoxThroughATransformIsItsCornersBoxBitForBit)
{
	auto PorLasEsquinas = [](const FBox& B, const FTransform& T) {
		FBox R;
		for (int32 I = 0; I < 8; ++I)
			R += T.TransformPosition(FVector{(I & 1) ? B.Max.X : B.Min.X, (I & 2) ? B.Max.Y : B.Min.Y, (I & 4) ? B.Max.Z : B.Min.Z});
		return R;
	};
	// Equal in value to the identity, but with negative zeros in both the translation and the
	// rotation.
	FTransform CerosNegativos(FVector(-0.0, 0.0, -0.0));
	CerosNegativos.Rotation = FQuat(-0.0, 0.0, -0.0, 1.0);
	const FBox Cajas[] = {FBox(FVector(-30, 5, 0), FVector(90, 40, 250)), FBox(FVector(-0.0, -7, -0.0), FVector(0.0, -0.0, 3)),
	                      FBox(FVector(-100, -100, -100), FVector(-100, 100, 100)), FBox(FVector(0.1, 0.2, 0.3), FVector(1e7, 2e7, 3e7))};
	// A negative scale swaps the ends: X from -30 to 90, times -1 plus 100, becomes 10 to 130. The
	// zero scale flattens Z to 100. The 90 degree turn covers the route that does rotate.
	const FTransform Transformadas[] = {FTransform(),
	                                    FTransform(FVector(100, -200, 0)),
	                                    FTransform(FRotator(), FVector(100, 0.0, 100), FVector(-1, 2, 0)),
	                                    FTransform(FRotator(), FVector(6.5e6, -2.5e6, 800), FVector(1.7, 0.6, 2.2)),
	                                    FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)),
	                                    CerosNegativos};
	for (const FBox& B : Cajas)
		for (const FTransform& T : Transformadas)
		{
			const FBox Esperada = PorLasEsquinas(B, T), Dada = B.TransformBy(T);
			ASSERT_TRUE(Dada.IsValid);
			// Min and Max are compared separately, which leaves out IsValid and any padding bytes.
			EXPECT_EQ(std::memcmp(&Esperada.Min, &Dada.Min, sizeof(FVector)), 0) << B.Min.X << " " << T.Translation.X;
			EXPECT_EQ(std::memcmp(&Esperada.Max, &Dada.Max, sizeof(FVector)), 0) << B.Max.X << " " << T.Translation.X;
		}
	EXPECT_FALSE(FBox().TransformBy(FTransform(FVector(1, 2, 3))).IsValid);
}

TEST(FMathTest, SafeNormalFallsBack)
{
	// A zero vector has no direction, so the caller's fallback is returned.
	EXPECT_TRUE(FVector(0, 0, 0).GetSafeNormal(1e-8, FVector(0, 0, 1)).Equals({0, 0, 1}));
	EXPECT_TRUE(FVector(3, 0, 4).GetSafeNormal().Equals({0.6, 0, 0.8}, 1e-12));
}

TEST(ColorTest, SrgbConversions)
{
	EXPECT_FLOAT_EQ(FLinearColor::DesdeSRGB(255, 0, 128).R, 1.f);
	// DesdeSRGB uses a plain 2.2 power, whereas FromSRGBColor follows the two-part sRGB curve; the
	// two are not interchangeable.
	EXPECT_NEAR(FLinearColor::DesdeSRGB(255, 0, 128).B, std::pow(128 / 255.0, 2.2), 1e-6);
	EXPECT_NEAR(FLinearColor::FromSRGBColor(FColor(128, 10, 0)).R, 0.2158605, 1e-6);
	// 10 / 255 is about 0.039, below the 0.04045 limit, so it falls on the straight part of the
	// curve; 128 above falls on the power part.
	EXPECT_NEAR(FLinearColor::FromSRGBColor(FColor(128, 10, 0)).G, 10 / 255.0 / 12.92, 1e-7);
	EXPECT_EQ(FLinearColor::FromSRGBColor(FColor(200, 100, 50)).ToFColor(true), FColor(200, 100, 50));
	// Every byte decodes to the float of the sRGB curve, bit for bit, and back to itself.
	for (int32 V = 0; V < 256; ++V)
	{
		const double X = V / 255.0;
		// Blue runs opposite to red, so swapped channels would show up.
		const FLinearColor L = FLinearColor::FromSRGBColor(FColor(uint8(V), 0, uint8(255 - V), uint8(V)));
		// The expected value is worked out in double and narrowed to float once, at the end; doing
		// the steps in float could change the last bit.
		EXPECT_EQ(L.R, float(X <= 0.04045 ? X / 12.92 : std::pow((X + 0.055) / 1.055, 2.4))) << V;
		EXPECT_EQ(L.ToFColor(true), FColor(uint8(V), 0, uint8(255 - V), uint8(V))) << V;
	}
	// NaN channels (a 0 / 0 in a light) come out black and transparent, out-of-range ones clamped.
	const float Nan = std::nanf("");
	EXPECT_EQ(FLinearColor(Nan, 2.f, -1.f, Nan).ToFColor(true), FColor(0, 255, 0, 0));
}

TEST(FMathTest, IntegerRoundingSaturatesOutsideTheRange)
{
	struct Caso { double V; int32 Floor, Ceil, Round, Trunc; int64 Floor64; };
	// Halves round upwards, so -2.5 gives -2 and 2.5 gives 3. 1e10 saturates in 32 bits but fits
	// in 64, while 1e300 saturates in both. NaN gives 0. A bare C++ cast would be undefined for
	// such values.
	const Caso Casos[] = {
		{-2.5, -3, -2, -2, -2, -3},
		{2.5, 2, 3, 3, 2, 2},
		{1e10, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 10000000000LL},
		{-1e10, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, -10000000000LL},
		{1e300, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT64_MAX},
		{-HUGE_VAL, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT64_MIN},
		{std::nan(""), 0, 0, 0, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(FMath::FloorToInt(C.V), C.Floor) << C.V;
		EXPECT_EQ(FMath::CeilToInt(C.V), C.Ceil) << C.V;
		EXPECT_EQ(FMath::RoundToInt(C.V), C.Round) << C.V;
		EXPECT_EQ(FMath::TruncToInt(C.V), C.Trunc) << C.V;
		EXPECT_EQ(FMath::FloorToInt64(C.V), C.Floor64) << C.V;
	}
}

TEST(ContainersTest, MapsWalkInKeyOrder)
{
	TMap<uint64, int32> M;
	// Keys go in out of order, with values that rise along with the keys, so rising values in the
	// loop prove key order.
	M.Add(30, 3);
	M.Add(10, 1);
	M.Add(20, 2);
	int32 Previo = 0;
	for (auto& [K, V] : M)
	{
		EXPECT_GT(V, Previo);
		Previo = V;
	}
	EXPECT_EQ(*M.Find(20), 2);
	// Looking up a missing key gives null.
	EXPECT_EQ(M.Find(99), nullptr);
}
