#include "Explorador/MulvoExplorador.h"
#include "Manos/definiciones_de_acciones.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Input/InyeccionDeEntrada.h"
#include "Manos/tabla_de_controles.h"
#include "Physics/ShapeComponents.h"

#include <gtest/gtest.h>

#include <set>

using namespace mulvo::escena;

namespace
{
	class AModoDeControles : public AGameModeBase
	{
		MULVO_CLASS(AModoDeControles, AGameModeBase)
	public:
		AModoDeControles()
		{
			PlayerControllerClass = AMulvoPlayerController::StaticClass();
			DefaultPawnClass = AMulvoExplorador::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDeControles, "ModoDePruebaDeControles")

	// The walker without the game's controller.
	class AModoSinControlador : public AGameModeBase
	{
		MULVO_CLASS(AModoSinControlador, AGameModeBase)
	public:
		AModoSinControlador() { DefaultPawnClass = AMulvoExplorador::StaticClass(); }
	};
	IMPLEMENT_MULVO_CLASS(AModoSinControlador, "ModoDePruebaSinControlador")

	// The walker standing on a floor, keys injected as the runner does, and a record of the action events.
	struct Mando
	{
		UWorld* W = NewObject<UWorld>();
		AMulvoExplorador* E = nullptr;
		AMulvoPlayerController* PC = nullptr;
		std::vector<std::pair<FString, ETriggerEvent>> Eventos;
		explicit Mando(UClass* Modo = AModoDeControles::StaticClass())
		{
			FLog::SilenciarSalida(true);
			W->IniciarJuego(Modo);
			AActor* A = W->SpawnActor<AActor>(FTransform());
			UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Suelo");
			A->SetRootComponent(B);
			B->SetWorldLocation(FVector(0, 0, -50));
			B->SetBoxExtent(FVector(50000, 50000, 50));
			E = Cast<AMulvoExplorador>(static_cast<UObject*>(W->GetFirstPlayerController()->GetPawn()));
			PC = Cast<AMulvoPlayerController>(W->GetFirstPlayerController());
			E->SetActorLocation(FVector(0, 0, 88.0 + 2.15));
			UEnhancedInputComponent* C = Cast<UEnhancedInputComponent>(E->InputComponent);
			for (UInputAction* Accion : E->Acciones())
				for (ETriggerEvent Ev : {ETriggerEvent::Started, ETriggerEvent::Triggered, ETriggerEvent::Completed})
					C->Enlazar(Accion, Ev, [this, Accion, Ev](const FInputActionValue&) { Eventos.push_back({Accion->GetName(), Ev}); });
			Fotogramas(5);
			Eventos.clear();
		}
		~Mando() { delete W; }
		UEnhancedInputLocalPlayerSubsystem* Entrada() const
		{
			return ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(W->GetFirstPlayerController()->GetLocalPlayer());
		}
		void Fotogramas(int32 N)
		{
			for (int32 I = 0; I < N; ++I) W->Tick(1.f / 60.f);
		}
		void Pulsar(const char* T) { mulvo::entrada::InyectarEntrada(W, {FKey(T), EEventoDeTecla::Pulsar, FVector()}); }
		void Soltar(const char* T) { mulvo::entrada::InyectarEntrada(W, {FKey(T), EEventoDeTecla::Soltar, FVector()}); }
		void Eje(const char* T, double X, double Y = 0) { mulvo::entrada::InyectarEntrada(W, {FKey(T), EEventoDeTecla::Eje, FVector(X, Y, 0)}); }
		// Pressed for N frames, then released (and one frame more).
		void Tocar(const char* T, int32 N = 2)
		{
			Pulsar(T);
			Fotogramas(N);
			Soltar(T);
			Fotogramas(2);
		}
		int32 Cuantos(const char* Accion, ETriggerEvent Ev) const
		{
			int32 N = 0;
			for (const auto& [A, X] : Eventos) N += A == FString(Accion) && X == Ev;
			return N;
		}
		bool Ordeno(const char* Orden) const { return PC->OrdenesPendientes.Contains(FString(Orden)); }
		FInputActionValue Valor(const char* Accion) const
		{
			for (UInputAction* A : E->Acciones())
				if (A->GetName() == FString(Accion)) return Entrada()->ValorDeAccion(A);
			return {};
		}
	};
}

TEST(ControlesTest, TheTableOfDefinitionsAndTheFactoryRows)
{
	const auto& D = definiciones_de_acciones();
	ASSERT_EQ(D.size(), 88u);
	EXPECT_EQ(D.front().Id, "pausa");
	EXPECT_EQ(D.back().Id, "carta_borrar_ruta");
	std::set<std::string_view> Ids;
	for (const DefinicionDeAccion& F : D)
	{
		EXPECT_TRUE(Ids.insert(F.Id).second) << F.Id;
		EXPECT_LT(F.Capa, NumeroDeCapas);
		// A note stands only where there is no pad key; every named key is one the engine knows.
		if (F.NotaDelMando) { EXPECT_TRUE(F.TeclaDelMando.empty()) << F.Id; }
		for (std::string_view K : {F.TeclaPrincipal, F.TeclaAlternativa, F.TeclaDelMando, F.TeclasFijas[0], F.TeclasFijas[1], F.TeclasFijas[2], F.TeclasFijas[3]})
			if (!K.empty()) { EXPECT_TRUE(FKey(FName(std::string(K).c_str())).IsValid()) << F.Id << " " << K; }
	}
	for (const char* Id : {"subir", "derecha", "bajar", "izquierda"}) EXPECT_TRUE(definicion_de_accion(Id)->TeclaPrincipal.empty());

	std::vector<ControlDeAccion> A = controles_por_defecto(), B = controles_por_defecto();
	ASSERT_EQ(A.size(), 88u);
	EXPECT_EQ(A[0].Teclas[0], "Escape");
	EXPECT_EQ(A[0].Teclas[1], "");
	EXPECT_EQ(A[0].Teclas[2], "Gamepad_Special_Right");
	for (const ControlDeAccion& F : A)
	{
		const std::string_view Id = F.Definicion->Id;
		const bool bTeclado = Id == "agacharse", bMando = Id == "correr" || Id == "agacharse";
		EXPECT_EQ(F.AlternarTeclado, bTeclado) << Id;
		EXPECT_EQ(F.AlternarMando, bMando) << Id;
		EXPECT_EQ(F.Definicion->MandoAparte, bMando) << Id;
	}
	// Independent copies: editing one leaves the other and the definitions as they were.
	A[0].Teclas[0] = "F10";
	EXPECT_EQ(B[0].Teclas[0], "Escape");
	EXPECT_EQ(D[0].TeclaPrincipal, "Escape");
}

// A name the table lacks finds no row and is shown as itself; a row's label is its description.
TEST(ControlesTest, LookupsByNameAndTheShownLabel)
{
	const TablaDeControles T;
	EXPECT_EQ(T.BuscarAccion("no_existe"), nullptr);
	EXPECT_EQ(T.NombreVisible("no_existe"), "no_existe");
	const ControlDeAccion* Pausa = T.BuscarAccion("pausa");
	ASSERT_NE(Pausa, nullptr);
	EXPECT_EQ(T.NombreVisible("pausa"), std::string(Pausa->Definicion->Descripcion));
}

TEST(ControlesTest, ActionsLayersAndTheLayersLiveAfterPossession)
{
	Mando M;
	TArray<UInputAction*> A = M.E->Acciones();
	ASSERT_EQ(A.Num(), 66);
	std::set<FString> EnPausa;
	for (UInputAction* X : A)
		if (X->bTriggerWhenPaused) EnPausa.insert(X->GetName());
	EXPECT_EQ(EnPausa, (std::set<FString>{"Cerrar", "Confirmar", "Carta", "AccionMundo1", "AccionMundo2", "AccionMundo3", "AccionMundo4",
	                                      "AccionMundo5", "NavArriba", "NavDerecha", "NavAbajo", "NavIzquierda"}));
	EXPECT_EQ(A[0]->ValueType, EInputActionValueType::Axis2D);
	EXPECT_EQ(M.E->AccionPorNombre("Timon")->ValueType, EInputActionValueType::Axis1D);
	EXPECT_EQ(M.E->AccionPorNombre("Hueco3"), A[15]);
	EXPECT_EQ(M.E->AccionPorNombre("cerrar"), nullptr); // names compare with case
	EXPECT_EQ(M.E->AccionPorNombre("Mundo"), nullptr);
	ASSERT_EQ(M.E->GetCapas().Num(), 7);
	EXPECT_EQ(M.E->GetCapas()[6]->GetName(), FString("ControlesCapa6"));
	EXPECT_EQ(M.E->CapasActivas, 3);
	auto Vivas = [&] {
		int32 Mascara = 0;
		for (int32 I = 0; I < 7; ++I) Mascara |= M.Entrada()->HasMappingContext(M.E->GetCapas()[I]) << I;
		return Mascara;
	};
	EXPECT_EQ(Vivas(), 3);
	M.E->CambiarCapaDeControles(3 | 4 | 16);
	EXPECT_EQ(Vivas(), 3 | 4 | 16);
	M.E->CambiarCapaDeControles(3 | 4 | 16); // the same mask changes nothing
	EXPECT_EQ(Vivas(), 3 | 4 | 16);
	M.E->CambiarCapaDeControles(0);
	EXPECT_EQ(Vivas(), 0);
	EXPECT_EQ(M.E->CapasActivas, 0);
	// A controller change leaves layers 0 and 1, whatever was live before.
	M.E->CambiarCapaDeControles(127);
	APlayerController* PC = M.W->GetFirstPlayerController();
	PC->UnPossess();
	EXPECT_EQ(Vivas(), 0);
	PC->Possess(M.E);
	EXPECT_EQ(Vivas(), 3);
	EXPECT_EQ(M.E->CapasActivas, 3);
}

TEST(ControlesTest, TapOrHoldOfOneKey)
{
	Mando M;
	M.PC->MenuAbierto = false;
	struct Caso { const char* Tecla; const char* Toque; const char* Mantener; };
	const int32 Piedras = M.PC->Vida.ExistenciasDe(3);
	for (Caso K : {Caso{"E", "FundarCampamento", "UsarMantener"}, Caso{"Q", "CambiarMano", "Soltar"}})
	{
		// Empty hands for the hold of E (no card), two stones for the hold of Q.
		if (K.Tecla == std::string("Q")) M.PC->PonerEnLaMano(3, 2);
		M.Eventos.clear();
		M.Tocar(K.Tecla, 5);
		EXPECT_EQ(M.Cuantos(K.Toque, ETriggerEvent::Triggered), 1) << K.Tecla;
		EXPECT_EQ(M.Cuantos(K.Mantener, ETriggerEvent::Triggered), 0) << K.Tecla;
		M.Eventos.clear();
		M.Tocar(K.Tecla, 40);
		EXPECT_EQ(M.Cuantos(K.Toque, ETriggerEvent::Triggered), 0) << K.Tecla;
		EXPECT_EQ(M.Cuantos(K.Mantener, ETriggerEvent::Triggered), 1) << K.Tecla;
	}
	// The tap reached the use key: with nothing in front of a game without its camp, it camps.
	EXPECT_TRUE(M.PC->bCampamento);
	EXPECT_FALSE(M.PC->DialogoAbierto);
	// The tap of Q is the change-hand key: the stones go back to the backpack as a timed action, during which
	// the hold drops nothing; once it is over, a hold of Q drops what the hands hold at the feet.
	for (int32 I = 0; I < 120 && M.PC->bAccionEnCurso; ++I) M.PC->ActualizarCuerpo(1.f / 60.f);
	EXPECT_EQ(M.PC->Vida.ExistenciasDe(3), Piedras + 2);
	EXPECT_EQ(M.PC->BultosSueltos.Num(), 0);
	M.PC->PonerEnLaMano(3, 2);
	M.Tocar("Q", 40);
	EXPECT_EQ(M.PC->Vida.CosaEnLaMano(), CosaYCantidad{});
	EXPECT_EQ(M.PC->BultosSueltos.Num(), 1);
}

TEST(ControlesTest, HigherLayersTakeTheirKeys)
{
	Mando M;
	// A menu open: 1 is the first option, not the belt slot.
	M.E->CambiarCapaDeControles(3 | 8);
	M.Tocar("One");
	EXPECT_EQ(M.Cuantos("AccionMundo1", ETriggerEvent::Started), 1);
	EXPECT_EQ(M.Cuantos("Hueco1", ETriggerEvent::Started), 0);

	// Driving: Space still jumps (the clutch), 1-5 are gears, J changes seat, W is throttle and S brake.
	M.E->CambiarCapaDeControles(3 | 4);
	M.Eventos.clear();
	M.Tocar("SpaceBar");
	EXPECT_EQ(M.Cuantos("Saltar", ETriggerEvent::Started), 1);
	const char* Numeros[] = {"One", "Two", "Three", "Four", "Five"};
	for (int32 I = 0; I < 5; ++I)
	{
		M.Tocar(Numeros[I]);
		EXPECT_EQ(M.Cuantos(*FString::Printf("AccionMundo%d", I + 1), ETriggerEvent::Started), 1) << I;
	}
	EXPECT_EQ(M.Cuantos("Hueco1", ETriggerEvent::Started), 0);
	M.Tocar("J");
	EXPECT_EQ(M.Cuantos("Plaza", ETriggerEvent::Started), 1);
	EXPECT_EQ(M.Cuantos("CamaraTren", ETriggerEvent::Started), 0);
	M.PC->Conduciendo = true;
	M.Pulsar("S");
	M.Fotogramas(1);
	EXPECT_EQ(M.Valor("Mover").Get(), FVector(-1, 0, 0));
	EXPECT_EQ(M.PC->TeclaDeFreno, 1.f); // the brake key of the car
	EXPECT_EQ(M.PC->TeclaDeGas, 0.f);
	M.Soltar("S");
	M.Pulsar("D"); // steering, on y
	M.Fotogramas(1);
	EXPECT_EQ(M.Valor("Mover").Get(), FVector(0, 1, 0));
	M.Soltar("D");
	M.Fotogramas(1);
	EXPECT_LT(M.E->GetVelocity().Size2D(), 1e-6); // the keys drove the car, not the walker

	// At an aircraft's controls: Z and the left shoulder give -1 on the rudder, X and the right +1; left Shift opens the throttle.
	M.PC->Conduciendo = false;
	M.E->CambiarCapaDeControles(3 | 32);
	struct Eje { const char* Tecla; const char* Accion; double Valor; };
	for (Eje K : {Eje{"Z", "Timon", -1}, Eje{"Gamepad_LeftShoulder", "Timon", -1}, Eje{"X", "Timon", 1}, Eje{"Gamepad_RightShoulder", "Timon", 1},
	              Eje{"LeftShift", "Gases", 1}, Eje{"LeftControl", "Gases", -1}, Eje{"PageUp", "Compensador", 1}, Eje{"PageDown", "Compensador", -1}})
	{
		M.Pulsar(K.Tecla);
		M.Fotogramas(1);
		EXPECT_EQ(M.Valor(K.Accion).X(), K.Valor) << K.Tecla;
		M.Soltar(K.Tecla);
		M.Fotogramas(1);
	}
}

TEST(ControlesTest, TheCockpitRecordAndTheWheel)
{
	Mando M;
	M.E->CambiarCapaDeControles(3 | 32);
	M.Tocar("F");
	EXPECT_EQ(M.PC->MandosDeCabina.PuntosDeFlaps, 0); // on foot: nothing
	M.PC->EnLaCabina = true;
	M.Tocar("F");
	M.Tocar("F");
	EXPECT_EQ(M.PC->MandosDeCabina.PuntosDeFlaps, 2);
	M.Tocar("R");
	EXPECT_EQ(M.PC->MandosDeCabina.PuntosDeFlaps, 1);
	for (const char* T : {"Z", "LeftShift", "PageDown"}) M.Pulsar(T);
	M.Pulsar("SpaceBar");
	M.Fotogramas(2);
	EXPECT_EQ(M.PC->MandosDeCabina.Timon, -1.f);
	EXPECT_EQ(M.PC->MandosDeCabina.Gases, 1.f);
	EXPECT_EQ(M.PC->MandosDeCabina.Compensador, -1.f);
	EXPECT_TRUE(M.PC->MandosDeCabina.Frenos);
	for (const char* T : {"Z", "LeftShift", "PageDown", "SpaceBar"}) M.Soltar(T);
	M.Fotogramas(1);
	EXPECT_EQ(M.PC->MandosDeCabina.Timon, 0.f);
	EXPECT_EQ(M.PC->MandosDeCabina.Gases, 0.f);
	EXPECT_EQ(M.PC->MandosDeCabina.Compensador, 0.f);
	EXPECT_FALSE(M.PC->MandosDeCabina.Frenos);
	for (const char* T : {"G", "B", "T"}) M.Tocar(T);
	EXPECT_TRUE(M.PC->MandosDeCabina.PedirTren && M.PC->MandosDeCabina.PedirFrenoDeAparcamiento && M.PC->MandosDeCabina.PedirPilotoAutomatico);

	// The map's zoom: a wheel step forward is -1, back +1; a value of 1e-8 or the map closed does nothing.
	M.PC->ZoomDeLaCarta = 4;
	M.E->MoverRuedaDeLaCarta(FInputActionValue(1.0));
	EXPECT_EQ(M.PC->ZoomDeLaCarta, 4);
	M.PC->CartaAbierta = true;
	M.E->MoverRuedaDeLaCarta(FInputActionValue(1e-8));
	EXPECT_EQ(M.PC->ZoomDeLaCarta, 4);
	M.E->MoverRuedaDeLaCarta(FInputActionValue(1.0));
	EXPECT_EQ(M.PC->ZoomDeLaCarta, 3);
	M.E->MoverRuedaDeLaCarta(FInputActionValue(-0.5));
	EXPECT_EQ(M.PC->ZoomDeLaCarta, 4);
}

TEST(ControlesTest, RunningAndCrouchingHoldOrToggle)
{
	Mando M;
	M.Tocar("C");
	EXPECT_TRUE(M.E->bIsCrouched); // toggles by default
	M.Tocar("C");
	EXPECT_FALSE(M.E->bIsCrouched);
	M.Pulsar("LeftShift");
	M.Fotogramas(2);
	EXPECT_TRUE(M.E->QuiereCorrer);
	EXPECT_EQ(M.E->GetCharacterMovement()->MaxWalkSpeed, 650.f);
	M.Soltar("LeftShift");
	M.Fotogramas(2);
	EXPECT_FALSE(M.E->QuiereCorrer); // held by default
	// Keyboard run set to toggle: the release does nothing, the next press stops.
	M.PC->TablaDeControles.BuscarAccion("correr")->AlternarTeclado = true;
	M.Tocar("LeftShift");
	EXPECT_TRUE(M.E->QuiereCorrer);
	M.Tocar("RightShift");
	EXPECT_FALSE(M.E->QuiereCorrer);
	// The pad's run rebound: it drives the pad twin, which toggles.
	M.PC->TablaDeControles.BuscarAccion("correr")->Teclas[2] = "Gamepad_FaceButton_Top";
	M.PC->AplicarControles();
	M.Eventos.clear();
	M.Tocar("Gamepad_FaceButton_Top");
	EXPECT_EQ(M.Cuantos("CorrerMando", ETriggerEvent::Started), 1);
	EXPECT_EQ(M.Cuantos("Correr", ETriggerEvent::Started), 0);
	EXPECT_TRUE(M.E->QuiereCorrer);

	// Without the game's controller crouching toggles and running holds.
	Mando Sin(AModoSinControlador::StaticClass());
	ASSERT_EQ(Sin.PC, nullptr);
	Sin.Tocar("C");
	EXPECT_TRUE(Sin.E->QuiereAgacharse);
	Sin.Tocar("C");
	EXPECT_FALSE(Sin.E->QuiereAgacharse);
	Sin.Pulsar("LeftShift");
	Sin.Fotogramas(1);
	EXPECT_TRUE(Sin.E->QuiereCorrer);
	Sin.Soltar("LeftShift");
	Sin.Fotogramas(1);
	EXPECT_FALSE(Sin.E->QuiereCorrer);
	// The mouse turns the view at sensitivity 1 there; the pad's look needs the game's controller.
	const double Giro = Sin.W->GetFirstPlayerController()->GetControlRotation().Yaw;
	Sin.Eje("Mouse2D", 2, 0);
	Sin.Eje("Gamepad_Right2D", 1, 0);
	Sin.Fotogramas(1);
	EXPECT_NEAR(Sin.W->GetFirstPlayerController()->GetControlRotation().Yaw - Giro, 5.0, 1e-9);
}

TEST(ControlesTest, PausedOnlyTheTwelveFireAndAMoveKeyStandsASeatedWalkerUp)
{
	Mando M;
	M.E->CambiarCapaDeControles(127);
	M.W->SetPause(true);
	std::set<std::string> Teclas;
	for (const DefinicionDeAccion& D : definiciones_de_acciones())
		for (std::string_view K : {D.TeclaPrincipal, D.TeclaAlternativa, D.TeclaDelMando, D.TeclasFijas[0], D.TeclasFijas[1], D.TeclasFijas[2]})
			if (!K.empty()) Teclas.insert(std::string(K));
	for (const std::string& T : Teclas) M.Eje(T.c_str(), 1, 1);
	M.Fotogramas(30);
	const std::set<FString> Doce = {"Cerrar", "Confirmar", "Carta", "AccionMundo1", "AccionMundo2", "AccionMundo3", "AccionMundo4",
	                                "AccionMundo5", "NavArriba", "NavDerecha", "NavAbajo", "NavIzquierda"};
	std::set<FString> Disparadas;
	for (const auto& [A, Ev] : M.Eventos) Disparadas.insert(A);
	EXPECT_FALSE(Disparadas.empty());
	for (const FString& A : Disparadas) EXPECT_TRUE(Doce.count(A)) << A.Utf8();
	for (const std::string& T : Teclas) M.Soltar(T.c_str());
	M.W->SetPause(false);
	M.E->CambiarCapaDeControles(3);
	M.Fotogramas(2);

	M.E->Sentarse(FVector(0, 0, 50), 0.f);
	M.Fotogramas(2);
	const FVector Antes = M.E->GetActorLocation();
	M.Pulsar("W");
	M.Fotogramas(1);
	EXPECT_FALSE(M.E->EstaSentado);
	EXPECT_NEAR(M.E->GetActorLocation().Z, Antes.Z + 10.0, 1.0); // only the stand-up's step
	EXPECT_NEAR(FVector::Dist2D(M.E->GetActorLocation(), Antes), 60.0, 1.0);
	EXPECT_TRUE(M.E->GetVelocity().IsNearlyZero());
}

TEST(ControlesTest, AnInputComponentOfAnotherKindIsReported)
{
	Mando M;
	TArray<FString> Avisos;
	const int32 Id = FLog::AnadirObservador([&Avisos](const FString& L) { if (L.Contains("entrada mejorada")) Avisos.Add(L); });
	M.E->SetupPlayerInputComponent(NewObject<UInputComponent>(M.E));
	FLog::QuitarObservador(Id);
	ASSERT_EQ(Avisos.Num(), 1);
	EXPECT_TRUE(Avisos[0].Contains(M.E->GetName()));
}
