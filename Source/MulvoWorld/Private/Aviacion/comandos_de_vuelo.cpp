#include "Aviacion/comandos_de_vuelo.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void Pilotar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Pilotar(Args, false);
		}

		void Avion(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->OrdenAlAvion(Args);
		}

		// Every "observador" sets the observer's place; the last other word is the type.
		void IrDeCopiloto(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			bool bObservador = false;
			FString Tipo;
			for (int32 I = 0; I < Args.Num(); ++I)
			{
				if (PalabraEs(Args, I, "observador"))
					bObservador = true;
				else
					Tipo = Args[I];
			}
			M->IrDeCopiloto(Tipo, bObservador);
		}

		void MirarPanel(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->MirarPanel(PalabraEs(Args, 0, "derecha") ? 2 : PalabraEs(Args, 0, "fuera") ? 1 : 0);
		}

		void Qnh(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (const std::optional<double> H = ArgRealObligatorio(Args, 0); M && H) M->Qnh(*H);
		}

		void Instrumentos(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : M->InformeDeInstrumentos()) ImprimirEnConsola(L);
		}

		void ComprarBillete(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->ComprarBillete(BilleteDeComprar(Args));
		}

		void Salidas(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Salidas();
		}

		const FFilaDeComando GComandosDeVuelo[] = {
			{"mulvo.Pilotar", nullptr, EFormaDeComando::MundoYArgumentos, &Pilotar},
			{"mulvo.Avion", nullptr, EFormaDeComando::MundoYArgumentos, &Avion},
			{"mulvo.IrDeCopiloto", nullptr, EFormaDeComando::MundoYArgumentos, &IrDeCopiloto},
			{"mulvo.MirarPanel", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPanel},
			{"mulvo.Qnh", nullptr, EFormaDeComando::MundoYArgumentos, &Qnh},
			{"mulvo.Instrumentos", nullptr, EFormaDeComando::Mundo, &Instrumentos},
			{"mulvo.ComprarBillete", nullptr, EFormaDeComando::MundoYArgumentos, &ComprarBillete},
			{"mulvo.Salidas", nullptr, EFormaDeComando::Mundo, &Salidas},
		};

		const FFirmas GFirmasDeVuelo({
			{"mulvo.ComprarBillete", {Entero("salida", 0, 1000)}},
			{"mulvo.MirarPanel", {Palabra("mirar", {"derecha", "fuera"})}},
			{"mulvo.Qnh", {Real("hPa", 900, 1100).Obligatorio()}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeVuelo() { return GComandosDeVuelo; }
}
