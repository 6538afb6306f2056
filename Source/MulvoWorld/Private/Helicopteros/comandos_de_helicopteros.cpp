/*
 * Offers the helicopter console commands as two tables: one ties each command name to its handler,
 * the other lists the words and number ranges each command takes. The handlers look up the game
 * mode from the world and pass the work on to it, doing nothing when the world runs another mode.
 * Helicopters are numbered by their position in the game mode's list, which the listing, the
 * launch message and the argument ids share.
 */
#include "Helicopteros/comandos_de_helicopteros.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/helicoptero_vivo.h"

namespace mulvo::consola
{
	namespace
	{
		// Without an argument the type is "rx24".
		void PilotarHelicoptero(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				M->PilotarHelicoptero(HayArgumento(Args, 0) ? Args[0] : FString("rx24"));
		}

		void Heli(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) M->Heli(Args);
		}

		// Without an argument an empty service name is passed on. After a successful launch the
		// message names the last position in the list, so with three in the air it says 2, along
		// with the command that follows it.
		void LanzarHelicoptero(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
			{
				// A refusal is the notice it posts.
				if (M->LanzarHelicopteroDeConsola(HayArgumento(Args, 0) ? Args[0] : FString()))
					ImprimirEnConsola(FString::Printf("Sale el helicoptero %d (mulvo.Helicopteros seguir %d)", int32(M->Helicopteros.size()) - 1,
					                                  int32(M->Helicopteros.size()) - 1));
			}
		}

		// With arguments it passes the order on and then reports whom the camera follows, read
		// back from the game mode, so the answer shows the outcome and not the request. Without
		// arguments it lists the helicopters.
		void Helicopteros(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			if (!Args.IsEmpty())
			{
				M->OrdenDeHelicopteros(Args);
				return ImprimirEnConsola(M->HelicopteroSeguido >= 0 ? FString::Printf("La camara sigue al helicoptero %d", M->HelicopteroSeguido)
				                                                    : FString("La camara no sigue a ningun helicoptero"));
			}
			ImprimirEnConsola(FString::Printf("Helicopteros en el aire: %d", int32(M->Helicopteros.size())));
			for (size_t I = 0; I < M->Helicopteros.size(); ++I)
			{
				const FHelicopteroVivo& H = *M->Helicopteros[I];
				// The one being flown is marked as such even if it also has a plan.
				ImprimirEnConsola(FString::Printf("  [%d] %s de %s%s", int32(I), *H.etiqueta, H.aerodromo.Nombre.c_str(),
				                                  H.a_bordo ? " (lo pilotas tu)" : H.plan ? " (salida de servicio)" : ""));
			}
		}

		const FFilaDeComando GComandosDeHelicopteros[] = {
			{"mulvo.PilotarHelicoptero", nullptr, EFormaDeComando::MundoYArgumentos, &PilotarHelicoptero},
			{"mulvo.Heli", nullptr, EFormaDeComando::MundoYArgumentos, &Heli},
			{"mulvo.LanzarHelicoptero", nullptr, EFormaDeComando::MundoYArgumentos, &LanzarHelicoptero},
			{"mulvo.Helicopteros", nullptr, EFormaDeComando::MundoYArgumentos, &Helicopteros},
		};

		// The rotorcraft in the air now, as mulvo.Helicopteros numbers them.
		std::optional<int64> HelicopterosEnElAire(UWorld* Mundo)
		{
			const AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			// No game mode gives no value at all, which is distinct from a count of 0 when nothing
			// is flying.
			if (!M) return std::nullopt;
			return int64(M->Helicopteros.size());
		}

		// The orders of the flown helicopter, each with its own words.
		const FFirmas GFirmasDeHelicopteros({
			{"mulvo.PilotarHelicoptero", {Palabra("tipo", {"rx24", "milano_216", "ar360", "bk115", "ep138", "super_lince", "elo09"})}},
			// -1 stops following.
			{"mulvo.Helicopteros", {}, {{"seguir", {Entero("helicoptero").Ids(&HelicopterosEnElAire).Obligatorio()}}}},
			{"mulvo.LanzarHelicoptero", {Palabra("servicio", {"sanitario", "rescate", "trabajos", "particular"})}},
			{"mulvo.Heli", {},
			 {{"subir", {Real("m/s", -20, 20).Obligatorio()}},
			  {"morro", {Real("grados", -90, 90).Obligatorio()}},
			  {"alabeo", {Real("grados", -90, 90).Obligatorio()}},
			  {"girar", {Real("grados/s", -360, 360).Obligatorio()}},
			  {"ayuda", {Palabra("ayuda", {"si", "no"})}},
			  {"pa", {Palabra("modo", {"estacionario", "ruta", "aterrizar", "auto", "no"}).Obligatorio(), Real("valor", -100000, 100000),
			          Real("km", 0, 1000), Real("m", -1000, 10000), Real("kt", 0, 400)}},
			  {"motor", {}}, {"vista", {}}, {"bajar", {}}, {"estado", {}}},
			 false},
		});
	}

	// The span points into a constant array of static lifetime, so the caller may keep it.
	std::span<const FFilaDeComando> ComandosDeHelicopteros() { return GComandosDeHelicopteros; }
}
