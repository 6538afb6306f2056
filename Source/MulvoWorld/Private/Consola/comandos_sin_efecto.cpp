#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"

// Two commands whose help promises a report that the game never made: they find
// their target like any other command and leave everything as it was.
namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void Controles(const TArray<FString>&, UWorld* Mundo) { (void)Controlador<AMulvoPlayerController>(Mundo); }

		void Marca(const TArray<FString>&, UWorld*) {}

		const FFilaDeComando GSinEfecto[] = {
			{"mulvo.Controles", nullptr, EFormaDeComando::MundoYArgumentos, &Controles},
			{"mulvo.Marca", nullptr, EFormaDeComando::MundoYArgumentos, &Marca},
		};
	}

	std::span<const FFilaDeComando> ComandosSinEfecto() { return GSinEfecto; }
}
