/*
 * Dispatches the console command mulvo.Imperio on its first word: playing a stretch of years,
 * discovering towns or travelling to one, with the catalogue's help text printed for other words.
 * Each handler fetches the controller or game mode it needs from the world and returns silently
 * when it is missing. The argument list is passed on whole, so the subcommand stays at index 0 and
 * the handlers read their own values from index 1.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Console/ConsoleManager.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

// mulvo.Imperio: years of the company run by its management, the towns around home, and the way to a company town.
namespace mulvo::consola
{
	namespace
	{
		void Jugar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// The first letter decides: p gives 0, t gives 2 and everything else gives 1, so an
			// unknown word plays the middle style.
			const uint8 Estilo = EmpiezaPor(Args, 1, 'p') ? 0 : EmpiezaPor(Args, 1, 't') ? 2 : 1;
			const double A = ArgReal(Args, 2, 0.0);
			// The comparison is false for NaN as well as for negatives, so both become 0 years; 60
			// becomes 40 and 2.5 stays 2.5.
			const float Anios = float(A > 0.0 ? std::min(A, 40.0) : 0.0);
			const AMulvoPlayerController::FPartidaDelImperio R = PC->JugarImperio(Estilo, Anios);
			if (R.bJugada)
				ImprimirEnConsola(FString::Printf("Imperio: del dia %d al %d, %d sucesos, %d negocios abiertos", R.Desde, R.Hasta, R.Sucesos, R.Abiertos));
		}

		void Descubrir(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M) return;
			const int32 N = M->DescubrirMunicipios(ArgEntero(Args, 1, 0));
			M->RehacerMunicipios();
			ImprimirEnConsola(FString::Printf("Imperio: %d municipios nuevos", N));
		}

		void Ir(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!M || !PC) return;
			// The seat's town is an unsigned 32-bit number, so it is capped before the cast:
			// 4294967295 becomes 2147483647 instead of turning negative.
			const int32 N = PalabraEs(Args, 1, "sede") ? int32(std::min<uint32>(PC->Vida.Empresa.Sede.Municipio, INT32_MAX)) : ArgEntero(Args, 1, 0);
			M->IrAPlazaDeEmpresa(N);
		}

		void Imperio(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (PalabraEs(Args, 0, "jugar"))
				Jugar(Args, Mundo);
			else if (PalabraEs(Args, 0, "descubrir"))
				Descubrir(Args, Mundo);
			else if (PalabraEs(Args, 0, "ir"))
				Ir(Args, Mundo);
			else if (const FComandoDelCatalogo* C = ComandoDelCatalogo("mulvo.Imperio"))
				ImprimirEnConsola(FString(C->Ayuda));
		}

		const FFilaDeComando GImperio[] = {
			{"mulvo.Imperio", nullptr, EFormaDeComando::MundoYArgumentos, &Imperio},
		};

		const FFirmas GFirmasDelImperio({
			// The style, or its first letters; more than 40 years are 40, and a number past a century is
			// a slip of the keyboard (1e30), not a wish to play forty years.
			{"mulvo.Imperio", {},
			 {{"jugar", {Palabra("estilo", {"prudente", "ambicioso", "temerario"}).PorPrefijo().Obligatorio(), Real("anos", 0, 100).Obligatorio()}},
			  {"descubrir", {Entero("km", 0, 500)}},
			  {"ir", {Entero("municipio", 0, 100000).ConPalabras({"sede"})}}}},
		});
	}

	std::span<const FFilaDeComando> ComandosDelImperio() { return GImperio; }
}
