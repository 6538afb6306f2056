#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"

#include "Framework/World.h"
#include "Platform/Ticker.h"

namespace mulvo::consola
{
	void Despues(const TArray<FString>& Args, UWorld* Mundo)
	{
		if (Args.Num() < 2) return;
		float Retraso = float(FCString::Atod(*Args[0]));
		if (!(Retraso > 0.f)) Retraso = 0.f; // negative and non-numbers run at the next tick
		const FString Linea = UnirDesde(Args, 1);
		const TWeakObjectPtr<UWorld> MundoDebil(Mundo);
		// The core ticker keeps running while the game is paused; the callback fires once.
		FTSTicker::GetCoreTicker().AddTicker(
			[Linea, MundoDebil](float) {
				UWorld* W = MundoDebil.Get();
				if (!W) return false;
				APlayerController* PC = W->GetFirstPlayerController();
				if (!PC) return false;
				PC->ConsoleCommand(Linea, true);
				return false;
			},
			Retraso);
	}
}
