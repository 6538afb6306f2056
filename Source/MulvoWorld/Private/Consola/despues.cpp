#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/comando_diferido.h"

#include "Console/ConsoleManager.h"
#include "Framework/Canvas.h"
#include "Framework/World.h"
#include "Platform/Ticker.h"

namespace mulvo::escena
{
	namespace
	{
		// The log as the output of a line run with nobody at the console.
		class FSalidaAlRegistro : public FOutputDevice
		{
		public:
			void Log(const FString& Linea) override { UE_LOG(LogTemp, Log, "%s", *Linea); }
		};
	}

	void ejecutar_comando_diferido(const TWeakObjectPtr<UWorld>& Mundo, const FString& Linea)
	{
		UWorld* W = Mundo.Get();
		if (!W || !GEngine) return;
		// A delayed line's output is the console's, as the line's would have been typed then.
		FLog::FSalidaDeConsola Salida;
		FSalidaAlRegistro Registro;
		Registro.Log(FString::Printf("Comando: %s", *Linea));
		if (!IConsoleManager::Get().ProcessUserConsoleInput(*Linea, Registro, W))
			Registro.Log(MensajeDeComandoDesconocido(Linea));
	}
}

namespace mulvo::consola
{
	void EjecutarMasTarde(const TArray<FString>& Args, UWorld* Mundo)
	{
		if (Args.Num() < 2) return;
		float Retraso = float(FCString::Atod(*Args[0]));
		if (!(Retraso > 0.f)) Retraso = 0.f; // negative and non-numbers run at the next tick
		const FString Linea = UnirDesde(Args, 1);
		const TWeakObjectPtr<UWorld> MundoDebil(Mundo);
		// The core ticker keeps running while the game is paused; the callback fires once.
		FTSTicker::GetCoreTicker().AddTicker(
			[Linea, MundoDebil](float) {
				mulvo::escena::ejecutar_comando_diferido(MundoDebil, Linea);
				return false;
			},
			Retraso);
	}
}
