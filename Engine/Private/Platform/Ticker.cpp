/*
 * Runs delegates after a delay, again and again while they return true. Removal only marks an
 * entry, and Tick drops marked ones at its end.
 */
#include "Platform/Ticker.h"

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker T;
	return T;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(FTickerDelegate Delegado, float Delay)
{
	auto E = std::make_shared<FEntrada>();
	E->Id = SiguienteId++;
	E->Delegado = std::move(Delegado);
	E->Retraso = Delay > 0.f ? double(Delay) : 0.0;
	E->Espera = E->Retraso;
	Entradas.Add(E);
	return {E->Id};
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	for (auto& E : Entradas)
		if (E->Id == Handle.Id) E->bQuitado = true;
}

void FTSTicker::Tick(float DeltaTime)
{
	// Callbacks added during this tick wait for the next one.
	TArray<std::shared_ptr<FEntrada>> Ahora = Entradas;
	for (auto& E : Ahora)
	{
		// Entries are shared with Entradas, so one removed by an earlier callback in this tick is
		// skipped.
		if (E->bQuitado) continue;
		E->Espera -= DeltaTime;
		if (E->Espera > 0.0) continue;
		const bool bSeguir = E->Delegado ? E->Delegado(DeltaTime) : false;
		// Overshoot is not carried over: delay 1.0 with ticks of 0.6 fires at 1.2, then 2.4.
		if (bSeguir) E->Espera = E->Retraso;
		else E->bQuitado = true;
	}
	TArray<std::shared_ptr<FEntrada>> Vivas;
	for (auto& E : Entradas)
		if (!E->bQuitado) Vivas.Add(E);
	Entradas = std::move(Vivas);
}
