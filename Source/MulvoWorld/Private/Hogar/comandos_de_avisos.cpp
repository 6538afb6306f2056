/*
 * Joins the words typed after a command into one text and posts it through the player's
 * controller, if the world has one. mulvo.Avisar hands the text over with no category, while
 * mulvo.AvisoDelPueblo fixes it as ElPueblo.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Hogar/MulvoPlayerController.h"

// Posting notices from the console, as the game would.
namespace mulvo::consola
{
	namespace
	{
		void Avisar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->AvisarConCategoria(UnirDesde(Args, 0));
		}

		void AvisoDelPueblo(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->AvisarEnFeed(UnirDesde(Args, 0), CategoriaDeAviso::ElPueblo);
		}

		const FFilaDeComando GAvisos[] = {
			{"mulvo.Avisar", nullptr, EFormaDeComando::MundoYArgumentos, &Avisar},
			{"mulvo.AvisoDelPueblo", nullptr, EFormaDeComando::MundoYArgumentos, &AvisoDelPueblo},
		};

		// The handlers do not test for an empty text themselves; it is here that the text is
		// declared required.
		const FFirmas GFirmasDeAvisos({
			{"mulvo.Avisar", {Texto("aviso").Resto(300).Obligatorio()}},
			{"mulvo.AvisoDelPueblo", {Texto("aviso").Resto(300).Obligatorio()}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeAvisos() { return GAvisos; }
}
