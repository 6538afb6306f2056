/*
 * Checks the village's daily jobs in two ways. Hand-made weather goes through encargos_con_tiempo
 * to fix the thresholds and the fields of each job, and then encargos_del_dia, which starts from a
 * seed, is compared with the same jobs worked out from tiempo_del_dia. Yesterday's wind and rain
 * and today's snow decide which jobs appear.
 */
#include "Aldea/encargos_del_dia.h"

#include "Terreno/tiempo_del_dia.h"

#include <gtest/gtest.h>
#include <string>

using namespace mulvo::escena;

namespace
{
	TiempoDelDia tiempo(int32_t Situacion, int32_t Precipitacion, int32_t Nieve, int32_t Viento)
	{
		TiempoDelDia T;
		T.situacion = Situacion;
		T.precipitacion = Precipitacion;
		T.nieve = Nieve;
		T.viento = Viento;
		return T;
	}

	std::vector<int32_t> tipos(const std::vector<Encargo>& E)
	{
		std::vector<int32_t> R;
		for (const Encargo& X : E) R.push_back(X.tipo);
		return R;
	}
}

TEST(EncargosDelDiaTest, WeatherMakesTheJobs)
{
	const TiempoDelDia Calma = tiempo(0, 0, 0, 10);
	struct Caso { TiempoDelDia Ayer, Hoy; std::vector<int32_t> Tipos; int32_t Cantidad; };
	// The rows sit on both sides of each threshold. Yesterday's wind gives job 0 from 70 and also
	// job 1 from 85; today's snow gives job 2 from 8; yesterday's rain gives job 3 from 30, but
	// not in situation 4, even with 40.
	const Caso Casos[] = {
		{tiempo(3, 10, 0, 85), Calma, {0, 1}, 0},
		{tiempo(3, 10, 0, 84), Calma, {0}, 0},
		{tiempo(3, 10, 0, 70), Calma, {0}, 0},
		{tiempo(3, 10, 0, 69), Calma, {}, 0},
		{Calma, tiempo(0, 0, 7, 10), {}, 0},
		{Calma, tiempo(0, 0, 16, 10), {2}, 2},
		{Calma, tiempo(0, 0, 48, 10), {2}, 5},
		{Calma, tiempo(0, 0, 8, 10), {2}, 2},
		{tiempo(4, 40, 0, 10), Calma, {}, 0},
		{tiempo(2, 30, 0, 10), Calma, {3}, 0},
		{tiempo(2, 29, 0, 10), Calma, {}, 0},
	};
	for (const Caso& C : Casos)
	{
		const std::vector<Encargo> E = encargos_con_tiempo(42, 100, C.Ayer, C.Hoy);
		EXPECT_EQ(tipos(E), C.Tipos) << C.Ayer.viento << " " << C.Hoy.nieve << " " << C.Ayer.precipitacion;
		for (const Encargo& X : E)
		{
			// The id depends on day and kind: on day 100 kind 2 has id 802.
			EXPECT_EQ(X.id, 800 + X.tipo);
			if (X.tipo == 2) { EXPECT_EQ(X.cantidad, C.Cantidad); }
		}
	}
	const std::vector<Encargo> E = encargos_con_tiempo(42, 100, tiempo(3, 40, 0, 90), tiempo(0, 0, 20, 10));
	ASSERT_EQ(tipos(E), (std::vector<int32_t>{0, 1, 2, 3}));
	// Jobs last different times: on day 100 the first is open until 103 and the second until 104.
	EXPECT_EQ(E[0].hasta, 103);
	EXPECT_EQ(E[0].quien, -1);
	EXPECT_EQ(E[0].lena, 10);
	EXPECT_EQ(E[1].hasta, 104);
	EXPECT_GE(E[1].quien, 0);
	EXPECT_LT(E[1].quien, 12);
	EXPECT_EQ(E[2].pago, 800);
	EXPECT_EQ(E[3].pago, 1500);
	EXPECT_EQ(E[3].peticion.substr(0, 12), "El aguacero ");
	EXPECT_EQ(nombre_de_encargo(3), "cuneta atascada");
	// The same seed and day give the same jobs; the whole chain from the seed runs.
	const std::vector<Encargo> A = encargos_del_dia(7, 500, 30), B = encargos_del_dia(7, 500, 30);
	ASSERT_EQ(A.size(), B.size());
	for (size_t I = 0; I < A.size(); ++I) EXPECT_EQ(A[I].x, B[I].x);
}

// The days kept for the next asking give what the day's weather gives, whatever was asked in between:
// other seeds, other days of the year for the same day count, and more days than are kept.
TEST(EncargosDelDiaTest, KeptDaysGiveTheJobsOfTheirWeather)
{
	const auto calculados = [](uint64_t Semilla, int32_t Dia, int32_t DiaDelAno) {
		// Adding 364 modulo 365 steps back one day without going negative: day 0 of the year gives
		// 364.
		return encargos_con_tiempo(Semilla, Dia, tiempo_del_dia(Semilla, Dia - 1, (DiaDelAno + 364) % 365), tiempo_del_dia(Semilla, Dia, DiaDelAno));
	};
	// Writes out the fields of every job, so one comparison covers them all and a failure shows
	// which differs.
	const auto texto = [](const std::vector<Encargo>& E) {
		std::string T;
		for (const Encargo& X : E)
			T += std::to_string(X.id) + "," + std::to_string(X.hasta) + "," + std::to_string(X.quien) + "," + std::to_string(X.x) + "," + std::to_string(X.y) + "," +
			     std::to_string(X.cantidad) + "," + std::to_string(X.pago) + "," + std::to_string(X.lena) + "," + std::string(X.peticion) + ";";
		return T;
	};
	int32_t ConEncargos = 0;
	for (int32_t Dia = 0; Dia < 400; ++Dia)
	{
		struct Pregunta { uint64_t Semilla; int32_t Dia, DiaDelAno; };
		// The last question repeats the first after three others, so a kept day that was
		// overwritten or mixed up would show. The fourth goes back five days and asks for negative
		// days on the first turns.
		const Pregunta Preguntas[] = {
			{42, Dia, Dia % 365}, {43, Dia, Dia % 365}, {42, Dia, (Dia + 180) % 365}, {42, Dia - 5, (Dia + 360) % 365}, {42, Dia, Dia % 365},
		};
		for (const Pregunta& P : Preguntas)
		{
			const std::vector<Encargo> E = encargos_del_dia(P.Semilla, P.Dia, P.DiaDelAno);
			ASSERT_EQ(texto(E), texto(calculados(P.Semilla, P.Dia, P.DiaDelAno))) << P.Semilla << " " << P.Dia << " " << P.DiaDelAno;
			ConEncargos += !E.empty();
		}
	}
	// The days asked for include days with jobs, so the comparison sees some.
	EXPECT_GT(ConEncargos, 20);
}
