// The company's day: the order of its steps and their dates, the year close and tax,
// the partners' votes, the month end, the day's sales and the same game every time.
#include "Calendario/fecha_civil.h"
#include "Calendario/texto_de_dinero.h"
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/junta_de_empresa.h"
#include "Empresas/precios_y_salarios.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	int32_t dia_de(int32_t D, int32_t M, int32_t A)
	{
		for (int32_t I = std::max(0, int32_t((A - 1996) * 365.25) - 400);; ++I)
			if (fecha_de_dia(I) == FechaCivil{D, M, A}) return I;
	}

	// A running company named Lozano that has processed every day before Dia.
	Empresa empresa(int32_t Dia, uint8_t Forma = 0)
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.FormaJuridica = Forma;
		E.UltimoDiaProcesado = Dia - 1;
		E.AnioDelEjercicio = fecha_de_dia(Dia).Anio;
		return E;
	}

	NegocioDeEmpresa negocio(uint32_t Id, TipoDeLocal Tipo, uint8_t Estado, uint32_t Municipio = 0)
	{
		NegocioDeEmpresa N;
		N.Id = Id;
		N.Tipo = Tipo;
		N.Estado = Estado;
		N.Municipio = Municipio;
		N.Calidad = 0.5;
		return N;
	}

	EmpleadoDeEmpresa empleado(uint64_t Id, uint8_t Oficio, uint32_t Negocio, int64_t Salario = 120000)
	{
		EmpleadoDeEmpresa P;
		P.Id = Id;
		P.Oficio = Oficio;
		P.Negocio = Negocio;
		P.Salario = Salario;
		P.Talento = 50;
		P.Actitud = 50;
		P.Satisfaccion = 60;
		return P;
	}

	bool hay(const std::vector<SucesoDeEmpresa>& S, uint8_t Tipo)
	{
		return std::any_of(S.begin(), S.end(), [Tipo](const SucesoDeEmpresa& X) { return X.Tipo == Tipo; });
	}

	const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
}

TEST(PasoDeEmpresaTest, DatesAndOrderOfTheDay)
{
	// A day already run changes nothing.
	{
		Empresa E = empresa(500);
		E.Caja = -10;
		E.UltimoDiaProcesado = 500;
		const Empresa Antes = E;
		EXPECT_TRUE(E.AvanzarDia(Entorno, 500).empty());
		EXPECT_TRUE(E.AvanzarDia(Entorno, 3).empty());
		EXPECT_EQ(E, Antes);
	}
	// Founded on 31 December: the first year closes on 1 January as the founding year.
	{
		const int32_t Fin = dia_de(31, 12, 1999);
		Empresa E = empresa(Fin);
		EXPECT_TRUE(E.AvanzarDia(Entorno, Fin).empty());
		const std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, Fin + 1);
		ASSERT_TRUE(hay(S, 19));
		EXPECT_EQ(S[0].Texto.rfind("Cierre del ejercicio 1999: ventas 0 pts", 0), 0u) << S[0].Texto;
		ASSERT_EQ(E.Ejercicios.size(), 1u);
		EXPECT_EQ(E.Ejercicios[0].Anio, 1999);
		EXPECT_EQ(E.AnioDelEjercicio, 2000);
	}
	// 20 June pays no tax; 28 June holds the meeting only for a company with closed years.
	{
		struct Caso { uint8_t Forma; bool ConEjercicio; int32_t Dia, Mes; uint8_t Tipo; bool Hay; };
		const Caso Casos[] = {
			{1, true, 20, 6, 12, false}, {1, true, 20, 7, 12, true}, {1, true, 28, 6, 13, true},
			{1, false, 28, 6, 13, false}, {0, true, 28, 6, 13, false},
		};
		for (const Caso& C : Casos)
		{
			const int32_t D = dia_de(C.Dia, C.Mes, 2004);
			Empresa E = empresa(D, C.Forma);
			E.Caja = 1000000;
			E.ImpuestoPendiente = 400;
			if (C.ConEjercicio) E.Ejercicios.push_back({2003, 0, 1000, 400});
			EXPECT_EQ(hay(E.AvanzarDia(Entorno, D), C.Tipo), C.Hay) << int(C.Forma) << " " << C.Dia << "/" << C.Mes;
		}
	}
	// An instalment is paid when the cash equals it, returned one peseta short.
	for (const int64_t Caja : {int64_t(1000), int64_t(999)})
	{
		Empresa E = empresa(1000);
		E.Caja = Caja;
		E.Prestamos.push_back({1, 1, 10000, 10000, 1000, 12, 0, 940, 850, 0});
		const std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, 1000);
		EXPECT_EQ(E.Prestamos[0].CuotasPagadas, Caja == 1000 ? 1 : 0);
		EXPECT_EQ(E.Prestamos[0].RecibosDevueltos, Caja == 1000 ? 0 : 1);
		EXPECT_EQ(hay(S, 10), Caja != 1000);
		// Interest is 850 x 10000 / 120000 = 70: the rest goes to the capital.
		if (Caja == 1000) { EXPECT_EQ(E.Prestamos[0].Pendiente, 10000 - 930); }
	}
	// 90 days in overdraft are borne; the 91st liquidates once, without the loan check.
	for (const int32_t Dias : {89, 90})
	{
		Empresa E = empresa(1000);
		E.Caja = -10000000; // beyond what the open bar sells in a day
		E.DiasEnDescubierto = Dias;
		E.Negocios.push_back(negocio(1, 6, 2));
		E.Prestamos.push_back({2, 0, 100, 100, 10, 12, 0, 1, 850, 3});
		const std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, 1000);
		if (Dias == 89)
		{
			// Not the overdraft but the third returned instalment sends this one to court.
			EXPECT_EQ(E.DiasEnDescubierto, 90);
			EXPECT_EQ(std::count_if(S.begin(), S.end(), [](const SucesoDeEmpresa& X) { return X.Tipo == 18; }), 1);
			continue;
		}
		EXPECT_TRUE(E.Liquidada);
		EXPECT_EQ(E.Negocios[0].Estado, 3);
		EXPECT_EQ(std::count_if(S.begin(), S.end(), [](const SucesoDeEmpresa& X) { return X.Tipo == 18; }), 1);
		EXPECT_NE(S.back().Texto.find("Como autonomo, responde con todo lo suyo."), std::string::npos) << S.back().Texto;
		EXPECT_TRUE(E.AvanzarDia(Entorno, 1001).empty());
	}
	{
		Empresa E = empresa(1000);
		E.Caja = -5;
		E.DiasEnDescubierto = 89;
		EXPECT_TRUE(E.AvanzarDia(Entorno, 1000).empty());
		EXPECT_FALSE(E.Liquidada);
	}
	// The licence on day d starts 45 days of works for a bar; it opens on d + 45.
	{
		const int32_t D = 2000;
		Empresa E = empresa(D);
		E.Caja = 100000000;
		NegocioDeEmpresa N = negocio(1, 6, 0);
		N.DiaPrevisto = D;
		E.Negocios.push_back(N);
		std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, D);
		ASSERT_TRUE(hay(S, 2));
		EXPECT_EQ(E.Negocios[0].Estado, 1);
		EXPECT_EQ(E.Negocios[0].Invertido, int64_t(indice_de_precios(anio_de_empresa(D)) * 3500000));
		for (int32_t I = D + 1; I < D + 45; ++I) EXPECT_FALSE(hay(E.AvanzarDia(Entorno, I), 3)) << I;
		S = E.AvanzarDia(Entorno, D + 45);
		ASSERT_TRUE(hay(S, 3));
		EXPECT_EQ(E.Negocios[0].DiaDeApertura, D + 45);
		EXPECT_EQ(S[0].Texto, "Inauguracion de bar Lozano (Villanueva del Campo).");
	}
	// Without the money the licence waits thirty days, and says what is missing.
	{
		Empresa E = empresa(2000);
		E.Caja = 1000000;
		NegocioDeEmpresa N = negocio(1, 6, 0);
		N.DiaPrevisto = 2000;
		E.Negocios.push_back(N);
		const std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, 2000);
		ASSERT_EQ(S.size(), 1u);
		EXPECT_EQ(S[0].Tipo, 2);
		EXPECT_EQ(S[0].Importe, 0);
		const int32_t Y = anio_de_empresa(2000);
		const int64_t Coste = int64_t(indice_de_precios(Y) * 3500000);
		EXPECT_NE(S[0].Texto.find(": faltan " + texto_de_dinero(Y, Coste - 1000000) + "."), std::string::npos) << S[0].Texto;
		EXPECT_EQ(E.Negocios[0].DiaPrevisto, 2030);
		EXPECT_EQ(E.Negocios[0].Estado, 0);
		EXPECT_EQ(E.Caja, 1000000);
	}
}

TEST(PasoDeEmpresaTest, YearCloseTaxDividendAndValue)
{
	const int32_t Enero2011 = dia_de(1, 1, 2011);
	// The tax rate of the close by the result: sole trader by 2010 euros, companies by year.
	struct Caso { uint8_t Forma; int32_t Anio; int64_t Resultado; int64_t Impuesto; int32_t EnPerdidas; };
	const Caso Casos[] = {
		{1, 2010, -1000, 0, 1},
		{0, 2010, 6655500, int64_t(6655500) * 180 / 1000, 0},   // 40,000 euros of 2010
		{0, 2010, 70000000, int64_t(70000000) * 450 / 1000, 0}, // beyond 400,000 euros
		{0, 2010, 1000, 150, 0},
		{1, 2007, 1000000, 325000, 0},
		{2, 2016, 1000000, 250000, 0},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(Enero2011, C.Forma);
		E.AnioDelEjercicio = C.Anio;
		E.ResultadoDelEjercicio = C.Resultado;
		std::vector<SucesoDeEmpresa> S;
		E.CerrarEjercicio(Entorno, Enero2011, S);
		EXPECT_EQ(E.ImpuestoPendiente, C.Impuesto) << C.Resultado;
		EXPECT_EQ(E.AniosEnPerdidas, C.EnPerdidas);
		ASSERT_EQ(E.Ejercicios.size(), 1u);
		EXPECT_EQ(E.Ejercicios[0].Impuesto, C.Impuesto);
		EXPECT_EQ(E.AnioDelEjercicio, C.Anio + 1);
		EXPECT_EQ(E.ResultadoDelEjercicio, 0);
	}
	// Tax 10 goes in instalments of 3 and a last 1; a pending 2 with no closed year as 2.
	{
		Empresa E = empresa(100, 1);
		E.ImpuestoPendiente = 10;
		E.Ejercicios.push_back({1996, 0, 100, 10});
		std::vector<SucesoDeEmpresa> S;
		for (int32_t I = 0; I < 5; ++I) E.PagarPlazoDeImpuesto(100, 1997, S);
		ASSERT_EQ(S.size(), 4u);
		EXPECT_EQ(S[0].Importe, -3);
		EXPECT_EQ(S[3].Importe, -1);
		EXPECT_EQ(E.Caja, -10);
		Empresa F = empresa(100);
		F.ImpuestoPendiente = 2;
		S.clear();
		F.PagarPlazoDeImpuesto(100, 1997, S);
		ASSERT_EQ(S.size(), 1u);
		EXPECT_EQ(S[0].Texto, "Pagado a Hacienda un plazo del impuesto: 2 pts.");
		EXPECT_EQ(F.ImpuestoPendiente, 0);
	}
	// A dividend never pays more than the cash, nothing from an overdraft; partners take their share.
	{
		std::vector<SucesoDeEmpresa> S;
		Empresa E = empresa(100, 1);
		E.Caja = 500;
		EXPECT_EQ(E.RepartirDividendo(1000, 100, S), 500);
		EXPECT_EQ(E.Caja, 0);
		E.Caja = -1;
		EXPECT_EQ(E.RepartirDividendo(1000, 100, S), 0);
		EXPECT_EQ(S.size(), 1u);
		E.Caja = 2000000;
		E.Socios = {{7, 250, 0}, {8, 150, 3}};
		E.Ejercicios.push_back({1996});
		EXPECT_EQ(E.ParticipacionDelTitular(), 600);
		EXPECT_EQ(E.RepartirDividendo(1000000, 100, S), 600000);
		EXPECT_EQ(E.Ejercicios.back().Dividendo, 1000000);
		EXPECT_EQ(S.back().Texto, "Dividendo de 1.000.000 pts: a usted le corresponden 600.000 pts.");
	}
	// The value by the market's mood: 11 times in 2008, 8 in 2009; never below the net worth.
	{
		Empresa E = empresa(100, 1);
		E.Ejercicios.push_back({2007, 0, 1500, 500});
		EXPECT_EQ(E.Valoracion(Entorno, dia_de(1, 6, 2008)), 11000);
		EXPECT_EQ(E.Valoracion(Entorno, dia_de(1, 6, 2009)), 8000);
		E.Caja = 50000;
		EXPECT_EQ(E.Valoracion(Entorno, dia_de(1, 6, 2009)), 50000);
		E.Prestamos.push_back({1, 0, 80000, 80000});
		EXPECT_EQ(E.PatrimonioNeto(Entorno, dia_de(1, 6, 2009)), -30000);
	}
}

TEST(PasoDeEmpresaTest, PartnersVotes)
{
	const int32_t D = dia_de(28, 6, 2005);
	// Without partners every motion but the removal passes with the player's whole share.
	{
		Empresa E = empresa(D, 1);
		for (uint8_t M = 0; M <= 5; ++M) EXPECT_TRUE(votacion_de_junta(E, Entorno, {M, 0}, D).Aprobada) << int(M);
		E.Ejercicios.push_back({2004, 0, -100});
		E.AniosEnPerdidas = 5;
		std::vector<SucesoDeEmpresa> S;
		E.JuntaGeneral(Entorno, D, S);
		ASSERT_EQ(S.size(), 1u);
		EXPECT_EQ(S[0].Texto, "Junta general ordinaria: cuentas de 2004 aprobadas (100 % a favor).");
		EXPECT_TRUE(E.DirigeElTitular);
	}
	// An ambitious partner after a 1,000,000 result: against 500,000 of dividend, for 400,000.
	{
		SituacionDeJunta S{0, 1000000, 0};
		std::string Motivo;
		EXPECT_FALSE(voto_de_socio(1, {1, 500000}, S, Motivo));
		EXPECT_EQ(Motivo, "ese dinero hace falta para crecer");
		EXPECT_TRUE(voto_de_socio(1, {1, 400000}, S, Motivo));
		EXPECT_TRUE(voto_de_socio(0, {1, 500000}, S, Motivo));
	}
	// No net worth and a loan outstanding: only the family votes for a new loan.
	{
		Empresa E = empresa(D, 1);
		E.Prestamos.push_back({1, 0, 1000, 1000});
		E.Socios = {{10, 100, 0}, {11, 100, 1}, {12, 100, 2}, {13, 100, 3}};
		const ResultadoDeVotacion R = votacion_de_junta(E, Entorno, {3, 500000}, D);
		ASSERT_EQ(R.Votos.size(), 5u);
		EXPECT_EQ(R.Votos[0].Nombre, "usted");
		EXPECT_EQ(R.Votos[0].Peso, 600);
		const bool Esperado[] = {false, false, true, false};
		for (size_t I = 0; I < 4; ++I) EXPECT_EQ(R.Votos[I + 1].AFavor, Esperado[I]) << R.Votos[I + 1].Nombre;
		EXPECT_NE(R.Votos[3].Nombre.find(" (de la familia)"), std::string::npos);
		EXPECT_EQ(R.AFavor, 700);
		EXPECT_TRUE(R.Aprobada);
	}
	// Two loss years: the prudent and the investor vote the player out, the ambitious and the family do not.
	{
		SituacionDeJunta S{0, -100, 2};
		std::string Motivo;
		const bool Esperado[] = {true, false, false, true};
		for (uint8_t P = 0; P < 4; ++P) EXPECT_EQ(voto_de_socio(P, {6, 0}, S, Motivo), Esperado[P]) << int(P);
		Empresa E = empresa(D, 2);
		E.Ejercicios.push_back({2004, 0, -100});
		E.AniosEnPerdidas = 2;
		E.Socios = {{10, 300, 0}, {11, 300, 3}};
		std::vector<SucesoDeEmpresa> Sucesos;
		E.JuntaGeneral(Entorno, D, Sucesos);
		ASSERT_EQ(Sucesos.size(), 2u);
		EXPECT_EQ(Sucesos[0].Texto, "Junta general ordinaria: cuentas de 2004 aprobadas (100 % a favor).");
		EXPECT_TRUE(Sucesos[1].Texto.ends_with("Usted conserva su 40 %.")) << Sucesos[1].Texto;
		EXPECT_FALSE(E.DirigeElTitular);
	}
}

TEST(PasoDeEmpresaTest, MonthEnd)
{
	const int32_t D = dia_de(31, 3, 2023);
	// No staff: rents and utilities only; works pay the rent alone and record no month.
	{
		Empresa E = empresa(D);
		E.Caja = 1000000;
		NegocioDeEmpresa Obra = negocio(1, 6, 1);
		Obra.Alquiler = 50000;
		Obra.VentasDelMes = 7;
		E.Negocios.push_back(Obra);
		std::vector<SucesoDeEmpresa> S;
		E.CerrarMes(D, S);
		EXPECT_TRUE(S.empty());
		EXPECT_EQ(E.Caja, 950000);
		EXPECT_EQ(E.Negocios[0].VentasDelMes, 0);
		EXPECT_EQ(E.Negocios[0].VentasAcumuladas, 0);
		NegocioDeEmpresa Bar = negocio(2, 6, 2);
		Bar.Alquiler = 50000;
		Bar.MetrosCuadrados = 70;
		Bar.VentasDelMes = 30000;
		E.Negocios.push_back(Bar);
		E.CerrarMes(D, S);
		EXPECT_TRUE(S.empty());
		const int64_t Suministros = precio_indexado(2023, 70 * 350 + 25000);
		EXPECT_EQ(E.Caja, 950000 - 100000 - Suministros);
		EXPECT_EQ(E.Negocios[1].ResultadoMesAnterior, 30000 - 50000 - Suministros);
		EXPECT_EQ(E.Negocios[1].MesesEnPerdidas, 1);
		EXPECT_EQ(E.Negocios[1].VentasAcumuladas, 30000);
	}
	// With 100,000 in the till a payroll of 150,000 is paid, one of 250,000 is not (2023: 320 per mille).
	for (const int64_t Salario : {int64_t(113637), int64_t(189394)})
	{
		Empresa E = empresa(D);
		E.Caja = 100000;
		E.Empleados.push_back(empleado(2, 0, 0, Salario));
		std::vector<SucesoDeEmpresa> S;
		const int64_t T = E.PagarNominas(2023, D, S);
		ASSERT_EQ(S.size(), 1u);
		if (Salario == 113637)
		{
			EXPECT_EQ(T, 150000);
			EXPECT_EQ(S[0].Tipo, 9);
			EXPECT_EQ(S[0].Texto, "Pagadas las nominas de 1 trabajador: 901,52 € con la Seguridad Social.");
			EXPECT_EQ(E.Caja, -50000);
		}
		else
		{
			EXPECT_EQ(T, 250000);
			EXPECT_EQ(S[0].Tipo, 10);
			EXPECT_EQ(E.Caja, 100000);
			EXPECT_EQ(E.Empleados[0].MesesSinCobrar, 1);
		}
	}
	// Social security by year; a quarter of it, no wage, on lay-off.
	{
		struct Caso { int32_t Anio; bool Erte; int64_t Coste; };
		for (const Caso C : {Caso{2012, false, 130800}, Caso{2013, false, 131400}, Caso{2022, false, 131400}, Caso{2023, false, 132000},
		                     Caso{2012, true, 7700}})
		{
			Empresa E = empresa(D);
			E.Caja = 1000000;
			E.Negocios.push_back(negocio(1, 6, 2));
			E.Empleados.push_back(empleado(2, 0, 1, 100000));
			E.Empleados[0].EnErte = C.Erte;
			std::vector<SucesoDeEmpresa> S;
			EXPECT_EQ(E.PagarNominas(C.Anio, D, S), C.Coste) << C.Anio;
			EXPECT_EQ(E.Negocios[0].GastosDelMes, C.Coste);
		}
	}
	// The second unpaid payroll: the employee leaves that month end.
	{
		Empresa E = empresa(D);
		E.Empleados.push_back(empleado(4, 0, 0, salario_de_oficio(0, 2023)));
		E.Empleados[0].MesesSinCobrar = 1;
		std::vector<SucesoDeEmpresa> S;
		E.CerrarMes(D, S);
		ASSERT_EQ(S.size(), 2u);
		EXPECT_EQ(S[1].Tipo, 7);
		EXPECT_TRUE(S[1].Texto.ends_with(" se va: lleva dos meses sin cobrar.")) << S[1].Texto;
		EXPECT_TRUE(E.Empleados.empty());
	}
	// A contract that ends: attitude 60 and talent 40 make him permanent when the company does so.
	for (const bool Fijos : {true, false})
	{
		Empresa E = empresa(D);
		E.HacerFijos = Fijos;
		EmpleadoDeEmpresa P = empleado(6, 0, 0, salario_de_oficio(0, 2023));
		P.Actitud = 60;
		P.Talento = 40;
		P.Satisfaccion = 80;
		P.FinDeContrato = D;
		E.Empleados.push_back(P);
		std::vector<SucesoDeEmpresa> S;
		E.RevisarPlantilla(D, 2023, 0, S);
		EXPECT_EQ(E.Empleados.size(), Fijos ? 1u : 0u);
		if (Fijos)
			EXPECT_EQ(E.Empleados[0].FinDeContrato, -1);
		else
		{
			ASSERT_EQ(S.size(), 1u);
			EXPECT_TRUE(S[0].Texto.ends_with(" termina su contrato temporal y se va.")) << S[0].Texto;
		}
	}
	// Nobody working there: the quality drifts down to 0.02.
	{
		Empresa E = empresa(D);
		E.Negocios.push_back(negocio(1, 6, 2));
		E.ActualizarCalidad(E.CapacidadDeGestion());
		EXPECT_DOUBLE_EQ(E.Negocios[0].Calidad, 0.4);
		for (int32_t I = 0; I < 40; ++I) E.ActualizarCalidad(E.CapacidadDeGestion());
		EXPECT_DOUBLE_EQ(E.Negocios[0].Calidad, 0.02);
	}
	// The overdraft pays 29 % a year for the month, outside the year's result.
	{
		Empresa E = empresa(D);
		E.Caja = -120000;
		std::vector<SucesoDeEmpresa> S;
		E.CerrarMes(D, S);
		EXPECT_EQ(E.Caja, -120000 - 2900);
		EXPECT_EQ(E.ResultadoDelEjercicio, 0);
	}
}

TEST(PasoDeEmpresaTest, ManagementAndSales)
{
	// No staff manages two businesses and ten people; a third open business brings disorder.
	{
		Empresa E = empresa(100);
		for (uint32_t I = 1; I <= 3; ++I) E.Negocios.push_back(negocio(I, 6, 2));
		const CapacidadDeGestion C = E.CapacidadDeGestion();
		EXPECT_EQ(C.NegociosAtendibles, 2);
		EXPECT_EQ(C.EmpleadosAtendibles, 10);
		EXPECT_DOUBLE_EQ(C.Desorden, (3 - 2) * 0.8 / 3);
	}
	// Office staff without an office; then 15 clerks at the 10 desks of 90 m2.
	{
		Empresa E = empresa(100);
		E.Empleados.push_back(empleado(1, 4, 0));
		EXPECT_TRUE(E.CapacidadDeGestion().SedeSinSitio);
		E.TieneSede = true;
		E.Sede.Estado = 2;
		E.Sede.MetrosCuadrados = 90;
		for (uint64_t I = 2; I <= 15; ++I) E.Empleados.push_back(empleado(I, 4, 0));
		const CapacidadDeGestion C = E.CapacidadDeGestion();
		EXPECT_FALSE(C.SedeSinSitio);
		EXPECT_EQ(C.PuestosDeOficina, 10);
		EXPECT_EQ(C.PersonalDeOficina, 15);
		EXPECT_EQ(C.NegociosAtendibles, int32_t(2 + 10.0 / 15 * 15));
		EXPECT_EQ(C.EmpleadosAtendibles, int32_t(10 + 5 * (10.0 / 15) * 15));
	}
	const int32_t D = dia_de(10, 5, 2005);
	// A whole staff on lay-off weighs (quality + 0.5) x 0.6 and sells 0.35 of a full staff of that aptitude.
	{
		Empresa Erte = empresa(D), Llena = empresa(D);
		for (Empresa* E : {&Erte, &Llena})
		{
			E->Negocios.push_back(negocio(1, 6, 2));
			for (uint64_t I = 1; I <= 2; ++I)
			{
				EmpleadoDeEmpresa P = empleado(I, 1, 1);
				P.Talento = P.Actitud = P.Satisfaccion = 0;
				P.EnErte = E == &Erte;
				E->Empleados.push_back(P);
			}
		}
		const EquipoDeNegocio Q = Erte.EquipoDeNegocio(Erte.Negocios[0]);
		EXPECT_EQ(Q.Aptitud, 0);
		EXPECT_EQ(Q.Cobertura, 0);
		EXPECT_EQ(Llena.EquipoDeNegocio(Llena.Negocios[0]).Cobertura, 1);
		Erte.VentasDelDia(Entorno, D, Erte.CapacidadDeGestion());
		Llena.VentasDelDia(Entorno, D, Llena.CapacidadDeGestion());
		ASSERT_GT(Llena.Negocios[0].VentasDelMes, 0);
		EXPECT_NEAR(double(Erte.Negocios[0].VentasDelMes), 0.35 * double(Llena.Negocios[0].VentasDelMes), 1.0);
		EXPECT_EQ(Erte.Caja, Erte.ResultadoDelEjercicio);
	}
	// The state of alarm: a bar sells nothing, a bakery 1.15 times.
	{
		const CicloEconomico P;
		const FichaDeNegocio &Bar = ficha_de_negocio(6), &Pan = ficha_de_negocio(2), &Otro = ficha_de_negocio(11);
		for (const double T : {2020.2, 2020.3, 2020.36})
		{
			EXPECT_EQ(factor_de_consumo(T, P, Bar), 0) << T;
			EXPECT_NEAR(factor_de_consumo(T, P, Pan) / factor_de_consumo(T, P, Otro), 1.15 / 0.35, 1e-12);
		}
		EXPECT_NEAR(factor_de_consumo(2020.5, P, Bar) / factor_de_consumo(2020.5, P, Otro), 0.65 / 0.9, 1e-12);
		EXPECT_EQ(factor_de_consumo(2021.5, P, Bar), factor_de_consumo(2021.5, P, Otro));
		EXPECT_DOUBLE_EQ(factor_de_consumo(1996, P, Bar), 1);
		Empresa E = empresa(0);
		E.Negocios.push_back(negocio(1, 6, 2));
		E.VentasDelDia(Entorno, dia_de(1, 4, 2020), E.CapacidadDeGestion());
		EXPECT_EQ(E.Negocios[0].VentasDelMes, 0);
	}
	// Two own bars in one town share its demand; a town past the list sells nothing and weighs nothing.
	{
		auto Ventas = [D](std::vector<NegocioDeEmpresa> Negocios) {
			Empresa E = empresa(D);
			E.Negocios = std::move(Negocios);
			E.VentasDelDia(Entorno, D, E.CapacidadDeGestion());
			return E.Negocios;
		};
		const int64_t Solo = Ventas({negocio(1, 6, 2)})[0].VentasDelMes;
		const std::vector<NegocioDeEmpresa> Dos = Ventas({negocio(1, 6, 2), negocio(2, 6, 2)});
		const std::vector<NegocioDeEmpresa> Fuera = Ventas({negocio(1, 6, 2), negocio(2, 6, 2, 99)});
		EXPECT_GT(Solo, 0);
		EXPECT_GT(Dos[0].VentasDelMes, 0);
		EXPECT_LT(Dos[0].VentasDelMes, Solo);
		EXPECT_EQ(Fuera[0].VentasDelMes, Solo);
		EXPECT_EQ(Fuera[1].VentasDelMes, 0);
	}
}

TEST(PasoDeEmpresaTest, AYearOfTwoBarsIsTheSameEveryTime)
{
	auto Anio = [] {
		Empresa E = empresa(dia_de(1, 1, 2003), 1);
		E.Caja = 20000000;
		for (uint32_t I = 1; I <= 2; ++I)
		{
			NegocioDeEmpresa N = negocio(I, 6, 2, I - 1);
			N.Alquiler = 60000;
			N.MetrosCuadrados = 70;
			E.Negocios.push_back(N);
			for (uint64_t K = 0; K < 3; ++K) E.Empleados.push_back(empleado(I * 10 + K, K == 0 ? 3 : 1, I, 130000));
		}
		E.Prestamos.push_back({3, 1, 3000000, 3000000, 90000, 36, 0, E.UltimoDiaProcesado, 700, 0});
		std::vector<SucesoDeEmpresa> Todos;
		const int32_t Desde = E.UltimoDiaProcesado + 1;
		for (int32_t D = Desde; D <= Desde + 366; ++D)
			for (SucesoDeEmpresa& S : E.AvanzarDia(Entorno, D)) Todos.push_back(std::move(S));
		return std::make_pair(Todos, E);
	};
	const auto [Sucesos, E] = Anio();
	const auto [Otra, F] = Anio();
	EXPECT_EQ(Sucesos, Otra);
	EXPECT_EQ(E, F);
	EXPECT_TRUE(hay(Sucesos, 9));
	EXPECT_TRUE(hay(Sucesos, 19));
	EXPECT_GT(E.Negocios[0].VentasAcumuladas, 0);
	EXPECT_EQ(E.Prestamos[0].CuotasPagadas, 12);
}
