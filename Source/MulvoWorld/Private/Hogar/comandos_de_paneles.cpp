#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

// Console commands of the store and shed panels and of the pad's cross.
namespace mulvo::consola
{
	namespace
	{
		void Imprimir(const TArray<FString>& Lineas)
		{
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}

		void Ferreteria(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirFerreteria();
			if (const std::optional<int32> N = ArgEnteroObligatorio(Args, 0); N && *N >= 0 && *N <= 9) PC->HerramientaEnFerreteria(*N);
			TArray<FString> Lineas;
			PC->TextoDeFerreteria(Lineas);
			Imprimir(Lineas);
		}

		void Cobertizo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirCobertizo();
			if (const std::optional<int32> N = ArgEnteroObligatorio(Args, 0); N && *N >= 0 && *N <= 9) PC->HerramientaEnCobertizo(*N);
			TArray<FString> Lineas;
			PC->TextoDelCobertizo(Lineas);
			Imprimir(Lineas);
		}

		void Cruceta(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->NavegarMenu(DireccionDeCruceta(Args));
		}

		// The player's own held arrows land with the walking machines; until then the driven farm machine takes them.
		void Flechas(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPrimeraEscenaGameMode* GM = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo))
				GM->FlechasDeMaquina(float(ArgReal(Args, 0, 1.0)), float(ArgReal(Args, 1, 0.0)), float(ArgReal(Args, 2, 0.0)), float(ArgReal(Args, 3, 10.0)));
		}

		// The dealership: opened; with 'offer months' that offer is bought (months 0 in cash).
		void Concesionario(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirConcesionario();
			if (!HayArgumento(Args, 0)) return Imprimir(PC->TextoDelConcesionario());
			PC->SeleccionDelConcesionario = ArgEntero(Args, 0, 0);
			const int32 Meses = ArgEntero(Args, 1, 0);
			for (int32 I = 0; I < 5; ++I)
				if (mulvo::escena::plazos_de_la_financiera[size_t(I)] == Meses) PC->PlazoDelConcesionario = I;
			PC->AccionDelConcesionario(Meses > 0 ? 4 : 3);
		}

		const FFilaDeComando GPaneles[] = {
			{"mulvo.Concesionario", nullptr, EFormaDeComando::MundoYArgumentos, &Concesionario},
			{"mulvo.Flechas", nullptr, EFormaDeComando::MundoYArgumentos, &Flechas},
			{"mulvo.Ferreteria", nullptr, EFormaDeComando::MundoYArgumentos, &Ferreteria},
			{"mulvo.Cobertizo", nullptr, EFormaDeComando::MundoYArgumentos, &Cobertizo},
			{"mulvo.Cruceta", nullptr, EFormaDeComando::MundoYArgumentos, &Cruceta},
		};
	}

	std::span<const FFilaDeComando> ComandosDePaneles() { return GPaneles; }
}
