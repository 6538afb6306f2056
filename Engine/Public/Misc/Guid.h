#pragma once
// A 128-bit identifier. Real-time runs draw it from the system's random source;
// fixed-step runs make it from the run seed and a counter, so a replay gets the
// same identifiers in the same order.
#include "CoreMinimal.h"

struct FGuid
{
	uint32 A = 0, B = 0, C = 0, D = 0;
	static FGuid NewGuid();
	bool IsValid() const { return (A | B | C | D) != 0; }
	friend bool operator==(const FGuid&, const FGuid&) = default;
};
