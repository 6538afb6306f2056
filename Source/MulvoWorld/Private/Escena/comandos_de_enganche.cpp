// The commands of the ridden machine's implement: lowering or raising it,
// hitching or unhitching it (at a chosen speed of the steps), and backing up
// to it when it stands loose.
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

		void Apero(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->Apero();
		}

		void Enganche(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->EngancheConFactor(ArgReal(Args, 0, 1.0));
		}

		void Arrimar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !SinLaborDelJugador(*M)) M->Arrimar(FactorDeArrimar(Args));
		}

		const FFilaDeComando GEnganche[] = {
			{"mulvo.Apero", nullptr, EFormaDeComando::MundoYArgumentos, &Apero},
			{"mulvo.Enganche", nullptr, EFormaDeComando::MundoYArgumentos, &Enganche},
			{"mulvo.Arrimar", nullptr, EFormaDeComando::MundoYArgumentos, &Arrimar},
		};

		// How many times faster the hitching steps run: up to ten (below 1 they run as they are).
		const FFirmas GFirmasDeEnganche({
			{"mulvo.Enganche", {Real("factor", -std::numeric_limits<double>::infinity(), 10)}}, // below 1 the normal pace
			{"mulvo.Arrimar", {Real("factor", 0, 10)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeEnganche() { return GEnganche; }
}
