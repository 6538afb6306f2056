#include "Consola/MulvoComandos.h"

#include "Consola/lector_de_argumentos.h"
#include "Console/ConsoleManager.h"
#include "Core/Log.h"
#include "Objects/Registry.h"

#include <set>
#include <string>
#include <thread>

namespace mulvo::consola
{
	namespace
	{
		// Names of the registered stand-ins, in lower case as the console manager compares them.
		std::set<std::string>& Pendientes()
		{
			// Built on first use, so it is ready however early a table is registered.
			static std::set<std::string> P;
			return P;
		}

		std::string Clave(const char* Nombre) { return FString(Nombre).ToLower().Utf8(); }

		// The notices and dialogs shown on this thread while it lives, as the player reads them.
		class FAvisosMientras
		{
		public:
			FAvisosMientras()
				: Hilo(std::this_thread::get_id()), Id(FLog::AnadirObservador([this](const FString& L) {
					  // Lines logged by other threads are dropped before the list is touched, so
					  // it needs no lock.
					  if (std::this_thread::get_id() != Hilo) return;
					  for (const char* Prefijo : {PrefijoDeAviso, PrefijoDeDialogo})
						  if (L.StartsWith(Prefijo, ESearchCase::CaseSensitive)) Lineas.Add(L.Mid(FString(Prefijo).Len()));
				  }))
			{
			}
			// The observer holds this object's address, so it must be removed before the object
			// goes. Copying is ruled out for the same reason.
			~FAvisosMientras() { FLog::QuitarObservador(Id); }
			FAvisosMientras(const FAvisosMientras&) = delete;
			FAvisosMientras& operator=(const FAvisosMientras&) = delete;

			TArray<FString> Lineas;

		private:
			// Declared before Id because members are initialised in this order, and the observer
			// reads it as soon as it is registered.
			std::thread::id Hilo;
			int32 Id;
		};

		// The handler running on this thread (nested commands each keep their own) and its last word.
		struct FDichoDelManejador
		{
			FString Texto;
			FDichoDelManejador* Fuera = nullptr;
		};
		thread_local FDichoDelManejador* GDicho = nullptr;

		void EjecutarDeclarado(const FString& Nombre, FManejadorDeComando H, const TArray<FString>& A, UWorld* W)
		{
			// A refused line never reaches the handler.
			if (!ArgumentosValen(Nombre, A, W)) return;
			TArray<FString> Avisos;
			FDichoDelManejador Dicho;
			{
				FAvisosMientras Mientras;
				// Comparing this count before and after the call shows whether the console
				// received any line in between.
				const uint64 Antes = LineasImpresasEnConsola();
				// Links to the outer handler's record, so a nested command writes to its own and
				// the outer one is restored afterwards.
				Dicho.Fuera = GDicho;
				GDicho = &Dicho;
				H(A, W);
				GDicho = Dicho.Fuera;
				// The handler's own output is enough, so notices and fallback text are dropped.
				// Leaving the block still removes the observer.
				if (LineasImpresasEnConsola() != Antes) return;
				Avisos = std::move(Mientras.Lineas);
			}
			// Printed after the observer is gone, so these lines are not captured again. The
			// fallback text is used when there was no notice at all.
			for (const FString& L : Avisos) ImprimirEnConsola(L);
			if (Avisos.IsEmpty() && !Dicho.Texto.IsEmpty()) ImprimirEnConsola(Dicho.Texto);
		}

		IConsoleCommand* Registrar(const char* Nombre, const char* Ayuda, EFormaDeComando Forma, FConsoleCommandWithWorldAndArgsDelegate H)
		{
			IConsoleManager& CM = IConsoleManager::Get();
			// All forms share one handler signature, and the missing part is filled in: a
			// world-only command gets an empty argument list, an argument-only one gets a null
			// world.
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
			// The catalogue is searched when the row brings no help of its own; a name missing
			// there too gets an empty text.
			const FComandoDelCatalogo* C = F.Ayuda ? nullptr : ComandoDelCatalogo(F.Nombre);
			FManejadorDeComando H = F.Manejador;
			const FString Nombre(F.Nombre);
			if (Registrar(F.Nombre, F.Ayuda ? F.Ayuda : C ? C->Ayuda : "", F.Forma,
			              [H, Nombre](const TArray<FString>& A, UWorld* W) { EjecutarDeclarado(Nombre, H, A, W); }))
				FRegistroDeArranque::Anotar(FString("comando ") + F.Nombre);
		}
	}

	void DecirSiNoDiceNada(const FString& Texto)
	{
		// Outside a running handler there is nowhere to keep the text, so the call does nothing. A
		// later call replaces an earlier one.
		if (GDicho) GDicho->Texto = Texto;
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
			// Names already in the console are left alone, so real commands registered earlier
			// keep their handlers and a second call adds no duplicates.
			if (C.bInterfaz != bInterfaz || CM.FindConsoleObject(C.Nombre)) continue;
			const FString Aviso = FString("Pendiente: ") + C.Nombre;
			if (!Registrar(C.Nombre, C.Ayuda, C.Forma, [Aviso](const TArray<FString>&, UWorld*) { ImprimirEnConsola(Aviso); })) continue;
			Pendientes().insert(Clave(C.Nombre));
			FRegistroDeArranque::Anotar(FString("comando ") + C.Nombre + " (pendiente)");
		}
	}

	// Becomes false once RegistrarTabla has taken the name over.
	bool EsPendiente(const char* Nombre) { return Pendientes().count(Clave(Nombre)) > 0; }

	namespace
	{
		const FFilaDeComando GComandosDeConsola[] = {
			{"mulvo.Despues", "Ejecuta un comando mas tarde: mulvo.Despues 90 mulvo.Menu 3", EFormaDeComando::MundoYArgumentos, &EjecutarMasTarde},
		};
	}

	// The span points into a static array, so it stays valid for the whole run.
	std::span<const FFilaDeComando> ComandosDeConsola() { return GComandosDeConsola; }
}
