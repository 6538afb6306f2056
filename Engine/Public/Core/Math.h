/*
 * Supplies the value types for positions, directions, rotations, boxes and colours, and the scalar
 * helpers used with them. Rotators hold readable angles and turn into quaternions, which do the
 * actual rotating; a transform adds scale and translation to a quaternion and carries points,
 * vectors and boxes between spaces. Composition order differs by type: a quaternion product
 * applies its right operand first, a transform product its left. Angles are in degrees in rotators
 * but in radians in the quaternion's axis constructor and the trigonometric wrappers. Equality
 * operators compare exactly, while Equals takes a tolerance.
 */
#pragma once
// Vectors, rotators, quaternions, transforms, colours and FMath helpers.
// Units follow the engine: centimetres, degrees for rotators, +yaw turns right (about +Z).
#include "Core/Types.h"

#include <algorithm>
#include <cmath>
#include <limits>

constexpr double PI = 3.1415926535897932384626433832795;
// Default limit for the squared length in the normalising methods, so there it stands for a length
// of 1e-4; for the scalar FMath comparisons it is a plain difference.
constexpr double UE_SMALL_NUMBER = 1.e-8;
constexpr double UE_KINDA_SMALL_NUMBER = 1.e-4;

template <typename T>
struct TVector
{
	T X = 0, Y = 0, Z = 0;
	constexpr TVector() = default;
	constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit so that a bare number can't pass for a vector: V + 5.0 does not compile, V +
	// FVector(5.0) does.
	constexpr explicit TVector(T V) : X(V), Y(V), Z(V) {}
	// Explicit because going from double to float loses precision; sums that mix FVector and
	// FVector3f need the conversion written out.
	template <typename U> constexpr explicit TVector(const TVector<U>& O) : X(T(O.X)), Y(T(O.Y)), Z(T(O.Z)) {}

	static constexpr TVector ZeroVector() { return {0, 0, 0}; }
	static constexpr TVector OneVector() { return {1, 1, 1}; }
	static constexpr TVector UpVector() { return {0, 0, 1}; }
	static constexpr TVector ForwardVector() { return {1, 0, 0}; }
	static constexpr TVector RightVector() { return {0, 1, 0}; }

	constexpr TVector operator+(const TVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
	constexpr TVector operator-(const TVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
	constexpr TVector operator*(T S) const { return {X * S, Y * S, Z * S}; }
	constexpr TVector operator/(T S) const { return {X / S, Y / S, Z / S}; }
	// Component by component, as per-axis scale needs; the scalar product is Dot.
	constexpr TVector operator*(const TVector& O) const { return {X * O.X, Y * O.Y, Z * O.Z}; }
	constexpr TVector operator-() const { return {-X, -Y, -Z}; }
	TVector& operator+=(const TVector& O) { X += O.X; Y += O.Y; Z += O.Z; return *this; }
	TVector& operator-=(const TVector& O) { X -= O.X; Y -= O.Y; Z -= O.Z; return *this; }
	TVector& operator*=(T S) { X *= S; Y *= S; Z *= S; return *this; }
	constexpr bool operator==(const TVector& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
	// A non-template friend, so the scalar is converted to T: 2 * V works with an int.
	friend constexpr TVector operator*(T S, const TVector& V) { return V * S; }
	// No range check: any index other than 0 or 1 reaches Z.
	T& operator[](int32 I) { return I == 0 ? X : (I == 1 ? Y : Z); }
	T operator[](int32 I) const { return I == 0 ? X : (I == 1 ? Y : Z); }

	constexpr T Dot(const TVector& O) const { return X * O.X + Y * O.Y + Z * O.Z; }
	// Order matters, as swapping the operands flips the sign. Forward (1,0,0) cross right (0,1,0)
	// gives up (0,0,1).
	constexpr TVector Cross(const TVector& O) const { return {Y * O.Z - Z * O.Y, Z * O.X - X * O.Z, X * O.Y - Y * O.X}; }
	static constexpr T DotProduct(const TVector& A, const TVector& B) { return A.Dot(B); }
	static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A.Cross(B); }
	T Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
	constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
	T Size2D() const { return std::sqrt(X * X + Y * Y); }
	constexpr T SizeSquared2D() const { return X * X + Y * Y; }
	static T Dist(const TVector& A, const TVector& B) { return (A - B).Size(); }
	static T DistSquared(const TVector& A, const TVector& B) { return (A - B).SizeSquared(); }
	static T Dist2D(const TVector& A, const TVector& B) { return (A - B).Size2D(); }
	// Tests each axis by itself, so the length may slightly exceed Tol: (1, 1, 1) passes with Tol
	// 1 though it is about 1.73 long.
	bool IsNearlyZero(T Tol = T(UE_KINDA_SMALL_NUMBER)) const { return std::abs(X) <= Tol && std::abs(Y) <= Tol && std::abs(Z) <= Tol; }
	bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
	bool Equals(const TVector& O, T Tol = T(UE_KINDA_SMALL_NUMBER)) const
	{
		return std::abs(X - O.X) <= Tol && std::abs(Y - O.Y) <= Tol && std::abs(Z - O.Z) <= Tol;
	}
	// Unit vector, or Fallback when the length is too small to divide by.
	TVector GetSafeNormal(T Tol = T(UE_SMALL_NUMBER), const TVector& Fallback = TVector()) const
	{
		T S = SizeSquared();
		// A vector already of exact unit length comes back bit for bit, without a root or new
		// rounding.
		if (S == T(1)) return *this;
		// Tol is compared with the squared length. It must be above 0 for a zero vector to take
		// the fallback, because the test is strict and the next step divides by the root.
		if (S < Tol) return Fallback;
		return *this * (T(1) / std::sqrt(S));
	}
	// Drops the height before normalising, so a vector pointing straight up returns Fallback,
	// whose own Z is kept as given.
	TVector GetSafeNormal2D(T Tol = T(UE_SMALL_NUMBER), const TVector& Fallback = TVector()) const
	{
		T S = X * X + Y * Y;
		if (S < Tol) return Fallback;
		T F = T(1) / std::sqrt(S);
		return {X * F, Y * F, 0};
	}
	bool Normalize(T Tol = T(UE_SMALL_NUMBER))
	{
		T S = SizeSquared();
		// On false the vector is left as it was. Unlike GetSafeNormal the limit itself counts as
		// too short, so a zero vector is refused even with Tol 0.
		if (S <= Tol) return false;
		*this = *this * (T(1) / std::sqrt(S));
		return true;
	}
	// Rotation of this vector by AngleDeg degrees about a unit Axis (right-handed).
	TVector RotateAngleAxis(T AngleDeg, const TVector& Axis) const
	{
		// Builds the rotation matrix from the axis and angle and multiplies by it. For (1,0,0)
		// turned 90 degrees about (0,0,1), S is 1 and C is 0, so only the ZS term of the second
		// row remains and the result is (0,1,0). An axis that isn't of unit length would also
		// distort the vector.
		T S = std::sin(AngleDeg * T(PI) / T(180)), C = std::cos(AngleDeg * T(PI) / T(180));
		T XX = Axis.X * Axis.X, YY = Axis.Y * Axis.Y, ZZ = Axis.Z * Axis.Z;
		T XY = Axis.X * Axis.Y, YZ = Axis.Y * Axis.Z, ZX = Axis.Z * Axis.X;
		T XS = Axis.X * S, YS = Axis.Y * S, ZS = Axis.Z * S, OMC = T(1) - C;
		return {(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
		        (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
		        (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z};
	}
};

using FVector = TVector<double>;
using FVector3f = TVector<float>;
using FVector3d = TVector<double>;

template <typename T>
struct TVector2
{
	T X = 0, Y = 0;
	constexpr TVector2() = default;
	constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
	template <typename U> constexpr explicit TVector2(const TVector2<U>& O) : X(T(O.X)), Y(T(O.Y)) {}
	constexpr TVector2 operator+(const TVector2& O) const { return {X + O.X, Y + O.Y}; }
	constexpr TVector2 operator-(const TVector2& O) const { return {X - O.X, Y - O.Y}; }
	constexpr TVector2 operator*(T S) const { return {X * S, Y * S}; }
	constexpr TVector2 operator/(T S) const { return {X / S, Y / S}; }
	constexpr TVector2 operator-() const { return {-X, -Y}; }
	TVector2& operator+=(const TVector2& O) { X += O.X; Y += O.Y; return *this; }
	constexpr bool operator==(const TVector2& O) const { return X == O.X && Y == O.Y; }
	constexpr T Dot(const TVector2& O) const { return X * O.X + Y * O.Y; }
	T Size() const { return std::sqrt(X * X + Y * Y); }
	constexpr T SizeSquared() const { return X * X + Y * Y; }
	TVector2 GetSafeNormal(T Tol = T(UE_SMALL_NUMBER)) const
	{
		T S = SizeSquared();
		// Too short to divide by: the result is the zero vector, which callers have to expect in
		// place of a unit one.
		if (S < Tol) return {};
		return *this * (T(1) / std::sqrt(S));
	}
};
using FVector2D = TVector2<double>;
using FVector2f = TVector2<float>;

// Declared ahead because FRotator and FQuat name each other in their conversions.
struct FQuat;

// Pitch about Y (nose up positive), Yaw about Z (+yaw turns right), Roll about X; degrees.
struct FRotator
{
	double Pitch = 0, Yaw = 0, Roll = 0;
	constexpr FRotator() = default;
	constexpr FRotator(double P, double Y, double R) : Pitch(P), Yaw(Y), Roll(R) {}
	static constexpr FRotator ZeroRotator() { return {}; }
	// Compares the stored angles, not the orientation: yaw 0 and yaw 360 are unequal. Normalise
	// both sides first when turns may have built up.
	constexpr bool operator==(const FRotator& O) const { return Pitch == O.Pitch && Yaw == O.Yaw && Roll == O.Roll; }
	// Adds angle by angle without wrapping, so yaw 350 plus 20 is 370. This is not composition of
	// two rotations, for which the quaternion product serves.
	constexpr FRotator operator+(const FRotator& O) const { return {Pitch + O.Pitch, Yaw + O.Yaw, Roll + O.Roll}; }
	constexpr FRotator operator-(const FRotator& O) const { return {Pitch - O.Pitch, Yaw - O.Yaw, Roll - O.Roll}; }
	FVector Vector() const; // forward direction
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	FQuat Quaternion() const;
	static double NormalizeAxis(double Angulo); // into (-180, 180]
	static double ClampAxis(double Angulo);     // into [0, 360)
	FRotator GetNormalized() const { return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)}; }
	bool Equals(const FRotator& O, double Tol = UE_KINDA_SMALL_NUMBER) const;
};

FRotator RotadorDesdeDireccion(const FVector& Direccion); // yaw and pitch of a direction, no roll

struct FQuat
{
	// The default is the identity, no rotation, and not four zeros.
	double X = 0, Y = 0, Z = 0, W = 1;
	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	FQuat(const FVector& Eje, double AnguloRad);
	static constexpr FQuat Identity() { return {0, 0, 0, 1}; }
	// A * B applies B first, then A.
	FQuat operator*(const FQuat& B) const;
	// Only flips the vector part, which inverts the rotation just while the length is 1; normalise
	// first if products have let it drift.
	FQuat Inverse() const { return {-X, -Y, -Z, W}; } // unit quaternions
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }
	FRotator Rotator() const;
	FQuat GetNormalized() const;
	double Size() const { return std::sqrt(X * X + Y * Y + Z * Z + W * W); }
	FVector GetForwardVector() const { return RotateVector({1, 0, 0}); }
	FVector GetRightVector() const { return RotateVector({0, 1, 0}); }
	FVector GetUpVector() const { return RotateVector({0, 0, 1}); }
	bool Equals(const FQuat& O, double Tol = UE_KINDA_SMALL_NUMBER) const;
};

// Rotation, translation and per-axis scale; applied to a point as scale, then rotation, then translation.
struct FTransform
{
	FQuat Rotation;
	FVector Translation;
	// Starts at one, not zero, so that a default transform leaves points where they are.
	FVector Scale3D{1, 1, 1};
	FTransform() = default;
	explicit FTransform(const FVector& T) : Translation(T) {}
	FTransform(const FQuat& R, const FVector& T, const FVector& S = FVector(1, 1, 1)) : Rotation(R), Translation(T), Scale3D(S) {}
	FTransform(const FRotator& R, const FVector& T, const FVector& S = FVector(1, 1, 1)) : Rotation(R.Quaternion()), Translation(T), Scale3D(S) {}
	static FTransform Identity() { return {}; }

	FVector GetLocation() const { return Translation; }
	FVector GetTranslation() const { return Translation; }
	FQuat GetRotation() const { return Rotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetLocation(const FVector& V) { Translation = V; }
	void SetTranslation(const FVector& V) { Translation = V; }
	void SetRotation(const FQuat& Q) { Rotation = Q; }
	void SetScale3D(const FVector& S) { Scale3D = S; }

	// With scale 2, yaw 90 and translation (10,0,0), the point (1,0,0) becomes (2,0,0), then
	// (0,2,0), then (10,2,0).
	FVector TransformPosition(const FVector& P) const { return Rotation.RotateVector(P * Scale3D) + Translation; }
	// Leaves the translation out, as an offset or direction has no position; the scale still
	// changes its length.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(V * Scale3D); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	FVector InverseTransformPosition(const FVector& P) const;
	FVector InverseTransformVector(const FVector& V) const;
	// A * B: first A, then B (the engine's order).
	FTransform operator*(const FTransform& B) const;
	FTransform Inverse() const;
	bool Equals(const FTransform& O, double Tol = UE_KINDA_SMALL_NUMBER) const;
};

// An axis-aligned box. IsValid tells an empty box from one with zero size, but the inline queries
// here don't read it, so check it before trusting their answers.
struct FBox
{
	FVector Min, Max;
	bool IsValid = false;
	FBox() = default;
	// Takes the corners as given without sorting them: A must be the lower one on every axis, or
	// the inside tests accept nothing.
	FBox(const FVector& A, const FVector& B) : Min(A), Max(B), IsValid(true) {}
	FBox& operator+=(const FVector& P);
	FBox& operator+=(const FBox& O);
	FVector GetCenter() const { return (Min + Max) * 0.5; }
	// Half the size, measured from the centre: a side from 0 to 10 gives 5.
	FVector GetExtent() const { return (Max - Min) * 0.5; }
	FVector GetSize() const { return Max - Min; }
	// Strict on all faces, so a box flat on one axis contains no point here, while IsInsideOrOn
	// accepts those lying on it.
	bool IsInside(const FVector& P) const { return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y && P.Z > Min.Z && P.Z < Max.Z; }
	bool IsInsideOrOn(const FVector& P) const { return P.X >= Min.X && P.X <= Max.X && P.Y >= Min.Y && P.Y <= Max.Y && P.Z >= Min.Z && P.Z <= Max.Z; }
	bool Intersect(const FBox& O) const;
	FBox TransformBy(const FTransform& T) const;
	// The same box as TransformBy, equal up to rounding, worked out from the middle and the half sizes
	// through the rotation's matrix: a fraction of the cost, for bounds that only sort out candidates.
	FBox TransformByMatriz(const FTransform& T) const;
	// The box round the corners taken back through T (world to T's local space).
	FBox InverseTransformBy(const FTransform& T) const;
	// Moves every face by D, so each side grows by 2D. The result is marked valid whatever this
	// box was, and a D below minus half a side makes Min and Max cross.
	FBox ExpandBy(double D) const { return FBox(Min - FVector(D), Max + FVector(D)); }
};

struct FColor;

struct FLinearColor
{
	float R = 0, G = 0, B = 0, A = 1;
	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA) {}
	// sRGB bytes as the world tables give them: (c / 255) ^ 2.2.
	static FLinearColor DesdeSRGB(uint8 R8, uint8 G8, uint8 B8, uint8 A8 = 255);
	// The exact sRGB transfer curve, as the engine converts an FColor.
	static FLinearColor FromSRGBColor(const FColor& C);
	// That curve for each of the 256 byte values, decoded once.
	static const float* TablaSRGB();
	FColor ToFColor(bool bSRGB) const;
	// Scales alpha along with the colour; to change brightness alone, restore A afterwards.
	constexpr FLinearColor operator*(float S) const { return {R * S, G * S, B * S, A * S}; }
	constexpr FLinearColor operator*(const FLinearColor& O) const { return {R * O.R, G * O.G, B * O.B, A * O.A}; }
	constexpr FLinearColor operator+(const FLinearColor& O) const { return {R + O.R, G + O.G, B + O.B, A + O.A}; }
	constexpr bool operator==(const FLinearColor& O) const { return R == O.R && G == O.G && B == O.B && A == O.A; }
	bool Equals(const FLinearColor& O, float Tol = 1e-4f) const;
	static const FLinearColor White, Black, Transparent, Red, Green, Blue, Yellow, Gray;
};

// Byte colour in B, G, R, A memory order, as the engine's.
struct FColor
{
	uint8 B = 0, G = 0, R = 0, A = 255;
	constexpr FColor() = default;
	// Arguments come in R, G, B order while the fields lie in B, G, R order, so raw bytes copied
	// into the struct must follow the fields.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	constexpr bool operator==(const FColor& O) const { return R == O.R && G == O.G && B == O.B && A == O.A; }
	// Divides by 255 without undoing the sRGB curve: byte 128 gives about 0.502, where DesdeSRGB's
	// power formula gives about 0.22. Meant for bytes that hold plain data or are already linear.
	FLinearColor ReinterpretAsLinear() const { return {R / 255.f, G / 255.f, B / 255.f, A / 255.f}; }
	static const FColor White, Black, Transparent;
};

struct FMath
{
	// Lo must not exceed Hi. NaN fails both comparisons and passes through unchanged.
	template <typename T> static constexpr T Clamp(T V, T Lo, T Hi) { return V < Lo ? Lo : (V > Hi ? Hi : V); }
	template <typename T> static constexpr T Min(T A, T B) { return A < B ? A : B; }
	template <typename T> static constexpr T Max(T A, T B) { return A > B ? A : B; }
	template <typename T> static constexpr T Abs(T A) { return A < 0 ? -A : A; }
	template <typename T> static constexpr T Square(T A) { return A * A; }
	template <typename T> static constexpr T Sign(T A) { return A > 0 ? T(1) : (A < 0 ? T(-1) : T(0)); }
	// Alpha isn't limited to 0..1, so values outside extrapolate. The result is cast back to T,
	// which truncates integers: from 0 to 5 at 0.5 gives 2.
	template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, U Alpha) { return T(A + (B - A) * Alpha); }
	static double Sqrt(double V) { return std::sqrt(V); }
	static double Sin(double V) { return std::sin(V); }
	static double Cos(double V) { return std::cos(V); }
	static double Tan(double V) { return std::tan(V); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	// Rounding can push the dot product of two unit vectors just past 1, where std::acos would
	// return NaN; the clamp turns that into an angle of 0.
	static double Acos(double V) { return std::acos(Clamp(V, -1.0, 1.0)); }
	static double Asin(double V) { return std::asin(Clamp(V, -1.0, 1.0)); }
	static double Exp(double V) { return std::exp(V); }
	static double Loge(double V) { return std::log(V); }
	static double Pow(double A, double B) { return std::pow(A, B); }
	// A zero divisor gives 0 instead of NaN. The result keeps the sign of A: Fmod(-90, 360) is
	// -90.
	static double Fmod(double A, double B) { return B == 0 ? 0 : std::fmod(A, B); }
	// A double cut to an integer type as a cast does, except that values past the type's
	// range stop at its ends and NaN gives 0: a plain cast of those is undefined.
	template <typename T> static constexpr T TruncSaturado(double V)
	{
		// NaN is the one value that differs from itself.
		if (!(V == V)) return T(0);
		// The comparison has to include equality: the int64 maximum, 2^63 - 1, rounds up to 2^63
		// as a double, and casting that value would already overflow.
		if (V >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
		if (V <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
		return T(V);
	}
	// Rounds towards minus infinity, unlike TruncToInt: -0.5 gives -1 here and 0 there.
	static int32 FloorToInt(double V) { return TruncSaturado<int32>(std::floor(V)); }
	static int32 CeilToInt(double V) { return TruncSaturado<int32>(std::ceil(V)); }
	// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
	static int32 RoundToInt(double V) { return TruncSaturado<int32>(std::floor(V + 0.5)); }
	static int32 TruncToInt(double V) { return TruncSaturado<int32>(V); }
	static int64 FloorToInt64(double V) { return TruncSaturado<int64>(std::floor(V)); }
	static double FloorToDouble(double V) { return std::floor(V); }
	// Stays non-negative for negative input, because it subtracts the floor: -0.25 gives 0.75.
	static double Frac(double V) { return V - std::floor(V); }
	// The tolerance is absolute, not relative to A and B, and its default is far tighter than the
	// 1e-4 of the vector comparisons.
	static bool IsNearlyEqual(double A, double B, double Tol = UE_SMALL_NUMBER) { return std::abs(A - B) <= Tol; }
	static bool IsNearlyZero(double A, double Tol = UE_SMALL_NUMBER) { return std::abs(A) <= Tol; }
	static constexpr double DegreesToRadians(double D) { return D * (PI / 180.0); }
	static constexpr double RadiansToDegrees(double R) { return R * (180.0 / PI); }
	static double UnwindDegrees(double A);
	// Shortest signed difference B - A in degrees, in (-180, 180].
	static double FindDeltaAngleDegrees(double A, double B);
	// Moves Current towards Target by a fraction of the distance set by Speed per second;
	// Speed <= 0 jumps to the target.
	static double FInterpTo(double Current, double Target, double DeltaTime, double Speed);
	// Moves Current towards Target at a constant Speed per second, never past it.
	static double FInterpConstantTo(double Current, double Target, double DeltaTime, double Speed);
	static FVector VInterpTo(const FVector& Current, const FVector& Target, double DeltaTime, double Speed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, double DeltaTime, double Speed);
	static double GetMappedRangeValueClamped(double InA, double InB, double OutA, double OutB, double V);
	static double SmoothStep(double A, double B, double X);
};
