// The walker's input handlers: what each action event does, by the player's situation.
#include "Explorador/MulvoExplorador.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/EnhancedInputComponent.h"
#include "Manos/tabla_de_controles.h"

#include <cmath>

namespace
{
	// Stick noise below this is no movement: an axis at 0.00005 neither gets a seated walker up
	// nor requests the panel.
	constexpr double UmbralDeMovimiento = 1e-4;

	// One axis past the threshold is enough. The handlers use it to gate side effects such as
	// Levantarse and SolicitarPanel; the look input itself is still applied below the threshold.
	bool HayMovimiento(double X, double Y) { return std::abs(X) > UmbralDeMovimiento || std::abs(Y) > UmbralDeMovimiento; }

	// The toggle setting of the row for that input (0 keyboard, 1 pad); none without the row.
	const mulvo::escena::ControlDeAccion* FilaDe(const AMulvoPlayerController* PC, std::string_view Id)
	{
		// Looked up again at each press and release, so a setting changed in the table counts from
		// the next event.
		return PC ? PC->TablaDeControles.BuscarAccion(Id) : nullptr;
	}
	// An input other than 0 reads the pad setting.
	bool Alterna(const mulvo::escena::ControlDeAccion& Fila, uint8 Entrada) { return Entrada == 0 ? Fila.AlternarTeclado : Fila.AlternarMando; }
}

// Binds the actions once per input component. The routers look up the controller or game mode when
// the event fires, not here, so the bindings keep working when the walker's controller changes.
void AMulvoExplorador::SetupPlayerInputComponent(UInputComponent* Entrada)
{
	ACharacter::SetupPlayerInputComponent(Entrada);
	// The actions must exist before the bindings below, which take the action pointers as they are
	// at this moment.
	if (Capas.IsEmpty()) CrearControles();
	if (!Entrada) return;
	UEnhancedInputComponent* EI = Cast<UEnhancedInputComponent>(Entrada);
	if (!EI)
	{
		// Nothing would reach the walker: say so once rather than leave the player without controls.
		UE_LOG(LogMulvo, Warning, "%s: su componente de entrada (%s) no es de entrada mejorada; el jugador se queda sin controles", *GetName(),
		       *Entrada->GetClass()->GetName());
		return;
	}
	using E = ETriggerEvent;
	using V = const FInputActionValue&;
	using PCRef = AMulvoPlayerController&;
	// Thin routers: the game's controller (or game mode) does the work; without it nothing happens.
	auto Al = [this, EI](const UInputAction* A, E Ev, auto F) {
		// F is copied into the stored handler, because the setup function has long returned when
		// the event fires.
		EI->Enlazar(A, Ev, [this, F](V Valor) {
			if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController()))
			{
				// Chosen at compile time: a handler may take the controller alone or the
				// controller and the value, so simple actions need no unused parameter.
				if constexpr (std::is_invocable_v<decltype(F), PCRef, V>) F(*PC, Valor);
				else F(*PC);
			}
		});
	};
	auto AlModo = [this, EI](const UInputAction* A, E Ev, auto F) {
		// A world without a game mode of this class makes these actions do nothing.
		EI->Enlazar(A, Ev, [this, F](V) {
			UWorld* W = GetWorld();
			if (AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr) F(*GM);
		});
	};
	// At an aircraft's controls only; otherwise what the record holds stays for the aircraft step.
	auto EnCabina = [this, EI](const UInputAction* A, E Ev, auto F) {
		// Being in the cabin is checked at the moment of the event, so one binding serves on foot
		// and aboard.
		EI->Enlazar(A, Ev, [this, F](V Valor) {
			AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
			if (PC && PC->EnLaCabina) F(PC->MandosDeCabina, Valor);
		});
	};
	using MC = FMandosDeCabina&;
	using GMRef = AMulvoPrimeraEscenaGameMode&;

	// Started fires once at the press, Completed at the end, and Triggered can repeat while the
	// input is held. Axes therefore use Triggered, and one-shot actions mostly use Started.
	EI->BindAction(AccionMover, E::Triggered, this, &AMulvoExplorador::Mover);
	EI->BindAction(AccionMirar, E::Triggered, this, &AMulvoExplorador::Mirar);
	EI->BindAction(AccionMirarMando, E::Triggered, this, &AMulvoExplorador::MirarConMando);
	// Press and release must stay paired: the same key also works the clutch, which SoltarSaltar
	// lets go.
	EI->BindAction(AccionSaltar, E::Started, this, &AMulvoExplorador::PulsarSaltar);
	EI->BindAction(AccionSaltar, E::Completed, this, &AMulvoExplorador::SoltarSaltar);
	Al(AccionLlave, E::Started, [](PCRef PC) { PC.GirarLlave(true); });
	Al(AccionLlave, E::Completed, [](PCRef PC) { PC.GirarLlave(false); });
	Al(AccionFrenoMano, E::Started, [](PCRef PC) { PC.FrenoDeMano(); });
	Al(AccionVistaCoche, E::Started, [](PCRef PC) { PC.CambiarVista(); });
	AlModo(AccionApero, E::Started, [](GMRef GM) { GM.Apero(); });
	AlModo(AccionEnganche, E::Started, [](GMRef GM) { GM.Enganche(); });
	AlModo(AccionPlaza, E::Started, [](GMRef GM) { GM.Plaza(); });
	EI->BindAction(AccionTimon, E::Triggered, this, &AMulvoExplorador::MoverTimon);
	EI->BindAction(AccionGases, E::Triggered, this, &AMulvoExplorador::MoverGases);
	EI->BindAction(AccionCompensador, E::Triggered, this, &AMulvoExplorador::MoverCompensador);
	// Released, each axis is back at rest.
	EI->Enlazar(AccionTimon, E::Completed, [this](V) { MoverTimon(FInputActionValue()); });
	// A default action value reads as zero, so the same handler writes the rest position through
	// the same cabin check.
	EI->Enlazar(AccionGases, E::Completed, [this](V) { MoverGases(FInputActionValue()); });
	EI->Enlazar(AccionCompensador, E::Completed, [this](V) { MoverCompensador(FInputActionValue()); });
	// Added rather than assigned, so presses made before the record is read add up: two down and
	// one up leave +1.
	EnCabina(AccionFlapsAbajo, E::Started, [](MC M, V) { M.PuntosDeFlaps += 1; });
	EnCabina(AccionFlapsArriba, E::Started, [](MC M, V) { M.PuntosDeFlaps -= 1; });
	// A request is raised at the press and has no release binding, unlike the brakes below, which
	// follow the key down and up.
	EnCabina(AccionTren, E::Started, [](MC M, V) { M.PedirTren = true; });
	EnCabina(AccionFrenos, E::Started, [](MC M, V) { M.Frenos = true; });
	EnCabina(AccionFrenos, E::Completed, [](MC M, V) { M.Frenos = false; });
	EnCabina(AccionFrenoAparcamiento, E::Started, [](MC M, V) { M.PedirFrenoDeAparcamiento = true; });
	EnCabina(AccionPilotoAutomatico, E::Started, [](MC M, V) { M.PedirPilotoAutomatico = true; });
	AlModo(AccionCamaraTren, E::Started, [](GMRef GM) { GM.CamaraTren(); });
	Al(AccionMarchaAtras, E::Started, [](PCRef PC) { PC.MeterMarcha(-1); });
	Al(AccionCambio, E::Started, [](PCRef PC) { PC.CambiarTipoDeCambio(); });
	// A second press of the possessions or work key closes what is open.
	Al(AccionPropiedades, E::Triggered, [](PCRef PC) { PC.BienesAbierto ? PC.PulsarEscape() : PC.AbrirPropiedades(); });
	Al(AccionFinca, E::Triggered, [](PCRef PC) { PC.AlternarFinca(); });
	Al(AccionTrabajo, E::Triggered, [](PCRef PC) { PC.TrabajoAbierto ? PC.PulsarEscape() : PC.AbrirTrabajo(); });
	Al(AccionCarta, E::Started, [](PCRef PC) { PC.AlternarCarta(); });
	// Without the open map the key is ignored, so a route can't be erased unseen.
	Al(AccionBorrarRuta, E::Started, [](PCRef PC) {
		if (PC.CartaAbierta) PC.BorrarRutaDeLaCarta();
	});
	EI->BindAction(AccionEstado, E::Started, this, &AMulvoExplorador::PulsarEstado);
	// Undoes PulsarEstado: the full display lasts as long as the key is held.
	Al(AccionEstado, E::Completed, [](PCRef PC) { PC.VerTodoElHud = false; });
	Al(AccionMochila, E::Started, [](PCRef PC) { PC.AlternarMochila(); });
	Al(AccionAyuntamiento, E::Triggered, [](PCRef PC) { PC.AlternarAyuntamiento(); });
	EI->BindAction(AccionRueda, E::Triggered, this, &AMulvoExplorador::MoverRuedaDeLaCarta);
	// Running and crouching are bound apart because their handlers must know which device was
	// pressed.
	EnvoltoriosDeCorrerYAgacharse(EI);
	Al(AccionAyuda, E::Started, [](PCRef PC) { PC.Ayuda(); });
	Al(AccionConfiguracion, E::Started, [](PCRef PC) { PC.AlternarPanelDeSensibilidad(); });
	Al(AccionMenuAcciones, E::Triggered, [](PCRef PC) { PC.SiguientePagina(); });
	Al(AccionDetalle, E::Started, [](PCRef PC) { PC.AlternarIndicadorDelHud(); });
	Al(AccionCerrar, E::Started, [](PCRef PC) { PC.PulsarEscape(); });
	// With the map open, plus and minus zoom it; otherwise they change the look sensitivity.
	Al(AccionSensibilidadMas, E::Started, [](PCRef PC) { PC.CartaAbierta ? PC.RuedaDelRaton(-1) : PC.CambiarSensibilidad(0.15f); });
	// The steps are inverted on the map: plus sends -1 and minus sends 1, the same signs
	// MoverRuedaDeLaCarta sends for the mouse wheel.
	Al(AccionSensibilidadMenos, E::Started, [](PCRef PC) { PC.CartaAbierta ? PC.RuedaDelRaton(1) : PC.CambiarSensibilidad(-0.15f); });
	// The order matters, since the position gives the number: AccionMundo3 sits at index 2 and
	// calls PulsarNumero(3).
	const UInputAction* Mundo[] = {AccionMundo1, AccionMundo2, AccionMundo3, AccionMundo4, AccionMundo5};
	for (int32 I = 0; I < 5; ++I) Al(Mundo[I], E::Started, [I](PCRef PC) { PC.PulsarNumero(I + 1); });
	// Goes through the walker instead of straight to the controller, because boarding or leaving a
	// machine comes before ordinary use.
	EI->Enlazar(AccionFundar, E::Triggered, [this](V) { UsarOBajarDeLaMaquina(); });
	Al(AccionUsarMantener, E::Triggered, [](PCRef PC) { PC.SegundaAccion(); });
	Al(AccionUsarMantener, E::Completed, [](PCRef PC) { PC.SoltarUsar(); });
	Al(AccionSoltar, E::Triggered, [](PCRef PC) { PC.Soltar(); });
	Al(AccionLanzar, E::Started, [](PCRef PC) { PC.PulsarLanzar(); });
	Al(AccionLanzar, E::Completed, [](PCRef PC) { PC.SoltarLanzar(); });
	Al(AccionColocar, E::Started, [](PCRef PC) { PC.EmpezarVistaPrevia(); });
	Al(AccionColocar, E::Completed, [](PCRef PC) { PC.QuitarVistaPrevia(); });
	// While this wheel is open, Mirar and MirarConMando steer it instead of turning the view.
	EI->BindAction(AccionRuedaRapida, E::Triggered, this, &AMulvoExplorador::AbrirRuedaRapida);
	EI->BindAction(AccionRuedaRapida, E::Completed, this, &AMulvoExplorador::CerrarRuedaRapida);
	Al(AccionPatada, E::Started, [](PCRef PC) { PC.Patada(); });
	// Bound by both limits: with two actions in the list, slots 0 and 1 are bound. Slots count
	// from zero, unlike the numbers passed to PulsarNumero.
	for (int32 I = 0; I < AccionesHueco.Num() && I < 4; ++I) Al(AccionesHueco[I], E::Started, [I](PCRef PC) { PC.UsarHueco(I); });
	Al(AccionGuia, E::Triggered, [](PCRef PC) { PC.AlternarGuia(); });
	Al(AccionOrientar, E::Triggered, [](PCRef PC) { PC.MirarAlObjetivo(); });
	// The position is the direction code given to NavegarMenu: 0 up, 1 right, 2 down, 3 left.
	// Reordering the list would swap the menu directions.
	const UInputAction* Nav[] = {AccionNavArriba, AccionNavDerecha, AccionNavAbajo, AccionNavIzquierda};
	for (int32 I = 0; I < 4; ++I) Al(Nav[I], E::Started, [I](PCRef PC) { PC.NavegarMenu(I); });
	Al(AccionConfirmar, E::Started, [](PCRef PC) { PC.ConfirmarEnMenu(); });
	// While driving the hand key is neutral.
	Al(AccionCambiarMano, E::Triggered, [](PCRef PC) { PC.Conduciendo ? PC.MeterMarcha(0) : PC.GuardarEnLaMochila(); });
}

// Keyboard and pad have separate actions because the toggle setting is kept per device; the
// argument is 0 for keyboard and 1 for pad. Both devices change the same QuiereCorrer and
// QuiereAgacharse, so a run toggled on with one can be ended with the other. EI must not be null;
// the caller has checked it.
void AMulvoExplorador::EnvoltoriosDeCorrerYAgacharse(UEnhancedInputComponent* EI)
{
	using E = ETriggerEvent;
	using V = const FInputActionValue&;
	EI->Enlazar(AccionCorrer, E::Started, [this](V) { PulsarCorrer(0); });
	EI->Enlazar(AccionCorrer, E::Completed, [this](V) { SoltarCorrer(0); });
	EI->Enlazar(AccionAgacharse, E::Started, [this](V) { PulsarAgacharse(0); });
	EI->Enlazar(AccionAgacharse, E::Completed, [this](V) { SoltarAgacharse(0); });
	EI->Enlazar(AccionAgacharseMando, E::Started, [this](V) { PulsarAgacharse(1); });
	EI->Enlazar(AccionAgacharseMando, E::Completed, [this](V) { SoltarAgacharse(1); });
	EI->Enlazar(AccionCorrerMando, E::Started, [this](V) { PulsarCorrer(1); });
	EI->Enlazar(AccionCorrerMando, E::Completed, [this](V) { SoltarCorrer(1); });
}

namespace
{
	// The cabin's controls record while the player sits at an aircraft's controls; null otherwise.
	FMandosDeCabina* MandosEnCabina(AController* C)
	{
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(C);
		// The pointer leads into the controller's own record, so callers use it at once and don't
		// keep it.
		return PC && PC->EnLaCabina ? &PC->MandosDeCabina : nullptr;
	}
}

// The record keeps the last value written, which is why setup also binds the release to send zero.
// Outside the cabin the value is dropped.
void AMulvoExplorador::MoverTimon(const FInputActionValue& Valor)
{
	if (FMandosDeCabina* M = MandosEnCabina(GetController())) M->Timon = float(Valor.X());
}

void AMulvoExplorador::MoverGases(const FInputActionValue& Valor)
{
	if (FMandosDeCabina* M = MandosEnCabina(GetController())) M->Gases = float(Valor.X());
}

void AMulvoExplorador::MoverCompensador(const FInputActionValue& Valor)
{
	if (FMandosDeCabina* M = MandosEnCabina(GetController())) M->Compensador = float(Valor.X());
}

void AMulvoExplorador::PulsarEstado()
{
	// Goes back to false through the Completed binding made in SetupPlayerInputComponent.
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController())) PC->VerTodoElHud = true;
}

void AMulvoExplorador::AbrirRuedaRapida()
{
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController())) PC->AbrirRuedaDeMano();
}

void AMulvoExplorador::CerrarRuedaRapida()
{
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController())) PC->CerrarRuedaDeMano();
}

// Sends the movement axes to whatever the player is controlling, the first matching situation
// winning, and walks when none matches. On foot X is forward and Y is to the right.
void AMulvoExplorador::Mover(const FInputActionValue& Valor)
{
	AController* C = GetController();
	if (!C) return;
	const double X = Valor.X(), Y = Valor.Y();
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(C);
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (PC)
	{
		// The map comes first: open while driving, it takes the axes and the car gets none from
		// this call.
		if (PC->CartaAbierta) return PC->DesplazarCarta(X, Y);
		if (PC->EnLaCabinaDelTren)
		{
			// Returns even without a game mode, so input meant for the train never walks the body
			// out of its cab. The machine branch below does the same.
			if (GM) GM->MandosDelTren(X, Y);
			return;
		}
		if (PC->Conduciendo) return PC->EntradaDelCoche(X, Y);
		if (PC->EnLaMaquina)
		{
			if (GM) GM->MandosDeLaMaquina(float(X), float(Y));
			return;
		}
		// Cabin and jump share one handler, which receives the raw value instead of the two axes.
		if (PC->EnLaCabina || PC->EnElSalto) return PC->ControlesDeAeronave(Valor);
		if (PC->JugandoBolos) return PC->MoverEnBolos(X, Y);
	}
	if (HayMovimiento(X, Y))
	{
		// A seated walker gets up first; he starts moving with the next input.
		if (EstaSentado) return Levantarse();
		if (PC)
		{
			// The panel is requested before AccionEnCurso is read; if an action is still running
			// after that, the walker stays put.
			PC->SolicitarPanel();
			if (PC->AccionEnCurso) return;
		}
	}
	// Only the yaw is kept, so looking up or down neither slows the walk nor tilts it. With a yaw
	// of 30, forward heads to 30 and right to 120.
	const FRotator Giro(0, C->GetControlRotation().Yaw, 0);
	AddMovementInput(Giro.Vector(), float(X));
	AddMovementInput(FRotator(0, Giro.Yaw + 90.0, 0).Vector(), float(Y));
}

void AMulvoExplorador::Mirar(const FInputActionValue& Valor)
{
	double X = Valor.X(), Y = Valor.Y();
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	// The hand wheel is tested before the map. Mouse movement is scaled down for it: 20 units
	// become 1.0, whereas the pad sends its axes unscaled.
	if (PC && PC->RuedaDeManoAbierta) return PC->MoverRueda(0.05 * X, 0.05 * Y);
	// Stays at 1 without the game's controller, so the view still turns, with no inversion.
	double S = 1.0;
	if (PC)
	{
		if (PC->CartaAbierta) return;
		// Bowling aims sideways only; the vertical axis is dropped, and neither sensitivity nor
		// inversion applies.
		if (PC->JugandoBolos) return PC->ApuntarEnBolos(X);
		S = PC->Ajustes.Sensibilidad;
		if (PC->Ajustes.InvertirY) Y = -Y;
		if (HayMovimiento(X, Y)) PC->SolicitarPanel();
	}
	AddControllerYawInput(float(S * X));
	AddControllerPitchInput(float(S * Y));
}

void AMulvoExplorador::MirarConMando(const FInputActionValue& Valor)
{
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	// Unlike the mouse, the pad needs the game's controller, whose table holds its sensitivity and
	// inversion. Here the map is tested before the hand wheel.
	if (!PC || PC->CartaAbierta) return;
	double X = Valor.X(), Y = Valor.Y();
	if (PC->RuedaDeManoAbierta) return PC->MoverRueda(X, Y);
	if (PC->TablaDeControles.InvertirYMando) Y = -Y;
	if (HayMovimiento(X, Y)) PC->SolicitarPanel();
	// With a sensitivity of 1, a fully pushed axis gives 2.5 of turn input per event.
	const double K = PC->TablaDeControles.SensibilidadMando * 2.5;
	AddControllerYawInput(float(K * X));
	AddControllerPitchInput(float(K * Y));
}

// One key, several uses: centre the map, press the clutch, rearm the train's brake or, failing
// those, jump. Saltar itself then chooses between standing up, climbing and jumping.
void AMulvoExplorador::PulsarSaltar()
{
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController()))
	{
		if (PC->CartaAbierta) return PC->CentrarCartaEnElJugador();
		if (PC->Conduciendo) return PC->PisarEmbrague(true);
		if (PC->EnLaCabinaDelTren)
		{
			UWorld* W = GetWorld();
			if (AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr) GM->RearmarFreno();
			return;
		}
	}
	Saltar();
}

void AMulvoExplorador::SoltarSaltar()
{
	// Released without asking whether he is still driving, so leaving the car or opening the map
	// with the key down doesn't leave the clutch pressed.
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController())) PC->PisarEmbrague(false);
	StopJumping();
}

void AMulvoExplorador::PulsarCorrer(uint8 Entrada)
{
	const auto* Fila = FilaDe(Cast<AMulvoPlayerController>(GetController()), "correr");
	// In toggle mode each press flips the wish and the releases are ignored; in hold mode the
	// press sets it and the release clears it. Without the row, running is held.
	QuiereCorrer = Fila && Alterna(*Fila, Entrada) ? !QuiereCorrer : true;
	// Must follow the change of QuiereCorrer, so the speed is worked out from the new wish.
	ActualizarVelocidad();
}

void AMulvoExplorador::SoltarCorrer(uint8 Entrada)
{
	const auto* Fila = FilaDe(Cast<AMulvoPlayerController>(GetController()), "correr");
	// In toggle mode the press has already decided, and clearing here would end the run as soon as
	// the key came up.
	if (Fila && Alterna(*Fila, Entrada)) return;
	QuiereCorrer = false;
	ActualizarVelocidad();
}

// Without the row or the game's controller crouching toggles (and running holds).
void AMulvoExplorador::PulsarAgacharse(uint8 Entrada)
{
	const auto* Fila = FilaDe(Cast<AMulvoPlayerController>(GetController()), "agacharse");
	// The test is the reverse of the one for running, so that a missing row falls on the toggle
	// side.
	QuiereAgacharse = Fila && !Alterna(*Fila, Entrada) ? true : !QuiereAgacharse;
	if (QuiereAgacharse) Crouch();
	else UnCrouch();
}

void AMulvoExplorador::SoltarAgacharse(uint8 Entrada)
{
	const auto* Fila = FilaDe(Cast<AMulvoPlayerController>(GetController()), "agacharse");
	// The missing row must count as a toggle here too, or the release would undo the crouch that
	// PulsarAgacharse had just begun.
	if (!Fila || Alterna(*Fila, Entrada)) return;
	QuiereAgacharse = false;
	UnCrouch();
}

// Tries three things in order: leave the machine he is on, board one nearby, or use what is in
// front.
void AMulvoExplorador::UsarOBajarDeLaMaquina()
{
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	if (!PC) return;
	UWorld* W = GetWorld();
	if (AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr)
	{
		if (PC->EnLaMaquina)
		{
			GM->BajarDeLaMaquina(0);
			return;
		}
		// A successful boarding spends the press, so nothing else is used at the same time.
		if (GM->SubirALaMaquinaCercana()) return;
	}
	// Also reached without a game mode, so ordinary use doesn't depend on there being machines.
	PC->PulsarUsar();
}

void AMulvoExplorador::MoverRuedaDeLaCarta(const FInputActionValue& Valor)
{
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController());
	const double V = Valor.X();
	// Written as a negated comparison so that a value that is not a number is ignored as well.
	if (!PC || !PC->CartaAbierta || !(std::abs(V) > 1e-8)) return;
	// Only the sign counts: a wheel value of 3 still gives a single step, -1.
	PC->RuedaDelRaton(V > 0 ? -1 : 1);
}
