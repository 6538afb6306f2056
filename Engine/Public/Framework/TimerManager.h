#pragma once
// World timers: one-shot and looping callbacks on world time (they stop while paused).
#include "CoreMinimal.h"

#include <functional>

struct FTimerHandle
{
	uint64 Id = 0;
	bool IsValid() const { return Id != 0; }
	void Invalidate() { Id = 0; }
	bool operator==(const FTimerHandle& O) const { return Id == O.Id; }
};

class FTimerManager
{
public:
	// Fires first after FirstDelay (Rate when negative), then every Rate seconds when looping.
	// A rate of 0 or less clears the handle instead.
	void SetTimer(FTimerHandle& Handle, std::function<void()> Callback, float Rate, bool bLoop, float FirstDelay = -1.f);
	void ClearTimer(FTimerHandle& Handle);
	bool IsTimerActive(FTimerHandle Handle) const;
	float GetTimerRemaining(FTimerHandle Handle) const;
	void ClearAllTimers() { Timers.Reset(); }
	int32 NumTimers() const { return Timers.Num(); }
	void Tick(double DeltaTime);

private:
	struct FTimer { uint64 Id; std::function<void()> Callback; double Rate; bool bLoop; double Restante; bool bVivo = true; };
	const FTimer* BuscarVivo(FTimerHandle Handle) const;
	void QuitarMuertos();
	TArray<std::shared_ptr<FTimer>> Timers;
	uint64 SiguienteId = 1;
};
