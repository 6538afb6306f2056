/*
 * Compares the Spanish description of a town with exact expected strings, so wording, line order
 * and rounding are all fixed. A first-year town built by a struct is the base that later cases
 * alter, and a second town fills in most optional parts. The last test calls the formatters for
 * numbers, months and names directly.
 */
#include "Empresas/formatos_de_numero.h"
#include "Municipios/descripcion_del_municipio.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// An Instalacion of -1 marks works on an ordinary block; an index from 0 up keeps them out of
	// the count of blocks under way.
	ObraMunicipal Obra(int32_t Parcela, int32_t Instalacion = -1, uint8_t Parada = 0)
	{
		ObraMunicipal O;
		O.Parcela = Parcela;
		O.Instalacion = Instalacion;
		O.Parada = Parada;
		O.Duracion = 10;
		return O;
	}

	// A town in its first year.
	struct Villaverde
	{
		Municipio M;
		EstadoMunicipio E;
		Villaverde()
		{
			M.Nombre = "Villaverde";
			M.Clase = 1;
			M.Tipo = 3;
			E.Paso = 5;
			E.Poblacion = 1234567.4;
			E.Paro = 0.123;
			E.Viviendas = 4321;
			ObraMunicipal Calles;
			Calles.PrimeraParcela = 6;
			Calles.FinDeParcelas = 9;
			// Two of these four count as blocks under way, plots 3 and 4, the latter stopped; the
			// works with Instalacion 0 and the street works do not.
			E.Obras = {Obra(3), Obra(4, -1, 1), Obra(5, 0), Calles};
			E.Servicios = 0b101;
			E.Aprobaciones = {{0, 10, 1}};
			// Only indices 5 (FrenteDeObra) to 8 (below ParcelasClasificadas) count as blocks with
			// streets but no buildings: of 4, 3, 1, 3, two are 3. Counting from 0 would give 7.
			E.EstadoDeParcela = {3, 3, 3, 3, 3, 4, 3, 1, 3, 0};
			E.FrenteDeObra = 5;
			E.ParcelasClasificadas = 9;
			E.PlanAgotado = 1;
			// Shares round to the nearest whole: 17.5 gives 18 and 10.49 gives 10. The 8 % with
			// degrees and 25 % in industry are defaults, as neither is set here.
			E.PorcentajeMayores = 15.4;
			E.PorcentajeMenores = 17.5;
			E.PorcentajeCampo = 10.49;
			E.PorcentajeServicios = 64.51;
			E.Politica.Gobierno = 1;
			E.Politica.Concejales = {3, 5, 2, 1};
		}
	};
}

TEST(DescripcionTest, TownInItsFirstYear)
{
	const Villaverde V;
	const std::vector<std::string> Esperado = {
		"Villaverde: villa de 1.234.567 habitantes; vive del mar y del turismo.",
		"Paro del 12 %.",
		"4.321 viviendas; 2 manzanas en obra (1 paradas por la crisis).",
		"Tiene: consultorio medico, biblioteca.",
		"Normas subsidiarias de 1996: 2 manzanas con calles sin edificar; el plan esta agotado.",
		"Su gente: 15 % mayores de 65 y 18 % menores de 16; 8 % con estudios universitarios; trabajan 10 % en el campo, 25 % en la industria y la obra y 65 % en los servicios.",
		"Gobierna Union Conservadora (5 de 11 concejales); elecciones en mayo de 1999.",
	};
	EXPECT_EQ(descripcion_del_municipio(V.M, V.E, texto_de_ano_del_paso), Esperado);
}

TEST(DescripcionTest, TownWithEverything)
{
	Municipio M;
	M.Nombre = "Castro";
	M.Clase = 3;
	M.Tipo = 4;
	EstadoMunicipio E;
	E.Paso = 150;
	E.Poblacion = 98765;
	E.Paro = 0.0849;
	E.NacimientosDelAno = 321;
	E.SaldoMigratorioDelAno = -45;
	E.Viviendas = 40000;
	// The fourth and fifth fields are the opening and closing steps, -1 for none. Step 20 is March
	// 1998 and 200 is March 2013; the last entry never opened, so it reads "en obra".
	E.Instalaciones = {{0, 1, 6, 20, -1, 0}, {1, 2, 8, 30, 200, 1}, {2, 3, 70, 100, 180, 0}, {3, 4, 149, -1, -1, 0}};
	E.Aprobaciones = {{0, 10, 0}, {70, 8, 2}, {130, 12, 1}};
	E.Revision.Fase = 2;
	E.Revision.AlegacionesAFavor = 12;
	E.Revision.AlegacionesEnContra = 30;
	E.PlanAgotado = 1;   // a revision under way is told instead
	E.PorcentajeMayores = 20;
	E.PorcentajeMenores = 14;
	E.PorcentajeUniversitarios = 12;
	E.PorcentajeCampo = 3;
	E.PorcentajeIndustria = 40;
	E.PorcentajeServicios = 57;
	E.Variante.Fase = 2;
	E.Variante.MesesDeObra = 10;
	E.Variante.Duracion = 40;
	CuentasMunicipales& C = E.CuentasDelAnoPasado;
	// Income totals 4,400 million, including 400 of OtrosIngresos that the text does not itemise.
	// Spending is 2,900 + 100 + 50 = 3,050, with investment told apart, and debt is 2,200 / 4,400
	// = 50 %.
	C.Ibi = 1.5e9;
	C.Empresas = 0.7e9;
	C.LicenciasDeObra = 0.2e9;
	C.TransferenciasDelEstado = 1.6e9;
	C.OtrosIngresos = 0.4e9;
	C.GastoCorriente = 2.9e9;
	C.Mantenimiento = 0.1e9;
	C.Intereses = 0.05e9;
	C.Inversion = 0.6e9;
	E.Deuda = 2.2e9;
	E.PromocionesProtegidas = 3;
	PoliticaMunicipal& P = E.Politica;
	P.Gobierno = 0;
	// Gobierno indexes this list: party 0 holds 10 of 10 + 9 + 4 + 2 = 25 seats.
	P.Concejales = {10, 9, 4, 2};
	P.PorUnPacto = 1;
	P.ProximasElecciones = 178;
	P.Mociones = {{140, 0, 13, 12, 1, 0, 0}};
	P.Presupuestos = {{137, 12, 13, 0}};
	P.PresupuestoProrrogado = 1;

	const std::vector<std::string> Esperado = {
		"Castro: gran ciudad de 98.765 habitantes; vive de la industria.",
		"Paro del 8 %; en el ultimo ano nacieron 321 y se fueron 45.",
		"40.000 viviendas; 0 manzanas en obra.",
		"Tiene: ningun servicio publico.",
		"En la periferia: hipermercado (desde 1998), centro comercial (1999; cerro en 2013 y ahora es una nave logistica), parque empresarial (2004; cerrado desde 2011), centro "
		"logistico (en obra).",
		"Plan general de 2006 (revision 2): 0 manzanas con calles sin edificar; revision en informacion publica (se puede alegar) (alegaciones: 12 a favor y 30 en contra).",
		"Su gente: 20 % mayores de 65 y 14 % menores de 16; 12 % con estudios universitarios; trabajan 3 % en el campo, 40 % en la industria y la obra y 57 % en los servicios.",
		"La variante de la carretera, en obra (25 %).",
		"Presupuesto del ano pasado: ingresos 4400 millones (IBI 1500, empresas 700, obras 200, Estado 1600); gastos 3050 e inversiones 600; deuda 2200 millones (50 % de los "
		"ingresos).",
		"Gobierna Partido del Progreso (10 de 25 concejales, por un pacto); elecciones en mayo de 2011; mocion de censura en marzo de 2008 (prospero); presupuesto prorrogado; ha "
		"promovido 3 manzanas de vivienda protegida.",
	};
	EXPECT_EQ(descripcion_del_municipio(M, E, texto_de_ano_del_paso), Esperado);
}

TEST(DescripcionTest, LinesThatChangeWithTheState)
{
	Villaverde V;
	// At step 12 births and migration join the unemployment line. With no income, the debt share
	// must read 0 % despite the zero divisor.
	V.E.Paso = 12;
	V.E.SaldoMigratorioDelAno = 0;
	V.E.NacimientosDelAno = 14;
	std::vector<std::string> L = descripcion_del_municipio(V.M, V.E, texto_de_ano_del_paso);
	ASSERT_EQ(L.size(), 8u);   // the budget line from the second year on
	EXPECT_EQ(L[1], "Paro del 12 %; en el ultimo ano nacieron 14 y llegaron 0.");
	EXPECT_EQ(L[6], "Presupuesto del ano pasado: ingresos 0 millones (IBI 0, empresas 0, obras 0, Estado 0); gastos 0 e inversiones 0; deuda 0 millones (0 % de los ingresos).");

	struct Variante { uint8_t Fase; int32_t Meses, Duracion, Apertura; const char* Linea; };
	// Progress is MesesDeObra / Duracion capped at 100 %: 50 of 40 gives 100 and 1 of 3 gives 33.
	// A Duracion of 0 also reads as 100.
	const Variante Casos[] = {
		{1, 0, 20, -1, "La variante de la carretera, en estudio."},
		{2, 50, 40, -1, "La variante de la carretera, en obra (100 %)."},
		{2, 1, 0, -1, "La variante de la carretera, en obra (100 %)."},
		{2, 1, 3, -1, "La variante de la carretera, en obra (33 %)."},
		{3, 40, 40, 123, "La variante de la carretera, abierta en octubre de 2006."},
	};
	for (const Variante& C : Casos)
	{
		Villaverde W;
		W.E.Variante.Fase = C.Fase;
		W.E.Variante.MesesDeObra = C.Meses;
		W.E.Variante.Duracion = C.Duracion;
		W.E.Variante.Apertura = C.Apertura;
		const std::vector<std::string> Lw = descripcion_del_municipio(W.M, W.E, texto_de_ano_del_paso);
		// At step 5 there is no budget line, so the bypass makes the eighth, just before the
		// government.
		ASSERT_EQ(Lw.size(), 8u);
		EXPECT_EQ(Lw[6], C.Linea);
	}
}

TEST(DescripcionTest, NumbersMonthsAndNames)
{
	struct Numero { double Valor; const char* Texto; };
	// Rounding comes before grouping, so 999999.5 carries over into a new group of digits.
	const Numero Numeros[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567.4, "1.234.567"}, {999999.5, "1.000.000"}, {-1234.6, "-1.235"}, {12345, "12.345"}};
	for (const Numero& N : Numeros) EXPECT_EQ(numero_agrupado(N.Valor), N.Texto);

	struct Mes { int32_t Paso; const char* Texto; };
	// Step 0 is July 1996, so January falls on step 6. Negative steps must round down to the year:
	// -6 is still 1996, but -7 is December 1995.
	const Mes Meses[] = {{0, "julio de 1996"}, {-14, "mayo de 1995"}, {5, "diciembre de 1996"}, {6, "enero de 1997"}, {-6, "enero de 1996"}, {-7, "diciembre de 1995"},
		{34, "mayo de 1999"}, {-19, "diciembre de 1994"}};
	for (const Mes& M : Meses) EXPECT_EQ(texto_de_mes(M.Paso), M.Texto) << M.Paso;

	EXPECT_EQ(fase_del_plan(4), "pendiente de la aprobacion definitiva de la comunidad");
	// A number without a text gives an empty string, both for phase 0 and past the end of a list.
	EXPECT_EQ(fase_del_plan(0), "");
	EXPECT_EQ(nombre_de_propuesta(1), "proteger la huerta y frenar el ladrillo");
	EXPECT_EQ(nombre_de_propuesta(5), "");
	EXPECT_EQ(nombre_de_partido(2), "Independientes del Municipio");
	EXPECT_EQ(nombre_de_partido(4), "");
}
