/*
 * Turns the leisure commands typed at the console into calls on the player's controller. The
 * handlers find that controller through the world and do nothing without one. Trips and bowling
 * games take their price from ofertas_del_mostrador for the current game year, compare it with
 * Dinero and charge it here, after the arguments have been checked, and then hand over to the
 * controller. GAgencia ties the command names to the handlers, and ComandosDeAgencia gives that
 * table out.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Jugador/articulos.h"
#include "Jugador/mostrador.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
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
			// The four trips in the agency's order; the one asked for is sold, and charged, at this year's
			// price, as its counter sells it.
			const std::vector<mulvo::escena::OfertaDelMostrador> Viajes = mulvo::escena::ofertas_del_mostrador(38, 2010);
			const char* const Uso = UsoDe("mulvo.ContratarViaje");
			// An empty list has to stop here, or the highest index allowed below would be -1.
			if (SobranArgumentos(Args, 1, Uso) || Viajes.empty()) return;
			const std::optional<int32> Tipo = EnteroOpcionalOUso(Args, 0, 0, 0, int32(Viajes.size()) - 1, Uso);
			if (!Tipo) return;
			const int32 Ano = PC->AnioDeJuego();
			const std::vector<mulvo::escena::OfertaDelMostrador> DelAno = mulvo::escena::ofertas_del_mostrador(38, Ano);
			const mulvo::escena::OfertaDelMostrador& Pedido = Viajes[size_t(*Tipo)];
			// The number typed is a position in the 2010 list. This year's list may be shorter or
			// in another order, so the trip is matched by its Id and not by its position.
			const auto Es = std::find_if(DelAno.begin(), DelAno.end(), [&](const auto& O) { return O.Id == Pedido.Id; });
			const std::string Nombre = Pedido.Ficha ? std::string(Pedido.Ficha->nombre) : std::string("ese viaje");
			if (Es == DelAno.end())
				return RehusarOrden(FString::Printf("la agencia no vende %s en %d", Nombre.c_str(), Ano), Uso);
			if (PC->Dinero < Es->Precio)
			{
				PC->Avisar(FString::Printf("No te llega: %s cuesta %s y llevas %s", Nombre.c_str(), mulvo::escena::texto_de_dinero(Ano, Es->Precio).c_str(),
				                           mulvo::escena::texto_de_dinero(Ano, PC->Dinero).c_str()));
				return;
			}
			// The refusals all lie above, so money is taken once the sale is certain to go ahead.
			// The controller receives the position in the 2010 list together with the price of
			// this year.
			PC->Dinero -= Es->Precio;
			PC->ContratarViajeDeAgencia(*Tipo, Es->Precio);
		}

		void SalirDeViaje(const TArray<FString>&, UWorld* Mundo)
		{
			// PC is in scope in both branches, and the else tests it again because it is reached
			// with a trip booked as well as with no controller at all.
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo); PC && PC->Actividades.viaje.actividad == 0)
				ImprimirEnConsola("No tienes ningun viaje contratado (mulvo.ContratarViaje)");
			else if (PC) PC->SalirDeViaje(true);
		}

		void Equipo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			std::string Que = Args.IsEmpty() ? std::string("todo") : Args[0].Utf8();
			// Lowers the ASCII letters alone, so "Movil" matches "movil", while the bytes of other
			// UTF-8 characters stay as they are.
			for (char& C : Que) C = char(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
			const bool bTodo = Que == "todo";
			if (bTodo || Que == "ordenador") PC->DarEquipo("Ordenador", 0);
			if (bTodo || Que == "internet") PC->DarEquipo("Alta de internet", 0);
			// The literal is cut in two because a hex escape swallows all the hex digits after it:
			// the f of "fono" would otherwise join the A9.
			if (bTodo || Que == "movil") PC->DarEquipo("Tel\xC3\xA9" "fono inteligente", 0);
		}

		// mulvo.Bolos jugar | tirar <colocacion> <angulo> <fuerza> <efecto> | resumir | dejar; the panel's lines follow while a game is on.
		void Bolos(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
			const char* const Uso = UsoDe("mulvo.Bolos");
			if (!PC || !Modo) return;
			if (Args.IsEmpty()) return RehusarOrden("falta la orden", Uso);
			const FString& Orden = Args[0];
			// A game is paid for: a word it does not know, or a throw that is no number, is refused.
			const bool bTirar = Orden.Equals("tirar", ESearchCase::IgnoreCase);
			if (!bTirar && !Orden.Equals("jugar", ESearchCase::IgnoreCase) && !Orden.Equals("resumir", ESearchCase::IgnoreCase) &&
			    !Orden.Equals("dejar", ESearchCase::IgnoreCase))
				return RehusarOrden(FString::Printf("no se conoce %s", *Citado(Orden)), Uso);
			// A throw has its word and four numbers; the other orders have just the word.
			if (SobranArgumentos(Args, bTirar ? 5 : 1, Uso)) return;
			if (bTirar)
				for (int32 I = 1; I < Args.Num(); ++I)
					if (!RealOUso(Args, I, 0.0, Uso)) return;
			if (Orden.Equals("jugar", ESearchCase::IgnoreCase))
			{
				const APawn* Peon = PC->GetPawn();
				// Without a pawn there is no place to search from, and the -1 is refused below by
				// the same test as a search that finds no lane.
				const int32 Pista = Peon ? Modo->PistaLibreMasCercana(Peon->GetActorLocation(), 1e9) : -1;
				if (PC->JugandoBolos) return RehusarOrden("ya estas jugando una partida", Uso);
				if (Pista < 0) return RehusarOrden("no estas en una bolera con una pista libre", Uso);
				// The hands are tested before the payment, like the game in progress and the lane,
				// so a refusal at this point costs nothing.
				if (!PC->ManosLibresPara("jugar a los bolos")) return;
				// A game is played with a paid game; without one it is paid here at the alley's price.
				if (PC->PartidasPagadas < 1)
				{
					const int32 Ano = PC->AnioDeJuego();
					const std::vector<mulvo::escena::OfertaDelMostrador> Ofertas = mulvo::escena::ofertas_del_mostrador(40, Ano);
					if (Ofertas.empty() || !Ofertas[0].Ficha) return RehusarOrden("la bolera no vende partidas", Uso);
					const mulvo::escena::OfertaDelMostrador& O = Ofertas[0];
					const std::string Nombre(O.Ficha->nombre), Precio = mulvo::escena::texto_de_dinero(Ano, O.Precio);
					if (PC->Dinero < O.Precio)
						return PC->Avisar(FString::Printf("No te llega: %s cuesta %s y llevas %s", Nombre.c_str(), Precio.c_str(),
						                                  mulvo::escena::texto_de_dinero(Ano, PC->Dinero).c_str()));
					PC->Dinero -= O.Precio;
					// The money buys a paid game, not the start itself, so a player who pays here
					// and one who came with a paid game both go on to the same EmpezarBolos call.
					++PC->PartidasPagadas;
					PC->Avisar(FString::Printf("Pagas %s: %s", Precio.c_str(), Nombre.c_str()));
				}
				PC->EmpezarBolos(Pista);
			}
			else if (Orden.Equals("tirar", ESearchCase::IgnoreCase) && Args.Num() >= 5)
			{
				// The throw is passed on during a game and while EstadoDeTiro is 0. Otherwise
				// nothing is thrown, and the order goes on to print the panel's lines.
				if (PC->JugandoBolos && PC->EstadoDeTiro == 0)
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
			// The screen can still be closed after the call, and then there are no lines to print.
			if (!PC->InternetAbierto) return;
			for (const FString& L : PC->LineasDeInternet()) ImprimirEnConsola(L);
		}

		void Reservar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			const char* const Uso = UsoDe("mulvo.Reservar");
			if (SobranArgumentos(Args, 1, Uso)) return;
			// The number runs from 1 to 5 and is 1 when left out; without a valid one, nothing is
			// booked.
			const std::optional<int32> K = EnteroOpcionalOUso(Args, 0, 1, 1, 5, Uso);
			if (!K) return;
			if (!PC->InternetAbierto) return ImprimirEnConsola("Internet no esta abierto (mulvo.Internet)");
			PC->Reservar(*K);
			// Looked at again because the screen may no longer be open after the booking, which
			// the test above cannot tell.
			if (!PC->InternetAbierto) return;
			for (const FString& L : PC->LineasDeInternet()) ImprimirEnConsola(L);
		}

		// The form goes with what the handler reads: the rows marked Mundo belong to handlers that
		// ignore their arguments.
		const FFilaDeComando GAgencia[] = {
			{"mulvo.Internet", nullptr, EFormaDeComando::Mundo, &Internet},
			{"mulvo.Reservar", nullptr, EFormaDeComando::MundoYArgumentos, &Reservar},
			{"mulvo.Bolos", nullptr, EFormaDeComando::MundoYArgumentos, &Bolos},
			{"mulvo.ContratarViaje", nullptr, EFormaDeComando::MundoYArgumentos, &ContratarViaje},
			{"mulvo.SalirDeViaje", nullptr, EFormaDeComando::Mundo, &SalirDeViaje},
			{"mulvo.Equipo", nullptr, EFormaDeComando::MundoYArgumentos, &Equipo},
		};

		// These words repeat the ones that Equipo compares with, so a new piece of equipment has
		// to be added in both places.
		const FFirmas GFirmasDeAgencia({
			{"mulvo.Equipo", {Palabra("equipo", {"todo", "ordenador", "internet", "movil"})}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeAgencia() { return GAgencia; }
}
