/*
 * Checks the input system by setting keys and axes by hand and looking at the events and values
 * that come out. Four tests share a bench that binds recorders to actions, evaluates frames of
 * 1/60 s and counts the events afterwards. The key table and the modifiers are tested on their
 * own, without a subsystem. The last two tests start a world and inject keys through it, down to
 * the first local player's subsystem.
 */
#include "Framework/World.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Input/InyeccionDeEntrada.h"
#include "Slate/Aplicacion.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
	// A player's enhanced input with a recorder of the events of the actions bound.
	struct Banco
	{
		UEnhancedInputLocalPlayerSubsystem* E = NewObject<UEnhancedInputLocalPlayerSubsystem>();
		UEnhancedInputComponent* C = NewObject<UEnhancedInputComponent>();
		// One entry per event delivered, in order. It grows until a test clears it, so counts
		// cover the whole test unless it does.
		std::vector<std::pair<const UInputAction*, ETriggerEvent>> Eventos;
		// The last value each action had while Triggered; the other events leave it alone, so it
		// can still be read after Completed.
		std::map<const UInputAction*, FVector> Valores;

		// Makes an action and binds a recorder to its four events. The recorders capture this, so
		// the bench must stay at its address for as long as frames are evaluated.
		UInputAction* Accion(EInputActionValueType T = EInputActionValueType::Boolean)
		{
			UInputAction* A = NewObject<UInputAction>(E);
			A->ValueType = T;
			for (ETriggerEvent Ev : {ETriggerEvent::Started, ETriggerEvent::Triggered, ETriggerEvent::Completed, ETriggerEvent::Canceled})
				C->Enlazar(A, Ev, [this, A, Ev](const FInputActionValue& V) {
					Eventos.push_back({A, Ev});
					if (Ev == ETriggerEvent::Triggered) Valores[A] = V.Get();
				});
			return A;
		}
		// Evaluates N frames in a row with the keys as they stand, so a test sets its keys first
		// and then calls this. The time that passes is N / 60 s.
		void Fotogramas(int32 N, bool bPausado = false)
		{
			for (int32 I = 0; I < N; ++I) E->Evaluar(1.f / 60.f, bPausado, {C});
		}
		int32 Cuantos(const UInputAction* A, ETriggerEvent Ev) const
		{
			int32 N = 0;
			// Adds 1 when both the action and the event match, as the comparison is a bool.
			for (const auto& [X, Y] : Eventos) N += X == A && Y == Ev;
			return N;
		}
	};
}

TEST(InputTest, KeysByEngineNameWithTheirKinds)
{
	EXPECT_EQ(FKey("SpaceBar").Tipo(), ETipoDeTecla::Digital);
	EXPECT_EQ(FKey("spacebar").Tipo(), ETipoDeTecla::Digital); // names compare without case, as engine names do
	EXPECT_EQ(FKey("Gamepad_RightTriggerAxis").Tipo(), ETipoDeTecla::Eje1D);
	EXPECT_EQ(FKey("MouseWheelAxis").Tipo(), ETipoDeTecla::Eje1D);
	EXPECT_EQ(FKey("Mouse2D").Tipo(), ETipoDeTecla::Eje2D);
	EXPECT_TRUE(FKey("Mouse2D").IsMouseAxis());
	// A two-axis key is not enough to be a mouse axis; the stick is told apart from the mouse.
	EXPECT_FALSE(FKey("Gamepad_Left2D").IsMouseAxis());
	EXPECT_FALSE(FKey("Espacio").IsValid());
	EXPECT_FALSE(FKey().IsValid());
}

TEST(InputTest, APlainKeyStartsTriggersEachFrameAndCompletes)
{
	Banco B;
	UInputAction* A = B.Accion();
	UInputMappingContext* Ctx = NewObject<UInputMappingContext>();
	Ctx->MapKey(A, FKey("F"));
	// An unknown key is mapped to the same action as F, so the counts below also show that it does
	// not disturb F.
	Ctx->MapKey(A, FKey("Tecla_que_no_existe"));
	B.E->AddMappingContext(Ctx, 0);
	B.Fotogramas(1);
	EXPECT_TRUE(B.Eventos.empty());
	B.E->FijarTecla(FKey("F"), true);
	B.Fotogramas(3);
	EXPECT_EQ(B.Cuantos(A, ETriggerEvent::Started), 1);
	// The first held frame gives both Started and Triggered, hence 1 and 3 from three frames.
	EXPECT_EQ(B.Cuantos(A, ETriggerEvent::Triggered), 3);
	B.E->FijarTecla(FKey("F"), false);
	// The second released frame would show a Completed that repeats.
	B.Fotogramas(2);
	EXPECT_EQ(B.Cuantos(A, ETriggerEvent::Completed), 1);
	// An unknown key is never pressed.
	B.E->FijarTecla(FKey("Tecla_que_no_existe"), true);
	B.Fotogramas(1);
	EXPECT_EQ(B.Cuantos(A, ETriggerEvent::Started), 1);
}

// Both actions listen to E with the same 0.35 s threshold, so every press length must fire exactly
// one of them.
TEST(InputTest, TapAndHoldOnOneKeyGiveTwoActions)
{
	Banco B;
	UInputAction* Toque = B.Accion();
	UInputAction* Mantener = B.Accion();
	UInputMappingContext* Ctx = NewObject<UInputMappingContext>();
	UInputTriggerTap* T = NewObject<UInputTriggerTap>(Ctx);
	T->TapReleaseTimeThreshold = 0.35f;
	Ctx->MapKey(Toque, FKey("E")).Triggers.Add(T);
	UInputTriggerHold* H = NewObject<UInputTriggerHold>(Ctx);
	H->HoldTimeThreshold = 0.35f;
	H->bIsOneShot = true;
	Ctx->MapKey(Mantener, FKey("E")).Triggers.Add(H);
	B.E->AddMappingContext(Ctx, 0);

	struct Caso { int32 Fotogramas; int32 Toques, Mantenidos; };
	// 20 frames is 0.333 s (a tap); 21 frames is 0.35 s, the hold and no tap; a long hold fires once.
	for (Caso K : {Caso{1, 1, 0}, Caso{20, 1, 0}, Caso{21, 0, 1}, Caso{120, 0, 1}})
	{
		// The cases share one bench and its triggers, so the events of the previous press have to
		// go first.
		B.Eventos.clear();
		B.E->FijarTecla(FKey("E"), true);
		B.Fotogramas(K.Fotogramas);
		B.E->FijarTecla(FKey("E"), false);
		// A tap can only be told once the key is up, so released frames must follow before
		// counting. They also leave the triggers at rest for the next case.
		B.Fotogramas(3);
		EXPECT_EQ(B.Cuantos(Toque, ETriggerEvent::Triggered), K.Toques) << K.Fotogramas;
		EXPECT_EQ(B.Cuantos(Mantener, ETriggerEvent::Triggered), K.Mantenidos) << K.Fotogramas;
	}
}

TEST(InputTest, ModifiersApplyInTheirOrder)
{
	auto Negar = [](bool X, bool Y) { auto* N = NewObject<UInputModifierNegate>(); N->bX = X; N->bY = Y; N->bZ = false; return N; };
	auto* Cambio = NewObject<UInputModifierSwizzleAxis>();
	auto* Zona = NewObject<UInputModifierDeadZone>();
	Zona->LowerThreshold = 0.15f;
	auto* Escala = NewObject<UInputModifierScalar>();
	// The zero on x drops whatever the earlier modifiers left in that axis.
	Escala->Scalar = FVector(0, 1, 1);
	struct Caso { FVector Entrada; std::vector<UInputModifier*> Mods; FVector Salida; };
	// The dead zone works on the vector's length. (0.1, 0.05) is about 0.11 long and falls below
	// 0.15, while (0.6, 0.8) has length 1 and passes unchanged. In the last case the swizzle then
	// gives (0.8, 0.6) and the scalar (0, 0.6). Scaling before the swizzle would give (0.8, 0)
	// instead.
	const std::vector<Caso> Casos = {
		{{1, 0, 0}, {Cambio}, {0, 1, 0}},                       // D walks right
		{{1, 0, 0}, {Cambio, Negar(true, true)}, {0, -1, 0}},   // A walks left
		{{0.3, 0.4, 0}, {Negar(false, true)}, {0.3, -0.4, 0}},  // the mouse's y
		{{0.1, 0.05, 0}, {Zona}, {0, 0, 0}},                    // inside the dead zone
		{{0, 0.575, 0}, {Zona}, {0, 0.5, 0}},                   // (0.575 - 0.15) / 0.85
		{{0, 2, 0}, {Zona}, {0, 1, 0}},                         // above the upper threshold
		{{0.6, 0.8, 0}, {Zona, Cambio, Escala}, {0, 0.6, 0}},   // only the stick's horizontal steers
	};
	for (const Caso& K : Casos)
	{
		FVector V = K.Entrada;
		// Each modifier takes the result of the one before it.
		for (UInputModifier* M : K.Mods) V = M->Modificar(V, EInputActionValueType::Axis2D);
		// Values such as 0.15f have no exact binary form, so the comparison needs a tolerance.
		EXPECT_TRUE(V.Equals(K.Salida, 1e-6)) << V.X << " " << V.Y;
	}
}

TEST(InputTest, AKeyReachesOnlyTheHighestPriorityContextAndHeldKeysWaitForRelease)
{
	Banco B;
	UInputAction* Bajo = B.Accion();
	UInputAction* Alto = B.Accion();
	UInputAction* Otra = B.Accion();
	UInputMappingContext* Base = NewObject<UInputMappingContext>();
	UInputMappingContext* Menu = NewObject<UInputMappingContext>();
	Base->MapKey(Bajo, FKey("One"));
	Base->MapKey(Otra, FKey("Two"));
	Menu->MapKey(Alto, FKey("One"));
	B.E->AddMappingContext(Base, 0);
	B.E->FijarTecla(FKey("One"), true);
	B.Fotogramas(1);
	EXPECT_EQ(B.Cuantos(Bajo, ETriggerEvent::Started), 1);
	// Added while One is held: the menu's One counts only after a release, and the base loses it at once.
	B.E->AddMappingContext(Menu, 2);
	B.Fotogramas(2);
	EXPECT_EQ(B.Cuantos(Alto, ETriggerEvent::Started), 0);
	EXPECT_EQ(B.Cuantos(Bajo, ETriggerEvent::Completed), 1);
	B.E->FijarTecla(FKey("One"), false);
	// This frame lets the release be seen before One goes down again, which is what frees the key
	// for the menu.
	B.Fotogramas(1);
	B.E->FijarTecla(FKey("One"), true);
	B.E->FijarTecla(FKey("Two"), true);
	B.Fotogramas(1);
	EXPECT_EQ(B.Cuantos(Alto, ETriggerEvent::Started), 1);
	// Still the one Started from before the menu was added: the new press went to the menu alone.
	EXPECT_EQ(B.Cuantos(Bajo, ETriggerEvent::Started), 1);
	EXPECT_EQ(B.Cuantos(Otra, ETriggerEvent::Started), 1); // keys the menu does not map still reach the base
	// A destroyed context drops out: One goes back to the base (after its release).
	Menu->GetOuter()->LiberarHijo(Menu);
	B.E->FijarTecla(FKey("One"), false);
	B.Fotogramas(1);
	B.E->FijarTecla(FKey("One"), true);
	B.Fotogramas(1);
	EXPECT_EQ(B.Cuantos(Bajo, ETriggerEvent::Started), 2);
	// The test never removes the context itself; destroying it was enough.
	EXPECT_FALSE(B.E->HasMappingContext(Menu));
}

TEST(InputTest, PausedOnlyActionsMarkedForItFireAndMouseMovementLastsAFrame)
{
	Banco B;
	UInputAction* Cerrar = B.Accion();
	Cerrar->bTriggerWhenPaused = true;
	UInputAction* Andar = B.Accion();
	UInputAction* Mirar = B.Accion(EInputActionValueType::Axis2D);
	UInputMappingContext* Ctx = NewObject<UInputMappingContext>();
	Ctx->MapKey(Cerrar, FKey("Escape"));
	Ctx->MapKey(Andar, FKey("W"));
	Ctx->MapKey(Mirar, FKey("Mouse2D"));
	B.E->AddMappingContext(Ctx, 0);
	B.E->FijarTecla(FKey("Escape"), true);
	B.E->FijarTecla(FKey("W"), true);
	// Both keys are down during the pause, but only the action marked for it starts.
	B.Fotogramas(2, true);
	EXPECT_EQ(B.Cuantos(Cerrar, ETriggerEvent::Started), 1);
	EXPECT_EQ(B.Cuantos(Andar, ETriggerEvent::Started), 0);
	B.E->FijarEje(FKey("Mouse2D"), FVector(1.5, -1, 0));
	B.E->FijarEje(FKey("Mouse2D"), FVector(0.5, 0, 0)); // two motions in one frame add up
	B.Fotogramas(3);
	// W was held all through the pause and starts its action once frames run unpaused.
	EXPECT_EQ(B.Cuantos(Andar, ETriggerEvent::Started), 1);
	// The motion is used up by the first of the three frames, so the action triggers once and
	// completes after it.
	EXPECT_EQ(B.Cuantos(Mirar, ETriggerEvent::Triggered), 1);
	EXPECT_EQ(B.Valores[Mirar], FVector(2, -1, 0));
	EXPECT_EQ(B.Cuantos(Mirar, ETriggerEvent::Completed), 1);
}

TEST(InputTest, InjectedKeysReachTheFirstLocalPlayerAndLookTurnsTheController)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	APlayerController* PC = W->GetFirstPlayerController();
	ASSERT_NE(PC, nullptr);
	UEnhancedInputLocalPlayerSubsystem* E = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer());
	ASSERT_NE(E, nullptr);
	EXPECT_TRUE(mulvo::entrada::InyectarEntrada(W, {FKey("Gamepad_Left2D"), EEventoDeTecla::Eje, FVector(0, 1, 0)}));
	// The value is there at once, with no frame evaluated in between.
	EXPECT_EQ(E->ValorDeTecla(FKey("Gamepad_Left2D")), FVector(0, 1, 0));
	// A name that is no key is refused, and the result says so.
	EXPECT_FALSE(mulvo::entrada::InyectarEntrada(W, {FKey("Nada"), EEventoDeTecla::Pulsar, FVector()}));
	// The pawn's input component was made on possession.
	ASSERT_NE(PC->GetPawn(), nullptr);
	EXPECT_NE(Cast<UEnhancedInputComponent>(PC->GetPawn()->InputComponent), nullptr);
	PC->GetPawn()->AddControllerYawInput(2.f);
	PC->GetPawn()->AddControllerPitchInput(-100.f);
	// The yaw input is scaled by 2.5, so 2 turns the controller 5 degrees.
	EXPECT_DOUBLE_EQ(PC->GetControlRotation().Yaw, 5.0);
	// Pitch input has its sign turned round and the result is held within 89 degrees either way,
	// so -100 stops at 89 and the 200 that follows ends at -89.
	EXPECT_DOUBLE_EQ(PC->GetControlRotation().Pitch, 89.0);
	PC->GetPawn()->AddControllerPitchInput(200.f);
	EXPECT_DOUBLE_EQ(PC->GetControlRotation().Pitch, -89.0);
	delete W;
}

TEST(InputTest, AnInjectedKeyTheInterfaceTakesNeverReachesTheGame)
{
	// Takes F2 and lets other keys through, so the same pre-processor shows both outcomes.
	struct SoloF2 : IInputProcessor
	{
		bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Evento) override { return Evento.GetKey() == EKeys::F2; }
	};
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(AGameModeBase::StaticClass());
	APlayerController* PC = W->GetFirstPlayerController();
	ASSERT_NE(PC, nullptr);
	UEnhancedInputLocalPlayerSubsystem* E = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer());
	// The application is shared by the whole process and another test may have left one running.
	// It is created, and later shut down, only if there was none.
	const bool bYaHabia = FSlateApplication::IsInitialized();
	if (!bYaHabia) FSlateApplication::Create();
	TSharedPtr<IInputProcessor> Caja = MakeShared<SoloF2>();
	FSlateApplication::Get().RegisterInputPreProcessor(Caja);
	// True even though the interface keeps F2: the result does not tell whether the game received
	// the key. The values read below do.
	EXPECT_TRUE(mulvo::entrada::InyectarEntrada(W, {FKey("F2"), EEventoDeTecla::Pulsar, FVector()}));
	EXPECT_TRUE(mulvo::entrada::InyectarEntrada(W, {FKey("W"), EEventoDeTecla::Pulsar, FVector()}));
	EXPECT_EQ(E->ValorDeTecla(FKey("F2")), FVector(0, 0, 0));
	// A pressed digital key reads as 1 in x.
	EXPECT_EQ(E->ValorDeTecla(FKey("W")).X, 1.0);
	// Left registered, it would go on taking F2 in an application that outlives this test.
	FSlateApplication::Get().UnregisterInputPreProcessor(Caja);
	if (!bYaHabia) FSlateApplication::Shutdown();
	delete W;
}
