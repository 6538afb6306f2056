// The commands of riding a farm machine: boarding in a place, getting off,
// the next place, the list of places and the view from the place or outside.
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/comandos_del_modo.h"

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void SubirALaMaquina(const TArray<FString>& Args, UWorld* Mundo)
		{
			// M stays in scope in the else branch, which therefore has to test it again: the first
			// condition is also false when there is no game mode at all. Without an argument the
			// place asked for is "conductor".
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->LaborEnCurso) ImprimirEnConsola("Aqui no hay fincas con labores");
			else if (M) M->SubirALaMaquina(HayArgumento(Args, 0) ? Args[0] : FString(TEXT("conductor")));
		}

		void BajarDeLaMaquina(const TArray<FString>&, UWorld* Mundo)
		{
			// The null test must come first because the second check dereferences M. When that
			// check answers true, the command goes no further; Plaza and VistaDeMaquina use the
			// same guard.
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->BajarDeLaMaquina(0);
		}

		void Plaza(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->Plaza();
		}

		void Plazas(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
			{
				// Listing the places skips the guard of the other commands, and an empty list
				// becomes a message, so the player always gets an answer when a game mode exists.
				const FString L = M->Plazas();
				ImprimirEnConsola(L.IsEmpty() ? FString("No hay ninguna maquina de labor cerca") : L);
			}
		}

		void VistaDeMaquina(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->CambiarVistaDeMaquina();
		}

		const FFilaDeComando GMaquina[] = {
			{"mulvo.SubirALaMaquina", nullptr, EFormaDeComando::MundoYArgumentos, &SubirALaMaquina},
			{"mulvo.BajarDeLaMaquina", nullptr, EFormaDeComando::MundoYArgumentos, &BajarDeLaMaquina},
			{"mulvo.Plaza", nullptr, EFormaDeComando::MundoYArgumentos, &Plaza},
			{"mulvo.Plazas", nullptr, EFormaDeComando::MundoYArgumentos, &Plazas},
			{"mulvo.VistaDeMaquina", nullptr, EFormaDeComando::MundoYArgumentos, &VistaDeMaquina},
		};

		// Boarding is the only command here that reads an argument, hence the single row.
		const FFirmas GFirmasDeMaquina({
			{"mulvo.SubirALaMaquina", {Texto("plaza", 40)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeMaquina() { return GMaquina; }
}
