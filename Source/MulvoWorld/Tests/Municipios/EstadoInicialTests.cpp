/*
 * Checks how a town begins: how ClasificarParcelas walks a plan and gives its plots a planning
 * state, and what estado_inicial_del_municipio writes into a fresh EstadoMunicipio. The per-plot
 * vectors of the state run parallel to Plan.Solares. Two cursors advance over that same order:
 * FrenteDeObra marks how far building has come, ParcelasClasificadas how far classification has.
 * The order of the plots in a plan therefore decides the expected results, and the assertions
 * index plots relative to these cursors.
 */
#include "Municipios/simulacion_municipal.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::solar;

namespace
{
	// The total is summed from P.Solares, since the parameter has already been moved from. Flags
	// that a test sets later leave it unchanged.
	PlanMunicipal PlanDe(std::vector<SolarDelPlan> Solares)
	{
		PlanMunicipal P;
		P.Solares = std::move(Solares);
		for (const SolarDelPlan& S : P.Solares) P.CapacidadTotal += S.Capacidad;
		return P;
	}
}

TEST(ClasificarParcelasTest, EachKindOfPlot)
{
	// Plots are 100,000 units apart and measured from the town centre, with their middle at half a
	// step: solar(20, 20) is centred 2,050,000 east and north of it.
	PlanMunicipal Plan = PlanDe({solar(0, 0), solar(1, 0), solar(2, 0), solar(3, 0), solar(4, 0), solar(5, 0, 10, 2, 4), solar(20, 20), solar(21, 20), solar(6, 0),
		solar(7, 0), solar(8, 0)});
	Plan.Solares[1].Fija = 1;
	Plan.Solares[2].Fija = 1;
	Plan.Solares[3].Costera = 1;
	Plan.Solares[4].Inundable = 1;
	Plan.Solares[7].Fija = 1;

	EstadoMunicipio E;
	E.Paso = 10;
	E.CentroX = 5e6;
	E.CentroY = -3e6;
	E.Ocupacion.assign(Plan.Solares.size(), 0);
	E.Ocupacion[0] = 2;
	E.Ocupacion[2] = 1;
	E.EstadoDeParcela.assign(Plan.Solares.size(), 0);
	E.EstadoDeParcela[9] = EstadosDeParcela::Reservada;   // taken by the bypass earlier
	// Plots 6 and 7 lie inside a declared area; another one is not declared yet.
	E.EspaciosProtegidos = {{5e6 + 2050000, -3e6 + 2050000, 150000, 10}, {5e6 + 650000, -3e6 + 50000, 1000, 11}};

	// The expected states show which check wins. Plot 2 is fixed and occupied and becomes 5, so
	// fixed beats occupied; plot 7 is fixed but inside the area and becomes 4, so protection beats
	// fixed. Plot 8 lies in the area of step 11, still ahead at step 10, and takes the requested
	// state, 1.
	const int32_t Excluidas = Plan.ClasificarParcelas(E, 3, EstadosDeParcela::Urbanizable, true);
	const std::vector<uint8_t> Esperado = {3, 5, 5, 4, 4, 4, 4, 4, 1, 5, 1};
	EXPECT_EQ(E.EstadoDeParcela, Esperado);
	// Plots 3 to 7 are the five left out: coastal, floodable, market garden and two in the
	// protected area. Reserved plots are not part of this count.
	EXPECT_EQ(Excluidas, 5);
	EXPECT_EQ(E.ParcelasClasificadas, 11);

	// Without the market-garden protection plot 5 takes the state; the count stops the walk.
	EstadoMunicipio F = E;
	// Moving the cursor back makes plots 3 to 5 be judged again. 3 and 4 are excluded once more,
	// giving the 2 returned, and 5 loses its earlier exclusion and uses up the count of one, so
	// the cursor rests at 6.
	F.ParcelasClasificadas = 3;
	EXPECT_EQ(Plan.ClasificarParcelas(F, 1, EstadosDeParcela::Edificable, false), 2);
	EXPECT_EQ(F.EstadoDeParcela[5], EstadosDeParcela::Edificable);
	EXPECT_EQ(F.ParcelasClasificadas, 6);
	EXPECT_EQ(Plan.ClasificarParcelas(F, 0, EstadosDeParcela::Edificable, false), 0);
	EXPECT_EQ(F.ParcelasClasificadas, 6);
}

TEST(EstadoInicialTest, DefaultStateHasNoCouncil)
{
	const EstadoMunicipio E;
	EXPECT_EQ(E.Politica.Gobierno, 2);
	EXPECT_EQ(E.Politica.TotalDeConcejales(), 0);
	// Steps are months: with elections in May 1999 at step 34, step 0 is July 1996.
	EXPECT_EQ(E.Politica.ProximasElecciones, 34);
	EXPECT_EQ(E.Paro, 0.18);
	EXPECT_EQ(E.Variante.Apertura, -1);
	EXPECT_EQ(E.UltimaPromocionProtegida, -100);
}

TEST(EstadoInicialTest, PlanShorterThanTheTownStopsAtItsEnd)
{
	const Municipio M = prueba::municipio_de_prueba(4, 4, 3, 5);
	const PlanMunicipal Plan = PlanDe({solar(0, 0, 60, 6), solar(1, 0, 60, 6), solar(0, 1, 60, 6)});
	EstadoMunicipio E;
	estado_inicial_del_municipio(E, M, Plan);
	EXPECT_EQ(E.FrenteDeObra, 3);
	EXPECT_EQ(E.ParcelasClasificadas, 3);
	// All three plots are built, so none is left for the approval to open ahead of the front, and
	// both cursors stop at the size of the plan.
	EXPECT_EQ(E.EstadoDeParcela, (std::vector<uint8_t>{3, 3, 3}));
	ASSERT_EQ(E.Aprobaciones.size(), 1u);
	EXPECT_EQ(E.Aprobaciones[0].Paso, 0);
	EXPECT_EQ(E.Aprobaciones[0].Clasificadas, 3);
	EXPECT_EQ(E.Aprobaciones[0].Excluidas, 0);
	// Level (3 + 1) / 2 + b + 1: 3 or 4 of 6.
	for (uint8_t O : E.Ocupacion)
	{
		EXPECT_GE(O, 3);
		EXPECT_LE(O, 4);
	}
}

TEST(EstadoInicialTest, FirstApprovalClassifiesAtLeastThreePlots)
{
	// A small town fills two or three plots of 100 dwellings; ten more wait.
	const Municipio M = prueba::municipio_de_prueba(1, 2, 0, 0);
	std::vector<SolarDelPlan> Solares;
	for (int16_t I = 0; I < 14; ++I) Solares.push_back(solar(I, 0, 200, 2));
	Solares[0].Fija = 1;
	PlanMunicipal Plan = PlanDe(Solares);
	EstadoMunicipio E;
	estado_inicial_del_municipio(E, M, Plan);

	const int32_t N = E.FrenteDeObra;
	// Keeps the indices below in range: with N at most 7, N + 3 is at most 10 of 14 plots.
	ASSERT_LT(N, 8);
	// The fixed plot is passed over by the front but never built on, so it stays empty although it
	// lies behind N.
	EXPECT_EQ(E.EstadoDeParcela[0], EstadosDeParcela::Reservada);
	EXPECT_EQ(E.Ocupacion[0], 0);
	// Three plots are opened beyond the front: N can be built on at once, and the next two are
	// only classified for later. The cursor thus ends at N + 3.
	EXPECT_EQ(E.EstadoDeParcela[N], EstadosDeParcela::Edificable);
	EXPECT_EQ(E.EstadoDeParcela[N + 1], EstadosDeParcela::Urbanizable);
	EXPECT_EQ(E.EstadoDeParcela[N + 2], EstadosDeParcela::Urbanizable);
	EXPECT_EQ(E.EstadoDeParcela[N + 3], EstadosDeParcela::SinClasificar);
	EXPECT_EQ(E.ParcelasClasificadas, N + 3);
	EXPECT_EQ(E.Aprobaciones[0].Clasificadas, N + 3);

	// A coastal plot among them is kept out and counted.
	Plan.Solares[N + 1].Costera = 1;
	EstadoMunicipio F;
	estado_inicial_del_municipio(F, M, Plan);
	EXPECT_EQ(F.EstadoDeParcela[N + 1], EstadosDeParcela::Excluida);
	EXPECT_EQ(F.ParcelasClasificadas, N + 4);
	EXPECT_EQ(F.Aprobaciones[0].Excluidas, 1);
}

TEST(EstadoInicialTest, TownHallAndServicesTakeTheFirstBuiltPlots)
{
	// Four big plots: 4,000 dwellings warrant seven services, but only three plots are left for them.
	const Municipio M = prueba::municipio_de_prueba(9, 9, 3, 4);
	const PlanMunicipal Plan = PlanDe({solar(0, 0, 1000, 1), solar(1, 0, 1000, 1), solar(0, 1, 1000, 1), solar(1, 1, 1000, 1)});
	EstadoMunicipio E;
	estado_inicial_del_municipio(E, M, Plan);
	ASSERT_EQ(E.FrenteDeObra, 4);   // a town of 40,000 or more needs 15,000 dwellings
	EXPECT_EQ(E.UsoDeParcela, (std::vector<uint8_t>{1, 2, 3, 4}));
	// Seven low bits are set although only three plots took a service: the mask follows what the
	// size of the town warrants, not what found a plot.
	EXPECT_EQ(E.Servicios, 0x7Fu);   // up to the swimming pool (7,000)
	// Dwellings count only on plots in residential use. Here the town hall and services hold all
	// four, so population is zero too while the built count stays 4.
	EXPECT_EQ(E.Viviendas, 0);
	EXPECT_EQ(E.Poblacion, 0.0);
	EXPECT_EQ(E.ParcelasEdificadas, 4);   // the plots still stand

	// A small town still gets its town hall on the first built plot.
	const Municipio Aldea = prueba::municipio_de_prueba(2, 3, 0, 1);
	const PlanMunicipal PlanAldea = PlanDe({solar(0, 0, 10, 2), solar(1, 0, 10, 2), solar(2, 0, 10, 2)});
	EstadoMunicipio A;
	estado_inicial_del_municipio(A, Aldea, PlanAldea);
	EXPECT_EQ(A.UsoDeParcela[0], UsoAyuntamiento);
	EXPECT_EQ(A.Servicios, 0u);
}

TEST(EstadoInicialTest, ShareOfThePopulationAndTheFirstCouncil)
{
	struct Caso { uint8_t Tipo; double Mayores, Menores, Universitarios, Campo, Industria; };
	// Type 9 lies outside the 0 to 5 of the other rows and checks that an unknown type still gets
	// a full set of shares.
	const Caso Casos[] = {{0, 17, 17, 6, 30, 25}, {1, 24, 13, 4, 38, 22}, {2, 24, 13, 4, 38, 22}, {3, 15, 17, 7, 12, 22}, {4, 14, 18, 7, 6, 42}, {5, 14, 17, 11, 4, 24},
		{9, 15, 18, 8, 10, 25}};
	for (const Caso& C : Casos)
	{
		const Municipio M = prueba::municipio_de_prueba(3, C.Tipo, 1, C.Tipo);
		EstadoMunicipio E;
		estado_inicial_del_municipio(E, M, prueba::plan_de_prueba(M));
		EXPECT_EQ(E.PorcentajeMayores, C.Mayores);
		EXPECT_EQ(E.PorcentajeMenores, C.Menores);
		EXPECT_EQ(E.PorcentajeUniversitarios, C.Universitarios);
		EXPECT_EQ(E.PorcentajeCampo, C.Campo);
		EXPECT_EQ(E.PorcentajeIndustria, C.Industria);
		EXPECT_EQ(E.PorcentajeServicios, 100 - C.Campo - C.Industria);

		ASSERT_EQ(E.Politica.Elecciones.size(), 1u);
		const ResultadoElectoral& R = E.Politica.Elecciones[0];
		// The first council was elected 48 months before the next vote: -14 + 48 = 34.
		EXPECT_EQ(R.Paso, -14);
		EXPECT_EQ(E.Politica.Gobierno, R.Ganador);
		EXPECT_EQ(E.Politica.Concejales, R.Concejales);
		EXPECT_EQ(E.Politica.TotalDeConcejales(), concejales_del_pleno(E.Poblacion));
		EXPECT_EQ(E.Politica.Programa, programa_de_gobierno(R.Ganador));
		EXPECT_EQ(E.Politica.ProximasElecciones, 34);
		EXPECT_EQ(E.Politica.PorUnPacto, 0);
		EXPECT_EQ(E.PoblacionEnElecciones, E.Poblacion);
		EXPECT_EQ(E.PoblacionPorAno, (std::vector<int32_t>{int32_t(E.Poblacion)}));
		// The comparison is exact, so the simulation must arrive at the very same double;
		// regrouping the factors could change its last bit and fail here.
		EXPECT_EQ(E.Empleos, E.Poblacion * 0.3444);
		EXPECT_EQ(E.Infraestructura, E.Poblacion * 60000);
	}
}
