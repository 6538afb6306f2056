/*
 * Checks how a town council is elected, formed, persuaded and brought down. The early tests call
 * free functions for seats, signatures, party closeness and programmes; the later ones drive a
 * PoliticaMunicipal, whose methods change it in place and append their results to its histories.
 * Trials therefore start from a fresh or copied state. Where the outcome hangs on the seed, a loop
 * runs many seeds, asserts what must hold whichever way the vote goes, and counts outcomes so that
 * a branch that was not reached shows up at the end.
 */
#include "Municipios/politica_municipal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;

namespace
{
	using Escanos = std::array<int32_t, 4>;

	// A council sitting between elections.
	PoliticaMunicipal Pleno(uint8_t Gobierno, Escanos Concejales, int32_t ProximasElecciones = 82)
	{
		PoliticaMunicipal P;
		P.Gobierno = Gobierno;
		P.Concejales = Concejales;
		P.Programa = programa_de_gobierno(Gobierno);
		// With the default of 82 and a term of 48 steps the council was elected at 34; the motion
		// window further down is measured from both ends of that term.
		P.ProximasElecciones = ProximasElecciones;
		return P;
	}
}

TEST(PoliticaTest, SeatsByHighestQuotient)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct Caso { std::array<double, 4> Votos; int32_t Puestos; Escanos Resultado; };
	// The first six seats go to 40, 30, 40/2, 20, 30/2 and 40/3. For the seventh all four parties
	// offer a quotient of 10 (40/4, 30/3, 20/2, 10/1), and party 0 takes it, giving 4, 2, 1, 0.
	const Caso Casos[] = {
		{{40, 30, 20, 10}, 7, {4, 2, 1, 0}},      // ties go to the lower index
		{{96, 4, 0, 0}, 5, {5, 0, 0, 0}},         // 4 % does not compete
		{{95, 5, 0, 0}, 21, {20, 1, 0, 0}},       // 5 % does
		{{-1, -1, -1, -1}, 5, {5, 0, 0, 0}},      // no party over 5 %: every seat to party 0
		{{NaN, NaN, NaN, NaN}, 7, {7, 0, 0, 0}},
		{{0, 0, 0, 0}, 9, {9, 0, 0, 0}},
	};
	for (const Caso& C : Casos)
	{
		Escanos S;
		repartir_concejales(S, C.Votos, C.Puestos);
		EXPECT_EQ(S, C.Resultado) << C.Votos[0] << " " << C.Puestos;
	}
}

TEST(PoliticaTest, CouncilSizeAndSignatures)
{
	struct Pleno { double Poblacion; int32_t Concejales; };
	// Upper bounds belong to their band: 250 gives 5, 251 gives 7. Past 100,000 the rows fit 25
	// plus one per full 100,000, raised to the next odd number: 300,000 gives 28, hence 29.
	const Pleno Plenos[] = {{0, 5}, {250, 5}, {251, 7}, {1000, 7}, {2000, 9}, {5000, 11}, {10000, 13}, {20000, 17}, {50000, 21}, {100000, 25},
		{100001, 27}, {199999, 27}, {200000, 27}, {300000, 29}, {399999, 29}, {400000, 29}, {500000, 31}};
	for (const Pleno& P : Plenos) EXPECT_EQ(concejales_del_pleno(P.Poblacion), P.Concejales) << P.Poblacion;

	struct Firmas { double Poblacion; int32_t Necesarias; };
	// The rows fit 15 % up to 5,000, 11.25 % up to 20,000 and 7.5 % beyond, with a floor of 10.
	// The rate applies to the whole population, so one more inhabitant at 5,000 lowers the need
	// from 750 to 563.
	const Firmas Casos[] = {{0, 10}, {50, 10}, {1000, 150}, {5000, 750}, {5001, 563}, {20000, 2250}, {30000, 2250}};
	for (const Firmas& F : Casos) EXPECT_EQ(firmas_necesarias(F.Poblacion), F.Necesarias) << F.Poblacion;
}

TEST(PoliticaTest, PactClosePairs)
{
	struct Par { uint8_t A, B; bool Afines; };
	const Par Pares[] = {{0, 2, true}, {0, 3, true}, {1, 2, true}, {2, 3, false}, {0, 1, false}, {1, 3, false}, {2, 2, true}};
	for (const Par& P : Pares)
	{
		EXPECT_EQ(partidos_afines(P.A, P.B), P.Afines) << int(P.A) << "-" << int(P.B);
		EXPECT_EQ(partidos_afines(P.B, P.A), P.Afines);
	}
	// 1 and 2 sit on the bound, 2 and 3 just beyond it.
	EXPECT_LE(0.2 * distancia_entre_partidos(1, 2), 0.30000000000000004);
	// This literal is the double that 0.1 + 0.2 yields, one step above the one nearest to 0.3;
	// shortening it to 0.3 would move the bound being tested.
	EXPECT_GT(0.2 * distancia_entre_partidos(2, 3), 0.30000000000000004);
}

TEST(PoliticaTest, ProposalsMoveTheProgrammeUpToTheirCaps)
{
	ProgramaDeGobierno P;
	// Ten rounds are enough to run into the cap. Exact equality works because the value ends on
	// the cap itself, not on a sum with rounding left in it.
	for (int32_t I = 0; I < 10; ++I) aplicar_propuesta(4, P);
	EXPECT_EQ(P.Suelo, 1.6);
	EXPECT_EQ(P.Revisiones, 2.0);
	// Proposals 4 and 1 pull Suelo in opposite directions, so this loop starts at the upper cap of
	// 1.6 and has to travel down to the lower one.
	for (int32_t I = 0; I < 10; ++I) aplicar_propuesta(1, P);
	EXPECT_EQ(P.Suelo, 0.5);
	EXPECT_EQ(P.ProtegerHuerta, 1);
	for (int32_t I = 0; I < 10; ++I)
	{
		aplicar_propuesta(0, P);
		aplicar_propuesta(3, P);
	}
	EXPECT_EQ(P.FrecuenciaDeCoches, 0.7);
	EXPECT_EQ(P.InversionEnServicios, 1.4);
	aplicar_propuesta(2, P);
	EXPECT_EQ(P.ViviendaProtegida, 1);
	const ProgramaDeGobierno Antes = P;
	// A proposal number without an effect must leave the programme untouched, just as an unknown
	// party below gets the default programme.
	aplicar_propuesta(5, P);
	EXPECT_EQ(P, Antes);
	EXPECT_EQ(programa_de_gobierno(7), ProgramaDeGobierno{});
	EXPECT_EQ(programa_de_gobierno(3).ProtegerHuerta, 1);
}

TEST(PoliticaTest, IncumbentBonusNeedsAnEarlierElection)
{
	const DatosElectorales D{12000, 0, 0, 0, 0.1, 0};
	PoliticaMunicipal Primera = Pleno(1, {});
	ResultadoElectoral SinBono, OtroGobierno, ConBono;
	// Seed, step and data are the same in all three elections, so a difference in votes can come
	// only from the government or from the history. Without an earlier election the governing
	// party must make no difference.
	celebrar_elecciones(SinBono, D, Primera, 0xABCDEF, -14);
	Primera.Gobierno = 3;
	celebrar_elecciones(OtroGobierno, D, Primera, 0xABCDEF, -14);
	EXPECT_EQ(SinBono, OtroGobierno);

	PoliticaMunicipal Segunda = Pleno(1, {});
	Segunda.Elecciones.push_back(SinBono);
	celebrar_elecciones(ConBono, D, Segunda, 0xABCDEF, -14);
	EXPECT_GT(ConBono.Votos[1], SinBono.Votos[1]);
	EXPECT_EQ(SinBono.Paso, -14);
	EXPECT_NEAR(SinBono.Votos[0] + SinBono.Votos[1] + SinBono.Votos[2] + SinBono.Votos[3], 1.0, 1e-12);
	// 12,000 inhabitants fall in the band that ends at 20,000, hence 17 seats.
	EXPECT_EQ(SinBono.Concejales[0] + SinBono.Concejales[1] + SinBono.Concejales[2] + SinBono.Concejales[3], 17);
}

// Over many councils: the largest party governs unless a close partner with
// three quarters of its seats forms a majority; the player is mayor only
// when his party governs after the pact.
TEST(PoliticaTest, ElectionsPactsAndThePlayersList)
{
	int32_t Pactos = 0, GanoSinAlcaldia = 0, Alcaldes = 0;
	for (uint64_t A = 0; A < 4000; ++A)
	{
		PoliticaMunicipal P;
		P.PartidoDelJugador = int32_t(A % 4);
		P.Meritos = 32;   // heads the list
		// The stride of 977 spreads the populations from 300 to 60,299, and the periods 3, 5 and 7
		// bring the three flags together in every combination.
		const DatosElectorales D{double(300 + (A * 977) % 60000), uint8_t(A % 3 == 0), uint8_t(A % 5 == 0), uint8_t(A % 7 == 0), 0.02, 0};
		P.AvanzarMes(D, A * 0x9E3779B97F4A7C15ull, 34);

		ASSERT_EQ(P.Elecciones.size(), 1u);
		const ResultadoElectoral& R = P.Elecciones.back();
		const int32_t Total = P.TotalDeConcejales(), W = R.Ganador;
		ASSERT_EQ(P.Concejales, R.Concejales);
		ASSERT_EQ(Total, concejales_del_pleno(D.Poblacion));
		ASSERT_EQ(P.ProximasElecciones, 82);
		if (2 * P.Concejales[W] > Total)
		{
			ASSERT_EQ(P.Gobierno, W);
		}
		if (P.PorUnPacto)
		{
			++Pactos;
			ASSERT_NE(P.Gobierno, W);
			ASSERT_LE(2 * P.Concejales[W], Total);
			// Three quarters in whole numbers: against a winner with 8 seats the partner needs 6,
			// as 4 * 6 = 3 * 8.
			ASSERT_GE(4 * P.Concejales[P.Gobierno], 3 * P.Concejales[W]);
			int32_t Bloque = 0;
			for (uint8_t J = 0; J < 4; ++J)
			{
				// Closeness is measured to the governing party alone. Under party 2, parties 0 and
				// 1 both count although they are not close to each other.
				if (J != W && (J == P.Gobierno || partidos_afines(P.Gobierno, J))) Bloque += P.Concejales[J];
			}
			ASSERT_GT(2 * Bloque, Total);
		}
		else
		{
			ASSERT_EQ(P.Gobierno, W);
		}

		ASSERT_EQ(P.PuestoEnLaLista, 1);
		// First on the list, the player enters with his party's first seat; entering is worth 4
		// merits, 32 to 36.
		ASSERT_EQ(P.Concejal, P.Concejales[P.PartidoDelJugador] >= 1 ? 1 : 0);
		ASSERT_EQ(P.Alcalde, (P.Concejal && P.Gobierno == P.PartidoDelJugador) ? 1 : 0);
		ASSERT_EQ(P.Meritos, P.Concejal ? 36 : 32);
		Alcaldes += P.Alcalde;
		// If his party came first he holds a seat, so only a pact among the others can keep him
		// from being mayor.
		if (W == P.PartidoDelJugador && !P.Alcalde) ++GanoSinAlcaldia;
	}
	EXPECT_GT(Pactos, 0);
	EXPECT_GT(GanoSinAlcaldia, 0);
	EXPECT_GT(Alcaldes, 0);
}

TEST(PoliticaTest, PlenaryVotesProposalsAfterTwoMonths)
{
	const DatosElectorales D{3000, 0, 0, 0, 0, 0};
	int32_t Aprobadas = 0, Rechazadas = 0;
	for (uint64_t A = 1; A < 200; ++A)
	{
		PoliticaMunicipal P = Pleno(1, {3, 5, 2, 1});
		// At step 12 the first proposal is two steps old and is voted on; the second, from step
		// 11, is one step old and must remain.
		P.Propuestas = {{2, 10, 100, 1}, {4, 11, 100, 0}};
		P.AvanzarMes(D, A, 12);
		ASSERT_EQ(P.Iniciativas.size(), 1u);
		const bool Hecha = P.Iniciativas[0].Aprobada;
		ASSERT_EQ(P.Iniciativas[0].Paso, 12);
		ASSERT_EQ(P.Programa.ViviendaProtegida, Hecha ? 1 : 0);
		ASSERT_EQ(P.Aprobadas.size() + P.Rechazadas.size(), 1u);
		ASSERT_GE(P.Propuestas.size(), 1u);
		ASSERT_EQ(P.Propuestas[0].Paso, 11);   // the younger one waits
		(Hecha ? Aprobadas : Rechazadas) += 1;
	}
	EXPECT_GT(Aprobadas, 0);
	EXPECT_GT(Rechazadas, 0);
}

TEST(PoliticaTest, BudgetAndThePlayerBreakingRanks)
{
	for (int32_t C = 5; C < 400; C += 12)
	{
		PoliticaMunicipal Base = Pleno(0, {5, 4, 2, 0});
		Base.PartidoDelJugador = 0;
		Base.Concejal = 1;
		Base.Meritos = 5;
		PoliticaMunicipal Rebelde = Base;
		// Same seed and step as Base, so the only change is the player's own vote. It moves from
		// yes to no, leaving the total at 11, costs 2 merits and is used up. The result may flip,
		// which is why Pasa is compared with Base alone.
		Rebelde.VotoDelJugador = -1;
		const bool Pasa = Base.VotarPresupuesto(0.5, 77, C);
		Rebelde.VotarPresupuesto(0.5, 77, C);
		const VotacionDePresupuesto &V = Base.Presupuestos.back(), &VR = Rebelde.Presupuestos.back();
		ASSERT_EQ(V.Si + V.No, 11);
		ASSERT_GE(V.Si, 5);   // the government votes for its budget
		ASSERT_EQ(VR.Si, V.Si - 1);
		ASSERT_EQ(VR.No, V.No + 1);
		ASSERT_EQ(Rebelde.Meritos, 3);
		ASSERT_EQ(Rebelde.VotoDelJugador, 0);
		ASSERT_EQ(Base.PresupuestoProrrogado, Pasa ? 0 : 1);
		ASSERT_EQ(V.Aprobado, 2 * V.Si > 11 ? 1 : 0);
	}
}

TEST(PoliticaTest, MotionsOnlyMidTermAndOncePerTerm)
{
	const PoliticaMunicipal Base = Pleno(0, {4, 4, 3, 2});   // 13 seats, no majority; elected at 34
	struct Caso { const char* Que; PoliticaMunicipal P; int32_t C; };
	PoliticaMunicipal Mayoria = Pleno(0, {7, 4, 2, 0});
	PoliticaMunicipal YaHubo = Base;
	YaHubo.UltimaMocion = 50;
	PoliticaMunicipal SinPleno = Pleno(0, {0, 0, 0, 0});
	// A motion needs six steps of distance from both elections: 34 + 6 = 40 and 82 - 6 = 76 are
	// the first and last valid steps, so 39 and 77 fall just outside.
	const Caso Casos[] = {{"mayoria", Mayoria, 60}, {"antes", Base, 39}, {"despues", Base, 77}, {"ya hubo", YaHubo, 60}, {"sin pleno", SinPleno, 60}};
	for (const Caso& K : Casos)
	{
		for (uint64_t A = 0; A < 300; ++A)
		{
			PoliticaMunicipal P = K.P;
			P.MocionPedida = 1;
			ASSERT_FALSE(P.MocionDeCensura(1.0, A, K.C)) << K.Que;
			ASSERT_TRUE(P.Mociones.empty()) << K.Que;
			// The request is spent even when no motion can be tabled; it does not wait for the
			// window to open.
			ASSERT_EQ(P.MocionPedida, 0);
		}
	}

	// The player's own motion, inside the window.
	int32_t Prosperan = 0, Fracasan = 0;
	for (int32_t C = 40; C <= 76; ++C)
	{
		for (uint64_t A = 0; A < 20; ++A)
		{
			PoliticaMunicipal P = Base;
			P.PartidoDelJugador = 1;
			P.Concejal = 1;
			P.Meritos = 10;
			P.MocionPedida = 1;
			const bool Prospera = P.MocionDeCensura(0.5, A, C);
			if (Prospera)
			{
				++Prosperan;
				ASSERT_EQ(P.Gobierno, 1);
				ASSERT_EQ(P.Alcalde, 1);
				ASSERT_EQ(P.PorUnPacto, 1);
				ASSERT_EQ(P.Meritos, 13);
				ASSERT_EQ(P.Mociones.back().DelJugador, 1);
				// Seven of 13 votes are needed, so the 4 seats of the player's party are three
				// short without support.
				ASSERT_GT(2 * P.Mociones.back().Si, 13);
			}
			else
			{
				ASSERT_EQ(P.Gobierno, 0);
				// Without success there are two cases: a motion was put to the vote and lost, or
				// none was tabled, and then MocionFallida keeps the step of the attempt.
				if (P.Mociones.empty())
				{
					++Fracasan;
					ASSERT_EQ(P.MocionFallida, C);
				}
			}
			if (!P.Mociones.empty())
			{
				ASSERT_EQ(P.UltimaMocion, C);
			}
		}
	}
	EXPECT_GT(Prosperan, 0);
	EXPECT_GT(Fracasan, 0);
}

TEST(PoliticaTest, QuestionOfConfidenceOnlyWithAnExtendedBudget)
{
	PoliticaMunicipal SinProrroga = Pleno(0, {4, 4, 3, 2});
	for (int32_t C = 6; C < 600; C += 12) ASSERT_FALSE(SinProrroga.CuestionDeConfianza(1.0, 99, C));
	EXPECT_TRUE(SinProrroga.Cuestiones.empty());

	int32_t Superadas = 0, Perdidas = 0;
	for (uint64_t A = 0; A < 400; ++A)
	{
		PoliticaMunicipal P = Pleno(0, {4, 4, 3, 2});
		P.PresupuestoProrrogado = 1;
		const bool Superada = P.CuestionDeConfianza(0.6, A, 18);
		// An extended budget allows the question but does not force it, so seeds in which none was
		// put are skipped.
		if (P.Cuestiones.empty()) continue;
		ASSERT_EQ(P.Cuestiones.back().Superada, Superada ? 1 : 0);
		if (Superada)
		{
			++Superadas;
			ASSERT_EQ(P.PresupuestoProrrogado, 0);
			ASSERT_TRUE(P.Mociones.empty());
		}
		else
		{
			++Perdidas;
			ASSERT_EQ(P.Gobierno, 1);   // the main opposition (first with most seats)
			// Losing the question changes the government through a motion entry marked as its
			// consequence, while winning it adds no motion and ends the budget extension.
			ASSERT_EQ(P.Mociones.back().TrasCuestion, 1);
		}
	}
	EXPECT_GT(Superadas + Perdidas, 0);
}
