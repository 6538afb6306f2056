#include "Consola/MulvoComandos.h"

#include "Console/ConsoleManager.h"
#include "Objects/Registry.h"

namespace mulvo::consola
{
	void RegistrarTabla(std::span<const FFilaDeComando> Tabla)
	{
		IConsoleManager& CM = IConsoleManager::Get();
		for (const FFilaDeComando& F : Tabla)
		{
			FManejadorDeComando H = F.Manejador;
			IConsoleCommand* C = nullptr;
			switch (F.Forma)
			{
			case EFormaDeComando::MundoYArgumentos:
				C = CM.RegisterConsoleCommand(F.Nombre, F.Ayuda, FConsoleCommandWithWorldAndArgsDelegate([H](const TArray<FString>& A, UWorld* W) { H(A, W); }));
				break;
			case EFormaDeComando::Mundo:
				C = CM.RegisterConsoleCommand(F.Nombre, F.Ayuda, FConsoleCommandWithWorldDelegate([H](UWorld* W) { H(TArray<FString>(), W); }));
				break;
			case EFormaDeComando::Argumentos:
				C = CM.RegisterConsoleCommand(F.Nombre, F.Ayuda, FConsoleCommandWithArgsDelegate([H](const TArray<FString>& A) { H(A, nullptr); }));
				break;
			}
			if (C) FRegistroDeArranque::Anotar(FString("comando ") + F.Nombre);
		}
	}

	namespace
	{
		const FFilaDeComando GComandosDeConsola[] = {
			{"mulvo.Despues", "Ejecuta un comando mas tarde: mulvo.Despues 90 mulvo.Menu 3", EFormaDeComando::MundoYArgumentos, &Despues},
		};
	}

	std::span<const FFilaDeComando> ComandosDeConsola() { return GComandosDeConsola; }
}
