#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Escena/vuelo_vivo.h"
#include "Core/Log.h"
#include "Cuerpos/MulvoCuerpo.h"

#include <gtest/gtest.h>

#include <tuple>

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
			FVueloVivo& V = *G.VuelosVivos.back();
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

	// The stick and throttle follow the player's inputs, not the pilot's; the crew sits.
	AMulvoAeronave* Actor = V->actor.Get();
	V->cabina->Palanca = true;
	V->cabina->PosicionesDeMando = {{{60, 30, 40}, {60, -30, 40}}};
	V->cabina->GasesEnReposo = {50, -20, 60};
	V->cabina->GasesAFondo = {70, -20, 60};
	Actor->PonerCabinaConPanel(*V->cabina);
	V->piloto.mandos = {0.9, 0.9, 0.9};
	const double Jugador[4] = {0.5, -0.4, 0.2, 0.25};
	std::copy(std::begin(Jugador), std::end(Jugador), V->mandos_del_jugador);
	AMulvoCuerpo* Tripulante = G.GetWorld()->SpawnActor<AMulvoCuerpo>(FTransform());
	V->tripulacion[1] = Tripulante;
	G.PasoDelVueloABordo(*V, 0.25f);
	int32 Palancas = 0, Gases = 0;
	for (USceneComponent* C : Actor->GetRaiz()->GetAttachChildren())
	{
		if (!C || Cast<UPrimitiveComponent>(static_cast<UObject*>(C))) continue;
		Palancas += C->GetRelativeRotation().Equals(FRotator(18 * -0.4, 0, -15 * 0.5), 1e-3);
		Gases += C->GetRelativeLocation().Equals(FVector(55, -20, 60), 1e-3);
	}
	EXPECT_EQ(Palancas, 2);
	EXPECT_EQ(Gases, 1);
	EXPECT_FLOAT_EQ(Tripulante->TiempoAnimado, 0.25f);
	Tripulante->Destroy();
	G.PasoDelVueloABordo(*V, 0.25f); // a crew figure gone is skipped
	// The outside view stands behind and above the aircraft.
	V->vista_exterior = 1;
	G.PasoDelVueloABordo(*V, 0.1f);
	const FVector A = V->actor.Get()->GetActorLocation();
	EXPECT_GT(M.Peon()->GetActorLocation().Z + Cast<ACharacter>(M.Peon())->BaseEyeHeight, A.Z + 400);
	EXPECT_NEAR((M.Peon()->GetActorLocation() - A).Size2D(), 3500, 1);
}

// The player's live flight runs the clock at the real rate, whatever the day's pace; off it, the pace again.
TEST(VueloABordo, ALiveFlightRunsTheClockAtTheRealRate)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const double Ritmo = G.VelocidadDelDia();
	ASSERT_GT(Ritmo, 1.0);
	FVueloVivo* V = vuelo_a_bordo(G, M.PosicionDelPeon());
	ASSERT_NE(V, nullptr);
	for (const auto& [Plaza, Mandos, Pasajero] : {std::tuple{1, 0, 0}, std::tuple{0, 1, 0}, std::tuple{0, 0, 1}})
	{
		V->plaza_en_cabina = Plaza, V->a_los_mandos = uint8(Mandos), V->pasajero = uint8(Pasajero);
		EXPECT_TRUE(G.JugadorEnVueloVivo());
		EXPECT_EQ(G.VelocidadDelDia(), 1.0);
		G.PonerHora(9.0);
		G.AvanzarReloj(90.f); // 90 s in the air are 90 s of the clock
		EXPECT_NEAR(G.HoraDelDia, 9.025, 1e-6);
	}
	V->plaza_en_cabina = 0, V->a_los_mandos = 0, V->pasajero = 0;
	EXPECT_FALSE(G.JugadorEnVueloVivo());
	EXPECT_EQ(G.VelocidadDelDia(), Ritmo);
}

// The journey's waits run the clock on to the minute they wait for, never back.
TEST(VueloABordo, AJourneysWaitNeverSetsTheClockBack)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const int32 Dia = G.Dia;
	const int64 Hoy = int64(Dia) * 1440;
	G.PonerHora(13.5);
	EXPECT_EQ(G.EsperarHastaElMinuto(Hoy + 11 * 60 + 15), 13.5); // passed: not waited for again
	EXPECT_EQ(G.Dia, Dia);
	EXPECT_NEAR(G.EsperarHastaElMinuto(Hoy + 16 * 60), 16.0, 1e-9);
	EXPECT_NEAR(G.EsperarHastaElMinuto(Hoy + 1440 + 60), 1.0, 1e-9); // an arrival after midnight, with its day step
	EXPECT_EQ(G.Dia, Dia + 1);
}
