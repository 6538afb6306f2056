#pragma once
// Objects outside any world that the engine ticks once a frame, after the world, while they
// say they are tickable. An object registers itself when made and leaves when destroyed.
#include "CoreMinimal.h"

class FTickableGameObject
{
public:
	FTickableGameObject();
	virtual ~FTickableGameObject();
	FTickableGameObject(const FTickableGameObject&) = delete;
	FTickableGameObject& operator=(const FTickableGameObject&) = delete;

	virtual void Tick(float DeltaTime) = 0;
	virtual bool IsTickable() const { return true; }

	// Ticks every registered object that is tickable now; one made or destroyed during the
	// pass is ticked from the next frame on.
	static void TickObjects(float DeltaTime);
};
