#include "Helicopteros/comandos_de_helicopteros.h"

#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

namespace mulvo::consola
{
	namespace
	{
		void PilotarHelicoptero(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				M->PilotarHelicoptero(HayArgumento(Args, 0) ? Args[0] : FString("rx24"));
		}

		const FFilaDeComando GComandosDeHelicopteros[] = {
			{"mulvo.PilotarHelicoptero", nullptr, EFormaDeComando::MundoYArgumentos, &PilotarHelicoptero},
		};
	}

	std::span<const FFilaDeComando> ComandosDeHelicopteros() { return GComandosDeHelicopteros; }
}
