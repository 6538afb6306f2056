/*
 * Checks the village's weather texts and the jobs that weather leaves, from the day a job is
 * offered to its payment and its line in the save. Weather and jobs are asked for by seed, day and
 * day of the year, so a test can compute a day again and compare it with the forecast. Progress
 * lives apart from the job, in a list of records matched by job id, which the advance, report,
 * open-jobs and save functions all work from. The last test takes the same path through a live
 * controller.
 */
#include "Hogar/situaciones_del_pueblo.h"

#include "Partida/texto_de_partida.h"
#include "controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

namespace
{
	Encargo Arbol(int32_t Dia = 5)
	{
		Encargo E;
		// The id is eight times the day, as in the save test, so day 5 gives 40 and the job stays
		// open until day 8. An asker of -1 is reported as the town hall.
		E.id = Dia * 8, E.tipo = 0, E.dia = Dia, E.hasta = Dia + 3, E.quien = -1, E.clase = LaborTrocear, E.cantidad = 4, E.pago = 3000, E.lena = 10;
		E.gracias = "Camino despejado.";
		return E;
	}

	// The first day from 0 on whose weather leaves a job, for a seed.
	int32_t DiaConEncargo(uint64_t Semilla, int32_t DiaDelAnoDelCero)
	{
		// The search is bounded and gives -1 when no day has a job, so callers assert on the
		// result first. They must also use the same day of the year for day 0 afterwards, or the
		// job found here will not come up again.
		for (int32_t D = 0; D < 2000; ++D)
			if (!encargos_del_dia(Semilla, D, (DiaDelAnoDelCero + D) % 365).empty()) return D;
		return -1;
	}
}

TEST(SituacionesDelPueblo, DegreesRoundTheHalvesOfTheDoubledValue)
{
	// Ties go upwards, not away from zero: 25 tenths give 3 but -25 give -2.
	const std::pair<int32_t, int32_t> Casos[] = {{20, 2}, {24, 2}, {25, 3}, {30, 3}, {35, 4}, {-25, -2}, {0, 0}};
	for (auto [Decimas, Grados] : Casos) EXPECT_EQ(grados_de_decimas(Decimas), Grados) << Decimas;
}

TEST(SituacionesDelPueblo, TodaysLineShowsRainSnowAndStrongWindOnly)
{
	TiempoDelDia T;
	T.situacion = 4, T.minima = -25, T.maxima = 25, T.precipitacion = 7, T.nieve = 12, T.viento = 50;
	EXPECT_EQ(linea_del_tiempo_de_hoy(T), "Hoy: nevada, de -2 a 3 grados, 7 mm, 12 cm de nieve, viento de 50 km/h");
	// An unknown situation is written as a question mark, zero rain and snow are left out, and
	// wind of 49 falls just short of the 50 that was shown above.
	T.situacion = 9, T.precipitacion = 0, T.nieve = 0, T.viento = 49;
	EXPECT_EQ(linea_del_tiempo_de_hoy(T), "Hoy: ?, de -2 a 3 grados");
}

TEST(SituacionesDelPueblo, ForecastHasADayPerLineWithinItsLimits)
{
	EXPECT_EQ(lineas_del_tiempo(7, 30, 200, 0).size(), 1u);
	EXPECT_EQ(lineas_del_tiempo(7, 30, 200, -4).size(), 1u);
	// Today's line comes on top of the days asked for, and those are held to 400: 1000 gives 401
	// lines, from day 30 to day 430.
	const std::vector<std::string> L = lineas_del_tiempo(7, 30, 200, 1000);
	ASSERT_EQ(L.size(), 401u);
	EXPECT_EQ(L.front().rfind("dia 30: ", 0), 0u);
	EXPECT_EQ(L.back().rfind("dia 430: ", 0), 0u);
	// A day's line carries the snow lying that day, as the day's weather does.
	const TiempoDelDia T = tiempo_del_dia(7, 31, 201);
	EXPECT_NE(L[1].find(", nieve " + std::to_string(T.nieve) + " cm"), std::string::npos) << L[1];
	// And the jobs that day leaves, by who asks.
	const int32_t D = DiaConEncargo(7, 200);
	ASSERT_GE(D, 0);
	const std::vector<std::string> De = lineas_del_tiempo(7, D, (200 + D) % 365, 0);
	const Encargo E = encargos_del_dia(7, D, (200 + D) % 365).front();
	EXPECT_NE(De[0].find(" | " + std::string(Situacion::QuienLoPide(E)) + ": " + std::string(nombre_de_encargo(E.tipo))), std::string::npos) << De[0];
}

TEST(SituacionesDelPueblo, TheForecastsSnowIsTheDaysOwnSnowEvenAtTheFirstDay)
{
	// A snowy spell somewhere in the first winters of a few seeds.
	uint64_t Semilla = 0;
	// A negative day also means nothing found yet, which stops both loops at the first snowy day.
	int32_t Dia = -1;
	for (uint64_t S = 1; S <= 40 && Dia < 0; ++S)
		for (int32_t D = 120; D < 1600 && Dia < 0; ++D)
			if (tiempo_del_dia(S, D, (207 + D) % 365).nieve > 0) Semilla = S, Dia = D;
	ASSERT_GE(Dia, 0);
	// Every day of a forecast across it carries the snow the day's weather gives.
	const std::vector<std::string> L = lineas_del_tiempo(Semilla, Dia - 10, (207 + Dia - 10) % 365, 30);
	ASSERT_EQ(L.size(), 31u);
	for (int32_t I = 0; I <= 30; ++I)
	{
		const TiempoDelDia T = tiempo_del_dia(Semilla, Dia - 10 + I, (207 + Dia - 10 + I) % 365);
		EXPECT_NE(L[size_t(I)].find(", nieve " + std::to_string(T.nieve) + " cm,"), std::string::npos) << L[size_t(I)];
	}
	EXPECT_EQ(L[10].find(", nieve 0 cm,"), std::string::npos) << L[10]; // the snowy day itself
	// The first day of the count has no days before it to replay: its line is still written.
	const std::vector<std::string> Primero = lineas_del_tiempo(11, INT32_MIN, 0, 2);
	// Stepping back from INT32_MIN would overflow, so the count has to begin there; the three
	// lines are that day and the two after it.
	ASSERT_EQ(Primero.size(), 3u);
	EXPECT_EQ(Primero[0].rfind("dia -2147483648: ", 0), 0u);
}

TEST(SituacionesDelPueblo, StintsCountUpAndTheLastOnePaysOnce)
{
	std::vector<SituacionHecha> H;
	const Encargo E = Arbol();
	EXPECT_EQ(informe_de_situacion(H, E).Texto, "arbol caido en el camino: 0 de 4");
	EXPECT_EQ(linea_de_situacion(H, E), "[ ] El ayuntamiento: arbol caido en el camino (trocear) 0/4 \xC2\xB7 3000 pts");
	// Only the call that completes the fourth stint returns true, which is the signal to pay. The
	// five calls give false, false, false, true, false, and the count stays at 4.
	EXPECT_FALSE(avanzar_situacion(H, E));
	EXPECT_FALSE(avanzar_situacion(H, E));
	ASSERT_EQ(H.size(), 1u);
	EXPECT_FALSE(informe_de_situacion(H, E).bDialogo);
	EXPECT_EQ(informe_de_situacion(H, E).Texto, "arbol caido en el camino: 2 de 4");
	EXPECT_FALSE(avanzar_situacion(H, E));
	EXPECT_TRUE(avanzar_situacion(H, E));
	EXPECT_FALSE(avanzar_situacion(H, E)); // done: nothing more
	EXPECT_EQ(H[0].Hechas, 4);
	const InformeDeSituacion I = informe_de_situacion(H, E);
	EXPECT_TRUE(I.bDialogo);
	EXPECT_EQ(I.Titulo, "El ayuntamiento");
	EXPECT_EQ(I.Texto, "Camino despejado.  (+3000 pts, 10 de lena)");
	Encargo Sin = Arbol(6);
	// A one-stint job is finished by its first call, and a reward without firewood drops that part
	// of the text. Its id, 48, gives it a record of its own beside the first job's 40.
	Sin.lena = 0, Sin.quien = 14, Sin.cantidad = 1;
	avanzar_situacion(H, Sin);
	EXPECT_EQ(informe_de_situacion(H, Sin).Texto, "Camino despejado.  (+3000 pts)");
	EXPECT_EQ(informe_de_situacion(H, Sin).Titulo, std::string(nombre_del_titular(2)));
}

TEST(SituacionesDelPueblo, OpenJobsAreThoseStillOfferedOfTheLastSixDays)
{
	const uint64_t S = 7;
	const int32_t D = DiaConEncargo(S, 200);
	ASSERT_GE(D, 0);
	const auto Doy = [](int32_t Dia) { return (200 + Dia) % 365; };
	const Encargo E = encargos_del_dia(S, D, Doy(D)).front();
	// Works out the open jobs afresh for the given day and looks for the job by id, since the list
	// may hold others.
	const auto Abierta = [&](int32_t Hoy, const std::vector<SituacionHecha>& H) {
		for (const Encargo& A : situaciones_abiertas(S, Hoy, Doy(Hoy), H))
			if (A.id == E.id) return true;
		return false;
	};
	EXPECT_TRUE(Abierta(D, {}));
	EXPECT_TRUE(Abierta(E.hasta, {}));
	EXPECT_FALSE(Abierta(E.hasta + 1, {})); // its last day was yesterday
	EXPECT_FALSE(Abierta(D + 6, {}));
	// A job begun but unfinished stays open; a finished one goes at once, even on its first day.
	EXPECT_TRUE(Abierta(D, {{uint32_t(E.id), 1, false}}));
	EXPECT_FALSE(Abierta(D, {{uint32_t(E.id), E.cantidad, true}}));
}

TEST(SituacionesDelPueblo, SaveLinesKeepTheLastTenDaysAndReadBack)
{
	// The day comes back from the id: 41 / 8 is day 5 and 24 / 8 is day 3. A record is kept up to
	// ten days, so day 5 is written on day 15 but not on 16, and day 3 is still written on 13.
	const std::vector<SituacionHecha> H = {{5 * 8 + 1, 2, false}, {3 * 8, 4, true}};
	EXPECT_EQ(lineas_de_situaciones(H, 15), "situacion=41,2,0\n");
	EXPECT_EQ(lineas_de_situaciones(H, 16), "");
	EXPECT_EQ(lineas_de_situaciones(H, 13), "situacion=41,2,0\nsituacion=24,4,1\n");

	VidaDelJugador V;
	EXPECT_FALSE(leer_linea_de_situacion("situaciones", "1,2,3", V));
	EXPECT_TRUE(leer_linea_de_situacion("situacion", "1,2", V)); // taken, ignored
	EXPECT_TRUE(V.SituacionesHechas.empty());
	// The key is matched without regard to case, the id 4294967296 wraps to 0 in 32 bits, and a
	// flag of 7 counts as true.
	EXPECT_TRUE(leer_linea_de_situacion("SITUACION", "4294967296,3,7", V));
	EXPECT_TRUE(leer_linea_de_situacion("situacion", "41,,2,0", V));
	// A repeated id is added as another record, not merged with the earlier one, hence three in
	// all.
	EXPECT_TRUE(leer_linea_de_situacion("situacion", "41,2,0", V));
	ASSERT_EQ(V.SituacionesHechas.size(), 3u);
	EXPECT_EQ(V.SituacionesHechas[0].Id, 0u);
	EXPECT_EQ(V.SituacionesHechas[0].Hechas, 3);
	EXPECT_TRUE(V.SituacionesHechas[0].Terminada);
	EXPECT_EQ(V.SituacionesHechas[1].Id, 41u);
	EXPECT_FALSE(V.SituacionesHechas[2].Terminada);
}

TEST(SituacionesDelPueblo, ControllerPaysTheJobAndSavesItsProgress)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->Dinero = 100;
	// Firewood is counted in the store and in the hand together, so the check holds however the
	// reward is split between them.
	const int32_t LenaAntes = PC->Vida.ExistenciasDe(1) + (PC->Vida.ManoCosa == 1 ? PC->Vida.ManoCantidad : 0);
	// Dated on the controller's own day, so the ten-day limit does not drop its record from the
	// save below.
	const Encargo E = Arbol(PC->DiaDeJuego());
	for (int I = 0; I < 3; ++I) PC->AvanzarSituacion(E);
	EXPECT_EQ(PC->Dinero, 100);
	PC->AvanzarSituacion(E);
	EXPECT_EQ(PC->Dinero, 3100);
	EXPECT_EQ(PC->Vida.ManoCosa, 1);
	EXPECT_EQ(PC->Vida.ExistenciasDe(1) + PC->Vida.ManoCantidad, LenaAntes + 10);

	const std::string Texto = PC->TextoDePartida().Utf8();
	EXPECT_NE(Texto.find("\nsituacion=" + std::to_string(E.id) + ",4,1\n"), std::string::npos);
	// Emptied first, so the record found afterwards can only have come from the text.
	PC->Vida.SituacionesHechas.clear();
	ASSERT_TRUE(PC->LeerPartida(Texto));
	ASSERT_EQ(PC->Vida.SituacionesHechas.size(), 1u);
	EXPECT_TRUE(PC->Vida.SituacionesHechas[0].Terminada);

	// Three days ahead plus today make four lines.
	EXPECT_EQ(PC->Tiempo(3).Num(), 4);
	EXPECT_TRUE(PC->TextoDelTiempoDeHoy().StartsWith("Hoy: "));
}
