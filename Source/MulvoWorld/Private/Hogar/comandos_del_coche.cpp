/*
 * Drives the player's own car from the console: getting in, the automatic start-up, timed pedals
 * and steering, and the seat view. The handlers that need a driver go through AlVolante, which
 * gets the player in first and stops the command if that fails. They then only write values into
 * the controller, such as the start-up state, the seconds and the key positions; nothing here
 * moves the car step by step.
 */
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

// Console commands of the own car: getting in, the start-up and driving helpers, where it is and the seat view.
namespace mulvo::consola
{
	namespace
	{
		// In the car already, or got in as mulvo.Conducir; false when still not driving.
		bool AlVolante(AMulvoPlayerController& PC) { return PC.Conduciendo || PC.SubirAlVehiculo(true); }

		void Conducir(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->SubirAlVehiculo(true);
		}

		void ArranqueAuto(const TArray<FString>&, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !AlVolante(*PC)) return;
			// The start-up machine of the driving aids works the vehicle's table from its first step.
			mulvo::escena::MandosDelCoche& D = PC->Mandos;
			// Set back whole, so a start-up that failed or was half done begins again at step 0
			// with its clock at zero.
			D.ArranqueActivo = true;
			D.ArranqueFallido = false;
			D.PasoActual = 0;
			D.TiempoDelPaso = 0.0;
			// Without mechanics there are no steps, and an empty span stands in for the table.
			const std::span<const mulvo::escena::PasoDeArranque> Tabla =
			    PC->Mecanica ? mulvo::escena::pasos_de_arranque(*PC->Mecanica) : std::span<const mulvo::escena::PasoDeArranque>{};
			// Notes where the first step's control stands at the outset. The empty test must come
			// first, as Tabla[0] does not exist in an empty table.
			D.ValorInicial = Tabla.empty() ? 0.0 : mulvo::escena::valor_del_mando(PC->Entradas, Tabla[0].Mando);
		}

		void Acelerar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !AlVolante(*PC)) return;
			// Without arguments, ten seconds straight ahead.
			PC->SegundosDeAcelerar = float(ArgReal(Args, 0, 10.0));
			PC->GiroDeAcelerar = float(ArgReal(Args, 1, 0.0));
		}

		void Flechas(const TArray<FString>& Args, UWorld* Mundo)
		{
			// Read before it is known who takes them, since the machine and the car use the same
			// four values. The defaults are full forward for ten seconds.
			const float Adelante = float(ArgReal(Args, 0, 1.0)), Atras = float(ArgReal(Args, 1, 0.0)), Giro = float(ArgReal(Args, 2, 0.0)),
			            Segundos = float(ArgReal(Args, 3, 10.0));
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			AMulvoPrimeraEscenaGameMode* GM = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			// The machine is asked first and gets the values as typed. If it takes them the
			// command ends, so the player is not put in the car.
			if (GM && GM->FlechasDeMaquina(Adelante, Atras, Giro, Segundos)) return;
			if (!PC || !AlVolante(*PC)) return;
			// Here the keys are held to their ranges: 2, 0 and -3 become 1, 0 and -1. The seconds
			// pass unchanged.
			PC->FlechasDelCoche = {std::clamp(Adelante, 0.f, 1.f), std::clamp(Atras, 0.f, 1.f), std::clamp(Giro, -1.f, 1.f), Segundos};
		}

		void Cambio(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->CambiarTipoDeCambio();
		}

		void TraerCoche(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->TraerCoche();
		}

		void Donde(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Donde();
		}

		void VistaAlVolante(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// A machine counts as well as a vehicle, so both flags must be off to refuse.
			if (!PC->Conduciendo && !PC->EnLaMaquina) return ImprimirEnConsola("No conduces ningun vehiculo ni maquina");
			// No word switches between the views; "asiento", in any case, asks for the seat and
			// any other word for the outside view.
			if (Args.IsEmpty())
				PC->AlternarVistaAlVolante();
			else
				PC->VistaAlVolante(Args[0].Equals("asiento", ESearchCase::IgnoreCase));
		}

		const FFilaDeComando GCoche[] = {
			{"mulvo.Conducir", nullptr, EFormaDeComando::MundoYArgumentos, &Conducir},
			{"mulvo.ArranqueAuto", nullptr, EFormaDeComando::MundoYArgumentos, &ArranqueAuto},
			{"mulvo.Acelerar", nullptr, EFormaDeComando::MundoYArgumentos, &Acelerar},
			{"mulvo.Flechas", nullptr, EFormaDeComando::MundoYArgumentos, &Flechas},
			{"mulvo.Cambio", nullptr, EFormaDeComando::MundoYArgumentos, &Cambio},
			{"mulvo.TraerCoche", nullptr, EFormaDeComando::MundoYArgumentos, &TraerCoche},
			{"mulvo.Donde", nullptr, EFormaDeComando::MundoYArgumentos, &Donde},
			{"mulvo.VistaAlVolante", nullptr, EFormaDeComando::MundoYArgumentos, &VistaAlVolante},
		};

		// Flechas leaves its three keys without limits because they are clamped later, while the
		// seconds are bounded here.
		const FFirmas GFirmasDelCoche({
			{"mulvo.Acelerar", {Real("segundos", 0, 3600), Real("giro", -1, 1)}},
			// The three keys are held within 0-1, 0-1 and -1-1 by the car and the machine.
			{"mulvo.Flechas", {Real("adelante"), Real("atras"), Real("girar"), Real("segundos", 0, 3600)}},
			{"mulvo.VistaAlVolante", {Palabra("vista", {"asiento", "fuera"})}},
		});
	}

	// Hands out the static table itself, so the rows must not be moved to local storage.
	std::span<const FFilaDeComando> ComandosDelCoche() { return GCoche; }
}
