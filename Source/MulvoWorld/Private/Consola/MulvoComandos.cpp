#include "Consola/MulvoComandos.h"

#include "Consola/lector_de_argumentos.h"
#include "Console/ConsoleManager.h"
#include "Objects/Registry.h"

#include <set>
#include <string>

namespace mulvo::consola
{
	namespace
	{
		// Names of the registered stand-ins, in lower case as the console manager compares them.
		std::set<std::string>& Pendientes()
		{
			static std::set<std::string> P;
			return P;
		}

		std::string Clave(const char* Nombre) { return FString(Nombre).ToLower().Utf8(); }

		IConsoleCommand* Registrar(const char* Nombre, const char* Ayuda, EFormaDeComando Forma, FConsoleCommandWithWorldAndArgsDelegate H)
		{
			IConsoleManager& CM = IConsoleManager::Get();
			switch (Forma)
			{
			case EFormaDeComando::MundoYArgumentos: return CM.RegisterConsoleCommand(Nombre, Ayuda, std::move(H));
			case EFormaDeComando::Mundo:
				return CM.RegisterConsoleCommand(Nombre, Ayuda, FConsoleCommandWithWorldDelegate([H](UWorld* W) { H(TArray<FString>(), W); }));
			case EFormaDeComando::Argumentos:
				return CM.RegisterConsoleCommand(Nombre, Ayuda, FConsoleCommandWithArgsDelegate([H](const TArray<FString>& A) { H(A, nullptr); }));
			}
			return nullptr;
		}
	}

	void RegistrarTabla(std::span<const FFilaDeComando> Tabla)
	{
		for (const FFilaDeComando& F : Tabla)
		{
			if (Pendientes().erase(Clave(F.Nombre))) IConsoleManager::Get().UnregisterConsoleObject(F.Nombre);
			const FComandoDelCatalogo* C = F.Ayuda ? nullptr : ComandoDelCatalogo(F.Nombre);
			FManejadorDeComando H = F.Manejador;
			const FString Nombre(F.Nombre);
			// A declared command's line is checked first: a refused one never reaches the handler.
			if (Registrar(F.Nombre, F.Ayuda ? F.Ayuda : C ? C->Ayuda : "", F.Forma, [H, Nombre](const TArray<FString>& A, UWorld* W) {
				    if (ArgumentosValen(Nombre, A, W)) H(A, W);
			    }))
				FRegistroDeArranque::Anotar(FString("comando ") + F.Nombre);
		}
	}

	const FComandoDelCatalogo* ComandoDelCatalogo(const char* Nombre)
	{
		const FString Buscado(Nombre);
		for (const FComandoDelCatalogo& C : CatalogoDeComandos())
			if (Buscado.Equals(FString(C.Nombre), ESearchCase::IgnoreCase)) return &C;
		return nullptr;
	}

	void RegistrarPendientes(bool bInterfaz)
	{
		IConsoleManager& CM = IConsoleManager::Get();
		for (const FComandoDelCatalogo& C : CatalogoDeComandos())
		{
			if (C.bInterfaz != bInterfaz || CM.FindConsoleObject(C.Nombre)) continue;
			const FString Aviso = FString("Pendiente: ") + C.Nombre;
			if (!Registrar(C.Nombre, C.Ayuda, C.Forma, [Aviso](const TArray<FString>&, UWorld*) { ImprimirEnConsola(Aviso); })) continue;
			Pendientes().insert(Clave(C.Nombre));
			FRegistroDeArranque::Anotar(FString("comando ") + C.Nombre + " (pendiente)");
		}
	}

	bool EsPendiente(const char* Nombre) { return Pendientes().count(Clave(Nombre)) > 0; }

	namespace
	{
		const FFilaDeComando GComandosDeConsola[] = {
			{"mulvo.Despues", "Ejecuta un comando mas tarde: mulvo.Despues 90 mulvo.Menu 3", EFormaDeComando::MundoYArgumentos, &Despues},
		};
	}

	std::span<const FFilaDeComando> ComandosDeConsola() { return GComandosDeConsola; }
}
