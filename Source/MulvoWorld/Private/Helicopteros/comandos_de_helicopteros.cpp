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

		void Heli(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) M->Heli(Args);
		}

		void LanzarHelicoptero(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				M->LanzarHelicopteroDeConsola(HayArgumento(Args, 0) ? Args[0] : FString());
		}

		void Helicopteros(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) M->OrdenDeHelicopteros(Args);
		}

		const FFilaDeComando GComandosDeHelicopteros[] = {
			{"mulvo.PilotarHelicoptero", nullptr, EFormaDeComando::MundoYArgumentos, &PilotarHelicoptero},
			{"mulvo.Heli", nullptr, EFormaDeComando::MundoYArgumentos, &Heli},
			{"mulvo.LanzarHelicoptero", nullptr, EFormaDeComando::MundoYArgumentos, &LanzarHelicoptero},
			{"mulvo.Helicopteros", nullptr, EFormaDeComando::MundoYArgumentos, &Helicopteros},
		};
	}

	std::span<const FFilaDeComando> ComandosDeHelicopteros() { return GComandosDeHelicopteros; }
}
