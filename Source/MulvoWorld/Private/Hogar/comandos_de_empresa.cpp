#include "Consola/MulvoComandos.h"

#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Hogar/MulvoPlayerController.h"

// mulvo.Empresa: the company panel driven by words; while it stays open, the lines of its tab are printed.
namespace mulvo::consola
{
	namespace
	{
		void Empresa(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->OrdenDeEmpresa(Args);
			if (!PC->PanelDeEmpresaAbierto) return;
			TArray<FString> Lineas;
			PC->PanelDeEmpresa(Lineas);
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}

		const FFilaDeComando GEmpresa[] = {
		    {"mulvo.Empresa", nullptr, EFormaDeComando::MundoYArgumentos, &Empresa},
		};
	}

	std::span<const FFilaDeComando> ComandosDeEmpresa() { return GEmpresa; }
}
