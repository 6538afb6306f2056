// The player's acts in the politics of Caberrubia de la Vega, the town nearest the start,
// with a house beside it so that the player is registered there.
#include "avisos_de_prueba.h"
#include "mundo_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Escena/ventanilla_del_ayuntamiento.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

namespace
{
	using mulvo::escena::Municipio;

	// Each test builds its own world and player, then drives the game mode directly. W is declared
	// first because the constructor body reaches the controller, the origin and the pawn through
	// it, and M is the town that S() and Actos() look up.
	struct Vecino
	{
		MundoDePrueba W;
		Municipio M = *mulvo::escena::municipio_de_zona(20, 21);
		AMulvoPlayerController* C = nullptr;

		Vecino()
		{
			C = Cast<AMulvoPlayerController>(W.Mundo->GetFirstPlayerController());
			// The house and the player both in the town, 200 m from its centre.
			const FMulvoGlobalCoord P{M.NodoX * 1000000, M.NodoY * 1000000 - 200000, 0};
			// The coordinates are in millimetres, so the 200000 taken off is the 200 m. House and
			// pawn go through the same origin and land on the same spot.
			W.Modo->Casa = W.Mundo->SpawnActor<AMulvoCasa>(P.AVectorLocal(W.Modo->Origen), FRotator());
			W.Peon()->SetActorLocation(P.AVectorLocal(W.Modo->Origen));
		}
		// Multiplying before dividing loses the fraction only once: month 34 gives 12410 / 12 =
		// 1034, and the + 1 steps over the true boundary at 1034.17 to day 1035. Only the date is
		// set; no day steps are run.
		void Mes(int32 N) { W.Modo->Dia = N * 365 / 12 + 1; }
		mulvo::escena::SimulacionMunicipal& S() { return W.Modo->EstadoDe(M); }
		// Looking a town up with [] adds an empty entry when there is none, so a test that expects
		// no acts at all must look at ActosCiudadanos itself.
		std::vector<AMulvoPlayerController::ActoCiudadano>& Actos() { return C->ActosCiudadanos[{M.ZonaX, M.ZonaY}]; }
	};
}

TEST(PoliticaDelJugador, AnElectionMonthsKeysOneToFourVoteOnceAndKeyFiveDoesNothing)
{
	Vecino V;
	ASSERT_NE(V.W.Modo->Casa, nullptr);
	ASSERT_TRUE(V.W.Modo->EmpadronadoEn(V.M));
	V.Mes(34); // May 1999
	ASSERT_EQ(V.S().Estado.Politica.ProximasElecciones, 34);
	V.W.Modo->AccionAyuntamiento(5);
	EXPECT_EQ(V.W.Modo->PaginaDelAyuntamiento, 0);
	EXPECT_TRUE(V.C->ActosCiudadanos.empty());
	V.W.Modo->AccionAyuntamiento(2);
	ASSERT_EQ(V.Actos().size(), 1u);
	// Keys count from one and the stored choice from zero: key 2 is recorded as 1.
	EXPECT_EQ(V.Actos()[0].Valor2, 1);
	// The second vote names another choice, so the refusal comes from having voted already, not
	// from repeating the same one.
	EXPECT_FALSE(V.W.Modo->Votar(0)) << "a second vote";
	EXPECT_EQ(V.Actos().size(), 1u);
	// Outside the election month there is nothing to vote.
	V.Mes(35);
	EXPECT_FALSE(V.W.Modo->Votar(1));
}

TEST(PoliticaDelJugador, JoiningOnesOwnPartyIsRefused)
{
	Vecino V;
	V.Mes(3);
	EXPECT_TRUE(V.W.Modo->Afiliarse(2));
	EXPECT_EQ(V.S().Estado.Politica.PartidoDelJugador, 2);
	// Only the current party is refused: after joining 2, a second 2 fails, while moving on to 3
	// is accepted.
	EXPECT_FALSE(V.W.Modo->Afiliarse(2));
	EXPECT_TRUE(V.W.Modo->Afiliarse(3));
}

TEST(PoliticaDelJugador, AMayorDecreesOnceInSixMonths)
{
	Vecino V;
	V.Mes(10);
	mulvo::escena::PoliticaMunicipal& Pol = V.S().Estado.Politica;
	Pol.Alcalde = 1;
	// The date stays at month 10 and the last decree is moved instead: 10 - 5 is one month short,
	// 10 - 4 is just enough.
	Pol.UltimoDecreto = 5;
	EXPECT_FALSE(V.W.Modo->Decretar(2)) << "five months";
	Pol.UltimoDecreto = 4;
	EXPECT_TRUE(V.W.Modo->Decretar(2)) << "six months";
}

TEST(PoliticaDelJugador, SignaturesCountAtMostThreeDaysAndPresentAStableShare)
{
	Vecino V;
	V.Mes(2);
	ASSERT_TRUE(V.W.Modo->EmpezarARecogerFirmas(3));
	AMulvoPlayerController::FRecogidaDeFirmas& R = V.C->RecogidaDeFirmas;
	// Copied now, because presenting the signatures sets R.Inicio to -1 and the valid share is
	// worked out from the starting day.
	const int32 Inicio = R.Inicio;
	V.W.Modo->Dia += 9;
	V.W.Modo->ContarFirmasDelDia();
	const mulvo::escena::EstadoMunicipio& E = V.S().Estado;
	// The daily count is cut to a whole number and is at least 1. Without merits, 10,100 people
	// give 40.4, so 40 a day; 100 people give 0.4, which is raised to 1.
	const int32 PorDia = std::max(1, int32(std::trunc((0.004 + 0.00008 * double(E.Politica.Meritos)) * E.Poblacion)));
	EXPECT_EQ(R.Firmas, 3 * PorDia);
	// Nine days passed and three were counted, yet the last day becomes today, so the other six
	// are not left over for a later count.
	EXPECT_EQ(R.UltimoDia, V.W.Modo->Dia);
	// The same day counts once.
	V.W.Modo->ContarFirmasDelDia();
	EXPECT_EQ(R.Firmas, 3 * PorDia);
	const uint64 K = mulvo::escena::clave_de_municipio(V.M);
	const int32 Validas = mulvo::escena::firmas_validas(K, Inicio, 1000);
	EXPECT_GE(Validas, 850);
	EXPECT_LE(Validas, 950);
	EXPECT_EQ(mulvo::escena::firmas_validas(K, Inicio, 1000), Validas);
	// Set to the same 1000 used above, so that the act's Valor3 can be compared with Validas
	// exactly.
	R.Firmas = 1000;
	ASSERT_TRUE(V.W.Modo->PresentarFirmas());
	EXPECT_EQ(R.Inicio, -1);
	EXPECT_EQ(V.Actos().back().Valor3, Validas);
}

TEST(Ventanilla, HoursAndWindowsBySizeAndMonth)
{
	using namespace mulvo::escena;
	// October (calendar month 9), a Thursday (3).
	const HorarioDelAyuntamiento Pequeno = horario_del_ayuntamiento(19999, 9, 100), Grande = horario_del_ayuntamiento(20000, 9, 100);
	// One inhabitant makes the difference: 20,000 brings the second window and the Thursday
	// afternoon, and -1 stands for no afternoon.
	EXPECT_EQ(ventanillas_del_ayuntamiento(19999, 9), 1);
	EXPECT_EQ(Pequeno.abre_jueves, -1);
	EXPECT_EQ(ventanillas_del_ayuntamiento(20000, 9), 2);
	// Times are minutes from midnight: 990 is 16:30 and 1110 is 18:30.
	EXPECT_EQ(Grande.abre_jueves, 990);
	EXPECT_EQ(Grande.cierra_jueves, 1110);
	EXPECT_TRUE(ayuntamiento_abierto(Grande, 3, 1000));
	EXPECT_FALSE(ayuntamiento_abierto(Grande, 2, 1000));
	EXPECT_FALSE(ayuntamiento_abierto(Pequeno, 3, 1000));
	// The closing minute is already outside: 839 is 13:59 and open, 840 is 14:00 and closed.
	EXPECT_TRUE(ayuntamiento_abierto(Pequeno, 1, 839));
	EXPECT_FALSE(ayuntamiento_abierto(Pequeno, 1, 840));
	EXPECT_FALSE(ayuntamiento_abierto(Pequeno, 5, 600)) << "Saturday";
	// August at 100,000: six windows reduced to four, 9:00 to 13:00 and no afternoon.
	const HorarioDelAyuntamiento Agosto = horario_del_ayuntamiento(100000, 7, 400);
	EXPECT_EQ(ventanillas_del_ayuntamiento(100000, 7), 4);
	EXPECT_EQ(Agosto.abre, 540);
	EXPECT_EQ(Agosto.cierra, 780);
	EXPECT_EQ(Agosto.abre_jueves, -1);
	// Before the first day it is July.
	EXPECT_EQ(horario_del_ayuntamiento(100000, 9, 0).cierra, 780);
}

TEST(Ventanilla, AFullQueueWaitsToTheClose)
{
	using namespace mulvo::escena;
	// 19,999 people, one window, Monday 11:00: utilisation 19,999 x 0.00035 x 1.25 x 7/60 = 1.02.
	EXPECT_EQ(espera_en_la_ventanilla(19999, 9, 0, 660, 180, 7), 180);
	// Just below 0.98 the wait is the queue's, far below the close.
	const int32 W = espera_en_la_ventanilla(2000, 9, 1, 660, 180, 7);
	// Even with the Monday factor used above, 2,000 people give a utilisation of about 0.10.
	EXPECT_GE(W, 0);
	EXPECT_LT(W, 180);
	// Never past the minutes left.
	EXPECT_EQ(espera_en_la_ventanilla(19999, 9, 0, 839, 1, 7), 1);
}

TEST(Ventanilla, HoursRead)
{
	using namespace mulvo::escena;
	EXPECT_EQ(texto_de_dias_y_horas(horario_del_ayuntamiento(20000, 9, 100)), "de lunes a viernes de 9 a 14, y los jueves de 16:30 a 18:30");
	EXPECT_EQ(texto_de_dias_y_horas(horario_del_ayuntamiento(20000, 7, 100)), "de lunes a viernes de 9 a 13");
	// A whole hour drops its minutes, and minutes below ten get no leading zero: 545 is 9 x 60 + 5
	// and reads "9:5".
	const struct { int32_t Minutos; const char* Texto; } Horas[] = {{570, "9:30"}, {540, "9"}, {545, "9:5"}, {0, "0"}};
	for (const auto& H : Horas) EXPECT_EQ(texto_de_hora_corta(H.Minutos), H.Texto) << H.Minutos;
}

TEST(PoliticaDelJugador, ProtectingAnAreaReplaysTheTownsAndResetsTheirMeshes)
{
	Vecino V;
	V.Mes(1);
	// Called for its effect, with the result unused: there must be a simulation present for the
	// support to discard.
	V.S();
	ASSERT_FALSE(V.W.Modo->Simulaciones.empty());
	if (!V.W.Modo->ApoyarEspacio()) GTEST_SKIP() << "no undeclared area near the house";
	EXPECT_EQ(V.C->EspaciosApoyados.Num(), 1);
	EXPECT_TRUE(V.W.Modo->Simulaciones.empty());
}

#include "Actores/MulvoMunicipio.h"
#include "Render/LightComponent.h"

TEST(Ventanilla, AVisitEntersTheRoomWithItsLampsAndLeavesIt)
{
	Vecino V;
	AMulvoPrimeraEscenaGameMode& G = *V.W.Modo;
	// Day 5 is a Saturday: closed.
	G.Dia = 5;
	G.PonerHora(10.0);
	ASSERT_TRUE(G.IrALaPuertaDelAyuntamiento());
	// True does not mean that the player got in: a closed town hall returns it too, so
	// EnElAyuntamiento is checked apart.
	EXPECT_TRUE(G.VentanillaDelAyuntamiento(V.C));
	EXPECT_FALSE(G.EnElAyuntamiento);
	// A Tuesday in October at 10:00: open.
	G.Dia = 99;
	G.PonerHora(10.0);
	ASSERT_TRUE(G.VentanillaDelAyuntamiento(V.C));
	ASSERT_TRUE(G.EnElAyuntamiento);
	ASSERT_NE(G.SalaVista, nullptr);
	ASSERT_EQ(G.LucesDeSala.Num(), 3);
	const UPointLightComponent* L = G.LucesDeSala[0]->PointLightComponent;
	EXPECT_EQ(L->IntensityUnits, ELightUnits::Lumens);
	EXPECT_FLOAT_EQ(L->Intensity, 6000.f);
	EXPECT_FLOAT_EQ(L->AttenuationRadius, 1400.f);
	EXPECT_FALSE(G.NombreDelFuncionario.IsEmpty());
	// Back through the entrance: out on the square, the room gone.
	V.W.Peon()->SetActorLocation(G.SalaDelAyuntamiento().Entrada);
	// The same call that entered now leaves, because the pawn stands at the room's entrance.
	EXPECT_TRUE(G.VentanillaDelAyuntamiento(V.C));
	EXPECT_FALSE(G.EnElAyuntamiento);
	EXPECT_EQ(G.SalaVista, nullptr);
	EXPECT_TRUE(G.LucesDeSala.IsEmpty());
}

TEST(Ventanilla, TheClosedNoticeNamesTheWeekdayOfTheOneCalendar)
{
	Vecino V;
	AMulvoPrimeraEscenaGameMode& G = *V.W.Modo;
	// Going to the door once is enough for the three days, since a closed visit leaves the player
	// outside.
	ASSERT_TRUE(G.IrALaPuertaDelAyuntamiento());
	// Days 5, 6 and 12 are a Saturday, a Sunday and the next Saturday.
	const std::pair<int32, const char*> Dias[] = {{5, "esta cerrado (es sabado, las 10:00)"}, {6, "esta cerrado (es domingo, las 10:00)"},
	                                              {12, "esta cerrado (es sabado, las 10:00)"}};
	for (const auto& [Dia, Texto] : Dias)
	{
		// Made inside the loop, so each day's text is checked against its own Av.
		Avisos Av;
		G.Dia = Dia;
		G.PonerHora(10.0);
		EXPECT_TRUE(G.VentanillaDelAyuntamiento(V.C));
		EXPECT_FALSE(G.EnElAyuntamiento);
		EXPECT_TRUE(Av.Ultimo(Texto)) << Dia << (Av.Lineas.Num() ? *Av.Lineas.Last() : "");
	}
}

TEST(Ventanilla, TheTownHallPanelOpensAloneOnItsFirstPageAndClosesTheSameWay)
{
	Vecino V;
	AMulvoPrimeraEscenaGameMode& G = *V.W.Modo;
	V.C->MochilaAbierta = true;
	// Page 3 and the open backpack are set beforehand, so that the checks below show the toggle
	// changing both and not just finding them at their defaults.
	G.MenuDelAyuntamiento() = 3;
	V.C->AlternarAyuntamiento();
	EXPECT_TRUE(V.C->AyuntamientoAbierto);
	EXPECT_TRUE(V.C->PanelDelAyuntamiento());
	EXPECT_FALSE(V.C->MochilaAbierta);
	EXPECT_EQ(G.MenuDelAyuntamiento(), 0);
	// The counter's and the command's toggle is the same one.
	G.MenuDelAyuntamiento() = 1;
	// This closes what AlternarAyuntamiento opened, and the page goes back from 1 to 0 on closing
	// as well.
	V.C->AlternarPanel();
	EXPECT_FALSE(V.C->AyuntamientoAbierto);
	EXPECT_FALSE(V.C->PanelDelAyuntamiento());
	EXPECT_EQ(G.MenuDelAyuntamiento(), 0);
}
