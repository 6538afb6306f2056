#pragma once
// The core ticker: application-level callbacks that run every frame, also while
// the game is paused. A callback returns true to stay registered.
#include "CoreMinimal.h"

#include <functional>

using FTickerDelegate = std::function<bool(float DeltaTime)>;

class FTSTicker
{
public:
	struct FDelegateHandle { int64 Id = 0; bool IsValid() const { return Id != 0; } };

	static FTSTicker& GetCoreTicker();
	// Calls the delegate once Delay seconds have passed, then every Delay seconds while it returns true.
	FDelegateHandle AddTicker(FTickerDelegate Delegado, float Delay = 0.f);
	void RemoveTicker(FDelegateHandle Handle);
	void Tick(float DeltaTime);
	int32 NumTickers() const { return Entradas.Num(); }
	void Reset() { Entradas.Reset(); }

private:
	struct FEntrada { int64 Id; FTickerDelegate Delegado; double Retraso; double Espera; bool bQuitado = false; };
	TArray<std::shared_ptr<FEntrada>> Entradas;
	int64 SiguienteId = 1;
};
