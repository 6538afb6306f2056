#include "Consola/MulvoComandos.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Jugador/mostrador.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <string>

// Console commands of the player's leisure: the travel agency's trips, the home equipment, bowling.
namespace mulvo::consola
{
	namespace
	{
		void ContratarViaje(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// The price recorded is the agency's own for that trip, as its counter sells it.
			const int32 Tipo = ArgEntero(Args, 0, 0);
			const std::vector<mulvo::escena::OfertaDelMostrador> Ofertas = mulvo::escena::ofertas_del_mostrador(38, 2010);
			const int32 Precio = Tipo >= 0 && Tipo < int32(Ofertas.size()) ? Ofertas[size_t(Tipo)].Precio : 0;
			PC->ContratarViajeDeAgencia(Tipo, Precio);
		}

		void SalirDeViaje(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->SalirDeViaje(true);
		}

		void Equipo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			std::string Que = Args.IsEmpty() ? std::string("todo") : Args[0].Utf8();
			for (char& C : Que) C = char(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
			const bool bTodo = Que == "todo";
			if (bTodo || Que == "ordenador") PC->DarEquipo("Ordenador", 0);
			if (bTodo || Que == "internet") PC->DarEquipo("Alta de internet", 0);
			if (bTodo || Que == "movil") PC->DarEquipo("Tel\xC3\xA9" "fono inteligente", 0);
		}

		// mulvo.Bolos jugar | tirar <colocacion> <angulo> <fuerza> <efecto> | resumir | dejar; the panel's lines follow while a game is on.
		void Bolos(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
			if (!PC || !Modo || Args.IsEmpty()) return;
			const FString& Orden = Args[0];
			if (Orden.Equals("jugar", ESearchCase::IgnoreCase))
			{
				++PC->PartidasDeBolosPagadas;
				const APawn* Peon = PC->GetPawn();
				const int32 Pista = Peon ? Modo->PistaLibreCercana(Peon->GetActorLocation(), 1e9) : -1;
				if (Pista >= 0) PC->EmpezarBolos(Pista);
			}
			else if (Orden.Equals("tirar", ESearchCase::IgnoreCase) && Args.Num() >= 5)
			{
				if (PC->JugandoALosBolos && PC->FaseDeBolos == 0)
					PC->TirarBolaAhora(float(ArgReal(Args, 1, 0.0)), float(ArgReal(Args, 2, 0.0)), float(ArgReal(Args, 3, 0.0)), float(ArgReal(Args, 4, 0.0)));
			}
			else if (Orden.Equals("resumir", ESearchCase::IgnoreCase)) PC->ResumirPartidaDeBolos();
			else if (Orden.Equals("dejar", ESearchCase::IgnoreCase)) PC->DejarLosBolos();
			TArray<FString> Lineas;
			PC->TextoDeBolos(Lineas);
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}

		// mulvo.Internet: the screen opens on its first internet page, whose lines are printed.
		void Internet(const TArray<FString>&, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirInternet();
			if (!PC->bInternetAbierto) return;
			for (const FString& L : PC->LineasDeInternet()) ImprimirEnConsola(L);
		}

		void Reservar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->Reservar(ArgEntero(Args, 0, 1));
			if (!PC->bInternetAbierto) return;
			for (const FString& L : PC->LineasDeInternet()) ImprimirEnConsola(L);
		}

		const FFilaDeComando GAgencia[] = {
			{"mulvo.Internet", nullptr, EFormaDeComando::Mundo, &Internet},
			{"mulvo.Reservar", nullptr, EFormaDeComando::MundoYArgumentos, &Reservar},
			{"mulvo.Bolos", nullptr, EFormaDeComando::MundoYArgumentos, &Bolos},
			{"mulvo.ContratarViaje", nullptr, EFormaDeComando::MundoYArgumentos, &ContratarViaje},
			{"mulvo.SalirDeViaje", nullptr, EFormaDeComando::Mundo, &SalirDeViaje},
			{"mulvo.Equipo", nullptr, EFormaDeComando::MundoYArgumentos, &Equipo},
		};
	}

	std::span<const FFilaDeComando> ComandosDeAgencia() { return GAgencia; }
}
