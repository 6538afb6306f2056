// The house on posts: its platform plan on flat and sloping ground, the stair and ramp, the hut.
#include "Actores/MulvoCasa.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/plataforma_de_casa.h"

#include "Framework/World.h"
#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	FichaDeCasa Choza()
	{
		FichaDeCasa F;
		F.Ancho = F.Fondo = 3000;
		F.AltoDeMuro = 1800;
		F.Completa = false;
		return F;
	}

	// Boxes of a section whose z range is exactly [Z0, Z1]: how many.
	int32 CajasEntre(const FProcMeshSection* S, double Z0, double Z1)
	{
		int32 N = 0;
		for (int32 B = 0; B + 24 <= S->Posiciones.Num(); B += 24)
		{
			double Min = 1e30, Max = -1e30;
			for (int32 I = B; I < B + 24; ++I) Min = std::min(Min, S->Posiciones[I].Z), Max = std::max(Max, S->Posiciones[I].Z);
			N += std::abs(Min - Z0) < 1e-3 && std::abs(Max - Z1) < 1e-3;
		}
		return N;
	}
}

TEST(PlataformaDeCasaTest, FlatGroundGivesTheFloorPostsAndStair)
{
	const PlataformaDeCasa P = plataforma_de_casa(4550, 3550, 1400, 5100, {});
	EXPECT_EQ(P.NivelDelSuelo, 1400);
	ASSERT_EQ(P.Postes.size(), 8u);
	EXPECT_EQ(P.Postes.front().X, -4150);
	EXPECT_EQ(P.Postes.front().Y, -3150);
	EXPECT_EQ(P.Postes.back().X, 4150);
	EXPECT_EQ(P.Postes.back().Cimiento, -400);
	EXPECT_EQ(P.Peldanos, 8);
	EXPECT_EQ(P.Tabica, 175);
	EXPECT_EQ(P.Recorrido, 2400);

	const PlataformaDeCasa H = plataforma_de_casa(2050, 2050, 360, 2600, {});
	EXPECT_EQ(H.NivelDelSuelo, 620);
	EXPECT_EQ(H.Peldanos, 4);
	EXPECT_EQ(H.Tabica, 155);
}

TEST(PlataformaDeCasaTest, OnASlopeTheFloorClearsTheHighestGroundAndTheStairReachesItsFoot)
{
	// Ground falling 30 cm per metre towards +x.
	const SueloDeCasa Suelo = [](float X, float) { return -0.3f * X; };
	const PlataformaDeCasa P = plataforma_de_casa(4550, 3550, 1400, 5100, Suelo);
	EXPECT_EQ(P.SueloMaximo, 1365);
	EXPECT_EQ(P.NivelDelSuelo, 1365 + 620);
	ASSERT_GT(P.Peldanos, 0);
	EXPECT_EQ(P.SueloAlPie, int64_t(std::floor(double(-0.3f * float(5100 + P.Recorrido) * 0.1f) * 10 + 0.5)));
	EXPECT_GE(int64_t(P.Peldanos) * 180, P.NivelDelSuelo - P.SueloAlPie);
	EXPECT_EQ(P.Tabica, (P.NivelDelSuelo - P.SueloAlPie) / P.Peldanos);
	// Ground above the floor: no stair at all.
	const PlataformaDeCasa Alta = plataforma_de_casa(4550, 3550, 1400, 5100, [](float X, float) { return X > 500 ? 500.f : 0.f; });
	EXPECT_EQ(Alta.Peldanos, 0);
	EXPECT_EQ(Alta.Recorrido, 0);
}

TEST(CasaTest, ThePlayersHouseOnFlatGround)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoCasa* C = W->SpawnActor<AMulvoCasa>(FTransform());
	C->Construir(FichaDeCasa(), 0, true, {});
	EXPECT_FLOAT_EQ(C->NivelDelSuelo, 140.f);
	EXPECT_FLOAT_EQ(C->FinDeEscalera, 750.f);
	EXPECT_FLOAT_EQ(C->AltoDePuerta, 210.f);
	EXPECT_FALSE(C->PuertaCerrada);
	EXPECT_FLOAT_EQ(C->AnguloObjetivo, 95.f);
	const FProcMeshSection* S = C->GetMalla()->GetProcMeshSection(0);
	ASSERT_NE(S, nullptr);
	// Eight posts and the two landing posts from 40 cm below the ground to the floor; braces at
	// 63 +- 9 between every two posts of an outer side (three pairs a side).
	EXPECT_EQ(CajasEntre(S, -40, 140), 10);
	EXPECT_EQ(CajasEntre(S, 54, 72), 12);
	const FProcMeshSection* E = C->GetMallaEscalera()->GetProcMeshSection(0);
	ASSERT_NE(E, nullptr);
	EXPECT_EQ(E->Posiciones.Num(), 8 * 20);
	FBox Escalera;
	for (const FVector& P : E->Posiciones) Escalera += P;
	EXPECT_NEAR(Escalera.Min.X, 510, 1e-3);
	EXPECT_NEAR(Escalera.Max.X, 750, 1e-3);
	EXPECT_NEAR(Escalera.Max.Z, 140 - 17.5, 1e-3);
	const UBoxComponent* R = C->GetRampa();
	EXPECT_NEAR(R->GetUnscaledBoxExtent().X * 2, std::sqrt(240.0 * 240 + 140 * 140), 1e-3);
	EXPECT_NEAR(R->GetRelativeLocation().X, 630, 1e-3);
	EXPECT_NEAR(R->GetRelativeLocation().Z, 70, 1e-3);
	EXPECT_NEAR(R->GetRelativeRotation().Pitch, -std::atan2(140.0, 240.0) * 57.29577951308232, 1e-3);
	EXPECT_EQ(R->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_TRUE(C->GetLuzInterior()->IsVisible());
	// The dwelling's furniture stands on the house floor; its chairs are seats.
	ASSERT_GT(C->GetMallaMuebles()->GetNumSections(), 0);
	FBox Muebles;
	for (int32 K = 0; K < C->GetMallaMuebles()->GetNumSections(); ++K)
		for (const FVector& P : C->GetMallaMuebles()->GetProcMeshSection(K)->Posiciones) Muebles += P;
	EXPECT_NEAR(Muebles.Min.Z, 140, 1e-3);
	int32 Asientos = 0;
	for (const PuntoDeUso& P : puntos_de_uso()) Asientos += (P.Dueno.Get() == C || P.Dueno.Get() == C->GetMallaMuebles()) && P.Altura > 0;
	EXPECT_GT(Asientos, 0);
	// Standing on the floor: inside the footprint lifted to floor + half height + 2 cm; outside only rounded.
	EXPECT_NEAR(C->SobreElSuelo(FVector(100, 50, 3), 90).Z, 140 + 90 + 2, 1e-9);
	EXPECT_NEAR(C->SobreElSuelo(FVector(500, 50, 3.04), 90).Z, 3.0, 1e-9);
	delete W;
	purgar_puntos_de_uso();
}

TEST(CasaTest, TheHutHasALowFloorFourStepsAndNoBracesWindowsOrLight)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoCasa* C = W->SpawnActor<AMulvoCasa>(FTransform());
	C->Construir(Choza(), 0, false, {});
	EXPECT_FLOAT_EQ(C->NivelDelSuelo, 62.f);
	EXPECT_TRUE(C->PuertaCerrada);
	EXPECT_EQ(C->GetMallaEscalera()->GetProcMeshSection(0)->Posiciones.Num(), 4 * 20);
	const FProcMeshSection* S = C->GetMalla()->GetProcMeshSection(0);
	const double F = 62, Alto = 0.45 * (F - 0);
	EXPECT_EQ(CajasEntre(S, Alto - 9, Alto + 9), 0);
	// No glass anywhere; one flat roof box.
	for (const FLinearColor& K : S->Colores) EXPECT_FALSE(K.R == 0.55f && K.G == 0.7f && K.B == 0.85f);
	EXPECT_EQ(C->GetMalla()->GetProcMeshSection(1)->Posiciones.Num(), 24);
	EXPECT_FALSE(C->GetLuzInterior()->IsVisible());
	for (int32 K = 0; K < C->GetMallaMuebles()->GetNumSections(); ++K) EXPECT_TRUE(C->GetMallaMuebles()->GetProcMeshSection(K)->IsEmpty());
	delete W;
	purgar_puntos_de_uso();
}
