// A teleport puts the walker on his feet: above the surface at the target, or on it; no arrival is a fall.
#include "Actores/comandos_de_mirar.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Consola/MulvoComandos.h"
#include "Escena/comandos_del_modo.h"
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Geo/aritmetica.h"
#include "Core/Log.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/ShapeComponents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
	struct Llegada
	{
		MundoDePrueba M;
		AMulvoExplorador* E = Cast<AMulvoExplorador>(static_cast<UObject*>(M.Peon()));
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		TArray<FString> Avisos;
		int32 Observador = FLog::AnadirObservador([this](const FString& L) {
			if (L.Contains("[MulvoAviso]")) Avisos.Add(L);
		});
		~Llegada() { FLog::QuitarObservador(Observador); }

		double Suelo(const FVector& L) const
		{
			const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(L, M.Modo->Origen);
			return double(M.Modo->AlturaDelTerreno(double(G.XMm), double(G.YMm)));
		}
		// The world's objects within Radio of Centro are taken away (as a felled tree goes): the ground
		// there is open whatever stood on it, and a tree's crown, which collides once its shared
		// collision is cooked on a worker, cannot catch a trace or a landing.
		void Despejar(const FVector& Centro, double Radio)
		{
			for (AMulvoObjetoMundo* O : M.Mundo->ActoresDeClase<AMulvoObjetoMundo>())
				if (FVector::Dist2D(O->GetActorLocation(), Centro) < Radio) M.Modo->QuitarDelMundo(O);
		}
		// A slab standing above the ground, its top Alto above it: a deck or a floor.
		void Losa(const FVector& Centro, double Alto)
		{
			AActor* A = M.Mundo->SpawnActor<AActor>(FTransform());
			UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Losa");
			A->SetRootComponent(B);
			B->SetWorldLocation(FVector(Centro.X, Centro.Y, Suelo(Centro) + Alto - 50.0));
			B->SetBoxExtent(FVector(800, 800, 50));
		}
		void Ejecutar(std::span<const mulvo::consola::FFilaDeComando> Tabla, const char* Nombre, const TArray<FString>& Args)
		{
			for (const auto& F : Tabla)
				if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(Args, M.Mundo);
		}
		// The cells around the walker are streamed: his own holds its fine ground, and no cell is
		// pending or being built.
		bool CeldasAsentadas() const
		{
			const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(E->GetActorLocation(), M.Modo->Origen);
			const mulvo::escena::MallaCelda* C =
				M.Modo->CeldaDeTerreno(mulvo::escena::dividir_hacia_abajo(P.XMm, 1000000), mulvo::escena::dividir_hacia_abajo(P.YMm, 1000000));
			return C && C->Subdivision > 1 && M.Modo->CeldasPendientes == 0 && M.Modo->CeldasEnConstruccion.empty();
		}
		// Ticks until the cells are streamed and the walker stands on what they brought (moved at least
		// once over it): however slowly the passes install, the arrival is judged on the final ground.
		// A minute of play without it is a failure.
		void HastaQueEsteDePie()
		{
			UCharacterMovementComponent* Mov = E->GetCharacterMovement();
			int32 Asentadas = 0; // ticks since the cells were last seen streamed
			for (int32 I = 0; I < 3600; ++I)
			{
				M.Mundo->Tick(1.f / 60.f);
				Asentadas = CeldasAsentadas() ? Asentadas + 1 : 0;
				if (Asentadas >= 2 && Mov->IsMovingOnGround()) return;
			}
			ADD_FAILURE() << "the cells were not streamed or the walker did not stand within a minute";
		}
	};
}

TEST(LlegadaDeTeleportes, TheTargetStandsAboveTheSurfaceOrOnIt)
{
	Llegada T;
	// Open ground off the house.
	const FVector L = T.E->GetActorLocation() + FVector(0, 5000, 0);
	T.Despejar(L, 2500.0);
	T.Despejar(L + FVector(3000, 0, 0), 2500.0);
	const double G = T.Suelo(L), Mitad = 88.0;
	FHitResult Golpe;
	ASSERT_FALSE(T.M.Mundo->LineTraceSingleByChannel(Golpe, FVector(L.X, L.Y, G + 300.0), FVector(L.X, L.Y, G + 2.0), ECollisionChannel::WorldStatic,
	                                                 FCollisionQueryParams(FName("Prueba"), false, T.E)));
	struct Caso { const char* Que; double Z; std::optional<double> Llega; };
	const FVector Losa = L + FVector(3000, 0, 0);
	T.Losa(Losa, 250.0);
	const double Gl = T.Suelo(Losa);
	for (const Caso& C : {Caso{"encima", G + 250.0, std::nullopt}, Caso{"bajo tierra", G - 3000.0, G + Mitad + 2.0},
	                      Caso{"medio enterrado", G + 40.0, G + Mitad + 2.0}})
	{
		const std::optional<double> Z = T.M.Modo->AlturaDeLlegada(FVector(L.X, L.Y, C.Z), Mitad, T.E);
		ASSERT_EQ(Z.has_value(), C.Llega.has_value()) << C.Que;
		if (Z) { EXPECT_NEAR(*Z, *C.Llega, 0.5) << C.Que; }
	}
	// The slab's top is 2.5 m over the ground: feet inside it, or a walker deep under it, stand on it; a target
	// above it is kept.
	for (const double Z : {Gl + 270.0, Gl - 3000.0})
	{
		const std::optional<double> Sobre = T.M.Modo->AlturaDeLlegada(FVector(Losa.X, Losa.Y, Z), Mitad, T.E);
		ASSERT_TRUE(Sobre.has_value()) << Z - Gl;
		EXPECT_NEAR(*Sobre, Gl + 250.0 + Mitad + 2.0, 0.5) << Z - Gl;
	}
	EXPECT_FALSE(T.M.Modo->AlturaDeLlegada(FVector(Losa.X, Losa.Y, Gl + 250.0 + Mitad + 50.0), Mitad, T.E).has_value());
}

TEST(LlegadaDeTeleportes, LookingAtAPointLandsWithoutHarmOnGroundUnderTheGroundAndOnADeck)
{
	Llegada T;
	// MirarPunto puts the walker 6 m south of the point, 160 cm above it: on open ground off the house.
	const FVector Donde = T.E->GetActorLocation() + FVector(0, 5000, 0);
	const FVector Punto = Donde + FVector(0, 600, 0);
	T.Despejar(Donde, 2500.0);
	FHitResult Golpe;
	ASSERT_FALSE(T.M.Mundo->LineTraceSingleByChannel(Golpe, FVector(Donde.X, Donde.Y, T.Suelo(Donde) + 1500.0), FVector(Donde.X, Donde.Y, T.Suelo(Donde) + 2.0),
	                                                 ECollisionChannel::WorldStatic, FCollisionQueryParams(FName("Prueba"), false, T.E)));
	T.Losa(Donde, 250.0);
	const double G = T.Suelo(Punto), Gd = T.Suelo(Donde);
	struct Caso { const char* Que; double Z; double Pie; };
	// On the deck (its top 2.5 m up, the target 1 m over it); 20 m under the ground; 4 m above the deck.
	for (const Caso& C : {Caso{"en la losa", Gd + 100.0, Gd + 250.0}, Caso{"bajo tierra", G - 2000.0, Gd + 250.0},
	                      Caso{"en el aire", Gd + 250.0 + 400.0 - 160.0, Gd + 250.0}})
	{
		T.Avisos.Reset();
		T.PC->Necesidades.Energia = 80.0;
		const int32 Rescates = T.M.Modo->Rescates;
		T.Ejecutar(mulvo::consola::ComandosDeInspeccion(), "mulvo.MirarPunto",
		           {FString::Printf("%.1f", Punto.X), FString::Printf("%.1f", Punto.Y), FString::Printf("%.1f", C.Z), "600", "0"});
		T.HastaQueEsteDePie();
		EXPECT_TRUE(T.E->GetCharacterMovement()->IsMovingOnGround()) << C.Que;
		EXPECT_NEAR(T.E->GetActorLocation().Z - 88.0, C.Pie, 3.0) << C.Que;
		EXPECT_NEAR(T.PC->Necesidades.Energia, 80.0, 1.0) << C.Que; // the day wears on, a fall takes 5 or more
		EXPECT_EQ(T.M.Modo->Rescates, Rescates) << C.Que;
		for (const FString& A : T.Avisos) EXPECT_FALSE(A.Contains("al caer de") || A.Contains("por debajo del suelo")) << C.Que << ": " << A.Utf8();
	}
	// Outdoors, a real fall afterwards still hurts.
	T.Ejecutar(mulvo::consola::ComandosDelModoDeJuego(), "mulvo.Caer", {"8"});
	T.HastaQueEsteDePie();
	EXPECT_TRUE(T.Avisos.Contains(FString("[MulvoAviso] Te has hecho mucho dano al caer de 8.0 m: -35 de energia"))) << T.Avisos.Num();
}

TEST(LlegadaDeTeleportes, GoingToATownLandsWithoutHarm)
{
	Llegada T;
	T.PC->Necesidades.Energia = 80.0;
	ASSERT_TRUE(T.M.Modo->IrAMunicipio(0, 300));
	T.HastaQueEsteDePie();
	EXPECT_TRUE(T.E->GetCharacterMovement()->IsMovingOnGround());
	EXPECT_NEAR(T.PC->Necesidades.Energia, 80.0, 1.0);
	EXPECT_EQ(T.M.Modo->Rescates, 0);
	for (const FString& A : T.Avisos) EXPECT_FALSE(A.Contains("al caer de") || A.Contains("por debajo del suelo")) << A.Utf8();
	EXPECT_GE(T.E->GetActorLocation().Z - 88.0, T.Suelo(T.E->GetActorLocation()) - 5.0);
}
