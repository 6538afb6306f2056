#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Escena/vuelo_vivo.h"
#include "Core/Log.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// A circuit flight at the nearest open field with the player in the second seat, its pilot
	// waiting: a cockpit of plain records (the eye points at the aircraft's origin).
	FVueloVivo* vuelo_a_bordo(AMulvoPrimeraEscenaGameMode& G, const FMulvoGlobalCoord& P)
	{
		for (const Aerodromo& A : G.AerodromosCerca(P.XMm, P.YMm, 60))
		{
			const FaseDeAerodromo F = G.EtapaDeAerodromo(A);
			if (!F.HayAbierta || F.ClaseAbierta == 4) continue;
			VueloPrevisto Plan;
			Plan.ClaveDeAvion = "monomotor_ala_alta";
			if (!G.LanzarVuelo(A, Categoria(F.ClaseAbierta), Plan, false)) return nullptr;
			FVueloVivo& V = *G.Vuelos.back();
			V.instrumentos = std::make_unique<Instrumentos>();
			V.instrumentos->tipo = &V.tipo;
			V.panel = std::make_unique<PanelAnalogico>();
			V.cabina = std::make_unique<CabinaDeAvion>();
			V.cabina->OjoSegundo = {120, 40, 110};
			V.lista = std::make_unique<ListaDeComprobacion>();
			V.plaza_en_cabina = 1;
			V.piloto.fase = 0;
			V.ultima_fase = 0;
			V.espera_del_piloto = 5;
			return &V;
		}
		return nullptr;
	}
}

TEST(VueloABordo, SeatChecklistStartAndEnd)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	FVueloVivo* V = vuelo_a_bordo(G, M.PosicionDelPeon());
	ASSERT_NE(V, nullptr);
	TArray<FString> Avisos;
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });

	// The player sits at the seat's eye; the pilot waits out its delay, then starts and reads the take-off list.
	G.PasoDelVueloABordo(*V, 1.f);
	const FVector Ojo = V->actor.Get()->GetActorTransform().TransformPosition(FVector(120, 40, 110));
	EXPECT_NEAR((M.Peon()->GetActorLocation() - (Ojo - FVector(0, 0, Cast<ACharacter>(M.Peon())->BaseEyeHeight))).Size(), 0, 0.5);
	EXPECT_EQ(V->piloto.fase, 0);
	for (int32 I = 0; I < 4; ++I) G.PasoDelVueloABordo(*V, 1.f);
	EXPECT_EQ(V->piloto.fase, 1);
	EXPECT_EQ(V->lista->Fase, 3);
	G.PasoDelVueloABordo(*V, 0.1f);
	ASSERT_GE(Avisos.Num(), 1);
	EXPECT_TRUE(Avisos.Last().Contains("Piloto: Lista despegue")) << *Avisos.Last();
	G.PasoDelVueloABordo(*V, 2.5f);
	EXPECT_TRUE(Avisos.Last().Contains("Piloto: Gases: a fondo")) << *Avisos.Last();

	// Setting the heading indicator to the compass: the gyro heading jumps to the card's.
	V->instrumentos->deriva = 0.3;
	V->lista->Empezar(2, {{"Direccional", "calado con la brujula", 3}});
	G.PasoDelVueloABordo(*V, 0.f);
	G.PasoDelVueloABordo(*V, 2.5f);
	EXPECT_NEAR(V->instrumentos->deriva, V->instrumentos->tarjeta - V->instrumentos->rumbo_magnetico, 1e-12);

	// A phase seen again starts its list again.
	V->piloto.fase = 4;
	G.PasoDelVueloABordo(*V, 0.f);
	EXPECT_EQ(V->lista->Fase, 4);
	V->lista->Empezar(0, {});
	V->piloto.fase = 5;
	G.PasoDelVueloABordo(*V, 0.f);
	V->piloto.fase = 4;
	G.PasoDelVueloABordo(*V, 0.f);
	EXPECT_EQ(V->lista->Fase, 4);
	EXPECT_TRUE(V->lista->Pendiente());

	// On the ground after the last list the player's place is given up, unless the player flies.
	V->piloto.fase = 8;
	V->a_los_mandos = 1;
	for (int32 I = 0; I < 40; ++I) G.PasoDelVueloABordo(*V, 1.f);
	EXPECT_EQ(V->plaza_en_cabina, 1);
	V->a_los_mandos = 0;
	for (int32 I = 0; I < 10; ++I) G.PasoDelVueloABordo(*V, 1.f);
	EXPECT_EQ(V->plaza_en_cabina, 0);
	FLog::QuitarObservador(Observador);

	// A flight without its cockpit records is left alone.
	V->plaza_en_cabina = 1;
	V->lista.reset();
	const FVector Antes = M.Peon()->GetActorLocation();
	G.PasoDelVueloABordo(*V, 1.f);
	EXPECT_EQ(M.Peon()->GetActorLocation(), Antes);
}

TEST(VueloABordo, WhileThePlayerFliesThePilotNeverStarts)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	FVueloVivo* V = vuelo_a_bordo(G, M.PosicionDelPeon());
	ASSERT_NE(V, nullptr);
	V->a_los_mandos = 1;
	for (int32 I = 0; I < 20; ++I) G.PasoDelVueloABordo(*V, 1.f);
	EXPECT_EQ(V->piloto.fase, 0);
	// The outside view stands behind and above the aircraft.
	V->vista_exterior = 1;
	G.PasoDelVueloABordo(*V, 0.1f);
	const FVector A = V->actor.Get()->GetActorLocation();
	EXPECT_GT(M.Peon()->GetActorLocation().Z + Cast<ACharacter>(M.Peon())->BaseEyeHeight, A.Z + 400);
	EXPECT_NEAR((M.Peon()->GetActorLocation() - A).Size2D(), 3500, 1);
}
