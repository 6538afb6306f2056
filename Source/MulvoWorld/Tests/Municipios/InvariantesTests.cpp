// Properties every town keeps month after month, over towns of every size
// and kind for twenty years.
#include "Municipios/simulacion_municipal.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// Gives 60 towns: 2 for each of six types in classes 0 and 1, and 3 in classes 2 and 3. The
	// order matters, as the tests pick towns by index. The first two arguments never repeat as a
	// pair, because Z moves the first by 7 and the class by less than 4.
	std::vector<Municipio> Pueblos()
	{
		std::vector<Municipio> R;
		for (int64_t Clase = 0; Clase < 4; ++Clase)
		{
			for (uint8_t Tipo = 0; Tipo < 6; ++Tipo)
			{
				for (int64_t Z = 0; Z < (Clase >= 2 ? 3 : 2); ++Z) R.push_back(prueba::municipio_de_prueba(Z * 7 - 4 + Clase, int64_t(Tipo) * 3 - Z, Clase, Tipo));
			}
		}
		return R;
	}

	// What the features of the simulation did over all towns, so the test shows
	// that it went through them.
	struct Vistos
	{
		// Paradas and Agotados add up months, so one work halted for five months counts five
		// times. The others count single events or towns.
		int32_t Reformas = 0, Servicios = 0, Instalaciones = 0, Variantes = 0, Revisiones = 0, Protegidas = 0, Paradas = 0, Mociones = 0, Agotados = 0;
	};

	// Every fourth town gets a plan of one-level plots cut just past what
	// stands at the start, so that its growth runs the plan out.
	PlanMunicipal PlanDelPueblo(const Municipio& M, size_t Indice)
	{
		PlanMunicipal Plan = prueba::plan_de_prueba(M);
		if (Indice % 4 != 3) return Plan;
		for (SolarDelPlan& S : Plan.Solares) S.Niveles = 1;
		// The front has to be found with the one-level plots already in place, since fewer levels
		// make the same town spread over more of them. The min keeps resize from adding blank
		// plots when the front is near the end.
		EstadoMunicipio Inicial;
		estado_inicial_del_municipio(Inicial, M, Plan);
		Plan.Solares.resize(std::min(Plan.Solares.size(), size_t(Inicial.FrenteDeObra) + 2));
		return Plan;
	}

	// An ASSERT only leaves the function it stands in, which must return void. Callers therefore
	// wrap this in ASSERT_NO_FATAL_FAILURE, or the loop would go on after a failure.
	void ComprobarMes(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, int32_t FrenteAnterior)
	{
		const size_t N = Plan.Solares.size();
		ASSERT_EQ(E.Ocupacion.size(), N);
		ASSERT_EQ(E.EstadoDeParcela.size(), N);
		ASSERT_EQ(E.UsoDeParcela.size(), N);
		// The floor is the monthly step's; a starting town whose built plots all
		// went to the town hall and services starts empty.
		ASSERT_GE(E.Poblacion, E.Paso > 0 ? 20.0 : 0.0) << M.Nombre << " " << E.Paso;
		ASSERT_GE(E.Paro, 0.03);
		ASSERT_LE(E.Paro, 0.6);

		// Recounts from the plots the totals that the state carries along, so a step that changes
		// a plot and forgets its total is caught that month. Town hall and service plots count as
		// built but add no dwellings.
		int32_t Ocupadas = 0;
		int64_t Viviendas = 0;
		for (size_t I = 0; I < N; ++I)
		{
			if (E.Ocupacion[I] == 0) continue;
			++Ocupadas;
			ASSERT_LE(E.Ocupacion[I], Plan.Solares[I].Niveles);
			if (E.UsoDeParcela[I] == UsoVivienda) Viviendas += viviendas_a_nivel(Plan.Solares[I], E.Ocupacion[I]);
		}
		ASSERT_EQ(E.ParcelasEdificadas, Ocupadas) << M.Nombre << " " << E.Paso;
		ASSERT_EQ(E.Viviendas, Viviendas) << M.Nombre << " " << E.Paso;

		ASSERT_GE(E.FrenteDeObra, FrenteAnterior);
		ASSERT_LE(E.FrenteDeObra, int32_t(N));
		ASSERT_LE(E.ParcelasClasificadas, int32_t(N));
		// Beyond the classification cursor a plot may only be untouched or reserved, as the bypass
		// can take plots before the plan reaches them.
		for (size_t I = int32_t(E.ParcelasClasificadas); I < N; ++I) ASSERT_TRUE(E.EstadoDeParcela[I] == 0 || E.EstadoDeParcela[I] == EstadosDeParcela::Reservada);
		ASSERT_EQ(E.PorcentajeServicios, std::max(100 - E.PorcentajeCampo - E.PorcentajeIndustria, 0.0));
		ASSERT_GE(E.Tesoreria, 0.0);
		ASSERT_GE(E.Deuda, 0.0);
		ASSERT_EQ(E.Servicios & E.ServiciosEnObra, 0u);
		ASSERT_LE(E.HistorialDeObras.size(), 24u);
	}
}

TEST(InvariantesTest, EveryTownForTwentyYears)
{
	Vistos V;
	const std::vector<Municipio> Todos = Pueblos();
	for (size_t Indice = 0; Indice < Todos.size(); ++Indice)
	{
		const Municipio& M = Todos[Indice];
		// The seed comes from the town's zone, so a failure comes back the same on every run.
		SimulacionMunicipal Sim(M, PlanDelPueblo(M, Indice), 0x5EED0000 + uint64_t(M.ZonaX * 131 + M.ZonaY), {}, {});
		ASSERT_NO_FATAL_FAILURE(ComprobarMes(M, Sim.Plan, Sim.Estado, 0));
		for (int32_t P = 1; P <= 240; ++P)
		{
			// Read before the step, because AvanzarHasta changes the state in place.
			const int32_t Frente = Sim.Estado.FrenteDeObra;
			Sim.AvanzarHasta(P);
			ASSERT_EQ(Sim.Estado.Paso, P);
			ASSERT_NO_FATAL_FAILURE(ComprobarMes(M, Sim.Plan, Sim.Estado, Frente));
			for (const ObraMunicipal& O : Sim.Estado.Obras)
			{
				// Works stay listed for months; taking only those begun in the step just run
				// counts each one once.
				if (O.Inicio != P - 1) continue;
				V.Reformas += O.Reforma;
				V.Servicios += O.Servicio >= 0;
			}
			V.Paradas += int32_t(std::count_if(Sim.Estado.Obras.begin(), Sim.Estado.Obras.end(), [](const ObraMunicipal& O) { return O.Parada; }));
			V.Agotados += Sim.Estado.PlanAgotado;
		}
		const EstadoMunicipio& E = Sim.Estado;
		V.Instalaciones += int32_t(E.Instalaciones.size());
		V.Variantes += E.Variante.Fase == 3;
		// The approval made with the initial state is not a revision.
		V.Revisiones += int32_t(E.Aprobaciones.size()) - 1;
		V.Protegidas += E.PromocionesProtegidas;
		V.Mociones += int32_t(E.Politica.Mociones.size());
		// One entry at the start and one for each of the 20 years.
		ASSERT_EQ(E.PoblacionPorAno.size(), 21u);
		// The council of step -14, then votes at steps 34, 82, 130, 178 and 226.
		ASSERT_EQ(E.Politica.Elecciones.size(), 1u + 5u);   // May 1999, 2003, 2007, 2011, 2015
	}
	// Without these the monthly checks could pass simply because a feature never came into play.
	EXPECT_GT(V.Reformas, 0);
	EXPECT_GT(V.Servicios, 0);
	EXPECT_GT(V.Instalaciones, 0);
	EXPECT_GT(V.Variantes, 0);
	EXPECT_GT(V.Revisiones, 0);
	EXPECT_GT(V.Protegidas, 0);
	EXPECT_GT(V.Paradas, 0);
	EXPECT_GT(V.Agotados, 0);
	EXPECT_GT(V.Mociones, 0);
}

TEST(InvariantesTest, SameSeedSameTownMonthByMonthOrInOneJump)
{
	// The acts are in step order and spread over the run, one of them in the election month 34, so
	// the single jump has to apply each at its own month to match.
	const std::vector<Suceso> Actos = {{2, uint8_t(TipoDeSuceso::Afiliacion), 1, 0}, {9, uint8_t(TipoDeSuceso::Propuesta), 2, 900}, {34, uint8_t(TipoDeSuceso::Voto), 1, 0},
		{70, uint8_t(TipoDeSuceso::PeticionDeMocion), 0, 0}, {113, uint8_t(TipoDeSuceso::VotoDePresupuesto), 1, 0}};
	const std::vector<Municipio> Todos = Pueblos();
	// Every fifth index gives 12 towns that still cover all four classes and six types.
	for (size_t I = 0; I < Todos.size(); I += 5)
	{
		const Municipio& M = Todos[I];
		// Declared at step 60, so the area comes into force in the middle of the run.
		std::vector<EspacioProtegido> Area = {{double(M.NodoX) * 1e6 + 800000, double(M.NodoY) * 1e6, 400000, 60}};
		SimulacionMunicipal Paso(M, prueba::plan_de_prueba(M), 42, Actos, Area);
		SimulacionMunicipal Salto(M, prueba::plan_de_prueba(M), 42, Actos, Area);
		for (int32_t P = 1; P <= 240; ++P) Paso.AvanzarHasta(P);
		Salto.AvanzarHasta(240);
		ASSERT_EQ(Paso.Estado, Salto.Estado) << M.Nombre;
		ASSERT_EQ(Paso.SiguienteSuceso, Salto.SiguienteSuceso);

		// A different seed must give a different town; otherwise the equality above would also
		// hold for a simulation that ignores its seed.
		SimulacionMunicipal OtraSemilla(M, prueba::plan_de_prueba(M), 43, Actos, Area);
		OtraSemilla.AvanzarHasta(240);
		EXPECT_NE(OtraSemilla.Estado, Salto.Estado) << M.Nombre;
	}
}
