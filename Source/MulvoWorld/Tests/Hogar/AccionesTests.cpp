// Timed actions of the hands and the walking pace: the timing table and its
// rescaling, the effect and the end in the frame, the backpack check and the pace factors.
#include "Actores/MulvoBulto.h"
#include "Explorador/MulvoExplorador.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/MulvoVida.h"
#include "Physics/ShapeComponents.h"
#include "Render/CameraComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

TEST(Acciones, TimingAndItsRescaling)
{
	const TiemposDeAccion Uno = TiemposDeAccionDe(2, 1);
	EXPECT_NEAR(Uno.MomentoDelEfecto, 1.1333, 1e-4);
	EXPECT_NEAR(Uno.Duracion, 1.8333, 1e-4);
	EXPECT_NEAR(Uno.MomentoDeLaMano, 2.6 - 2.3 + 1.1333, 1e-4);
	EXPECT_EQ(Uno.Cantidad, 1);
	const TiemposDeAccion Seis = TiemposDeAccionDe(2, 6);
	EXPECT_NEAR(Seis.MomentoDelEfecto, 4.05, 1e-4);
	EXPECT_NEAR(Seis.Duracion, 4.75, 1e-4);
	for (int32 C : {0, -3, 3}) EXPECT_FLOAT_EQ(TiemposDeAccionDe(3, C).Duracion, 2.8f) << C;
	for (uint8 T : {7, 9, 255})
	{
		const TiemposDeAccion O = TiemposDeAccionDe(T, 6); // never rescaled
		EXPECT_FLOAT_EQ(O.Duracion, 1.0f);
		EXPECT_FLOAT_EQ(O.MomentoDelEfecto, 0.5f);
	}
	EXPECT_FLOAT_EQ(TiemposDeAccionDe(0).Duracion, 1.1f);
}

TEST(Acciones, PaceOfNeedsToolsAndHands)
{
	struct Caso { double Hambre, Energia; int64 Gramos; uint8 Cosa; int32 Cantidad; double Factor; };
	const int64 Todas = [] { int64 G = 0; for (int32 I = 0; I < 10; ++I) G += gramos_de_herramienta(I); return G; }();
	EXPECT_EQ(Todas, 33700);
	for (const Caso C : {Caso{90, 50, 0, 0, 0, 0.75}, {20, 15, 0, 0, 0, 0.75}, {20, 90, 0, 0, 0, 1.0},
	                     {20, 90, gramos_de_herramienta(9) + gramos_de_herramienta(6), 0, 0, 0.872}, {20, 90, Todas, 0, 0, 0.7304},
	                     {20, 90, 60000, 0, 0, 0.7}, {20, 90, 0, 1, 6, 0.82}, {20, 90, 0, 2, 2, 0.76}, {20, 90, 0, 5, 2, 0.64},
	                     {20, 90, 0, 5, 9, 0.6}, {20, 90, 0, 3, 0, 1.0}})
		EXPECT_NEAR(factor_de_velocidad(C.Hambre, C.Energia, C.Gramos, C.Cosa, C.Cantidad), C.Factor, 1e-9) << C.Gramos << " " << int(C.Cosa);
}

TEST(Acciones, TheFrameAppliesTheChangeThenSavesBeforeTheLastStep)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(PC->GetPawn<AMulvoExplorador>(), nullptr);
	std::string Orden;
	int32 GuardadosAlTerminar = -1;
	// The household step opens the family's accounts and the house's day markers, and the possessions register its
	// house (and both save) on the first frame: run here, the frames save only for the action.
	PC->ActualizarCasa();
	PC->EntregarPiezasPedidas();
	const int32 Antes = PC->GuardadosLocales;
	PC->EmpezarAccion(
		0, [&](VidaDelJugador& V) { Orden += &V == &PC->Vida ? "a" : "p"; V.ManoCosa = 1, V.ManoCantidad = 1; }, [&] { Orden += "b"; },
		[&] { Orden += "c"; GuardadosAlTerminar = PC->GuardadosLocales; });
	EXPECT_TRUE(PC->ManosLlenasDespues);
	EXPECT_FALSE(PC->ManosLlenasAntes);
	EXPECT_EQ(PC->Vida.ManoCantidad, 0); // only previewed
	M.Mundo->Tick(0.5f);
	EXPECT_EQ(Orden, "p"); // the preview on a copy
	M.Mundo->Tick(0.1f);
	EXPECT_EQ(Orden, "pab");
	EXPECT_EQ(PC->Vida.ManoCantidad, 1);
	M.Mundo->Tick(0.6f);
	EXPECT_EQ(Orden, "pabc");
	EXPECT_FALSE(PC->bAccionEnCurso);
	EXPECT_EQ(GuardadosAlTerminar, Antes + 1); // saved before the last step ran
	// The pace of a hungry player carrying nothing.
	PC->Vida.ManoCantidad = 0;
	PC->Necesidades.Hambre = 90;
	M.Mundo->Tick(0.1f);
	EXPECT_FLOAT_EQ(PC->GetPawn<AMulvoExplorador>()->FactorDeVelocidad, 0.75f);
}

TEST(Acciones, AnOverfullBackpackDropsOnlyWhatTheActionAdded)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	PC->Vida.Existencias[1] = 3; // stone, 18 kg before the action
	PC->EmpezarAccion(4, [](VidaDelJugador& V) { V.Existencias[4] += 1; V.Existencias[3] += 2; }, nullptr, nullptr);
	M.Mundo->Tick(0.7f);
	// 18 + 15 (earth) + 1.2 (food) kg: the earth, heaviest of what grew, goes; the stones stay although they weigh more.
	EXPECT_EQ(PC->Vida.Existencias[4], 0);
	EXPECT_EQ(PC->Vida.Existencias[3], 2);
	EXPECT_EQ(PC->Vida.Existencias[1], 3);
	EXPECT_EQ(PC->AvisoActual, "No te cabe en la mochila: dejas en el suelo 1 espuerta de tierra");
	// ... and lies on the ground as a bundle of its own.
	ASSERT_EQ(PC->BultosSueltos.Num(), 1);
	EXPECT_EQ(PC->BultosSueltos[0]->TipoDeCarga, 5);
	EXPECT_EQ(PC->BultosSueltos[0]->Cantidad, 1);
}

TEST(Acciones, ArmPosesOfTakingAndOfALabour)
{
	const TiemposDeAccion Coger = TiemposDeAccionDe(0);
	const PoseDeBrazos Reposo = pose_de_brazos(0, Coger, 0.f, false, false);
	EXPECT_FLOAT_EQ(Reposo.ManoIzquierda[0], 24.f);
	EXPECT_FLOAT_EQ(Reposo.ManoIzquierda[1], -26.f);
	EXPECT_FLOAT_EQ(Reposo.ManoDerecha[2], -72.f);
	const PoseDeBrazos Abajo = pose_de_brazos(0, Coger, 0.55f, false, true);
	EXPECT_FLOAT_EQ(Abajo.Agachado, 45.f);
	EXPECT_FLOAT_EQ(Abajo.Cabeceo, -40.f);
	EXPECT_TRUE(Abajo.CargaVisible); // the hand's moment: the load shows from here
	const PoseDeBrazos Fin = pose_de_brazos(0, Coger, 1.1f, false, true);
	EXPECT_FLOAT_EQ(Fin.Agachado, 0.f);
	EXPECT_FLOAT_EQ(Fin.ManoDerecha[0], 55.f); // full hands' rest
	// Felling: the tool shows during the swings only and is back at 0 after them.
	const TiemposDeAccion Talar = TiemposDeAccionDe(2);
	EXPECT_FALSE(pose_de_brazos(2, Talar, 0.f, false, false).HerramientaVisible);
	const PoseDeBrazos Arriba = pose_de_brazos(2, Talar, 0.4f + 0.6f * (2.15f - 0.4f) / 3.f, false, false);
	EXPECT_TRUE(Arriba.HerramientaVisible);
	EXPECT_NEAR(Arriba.GiroDeHerramienta, -70.f, 0.5f);
	EXPECT_NEAR(pose_de_brazos(2, Talar, 2.299f, false, false).GiroDeHerramienta, 0.f, 0.05f);
	EXPECT_FALSE(pose_de_brazos(2, Talar, 3.0f, false, false).HerramientaVisible);
}

TEST(Acciones, TakingAThingNodsTheViewAndLeavesNoLastingPitch)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	M.Mundo->Tick(0.05f);
	const double Antes = PC->GetControlRotation().Pitch;
	PC->EmpezarAccion(0, nullptr, nullptr, nullptr);
	double Minimo = Antes;
	for (int32 I = 0; I < 80; ++I)
	{
		M.Mundo->Tick(1.f / 60.f);
		Minimo = std::min<double>(Minimo, PC->GetControlRotation().Pitch);
	}
	EXPECT_NEAR(Minimo, Antes - 40.0, 1.0);
	EXPECT_NEAR(PC->GetControlRotation().Pitch, Antes, 0.02);
}

// The walking player's hands live the action: the axe in the hand during the swings and gone after the end,
// the view lowered while taking a thing, and the frozen pose's labour tool (the pickaxe for gesture 3 only).
TEST(Acciones, TheWalkersHandsShowTheToolTheLoadAndTheCrouch)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	AMulvoExplorador* E = PC->GetPawn<AMulvoExplorador>();
	ASSERT_NE(E, nullptr);
	PC->Vida.VaciarLaMano();
	PC->ActualizarCuerpo(0.f);
	EXPECT_FALSE(E->GetManoI()->IsVisible()); // empty hands rest out of sight

	PC->EmpezarAccion(2, [](VidaDelJugador& V) { V.CogerEnLaMano(1, 3); }, nullptr, nullptr, 1, 0);
	EXPECT_EQ(E->HerramientaMostrada, 0);
	PC->ActualizarCuerpo(0.8f);
	EXPECT_TRUE(E->GetManoD()->IsVisible());
	EXPECT_TRUE(E->GetHerramienta()->IsVisible());
	EXPECT_FALSE(E->GetCargaEnMano()->IsVisible()); // nothing held before
	PC->ActualizarCuerpo(1.2f);
	EXPECT_FALSE(PC->bAccionEnCurso);
	EXPECT_FALSE(E->GetHerramienta()->IsVisible());
	EXPECT_TRUE(E->GetCargaEnMano()->IsVisible());
	EXPECT_EQ(E->TipoDeCargaMostrada, 1);
	EXPECT_EQ(E->CantidadMostrada, 3);
	const FVector Mitad = (E->GetManoI()->GetRelativeLocation() + E->GetManoD()->GetRelativeLocation()) * 0.5;
	EXPECT_EQ(E->GetCargaEnMano()->GetRelativeLocation(), Mitad - FVector(0, 0, 4));

	// Taking one thing: the view is 45 cm lower at the effect and back at the end.
	const double Ojo = E->GetCamara()->GetRelativeLocation().Z;
	PC->EmpezarAccion(0, nullptr, nullptr, nullptr);
	PC->ActualizarCuerpo(0.55f);
	EXPECT_NEAR(E->GetCamara()->GetRelativeLocation().Z, Ojo - 45.0, 1e-3);
	PC->ActualizarCuerpo(0.6f);
	EXPECT_NEAR(E->GetCamara()->GetRelativeLocation().Z, Ojo, 1e-3);

	struct Caso { uint8 Gesto; uint8 Herramienta; };
	for (const Caso C : {Caso{3, 4}, Caso{2, 255}})
	{
		PC->PoseFijada = {true, C.Gesto, 0.9f, 0, 0};
		PC->ActualizarCuerpo(1.f / 60.f);
		EXPECT_EQ(E->HerramientaMostrada, C.Herramienta) << int(C.Gesto);
		EXPECT_TRUE(E->GetManoD()->IsVisible()) << int(C.Gesto);
		EXPECT_EQ(E->GetHerramienta()->GetNumSections() > 0, C.Herramienta != 255) << int(C.Gesto);
	}
	PC->PoseFijada = {};
}

// The neighbour-carry request waits out the world's first 8 s; then the nearest villager takes the load with the
// player standing 230 units from him, looking 12 degrees down, and the request is gone.
TEST(Acciones, TheNeighbourCarryRequestWaitsThenTheNearestVillagerTakesIt)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_NE(PC->GetPawn<AMulvoExplorador>(), nullptr);
	PC->EncargoAlVecino = {true, 1, 3};
	PC->ActualizarCuerpo(0.f);
	EXPECT_TRUE(PC->EncargoAlVecino.bPedido);
	PC->EncargoAlVecino.bPedido = false;
	for (int32 I = 0; I < 9; ++I) M.Mundo->Tick(1.f);
	PC->EncargoAlVecino = {true, 1, 3};
	PC->ActualizarCuerpo(0.f);
	EXPECT_FALSE(PC->EncargoAlVecino.bPedido);
	AMulvoVida* V = M.Modo->Vida;
	ASSERT_NE(V, nullptr);
	const FVector Yo = PC->GetPawn()->GetActorLocation();
	const int32 Vecino = V->VecinoMasCercano(Yo.X, Yo.Y, 100000000.f);
	ASSERT_GE(Vecino, 0);
	const FVector Suyo = V->PosicionDeCuerpo(Vecino);
	EXPECT_NEAR(FVector::Dist2D(Yo, Suyo), 230.0, 0.5);
	EXPECT_NEAR(Yo.Z, Suyo.Z + 100.0, 0.5);
	EXPECT_NEAR(PC->GetControlRotation().Pitch, -12.0, 0.01);
}

// The idle hands sway with the walk in proportion to the speed up to 3 m/s and no more beyond it, not at all
// standing still; a frozen pose leaves the walking pace as it was.
TEST(Acciones, TheHandsSwayWithTheWalkSpeedAndAFrozenPoseKeepsThePace)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	AMulvoExplorador* E = PC->GetPawn<AMulvoExplorador>();
	ASSERT_NE(E, nullptr);
	PC->Vida.VaciarLaMano();
	const PoseDeBrazos Reposo = pose_de_brazos(0, TiemposDeAccionDe(0), 0.f, false, false);
	constexpr float Paso = 0.1f;
	constexpr double Fase = 0.7853981633974483; // a quarter turn of the double beat: the height at its top
	struct Caso { double Velocidad, Parte; };
	for (const Caso C : {Caso{0, 0}, Caso{150, 0.5}, Caso{300, 1}, Caso{600, 1}})
	{
		E->GetCharacterMovement()->Velocity = FVector(C.Velocidad, 0, 0);
		PC->FaseDelPaso = float(Fase - C.Velocidad * Paso / 70.0);
		PC->ActualizarCuerpo(Paso);
		EXPECT_NEAR(PC->FaseDelPaso, Fase, 1e-5) << C.Velocidad;
		const FVector I = E->GetManoI()->GetRelativeLocation(), D = E->GetManoD()->GetRelativeLocation();
		EXPECT_NEAR(I.Z - Reposo.ManoIzquierda[2], 1.8 * C.Parte, 1e-4) << C.Velocidad;
		EXPECT_NEAR(D.Z - Reposo.ManoDerecha[2], 1.8 * C.Parte, 1e-4) << C.Velocidad;
		EXPECT_NEAR(I.Y - Reposo.ManoIzquierda[1], 0.8 * std::sin(Fase) * C.Parte, 1e-4) << C.Velocidad;
		EXPECT_NEAR(D.Y - Reposo.ManoDerecha[1], 0.8 * std::sin(Fase) * C.Parte, 1e-4) << C.Velocidad;
		EXPECT_NEAR(I.X, Reposo.ManoIzquierda[0], 1e-4) << C.Velocidad;
	}

	// Standing still, a step leaves the beat where it was.
	E->GetCharacterMovement()->Velocity = FVector(0, 0, 0);
	PC->FaseDelPaso = 1.f;
	PC->ActualizarCuerpo(Paso);
	EXPECT_FLOAT_EQ(PC->FaseDelPaso, 1.f);

	PC->Necesidades.Hambre = 20;
	PC->Necesidades.Energia = 90;
	PC->ActualizarCuerpo(Paso);
	EXPECT_FLOAT_EQ(E->FactorDeVelocidad, 1.f);
	PC->PoseFijada = {true, 3, 0.9f, 0, 0};
	PC->Necesidades.Hambre = 90;
	PC->ActualizarCuerpo(Paso);
	EXPECT_FLOAT_EQ(E->FactorDeVelocidad, 1.f) << "a frozen pose keeps the last pace";
	PC->PoseFijada = {};
	PC->ActualizarCuerpo(Paso);
	EXPECT_FLOAT_EQ(E->FactorDeVelocidad, 0.75f);
}

// While the talk's dialog stays open the player steps back along the line to 4.5 m from the villager and faces him;
// a wall on that line keeps him where he stands (still facing him), and a closed dialog ends the talk.
TEST(Acciones, TheTalkKeepsThePlayerFourAndAHalfMetresFromTheVillagerUnlessAWallIsInTheWay)
{
	MundoDePrueba M;
	auto* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	AMulvoExplorador* E = PC->GetPawn<AMulvoExplorador>();
	ASSERT_NE(E, nullptr);
	for (int32 K = 0; K < 9; ++K) M.Mundo->Tick(1.f);
	AMulvoVida* V = M.Modo->Vida;
	ASSERT_NE(V, nullptr);
	const FVector Yo = E->GetActorLocation();
	const int32 I = V->VecinoMasCercano(Yo.X, Yo.Y, 100000000.f);
	ASSERT_GE(I, 0);
	const FVector Suyo = V->PosicionDeCuerpo(I);
	// The side of him with nothing between 2 and 4.5 m at chest height: what the streamed cells have
	// built round him by now depends on how fast the machine is.
	FVector Lado;
	{
		FCollisionQueryParams Q(FName("MulvoConversacion"), false, E);
		FHitResult Golpe;
		for (const FVector L : {FVector(1, 0, 0), FVector(-1, 0, 0), FVector(0, 1, 0), FVector(0, -1, 0)})
			if (const FVector Pecho(Suyo.X, Suyo.Y, Suyo.Z + 132.0);
			    !M.Mundo->LineTraceSingleByChannel(Golpe, Pecho + L * 200.0, Pecho + L * 460.0, ECollisionChannel::Visibility, Q))
			{
				Lado = L;
				break;
			}
	}
	ASSERT_FALSE(Lado.IsNearlyZero()) << "something stands round him on every side";
	const double Hacia = std::atan2(-Lado.Y, -Lado.X) * 57.29577951308232; // the yaw that faces him from there
	const FVector Inicio(Suyo.X + Lado.X * 200.0, Suyo.Y + Lado.Y * 200.0, Suyo.Z + 92.0);
	const auto Hablar = [&] {
		E->SetActorLocation(Inicio);
		PC->SetControlRotation(FRotator(0, Hacia + 90.0, 0));
		PC->VecinoDeLaConversacion = I;
		PC->DialogoAbierto = true;
		PC->SeguirLaConversacion();
	};
	const auto Encarado = [&] { return std::abs(FRotator::NormalizeAxis(PC->GetControlRotation().Yaw - Hacia)); };

	Hablar();
	EXPECT_NEAR(FVector::Dist2D(E->GetActorLocation(), Suyo), 450.0, 0.5);
	EXPECT_LT(Encarado(), 0.5) << "turned to him";
	EXPECT_EQ(PC->VecinoDeLaConversacion, I);

	const FVector EnElMuro(Suyo.X + Lado.X * 330.0, Suyo.Y + Lado.Y * 330.0, Suyo.Z + 100.0);
	AActor* Muro = M.Mundo->SpawnActor<AActor>(FTransform(EnElMuro));
	UBoxComponent* Caja = Muro->CreateDefaultSubobject<UBoxComponent>("Muro");
	Muro->SetRootComponent(Caja);
	Caja->SetWorldLocation(EnElMuro);
	Caja->SetBoxExtent(Lado.X != 0.0 ? FVector(10, 300, 300) : FVector(300, 10, 300));
	Caja->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Caja->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	Hablar();
	EXPECT_NEAR(FVector::Dist2D(E->GetActorLocation(), Suyo), 200.0, 1e-6) << "the wall holds him";
	EXPECT_LT(Encarado(), 0.5);
	Muro->Destroy();

	PC->DialogoAbierto = false;
	PC->SeguirLaConversacion();
	EXPECT_EQ(PC->VecinoDeLaConversacion, -1);
}
