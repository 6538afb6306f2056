#include "Municipios/simulacion_municipal.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	SimulacionMunicipal Villa(std::vector<Suceso> Sucesos = {}, uint64_t Semilla = 11)
	{
		const Municipio M = prueba::municipio_de_prueba(-3, 8, 1, 0);
		return SimulacionMunicipal(M, prueba::plan_de_prueba(M), Semilla, std::move(Sucesos), {});
	}

	Suceso Acto(int32_t Paso, TipoDeSuceso Tipo, int32_t A = 0, int32_t B = 0) { return {Paso, uint8_t(Tipo), A, B}; }
}

TEST(SimulacionTest, AdvancingToTheSameMonthTwiceRunsNoStep)
{
	SimulacionMunicipal Sim = Villa();
	Sim.AvanzarHasta(30);
	const EstadoMunicipio Antes = Sim.Estado;
	const uint64_t Siguiente = Sim.SiguienteSuceso;
	EXPECT_EQ(Sim.AvanzarHasta(30), Antes);
	EXPECT_EQ(Sim.AvanzarHasta(12), Antes);   // never backwards
	EXPECT_EQ(Sim.SiguienteSuceso, Siguiente);
	EXPECT_EQ(Sim.Estado.Paso, 30);
}

TEST(SimulacionTest, ProposalsOfThePlayer)
{
	SimulacionMunicipal Sim = Villa();
	Sim.AvanzarHasta(20);
	EXPECT_FALSE(Sim.Proponer(21, 1, 100));   // not this month
	EXPECT_TRUE(Sim.Proponer(20, 2, 100));
	EXPECT_FALSE(Sim.Proponer(20, 2, 900));   // his own of that kind is pending
	EXPECT_TRUE(Sim.Proponer(20, 3, 10));
	// A citizens' proposal of a kind does not block his.
	Sim.Estado.Politica.Propuestas.push_back({4, 20, 120, 0});
	EXPECT_TRUE(Sim.Proponer(20, 4, 10));

	const PoliticaMunicipal& P = Sim.Estado.Politica;
	std::vector<Propuesta> Suyas;
	for (const Propuesta& Pr : P.Propuestas)
	{
		if (Pr.Iniciativa) Suyas.push_back(Pr);
	}
	ASSERT_EQ(Suyas.size(), 3u);
	EXPECT_EQ(Suyas[0], (Propuesta{2, 20, 101, 1}));
	EXPECT_EQ(P.Meritos, 2 + 1 + 1);   // 100 signatures give one more
	EXPECT_EQ(Sim.Sucesos.size(), 3u);

	// Voted two months later; then the kind is free again.
	Sim.AvanzarHasta(23);
	EXPECT_EQ(Sim.Estado.Politica.Iniciativas.size(), 3u);
	EXPECT_TRUE(Sim.Proponer(23, 2, 5));
}

TEST(SimulacionTest, RecordedActsTakeEffectOnlyWhenTheyMay)
{
	// Before the first election (step 34), in a December (step 5) and in
	// other months, with the player outside the council.
	SimulacionMunicipal Sim = Villa({
		Acto(2, TipoDeSuceso::Alegacion, 1),          // no hearing under way: nothing
		Acto(3, TipoDeSuceso::Voto, 1),               // not an election month: nothing
		Acto(4, TipoDeSuceso::VotoDePresupuesto, 1),  // not December: nothing
		Acto(5, TipoDeSuceso::VotoDePresupuesto, 1),  // December, but he holds no seat
		Acto(6, TipoDeSuceso::Decreto, 2),            // not mayor: nothing
		Acto(7, TipoDeSuceso::Afiliacion, 6),         // joins party 2
		Acto(8, TipoDeSuceso::Propuesta, 1, 250),     // +3 merits
		Acto(9, TipoDeSuceso::Afiliacion, -1),        // changes to party 3: merits halved
		Acto(10, TipoDeSuceso::PeticionDeMocion),
		Acto(34, TipoDeSuceso::Voto, 5),
	});

	Sim.AvanzarHasta(6);
	const PoliticaMunicipal& P = Sim.Estado.Politica;
	EXPECT_EQ(P.Meritos, 0);
	EXPECT_EQ(Sim.Estado.Revision.AlegacionesAFavor + Sim.Estado.Revision.AlegacionesEnContra, 0);
	EXPECT_EQ(P.VotosDelJugador, (std::array<double, 4>{}));
	EXPECT_EQ(P.VotoDelJugador, 0);
	EXPECT_TRUE(Sim.TieneSucesoEl(4));
	EXPECT_TRUE(Sim.TieneSucesoEl(5));
	EXPECT_FALSE(Sim.TieneSucesoEl(6));

	Sim.AvanzarHasta(7);
	EXPECT_EQ(P.PartidoDelJugador, 2);
	Sim.AvanzarHasta(8);
	EXPECT_EQ(P.Meritos, 3);
	Sim.AvanzarHasta(9);
	EXPECT_EQ(P.PartidoDelJugador, 3);
	EXPECT_EQ(P.Meritos, 1);
	Sim.AvanzarHasta(10);
	EXPECT_EQ(P.MocionPedida, 1);
	Sim.AvanzarHasta(11);
	EXPECT_EQ(P.MocionPedida, 0);   // consumed by the month's motion test

	// The vote counts in the election of that very month.
	Sim.AvanzarHasta(34);
	EXPECT_EQ(P.VotosDelJugador[1], 1.0);
	Sim.AvanzarHasta(35);
	EXPECT_EQ(P.Elecciones.size(), 2u);
	EXPECT_EQ(P.VotosDelJugador[1], 0.0);
}

TEST(SimulacionTest, ObjectionsDuringThePublicHearing)
{
	SimulacionMunicipal Sim = Villa();
	Sim.AvanzarHasta(15);
	Sim.Estado.Revision.Fase = 2;
	const RevisionEnCurso Antes = Sim.Estado.Revision;
	Sim.Sucesos.push_back(Acto(15, TipoDeSuceso::Alegacion, 1));
	Sim.Sucesos.push_back(Acto(15, TipoDeSuceso::Alegacion, 0));
	Sim.Sucesos.push_back(Acto(15, TipoDeSuceso::Alegacion, -4));
	Sim.AplicarSucesosDelDia();
	EXPECT_EQ(Sim.Estado.Revision.AlegacionesAFavor, Antes.AlegacionesAFavor + 1);
	EXPECT_EQ(Sim.Estado.Revision.AlegacionesEnContra, Antes.AlegacionesEnContra + 2);
	EXPECT_EQ(Sim.Estado.Politica.Meritos, 3);
	// An act of a past month is passed over.
	Sim.Sucesos.push_back(Acto(14, TipoDeSuceso::Afiliacion, 1));
	Sim.AplicarSucesosDelDia();
	EXPECT_EQ(Sim.Estado.Politica.PartidoDelJugador, -1);
	EXPECT_EQ(Sim.SiguienteSuceso, 4u);
}

TEST(SimulacionTest, DecreesOfTheMayor)
{
	SimulacionMunicipal Sim = Villa();
	Sim.AvanzarHasta(40);
	PoliticaMunicipal& P = Sim.Estado.Politica;
	P.Alcalde = 1;
	P.Programa = programa_de_gobierno(1);
	Sim.Sucesos.push_back(Acto(40, TipoDeSuceso::Decreto, 2));
	Sim.Sucesos.push_back(Acto(40, TipoDeSuceso::Decreto, 0));   // too soon after the last
	Sim.AplicarSucesosDelDia();
	EXPECT_EQ(P.Programa.ViviendaProtegida, 1);
	EXPECT_EQ(P.Programa.FrecuenciaDeCoches, programa_de_gobierno(1).FrecuenciaDeCoches);
	EXPECT_EQ(P.UltimoDecreto, 40);
	ASSERT_FALSE(P.Aprobadas.empty());
	EXPECT_EQ(P.Aprobadas.back(), (AcuerdoDelPleno{40, 2}));
}

TEST(SimulacionTest, ReplayWithTheRecordedActsGivesTheSameTown)
{
	// Acts recorded while playing month by month...
	SimulacionMunicipal Jugada = Villa({}, 99);
	for (int32_t P = 0; P <= 60; ++P)
	{
		Jugada.AvanzarHasta(P);
		if (P == 3) Jugada.Sucesos.push_back(Acto(3, TipoDeSuceso::Afiliacion, 0));
		if (P % 7 == 0) Jugada.Proponer(P, uint8_t(P % 5), 40 * P);
		if (P == 34) Jugada.Sucesos.push_back(Acto(34, TipoDeSuceso::Voto, 0));
		Jugada.AplicarSucesosDelDia();
	}
	Jugada.AvanzarHasta(100);

	// ...replayed from the start in one go.
	SimulacionMunicipal Repetida = Villa(Jugada.Sucesos, 99);
	EXPECT_EQ(Repetida.AvanzarHasta(100), Jugada.Estado);
	EXPECT_EQ(Repetida.Estado.Politica.PartidoDelJugador, 0);
	EXPECT_GT(Repetida.Estado.Politica.Iniciativas.size(), 5u);
}
