#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/precios_de_la_tienda.h"

#include <cstdlib>

// Console commands of the player's life.
namespace mulvo::consola
{
	namespace
	{
		void Dinero(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			// The standard reading of a whole number, in 64 bits (it saturates on overflow itself).
			PC->DarDinero(std::strtoll(Args[0].Utf8().c_str(), nullptr, 10));
		}

		void Curso(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			AMulvoPrimeraEscenaGameMode* GM = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!PC || !GM) return;
			// A word that is not a seed leaves the course and the day as they are.
			const std::optional<uint64> Semilla = NaturalOUso(Args, 0, UsoDe("mulvo.Curso"));
			if (!Semilla) return;
			PC->CambiarSemillaDelCurso(*Semilla);
			GM->PrepararElDia(GM->Semilla, GM->Dia, GM->ObjetosQuitados);
		}

		// The list is read again; the entry n (0 the newest) is opened, after a question when play is unsaved.
		void AbrirPartida(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->ActualizarPartidas();
			const int32 N = ArgEntero(Args, 0, 0);
			if (N < 0 || size_t(N) >= PC->Partidas.size())
				return RehusarComando("mulvo.AbrirPartida", PC->Partidas.empty() ? FString("no hay ninguna partida guardada")
				                                                                 : FString::Printf("no hay partida %d (de 0 a %d)", N, int32(PC->Partidas.size()) - 1));
			PC->PartidaElegida = N;
			PC->AbrirRanuraElegida();
		}

		void Comer(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Comer();
		}

		void Dormir(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Dormir();
		}

		// Opens the sales panel; a number above 0 then acts on it (1-4 reserve, 5 the mortgage).
		void Ventas(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo)) return;
			// The panel's own keys: 1-4 reserve that flat, 5 switches the mortgage; 0 only opens it.
			// A refused line leaves the panel as it was.
			const char* const Uso = UsoDe("mulvo.Ventas");
			if (SobranArgumentos(Args, 1, Uso)) return;
			const std::optional<int32> N = HayArgumento(Args, 0) ? EnteroOUso(Args, 0, 0, 5, Uso) : std::optional<int32>(0);
			if (!N) return;
			PC->AbrirVentasDePisos();
			if (*N > 0) PC->Ventas(*N);
			else ImprimirEnConsola("Panel de la promocion abierto (1-4 reserva un piso, 5 la hipoteca)");
		}

		void Tienda(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			const char* const Uso = UsoDe("mulvo.Tienda");
			if (SobranArgumentos(Args, 1, Uso)) return;
			if (const std::optional<int32> N = EnteroOpcionalOUso(Args, 0, -1, 0, int32(mulvo::escena::NumArticulosDeLaTienda) - 1, Uso)) PC->Tienda(*N);
		}

		// Opens or closes the controls help, as F1 does.
		void Ayuda(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
			{
				PC->Ayuda();
				ImprimirEnConsola(PC->MenuAbierto ? "Con el menu abierto no se abre la ayuda"
				                  : PC->AyudaAbierta ? "Ayuda de los controles abierta (F1 la cierra)" : "Ayuda de los controles cerrada");
			}
		}

		// Prints the household's accounts, the lines the possessions panel ends with.
		void Familia(const TArray<FString>&, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			for (const FString& L : PC->LineasDeEconomiaDeCasa()) ImprimirEnConsola(L);
		}

		const FFilaDeComando GJugador[] = {
			{"mulvo.Curso", nullptr, EFormaDeComando::MundoYArgumentos, &Curso},
			{"mulvo.Dinero", nullptr, EFormaDeComando::MundoYArgumentos, &Dinero},
			{"mulvo.AbrirPartida", nullptr, EFormaDeComando::MundoYArgumentos, &AbrirPartida},
			{"mulvo.Comer", nullptr, EFormaDeComando::Mundo, &Comer},
			{"mulvo.Dormir", nullptr, EFormaDeComando::Mundo, &Dormir},
			{"mulvo.Ventas", nullptr, EFormaDeComando::MundoYArgumentos, &Ventas},
			{"mulvo.Tienda", nullptr, EFormaDeComando::MundoYArgumentos, &Tienda},
			{"mulvo.Ayuda", nullptr, EFormaDeComando::MundoYArgumentos, &Ayuda},
			{"mulvo.Familia", nullptr, EFormaDeComando::MundoYArgumentos, &Familia},
		};

		const FFirmas GFirmasDelJugador({
			{"mulvo.Dinero", {Entero("pesetas", -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()).Obligatorio()}}, // beyond the purse's range it saturates
			{"mulvo.AbrirPartida", {Entero("partida", 0, 100000)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDelJugador() { return GJugador; }
}
