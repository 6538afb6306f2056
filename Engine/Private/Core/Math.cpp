#include "Core/Math.h"

#include <array>
#include <cmath>

namespace
{
	constexpr double GradARad = PI / 180.0;
	constexpr double RadAGrad = 180.0 / PI;
}

// --- FRotator ---

double FRotator::ClampAxis(double A)
{
	A = std::fmod(A, 360.0);
	if (A < 0.0) A += 360.0;
	return A;
}

double FRotator::NormalizeAxis(double A)
{
	A = ClampAxis(A);
	if (A > 180.0) A -= 360.0;
	return A;
}

FVector FRotator::Vector() const
{
	const double CP = std::cos(Pitch * GradARad), SP = std::sin(Pitch * GradARad);
	const double CY = std::cos(Yaw * GradARad), SY = std::sin(Yaw * GradARad);
	return {CP * CY, CP * SY, SP};
}

FVector FRotator::RotateVector(const FVector& V) const
{
	const double CP = std::cos(Pitch * GradARad), SP = std::sin(Pitch * GradARad);
	const double CY = std::cos(Yaw * GradARad), SY = std::sin(Yaw * GradARad);
	const double CR = std::cos(Roll * GradARad), SR = std::sin(Roll * GradARad);
	const FVector EjeX{CP * CY, CP * SY, SP};
	const FVector EjeY{SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP};
	const FVector EjeZ{-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP};
	return EjeX * V.X + EjeY * V.Y + EjeZ * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const { return Quaternion().UnrotateVector(V); }

FQuat FRotator::Quaternion() const
{
	// Most rotators leave an angle at zero (a body's heading, a limb's bend): its sine is that zero, with its
	// sign, and its cosine one, as sin and cos give them.
	const auto SenoYCoseno = [](double A, double& S, double& C) {
		if (A == 0.0) S = A, C = 1.0;
		else S = std::sin(A), C = std::cos(A);
	};
	const double H = GradARad * 0.5;
	double SP, CP, SY, CY, SR, CR;
	SenoYCoseno(Pitch * H, SP, CP);
	SenoYCoseno(Yaw * H, SY, CY);
	SenoYCoseno(Roll * H, SR, CR);
	return {CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY};
}

bool FRotator::Equals(const FRotator& O, double Tol) const
{
	return std::abs(NormalizeAxis(Pitch - O.Pitch)) <= Tol && std::abs(NormalizeAxis(Yaw - O.Yaw)) <= Tol &&
	       std::abs(NormalizeAxis(Roll - O.Roll)) <= Tol;
}

FRotator RotadorDesdeDireccion(const FVector& D)
{
	return {std::atan2(D.Z, std::sqrt(D.X * D.X + D.Y * D.Y)) * RadAGrad, std::atan2(D.Y, D.X) * RadAGrad, 0.0};
}

// --- FQuat ---

FQuat::FQuat(const FVector& Eje, double AnguloRad)
{
	const double S = std::sin(AnguloRad * 0.5);
	X = Eje.X * S;
	Y = Eje.Y * S;
	Z = Eje.Z * S;
	W = std::cos(AnguloRad * 0.5);
}

FQuat FQuat::operator*(const FQuat& B) const
{
	const FQuat& A = *this;
	return {A.W * B.X + A.X * B.W + A.Y * B.Z - A.Z * B.Y, A.W * B.Y - A.X * B.Z + A.Y * B.W + A.Z * B.X,
	        A.W * B.Z + A.X * B.Y - A.Y * B.X + A.Z * B.W, A.W * B.W - A.X * B.X - A.Y * B.Y - A.Z * B.Z};
}

FVector FQuat::RotateVector(const FVector& V) const
{
	const FVector Q{X, Y, Z};
	const FVector T = Q.Cross(V) * 2.0;
	return V + T * W + Q.Cross(T);
}

FRotator FQuat::Rotator() const
{
	const double Prueba = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);
	const double Umbral = 0.4999995;
	FRotator R;
	R.Yaw = std::atan2(YawY, YawX) * RadAGrad;
	if (Prueba < -Umbral)
	{
		R.Pitch = -90.0;
		R.Roll = FRotator::NormalizeAxis(-R.Yaw - 2.0 * std::atan2(X, W) * RadAGrad);
	}
	else if (Prueba > Umbral)
	{
		R.Pitch = 90.0;
		R.Roll = FRotator::NormalizeAxis(R.Yaw - 2.0 * std::atan2(X, W) * RadAGrad);
	}
	else
	{
		R.Pitch = std::asin(2.0 * Prueba) * RadAGrad;
		R.Roll = std::atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)) * RadAGrad;
	}
	return R;
}

FQuat FQuat::GetNormalized() const
{
	const double S = Size();
	if (S < UE_SMALL_NUMBER) return Identity();
	return {X / S, Y / S, Z / S, W / S};
}

bool FQuat::Equals(const FQuat& O, double Tol) const
{
	auto Cerca = [Tol](const FQuat& A, const FQuat& B) {
		return std::abs(A.X - B.X) <= Tol && std::abs(A.Y - B.Y) <= Tol && std::abs(A.Z - B.Z) <= Tol && std::abs(A.W - B.W) <= Tol;
	};
	return Cerca(*this, O) || Cerca(*this, FQuat(-O.X, -O.Y, -O.Z, -O.W));
}

// --- FTransform ---

FVector FTransform::InverseTransformPosition(const FVector& P) const
{
	const FVector R = Rotation.UnrotateVector(P - Translation);
	return {Scale3D.X != 0 ? R.X / Scale3D.X : 0.0, Scale3D.Y != 0 ? R.Y / Scale3D.Y : 0.0, Scale3D.Z != 0 ? R.Z / Scale3D.Z : 0.0};
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	const FVector R = Rotation.UnrotateVector(V);
	return {Scale3D.X != 0 ? R.X / Scale3D.X : 0.0, Scale3D.Y != 0 ? R.Y / Scale3D.Y : 0.0, Scale3D.Z != 0 ? R.Z / Scale3D.Z : 0.0};
}

FTransform FTransform::operator*(const FTransform& B) const
{
	FTransform R;
	R.Rotation = B.Rotation * Rotation;
	R.Scale3D = Scale3D * B.Scale3D;
	R.Translation = B.Rotation.RotateVector(B.Scale3D * Translation) + B.Translation;
	return R;
}

FTransform FTransform::Inverse() const
{
	FTransform R;
	R.Rotation = Rotation.Inverse();
	R.Scale3D = {Scale3D.X != 0 ? 1.0 / Scale3D.X : 0.0, Scale3D.Y != 0 ? 1.0 / Scale3D.Y : 0.0, Scale3D.Z != 0 ? 1.0 / Scale3D.Z : 0.0};
	R.Translation = R.Scale3D * R.Rotation.RotateVector(-Translation);
	return R;
}

bool FTransform::Equals(const FTransform& O, double Tol) const
{
	return Rotation.Equals(O.Rotation, Tol) && Translation.Equals(O.Translation, Tol) && Scale3D.Equals(O.Scale3D, Tol);
}

// --- FBox ---

FBox& FBox::operator+=(const FVector& P)
{
	if (!IsValid) { Min = Max = P; IsValid = true; return *this; }
	Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z)};
	Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z)};
	return *this;
}

FBox& FBox::operator+=(const FBox& O)
{
	if (!O.IsValid) return *this;
	*this += O.Min;
	*this += O.Max;
	return *this;
}

bool FBox::Intersect(const FBox& O) const
{
	return IsValid && O.IsValid && Min.X <= O.Max.X && Max.X >= O.Min.X && Min.Y <= O.Max.Y && Max.Y >= O.Min.Y &&
	       Min.Z <= O.Max.Z && Max.Z >= O.Min.Z;
}

namespace
{
	// The box round the eight corners of B, each taken through F.
	template <typename F> FBox CajaDeEsquinas(const FBox& B, F&& Llevar)
	{
		if (!B.IsValid) return B;
		FBox R;
		for (int32 I = 0; I < 8; ++I) R += Llevar(FVector{(I & 1) ? B.Max.X : B.Min.X, (I & 2) ? B.Max.Y : B.Min.Y, (I & 4) ? B.Max.Z : B.Min.Z});
		return R;
	}
}

FBox FBox::TransformBy(const FTransform& T) const
{
	// Without a rotation each corner's coordinate is its scaled one plus the translation: the
	// rotation of a point by the identity adds only zeros, which change nothing but the sign of a
	// zero. Where that sign could reach the result (a zero scaled coordinate and a zero translation)
	// the corners go through the rotation as any transform's do.
	const FQuat& Q = T.Rotation;
	if (IsValid && Q.X == 0 && Q.Y == 0 && Q.Z == 0 && Q.W == 1)
	{
		FVector Bajo, Alto;
		bool bExacta = true;
		for (int32 K = 0; K < 3 && bExacta; ++K)
		{
			const double A = Min[K] * T.Scale3D[K], B = Max[K] * T.Scale3D[K];
			const double X = A + T.Translation[K], Y = B + T.Translation[K];
			bExacta = !(T.Translation[K] == 0 && (A == 0 || B == 0)) && X == X && Y == Y;
			(K == 0 ? Bajo.X : K == 1 ? Bajo.Y : Bajo.Z) = std::min(X, Y);
			(K == 0 ? Alto.X : K == 1 ? Alto.Y : Alto.Z) = std::max(X, Y);
		}
		if (bExacta) return FBox(Bajo, Alto);
	}
	return CajaDeEsquinas(*this, [&](const FVector& P) { return T.TransformPosition(P); });
}

FBox FBox::TransformByMatriz(const FTransform& T) const
{
	if (!IsValid) return *this;
	const FQuat& Q = T.Rotation;
	// The rotation applies v + 2w (q x v) + 2 q x (q x v): these are its rows.
	const double X = Q.X, Y = Q.Y, Z = Q.Z, W = Q.W;
	const double M[3][3] = {{1.0 - 2.0 * (Y * Y + Z * Z), 2.0 * (X * Y - W * Z), 2.0 * (X * Z + W * Y)},
	                        {2.0 * (X * Y + W * Z), 1.0 - 2.0 * (X * X + Z * Z), 2.0 * (Y * Z - W * X)},
	                        {2.0 * (X * Z - W * Y), 2.0 * (Y * Z + W * X), 1.0 - 2.0 * (X * X + Y * Y)}};
	const FVector C = (Min + Max) * 0.5 * T.Scale3D;
	const FVector E = (Max - Min) * 0.5 * T.Scale3D;
	const double Ce[3] = {C.X, C.Y, C.Z}, Ee[3] = {std::abs(E.X), std::abs(E.Y), std::abs(E.Z)}, Tr[3] = {T.Translation.X, T.Translation.Y, T.Translation.Z};
	double Lo[3], Hi[3];
	for (int32 I = 0; I < 3; ++I)
	{
		const double Medio = M[I][0] * Ce[0] + M[I][1] * Ce[1] + M[I][2] * Ce[2] + Tr[I];
		const double Mitad = std::abs(M[I][0]) * Ee[0] + std::abs(M[I][1]) * Ee[1] + std::abs(M[I][2]) * Ee[2];
		Lo[I] = Medio - Mitad, Hi[I] = Medio + Mitad;
	}
	return FBox(FVector(Lo[0], Lo[1], Lo[2]), FVector(Hi[0], Hi[1], Hi[2]));
}

FBox FBox::InverseTransformBy(const FTransform& T) const { return CajaDeEsquinas(*this, [&](const FVector& P) { return T.InverseTransformPosition(P); }); }


// --- colours ---

const FLinearColor FLinearColor::White{1, 1, 1, 1};
const FLinearColor FLinearColor::Black{0, 0, 0, 1};
const FLinearColor FLinearColor::Transparent{0, 0, 0, 0};
const FLinearColor FLinearColor::Red{1, 0, 0, 1};
const FLinearColor FLinearColor::Green{0, 1, 0, 1};
const FLinearColor FLinearColor::Blue{0, 0, 1, 1};
const FLinearColor FLinearColor::Yellow{1, 1, 0, 1};
const FLinearColor FLinearColor::Gray{0.5f, 0.5f, 0.5f, 1};
const FColor FColor::White{255, 255, 255, 255};
const FColor FColor::Black{0, 0, 0, 255};
const FColor FColor::Transparent{0, 0, 0, 0};

FLinearColor FLinearColor::DesdeSRGB(uint8 R8, uint8 G8, uint8 B8, uint8 A8)
{
	auto F = [](uint8 C) { return float(std::pow(C / 255.0, 2.2)); };
	return {F(R8), F(G8), F(B8), A8 / 255.f};
}

const float* FLinearColor::TablaSRGB()
{
	static const std::array<float, 256> Tabla = [] {
		std::array<float, 256> T{};
		for (int32 V = 0; V < 256; ++V)
		{
			const double X = V / 255.0;
			T[size_t(V)] = float(X <= 0.04045 ? X / 12.92 : std::pow((X + 0.055) / 1.055, 2.4));
		}
		return T;
	}();
	return Tabla.data();
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& C)
{
	// From the table: the HUD decodes its colours every frame.
	const float* Tabla = TablaSRGB();
	return {Tabla[C.R], Tabla[C.G], Tabla[C.B], C.A / 255.f};
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	auto F = [bSRGB](float V) {
		// NaN passes through std::clamp, and a NaN cast to uint8 is undefined: it saturates to 0.
		double X = std::clamp(double(V), 0.0, 1.0);
		if (bSRGB) X = X <= 0.0031308 ? X * 12.92 : 1.055 * std::pow(X, 1.0 / 2.4) - 0.055;
		return FMath::TruncSaturado<uint8>(std::floor(X * 255.999));
	};
	return FColor(F(R), F(G), F(B), FMath::TruncSaturado<uint8>(std::floor(std::clamp(double(A), 0.0, 1.0) * 255.999)));
}

bool FLinearColor::Equals(const FLinearColor& O, float Tol) const
{
	return std::abs(R - O.R) <= Tol && std::abs(G - O.G) <= Tol && std::abs(B - O.B) <= Tol && std::abs(A - O.A) <= Tol;
}

// --- FMath ---

double FMath::UnwindDegrees(double A)
{
	A = std::fmod(A, 360.0);
	if (A > 180.0) A -= 360.0;
	else if (A <= -180.0) A += 360.0;
	return A;
}

double FMath::FindDeltaAngleDegrees(double A, double B) { return UnwindDegrees(B - A); }

double FMath::FInterpTo(double Current, double Target, double DeltaTime, double Speed)
{
	if (Speed <= 0.0) return Target;
	const double Dist = Target - Current;
	if (Dist * Dist < UE_SMALL_NUMBER) return Target;
	return Current + Dist * Clamp(DeltaTime * Speed, 0.0, 1.0);
}

double FMath::FInterpConstantTo(double Current, double Target, double DeltaTime, double Speed)
{
	const double Dist = Target - Current;
	if (Dist * Dist < UE_SMALL_NUMBER) return Target;
	const double Paso = Speed * DeltaTime;
	return Current + Clamp(Dist, -Paso, Paso);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, double DeltaTime, double Speed)
{
	if (Speed <= 0.0) return Target;
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER) return Target;
	return Current + Dist * Clamp(DeltaTime * Speed, 0.0, 1.0);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, double DeltaTime, double Speed)
{
	if (Speed <= 0.0) return Target;
	const double A = Clamp(DeltaTime * Speed, 0.0, 1.0);
	return {Current.Pitch + FindDeltaAngleDegrees(Current.Pitch, Target.Pitch) * A,
	        Current.Yaw + FindDeltaAngleDegrees(Current.Yaw, Target.Yaw) * A,
	        Current.Roll + FindDeltaAngleDegrees(Current.Roll, Target.Roll) * A};
}

double FMath::GetMappedRangeValueClamped(double InA, double InB, double OutA, double OutB, double V)
{
	const double Div = InB - InA;
	const double T = Div == 0.0 ? (V >= InB ? 1.0 : 0.0) : Clamp((V - InA) / Div, 0.0, 1.0);
	return OutA + (OutB - OutA) * T;
}

double FMath::SmoothStep(double A, double B, double X)
{
	if (X < A) return 0.0;
	if (X >= B) return 1.0;
	const double F = (X - A) / (B - A);
	return F * F * (3.0 - 2.0 * F);
}
