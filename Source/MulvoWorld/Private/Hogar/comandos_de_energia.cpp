/*
 * Passes the commands about the car's energy on to the player's controller, which does the work;
 * without a controller they do nothing. Gasolinera is the one with rules of its own, as it either
 * prints the station's report or refuels, depending on whether an argument was given. The tables
 * at the end tie the names to the handlers and declare the arguments.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Consola/lecturas_de_comandos.h"
#include "Console/ConsoleManager.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

// Console commands of the own car's energy: the village station, the workshop's batteries, the garage's
// wallbox and the LPG conversion.
namespace mulvo::consola
{
	namespace
	{
		void Gasolinera(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			if (!Args.IsEmpty())
			{
				const char* const Uso = UsoDe("mulvo.Gasolinera");
				if (SobranArgumentos(Args, 1, Uso)) return;
				// The choice runs from 0 to 9, and without a valid one the command ends before the
				// car is looked at.
				const std::optional<int32> N = EnteroOUso(Args, 0, 0, 9, Uso);
				if (!N) return;
				// Fuel is sold at the pump: a car standing elsewhere is told to come to it.
				if (PC->CocheDelJugador() && !PC->SurtidorJuntoAlCoche()) return PC->Avisar("Trae tu vehiculo junto al surtidor para repostar");
				// The pump test above concerns a car that exists: a player with none still gets as
				// far as this call.
				PC->Repostar(*N);
				return;
			}
			for (const FString& L : PC->InformeDeLaGasolinera()) ImprimirEnConsola(L);
		}

		void CambiarBateria(const TArray<FString>& Args, UWorld* Mundo)
		{
			// BateriaDeCambiar turns the arguments into the battery that the controller is given,
			// so their reading is not repeated here.
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->CambiarBateria(BateriaDeCambiar(Args));
		}

		void Wallbox(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Wallbox();
		}

		void TransformarGlp(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->TransformarGlp();
		}

		const FFilaDeComando GEnergia[] = {
			{"mulvo.Gasolinera", nullptr, EFormaDeComando::MundoYArgumentos, &Gasolinera},
			{"mulvo.CambiarBateria", nullptr, EFormaDeComando::MundoYArgumentos, &CambiarBateria},
			{"mulvo.Wallbox", nullptr, EFormaDeComando::MundoYArgumentos, &Wallbox},
			{"mulvo.TransformarGlp", nullptr, EFormaDeComando::MundoYArgumentos, &TransformarGlp},
		};

		// mulvo.Gasolinera has no entry because its handler checks the count and range itself. An
		// empty list declares a command that takes no arguments.
		const FFirmas GFirmasDeEnergia({
			{"mulvo.TransformarGlp", {}},
			{"mulvo.Wallbox", {}},
			{"mulvo.CambiarBateria", {Entero("bateria", -1, 1000)}}, // -1: the list only
		});
	}

	std::span<const FFilaDeComando> ComandosDeEnergia() { return GEnergia; }
}
