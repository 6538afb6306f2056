#include "Geo/azar.h"
#include "Municipios/simulacion_municipal.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>

using namespace mulvo::escena;

namespace
{
	// The step of a calendar month (0 = January).
	int32_t PasoDe(int32_t Ano, int32_t Mes) { return (Ano - 1996) * 12 + Mes - 6; }

	uint64_t SemillaDelPaso(int32_t P, uint64_t Clave, uint64_t Semilla) { return (como_u64(P) * 0x5851F42Dull) ^ Clave ^ Semilla; }

	struct Mes
	{
		uint64_t Semilla;
		int32_t Paso;
	};

	// The first world seed and step with the wanted sign of the cycle in which
	// the town's draw for a bypass passes, so only the cycle decides.
	std::optional<Mes> BuscarMes(uint64_t Clave, bool CicloPositivo)
	{
		for (uint64_t Semilla = 1; Semilla < 5000; ++Semilla)
		{
			for (int32_t P = 13; P < 240; ++P)
			{
				const double C = coyuntura(Semilla, P / 12);
				if ((C > 0) != CicloPositivo) continue;
				if (azar_uniforme(SemillaDelPaso(P, Clave, Semilla) ^ 0xBA5) < 0.012) return Mes{Semilla, P};
			}
		}
		return std::nullopt;
	}

	// A large town ready to grow: people beyond its dwellings, and the plots
	// past the work front waiting for their streets.
	struct CiudadLista
	{
		SimulacionMunicipal Sim;
		explicit CiudadLista(const Municipio& M) : Sim(M, prueba::plan_de_prueba(M), 1, {}, {})
		{
			EstadoMunicipio& E = Sim.Estado;
			for (int32_t J = E.FrenteDeObra; J < E.ParcelasClasificadas; ++J)
			{
				if (E.EstadoDeParcela[J] == EstadosDeParcela::Edificable) E.EstadoDeParcela[J] = EstadosDeParcela::Urbanizable;
			}
			E.Poblacion = double(E.Viviendas) * 4;
		}
	};

	int32_t ObrasIniciadasEn(const EstadoMunicipio& E, int32_t P, bool DeCalles)
	{
		int32_t N = 0;
		for (const ObraMunicipal& O : E.Obras)
		{
			if (O.Inicio == P && O.Servicio < 0 && O.Instalacion < 0 && (O.PrimeraParcela >= 0) == DeCalles) ++N;
		}
		return N;
	}
}

TEST(PasoMensualTest, EconomicCycle)
{
	for (uint64_t Semilla = 0; Semilla < 300; ++Semilla)
	{
		for (int32_t Y = 0; Y < 40; ++Y)
		{
			const double C = coyuntura(Semilla, Y);
			ASSERT_GE(C, 0.01 - 0.05 - 0.03 - 0.03 - 1e-12);
			ASSERT_LE(C, 0.046 + 1e-12);
		}
	}
	// Year 0 only looks at itself; a negative year has no crisis at all.
	int32_t CrisisEnElAnoCero = 0;
	for (uint64_t Semilla = 0; Semilla < 2000; ++Semilla)
	{
		const double C = coyuntura(Semilla, 0);
		if (C < 0.0099) ++CrisisEnElAnoCero;
		ASSERT_TRUE(C >= 0.01 - 1e-12 || C <= 0.046 - 0.05 + 1e-12);
		ASSERT_GE(coyuntura(Semilla, -1), 0.01 - 1e-12);
	}
	EXPECT_GT(CrisisEnElAnoCero, 0);
}

TEST(PasoMensualTest, GrantsAndBorrowing)
{
	struct Epoca { int32_t Paso; double Factor; };
	const Epoca Epocas[] = {{0, 0.7}, {PasoDe(2006, 11), 0.7}, {PasoDe(2007, 0), 0.5}, {PasoDe(2013, 11), 0.5}, {PasoDe(2014, 0), 0.4},
		{PasoDe(2021, 0), 0.3}, {PasoDe(2027, 0), 0.2}};
	for (const Epoca& E : Epocas) EXPECT_EQ(factor_de_epoca(E.Paso), E.Factor) << E.Paso;
	EXPECT_EQ(probabilidad_de_subvencion(0, 0), 0.3);
	EXPECT_EQ(probabilidad_de_subvencion(1e7, 0), 0.85);
	EXPECT_EQ(probabilidad_de_subvencion(1e7, PasoDe(2007, 0)), 0.85 * 0.8);

	// Cash first, then credit up to 1.1 times the year's income.
	EstadoMunicipio E;
	E.Paso = 3;   // October: four months of income
	E.Tesoreria = 100;
	E.Cuentas.Ibi = 400;   // 1,200 a year
	EstadoMunicipio Rechazo = E;
	EXPECT_FALSE(Rechazo.PagarConCredito(100 + 1320 + 1, 1.0));
	EXPECT_EQ(Rechazo, E);
	EXPECT_FALSE(Rechazo.PagarConCredito(100 + 661, 0.5));
	EXPECT_TRUE(E.PagarConCredito(100 + 1320, 2.0));
	EXPECT_EQ(E.Tesoreria, 0);
	EXPECT_EQ(E.Deuda, 1320);
	EXPECT_EQ(E.Cuentas.Inversion, 1420);
	EXPECT_EQ(E.Cuentas.Credito, 1320);
}

TEST(PasoMensualTest, FirstJanuaryInvestmentAtStepSix)
{
	const Municipio M = prueba::municipio_de_prueba(2, 2, 1, 0);
	const SimulacionMunicipal Sim(M, PlanMunicipal{}, 7, {}, {});
	struct Caso { int32_t Paso; uint8_t Prorrogado; bool Invierte; };
	const Caso Casos[] = {{-6, 0, false}, {0, 0, false}, {5, 0, false}, {6, 0, true}, {6, 1, false}, {7, 0, false}, {18, 0, true}};
	for (const Caso& C : Casos)
	{
		EstadoMunicipio E;
		E.Paso = C.Paso;
		E.Poblacion = 5000;
		E.Viviendas = 1800;
		E.Tesoreria = 1e9;
		E.CuentasDelAnoPasado.Ibi = 1e9;
		E.Politica.Concejales = {5, 4, 2, 0};
		E.Politica.PresupuestoProrrogado = C.Prorrogado;
		Sim.AvanzarUnPaso(Sim.Plan, Sim.Semilla, E);
		EXPECT_EQ(E.Cuentas.Inversion > 0, C.Invierte) << C.Paso;
		if (C.Invierte)
		{
			EXPECT_GE(E.Cuentas.Inversion, 1e9 * 0.12 * E.Politica.Programa.InversionEnServicios * (1 - 1e-12));
			EXPECT_GE(E.Infraestructura, E.Cuentas.Inversion);
			EXPECT_EQ(E.Infraestructura - E.Cuentas.Inversion, E.Cuentas.Subvenciones);
		}
	}

	// A town from its starting state has no closed year at step 6: the first
	// January with accounts to invest from is step 18.
	SimulacionMunicipal Fresca(M, prueba::plan_de_prueba(M), 7, {}, {});
	Fresca.AvanzarHasta(6);
	EXPECT_EQ(Fresca.Estado.CuentasDelAnoPasado.Ingresos(), 0);
}

TEST(PasoMensualTest, NoHousingStreetsOrBypassWithoutGrowth)
{
	const Municipio M = prueba::municipio_de_prueba(5, 1, 3, 5);
	const uint64_t H = clave_de_municipio(M);
	for (const bool Crece : {false, true})
	{
		const std::optional<Mes> Encontrado = BuscarMes(H, Crece);
		ASSERT_TRUE(Encontrado);
		CiudadLista Ciudad(M);
		EstadoMunicipio& E = Ciudad.Sim.Estado;
		E.Paso = Encontrado->Paso;
		ASSERT_GT(E.Poblacion, 15000);
		const int32_t Iniciadas = E.ObrasIniciadas;
		Ciudad.Sim.AvanzarUnPaso(Ciudad.Sim.Plan, Encontrado->Semilla, E);

		EXPECT_EQ(ObrasIniciadasEn(E, Encontrado->Paso, false) > 0, Crece) << "viviendas";
		EXPECT_EQ(ObrasIniciadasEn(E, Encontrado->Paso, true) > 0, Crece) << "calles";
		EXPECT_EQ(E.Variante.Fase, Crece ? 1 : 0) << "variante";
		if (!Crece)
		{
			EXPECT_EQ(E.ObrasIniciadas, Iniciadas);
		}
		else
		{
			// Licences are booked in the accounts but never reach the cash.
			ASSERT_EQ(E.PromocionesProtegidas, 0);   // social housing pays no licence
			int64_t Licenciadas = 0;
			for (const ObraMunicipal& O : E.Obras)
			{
				if (O.Inicio == Encontrado->Paso && O.Parcela >= 0 && O.Servicio < 0 && O.Instalacion < 0)
				{
					Licenciadas += viviendas_a_nivel(Ciudad.Sim.Plan.Solares[O.Parcela], Ciudad.Sim.Plan.Solares[O.Parcela].Niveles);
				}
			}
			EXPECT_EQ(E.Cuentas.LicenciasDeObra, double(Licenciadas) * 270000);
			const CuentasMunicipales& C = E.Cuentas;
			EXPECT_LE(E.Tesoreria, std::max(C.Ibi + C.Empresas + C.TransferenciasDelEstado + C.OtrosIngresos - C.GastoCorriente - C.Mantenimiento - C.Intereses, 0.0));
			// The bypass runs beyond the built edge and takes the free land it crosses.
			EXPECT_GT(E.Variante.Radio, 500000);
			EXPECT_EQ(E.Variante.AnguloInicial, 0.0);
			EXPECT_EQ(E.Variante.AnguloFinal, std::numbers::pi / 2);
		}
	}
}

TEST(PasoMensualTest, BypassNeedsTwoRoadsOut)
{
	const Municipio M = prueba::municipio_de_prueba(5, 1, 3, 5);
	const std::optional<Mes> Encontrado = BuscarMes(clave_de_municipio(M), true);
	ASSERT_TRUE(Encontrado);
	CiudadLista Ciudad(M);
	Ciudad.Sim.Plan.Salidas.pop_back();
	Ciudad.Sim.Estado.Paso = Encontrado->Paso;
	Ciudad.Sim.AvanzarUnPaso(Ciudad.Sim.Plan, Encontrado->Semilla, Ciudad.Sim.Estado);
	EXPECT_EQ(Ciudad.Sim.Estado.Variante.Fase, 0);
}

TEST(PasoMensualTest, RebuildFrontPassesPlotsThatCarryAWork)
{
	const Municipio M = prueba::municipio_de_prueba(6, 6, 2, 0);
	SimulacionMunicipal Sim(M, prueba::plan_de_prueba(M), 3, {}, {});
	EstadoMunicipio& E = Sim.Estado;
	// The first two plots the rebuild front could take carry rebuilds stopped
	// by the crisis; the third is free.
	std::vector<int32_t> ConObra;
	int32_t Libre = -1;
	for (int32_t J = 0; J < E.FrenteDeObra; ++J)
	{
		if (E.Ocupacion[J] == 0 || E.UsoDeParcela[J] != UsoVivienda || E.Ocupacion[J] >= Sim.Plan.Solares[J].Niveles) continue;
		if (ConObra.size() == 2)
		{
			Libre = J;
			break;
		}
		ObraMunicipal O;
		O.Parcela = J;
		O.Nivel = Sim.Plan.Solares[J].Niveles;
		O.Duracion = 1000;
		O.Parada = 1;
		O.Inicio = -50;
		E.Obras.push_back(O);
		ConObra.push_back(J);
	}
	ASSERT_GE(Libre, 0);
	// No new building is possible until streets are laid, so the town rebuilds.
	for (int32_t J = E.FrenteDeObra; J < E.ParcelasClasificadas; ++J)
	{
		if (E.EstadoDeParcela[J] == EstadosDeParcela::Edificable) E.EstadoDeParcela[J] = EstadosDeParcela::Urbanizable;
	}
	E.Poblacion = double(E.Viviendas) * 4;
	std::vector<int32_t> Reformas;
	for (int32_t P = 0; P < 120; ++P)
	{
		Sim.AvanzarUnPaso(Sim.Plan, Sim.Semilla, E);
		for (const ObraMunicipal& O : E.Obras)
		{
			if (O.Reforma && O.Inicio == E.Paso - 1) Reformas.push_back(O.Parcela);
		}
	}
	ASSERT_FALSE(Reformas.empty());
	EXPECT_EQ(Reformas[0], Libre);
	for (int32_t R : Reformas) EXPECT_EQ(std::count(ConObra.begin(), ConObra.end(), R), 0) << R;
	// The stopped works keep their plots.
	EXPECT_EQ(std::count_if(E.Obras.begin(), E.Obras.end(), [](const ObraMunicipal& O) { return O.Inicio == -50 && O.Parcela >= 0; }), int64_t(ConObra.size()));
}

TEST(PasoMensualTest, FrontPastKeptOutLandRebuildsNothing)
{
	// A built plot at its top level, one plot ready and one kept out: after the
	// new house the town has nothing left to build or rebuild.
	const Municipio M = prueba::municipio_de_prueba(2, 5, 1, 0);
	SimulacionMunicipal Sim(M, PlanMunicipal{}, 1, {}, {});
	Sim.Plan.Solares = {prueba::solar(0, 0, 100, 1), prueba::solar(1, 0, 1, 1), prueba::solar(2, 0, 50, 2)};
	Sim.Plan.Solares[2].Costera = 1;
	EstadoMunicipio E;
	E.Ocupacion = {1, 0, 0};
	E.EstadoDeParcela = {EstadosDeParcela::Edificable, EstadosDeParcela::Edificable, EstadosDeParcela::Excluida};
	E.UsoDeParcela = {0, 0, 0};
	E.ParcelasClasificadas = 3;
	E.FrenteDeObra = 1;
	E.Viviendas = 100;
	E.ParcelasEdificadas = 1;
	E.Poblacion = 1000;
	uint64_t Semilla = 1;
	while (coyuntura(Semilla, 0) <= 0) ++Semilla;
	Sim.AvanzarUnPaso(Sim.Plan, Semilla, E);

	ASSERT_EQ(E.Obras.size(), 1u);
	EXPECT_EQ(E.Obras[0].Parcela, 1);
	EXPECT_EQ(E.FrenteDeObra, 3);
	EXPECT_EQ(E.PlanAgotado, 1);
	EXPECT_EQ(E.ParcelasEdificadas, 1);
	EXPECT_EQ(E.Viviendas, 100);
}
