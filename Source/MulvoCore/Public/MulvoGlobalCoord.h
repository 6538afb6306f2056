#pragma once
// A world position in whole millimetres, turned into an engine vector (cm,
// relative to the moving origin) only when it is handed to the engine.
#include "CoreMinimal.h"

class UScriptStruct;

struct FMulvoGlobalCoord
{
	int64 XMm = 0;
	int64 YMm = 0;
	int64 ZMm = 0;

	constexpr FMulvoGlobalCoord() = default;
	constexpr FMulvoGlobalCoord(int64 X, int64 Y, int64 Z) : XMm(X), YMm(Y), ZMm(Z) {}

	// (this - Origen) in centimetres; the difference is taken in integers first,
	// so positions far from zero keep their precision near the origin.
	FVector AVectorLocal(const FMulvoGlobalCoord& Origen) const;
	// floor(V * 10 + 0.5) per axis plus the origin: nearest millimetre, exact halves up.
	static FMulvoGlobalCoord DesdeVectorLocal(const FVector& V, const FMulvoGlobalCoord& Origen);
	// "x=%lld mm  y=%lld mm  z=%lld mm  celda=(%d, %d)"
	FString ToString() const;

	static UScriptStruct* StaticStruct();
};

namespace mulvo
{
	// floor(Mm / 1,000,000): the 1 km cell of a coordinate, rounding down for negatives too.
	constexpr int32 CeldaDeMm(int64 Mm)
	{
		int64 Q = Mm / 1000000;
		if (Mm % 1000000 < 0) --Q;
		return int32(Q);
	}
}
