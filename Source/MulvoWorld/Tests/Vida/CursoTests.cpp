// The course calendar: weekends, day seeds and the events they bring.
#include "Vida/dias_del_curso.h"
#include "Vida/sucesos_del_curso.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

TEST(DiasDelCurso, WeekendsAreDaysFiveAndSixOfEachWeek)
{
	for (const auto& [Dia, Fin] : {std::pair{5, true}, {6, true}, {12, true}, {13, true}, {0, false}, {4, false}, {7, false}, {-2, true}, {-3, false}})
		EXPECT_EQ(es_fin_de_semana(Dia), Fin) << Dia;
}

TEST(DiasDelCurso, DaySeedsArePinnedAndALifeEventChangesOnlyTheDaysAfterIt)
{
	const RegistroDelCurso Sin{12345, 0, {}};
	EXPECT_TRUE(semillas_de_los_dias(Sin, -1).empty());
	ASSERT_EQ(semillas_de_los_dias(Sin, 0).size(), 1u);
	const std::vector<uint64_t> A = semillas_de_los_dias(Sin, 6);
	ASSERT_EQ(A.size(), 7u);
	EXPECT_EQ(A[0], 4859820866448370442ull);
	EXPECT_EQ(A[5], 5303351267473417077ull);

	RegistroDelCurso Con = Sin;
	Con.Decisiones.push_back({3, 600, 7, 0xBEEF});
	const std::vector<uint64_t> B = semillas_de_los_dias(Con, 6);
	for (int D = 0; D <= 3; ++D) EXPECT_EQ(A[D], B[D]) << D;
	for (int D = 4; D <= 6; ++D) EXPECT_NE(A[D], B[D]) << D;
	EXPECT_EQ(B[4], 12961595337820411046ull);

	// Decisions are kept in day order whatever order they come in, a later one of the same day last;
	// so one recorded after a later day still changes only the seeds after its own day.
	RegistroDelCurso Orden = Sin;
	for (const DecisionDelCurso& D : {DecisionDelCurso{5, 1, 7, 1}, DecisionDelCurso{3, 600, 7, 0xBEEF}, DecisionDelCurso{5, 2, 7, 2}})
		anotar_decision(Orden, D);
	ASSERT_EQ(Orden.Decisiones.size(), 3u);
	EXPECT_EQ(Orden.Decisiones[0].Dia, 3);
	EXPECT_EQ(Orden.Decisiones[1].Id, 1u);
	EXPECT_EQ(Orden.Decisiones[2].Id, 2u);
	const std::vector<uint64_t> C = semillas_de_los_dias(Orden, 6);
	for (int D = 0; D <= 5; ++D) EXPECT_EQ(C[D], B[D]) << D;
	EXPECT_NE(C[6], B[6]);

	// The walker gives the same seeds without keeping them.
	RecorridoDeSemillas R(Con);
	for (int D = 0; D <= 6; ++D) EXPECT_EQ(R.Siguiente(), B[D]);
	EXPECT_EQ(R.Dia(), 7);
}

TEST(SucesosDelCurso, TheRemainderOfTheDaySeedGivesTheKind)
{
	for (const auto& [Resto, Tipo] : {std::pair{0u, 1}, {39u, 1}, {40u, 2}, {99u, 2}, {100u, 3}, {139u, 3}, {140u, 0}, {999u, 0}})
		EXPECT_EQ(tipo_de_suceso(7000u + Resto), Tipo) << Resto;
}

TEST(SucesosDelCurso, EventsRunFromTheDayAfterTheStartAndStopAtTheLastDayOfTheCourse)
{
	const RegistroDelCurso C{12345, 0, {}};
	const std::vector<SucesoDelCurso> S = sucesos_del_curso(C, 14);
	ASSERT_EQ(S.size(), 3u);
	EXPECT_EQ(S[0].Dia, 5);
	EXPECT_EQ(S[0].Tipo, 2);
	EXPECT_EQ(S[0].Valor, 1579627729036447120ull);
	// Each day's event is the day seed's: day 0 never carries one, whatever its seed.
	const std::vector<uint64_t> Semillas = semillas_de_los_dias(C, 14);
	size_t N = 0;
	for (int D = 1; D <= 14; ++D)
		if (tipo_de_suceso(Semillas[D]))
		{
			EXPECT_EQ(S[N].Dia, D);
			EXPECT_EQ(S[N].Tipo, tipo_de_suceso(Semillas[D]));
			++N;
		}
	EXPECT_EQ(N, S.size());

	EXPECT_TRUE(sucesos_del_curso({12345, 10, {}}, 10).empty());
	EXPECT_EQ(sucesos_del_curso({12345, 10, {}}, 14).front().Dia, 14);
	EXPECT_TRUE(sucesos_del_curso(C, 0).empty());
	EXPECT_TRUE(sucesos_del_curso(C, -5).empty());
	// A far day is answered as the course's last day.
	const std::vector<SucesoDelCurso> Siglo = sucesos_del_curso(C, DiaMaximoDelCurso);
	const std::vector<SucesoDelCurso> Lejos = sucesos_del_curso(C, INT32_MAX);
	ASSERT_EQ(Lejos.size(), Siglo.size());
	EXPECT_EQ(Lejos.back().Dia, Siglo.back().Dia);
	EXPECT_LE(Lejos.back().Dia, DiaMaximoDelCurso);
	// About 14 % of the days carry an event.
	EXPECT_NEAR(double(Siglo.size()) / DiaMaximoDelCurso, 0.14, 0.01);
}
