#include "Cuerpos/MulvoCuerpo.h"
#include "Explorador/MulvoExplorador.h"
#include "Cuerpos/comandos_de_actores.h"
#include "Explorador/mundo_del_explorador.h"
#include "Cuerpos/seguir_vehiculo.h"
#include "Audio/AudioComponent.h"
#include "Consola/MulvoVariables.h"
#include "Escena/comandos_del_modo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Objects/Activos.h"
#include "Physics/ShapeComponents.h"
#include "Render/CameraComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshActor.h"
#include "Render/StaticMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
	constexpr double Alto = 88.0 + 2.15; // the walker's centre at rest on the floor

	struct Paseo
	{
		UWorld* W = NewObject<UWorld>();
		AMulvoExplorador* E = nullptr;
		TArray<FString> Avisos;
		int32 Observador = 0;
		Paseo()
		{
			FLog::SilenciarSalida(true);
			W->IniciarJuego(prueba::ModoDelExplorador());
			prueba::SueloPlano(W);
			E = Cast<AMulvoExplorador>(static_cast<UObject*>(W->GetFirstPlayerController()->GetPawn()));
			E->SetActorLocation(FVector(0, 0, Alto));
			Observador = FLog::AnadirObservador([this](const FString& L) {
				if (L.Contains("[MulvoAviso]")) Avisos.Add(L);
			});
		}
		~Paseo()
		{
			FLog::QuitarObservador(Observador);
			delete W;
		}
		UCharacterMovementComponent* M() const { return E->GetCharacterMovement(); }
		void Segundos(double S)
		{
			for (int32 I = 0; I < int32(std::lround(S * 60)); ++I) W->Tick(1.f / 60.f);
		}
		void Ejecutar(std::span<const mulvo::consola::FFilaDeComando> Tabla, const char* Nombre, std::initializer_list<const char*> Args)
		{
			TArray<FString> A;
			for (const char* P : Args) A.Add(P);
			for (const auto& F : Tabla)
				if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(A, W);
		}
		void Comando(const char* Nombre, std::initializer_list<const char*> Args) { Ejecutar(mulvo::consola::ComandosDeActores(), Nombre, Args); }
		void Caer(std::initializer_list<const char*> Args) { Ejecutar(mulvo::consola::ComandosDelModoDeJuego(), "mulvo.Caer", Args); }
		// Lets the walker fall until he lands, at most 10 s.
		void HastaElSuelo()
		{
			for (int32 I = 0; I < 600 && !(M()->IsMovingOnGround() && I > 0); ++I) W->Tick(1.f / 60.f);
		}
	};
}

TEST(ExploradorTest, StandsInItsCapsuleWithItsCameraAndMovementSettings)
{
	Paseo P;
	AMulvoExplorador& E = *P.E;
	EXPECT_EQ(E.GetRootComponent(), E.GetCapsuleComponent());
	EXPECT_EQ(E.GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(E.GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.f);
	EXPECT_EQ(E.GetCamara()->GetAttachParent(), E.GetCapsuleComponent());
	EXPECT_EQ(E.GetCamara()->GetRelativeLocation(), FVector(0, 0, E.BaseEyeHeight));
	EXPECT_TRUE(E.GetCamara()->bUsePawnControlRotation);
	EXPECT_TRUE(E.bUseControllerRotationYaw);
	EXPECT_FALSE(E.bUseControllerRotationPitch);
	EXPECT_EQ(E.CrouchedEyeHeight, 40.f);
	const UCharacterMovementComponent& M = *P.M();
	EXPECT_EQ(M.MaxWalkSpeed, 300.f);
	EXPECT_EQ(M.JumpZVelocity, 420.f);
	EXPECT_FLOAT_EQ(M.AirControl, 0.2f);
	EXPECT_EQ(M.MaxStepHeight, 50.f);
	EXPECT_NEAR(M.GetWalkableFloorZ(), std::cos(55.0 * 3.14159265358979 / 180.0), 1e-6);
	EXPECT_TRUE(M.bUseFlatBaseForFloorChecks);
	EXPECT_TRUE(M.NavAgentProps.bCanCrouch);
	EXPECT_EQ(M.PerchAdditionalHeight, 40.f);
	EXPECT_EQ(M.GetCrouchedHalfHeight(), 55.f);
	EXPECT_TRUE(M.bCanWalkOffLedgesWhenCrouching);
	EXPECT_EQ(E.SueloDelPaso, 255);
	EXPECT_EQ(E.UltimaAltura, -1e12);
	EXPECT_EQ(E.DireccionDeTrepa, FVector(1, 0, 0));
}

TEST(ExploradorTest, TheGaitSetsTheSpeedsOnTheGround)
{
	Paseo P;
	AMulvoExplorador& E = *P.E;
	UCharacterMovementComponent& M = *P.M();
	E.ActualizarVelocidad();
	EXPECT_EQ(M.MaxWalkSpeed, 300.f);
	E.QuiereCorrer = true;
	E.ActualizarVelocidad();
	EXPECT_EQ(M.MaxWalkSpeed, 650.f);
	// Running is refused after a hard landing and out of breath.
	E.EsperaParaCorrer = 0.5f;
	E.ActualizarVelocidad();
	EXPECT_EQ(M.MaxWalkSpeed, 300.f);
	E.EsperaParaCorrer = 0.f;
	E.SinAliento = true;
	E.ActualizarVelocidad();
	EXPECT_EQ(M.MaxWalkSpeed, 300.f);
	E.SinAliento = false;
	E.QuiereCorrer = false;
	E.PonerAgachado(true);
	E.ActualizarVelocidad();
	EXPECT_EQ(M.MaxWalkSpeed, 150.f);
	EXPECT_EQ(M.MaxWalkSpeedCrouched, 150.f);
	E.PonerAgachado(false);
	E.SueloBajoLosPies = 4;
	E.ActualizarVelocidad();
	EXPECT_FLOAT_EQ(M.MaxWalkSpeed, 270.f);
	EXPECT_FLOAT_EQ(M.GroundFriction, 1.2f);
	E.PonerRitmo(0.5f);
	EXPECT_FLOAT_EQ(M.MaxWalkSpeed, 135.f);
}

TEST(ExploradorTest, FallsAreMeasuredFromTheirStartAndNoticedWhenTheyHurt)
{
	struct Caso { const char* Metros; bool bAgachado; const char* Aviso; float Espera; };
	for (const Caso C : {Caso{"5", false, "[MulvoAviso] Te has hecho dano al caer de 5.0 m: -17 de energia", 1.f},
	                     Caso{"7", false, "[MulvoAviso] Te has hecho mucho dano al caer de 7.0 m: -29 de energia", 3.f},
	                     Caso{"4", true, "[MulvoAviso] Ruedas al caer de 4.0 m: sin dano", 0.f},
	                     Caso{"5", true, "[MulvoAviso] Te has hecho dano al caer de 5.0 m: -9 de energia (rodando, la mitad)", 1.f},
	                     Caso{"2.99", false, nullptr, 0.f}})
	{
		Paseo P;
		P.Segundos(0.1);
		if (C.bAgachado) P.Comando("mulvo.Agacharse", {});
		P.Caer({C.Metros});
		EXPECT_TRUE(P.M()->IsFalling()) << C.Metros;
		EXPECT_TRUE(P.E->CaidaCuenta);
		P.HastaElSuelo();
		EXPECT_FALSE(P.E->CaidaCuenta);
		if (C.Aviso)
		{
			ASSERT_EQ(P.Avisos.Num(), 1) << C.Metros;
			EXPECT_EQ(P.Avisos[0], FString(C.Aviso));
		}
		else EXPECT_TRUE(P.Avisos.IsEmpty());
		EXPECT_NEAR(P.E->EsperaParaCorrer, C.Espera, 1.f / 60.f + 1e-6) << C.Metros;
	}
}

TEST(ExploradorTest, FallsOutOfFlightOrAfterATeleportDoNotHurt)
{
	Paseo P;
	P.Segundos(0.1);
	// Begun flying (the climb's mode): not measured.
	P.M()->SetMovementMode(MOVE_Flying);
	P.E->SetActorLocation(FVector(0, 0, Alto + 800));
	P.M()->SetMovementMode(MOVE_Falling);
	EXPECT_FALSE(P.E->CaidaCuenta);
	P.HastaElSuelo();
	EXPECT_TRUE(P.Avisos.IsEmpty());
	// A fall measured from 20 m up, cut short by a teleport of more than 10 m: the apex is where he lands.
	P.Caer({"20"});
	P.Segundos(0.2);
	P.E->SetActorLocation(FVector(0, 0, Alto + 100));
	P.HastaElSuelo();
	EXPECT_TRUE(P.Avisos.IsEmpty());
	// A lift that is not a number, infinite, or not above 0 does nothing.
	P.Segundos(0.5);
	const FVector L = P.E->GetActorLocation();
	for (const char* A : {"nan", "inf", "-inf", "0", "-3", "abc"})
	{
		P.Caer({A});
		EXPECT_EQ(P.E->GetActorLocation(), L) << A;
		EXPECT_TRUE(P.M()->IsMovingOnGround()) << A;
	}
	// A lift is at most 1,000 m.
	P.Caer({"99999999"});
	EXPECT_DOUBLE_EQ(P.E->GetActorLocation().Z, L.Z + 100000.0);
	EXPECT_TRUE(P.E->CaidaCuenta);
}

TEST(ExploradorTest, ATeleportsArrivalIsNoFallButARealFallAfterItCounts)
{
	// Put 4 m above the floor, or moved while a measured fall is under way: he lands without a notice.
	struct Caso { const char* Que; double Alto; bool bCayendo; };
	for (const Caso& C : {Caso{"sobre el suelo", 0.0, false}, Caso{"4 m arriba", 400.0, false}, Caso{"cayendo", 400.0, true}})
	{
		Paseo P;
		P.Segundos(0.1);
		if (C.bCayendo)
		{
			P.Caer({"20"});
			P.Segundos(0.3);
			ASSERT_TRUE(P.E->CaidaCuenta);
		}
		P.E->TeleportTo(FVector(300, 0, Alto + C.Alto), P.E->GetActorRotation());
		EXPECT_FALSE(P.E->CaidaCuenta) << C.Que;
		P.Segundos(0.1);
		P.HastaElSuelo();
		EXPECT_TRUE(P.M()->IsMovingOnGround()) << C.Que;
		EXPECT_TRUE(P.Avisos.IsEmpty()) << C.Que;
		EXPECT_EQ(P.E->EsperaParaCorrer, 0.f) << C.Que;
		// Standing where he was put, the ground giving way under him (streamed in again lower) is no fall either.
		ASSERT_TRUE(P.E->LlegadaSinCaida) << C.Que;
		P.E->SetActorLocation(P.E->GetActorLocation() + FVector(0, 0, 400));
		P.HastaElSuelo();
		EXPECT_TRUE(P.Avisos.IsEmpty()) << C.Que;
		// Walking ends the arrival; a fall afterwards is measured again.
		for (int32 I = 0; I < 30; ++I)
		{
			P.E->AddMovementInput(FVector(1, 0, 0), 1.f);
			P.W->Tick(1.f / 60.f);
		}
		EXPECT_FALSE(P.E->LlegadaSinCaida) << C.Que;
		P.Caer({"5"});
		P.HastaElSuelo();
		ASSERT_EQ(P.Avisos.Num(), 1) << C.Que;
		EXPECT_EQ(P.Avisos[0], FString("[MulvoAviso] Te has hecho dano al caer de 5.0 m: -17 de energia")) << C.Que;
	}
}

TEST(ExploradorTest, ObstaclesAreProbedAndVaultedOrClimbed)
{
	// The lowest wall trace is 60 cm above the feet: a lower block is not found, and the jump is a plain one.
	struct Caso { const char* Alto; const char* Hondo; uint8 Tipo; double Duracion; };
	for (const Caso C : {Caso{"49", "200", 0, 0}, Caso{"60", "200", 2, 0.45 + 0.35 * 10.0 / 70.0}, Caso{"85", "200", 2, 0.625},
	                     Caso{"120", "200", 2, 0.8}, Caso{"121", "200", 0, 0}, Caso{"100", "15", 1, 0.45 + 0.35 * 50.0 / 70.0}})
	{
		Paseo P;
		P.Segundos(0.1);
		P.Comando("mulvo.Obstaculo", {C.Alto, C.Hondo});
		mulvo::escena::MedidaDeObstaculo M;
		FVector Borde, Delante;
		const bool bHay = P.E->ProbarObstaculo(M, Borde, Delante);
		EXPECT_EQ(bHay, std::atof(C.Alto) >= 60.0) << C.Alto;
		if (bHay)
		{
			EXPECT_NEAR(M.Alto, std::atof(C.Alto), 0.01) << C.Alto;
			EXPECT_EQ(M.Fondo, std::strcmp(C.Hondo, "15") == 0 ? 28.0 : 200.0) << C.Alto;
			EXPECT_TRUE(M.HuecoDePie && M.HuecoAgachado);
			EXPECT_EQ(Delante, FVector(1, 0, 0));
		}
		const double Z = P.E->GetActorLocation().Z;
		P.Comando("mulvo.Saltar", {});
		EXPECT_EQ(P.E->Trepando, C.Tipo != 0) << C.Alto;
		if (C.Tipo == 0)
		{
			P.Segundos(1.0 / 60.0);
			EXPECT_TRUE(P.M()->IsFalling()) << C.Alto; // a plain jump
			continue;
		}
		EXPECT_EQ(P.E->TipoDeTrepa, C.Tipo);
		EXPECT_NEAR(P.E->DuracionDeTrepa, C.Duracion, 1e-9) << C.Alto;
		EXPECT_TRUE(P.M()->IsFlying());
		P.Segundos(C.Duracion + 0.5);
		EXPECT_FALSE(P.E->Trepando);
		EXPECT_TRUE(P.M()->IsMovingOnGround());
		const FVector L = P.E->GetActorLocation();
		if (C.Tipo == 2)
		{
			EXPECT_NEAR(L.X, 140.0, 0.5) << C.Alto;
			EXPECT_NEAR(L.Z - Z, std::atof(C.Alto) + 2.15, 0.5) << C.Alto; // standing on it, hovering as on any floor
		}
		else
		{
			// Past the block (80 to 95 cm ahead), on the ground again.
			EXPECT_GE(L.X - 34.0, 95.0);
			EXPECT_NEAR(L.Z, Z, 0.5);
		}
		EXPECT_TRUE(P.Avisos.IsEmpty());
	}
}

TEST(ExploradorTest, ATopWithRoomOnlyToCrouchEndsTheClimbCrouched)
{
	Paseo P;
	P.Segundos(0.1);
	P.Comando("mulvo.Obstaculo", {"100", "300"});
	// A roof 130 cm over the platform: a crouched walker fits, a standing one not.
	AStaticMeshActor* Techo = P.W->SpawnActor<AStaticMeshActor>(FVector(250, 0, 100 + 130 + 10), FRotator());
	Techo->GetStaticMeshComponent()->SetStaticMesh(CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
	Techo->SetActorScale3D(FVector(3, 3, 0.2));
	P.Comando("mulvo.Saltar", {});
	EXPECT_TRUE(P.E->Trepando);
	EXPECT_FALSE(P.E->HuecoDePieEncima);
	EXPECT_TRUE(P.E->AgacharseAlAcabar);
	P.Segundos(1.5);
	EXPECT_TRUE(P.E->bIsCrouched);
	EXPECT_TRUE(P.E->QuiereAgacharse);
	// Jumping while crouched stands up only when there is room: under the roof there is not.
	P.Comando("mulvo.Agacharse", {"0"});
	P.Segundos(0.1);
	EXPECT_TRUE(P.E->bIsCrouched);
}

TEST(ExploradorTest, ABlockNeedsTwoSizesAboveZero)
{
	Paseo P;
	auto Bloques = [&] { return P.W->ActoresDeClase<AStaticMeshActor>().Num(); };
	for (std::initializer_list<const char*> A : {std::initializer_list<const char*>{"100"}, {"100", "nan"}, {"inf", "15"}, {"100", "0"}, {"-5", "15"}, {"100", "15", "-1"}})
		P.Comando("mulvo.Obstaculo", A);
	EXPECT_EQ(Bloques(), 0);
	P.Comando("mulvo.Obstaculo", {"100", "15", "300"});
	ASSERT_EQ(Bloques(), 1);
	const AStaticMeshActor* B = P.W->ActoresDeClase<AStaticMeshActor>()[0];
	EXPECT_NEAR(B->GetActorLocation().X, 87.5, 1e-9);
	EXPECT_NEAR(B->GetActorLocation().Z, Alto - 88.0 + 50.0, 0.01); // on the level of his feet
	EXPECT_EQ(B->GetActorScale3D(), FVector(0.15, 3.0, 1.0));
	EXPECT_EQ(B->GetStaticMeshComponent()->Mobility(), EComponentMobility::Movable);
	// Running: not a number does nothing; seconds run forward.
	P.Comando("mulvo.Correr", {"nan"});
	EXPECT_EQ(P.E->CarreraForzada, 0.f);
	P.Comando("mulvo.Correr", {});
	EXPECT_EQ(P.E->CarreraForzada, 10.f);
	// Crouching: "0" stands, anything else or nothing crouches.
	struct Caso { std::initializer_list<const char*> A; bool bAgachado; };
	for (const Caso C : {Caso{{"1"}, true}, Caso{{"0"}, false}, Caso{{}, true}, Caso{{"0"}, false}, Caso{{"si"}, true}})
	{
		P.Comando("mulvo.Agacharse", C.A);
		EXPECT_EQ(P.E->bIsCrouched, C.bAgachado);
		EXPECT_EQ(P.E->QuiereAgacharse, C.bAgachado);
	}
}

TEST(ExploradorTest, TheForcedRunRunsForwardAndBreathRunsOut)
{
	Paseo P;
	P.Segundos(0.1);
	P.Comando("mulvo.Correr", {"3"});
	P.Segundos(4.0);
	// 3 s at up to 650 cm/s after the ramp of the acceleration, then braking.
	EXPECT_NEAR(P.E->GetActorLocation().X, 1860.0, 30.0);
	EXPECT_FALSE(P.E->QuiereCorrer);
	EXPECT_NEAR(P.E->Aguante, 1.0 - 0.04 * 3.0 + 0.9 / 12.0, 0.015);
	// Running past the breath: out of breath after 25 s, walking pace until it is back to 0.3.
	P.E->Aguante = 1.0;
	P.Comando("mulvo.Correr", {"40"});
	P.Segundos(25.2);
	EXPECT_TRUE(P.E->SinAliento);
	EXPECT_EQ(P.M()->MaxWalkSpeed, 300.f);
}

TEST(ExploradorTest, StepsSoundAtTheFeetAtTheirPace)
{
	Paseo P;
	P.Segundos(0.1);
	mulvo::audio::OlvidarSonidos();
	// One metre a second. The player's controller sets the pace every frame, except while a test pose is frozen.
	Cast<AMulvoPlayerController>(P.W->GetFirstPlayerController())->PoseFijada.bActiva = true;
	P.E->PonerRitmo(1.f / 3.f);
	for (int32 I = 0; I < 60 * 4; ++I)
	{
		P.E->AddMovementInput(FVector(1, 0, 0));
		P.W->Tick(1.f / 60.f);
	}
	const TArray<FSonidoEnLugar>& S = mulvo::audio::SonidosEnLugares();
	ASSERT_GE(S.Num(), 4);
	EXPECT_LE(S.Num(), 6);
	EXPECT_NEAR(S.Last().Momento - S[S.Num() - 2].Momento, 0.65, 1.5 / 60.0);
	EXPECT_NEAR(S.Last().Lugar.Z, Alto - 88.0, 0.01);
	const auto* Onda = Cast<USoundWaveProcedural>(S.Last().Sonido.Get());
	ASSERT_NE(Onda, nullptr);
	EXPECT_EQ(Onda->SampleRate, 22050);
	EXPECT_EQ(Onda->GetAvailableAudioByteCount(), 2 * 2425); // dry ground, 0.11 s
	EXPECT_EQ(P.E->SueloDelPaso, 0);
	EXPECT_EQ(P.E->NumeroDePaso, S.Num());
	// mulvo.Pasos 0 silences them; their pace goes on.
	mulvo::consola::CVarPasos.Registrar();
	mulvo::consola::CVarPasos.AsVariable()->Set(0);
	const int32 Pasos = P.E->NumeroDePaso;
	for (int32 I = 0; I < 60 * 2; ++I)
	{
		P.E->AddMovementInput(FVector(1, 0, 0));
		P.W->Tick(1.f / 60.f);
		EXPECT_LT(P.E->RelojDelPaso, 0.65f + 1e-4f);
	}
	EXPECT_EQ(P.E->NumeroDePaso, Pasos);
	mulvo::consola::CVarPasos.AsVariable()->Set(1);
	mulvo::audio::OlvidarSonidos();
}

TEST(ExploradorTest, SittingDropsTheCollisionAndStandingUpTakesItBack)
{
	Paseo P;
	P.Segundos(0.1);
	P.E->Sentarse(FVector(0, 0, 45), 90.f);
	EXPECT_TRUE(P.E->EstaSentado);
	EXPECT_EQ(P.E->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(P.M()->MovementMode, MOVE_None);
	EXPECT_EQ(P.E->GetActorLocation(), FVector(0, 0, 45 + 88));
	EXPECT_NEAR(P.E->GetControlRotation().Yaw, 90.0, 1e-9);
	// The camera starts at the standing eyes and glides to 115 cm above the seat.
	EXPECT_FLOAT_EQ(P.E->DesfaseDeOjos, 64.f - (115.f - 88.f));
	P.Segundos(2.0);
	EXPECT_NEAR(P.E->GetCamara()->GetRelativeLocation().Z, 115.0 - 88.0, 0.01);
	// A fall asked for while seated stands him up first, so that he lands on the ground.
	P.Caer({"3"});
	EXPECT_FALSE(P.E->EstaSentado);
	EXPECT_EQ(P.E->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	P.HastaElSuelo();
	EXPECT_NEAR(P.E->GetActorLocation().Z, Alto, 0.5);
	EXPECT_NEAR(P.E->GetActorLocation().Y, 60.0, 1e-6);
}

TEST(ExploradorTest, ALadderIsClimbedInThreeAndAHalfSeconds)
{
	Paseo P;
	P.Segundos(0.1);
	// A wall 300 cm high ahead, 200 cm deep.
	AStaticMeshActor* Pared = P.W->SpawnActor<AStaticMeshActor>(FVector(100 + 100, 0, 150), FRotator());
	Pared->GetStaticMeshComponent()->SetStaticMesh(CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
	Pared->SetActorScale3D(FVector(2, 4, 3));
	P.E->SubirPorEscalera(FVector(60, 0, 0), FVector(1, 0, 0), 300.f);
	EXPECT_TRUE(P.E->Trepando);
	EXPECT_EQ(P.E->DuracionDeTrepa, 3.5);
	EXPECT_EQ(P.E->InicioDeTrepa, FVector(60, 0, 88));
	P.E->SubirPorEscalera(FVector(0, 500, 0), FVector(0, 1, 0), 50.f); // a second call changes nothing
	EXPECT_EQ(P.E->AltoDelObstaculo, 300.0);
	P.Segundos(3.4);
	EXPECT_TRUE(P.E->Trepando);
	P.Segundos(0.2);
	EXPECT_FALSE(P.E->Trepando);
	EXPECT_NEAR(P.E->GetActorLocation().X, 60.0 + 140.0, 0.5);
	EXPECT_NEAR(P.E->GetActorLocation().Z, 88.0 + 300.0, 2.5);
	EXPECT_TRUE(P.M()->IsMovingOnGround());
}

TEST(ExploradorTest, CrouchingKeepsTheViewWhereItWasAndGlidesDown)
{
	Paseo P;
	P.Segundos(0.1);
	const double Antes = P.E->GetActorLocation().Z + P.E->GetCamara()->GetRelativeLocation().Z;
	P.E->PonerAgachado(true);
	P.Segundos(1.0 / 60.0);
	// One frame of glide from where the eyes were: a sixth of the 57 cm.
	EXPECT_NEAR(P.E->GetActorLocation().Z + P.E->GetCamara()->GetRelativeLocation().Z, Antes - 57.0 / 6.0, 0.01);
	P.Segundos(2.0);
	EXPECT_NEAR(P.E->GetCamara()->GetRelativeLocation().Z, 40.0, 0.01);
	const float Bajada = P.E->BajarVista();
	EXPECT_FLOAT_EQ(Bajada, P.E->DesfaseDeOjos);
	EXPECT_NEAR(Bajada, -6.f, 1e-3);
}

TEST(SeguirVehiculoTest, TheViewStandsAheadAtZeroAndBehindAtHalfATurn)
{
	Paseo P;
	AMulvoCuerpo* Coche = P.W->SpawnActor<AMulvoCuerpo>(FVector(1000, 0, 0), FRotator(10, 0, 0));
	Coche->Altura = 150.f;
	mulvo::escena::VehiculoMirado& S = mulvo::escena::vehiculo_mirado();
	struct Caso { double Angulo; double X; };
	for (const Caso C : {Caso{0, 1600}, Caso{180, 400}})
	{
		S.Vehiculo = Coche;
		S.Distancia = 600;
		S.Angulo = C.Angulo;
		S.Fin = float(P.W->GetTimeSeconds() + 10);
		mulvo::escena::seguir_vehiculo_mirado(P.W);
		const FVector L = P.E->GetActorLocation();
		EXPECT_NEAR(L.X, C.X, 1e-6) << C.Angulo;
		EXPECT_NEAR(L.Y, 0.0, 1e-6);
		EXPECT_NEAR(L.Z, 75.0 + 60.0, 1e-9); // the pitch does not lift it
		EXPECT_NEAR(FRotator::NormalizeAxis(P.E->GetControlRotation().Yaw), C.Angulo == 0 ? 180.0 : 0.0, 1e-6);
	}
	// Followed by the timer over a vehicle high up (on a bridge), the view stays put: the walker
	// held in the air does not gather a fall from one placement to the next.
	Coche->SetActorLocation(FVector(1000, 0, 500));
	P.W->GetTimerManager().SetTimer(S.Temporizador, [&] { mulvo::escena::seguir_vehiculo_mirado(P.W); }, 0.01f, true);
	S.Fin = float(P.W->GetTimeSeconds() + 0.5);
	P.Segundos(0.4);
	EXPECT_TRUE(P.W->GetTimerManager().IsTimerActive(S.Temporizador));
	EXPECT_NEAR(P.E->GetActorLocation().Z, 635.0, 0.5);
	EXPECT_LT(P.E->GetVelocity().Size(), 20.0);
	P.Segundos(0.3);
	EXPECT_FALSE(S.Temporizador.IsValid());
	S = mulvo::escena::VehiculoMirado();
}
