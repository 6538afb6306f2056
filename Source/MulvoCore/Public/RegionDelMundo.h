#pragma once
// Where a position may lie: the region around its centre that the cell, ground and noise
// arithmetic holds. Nothing outside it is handed to the cell builders.
#include "MulvoGlobalCoord.h"

namespace mulvo
{
	// 20,000 km either way, half the earth's round: beyond any journey of the game and well within
	// what the arithmetic holds. Heights within 1,000 km either way.
	inline constexpr int64 LimiteDeLaRegionMm = 20'000'000'000;
	inline constexpr int64 LimiteDeAlturaMm = 1'000'000'000;
	constexpr bool EnLaRegion(const FMulvoGlobalCoord& P)
	{
		return P.XMm >= -LimiteDeLaRegionMm && P.XMm <= LimiteDeLaRegionMm && P.YMm >= -LimiteDeLaRegionMm && P.YMm <= LimiteDeLaRegionMm &&
		       P.ZMm >= -LimiteDeAlturaMm && P.ZMm <= LimiteDeAlturaMm;
	}
	// An engine position (cm from the origin) that is a finite number on every axis and lies in the region.
	bool VectorEnLaRegion(const FVector& V, const FMulvoGlobalCoord& Origen);
}
