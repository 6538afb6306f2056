#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

// Console commands of the store, shed, possessions and cadastre panels and of the pad's cross.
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
			if (const std::optional<int32> N = ArgEnteroObligatorio(Args, 0))
			{
				PC->SeleccionDeFerreteria = std::clamp(*N, 0, 9);
				PC->AccionDeFerreteria(3);
			}
			TArray<FString> Lineas;
			PC->TextoDeFerreteria(Lineas);
			Imprimir(Lineas);
		}

		void Cobertizo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirCobertizo();
			if (const std::optional<int32> N = ArgEnteroObligatorio(Args, 0)) PC->CogerODejarHerramienta(*N);
			TArray<FString> Lineas;
			PC->TextoDelCobertizo(Lineas);
			Imprimir(Lineas);
		}

		// Sets a tool's record for tests: tool, place (0 none, 1 shed, 2 carried), condition per mille (1000).
		void Herramienta(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			const std::optional<int32> T = ArgEnteroObligatorio(Args, 0), E = ArgEnteroObligatorio(Args, 1);
			if (!PC || !T || !E || *T < 0 || *T > 9) return;
			HerramientaDelJugador& H = PC->Vida.Herramientas[*T];
			H.Estado = uint8(std::clamp(*E, 0, 2));
			H.Condicion = std::clamp(ArgEntero(Args, 2, 1000), 0, 1000);
			H.DiaDelEncargo = -1;
			PC->Vida.AtributosSembrados = true;
			PC->GuardarPartidaLocal();
		}

		void Cruceta(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->NavegarMenu(DireccionDeCruceta(Args));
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

		// The possessions panel: opened; with 'row action' that action runs on that row.
		void Propiedades(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirPropiedades();
			if (HayArgumento(Args, 1))
			{
				PC->FilaDeBienes = ArgEntero(Args, 0, 0);
				PC->AccionDeBien(ArgEntero(Args, 1, 0));
			}
			Imprimir(PC->LineasDeBienes());
		}

		// The cadastre of the plot underfoot: opened; with 3, 4 or 5 that land action runs.
		void Finca(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirFinca();
			if (HayArgumento(Args, 0)) PC->AccionDeFinca(ArgEntero(Args, 0, 0));
			Imprimir(PC->LineasDeCatastro());
		}

		const FFilaDeComando GPaneles[] = {
			{"mulvo.Propiedades", nullptr, EFormaDeComando::MundoYArgumentos, &Propiedades},
			{"mulvo.Finca", nullptr, EFormaDeComando::MundoYArgumentos, &Finca},
			{"mulvo.Concesionario", nullptr, EFormaDeComando::MundoYArgumentos, &Concesionario},
			{"mulvo.Ferreteria", nullptr, EFormaDeComando::MundoYArgumentos, &Ferreteria},
			{"mulvo.Cobertizo", nullptr, EFormaDeComando::MundoYArgumentos, &Cobertizo},
			{"mulvo.Herramienta", nullptr, EFormaDeComando::MundoYArgumentos, &Herramienta},
			{"mulvo.Cruceta", nullptr, EFormaDeComando::MundoYArgumentos, &Cruceta},
		};
	}

	std::span<const FFilaDeComando> ComandosDePaneles() { return GPaneles; }
}
