// The company run by its management: the founding share, the weekly and monthly calendar,
// the style's limits, dividends, the administrator's pay, staffing and offers, and the same
// run from the same start.
#include "Calendario/fecha_civil.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/gestion_de_empresa.h"
#include "Empresas/precios_y_salarios.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Built once with seed 1 and const, so the tests that use it cannot disturb one another
	// through it.
	const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
	constexpr TipoDeLocal Bar = 6, Supermercado = 1;

	// The first game day that falls on that date.
	int32_t dia_de(int32_t Anio, int32_t Mes, int32_t DiaDelMes)
	{
		// The scan covers about 54 years of days and gives -1 when the date is not among them.
		// Callers must ask for dates inside that range: semanal_desde would walk on from -1 to day
		// 3 without complaint.
		for (int32_t D = 0; D < 20000; ++D)
			if (fecha_de_dia(D) == FechaCivil{DiaDelMes, Mes, Anio}) return D;
		return -1;
	}

	// The first weekly day (d mod 7 = 3) on or after that one.
	int32_t semanal_desde(int32_t D)
	{
		while (D % 7 != 3) ++D;
		// Day 400 leaves remainder 1, so the answer is 402. A day that is already weekly comes
		// back unchanged.
		return D;
	}

	Empresa empresa(int64_t Caja)
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.Caja = Caja;
		// Above the ids written by hand for businesses and offers (1 to 15), so that ids counted
		// from here do not run into them.
		E.SiguienteId = 50;
		return E;
	}

	NegocioDeEmpresa negocio(uint32_t Id, TipoDeLocal Tipo, int64_t ResultadoMesAnterior = 0)
	{
		NegocioDeEmpresa N;
		N.Id = Id;
		N.Tipo = Tipo;
		// State 2 is an open business, the value CerrarPerdedores has to leave alone when it
		// closes nothing.
		N.Estado = 2;
		N.DiaDeApertura = 0;
		N.ResultadoMesAnterior = ResultadoMesAnterior;
		return N;
	}

	// With the savings at zero by default, a test can read G.Ahorros afterwards as exactly what
	// the owner was paid.
	GestionDeEmpresa gestion(EstiloDeGestion Estilo, int64_t Ahorros = 0)
	{
		GestionDeEmpresa G;
		G.Estilo = Estilo;
		G.Ahorros = Ahorros;
		return G;
	}

	// Keeps the order of E.Ofertas, so comparing the result with a list also checks which trade
	// was asked for first.
	std::vector<uint8_t> oficios_para(const Empresa& E, uint32_t Destino)
	{
		std::vector<uint8_t> R;
		for (const OfertaDeEmpleo& O : E.Ofertas)
			if (O.Destino == Destino && !O.Cubierta) R.push_back(O.Oficio);
		return R;
	}
}

TEST(GestionDeEmpresaTest, TheOwnShareFollowsTheStyleAndTheCreditCrunch)
{
	// Shares are in thousandths: 400 is 40 %. The rows stand on both sides of the crunch: 2008 and
	// 2014 still tell the styles apart, while 2010 and 2013 ask 400 of all three.
	struct Caso { EstiloDeGestion Estilo; int32_t Anio; int32_t Fundar, Abrir; };
	for (const Caso& C : {Caso{0, 1997, 400, 300}, Caso{1, 1997, 270, 300}, Caso{2, 1997, 270, 260}, Caso{0, 2008, 400, 300},
	                      Caso{0, 2010, 400, 400}, Caso{1, 2010, 400, 400}, Caso{2, 2013, 400, 400}, Caso{2, 2014, 270, 260}})
	{
		EXPECT_EQ(cuota_para_fundar(C.Estilo, C.Anio), C.Fundar) << int(C.Estilo) << " " << C.Anio;
		EXPECT_EQ(cuota_para_abrir(C.Estilo, C.Anio), C.Abrir) << int(C.Estilo) << " " << C.Anio;
	}
}

TEST(GestionDeEmpresaTest, FoundingTakesOnlyAPlanTheSavingsCarry)
{
	struct Caso { EstiloDeGestion Estilo; int32_t Anio; int64_t Ahorros, Tope; };
	// Savings / own share: 3,000,000 / 0.4 for the prudent in 1997; 40 % of every style in 2010.
	for (const Caso& C : {Caso{0, 1997, 3000000, 7500000}, Caso{1, 1997, 2700000, 10000000}, Caso{2, 1997, 2700000, 10000000},
	                      Caso{0, 2010, 4000000, 10000000}, Caso{1, 2010, 4000000, 10000000}, Caso{2, 2010, 4000000, 10000000}})
	{
		SCOPED_TRACE(testing::Message() << int(C.Estilo) << " " << C.Anio);
		const int32_t Dia = semanal_desde(dia_de(C.Anio, 3, 1));
		GestionDeEmpresa G = gestion(C.Estilo, C.Ahorros);
		G.Garantia = 50000000;
		// Asks the same search, on the same day and with the cap worked out by hand, which plan is
		// best. It has to run before FundarConPrestamo, which changes the savings in G. Comparing
		// with its answer avoids fixing a type and a town in the table.
		const EstudioDeNegocio Esperado = G.MejorApertura(Empresa{}, Entorno, Dia, C.Tope);
		ASSERT_GE(Esperado.Inversion, 1);
		ASSERT_LE(Esperado.Inversion, C.Tope);
		Empresa E;
		std::vector<SucesoDeEmpresa> S;
		G.FundarConPrestamo(E, Entorno, Dia, S);
		ASSERT_FALSE(S.empty());
		// Both outcomes are valid for a row. A refusal must leave the savings whole, and the loop
		// has to move on there because the checks further down index a business and a loan that
		// would not exist.
		if (!E.Existe)
		{
			// Only the bank may stop it, and it says so.
			EXPECT_EQ(S.back().Tipo, 20);
			EXPECT_EQ(G.NegativasDelBanco, 1);
			EXPECT_EQ(G.Ahorros, C.Ahorros);
			continue;
		}
		ASSERT_EQ(E.Negocios.size(), 1u);
		EXPECT_EQ(E.Negocios[0].Tipo, Esperado.Tipo);
		EXPECT_EQ(E.Negocios[0].Municipio, Esperado.Municipio);
		EXPECT_EQ(E.NegocioDelTitular, E.Negocios[0].Id);
		EXPECT_EQ(E.UltimoDiaProcesado, Dia);
		EXPECT_EQ(G.DiaDeFundacion, Dia);
		// Trabaja is what brings in the outside wage each month, and the founder gives it up to
		// stand in the new business.
		EXPECT_FALSE(G.Trabaja);
		// Nine tenths of the savings go into the company: 3,000,000 leaves 300,000. The
		// expectation subtracts the truncated nine tenths instead of taking a tenth, so that
		// rounding falls on the same side.
		EXPECT_EQ(G.Ahorros, C.Ahorros - C.Ahorros * 9 / 10);
		ASSERT_EQ(E.Prestamos.size(), 1u);
		EXPECT_EQ(E.Prestamos[0].PlazoMeses, 84);
		// The bank changes from 2012 on; the rows use 1997 and 2010, so each expects 0.
		EXPECT_EQ(E.Prestamos[0].Banco, C.Anio >= 2012 ? 1 : 0);
	}
	// Savings too small for any plan: nothing happens, not even a word from the bank.
	GestionDeEmpresa G = gestion(0, 1000);
	Empresa E;
	std::vector<SucesoDeEmpresa> S;
	G.FundarConPrestamo(E, Entorno, semanal_desde(400), S);
	EXPECT_FALSE(E.Existe);
	EXPECT_TRUE(S.empty());
}

TEST(GestionDeEmpresaTest, WeeklyDecisionsFallOnDaysThreeTenSeventeen)
{
	// Primero is the day of the first event of type 19, the owner leaving the counter, or -1 if
	// there is none. Both ends of the range are played: 3 to 3 finds day 3, while 11 to 16 fits
	// between two weekly days and finds nothing.
	struct Caso { int32_t Desde, Hasta, Primero; };
	for (const Caso& C : {Caso{0, 0, -1}, Caso{0, 9, 3}, Caso{4, 20, 10}, Caso{3, 3, 3}, Caso{11, 17, 17}, Caso{11, 16, -1}})
	{
		// The owner leaves the counter of the first business on the first weekly day with three open.
		Empresa E = empresa(1000000000);
		E.Negocios = {negocio(1, Bar), negocio(2, Bar), negocio(3, Bar)};
		E.NegocioDelTitular = 1;
		E.DirigeElTitular = false;
		// The company stands at the eve of the first day played, so the run starts with no gap to
		// catch up.
		E.UltimoDiaProcesado = C.Desde - 1;
		GestionDeEmpresa G = gestion(GestionAmbiciosa);
		for (int32_t D = C.Desde; D <= C.Hasta; ++D) G.GestionarDia(E, Entorno, D);
		// GestionarDia leaves its events in G.Sucesos, unlike the single steps tested below, which
		// write to the vector they are handed.
		const auto It = std::find_if(G.Sucesos.begin(), G.Sucesos.end(), [](const SucesoDeEmpresa& S) { return S.Tipo == 19; });
		EXPECT_EQ(It == G.Sucesos.end() ? -1 : It->Dia, C.Primero) << C.Desde << "-" << C.Hasta;
	}
}

TEST(GestionDeEmpresaTest, ALiquidatedCompanyKeepsTheOwnersMonthAndTheOfferCleaningOnly)
{
	// Steps from one weekly day to the next until one is also the first of a month, so that a
	// single GestionarDia call has both the monthly and the weekly work due.
	const int32_t Dia = [] {
		for (int32_t D = 3;; D += 7)
			if (fecha_de_dia(D).Dia == 1) return D;
	}();
	const int32_t Y = anio_de_empresa(Dia);
	// Multiplying before dividing matters, as both divisions truncate. At an unindexed 3400 the
	// pay would be 3400 * 1870 / 100 = 63,580. Living costs take 45 % of the minimum wage.
	const int64_t Paga = int64_t(precio_indexado(Y, 3400)) * 1870 / 100, Vida = salario_minimo(Y) * 45 / 100;
	struct Caso { bool Liquidada, Trabaja; int64_t Ahorros, Quedan; };
	// The row with 1000 saved and no wage ends at 0: living costs empty the savings but never push
	// them below zero. The last row is the control, a live company whose owner has the same month.
	for (const Caso& C : {Caso{true, true, 1000000, 1000000 + Paga - Vida}, Caso{true, false, 1000, 0}, Caso{true, false, 1000000, 1000000 - Vida},
	                      Caso{false, true, 1000000, 1000000 + Paga - Vida}})
	{
		Empresa E = empresa(1000000000);
		E.Liquidada = C.Liquidada;
		// The same three businesses that make the owner leave the counter in the weekly test, so
		// his staying put can be blamed on the liquidation alone.
		E.Negocios = {negocio(1, Bar), negocio(2, Bar), negocio(3, Bar)};
		E.NegocioDelTitular = 1;
		E.DirigeElTitular = false;
		E.UltimoDiaProcesado = Dia - 1;
		OfertaDeEmpleo Cubierta, Abierta;
		Cubierta.Id = 5, Cubierta.Cubierta = true;
		Abierta.Id = 6, Abierta.DiaDePublicacion = Dia;
		E.Ofertas = {Cubierta, Abierta};
		GestionDeEmpresa G = gestion(GestionPrudente, C.Ahorros);
		G.Trabaja = C.Trabaja;
		G.GestionarDia(E, Entorno, Dia);
		EXPECT_EQ(G.Ahorros, C.Quedan) << C.Liquidada << C.Trabaja;
		// The covered offer is gone, the open one kept first (the weekly round may add more after it).
		ASSERT_FALSE(E.Ofertas.empty());
		EXPECT_EQ(E.Ofertas[0].Id, 6u);
		// Also requires the live company's weekly round to publish at least one offer.
		EXPECT_EQ(E.Ofertas.size() == 1, C.Liquidada);
		// No weekly round: the owner stays behind the counter.
		EXPECT_EQ(E.NegocioDelTitular, C.Liquidada ? 1u : 0u);
	}
}

TEST(GestionDeEmpresaTest, TheRecklessNeverClosesNeverTakesAnOfficeAndHiresTemporarily)
{
	struct Cierre { EstiloDeGestion Estilo; int32_t Meses; int64_t Acumulado; uint8_t Estado; };
	// Each limit is tried one month short and on the mark: the prudent close at 5 months of
	// losses, the next style at 8, and the reckless not even at 200. An accumulated result of 100
	// instead of 0 turns the final state from 3 into 4.
	for (const Cierre& C : {Cierre{0, 4, 0, 2}, Cierre{0, 5, 0, 3}, Cierre{0, 5, 100, 4}, Cierre{1, 7, 0, 2}, Cierre{1, 8, 0, 3}, Cierre{2, 200, 0, 2}})
	{
		Empresa E = empresa(10000000);
		E.Negocios = {negocio(1, Bar), negocio(2, Bar)};
		E.Negocios[1].MesesEnPerdidas = C.Meses;
		E.Negocios[1].ResultadoAcumulado = C.Acumulado;
		GestionDeEmpresa G = gestion(C.Estilo);
		std::vector<SucesoDeEmpresa> S;
		// Day 400 is not a weekly day (400 mod 7 = 1). Called directly, the step does its work
		// anyway; keeping to the calendar is up to GestionarDia.
		G.CerrarPerdedores(E, Entorno, 400, S);
		EXPECT_EQ(E.Negocios[1].Estado, C.Estado) << int(C.Estilo) << " " << C.Meses;
		EXPECT_EQ(E.Negocios[0].Estado, 2);
	}
	struct Estilo { EstiloDeGestion Estilo; bool Sede, Indefinido; int64_t PorCiento; };
	for (const Estilo& C : {Estilo{0, true, true, 105}, Estilo{1, true, true, 100}, Estilo{2, false, false, 100}})
	{
		Empresa E = empresa(2000000000);
		for (uint32_t I = 1; I <= 5; ++I) E.Negocios.push_back(negocio(I, Bar));
		GestionDeEmpresa G = gestion(C.Estilo);
		std::vector<SucesoDeEmpresa> S;
		G.DecidirSede(E, Entorno, 400, 0, S);
		EXPECT_EQ(E.TieneSede, C.Sede) << int(C.Estilo);
		G.PublicarSiHaceFalta(E, 1, 2, 400, S);
		ASSERT_EQ(E.Ofertas.size(), 1u);
		EXPECT_EQ(E.Ofertas[0].Indefinido, C.Indefinido);
		// The prudent offer 5 % over the trade's wage: 105,000 where the trade earns 100,000.
		EXPECT_EQ(E.Ofertas[0].Salario, salario_de_oficio(1, anio_de_empresa(400)) * C.PorCiento / 100);
		// An offer of that trade for that place is open: no second one.
		G.PublicarSiHaceFalta(E, 1, 2, 401, S);
		EXPECT_EQ(E.Ofertas.size(), 1u);
	}
}

TEST(GestionDeEmpresaTest, TheJulyDividendIsCutToHalfWhatTheCashHasOverTheReserve)
{
	const int32_t Julio = dia_de(1998, 7, 3);
	struct Caso { EstiloDeGestion Estilo; int32_t Dia; int64_t Caja, Reserva, Pagado; };
	// The whole dividend here is 1,000,000. With 2,000,000 in cash and a reserve of 1,000,000,
	// half the surplus is 500,000 and that is paid; with 10,000,000 and no reserve, half is
	// 5,000,000 and nothing is cut. Cash below the reserve pays nothing, and so does the eighth of
	// July.
	for (const Caso& C : {Caso{0, Julio, 100, 1000000, 0}, Caso{0, Julio, 10000000, 0, 1000000}, Caso{0, Julio, 2000000, 1000000, 500000},
	                      Caso{1, Julio, 10000000, 0, 0}, Caso{0, Julio + 5, 10000000, 0, 0}})
	{
		Empresa E = empresa(C.Caja);
		E.Ejercicios.push_back({1997, 9000000, 4000000, 0, 0, 1, 2, 5000000});
		GestionDeEmpresa G = gestion(C.Estilo);
		std::vector<SucesoDeEmpresa> S;
		G.RepartirDividendos(E, Entorno, C.Dia, C.Reserva, S);
		EXPECT_EQ(E.Caja, C.Caja - C.Pagado) << C.Caja << " " << C.Reserva;
		// What leaves the cash reaches the savings in full, and the same figure is noted in the
		// last financial year. A dividend of zero raises no event.
		EXPECT_EQ(G.Ahorros, C.Pagado);
		EXPECT_EQ(S.size(), C.Pagado > 0 ? 1u : 0u);
		EXPECT_EQ(E.Ejercicios.back().Dividendo, C.Pagado);
	}
}

TEST(GestionDeEmpresaTest, TheAdministratorIsPaidOnceAMonthFromLastMonthsResult)
{
	const int32_t Septiembre = dia_de(1996, 9, 2);
	const int64_t Encargado = salario_de_oficio(3, 1996);
	struct Caso { EstiloDeGestion Estilo; int32_t Dia; int64_t Resultado, Pago; };
	// The first two styles take 40 % of last month's result, capped at a manager's wage: 300,000
	// gives at most 120,000. The reckless row expects 450,000 of 1,000,000, written without that
	// cap. Six days later, or after a loss, nothing is paid.
	for (const Caso& C : {Caso{0, Septiembre, 1000000, std::min<int64_t>(400000, Encargado)}, Caso{1, Septiembre, 300000, std::min<int64_t>(120000, Encargado)},
	                      Caso{2, Septiembre, 1000000, 450000}, Caso{0, Septiembre + 6, 1000000, 0}, Caso{0, Septiembre, -200000, 0}})
	{
		Empresa E = empresa(100000000);
		// The second half is found by subtraction so that the two add up exactly even for an odd
		// result. The pay must come from the sum of both businesses.
		E.Negocios = {negocio(1, Bar, C.Resultado / 2), negocio(2, Bar, C.Resultado - C.Resultado / 2)};
		GestionDeEmpresa G = gestion(C.Estilo);
		std::vector<SucesoDeEmpresa> S;
		G.CuidarLaCaja(E, C.Dia, 0, S);
		EXPECT_EQ(G.Ahorros, C.Pago) << int(C.Estilo) << " " << C.Dia;
		EXPECT_EQ(E.Caja, 100000000 - C.Pago);
	}
}

TEST(GestionDeEmpresaTest, BusinessesGetTheirStaffAndTheirManagers)
{
	// Primera and Segunda are the trades on offer at the last business after one round and after
	// another a week later. EmpleadoEn 0 means nobody is employed.
	struct Caso { const char* Nombre; std::vector<TipoDeLocal> Tipos; uint32_t Titular, EmpleadoEn; std::vector<uint8_t> Primera, Segunda; };
	const Caso Casos[] = {
		{"owner and one employee fill a bar", {Bar}, 1, 1, {}, {}},
		{"the owner alone asks for a waiter", {Bar}, 1, 0, {1}, {1}},
		{"the third business asks for its manager first", {Bar, Bar, Bar}, 1, 0, {3}, {3, 1}},
		{"a supermarket asks for a shop director", {Bar, Bar, Supermercado}, 1, 0, {8}, {8, 0}},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(100000000);
		for (size_t I = 0; I < C.Tipos.size(); ++I) E.Negocios.push_back(negocio(uint32_t(I + 1), C.Tipos[I]));
		E.NegocioDelTitular = C.Titular;
		// A waiter (trade 1) placed in that business; with the owner he makes up the two people a
		// bar needs.
		if (C.EmpleadoEn) E.Empleados.push_back({77, 1, C.EmpleadoEn, 118000});
		GestionDeEmpresa G = gestion(GestionPrudente);
		std::vector<SucesoDeEmpresa> S;
		// The owner stands in business 1, so in the rows with three businesses the last has nobody
		// at all. That is why its manager is asked for first and the ordinary trade waits for the
		// second round.
		const uint32_t Ultimo = uint32_t(C.Tipos.size());
		G.CubrirPlantillas(E, 400, S);
		EXPECT_EQ(oficios_para(E, Ultimo), C.Primera) << C.Nombre;
		// Offers from the first round are still open here, so a repeated trade in the result would
		// mean one was published twice.
		G.CubrirPlantillas(E, 407, S);
		EXPECT_EQ(oficios_para(E, Ultimo), C.Segunda) << C.Nombre;
	}
}

TEST(GestionDeEmpresaTest, OffersGoToTheChannelOfTheTradeAndTheYear)
{
	struct Caso { uint8_t Oficio; int32_t Anio; uint8_t Canal; };
	// Trades 9 and 10 go to channel 4 whatever the year in the rows. The others change with time:
	// trade 5 uses channel 1 in 1997 and channel 3 in 2005.
	for (const Caso& C : {Caso{10, 1997, 4}, Caso{10, 2010, 4}, Caso{9, 1997, 4}, Caso{0, 1997, 0}, Caso{3, 1997, 0}, Caso{5, 1997, 1}, Caso{0, 2005, 3},
	                      Caso{5, 2005, 3}})
	{
		Empresa E = empresa(100000000);
		GestionDeEmpresa G = gestion(GestionAmbiciosa);
		std::vector<SucesoDeEmpresa> S;
		G.PublicarSiHaceFalta(E, C.Oficio, 0, dia_de(C.Anio, 3, 1), S);
		ASSERT_EQ(E.Ofertas.size(), 1u);
		EXPECT_EQ(E.Ofertas[0].Canal, C.Canal) << int(C.Oficio) << " " << C.Anio;
	}
	// Fifteen open businesses and nobody at the office: a director general, through the consultancy.
	Empresa E = empresa(100000000);
	for (uint32_t I = 1; I <= 15; ++I) E.Negocios.push_back(negocio(I, Bar));
	GestionDeEmpresa G = gestion(GestionPrudente);
	std::vector<SucesoDeEmpresa> S;
	G.CubrirOficina(E, 400, S);
	ASSERT_EQ(E.Ofertas.size(), 1u);
	EXPECT_EQ(E.Ofertas[0].Oficio, 10);
	// Destination 0 is the office, not a business, which is why business ids start at 1.
	EXPECT_EQ(E.Ofertas[0].Destino, 0u);
	EXPECT_EQ(E.Ofertas[0].Canal, 4);
	EXPECT_EQ(canales_de_empleo()[4].DiasDeLlegada, 25);
}

TEST(GestionDeEmpresaTest, AShopWindowOfferIsDecidedWithFourArrivedOrAfterEightDays)
{
	// A poster at one and a half times the shop assistant's wage brings four candidates at 18 % unemployment.
	const int32_t Dia = 400, Y = anio_de_empresa(Dia);
	// Left at its defaults. The table counts on it bringing the same four candidates that 0.18
	// brings below.
	const EntornoDeEmpresa SinPlazas;
	OfertaDeEmpleo Base;
	Base.Id = 9;
	Base.Oficio = 0;
	Base.Salario = salario_de_oficio(0, Y) * 3 / 2;
	Base.Canal = 0;
	Base.DiaDePublicacion = Dia;
	Base.Indefinido = true;
	// The candidates, with their arrival days, are drawn from this seed, so a fixed one keeps
	// Cuarto the same in every run.
	Base.SemillaDeCandidatos = 0x5eed;
	ASSERT_EQ(Base.NumeroDeAspirantes(0.18, Y), 4);
	int32_t Cuarto = 0;
	// Candidates are not assumed to arrive in index order, so the day the fourth is there is the
	// latest of the four.
	for (int32_t I = 0; I < 4; ++I) Cuarto = std::max(Cuarto, aspirante_de_oferta(Base, I, Y).DiaDeLlegada);
	// Keeps the first two rows well inside the eight days; otherwise age, and not the number
	// arrived, could decide the offer.
	ASSERT_LE(Cuarto, Dia + 6);
	// Fuera is a bit mask with one bit per candidate: 3 sets bits 0 and 1 and leaves candidates 2
	// and 3. Four can then never be available, so day 8 still waits and day 9 decides.
	struct Caso { uint32_t Fuera; int32_t Dia; bool Decidida; };
	// Two turned away for good: the other two are taken only after more than 8 days.
	for (const Caso& C : {Caso{0, Cuarto - 1, false}, Caso{0, Cuarto, true}, Caso{3, Dia + 8, false}, Caso{3, Dia + 9, true}})
	{
		Empresa E = empresa(100000000);
		OfertaDeEmpleo O = Base;
		O.Candidatos = C.Fuera;
		E.Ofertas = {O};
		GestionDeEmpresa G = gestion(GestionPrudente);
		std::vector<SucesoDeEmpresa> S;
		G.AtenderOferta(E, SinPlazas, E.Ofertas[0], C.Dia, S);
		EXPECT_EQ(E.Ofertas[0].Cubierta, C.Decidida) << C.Fuera << " " << C.Dia;
		EXPECT_EQ(E.Empleados.size(), C.Decidida ? 1u : 0u);
		EXPECT_EQ(G.Entrevistas > 0, C.Decidida);
	}
}

TEST(GestionDeEmpresaTest, ACounterOfferAbove125PerCentIsNotAskedAndTheOfferIsDropped)
{
	const int32_t Y = 2000;
	const int64_t Sueldo = salario_de_oficio(0, Y);
	OfertaDeEmpleo O;
	O.Oficio = 0;
	O.Indefinido = false;
	struct Caso { int64_t Pedido, Ofrecido; bool Acepta; int64_t Salario; };
	// The limit is measured against the trade's wage, not the offer: asking 130 % against an offer
	// of 120 % is only about 8 % more, yet it is refused. At 110 % the management pays what is
	// asked.
	for (const Caso& C : {Caso{Sueldo, Sueldo, true, Sueldo}, Caso{Sueldo * 11 / 10, Sueldo, true, Sueldo * 11 / 10},
	                      Caso{Sueldo * 13 / 10, Sueldo * 12 / 10, false, Sueldo * 13 / 10}, Caso{Sueldo * 2, Sueldo, false, Sueldo * 2}})
	{
		Aspirante A;
		A.SalarioPedido = C.Pedido;
		O.Salario = C.Ofrecido;
		int64_t Salario = 0;
		EXPECT_EQ(respuesta_de_la_gestion(A, O, Y, Salario).Acepta, C.Acepta) << C.Pedido;
		// The wage asked for is handed back even on a refusal, so callers must look at Acepta
		// before using it.
		EXPECT_EQ(Salario, C.Salario) << C.Pedido;
	}
	// A director general offered the minimum wage: the one candidate says no and the offer goes, candidates and all.
	Empresa E = empresa(100000000);
	GestionDeEmpresa G = gestion(GestionAmbiciosa);
	std::vector<SucesoDeEmpresa> S;
	G.PublicarSiHaceFalta(E, 10, 0, 400, S);
	// Lowered after publishing, because PublicarSiHaceFalta sets the wage itself.
	E.Ofertas[0].Salario = salario_minimo(anio_de_empresa(400));
	ASSERT_EQ(aspirantes_llegados(E.Ofertas[0], 0.18, 430, anio_de_empresa(400)).size(), 1u);
	// Day 430 is 30 days after publication, past the 25 that the consultancy's candidates may take
	// to arrive.
	G.AtenderOferta(E, EntornoDeEmpresa{}, E.Ofertas[0], 430, S);
	// Covered means finished with, not necessarily filled: nobody was hired. The flag is also what
	// lets the daily cleaning remove the offer.
	EXPECT_TRUE(E.Ofertas[0].Cubierta);
	// Every bit set turns away all possible candidates, so none can turn up later for a dropped
	// offer.
	EXPECT_EQ(E.Ofertas[0].Candidatos, 0xFFFFFFFFu);
	EXPECT_TRUE(E.Empleados.empty());
	EXPECT_TRUE(aspirantes_llegados(E.Ofertas[0], 0.18, 430, anio_de_empresa(400)).empty());
}

TEST(GestionDeEmpresaTest, TheSameStartGivesTheSameYears)
{
	// Builds its own environment, management and company on each call, so two runs share nothing
	// but the style and the seed. The company starts out not existing, and GestionarDia has to
	// found it.
	const auto Jugar = [](EstiloDeGestion Estilo, uint64_t Semilla) {
		const EntornoDeEmpresa En = entorno_de_prueba(Semilla);
		GestionDeEmpresa G = gestion(Estilo, 20000000);
		Empresa E;
		for (int32_t D = 4; D <= 4 + 3 * 365; ++D) G.GestionarDia(E, En, D);
		// The list of movements is left out of the comparison; the events and the rest of the
		// company are still compared.
		E.Movimientos.clear();
		return std::make_pair(G.Sucesos, E);
	};
	for (EstiloDeGestion Estilo : {GestionPrudente, GestionAmbiciosa, GestionTemeraria})
	{
		const auto [Sucesos, E] = Jugar(Estilo, 7);
		EXPECT_EQ(Jugar(Estilo, 7), std::make_pair(Sucesos, E)) << int(Estilo);
		// Three years of business: founded on the first weekly day, more than one business, staff.
		ASSERT_TRUE(E.Existe) << int(Estilo);
		// Play starts on day 4, just after weekly day 3, so the first chance to found is day 10.
		EXPECT_EQ(E.DiaDeAlta, 10) << int(Estilo);
		EXPECT_GE(E.Negocios.size(), 2u) << int(Estilo);
		EXPECT_FALSE(E.Empleados.empty()) << int(Estilo);
		EXPECT_EQ(E.UltimoDiaProcesado, 4 + 3 * 365);
	}
}
