#include "MulvoGlobalCoord.h"
#include "RegionDelMundo.h"

#include "Objects/Registry.h"

#include <cmath>

FVector FMulvoGlobalCoord::AVectorLocal(const FMulvoGlobalCoord& Origen) const
{
	// Unsigned subtraction wraps instead of overflowing; the result is read back as signed.
	auto Diferencia = [](int64 A, int64 B) { return int64(uint64(A) - uint64(B)); };
	return {double(Diferencia(XMm, Origen.XMm)) * 0.1, double(Diferencia(YMm, Origen.YMm)) * 0.1,
	        double(Diferencia(ZMm, Origen.ZMm)) * 0.1};
}

FMulvoGlobalCoord FMulvoGlobalCoord::DesdeVectorLocal(const FVector& V, const FMulvoGlobalCoord& Origen)
{
	// An engine vector can be anything (NaN from a bad normal, a body flung far away): the
	// millimetres are clamped to int64, NaN counts as the origin, and the sum wraps like the
	// difference above, so no value is undefined and every one in range is unchanged.
	auto Eje = [](double Cm, int64 O) { return int64(uint64(FMath::FloorToInt64(Cm * 10.0 + 0.5)) + uint64(O)); };
	return {Eje(V.X, Origen.XMm), Eje(V.Y, Origen.YMm), Eje(V.Z, Origen.ZMm)};
}

bool mulvo::VectorEnLaRegion(const FVector& V, const FMulvoGlobalCoord& Origen)
{
	// Checked in centimetres first, so no huge value is turned into an integer.
	const double Lejos = double(LimiteDeLaRegionMm) * 0.2; // cm: the region from an origin inside it, with room
	for (double C : {V.X, V.Y, V.Z})
		if (!std::isfinite(C) || std::abs(C) > Lejos) return false;
	return EnLaRegion(FMulvoGlobalCoord::DesdeVectorLocal(V, Origen));
}

FString FMulvoGlobalCoord::ToString() const
{
	return FString::Printf("x=%lld mm  y=%lld mm  z=%lld mm  celda=(%d, %d)", (long long)XMm, (long long)YMm, (long long)ZMm,
	                       mulvo::CeldaDeMm(XMm), mulvo::CeldaDeMm(YMm));
}

UScriptStruct* FMulvoGlobalCoord::StaticStruct()
{
	static UScriptStruct S("MulvoGlobalCoord", int32(sizeof(FMulvoGlobalCoord)),
		UScriptStruct::FOperaciones{
			[](void* P) { *static_cast<FMulvoGlobalCoord*>(P) = FMulvoGlobalCoord(); },
			[](void*) {},
			[](void* Destino, const void* Origen, int32 N) {
				auto* D = static_cast<FMulvoGlobalCoord*>(Destino);
				auto* O = static_cast<const FMulvoGlobalCoord*>(Origen);
				for (int32 I = 0; I < N; ++I) { D[I].XMm = O[I].XMm; D[I].YMm = O[I].YMm; D[I].ZMm = O[I].ZMm; }
				return true;
			}});
	static bool bPropiedades = [] {
		for (const char* N : {"XMm", "YMm", "ZMm"}) S.Propiedades.Add({N, "int64", 0});
		return true;
	}();
	(void)bPropiedades;
	return &S;
}
