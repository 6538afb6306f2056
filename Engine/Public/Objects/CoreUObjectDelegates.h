#pragma once
// Engine events around loading a map: before it starts (with the map's name) and
// once the world is up.
#include "Core/Delegates.h"
#include "CoreMinimal.h"

class UWorld;

struct FCoreUObjectDelegates
{
	static TMulticastDelegate<const FString&> PreLoadMap;
	static TMulticastDelegate<UWorld*> PostLoadMapWithWorld;
};
