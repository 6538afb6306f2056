// The bank's rates, instalments and the branch manager's answers; job offers, their
// candidates, the interview, the candidate's answer, hiring and dismissal; and a company
// built by every operation keeping all of it through its save lines.
#include "Empresas/banco_de_empresa.h"
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/fundacion_de_empresa.h"
#include "Jugador/lineas_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"
#include "../Hogar/releer_lineas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Gives a day near the middle of a year: 2000 yields int(4.5 * 365.25) - 208 = 1643 - 208 =
	// 1435. That far from New Year, a small slip in days cannot move a test into another year's
	// law.
	int32_t dia_del_anio(int32_t Anio) { return int32_t((Anio - 1996 + 0.5) * 365.25) - 208; }

	// The next id is 7, so the first loan or offer made on this company gets id 7; later tests
	// rely on that number.
	Empresa empresa(int64_t Caja)
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.Caja = Caja;
		E.SiguienteId = 7;
		E.DiaDeAlta = 3;
		return E;
	}

	// Day and seed have defaults so that a test names just what it varies; two offers that agree
	// in all arguments draw the same candidates.
	OfertaDeEmpleo oferta(uint8_t Oficio, uint8_t Canal, int64_t Salario, int32_t Dia = 100, uint64_t Semilla = 77)
	{
		OfertaDeEmpleo O;
		O.Id = 1;
		O.Oficio = Oficio;
		O.Canal = Canal;
		O.Salario = Salario;
		O.DiaDePublicacion = Dia;
		O.SemillaDeCandidatos = Semilla;
		return O;
	}

	const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
}

TEST(BancoDeEmpresaTest, RatesBanksAndInstalments)
{
	struct Caso
	{
		int32_t Anio;
		uint8_t Banco;
		// Hundredths of a percentage point: 297 is 2.97 %.
		int32_t Interes;
	};
	// Reference rate, the crunch's 175 and the bank's margin.
	for (const Caso& C : {Caso{2016, 1, 297}, Caso{2021, 3, 176}, Caso{2010, 1, 610}, Caso{1996, 0, 1000}, Caso{2012, 0, 536}, Caso{1990, 2, 1375},
	                      Caso{2030, 3, 445}})
		EXPECT_EQ(decision_del_banco(Empresa{}, {}, C.Banco, C.Anio).InteresCentesimas, C.Interes) << C.Anio << " " << int(C.Banco);
	for (int32_t Y = 1980; Y <= 2040; ++Y)
		for (uint8_t B = 0; B < 6; ++B) EXPECT_GE(decision_del_banco(Empresa{}, {}, B, Y).InteresCentesimas, 150) << Y;
	// The reference rate can be negative, -30 in 2020; the floor of 150 checked above applies to
	// the final rate.
	EXPECT_EQ(TipoDeReferencia(1995), 1100);
	EXPECT_EQ(TipoDeReferencia(2020), -30);
	EXPECT_EQ(TipoDeReferencia(2027), 220);
	// The bank of a year: the savings bank closed in 2012 and its successor serves; a row outside the table stays.
	const std::tuple<uint8_t, int32_t, uint8_t> Vigentes[] = {{0, 2011, 0}, {0, 2012, 1}, {3, 2010, 3}, {2, 2020, 2}, {7, 2000, 7}};
	for (const auto& [B, Y, R] : Vigentes) EXPECT_EQ(banco_vigente(B, Y), R) << int(B) << " " << Y;
	const std::tuple<int64_t, int32_t, int32_t, int64_t> Cuotas[] = {
		{6000000, 1050, 84, 101164}, {1000000, 0, 24, 41667}, {1000000, -49, 24, 41667}, {500000, 800, 0, 500000}, {0, 800, 60, 0}};
	// Rounded to the nearest unit: 1000000 over 24 months is 41666.67, so 41667. Zero and negative
	// interest both give this plain division, and zero months returns the whole principal, where
	// dividing would fail.
	for (const auto& [P, I, M, C] : Cuotas) EXPECT_EQ(cuota_de_prestamo(P, I, M), C) << P << " " << I << " " << M;
}

TEST(BancoDeEmpresaTest, TheBranchManagersAnswers)
{
	const char* Primero = "Es su primer prestamo con nosotros: cuente con el.";
	const char* VaBien = "Su empresa va bien; aprobado.";
	const char* Aval = "Se lo damos, pero con su piso de garantia: firme aqui el aval.";
	const char* Holgura = "Con lo que entra no se pagan las cuotas con holgura. Traiga mas entrada.";
	const char* Cuarta = "Necesitamos que usted ponga al menos la cuarta parte del proyecto.";
	const char* Cuarenta = "Ahora mismo pedimos que el cliente ponga el 40 % del proyecto.";
	const char* NoExiste = "Esa entidad ya no existe.";
	const char* Devueltos = "Con recibos devueltos no podemos dar mas credito.";
	struct Caso
	{
		const char* Que;
		int32_t Anio;
		uint8_t Banco;
		int64_t Entrada, Ganancia, Garantia;
		int32_t Previo;  // 0 none, 1 paid off, 2 running with a big instalment, 3 with a returned instalment
		bool Liquidada;
		bool Concedido, ConAval;
		const char* Respuesta;
	};
	// The request is 6000000 towards a project of 8000000 throughout. A quarter of the project is
	// 2000000, so 1999999 fails by one; 40 % is 3200000. In 1996 a guarantee of 3000000, half the
	// loan, makes up for weak cover, but even 9000000 does not make up for too little own money.
	const Caso Casos[] = {
		{"cubre las cuotas", 1996, 0, 2000000, 300000, 0, 0, false, true, false, Primero},
		{"cubre y ya tuvo un prestamo", 1996, 0, 2000000, 300000, 0, 1, false, true, false, VaBien},
		{"las cuotas vivas cuentan", 1996, 0, 2000000, 300000, 0, 2, false, false, false, Holgura},
		{"poca entrada", 1996, 0, 1999999, 300000, 9000000, 0, false, false, false, Cuarta},
		{"no cubre, con aval", 1996, 0, 2000000, 0, 3000000, 0, false, true, true, Aval},
		{"no cubre, aval corto", 1996, 0, 2000000, 0, 2999999, 0, false, false, false, Holgura},
		{"restriccion: el 40 %", 2010, 1, 3199999, 300000, 9000000, 0, false, false, false, Cuarenta},
		{"restriccion: sin aval que valga", 2010, 1, 3200000, 0, 90000000, 0, false, false, false, Holgura},
		{"restriccion: cubre", 2010, 1, 3200000, 300000, 0, 0, false, true, false, Primero},
		{"la caja ya no existe en 2012", 2012, 0, 8000000, 900000, 0, 0, false, false, false, NoExiste},
		{"el banco digital aun no existe", 2005, 3, 8000000, 900000, 0, 0, false, false, false, NoExiste},
		{"una fila que no hay", 2005, 4, 8000000, 900000, 0, 0, false, false, false, NoExiste},
		{"un recibo devuelto", 1996, 0, 8000000, 900000, 90000000, 3, false, false, false, Devueltos},
		{"liquidada", 1996, 0, 8000000, 900000, 90000000, 0, true, false, false, Devueltos},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(0);
		E.Liquidada = C.Liquidada;
		// Positional fields: id, bank, principal, balance, instalment, months, months paid, day,
		// interest and returned instalments. A loan with 24 of 24 paid leaves no instalment to
		// cover, but the company no longer counts as a first-time borrower.
		if (C.Previo == 1) E.Prestamos.push_back({1, 0, 1000000, 0, 50000, 24, 24, 0, 900, 0});
		if (C.Previo == 2) E.Prestamos.push_back({1, 0, 9000000, 8000000, 400000, 24, 1, 0, 900, 0});
		if (C.Previo == 3) E.Prestamos.push_back({1, 0, 1000000, 900000, 50000, 24, 1, 0, 900, 1});
		const SolicitudDePrestamo S{6000000, 84, 8000000, C.Entrada, 0, C.Garantia, C.Ganancia};
		const Empresa Antes = E;
		const DecisionDelBanco D = decision_del_banco(E, S, C.Banco, C.Anio);
		EXPECT_EQ(D.Respuesta, C.Respuesta) << C.Que;
		EXPECT_EQ(D.Concedido, C.Concedido) << C.Que;
		EXPECT_EQ(D.ConAval, C.ConAval) << C.Que;
		// Filled whatever the answer; deciding changes nothing.
		EXPECT_EQ(D.Principal, 6000000) << C.Que;
		EXPECT_EQ(D.Cuota, cuota_de_prestamo(6000000, D.InteresCentesimas, 84)) << C.Que;
		EXPECT_EQ(E, Antes);
	}
	// One returned instalment on any loan: no bank of any year lends.
	{
		Empresa E = empresa(0);
		// The first loan is fully paid and without returns, so the refusal must come from looking
		// beyond it to the second.
		E.Prestamos = {{1, 2, 1000000, 0, 50000, 24, 24, 0, 900, 0}, {2, 1, 1000000, 900000, 50000, 24, 1, 0, 900, 1}};
		for (int32_t Y = 1996; Y <= 2026; ++Y)
			for (uint8_t B = 0; B < 4; ++B)
			{
				const DecisionDelBanco D = decision_del_banco(E, {1000000, 60, 1000000, 1000000, 9000000, 9000000, 9000000}, B, Y);
				EXPECT_FALSE(D.Concedido) << Y << " " << int(B);
				// A bank exists from DesdeAnio up to, but not including, HastaAnio. Outside those
				// years the refusal may carry another reason, so the sentence is compared just
				// inside them.
				if (Y >= fichas_de_banco()[B].DesdeAnio && Y < fichas_de_banco()[B].HastaAnio)
				{
					EXPECT_EQ(D.Respuesta, Devueltos) << Y << " " << int(B);
				}
			}
	}
	// The owner's job income and last month's open businesses count towards the cover.
	Empresa E = empresa(0);
	const SolicitudDePrestamo S{6000000, 84, 8000000, 2000000, 400000, 0, 0};
	EXPECT_TRUE(decision_del_banco(E, S, 0, 1996).Concedido);
	NegocioDeEmpresa N;
	N.Estado = 2;
	N.ResultadoMesAnterior = 130000;
	E.Negocios = {N};
	// The list holds its own copy of N, so N can be changed and reused. State 3 is a closed
	// business, whose 900000 must stay out of the total.
	N.Estado = 3;
	N.ResultadoMesAnterior = 900000;
	E.Negocios.push_back(N);
	EXPECT_EQ(E.ResultadoDeLosAbiertos(), 130000);
	// Job income and expected gain are zero here, so the 130000 of the open business has to carry
	// the instalment, which at 10 % over 84 months is a little under 100000.
	EXPECT_TRUE(decision_del_banco(E, {6000000, 84, 8000000, 2000000, 0, 0, 0}, 0, 1996).Concedido);
}

TEST(BancoDeEmpresaTest, SigningAndFixedOutgoings)
{
	Empresa E = empresa(100);
	const DecisionDelBanco D = decision_del_banco(E, {6000000, 84, 8000000, 2000000, 0, 0, 300000}, 0, 1996);
	ASSERT_TRUE(D.Concedido);
	const PrestamoDeEmpresa P = E.FirmarPrestamo(D, 84, 0, 50);
	// Id 7 comes from the counter, the balance starts equal to the principal and no instalment is
	// paid yet. The money goes into the till at once: 100 + 6000000.
	EXPECT_EQ(P, (PrestamoDeEmpresa{7, 0, 6000000, 6000000, D.Cuota, 84, 0, 50, 1000, 0}));
	ASSERT_EQ(E.Prestamos.size(), 1u);
	EXPECT_EQ(E.Prestamos[0], P);
	EXPECT_EQ(E.SiguienteId, 8u);
	EXPECT_EQ(E.Caja, 6000100);
	EXPECT_EQ(E.Movimientos.back().Concepto, "Prestamo de Caja de Ahorros de Mulvo");
	EXPECT_EQ(E.CuotasVigentes(), D.Cuota);
	// A refused decision, or a bank the table does not hold, signs nothing.
	const Empresa Antes = E;
	DecisionDelBanco No = D;
	No.Concedido = false;
	EXPECT_EQ(E.FirmarPrestamo(No, 84, 0, 50), PrestamoDeEmpresa{});
	EXPECT_EQ(E.FirmarPrestamo(D, 84, 5, 50), PrestamoDeEmpresa{});
	// A refusal must leave the id counter alone too, not just the till; comparing the whole
	// company catches either.
	EXPECT_EQ(E, Antes);

	// Fixed outgoings: running instalments, rents and utilities of businesses in works or open,
	// the head office, wages with social security (a quarter of it while laid off).
	Empresa G = empresa(0);
	// What decides is the balance, not the instalment: the second loan owes 0, so its 99999 does
	// not count, while a balance of 1 is enough for the first.
	G.Prestamos = {{1, 0, 0, 1, 10000, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 99999, 0, 0, 0, 0, 0}};
	NegocioDeEmpresa N;
	N.MetrosCuadrados = 70;
	N.Alquiler = 50000;
	N.Estado = 1;
	G.Negocios.push_back(N);
	// States 0 and 3 add neither rent nor utilities, so the total below holds one rent of 50000
	// although three businesses are listed.
	N.Estado = 0;
	G.Negocios.push_back(N);
	N.Estado = 3;
	G.Negocios.push_back(N);
	G.TieneSede = true;
	G.Sede.Alquiler = 40000;
	G.Sede.MetrosCuadrados = 90;
	EmpleadoDeEmpresa P1;
	P1.Salario = 100000;
	G.Empleados = {P1, P1};
	// A laid-off worker costs no wage here, just the reduced contribution: in 2000 that is 30800 /
	// 4 = 7700 beside the colleague's 100000 + 30800.
	G.Empleados[1].EnErte = true;
	for (const auto& [Anio, Seguridad, Erte] : {std::tuple<int32_t, int64_t, int64_t>{2000, 30800, 7700}, {2013, 31400, 7850}, {2023, 32000, 8000}})
		EXPECT_EQ(G.GastosFijosDelMes(Anio),
		          10000 + 50000 + suministros_del_mes(Anio, 70) + 40000 + suministros_del_mes(Anio, 90) + 100000 + Seguridad + Erte)
			<< Anio;
}

TEST(PersonalDeEmpresaTest, ChannelsCostsAndHowManyCome)
{
	const std::tuple<uint8_t, int64_t, int32_t, int64_t> Costes[] = {
		{1, 100000, 1996, precio_indexado(1996, 12000)}, {4, 500000, 1996, 1080000}, {0, 500000, 1996, 0},
		{2, 500000, 2005, 0}, {3, 100000, 2005, precio_indexado(2005, 25000)}, {9, 100000, 2005, 0}};
	for (const auto& [Canal, Salario, Anio, Coste] : Costes) EXPECT_EQ(coste_de_canal(Canal, Salario, Anio), Coste) << int(Canal);
	EXPECT_EQ(texto_de_canal(2, 2002), "oficina del INEM");
	EXPECT_EQ(texto_de_canal(2, 2003), "oficina de empleo (SEPE)");
	EXPECT_EQ(texto_de_canal(1, 1996), "anuncio en el periodico");

	struct Caso
	{
		const char* Que;
		uint8_t Oficio, Canal;
		double VecesElSalario, Paro;
		int32_t Anio, Aspirantes;
	};
	// The salary ratio is capped at 2, and below 1 it falls faster than in proportion: half pay
	// counts 0.25, with a floor of 0.2. Unemployment stops counting at 0.35, and twelve is the
	// ceiling on applicants.
	const Caso Casos[] = {
		{"director general en la oficina de empleo al 20 %", 10, 2, 1, 0.2, 1996, 2},
		{"director general por consultora", 10, 4, 1, 0.2, 1996, 3},
		{"dependiente en el portal", 0, 3, 1, 0.05, 2005, 5},
		{"el doble del salario cuenta como 2", 0, 3, 2, 0.05, 2005, 11},
		{"el triple tambien", 0, 3, 3, 0.05, 2005, 11},
		{"la mitad cuenta 0,25", 0, 3, 0.5, 0.05, 2005, 1},
		{"menos no baja de 0,2", 0, 3, 0.3, 0.05, 2005, 1},
		{"el paro cuenta hasta el 35 %", 0, 0, 1, 0.9, 2005, 3},
		{"nunca mas de 12", 0, 3, 2, 0.35, 2005, 12},
		{"el portal no existe en 1999", 0, 3, 1, 0.2, 1999, 0},
	};
	for (const Caso& C : Casos)
	{
		const OfertaDeEmpleo O = oferta(C.Oficio, C.Canal, int64_t(double(salario_de_oficio(C.Oficio, C.Anio)) * C.VecesElSalario));
		EXPECT_EQ(O.NumeroDeAspirantes(C.Paro, C.Anio), C.Aspirantes) << C.Que;
	}
}

TEST(PersonalDeEmpresaTest, CandidatesComeFromTheOffersSeed)
{
	const OfertaDeEmpleo O = oferta(0, 3, salario_de_oficio(0, 2005), 100);
	ASSERT_EQ(O.NumeroDeAspirantes(0.35, 2005), 12);
	// Nobody comes on the day of publication; arrivals fall 1 to 7 days later, so by day 200 the
	// whole list is in.
	EXPECT_TRUE(aspirantes_llegados(O, 0.35, 100, 2005).empty());
	const std::vector<Aspirante> Todos = aspirantes_llegados(O, 0.35, 200, 2005);
	ASSERT_EQ(Todos.size(), 12u);
	for (int32_t I = 0; I < 12; ++I)
	{
		const Aspirante& A = Todos[size_t(I)];
		EXPECT_EQ(A, aspirante_de_oferta(O, I, 2005));
		// A person's name can be rebuilt from the id alone: its lowest bit gives the sex, odd for
		// a woman. The dismissal test does the same with id 41.
		EXPECT_EQ(A.Nombre, nombre_completo(A.Id, A.Id & 1));
		EXPECT_EQ(A.Mujer, (A.Id & 1) != 0);
		EXPECT_GE(A.Edad, 19);
		EXPECT_LE(A.Edad, 58);
		// Experience cannot start before 19: someone of 25 has at most 6 years of it.
		EXPECT_LE(A.Experiencia, A.Edad - 19);
		EXPECT_LE(A.Estudios, 3);
		EXPECT_GE(A.Talento, 5);
		EXPECT_LE(A.Talento, 99);
		EXPECT_GE(A.Actitud, 5);
		EXPECT_LE(A.Actitud, 99);
		EXPECT_EQ(A.SalarioPedido % 1000, 0);
		EXPECT_GE(A.SalarioPedido, salario_minimo(2005));
		EXPECT_GE(A.DiaDeLlegada, 101);
		EXPECT_LE(A.DiaDeLlegada, 107);
	}
	// Candidate 3 turned away: never listed again, the others keep their numbers and names.
	OfertaDeEmpleo Sin3 = O;
	// One bit per candidate number: bit 3 set gives the mask 8 and hides candidate 3. Numbers are
	// positions in the offer's own sequence, so a gap must not shift the rest.
	Sin3.Candidatos = 1u << 3;
	std::vector<Aspirante> Esperados = Todos;
	Esperados.erase(Esperados.begin() + 3);
	EXPECT_EQ(aspirantes_llegados(Sin3, 0.35, 200, 2005), Esperados);
	// Listed on the day they turn up.
	for (int32_t Dia = 100; Dia <= 108; ++Dia)
		for (const Aspirante& A : aspirantes_llegados(O, 0.35, Dia, 2005)) EXPECT_LE(A.DiaDeLlegada, Dia);
	// Another offer, other people.
	EXPECT_NE(aspirante_de_oferta(oferta(0, 3, salario_de_oficio(0, 2005), 100, 78), 0, 2005).Id, Todos[0].Id);
}

TEST(PersonalDeEmpresaTest, TheInterview)
{
	Aspirante A;
	A.Id = 12345;
	A.Nombre = "Ana Gil Ruiz";
	A.Edad = 30;
	A.Experiencia = 6;
	A.Estudios = 2;
	A.Talento = 80;
	A.Actitud = 45;
	A.SalarioPedido = 140000;
	Entrevista E = empezar_entrevista(A);
	// The opening estimates are 50, not the true 80 and 45, but the wide margins still contain
	// both values.
	EXPECT_EQ(E.TalentoVisto, 50);
	EXPECT_EQ(E.MargenDeTalento, 35);
	EXPECT_EQ(E.ActitudVista, 50);
	EXPECT_EQ(E.MargenDeActitud, 40);
	EXPECT_EQ(E.Dialogo, std::vector<std::string>{"Ana Gil Ruiz, 30 anos, 6 de experiencia."});
	// Each question narrows its estimate around the true value; a wider one or a repeat changes nothing.
	struct Paso
	{
		uint8_t Pregunta;
		const char* Respuesta;
		int32_t MargenDeTalento, MargenDeActitud;
	};
	// Margins fall and do not grow back: question 0 gives 20, question 1 gives 8, and asking 0
	// again leaves 8. Number 6 lies past the last question and answers with an empty string, yet
	// it is recorded like the others.
	const Paso Pasos[] = {
		{0, "Explica con detalle lo que llevaba y lo que mejoro en cada sitio, con cifras.", 20, 40},
		{1, "Resuelve el caso enseguida y propone algo que no se nos habia ocurrido.", 8, 40},
		{0, "Explica con detalle lo que llevaba y lo que mejoro en cada sitio, con cifras.", 8, 40},
		{2, "Ha mirado lo que hacemos y quiere estabilidad.", 8, 18},
		{3, "Se adapta a los turnos si se le avisa con tiempo.", 8, 18},
		{5, "Su ultimo encargado dice que cumplia, sin mas.", 8, 7},
		{4, "Pide 140.000 pts brutos al mes.", 8, 7},
		{6, "", 8, 7},
	};
	for (const Paso& P : Pasos)
	{
		// Kept from before the question, so that an answer which narrows nothing can be shown to
		// leave the estimate as it was.
		const int32_t Talento = E.TalentoVisto, Actitud = E.ActitudVista;
		const int32_t MT = E.MargenDeTalento, MA = E.MargenDeActitud;
		EXPECT_EQ(E.Preguntar(P.Pregunta, 1996), P.Respuesta) << int(P.Pregunta);
		EXPECT_EQ(E.Dialogo.back(), P.Respuesta);
		EXPECT_TRUE(E.Preguntas & (1u << P.Pregunta));
		EXPECT_EQ(E.MargenDeTalento, P.MargenDeTalento) << int(P.Pregunta);
		EXPECT_EQ(E.MargenDeActitud, P.MargenDeActitud) << int(P.Pregunta);
		EXPECT_LE(std::abs(E.TalentoVisto - A.Talento), E.MargenDeTalento);
		if (E.MargenDeActitud < 40) { EXPECT_LE(std::abs(E.ActitudVista - A.Actitud), E.MargenDeActitud); }
		if (E.MargenDeTalento == MT) { EXPECT_EQ(E.TalentoVisto, Talento); }
		if (E.MargenDeActitud == MA) { EXPECT_EQ(E.ActitudVista, Actitud); }
	}
	EXPECT_TRUE(E.SalarioConocido);
	EXPECT_EQ(E.Dialogo.size(), 9u);
	// Estimates stay within 0-100.
	int32_t Est = 50, Margen = 40;
	afinar_estimacion(Est, Margen, 99, 25, 50);
	EXPECT_EQ(Est, 100);
	EXPECT_EQ(Margen, 25);
	// A negative margin is ignored; taken as a narrower one it would turn the 25 into -1.
	afinar_estimacion(Est, Margen, 3, -1, 50);
	EXPECT_EQ(Margen, 25);
}

TEST(PersonalDeEmpresaTest, TheCandidatesAnswer)
{
	Aspirante A;
	A.SalarioPedido = 1000000;
	const std::string Contra = "Me interesa, pero por menos de " + texto_de_dinero(2005, 1000000) + " no me compensa.";
	struct Caso
	{
		int64_t Salario;
		bool Indefinido, Acepta;
		int64_t Contraoferta;
		std::string Texto;
	};
	// On a permanent contract 953000 is enough against 1000000 asked, while 910000 brings a
	// counteroffer at the full sum; 860000 on a temporary one gets a flat no. A wage under the
	// legal minimum is turned down for that reason, with no counteroffer.
	const Caso Casos[] = {
		{1000000, false, true, 0, "Acepto. Cuando empiezo?"},
		{953000, true, true, 0, "Acepto. Cuando empiezo?"},
		{910000, true, false, 1000000, Contra},
		{900000, false, false, 1000000, Contra},
		{860000, false, false, 0, "Lo siento, tengo otra oferta mejor."},
		{salario_minimo(2005) - 1, true, false, 0, "Eso es menos del salario minimo: no es legal."},
	};
	for (const Caso& C : Casos)
	{
		const RespuestaDeAspirante R = respuesta_del_aspirante(A, C.Salario, C.Indefinido, 2005);
		EXPECT_EQ(R.Acepta, C.Acepta) << C.Salario;
		EXPECT_EQ(R.Contraoferta, C.Contraoferta) << C.Salario;
		EXPECT_EQ(R.Texto, C.Texto) << C.Salario;
	}
}

TEST(PersonalDeEmpresaTest, PublishingHiringAndDismissing)
{
	// Refused: a channel not yet there, one not in the table, a trade not in the table, no company.
	for (int Caso = 0; Caso < 4; ++Caso)
	{
		Empresa E = empresa(1000000);
		E.Existe = Caso != 3;
		const Empresa Antes = E;
		std::vector<SucesoDeEmpresa> S;
		// Each case spoils one thing: channel 3 does not exist yet on day 100, and channel 5 and
		// trade 11 are not in the tables. Case 3 keeps the arguments valid and takes away the
		// company instead.
		EXPECT_EQ(E.PublicarOferta(Caso == 2 ? 11 : 1, 5, 118000, Caso == 0 ? 3 : Caso == 1 ? 5 : 1, true, 100, S), 0u) << Caso;
		EXPECT_EQ(E, Antes) << Caso;
		EXPECT_TRUE(S.empty());
	}
	Empresa E = empresa(1000000);
	std::vector<SucesoDeEmpresa> S;
	const uint32_t Id = E.PublicarOferta(1, 5, 118000, 1, false, 100, S);
	ASSERT_EQ(Id, 7u);
	EXPECT_EQ(E.SiguienteId, 8u);
	EXPECT_EQ(E.Caja, 1000000 - precio_indexado(1996, 12000));
	EXPECT_EQ(E.Movimientos.back().Concepto, "Oferta de empleo: camarero");
	ASSERT_EQ(E.Ofertas.size(), 1u);
	// Publishing another offer may move the list's elements, so O must not be read after the next
	// PublicarOferta; later lines index E.Ofertas again.
	const OfertaDeEmpleo& O = E.Ofertas[0];
	// The seed mixes the company's DiaDeAlta of 3, the offer's id 7 and the day 100. Being spelled
	// out here, the mix cannot change unnoticed.
	EXPECT_EQ(O.SemillaDeCandidatos, mezcla64((3ull * 1048576) ^ (7ull * 1041786) ^ 100ull));
	EXPECT_FALSE(O.Indefinido);
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0], (SucesoDeEmpresa{100, 6, "Publicada una oferta de camarero (118.000 pts al mes) en anuncio en el periodico.", -12000}));
	// A poster costs nothing: no movement.
	const size_t Movimientos = E.Movimientos.size();
	ASSERT_NE(E.PublicarOferta(0, 5, 112000, 0, true, 100, S), 0u);
	EXPECT_EQ(E.Movimientos.size(), Movimientos);

	// Hiring fills the offer once; a temporary contract runs a year.
	Aspirante A = aspirante_de_oferta(E.Ofertas[0], 0, 1996);
	A.Actitud = 60;
	EXPECT_FALSE(E.Contratar(99, A, 118000, 120, S));
	ASSERT_TRUE(E.Contratar(Id, A, 118000, 120, S));
	// The contract ends on 120 + 365 = 485, and satisfaction starts at attitude plus 10, here 70.
	// The attitude of 200 further down shows the cap at 100.
	EXPECT_EQ(E.Empleados.back(), (EmpleadoDeEmpresa{A.Id, 1, 5, 118000, 120, 485, A.Talento, 60, 70, 0, false}));
	EXPECT_TRUE(E.Ofertas[0].Cubierta);
	EXPECT_EQ(S.back().Texto, "Contratado " + A.Nombre + " como camarero (temporal, 118.000 pts al mes).");
	EXPECT_EQ(S.back().Importe, 0);
	EXPECT_FALSE(E.Contratar(Id, A, 118000, 121, S));
	Aspirante Fijo = aspirante_de_oferta(E.Ofertas[1], 0, 1996);
	Fijo.Actitud = 200;
	ASSERT_TRUE(E.Contratar(E.Ofertas[1].Id, Fijo, 112000, 120, S));
	EXPECT_EQ(E.Empleados.back().FinDeContrato, -1);
	EXPECT_EQ(E.Empleados.back().Satisfaccion, 100);

	// Severance by contract, kind and year's law.
	struct Caso
	{
		const char* Que;
		bool Temporal, Procedente;
		double Anios;
		int32_t Anio;
		double Indemnizacion, Margen;
	};
	// Gross pay per day, 150000 * 12 / 365 = 4931.51, because severance is counted in days of pay
	// per year served.
	const double G = 150000.0 * 12 / 365;
	// Caps are in months of pay: 20 years at 20 days come to about 1972600, so the cap of 12 *
	// 150000 = 1800000 applies. The 39452 of the second case is 8 days. Capped and zero results
	// carry margin 0.
	const Caso Casos[] = {
		{"temporal en 2000", true, false, 1, 2000, 0, 0},
		{"temporal en 2001, un ano", true, false, 1, 2001, 39452, 60},
		{"temporal en 2015, un ano", true, false, 1, 2015, 12 * G, 90},
		{"fijo procedente, un ano", false, true, 1, 2005, 20 * G, 150},
		{"fijo procedente, tope de 12 meses", false, true, 20, 2005, 1800000, 0},
		{"fijo improcedente hasta 2011, tope de 42", false, false, 30, 2005, 6300000, 0},
		{"fijo improcedente desde 2012, un ano", false, false, 1, 2013, 33 * G, 250},
		{"fijo improcedente desde 2012, tope de 24", false, false, 40, 2013, 3600000, 0},
	};
	for (const Caso& C : Casos)
	{
		Empresa D = empresa(10000000);
		const int32_t Dia = dia_del_anio(C.Anio);
		EmpleadoDeEmpresa P;
		P.Id = 41;
		P.Salario = 150000;
		P.DiaDeAlta = Dia - int32_t(std::lround(C.Anios * 365.25));
		P.FinDeContrato = C.Temporal ? P.DiaDeAlta + 365 : -1;
		D.Empleados = {P, P};
		// Two workers alike but for the id, so the one left over proves that the right one was
		// removed.
		D.Empleados[1].Id = 42;
		std::vector<SucesoDeEmpresa> S2;
		EXPECT_FALSE(D.Despedir(43, false, Dia, S2));
		ASSERT_TRUE(D.Despedir(41, C.Procedente, Dia, S2)) << C.Que;
		const int64_t Pagado = 10000000 - D.Caja;
		EXPECT_NEAR(double(Pagado), C.Indemnizacion, C.Margen) << C.Que;
		// Nothing to pay means no entry in the accounts, yet the event is still reported.
		EXPECT_EQ(D.Movimientos.size(), Pagado ? 1u : 0u) << C.Que;
		ASSERT_EQ(D.Empleados.size(), 1u);
		EXPECT_EQ(D.Empleados[0].Id, 42u);
		ASSERT_EQ(S2.size(), 1u);
		EXPECT_EQ(S2[0].Tipo, 8);
		EXPECT_EQ(S2[0].Importe, -Pagado);
		EXPECT_EQ(S2[0].Texto, "Despedido " + nombre_completo(41, true) + ": " + texto_de_dinero(C.Anio, Pagado) + " de indemnizacion.");
	}
}

TEST(OperacionesDeEmpresaTest, EveryOperationsRecordTravelsInTheSaveLines)
{
	Empresa E;
	std::vector<SucesoDeEmpresa> S;
	E.DarDeAltaComoAutonomo(nombre_de_empresa_nueva(Entorno.Semilla), 400000000, 0, 10, S);
	ASSERT_TRUE(E.Constituir(1, 11, S));
	const uint32_t Bar = E.AbrirNegocio(Entorno, 6, 0, {false, 4242}, 12, S);
	ASSERT_NE(Bar, 0u);
	ASSERT_NE(E.AbrirNegocio(Entorno, 2, 2, {true, 0}, 12, S), 0u);
	ASSERT_TRUE(E.AbrirOficina(Entorno, 2, 90, false, 13, S));
	ASSERT_TRUE(E.ConstruirSede(Entorno, 2, 900, 14, S));
	const DecisionDelBanco D = decision_del_banco(E, {6000000, 84, 8000000, 2000000, 0, 0, 300000}, 0, 1996);
	ASSERT_TRUE(D.Concedido);
	E.FirmarPrestamo(D, 84, 0, 15);
	const uint32_t Oferta = E.PublicarOferta(1, Bar, 118000, 2, true, 16, S);
	ASSERT_NE(Oferta, 0u);
	const std::vector<Aspirante> Llegados = aspirantes_llegados(E.Ofertas.back(), 0.35, 60, 1996);
	ASSERT_FALSE(Llegados.empty());
	ASSERT_TRUE(E.Contratar(Oferta, Llegados[0], 118000, 60, S));
	ASSERT_GT(E.AmpliarCapital(Entorno, 150, 2, true, 61, S), 0);
	// Walks the Plazas until one purchase succeeds. The break leaves just the inner loop; the size
	// check in the outer condition then ends the search. A failed purchase moves on to the next
	// offer.
	for (uint32_t M = 0; M < Entorno.Plazas.size() && E.Negocios.size() < 3; ++M)
		for (const NegocioEnTraspaso& O : negocios_en_traspaso(E, Entorno, M, 62))
			if (E.ComprarNegocioEnMarcha(Entorno, O, 62, S)) break;
	ASSERT_EQ(E.Negocios.size(), 3u);
	// Closing one business puts the closed state into the save lines as well, beside the others.
	E.CerrarNegocio(E.Negocios[1], Entorno, 63, true, S);
	// Every id came from the one counter, each once.
	std::vector<uint64_t> Ids;
	for (const NegocioDeEmpresa& N : E.Negocios) Ids.push_back(N.Id);
	for (const OfertaDeEmpleo& O : E.Ofertas) Ids.push_back(O.Id);
	for (const PrestamoDeEmpresa& P : E.Prestamos) Ids.push_back(P.Id);
	// adjacent_find compares neighbours, so equal ids must first be sorted together; the last one
	// is then also the highest.
	std::sort(Ids.begin(), Ids.end());
	EXPECT_EQ(std::adjacent_find(Ids.begin(), Ids.end()), Ids.end());
	EXPECT_LT(Ids.back(), E.SiguienteId);

	VidaDelJugador V;
	Releer(lineas_de_empresa(E), [&V](std::string_view K, std::string_view Va) { return leer_linea_de_empresa(K, Va, V); });
	// The company read back is compared with a rounded copy, since a quality such as 0.61234
	// returns as 0.612.
	Empresa Esperada = E;
	// Quality travels in per mille.
	for (NegocioDeEmpresa& N : Esperada.Negocios) N.Calidad = std::floor(N.Calidad * 1000 + 0.5) / 1000;
	EXPECT_EQ(V.Empresa, Esperada);
}

TEST(OperacionesDeEmpresaTest, TheDaysCarryOnWhatTheOperationsStarted)
{
	Empresa E;
	std::vector<SucesoDeEmpresa> S;
	E.DarDeAltaComoAutonomo("Hermanos Gil", 200000000, 0, 10, S);
	E.UltimoDiaProcesado = 10;
	const uint32_t Bar = E.AbrirNegocio(Entorno, 6, 0, {}, 10, S);
	const NegocioEnTraspaso O = {7, 2, 9000000, 200000, 0.6, 5};
	const uint32_t Comprado = E.ComprarNegocioEnMarcha(Entorno, O, 10, S);
	ASSERT_TRUE(E.AbrirOficina(Entorno, 0, 90, false, 10, S));
	const DecisionDelBanco D = decision_del_banco(E, {3000000, 24, 3000000, 3000000, 0, 0, 900000}, 0, 1996);
	ASSERT_TRUE(D.Concedido);
	E.FirmarPrestamo(D, 24, 0, 10);
	ASSERT_NE(Bar, 0u);
	ASSERT_NE(Comprado, 0u);
	// Looks a business up by id, not by position; -1 means it is not in the list and matches no
	// state.
	const auto Estado = [&E](uint32_t Id) {
		for (const NegocioDeEmpresa& N : E.Negocios)
			if (N.Id == Id) return int(N.Estado);
		return -1;
	};
	// Both values are read before the days start to run, since advancing the company may change
	// DiaPrevisto.
	const int32_t Licencia = E.Negocios[0].DiaPrevisto, Obra = ficha_de_negocio(6).DiasDeObra;
	for (int32_t Dia = 11; Dia <= Licencia + Obra; ++Dia)
	{
		E.AvanzarDia(Entorno, Dia);
		// The change of holder of a running business takes 20 days and it goes on trading.
		EXPECT_EQ(Estado(Comprado), Dia < 30 ? 0 : 2) << Dia;
		// The head office opens thirty days after day 10: state 1 through day 39, state 2 from day
		// 40.
		EXPECT_EQ(E.Sede.Estado, Dia < 40 ? 1 : 2) << Dia;
		// Licence, works and trading follow each other as states 0, 1 and 2; each begins on the
		// very day the previous one runs out.
		EXPECT_EQ(Estado(Bar), Dia < Licencia ? 0 : Dia < Licencia + Obra ? 1 : 2) << Dia;
		// Integer division gives the instalments paid so far: day 39 gives 29 / 30 = 0, day 40
		// gives 1, day 70 gives 2.
		EXPECT_EQ(E.Prestamos[0].CuotasPagadas, (Dia - 10) / 30) << Dia;
	}
	EXPECT_GT(E.Negocios[1].VentasAcumuladas, 0);
}
