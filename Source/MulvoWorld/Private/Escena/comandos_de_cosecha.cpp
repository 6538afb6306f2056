// The commands of sharing a farm machine's work: turns at the wheel with the
// owner, a programmed stretch, the harvest help with the trailer, the
// assistant at the player's trailer and the combine's unloading pipe.
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/comandos_del_modo.h"

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		// Without hours nothing is called. A second word starting with "du", in either case,
		// passes false to the mode; another word, or none, passes true.
		void Turnos(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (!HayArgumento(Args, 0)) return;
			const bool Dueno = HayArgumento(Args, 1) && Args[1].StartsWith(TEXT("du"));
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Turnos(ArgReal(Args, 0, 0.0), !Dueno);
		}

		// The message needs a mode without LaborEnCurso. The else is also reached when there is no
		// mode at all, so it has to test M again.
		void Tramo(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->LaborEnCurso) ImprimirEnConsola("Aqui no hay fincas con labores");
			else if (M) M->TramoDeLabor(TramoDeLabor(Args));
		}

		// With no argument the helper is "remolque"; a given word goes to the mode as typed, since
		// its value isn't checked here.
		void Colaborar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->LaborEnCurso) ImprimirEnConsola("Aqui no hay fincas con labores");
			else if (M) M->Colaborar(HayArgumento(Args, 0) ? Args[0] : FString(TEXT("remolque")));
		}

		// Unlike Tramo and Colaborar, this doesn't look at LaborEnCurso first.
		void LlevarRemolque(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->LlevarRemolque(EncendidoSalvoCero(Args) ? 1 : 0);
		}

		// The order of the tests matters: SinLaborDelJugador stops the chain before the pipe is
		// touched, and the message is printed only when the mode's Tubo returns false. No argument
		// is passed on as -1, which keeps it apart from an explicit 0.
		void Tubo(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M) && !M->Tubo(HayArgumento(Args, 0) ? ArgEntero(Args, 0, -1) : -1)) ImprimirEnConsola("Tu maquina no tiene tubo de descarga");
		}

		const FFilaDeComando GCosecha[] = {
			{"mulvo.Turnos", nullptr, EFormaDeComando::MundoYArgumentos, &Turnos},
			{"mulvo.TramoDeLabor", nullptr, EFormaDeComando::MundoYArgumentos, &Tramo},
			{"mulvo.Colaborar", nullptr, EFormaDeComando::MundoYArgumentos, &Colaborar},
			{"mulvo.LlevarRemolque", nullptr, EFormaDeComando::MundoYArgumentos, &LlevarRemolque},
			{"mulvo.Tubo", nullptr, EFormaDeComando::MundoYArgumentos, &Tubo},
		};

		// The names repeat those in GCosecha, so renaming a command means changing both tables.
		const FFirmas GFirmasDeCosecha({
			{"mulvo.Turnos", {Real("horas", 0, 24).Obligatorio(), Palabra("quien", {"yo", "dueno"})}},
			{"mulvo.TramoDeLabor", {Entero("tramo", 0, 1000)}},
			{"mulvo.Colaborar", {Palabra("con", {"remolque", "cosechadora"})}},
			{"mulvo.LlevarRemolque", {Entero("asistente")}}, // any number but 0: the assistant
			{"mulvo.Tubo", {Entero("tubo")}}, // any number but 0 opens it
		});
	}

	// The span refers to GCosecha itself, which lives as long as the program, and takes its length
	// from the array, so an added row is included.
	std::span<const FFilaDeComando> ComandosDeCosecha() { return GCosecha; }
}
