/*
 * Checks how helicopter departures are drawn for a heliport, day and hour, when they fall due, and
 * how one is flown. The draw tests sample many heliport ids and compare kinds, types and ranges,
 * relying on equal arguments giving equal departures. The due tests look up a drawn departure by
 * its seed at chosen minutes. The last test lets the plan issue commands and the flight model obey
 * them in a loop, from climb-out to the landing back home.
 */
#include "Helicopteros/salidas_de_helicoptero.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::aviacion;

namespace
{
	// Every kind that leaves over many heliports and days at one hour, year and month.
	std::array<int32_t, 4> clases(int32_t Hora, int32_t Anio, int32_t Mes, std::array<std::string_view, 4>* Tipos = nullptr)
	{
		// Sums 400 ids over ten days, 4000 draws for each call. The kind indexes the array
		// directly, so it must stay within 0 to 3. Tipos keeps the last type seen for each kind.
		std::array<int32_t, 4> N{};
		for (uint64_t Id = 1; Id <= 400; ++Id)
			for (int32_t Dia = 0; Dia < 10; ++Dia)
				for (const SalidaDeHelicoptero& S : salidas_de_helicoptero(Id * 0x9e3779b97f4a7c15ULL, Dia, Hora, Anio, Mes))
				{
					++N[S.Clase];
					if (Tipos) (*Tipos)[S.Clase] = S.Tipo;
				}
		return N;
	}
}

TEST(SalidasDeHelicoptero, TypesByYearAndKindsByHourAndSeason)
{
	struct Caso
	{
		int32_t Anio;
		std::array<std::string_view, 4> Tipos;
	};
	const Caso Casos[] = {{1997, {"ep138", "super_lince", "ar360", "milano_216"}}, {1996, {"bk115", "super_lince", "ar360", "milano_216"}},
	                      {1985, {"", "super_lince", "ar360", "milano_216"}},     {1979, {"", "", "ar360", "milano_216"}},
	                      {1976, {"", "", "milano_216", "milano_216"}},           {1966, {"", "", "", ""}}};
	// An empty expected type means that kind must not fly at all that year, so its count has to be
	// zero: in 1985 kind 0 is absent while the other three appear.
	for (const Caso& C : Casos)
	{
		std::array<std::string_view, 4> Tipos{};
		const std::array<int32_t, 4> N = clases(12, C.Anio, 3, &Tipos);
		for (int K = 0; K < 4; ++K)
		{
			EXPECT_EQ(Tipos[size_t(K)], C.Tipos[size_t(K)]) << C.Anio << " kind " << K;
			EXPECT_EQ(N[size_t(K)] > 0, !C.Tipos[size_t(K)].empty()) << C.Anio << " kind " << K;
		}
	}
	for (const int32_t Hora : {6, 21})
	{
		const std::array<int32_t, 4> N = clases(Hora, 2000, 7);
		EXPECT_GT(N[0], 0) << Hora;
		EXPECT_GT(N[1], 0) << Hora;
		EXPECT_EQ(N[2], 0) << Hora;
		EXPECT_EQ(N[3], 0) << Hora;
	}
	// Both counts use the same ids, days and hour, so only the month differs. The tolerance
	// accepts ratios from 1.6 to 2.4.
	const double Verano = clases(12, 2000, 7)[2], Invierno = clases(12, 2000, 1)[2];
	EXPECT_NEAR(Verano / Invierno, 2.0, 0.4) << "aerial work twice as likely from June to September";
}

TEST(SalidasDeHelicoptero, TheSameHeliportDayAndHourGiveTheSameDepartures)
{
	// Counts the departures compared, because ids without any would let the loop pass without
	// checking a thing.
	int32_t Vistas = 0;
	for (uint64_t Id = 1; Id <= 200; ++Id)
	{
		const auto A = salidas_de_helicoptero(Id * 7919, 3, 10, 1996, 7), B = salidas_de_helicoptero(Id * 7919, 3, 10, 1996, 7);
		ASSERT_EQ(A.size(), B.size());
		for (size_t I = 0; I < A.size(); ++I)
		{
			++Vistas;
			EXPECT_EQ(A[I].Semilla, B[I].Semilla);
			EXPECT_EQ(A[I].Minuto, B[I].Minuto);
			EXPECT_EQ(A[I].Direccion, B[I].Direccion);
			EXPECT_EQ(A[I].Distancia, B[I].Distancia);
			EXPECT_EQ(A[I].Estancia, B[I].Estancia);
			// Minutes run from midnight, so hour 10 covers 600 up to but not including 660.
			EXPECT_GE(A[I].Minuto, 600);
			EXPECT_LT(A[I].Minuto, 660);
			// Strictly rising kinds mean at most one departure of each kind in an hour, in kind
			// order.
			if (I > 0) { EXPECT_LT(A[I - 1].Clase, A[I].Clase); }
			const bool Rescate = A[I].Clase == 1;
			EXPECT_GE(A[I].Distancia, Rescate ? 15000 : 5000);
			EXPECT_LT(A[I].Distancia, Rescate ? 40000 : 25000);
			EXPECT_GE(A[I].Estancia, A[I].Clase == 0 ? 480 : 300);
		}
	}
	EXPECT_GT(Vistas, 10);
}

TEST(SalidasDeHelicoptero, ADepartureDrawnLateInAnHourIsDueOnlyUntilTheHourEnds)
{
	// Find a departure drawn after 10:54 and one early in the hour.
	bool bTarde = false, bPronto = false;
	for (uint64_t Id = 1; Id < 20000 && !(bTarde && bPronto); ++Id)
		for (const SalidaDeHelicoptero& S : salidas_de_helicoptero(Id, 5, 10, 1996, 7))
		{
			// Matches by seed, as the list of due departures may hold others of the same hour.
			const auto Debida = [&](double Minuto) {
				for (const SalidaDeHelicoptero& D : salidas_debidas(Id, 5, Minuto, 1996, 7))
					if (D.Semilla == S.Semilla) return true;
				return false;
			};
			// Six minutes from any time after 654 would run past 660: one drawn at 657 would last
			// until 663, but is cut at 660.
			if (S.Minuto > 654 && !bTarde)
			{
				bTarde = true;
				EXPECT_TRUE(Debida(S.Minuto));
				EXPECT_TRUE(Debida(659.99));
				EXPECT_FALSE(Debida(660.0)) << "11:00: the hour is over before its six minutes";
			}
			// Below 650 the window closes before 656, clear of the hour's end, which leaves the
			// plain rule: due from its minute, inclusive, to six minutes later, exclusive.
			if (S.Minuto < 650 && !bPronto)
			{
				bPronto = true;
				EXPECT_FALSE(Debida(S.Minuto - 0.01));
				EXPECT_TRUE(Debida(S.Minuto + 5.99));
				EXPECT_FALSE(Debida(S.Minuto + 6));
			}
		}
	EXPECT_TRUE(bTarde && bPronto);
	struct Caso
	{
		int32_t Dia, Anio, Mes;
	};
	// Day 0 falls in July 1996. Equal twelfths of a 365-day year fit every row: 183 * 12 / 365 is
	// 6.02, six months on, hence January.
	for (const Caso C : {Caso{0, 1996, 7}, Caso{30, 1996, 7}, Caso{31, 1996, 8}, Caso{183, 1997, 1}, Caso{365, 1997, 7}})
	{
		const AnioYMes A = anio_y_mes_de_dia(C.Dia);
		EXPECT_EQ(A.Anio, C.Anio) << C.Dia;
		EXPECT_EQ(A.Mes, C.Mes) << C.Dia;
	}
}

TEST(SalidasDeHelicoptero, ThePlanClimbsOutCruisesAt150mOverTheHigherGroundAndLands)
{
	EntornoDeVuelo Colina;
	Colina.altura_del_suelo = [](double N, double) { return N > 3000 ? 200.0 : 100.0; };
	SalidaDeHelicoptero Salida;
	Salida.Clase = 0;
	Salida.Tipo = "bk115";
	Salida.Direccion = 0;
	Salida.Distancia = 8000;
	Salida.Estancia = 30;
	PlanDeSalida Plan = PlanDeSalida::De(Salida, 100);
	EXPECT_NEAR(Plan.DestinoNorte, 8000, 1e-9);
	EXPECT_NEAR(Plan.DestinoEste, 0, 1e-9);
	EstadoDeHelicoptero S(*tipo_de_helicoptero("bk115"));
	S.Colocar(0, 0, 0.7, Colina, 0.6 * S.tipo.Combustible, 250, false);
	ConsignaDeHelicoptero O;
	O.memoria_de_colectivo = 0.3;
	std::array<bool, 7> Fases{};
	double AltitudSobreColina = 0;
	const double Dt = 1.0 / 30;
	// Stops at phase 6, or after 1200 simulated seconds if the plan never gets there.
	for (int I = 0; I < 30 * 1200 && Plan.Fase != 6; ++I)
	{
		const MandosDeHelicoptero M = Plan.Avanzar(S, O, Colina, Dt);
		// The commands are held for eight smaller steps of 1/240 s, so the flight model runs finer
		// than the plan.
		for (int K = 0; K < 8; ++K) S.Avanzar(M, Colina, Dt / 8);
		Fases[Plan.Fase] = true;
		if (Plan.Fase == 0) { EXPECT_EQ(O.rumbo, 0) << "the climb-out keeps the order's heading 0"; }
		if (Plan.Fase == 1 && S.norte > 3000) AltitudSobreColina = O.altitud;
		ASSERT_EQ(S.accidente, 0) << "phase " << int(Plan.Fase) << " " << S.suceso;
	}
	// Ground of 200 m beyond 3000 m north, plus 150 m of clearance.
	EXPECT_EQ(AltitudSobreColina, 350);
	for (int F = 0; F < 7; ++F) EXPECT_TRUE(Fases[size_t(F)]) << F;
	EXPECT_EQ(Plan.Fase, 6);
	// The destination lay 8000 m away, so ending within 30 m of the origin proves the return leg
	// too.
	EXPECT_LT(std::hypot(S.norte, S.este), 30);
	EXPECT_EQ(O.modo, modo_de_helicoptero::Aterrizaje);
}
