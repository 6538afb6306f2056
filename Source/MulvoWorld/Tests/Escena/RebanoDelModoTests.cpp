// The village flock: out from 09:00 to 18:00 while the durum wheat lies bare, spawned once and
// hidden (not destroyed) outside those hours.
#include "mundo_de_prueba.h"

#include "Campo/cultivos_de_mercado.h"
#include "Actores/MulvoHuella.h"
#include "Hogar/MulvoPlayerController.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Physics/ShapeComponents.h"
#include "Vida/cuerpos_de_vecinos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The first game day on which durum wheat is (or is not) in its bare phase.
	int32 dia_de_trigo(bool bPelado)
	{
		const CultivoDeMercado* Trigo = nullptr;
		for (const CultivoDeMercado& C : cultivos_de_mercado())
			if (C.Nombre == "trigo duro") Trigo = &C;
		for (int32 D = 0; D < 800; ++D)
			if ((fase_de_cultivo(*Trigo, D).Fase == FaseFueraDeTemporada) == bPelado) return D;
		return -1;
	}
}

TEST(RebanoDelModo, GrazingHoursWhileTheWheatIsBare)
{
	const int32 Pelado = dia_de_trigo(true), Sembrado = dia_de_trigo(false);
	ASSERT_GE(Pelado, 0);
	ASSERT_GE(Sembrado, 0);
	struct Caso { int32 Dia; double Minuto; bool Fuera; };
	for (const Caso& C : {Caso{Pelado, 539, false}, Caso{Pelado, 540, true}, Caso{Pelado, 1080, true}, Caso{Pelado, 1081, false},
	                      Caso{Sembrado, 600, false}, Caso{Sembrado, 1000, false}})
		EXPECT_EQ(AMulvoPrimeraEscenaGameMode::RebanoEnElCampo(C.Dia, C.Minuto), C.Fuera) << C.Dia << " " << C.Minuto;
}

TEST(RebanoDelModo, SpawnedOnceHiddenNotDestroyed)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	if (G.Negocios.empty()) GTEST_SKIP() << "the start has no village places";
	G.Dia = dia_de_trigo(true);
	G.HoraDelDia = 10.0;
	G.PasoDelRebano();
	ASSERT_FALSE(G.PastosDelRebano.empty());
	ASSERT_EQ(G.Rebano.Num(), 14);
	const AMulvoCuerpo* Pastor = G.Rebano[0];
	for (const AMulvoCuerpo* C : G.Rebano) EXPECT_FALSE(C->IsHidden());
	G.HoraDelDia = 19.0;
	G.PasoDelRebano();
	ASSERT_EQ(G.Rebano.Num(), 14);
	EXPECT_EQ(G.Rebano[0], Pastor);
	for (const AMulvoCuerpo* C : G.Rebano) EXPECT_TRUE(C->IsHidden());
	G.HoraDelDia = 10.0;
	G.PasoDelRebano();
	EXPECT_EQ(G.Rebano[0], Pastor);
	EXPECT_FALSE(G.Rebano[5]->IsHidden());
}

TEST(CuerposDeVecinos, KindsAndDraws)
{
	const DescripcionDeCuerpo Persona = cuerpo_de_vecino(0, 42), Directa = cuerpo_de_persona(42);
	ASSERT_EQ(Persona.Partes.size(), Directa.Partes.size());
	EXPECT_EQ(Persona.Tamano, Directa.Tamano);
	EXPECT_EQ(Persona.Partes[0].Geometria.Posiciones.size(), Directa.Partes[0].Geometria.Posiciones.size());
	const DescripcionDeCuerpo Nada = cuerpo_de_vecino(5, 42);
	EXPECT_TRUE(Nada.Partes.empty());
	EXPECT_EQ(Nada.Tamano, 0.f);
	// Body, head, four legs, tail; body, head, four legs; the sheep's size is fixed.
	EXPECT_EQ(cuerpo_de_vecino(1, 7).Partes.size(), 7u);
	EXPECT_EQ(cuerpo_de_vecino(4, 7).Partes.size(), 6u);
	EXPECT_EQ(cuerpo_de_vecino(4, 7).Tamano, 95.f);
	EXPECT_EQ(cuerpo_de_vecino(2, 7).Partes.size(), 4u);
	EXPECT_EQ(cuerpo_de_vecino(3, 7).Tamano, 150.f);
	const float Perro = cuerpo_de_vecino(1, 7).Tamano;
	EXPECT_GE(Perro, 48.f);
	EXPECT_LT(Perro, 72.f);
	EXPECT_EQ(cuerpo_de_vecino(1, 7).Partes[4].Pivote, PivotePataTraseraIzquierda);
	EXPECT_EQ(cuerpo_de_vecino(1, 7).Partes[6].Pivote, PivoteCola);
}

TEST(HuellasDelModo, StumpsAndHolesRedrawnOnAMoveOrANewOrigin)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	// A stump 5 m east, a deep hole and a shallow one a few metres north (holes by their square metre).
	const int64 Hx = P.XMm / 1000, Hy = P.YMm / 1000 + 4;
	// The player's own lists are taken over by the step.
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
	ASSERT_TRUE(PC);
	PC->Vida.Talados = {ArbolTalado{77, P.XMm + 5000, P.YMm, 0, 0, 900}};
	PC->Vida.Hoyos = {Hoyo{Hx, Hy, 30, 3, 0}, Hoyo{Hx + 3, Hy, 29, 3, 0}};
	G.ActualizarHuellas();
	ASSERT_EQ(G.HuellasDelCampo.Num(), 3);
	const AMulvoHuella* Tocon = G.HuellasDelCampo[0];
	EXPECT_EQ(Tocon->IdDeTocon, 77);
	EXPECT_GT(G.HuellasDelCampo[1]->GetBloqueo()->GetUnscaledBoxExtent().X, 39.0);
	EXPECT_NE(G.HuellasDelCampo[2]->GetBloqueo()->GetUnscaledBoxExtent().X, 40.0);

	// 59 m on: nothing rebuilt. A new origin rebuilds even standing still.
	M.Peon()->SetActorLocation(M.Peon()->GetActorLocation() + FVector(5900.0, 0.0, 0.0));
	G.ActualizarHuellas();
	ASSERT_EQ(G.HuellasDelCampo.Num(), 3);
	EXPECT_EQ(G.HuellasDelCampo[0], Tocon);
	G.LugarDeLasHuellas.OrigenX += 1;
	G.ActualizarHuellas();
	ASSERT_EQ(G.HuellasDelCampo.Num(), 3);
	EXPECT_TRUE(Tocon->IsPendingKill());
}
