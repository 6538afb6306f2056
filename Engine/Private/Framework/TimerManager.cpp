/*
 * Runs callbacks after a delay, once or in a loop, as Tick counts down the time left. Timers are
 * shared pointers with a live flag, so a callback can set or clear timers while Tick walks its
 * copy.
 */
#include "Framework/TimerManager.h"

void FTimerManager::SetTimer(FTimerHandle& Handle, std::function<void()> Callback, float Rate, bool bLoop, float FirstDelay)
{
	// Setting a handle again replaces its timer, and a rate of zero or less just clears it.
	ClearTimer(Handle);
	if (Rate <= 0.f) return;
	auto T = std::make_shared<FTimer>();
	T->Id = SiguienteId++;
	T->Callback = std::move(Callback);
	T->Rate = Rate;
	T->bLoop = bLoop;
	T->Restante = FirstDelay >= 0.f ? FirstDelay : Rate;
	Timers.Add(T);
	Handle.Id = T->Id;
}

void FTimerManager::ClearTimer(FTimerHandle& Handle)
{
	for (auto& T : Timers)
		if (T->Id == Handle.Id) T->bVivo = false;
	QuitarMuertos();
	Handle.Invalidate();
}

const FTimerManager::FTimer* FTimerManager::BuscarVivo(FTimerHandle Handle) const
{
	for (auto& T : Timers)
		if (T->Id == Handle.Id && T->bVivo) return T.get();
	return nullptr;
}

void FTimerManager::QuitarMuertos()
{
	Timers.erase(std::remove_if(Timers.begin(), Timers.end(), [](auto& T) { return !T->bVivo; }), Timers.end());
}

bool FTimerManager::IsTimerActive(FTimerHandle Handle) const { return BuscarVivo(Handle) != nullptr; }

float FTimerManager::GetTimerRemaining(FTimerHandle Handle) const
{
	const FTimer* T = BuscarVivo(Handle);
	return T ? float(T->Restante) : -1.f;
}

void FTimerManager::Tick(double DeltaTime)
{
	TArray<std::shared_ptr<FTimer>> Ahora = Timers;
	for (auto& T : Ahora)
	{
		if (!T->bVivo) continue;
		T->Restante -= DeltaTime;
		// A looping timer whose rate is shorter than the frame fires once per frame, not in a burst.
		if (T->Restante > 0.0) continue;
		// Skips the periods already missed: with a rate of 0.5 and -1.2 left, three periods are
		// added and 0.3 remains. Settled before the callback, which may clear or set this same
		// timer.
		if (T->bLoop) T->Restante += T->Rate * std::max(1.0, std::ceil(-T->Restante / T->Rate));
		else T->bVivo = false;
		if (T->Callback) T->Callback();
	}
	QuitarMuertos();
}
