/*
 * Turns console lines into the actions of the player's menu, chart, keys and body, mostly by
 * calling the controller's own methods or setting its fields. Each handler finds its controller,
 * pawn or character first and does nothing without it. Some handlers clamp what they read, while
 * others use strict readings that yield an empty optional and stop the command before any state
 * changes. The command table binds names to handlers, and the signature table declares the
 * arguments for the same names.
 */
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>

// Console commands that press the player's keys and buttons, open the pause menu and its pages,
// and place the player and the view for testing.
namespace mulvo::consola
{
	namespace
	{
		// With the menu closed, the game is saved and a capture started, and the page waits in
		// PaginaTrasCaptura. With it open, pages 3 and 4 go through ElegirEnMenu, while the others
		// only set the level.
		void Menu(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// Out-of-range pages are pulled to the nearest end, so 9 opens 6 and -2 opens 0; the
			// casts to uint8 and to the enum below rely on this.
			const int32 N = std::clamp(ArgEntero(Args, 0, 0), 0, 6);
			if (!PC->MenuAbierto)
			{
				PC->PaginaTrasCaptura = uint8(N);
				PC->GuardarPartidaLocal();
				PC->EmpezarCaptura();
				ImprimirEnConsola(FString::Printf("Partida guardada; el menu de pausa se abre en la pagina %d", N));
			}
			else if (N == 3 || N == 4) PC->ElegirEnMenu(N);
			else
			{
				PC->NivelDelMenu = EMulvoMenuNivel(N);
				ImprimirEnConsola(FString::Printf("Menu de pausa: pagina %d", N));
			}
		}

		void GuardarComo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			if (!PC->MenuAbierto)
			{
				// These are the steps Menu takes for page 3, with the page stored before the
				// capture starts.
				PC->PaginaTrasCaptura = 3;
				PC->GuardarPartidaLocal();
				PC->EmpezarCaptura();
			}
			// The level is set whether or not the menu was already open, so that GuardarComoNueva
			// runs with the save page as the current one.
			PC->NivelDelMenu = EMulvoMenuNivel::Guardar;
			PC->GuardarComoNueva(UnirDesde(Args, 0));
		}

		void Boton(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (PC && HayArgumento(Args, 0)) PC->Boton(Args[0]);
		}

		void Tecla(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			// The two words are tested before the number, because whatever is not one of them is
			// read as a digit key.
			if (PalabraEs(Args, 0, "esc")) PC->PulsarEscape();
			else if (PalabraEs(Args, 0, "enter")) PC->ConfirmarEnMenu();
			else PC->PulsarNumero(ArgEntero(Args, 0, 0));
		}

		void Nombre(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// A name is delivered only while a request is pending; otherwise the line is ignored.
			// The words are joined from the first on, so a name may contain spaces.
			if (PC && PC->PeticionDeNombre != 0) PC->AlEscribirNombre(UnirDesde(Args, 0));
		}

		// Opens the chart if needed, then sets its zoom and moves its centre. Without the menu it
		// opens directly, centred on the player; with the menu open it goes through AlternarCarta.
		void Carta(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			if (!PC->CartaAbierta)
			{
				if (!PC->MenuAbierto)
				{
					PC->CartaAbierta = true;
					PC->CartaDesdeElMenu = false;
					PC->CentrarCartaEnElJugador();
					PC->ActualizarCursor();
					PC->ActualizarModoDeEntrada();
				}
				else PC->AlternarCarta();
			}
			PC->AbrirListaDesplazable(0);
			PC->ZoomDeLaCarta = std::clamp(ArgEntero(Args, 0, 4), 0, 9);
			// Both offsets must be present, so an eastward distance given alone is ignored.
			if (Args.Num() >= 3)
			{
				// One kilometre is 1e6 units here, so 2 km east adds 2000000. The offset is
				// relative: repeating the line on an open chart moves it on again.
				PC->CentroDeLaCarta[0] += ArgReal(Args, 1, 0.0) * 1e6;
				PC->CentroDeLaCarta[1] -= ArgReal(Args, 2, 0.0) * 1e6; // north is -y
			}
			// The flag is read back rather than assumed, since the toggle above may have left the
			// chart closed.
			ImprimirEnConsola(PC->CartaAbierta ? FString::Printf("Carta abierta en el nivel %d", PC->ZoomDeLaCarta) : FString("La carta no se abre desde aqui"));
		}

		void Ir(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			AMulvoPrimeraEscenaGameMode* GM = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			APawn* Peon = PC ? PC->GetPawn<APawn>() : nullptr;
			if (!Peon || !GM || Args.Num() < 3) return;
			const char* const Uso = UsoDe("mulvo.Ir");
			// Each value is read only if the one before it was accepted, so reading stops at the
			// first bad one and an empty Cabeceo stands for a failure in any of the four.
			const std::optional<double> X = RealOUso(Args, 0, 0.0, Uso), Y = X ? RealOUso(Args, 1, 0.0, Uso) : std::nullopt;
			const std::optional<double> Rumbo = Y ? RealOUso(Args, 2, 0.0, Uso) : std::nullopt, Cabeceo = Rumbo ? RealOUso(Args, 3, 0.0, Uso) : std::nullopt;
			if (!Cabeceo || SobranArgumentos(Args, 4, Uso)) return;
			// The pawn's present height only fills in the position for the bounds check; the real
			// height is computed once the place is accepted.
			FVector P(*X, *Y, Peon->GetActorLocation().Z);
			if (PosicionFuera(P, GM->Origen, Uso)) return;
			// The pawn is set 120 units above the ground at the new place, not at its old height,
			// which could be under a hill there.
			P.Z = GM->AlturaDelSuelo(P) + 120.0;
			Peon->SetActorLocation(P);
			PC->SetControlRotation(FRotator(*Cabeceo, *Rumbo, 0.0));
		}

		void Pose(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			const int32 Gesto = ArgEntero(Args, 0, 0);
			AMulvoPlayerController::FPoseFijada& F = PC->PoseFijada;
			// Activity is judged on the raw number, before clamping: 9 or -1 switches the pose
			// off, although Gesto is then stored as 6 or 0.
			F.bActiva = Gesto >= 0 && Gesto <= 6;
			F.Gesto = uint8(std::clamp(Gesto, 0, 6));
			F.Tiempo = float(ArgReal(Args, 1, 0.0));
			F.Cosa = uint8(std::clamp(ArgEntero(Args, 2, 0), 0, 5));
			F.Cantidad = ArgEntero(Args, 3, 0);
		}

		// Lifts the walker by a number of metres and leaves it flying, or returns it to walking
		// when the number is not positive.
		void Vista(const TArray<FString>& Args, UWorld* Mundo)
		{
			ACharacter* C = Explorador<ACharacter>(Mundo);
			UCharacterMovementComponent* Mov = C ? C->GetCharacterMovement() : nullptr;
			if (!Mov || !HayArgumento(Args, 0)) return;
			const double Cm = ArgReal(Args, 0, 0.0) * 100.0;
			// Written as a negation so that NaN also ends in walking mode.
			if (!(Cm > 0.0))
			{
				Mov->SetMovementMode(MOVE_Walking);
				return;
			}
			// Flying is set before the lift, so that gravity does not pull the character back
			// down, and the stop clears the speed it was walking with.
			Mov->SetMovementMode(MOVE_Flying);
			Mov->StopMovementImmediately();
			// The lift is added to the current height: 50 metres is 5000 units, and a second call
			// with 50 leaves the character 100 metres up.
			C->SetActorLocation(C->GetActorLocation() + FVector(0.0, 0.0, Cm));
			if (AController* Ctrl = C->GetController())
			{
				// The heading is kept and only the pitch changes, to -25 degrees when none is
				// given.
				const FRotator R = Ctrl->GetControlRotation();
				Ctrl->SetControlRotation(FRotator(ArgReal(Args, 1, -25.0), R.Yaw, 0.0));
			}
		}

		void DarAlVecino(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			const char* const Uso = UsoDe("mulvo.DarAlVecino");
			if (SobranArgumentos(Args, 2, Uso)) return;
			// Left out, the load is 1 and the quantity 3. The quantity is read only if the load
			// was accepted, so checking Cantidad covers both.
			const std::optional<int32> Cosa = EnteroOpcionalOUso(Args, 0, 1, 1, 5, Uso);
			const std::optional<int32> Cantidad = Cosa ? EnteroOpcionalOUso(Args, 1, 3, 1, 1000000, Uso) : std::nullopt;
			if (!Cantidad) return;
			// This only records the order on the controller; no neighbour is searched for here.
			PC->EncargoAlVecino = {true, uint8(*Cosa), *Cantidad};
			ImprimirEnConsola(FString::Printf("El vecino mas cercano cogera la carga %d (%d)", *Cosa, *Cantidad));
		}

		void Mando(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// A negative value follows the device in use, 0 forces keyboard icons and a higher one
			// gamepad icons; the command without a number therefore undoes a forced choice.
			PC->DispositivoForzado = HayArgumento(Args, 0) ? ArgEntero(Args, 0, 0) : -1;
			ImprimirEnConsola(PC->DispositivoForzado < 0 ? "Iconos del dispositivo que se usa" : PC->DispositivoForzado == 0 ? "Iconos de teclado" : "Iconos de mando");
		}

		// mulvo.Reasignar accion columna tecla [intercambiar|1]: the key as if pressed on the controls page.
		void Reasignar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || Args.Num() < 3) return;
			// The key name is checked before the controller is touched, so a misspelt key leaves
			// the bindings alone.
			if (EKeys::TipoDe(FName(Args[2])) == ETipoDeTecla::Ninguna)
			{
				UE_LOG(LogMulvo, Display, "[MulvoMenu] Tecla desconocida: %s", *Args[2]);
				return RehusarComando("mulvo.Reasignar", FString::Printf("no hay tecla %s", *Citado(Args[2])));
			}
			const bool bIntercambiar = Args.Num() >= 4 && (Args[3].Equals("intercambiar", ESearchCase::IgnoreCase) || Args[3] == "1");
			PC->Reasignar(Args[0], ArgEntero(Args, 1, 3), Args[2], bIntercambiar);
		}

		void Ritmo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// Only the word real asks for 1; any other word, or none, asks for the normal pace.
			const int32 Pedido = PalabraEs(Args, 0, "real") ? 1 : 0;
			// The setting is changed only when it differs from the request, so repeating the
			// command does not move it again. The message then reports the value actually held.
			if (PC->Ajustes.RitmoDelDia != Pedido) PC->CambiarAjuste(10, 1);
			ImprimirEnConsola(PC->Ajustes.RitmoDelDia == 1 ? "Ritmo del dia: real, como el reloj" : "Ritmo del dia: normal, un dia en 24 minutos");
		}

		// mulvo.CartaPestana 0|1: the sheet's map or messages tab.
		void CartaPestana(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->PestanaDeCarta = ArgEntero(Args, 0, 0) > 0 ? 1 : 0;
			// The message list goes back to its start even when the tab was already selected.
			PC->DesplazamientoDeMensajes = 0;
			ImprimirEnConsola(PC->PestanaDeCarta == 1 ? "Carta: pestana de los mensajes" : "Carta: pestana del mapa");
		}

		const FFilaDeComando GMenu[] = {
			{"mulvo.Menu", nullptr, EFormaDeComando::MundoYArgumentos, &Menu},
			{"mulvo.GuardarComo", nullptr, EFormaDeComando::MundoYArgumentos, &GuardarComo},
			{"mulvo.Boton", nullptr, EFormaDeComando::MundoYArgumentos, &Boton},
			{"mulvo.Tecla", nullptr, EFormaDeComando::MundoYArgumentos, &Tecla},
			{"mulvo.Nombre", nullptr, EFormaDeComando::MundoYArgumentos, &Nombre},
			{"mulvo.Carta", nullptr, EFormaDeComando::MundoYArgumentos, &Carta},
			{"mulvo.CartaPestana", nullptr, EFormaDeComando::MundoYArgumentos, &CartaPestana},
			{"mulvo.Ir", nullptr, EFormaDeComando::MundoYArgumentos, &Ir},
			{"mulvo.Pose", nullptr, EFormaDeComando::MundoYArgumentos, &Pose},
			{"mulvo.Vista", nullptr, EFormaDeComando::MundoYArgumentos, &Vista},
			{"mulvo.DarAlVecino", nullptr, EFormaDeComando::MundoYArgumentos, &DarAlVecino},
			{"mulvo.Mando", nullptr, EFormaDeComando::MundoYArgumentos, &Mando},
			{"mulvo.Reasignar", nullptr, EFormaDeComando::MundoYArgumentos, &Reasignar},
			{"mulvo.Ritmo", nullptr, EFormaDeComando::MundoYArgumentos, &Ritmo},
		};

		const FFirmas GFirmasDelMenu({
			// Up to 10 km over the walker: never a place beyond the region.
			{"mulvo.Vista", {Real("metros", -10000, 10000).Obligatorio(), Real("cabeceo", -90, 90)}},
			{"mulvo.Menu", {Entero("pagina")}}, // kept within 0-6 by the menu itself
			{"mulvo.GuardarComo", {Texto("nombre").Resto(60).Obligatorio()}},
			{"mulvo.Boton", {Texto("boton", 60).Obligatorio()}},
			{"mulvo.Tecla", {Entero("tecla", 0, 9).ConPalabras({"esc", "enter"}).Obligatorio()}},
			{"mulvo.Nombre", {Texto("nombre").Resto(60).Obligatorio()}},
			{"mulvo.Carta", {Entero("nivel"), Real("km al este", -10000, 10000), Real("km al norte", -10000, 10000)}},
			{"mulvo.CartaPestana", {Entero("pestana")}}, // above 0 the messages, else the map
			{"mulvo.Ir", {Real("x").Obligatorio(), Real("y").Obligatorio(), Real("rumbo", -360, 360).Obligatorio(), Real("cabeceo", -90, 90)}},
			// A gesture outside 0-6 releases the pose; the thing in the hands is held within 0-5.
			{"mulvo.Pose", {Entero("gesto").Obligatorio(), Real("segundos", 0, 3600), Entero("cosa"), Entero("cantidad", 0, 1000)}},
			{"mulvo.Mando", {Entero("iconos", -1, 1)}},
			{"mulvo.Reasignar", {Texto("accion", 40).Obligatorio(), Entero("columna", 0, 2).Obligatorio(), Texto("tecla", 40).Obligatorio(),
			                     Palabra("intercambiar", {"intercambiar", "1"})}},
			{"mulvo.Ritmo", {Palabra("ritmo", {"real", "normal"})}},
		});
	}

	// The span points at an array with static storage, so it stays valid after the call.
	std::span<const FFilaDeComando> ComandosDelMenu() { return GMenu; }
}
