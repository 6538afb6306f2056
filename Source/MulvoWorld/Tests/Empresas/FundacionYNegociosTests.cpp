// The company's founding and capital, its business plans, opening, buying and closing
// businesses, and its head office: refusals change nothing, money moves only by movements.
#include "Calendario/fecha_civil.h"
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/fundacion_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// A day in the middle of that calendar year.
	int32_t dia_del_anio(int32_t Anio) { return int32_t((Anio - 1996 + 0.5) * 365.25) - 208; }

	// Sets the cash directly, without a movement, so a test can count the movements its own call
	// adds. SiguienteId starts at 7, which makes the first Id handed out predictable.
	Empresa empresa(int64_t Caja, uint8_t Forma = 0)
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.FormaJuridica = Forma;
		E.Caja = Caja;
		E.SiguienteId = 7;
		return E;
	}

	// Surface, rent and ownership keep their defaults; a test that depends on them must fill them
	// in.
	NegocioDeEmpresa bar(uint32_t Id, uint32_t Municipio, uint8_t Estado)
	{
		NegocioDeEmpresa N;
		N.Id = Id;
		N.Tipo = 6;
		N.Municipio = Municipio;
		N.Estado = Estado;
		return N;
	}

	// Shared by the tests below, which rely on its town order: index 0 has 2,400 people, 2 has
	// 14,500 and 9 has 340,000. Changing the test surroundings shifts their expected figures.
	const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
	constexpr TipoDeLocal Bar = 6, Videoclub = 19;
}

TEST(FundacionDeEmpresaTest, RegistrationOpensTheAccount)
{
	Empresa E;
	std::vector<SucesoDeEmpresa> S;
	E.DarDeAltaComoAutonomo("Hermanos Garcia", 300000, 0, 10, S);
	EXPECT_TRUE(E.Existe);
	EXPECT_EQ(E.DiaDeAlta, 10);
	EXPECT_EQ(E.DiaDeConstitucion, 10);
	EXPECT_EQ(E.AnioDelEjercicio, 1996);
	EXPECT_EQ(E.FormaJuridica, 0);
	EXPECT_EQ(E.Caja, 300000);
	ASSERT_EQ(E.Movimientos.size(), 1u);
	EXPECT_EQ(E.Movimientos[0].Concepto, "Aportacion del titular");
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0], (SucesoDeEmpresa{10, 0, "Alta como autonomo y cuenta abierta en Caja de Ahorros de Mulvo: nace Hermanos Garcia.", 300000}));
	// Registered once; a bank the table does not hold opens no account.
	const Empresa Antes = E;
	// The bank is valid here, so only the existing registration can cause the refusal. Comparing
	// the whole record also catches a change in name, cash or date.
	E.DarDeAltaComoAutonomo("Otra", 5, 1, 11, S);
	EXPECT_EQ(E, Antes);
	Empresa Nueva;
	// The bank table has four rows, 0 to 3, so 4 is the first code outside it. The company must
	// not come into being without an account.
	Nueva.DarDeAltaComoAutonomo("Otra", 5, 4, 11, S);
	EXPECT_FALSE(Nueva.Existe);
	EXPECT_EQ(S.size(), 1u);
	// Nothing brought in: no movement.
	Empresa Vacia;
	Vacia.DarDeAltaComoAutonomo("Nada", 0, 1, 3, S);
	EXPECT_TRUE(Vacia.Existe);
	EXPECT_TRUE(Vacia.Movimientos.empty());
	EXPECT_EQ(nombre_de_empresa_nueva(128 * 25), "Hermanos " + std::string(apellido_de_la_tabla(1)));
	// The bank offered changes in 2012, the year from which the first savings bank is served by
	// its successor.
	EXPECT_EQ(banco_del_alta(2011), 0);
	EXPECT_EQ(banco_del_alta(2012), 1);
}

TEST(FundacionDeEmpresaTest, DeedsByFormCashAndCapital)
{
	// The fees go through the price index and its rounding, so the limits below are built from the
	// same call instead of fixed totals.
	const int64_t TasaSL = precio_indexado(1996, 95000), TasaSA = precio_indexado(1996, 260000);
	struct Caso
	{
		const char* Que;
		bool Existe, Liquidada;
		uint8_t Forma;
		int64_t Caja, Capital;
		uint8_t Pedida;
		bool Firma;
		int64_t Coste, CapitalDespues;
	};
	// Cash must cover the fee plus whatever capital is still lacking. An S.L. that already has
	// 500,000 needs only 9,500,000 more for the S.A. minimum of 10,000,000, while a company with
	// enough capital pays just the fee. The pair at one peseta under and exactly on the limit
	// fixes the comparison as inclusive.
	const Caso Casos[] = {
		{"autonomo con 120.000 pts no llega a la S.L.", true, false, 0, 120000, 0, 1, false, 0, 0},
		{"una S.L. no se constituye otra vez", true, false, 1, 1000000000, 500000, 1, false, 0, 0},
		{"una S.A. no baja a S.L.", true, false, 2, 1000000000, 10000000, 1, false, 0, 0},
		{"un peseta menos del minimo y la tasa", true, false, 0, 500000 + TasaSL - 1, 0, 1, false, 0, 0},
		{"justo el minimo y la tasa", true, false, 0, 500000 + TasaSL, 0, 1, true, TasaSL, 500000},
		{"con el capital ya puesto solo paga la tasa", true, false, 0, TasaSL, 600000, 1, true, TasaSL, 600000},
		{"un autonomo puede ir directo a S.A.", true, false, 0, 10000000 + TasaSA, 0, 2, true, TasaSA, 10000000},
		{"la S.L. completa el capital de la S.A.", true, false, 1, 9500000 + TasaSA, 500000, 2, true, TasaSA, 10000000},
		{"sin empresa", false, false, 0, 1000000000, 0, 1, false, 0, 0},
		{"liquidada", true, true, 0, 1000000000, 0, 1, false, 0, 0},
		{"una forma que no existe", true, false, 0, 1000000000, 0, 3, false, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(C.Caja, C.Forma);
		E.Existe = C.Existe;
		E.Liquidada = C.Liquidada;
		E.CapitalSocial = C.Capital;
		const Empresa Antes = E;
		std::vector<SucesoDeEmpresa> S;
		EXPECT_EQ(E.Constituir(C.Pedida, 100, S), C.Firma) << C.Que;
		if (!C.Firma)
		{
			// A refusal must leave the whole record as it was and raise no event, so the checks
			// have to come before the first write.
			EXPECT_EQ(E, Antes) << C.Que;
			EXPECT_TRUE(S.empty()) << C.Que;
			continue;
		}
		// Only the fee leaves the cash. The capital is recorded but stays in the till: starting
		// from 500,000 plus the fee, 500,000 remains.
		EXPECT_EQ(E.Caja, C.Caja - C.Coste) << C.Que;
		// Capital is raised to the legal minimum, never cut down to it: 600,000 stays 600,000 in
		// the S.L. case.
		EXPECT_EQ(E.CapitalSocial, C.CapitalDespues) << C.Que;
		EXPECT_EQ(E.FormaJuridica, C.Pedida) << C.Que;
		EXPECT_EQ(E.DiaDeConstitucion, 100) << C.Que;
		ASSERT_EQ(S.size(), 1u) << C.Que;
		EXPECT_EQ(S[0].Tipo, 15);
		// The event's amount is signed like a movement, so money going out is negative.
		EXPECT_EQ(S[0].Importe, -C.Coste);
	}
	Empresa E = empresa(500000 + TasaSL);
	std::vector<SucesoDeEmpresa> S;
	ASSERT_TRUE(E.Constituir(1, 100, S));
	EXPECT_EQ(S[0].Texto, "Escritura firmada ante notario: la empresa es ya Lozano S.L. (capital 500.000 pts).");
	EXPECT_EQ(E.Movimientos.back().Concepto, "Notaria y registro mercantil");
}

TEST(FundacionDeEmpresaTest, CapitalIncreases)
{
	struct Caso
	{
		const char* Que;
		uint8_t Forma;
		std::vector<int32_t> Socios;
		int32_t Pedida;
		int64_t Precio;
	};
	// Shares are in thousandths. The new part is priced so that it is worth its share after the
	// money comes in: 34,000,000 * 150 / 850 = 6,000,000. The owner's remainder is tested on the
	// shares before dilution: with partners at 860, 1000 - 860 - 150 = -10 is refused, although
	// dilution would bring those partners down to 731. A remainder of exactly 0 is refused too.
	const Caso Casos[] = {
		{"150 sobre un valor de 34.000.000", 1, {200}, 150, 6000000},
		{"socios con 860: el titular se quedaria en -10", 1, {500, 360}, 150, 0},
		{"el titular no se queda en 0", 2, {850}, 150, 0},
		{"un autonomo no tiene socios", 0, {}, 150, 0},
		{"nada que vender", 1, {}, 0, 0},
		{"una parte negativa", 1, {}, -5, 0},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(34000000, C.Forma);
		E.CapitalSocial = 500000;
		// The share doubles as the partner's Id, which is enough to tell these partners apart.
		for (int32_t P : C.Socios) E.Socios.push_back({uint64_t(P), P, 0, false, 0});
		const Empresa Antes = E;
		std::vector<SucesoDeEmpresa> S;
		EXPECT_EQ(E.AmpliarCapital(Entorno, C.Pedida, 3, true, 40, S), C.Precio) << C.Que;
		// A price of 0 means refusal, so no accepted case in the table may expect 0.
		if (C.Precio == 0)
		{
			EXPECT_EQ(E, Antes) << C.Que;
			EXPECT_TRUE(S.empty()) << C.Que;
			continue;
		}
		// Existing partners are diluted by the part sold: 200 * 850 / 1000 = 170.
		EXPECT_EQ(E.Socios[0].Participacion, 170);
		// The share capital grows by a tenth of the price, 600,000, while the full 6,000,000 goes
		// into the cash.
		EXPECT_EQ(E.CapitalSocial, 500000 + 600000);
		EXPECT_EQ(E.Caja, 40000000);
		EXPECT_EQ(E.SiguienteId, Antes.SiguienteId + 1);
		ASSERT_EQ(E.Socios.size(), 2u);
		const SocioDeEmpresa& Nuevo = E.Socios.back();
		EXPECT_EQ(Nuevo.Participacion, 150);
		EXPECT_EQ(Nuevo.Perfil, 3);
		EXPECT_TRUE(Nuevo.PorAmpliacion);
		EXPECT_EQ(Nuevo.Aportacion, 6000000);
		// The owner holds what the partners do not: 1000 - 170 - 150 = 680, which is the earlier
		// 800 diluted by the same 850 / 1000.
		EXPECT_EQ(E.ParticipacionDelTitular(), 1000 - 170 - 150);
		ASSERT_EQ(S.size(), 1u);
		// The lowest bit of the partner's Id chooses between a woman's and a man's name, so the
		// name can be rebuilt from the Id alone.
		EXPECT_EQ(S[0].Texto, "Ampliacion de capital: " + nombre_completo(Nuevo.Id, Nuevo.Id & 1) + " entra con el 15 % por 6.000.000 pts.");
	}
}

TEST(FundacionDeEmpresaTest, LegalSuffix)
{
	// Codes beyond the known forms give an empty suffix, up to the largest uint8_t.
	const std::pair<uint8_t, const char*> Casos[] = {{0, ""}, {1, " S.L."}, {2, " S.A."}, {3, ""}, {255, ""}};
	for (const auto& [Forma, Sufijo] : Casos) EXPECT_EQ(sufijo_de_forma(Forma), Sufijo) << int(Forma);
}

TEST(NegociosDeEmpresaTest, OwnBusinessesSaturateByTownSize)
{
	struct Caso
	{
		uint32_t Municipio;
		std::vector<uint8_t> Bares;  // the states of the company's bars there
		bool Saturado;
	};
	// States 0, 1 and 2 (licence pending, in works, open) take up a place; 3 and 4 (closed,
	// transferred) free it. Towns 0 and 1 are full with one bar, the larger town 2 only with two.
	const Caso Casos[] = {
		{0, {}, false},  {0, {0}, true},  {0, {1}, true},     {0, {2}, true},      {0, {3, 4}, false},
		{2, {2}, false}, {2, {2, 0}, true}, {2, {2, 3}, false}, {1, {2}, true},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(0);
		for (uint8_t Estado : C.Bares) E.Negocios.push_back(bar(uint32_t(E.Negocios.size() + 1), C.Municipio, Estado));
		// A bar elsewhere never counts.
		E.Negocios.push_back(bar(99, 5, 2));
		const EstudioDeNegocio P = estudio_de_negocio(E, Entorno, Bar, C.Municipio, 100);
		EXPECT_EQ(P.Saturado, C.Saturado) << C.Municipio << " " << C.Bares.size();
		if (P.Saturado) { EXPECT_FALSE(P.Viable); }
	}
	// The company's own bars take customers from a new one.
	Empresa E = empresa(0);
	// Town 2 is used because one bar does not saturate it, so the fall in customers comes from
	// sharing them and not from the limit.
	const EstudioDeNegocio Solo = estudio_de_negocio(E, Entorno, Bar, 2, 100);
	E.Negocios.push_back(bar(1, 2, 2));
	EXPECT_LT(estudio_de_negocio(E, Entorno, Bar, 2, 100).ClientesPorDia, Solo.ClientesPorDia);
}

TEST(NegociosDeEmpresaTest, PlansTheirLimitsAndRecovery)
{
	const Empresa E = empresa(0);
	// A kind whose trade has passed (the video club, late on) is never worth opening.
	int32_t Tarde = 0;
	// The year in which the trade fades depends on the seed, so it is searched for. Tarde stays 0
	// if no year up to 2035 qualifies, and the assertion after the loop stops the test in that
	// case.
	for (int32_t Y = 2000; Y <= 2035 && !Tarde; ++Y)
		if (vigencia_de_tipo_de_local(Videoclub, Y, Entorno.Semilla) <= 0.15) Tarde = Y;
	ASSERT_NE(Tarde, 0);
	for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M) EXPECT_FALSE(estudio_de_negocio(E, Entorno, Videoclub, M, dia_del_anio(Tarde)).Viable) << M;
	// Months to recover: 999 without monthly profit, else the investment over the profit rounded up.
	int32_t ConGanancia = 0, SinGanancia = 0;
	for (const FichaDeNegocio& F : fichas_de_negocio())
		for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M)
		{
			const EstudioDeNegocio P = estudio_de_negocio(E, Entorno, F.Tipo, M, 400);
			EXPECT_EQ(P.GananciaMensual, P.VentasDelMes - P.GastosDelMes);
			// A profit of 0 belongs with the losses: it would never repay the investment, and the
			// division in the other branch would be by zero.
			if (P.GananciaMensual <= 0)
			{
				++SinGanancia;
				EXPECT_EQ(P.MesesDeRecuperacion, 999);
				EXPECT_FALSE(P.Viable);
			}
			else
			{
				++ConGanancia;
				// Adding the profit less one before dividing rounds up: 1,000,000 at 300,000 a
				// month takes 4 months, not 3. The result is capped at 999, the figure used for no
				// recovery.
				EXPECT_EQ(P.MesesDeRecuperacion, std::min<int64_t>(999, (P.Inversion + P.GananciaMensual - 1) / P.GananciaMensual));
			}
		}
	// Both counters must be above zero, or one branch of the loop would have passed without
	// checking a single plan.
	EXPECT_GT(ConGanancia, 0);
	EXPECT_GT(SinGanancia, 0);
	// Outside the table or the towns: the empty plan.
	for (const auto& [Tipo, Municipio] : {std::pair<TipoDeLocal, uint32_t>{Bar, uint32_t(Entorno.Plazas.size())}, {3, 0}})
	{
		const EstudioDeNegocio P = estudio_de_negocio(E, Entorno, Tipo, Municipio, 400);
		EstudioDeNegocio Vacio;
		// The empty plan still repeats the kind and town asked for; the other fields keep their
		// defaults.
		Vacio.Tipo = Tipo, Vacio.Municipio = Municipio;
		EXPECT_EQ(P, Vacio);
	}
}

TEST(NegociosDeEmpresaTest, LicenceDays)
{
	struct Caso
	{
		double Poblacion;
		int32_t Anio, Dias;
	};
	// The 2011 and 2012 rows stand on either side of the change to 10 days, which applies to the
	// village and the city alike. Before it, the wait grows with population from 40 days.
	const Caso Casos[] = {{300, 1996, 40}, {2400, 1996, 40}, {14500, 2000, 43}, {340000, 1996, 100}, {300, 2011, 40}, {300, 2012, 10}, {340000, 2020, 10}};
	for (const Caso& C : Casos) EXPECT_EQ(dias_de_licencia(C.Poblacion, C.Anio), C.Dias) << C.Poblacion << " " << C.Anio;
	// The plan and the opening of the big town agree.
	Empresa E = empresa(1000000000);
	EXPECT_EQ(estudio_de_negocio(E, Entorno, Bar, 9, 30).DiasDeLicencia, 100);
	std::vector<SucesoDeEmpresa> S;
	const uint32_t Id = E.AbrirNegocio(Entorno, Bar, 9, {}, 30, S);
	ASSERT_NE(Id, 0u);
	// The request day plus the licence days: 30 + 100 = 130. The opening must use the same number
	// of days that the plan announced.
	EXPECT_EQ(E.Negocios.back().DiaPrevisto, 130);
	EXPECT_EQ(S.back().Texto, "Pedida la licencia de apertura de bar Lozano (Ciudad de Mulvo) (100 dias de tramite).");
}

TEST(NegociosDeEmpresaTest, OpeningRentedOrBoughtAndItsRefusals)
{
	const int32_t Dia = 100;
	const double T = anio_fraccionario_de_empresa(Dia);
	const FichaDeNegocio& F = ficha_de_negocio(Bar);
	// The licence costs 500 pts a square metre plus 40,000, indexed as one sum. Indexing the parts
	// separately could round to another figure.
	const int64_t Licencia = precio_indexado(1996, F.MetrosCuadrados * 500 + 40000);
	const int64_t Alquiler = F.MetrosCuadrados * alquiler_por_metro(2400, T, Entorno.Ciclo);
	// 2400 is the population of town 0, where the businesses below are opened.
	const int64_t Precio = valor_de_local(2400, F.MetrosCuadrados, T, Entorno.Ciclo);
	struct Caso
	{
		bool Comprar;
		int64_t Coste, Alquiler, PrecioDelLocal;
		const char* Concepto;
	};
	// Renting costs twelve months' rent plus the licence. Buying costs the price, a tenth more for
	// expenses and the licence, and leaves no monthly rent.
	for (const Caso& C : {Caso{false, 12 * Alquiler + Licencia, Alquiler, 0, "Traspaso y licencia: bar Lozano (Villanueva del Campo)"},
	                      Caso{true, Precio + Precio / 10 + Licencia, 0, Precio, "Compra del local y licencia: bar Lozano (Villanueva del Campo)"}})
	{
		// One peseta short must be refused without a trace; the exact sum must be accepted and
		// leave the cash at 0.
		for (const int64_t Caja : {C.Coste - 1, C.Coste})
		{
			Empresa E = empresa(Caja);
			const Empresa Antes = E;
			std::vector<SucesoDeEmpresa> S;
			const uint32_t Id = E.AbrirNegocio(Entorno, Bar, 0, {C.Comprar, 4242}, Dia, S);
			if (Caja < C.Coste)
			{
				EXPECT_EQ(Id, 0u);
				EXPECT_EQ(E, Antes);
				EXPECT_TRUE(S.empty());
				continue;
			}
			// The business takes SiguienteId and the counter moves on by one. Ids start above 0
			// because 0 is the answer for a refusal.
			EXPECT_EQ(Id, 7u);
			EXPECT_EQ(E.SiguienteId, 8u);
			EXPECT_EQ(E.Caja, 0);
			ASSERT_EQ(E.Negocios.size(), 1u);
			const NegocioDeEmpresa& N = E.Negocios[0];
			EXPECT_EQ(N.ClaveDelLocal, 4242u);
			EXPECT_EQ(N.Estado, 0);
			EXPECT_EQ(N.DiaDeSolicitud, Dia);
			EXPECT_EQ(N.DiaPrevisto, Dia + 40);
			// The opening day stays at -1 while the licence is pending; only the expected day is
			// known.
			EXPECT_EQ(N.DiaDeApertura, -1);
			EXPECT_EQ(N.LocalEnPropiedad, C.Comprar);
			EXPECT_EQ(N.Alquiler, C.Alquiler);
			EXPECT_EQ(N.PrecioDelLocal, C.PrecioDelLocal);
			EXPECT_EQ(N.Invertido, C.Coste);
			EXPECT_EQ(N.MetrosCuadrados, F.MetrosCuadrados);
			EXPECT_DOUBLE_EQ(N.Calidad, 0.3);
			EXPECT_EQ(E.Movimientos.back().Concepto, C.Concepto);
			ASSERT_EQ(S.size(), 1u);
			EXPECT_EQ(S[0].Tipo, 1);
			EXPECT_EQ(S[0].Importe, -C.Coste);
		}
	}
	// Refused whatever the cash: a town index equal to the count, a kind in no row, no company, a liquidated one.
	for (int Caso = 0; Caso < 4; ++Caso)
	{
		Empresa E = empresa(1000000000);
		E.Existe = Caso != 2;
		E.Liquidada = Caso == 3;
		const Empresa Antes = E;
		std::vector<SucesoDeEmpresa> S;
		EXPECT_EQ(E.AbrirNegocio(Entorno, Caso == 1 ? 3 : Bar, Caso == 0 ? uint32_t(Entorno.Plazas.size()) : 0, {}, Dia, S), 0u) << Caso;
		EXPECT_EQ(E, Antes) << Caso;
		EXPECT_TRUE(S.empty());
	}
	// At 1990 the property cycle has not begun to rise, so the two figures show population alone:
	// 800 people pay the base rent and 4,000 pay 320 more.
	EXPECT_EQ(alquiler_por_metro(800, 1990, Entorno.Ciclo), 450);
	EXPECT_EQ(alquiler_por_metro(4000, 1990, Entorno.Ciclo), 450 + 320);
}

TEST(NegociosDeEmpresaTest, RunningBusinessesForSaleAndBuyingOne)
{
	Empresa E = empresa(0);
	// An index equal to the number of towns gives an empty list, not a read past the end.
	EXPECT_TRUE(negocios_en_traspaso(E, Entorno, uint32_t(Entorno.Plazas.size()), 100).empty());
	// The same offers all month; some towns and months have some.
	std::vector<NegocioEnTraspaso> Ofertas;
	for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M)
		for (int32_t Dia = 100; Dia < 800; Dia += 30)
		{
			const std::vector<NegocioEnTraspaso> L = negocios_en_traspaso(E, Entorno, M, Dia);
			EXPECT_LE(L.size(), 2u);
			// The same kinds, staff and customers all month; the prices follow the day's plan.
			const int32_t Primero = Dia - (fecha_de_dia(Dia).Dia - 1);
			const std::vector<NegocioEnTraspaso> DelPrimero = negocios_en_traspaso(E, Entorno, M, Primero);
			for (const NegocioEnTraspaso& O : L)
			{
				// Offers are matched by their seed and not by position, because one that is
				// missing on either day would shift the rest.
				const auto Igual = std::find_if(DelPrimero.begin(), DelPrimero.end(), [&O](const NegocioEnTraspaso& X) { return X.Semilla == O.Semilla; });
				if (Igual != DelPrimero.end())
				{
					EXPECT_EQ(Igual->Tipo, O.Tipo);
					EXPECT_EQ(Igual->Clientela, O.Clientela);
				}
				else
				{
					// An offer may be absent on the first only because its plan was not viable
					// that day. Any other absence would mean that the month's offers had been
					// drawn again.
					EXPECT_FALSE(estudio_de_negocio(E, Entorno, O.Tipo, M, Primero).Viable);
				}
				EXPECT_EQ(O.Municipio, M);
				EXPECT_TRUE(estudio_de_negocio(E, Entorno, O.Tipo, M, Dia).Viable);
				EXPECT_GE(O.Clientela, 0.5);
				EXPECT_LT(O.Clientela, 0.8);
				// The price always exceeds two years of the declared profit.
				EXPECT_GT(O.Precio, O.GananciaDeclarada * 24);
				Ofertas.push_back(O);
			}
		}
	// Without a single offer the checks inside the loop would prove nothing, and Ofertas[0] below
	// would be out of range.
	ASSERT_FALSE(Ofertas.empty());
	const NegocioEnTraspaso O = Ofertas[0];
	const FichaDeNegocio& F = ficha_de_negocio(O.Tipo);
	// Short of the price, from other surroundings, no company: refused, nothing changed.
	for (int Caso = 0; Caso < 4; ++Caso)
	{
		// Case 0 is one peseta short; the other three have the full price, so their refusal must
		// come from the town, the missing company or the liquidation.
		Empresa R = empresa(Caso == 0 ? O.Precio - 1 : O.Precio);
		R.Existe = Caso != 2;
		R.Liquidada = Caso == 3;
		NegocioEnTraspaso Otra = O;
		if (Caso == 1) Otra.Municipio = uint32_t(Entorno.Plazas.size());
		if (Caso == 2) Otra.Municipio = O.Municipio;
		const Empresa Antes = R;
		std::vector<SucesoDeEmpresa> S;
		EXPECT_EQ(R.ComprarNegocioEnMarcha(Entorno, Otra, 100, S), 0u) << Caso;
		EXPECT_EQ(R, Antes) << Caso;
	}
	Empresa C = empresa(O.Precio);
	std::vector<SucesoDeEmpresa> S;
	const uint32_t Id = C.ComprarNegocioEnMarcha(Entorno, O, 100, S);
	ASSERT_EQ(Id, 7u);
	const NegocioDeEmpresa& N = C.Negocios[0];
	EXPECT_EQ(C.Caja, 0);
	EXPECT_TRUE(N.CambioDeTitular);
	// The change of holder takes 20 days here, 100 + 20 = 120, instead of the 40-day licence of a
	// new opening in a small town.
	EXPECT_EQ(N.DiaPrevisto, 120);
	EXPECT_EQ(N.Invertido, O.Precio);
	// The clientele bought becomes the starting quality, at least 0.5, against 0.3 for a business
	// opened from nothing.
	EXPECT_DOUBLE_EQ(N.Calidad, O.Clientela);
	EXPECT_EQ(N.Alquiler, F.MetrosCuadrados * alquiler_por_metro(Entorno.Plazas[O.Municipio].Poblacion, anio_fraccionario_de_empresa(100), Entorno.Ciclo));
	// The staff come with the business: as many as the kind's row asks for, in its trade, on the
	// usual wage and with no end date.
	ASSERT_EQ(C.Empleados.size(), size_t(F.Plantilla));
	for (const EmpleadoDeEmpresa& P : C.Empleados)
	{
		EXPECT_EQ(P.Negocio, Id);
		EXPECT_EQ(P.Oficio, F.OficioDelPersonal);
		EXPECT_EQ(P.Salario, salario_de_oficio(uint8_t(F.OficioDelPersonal), 1996));
		EXPECT_EQ(P.FinDeContrato, -1);
		// Talent follows from the employee's Id and lies between 35 and 74: Id 8 gives 8 % 40 + 35
		// = 43.
		EXPECT_EQ(P.Talento, P.Id % 40 + 35);
	}
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0].Tipo, 5);
	EXPECT_EQ(S[0].Texto, "Comprado " + nombre_de_negocio(C, N, Entorno) + " con su clientela y " + std::to_string(F.Plantilla) + " trabajadores.");
	// From 2012 the change of holder takes a week.
	Empresa Tarde = empresa(1ll << 40);
	// The very large balance keeps cash out of the question, so this purchase tests only the date.
	ASSERT_NE(Tarde.ComprarNegocioEnMarcha(Entorno, O, dia_del_anio(2013), S), 0u);
	EXPECT_EQ(Tarde.Negocios[0].DiaPrevisto, dia_del_anio(2013) + 7);
}

TEST(NegociosDeEmpresaTest, ClosingAndTransferring)
{
	const int32_t Dia = 400;
	const int64_t Valor = valor_de_local(2400, 70, anio_fraccionario_de_empresa(Dia), Entorno.Ciclo);
	struct Caso
	{
		const char* Que;
		bool Propio, Traspasar;
		int64_t Resultado, Vuelve;
	};
	// An owned property returns 92 % of its value. A transfer adds six times the rent plus twice
	// last month's profit: 6 * (60,000 + 100,000) = 960,000. A loss counts as 0 and does not lower
	// the price, so 6 * 60,000 = 360,000 remains. A rented business that is simply closed returns
	// nothing.
	const Caso Casos[] = {
		{"alquilado, cerrado", false, false, 50000, 0},
		{"propio, cerrado", true, false, 50000, Valor * 92 / 100},
		{"alquilado, traspasado", false, true, 50000, 6 * (60000 + 2 * 50000)},
		{"alquilado, traspasado con perdidas", false, true, -80000, 6 * 60000},
		{"propio, traspasado", true, true, 0, Valor * 92 / 100 + 6 * 60000},
	};
	for (const Caso& C : Casos)
	{
		Empresa E = empresa(0);
		NegocioDeEmpresa N = bar(3, 0, 2);
		N.MetrosCuadrados = 70;
		N.Alquiler = 60000;
		N.LocalEnPropiedad = C.Propio;
		N.ResultadoMesAnterior = C.Resultado;
		// The second bar is there to show that closing one business leaves the others alone.
		E.Negocios = {N, bar(4, 0, 2)};
		// The owner works in the business being closed, so this reference has to be cleared or it
		// would point to a closed one.
		E.NegocioDelTitular = 3;
		std::vector<SucesoDeEmpresa> S;
		E.CerrarNegocio(E.Negocios[0], Entorno, Dia, C.Traspasar, S);
		EXPECT_EQ(E.Negocios[0].Estado, C.Traspasar ? 4 : 3) << C.Que;
		EXPECT_EQ(E.Negocios[1].Estado, 2);
		EXPECT_EQ(E.NegocioDelTitular, 0u);
		EXPECT_EQ(E.Caja, C.Vuelve) << C.Que;
		// With nothing to recover there must be no movement at all, not one of 0.
		EXPECT_EQ(E.Movimientos.size(), C.Vuelve ? 1u : 0u) << C.Que;
		ASSERT_EQ(S.size(), 1u);
		EXPECT_EQ(S[0].Tipo, C.Traspasar ? 5 : 4);
		EXPECT_EQ(S[0].Importe, C.Vuelve);
		const std::string Nombre = (C.Traspasar ? "Traspasado " : "Cerrado ") + std::string("bar Lozano (Villanueva del Campo)");
		EXPECT_EQ(S[0].Texto, C.Vuelve ? Nombre + " (se recuperan " + numero_con_puntos(C.Vuelve) + " pts)." : Nombre + ".") << C.Que;
		// Closed once: a second close gives nothing back again.
		const Empresa Cerrada = E;
		E.CerrarNegocio(E.Negocios[0], Entorno, Dia + 1, C.Traspasar, S);
		EXPECT_EQ(E, Cerrada) << C.Que;
	}
	// Its staff are dismissed as fair; the other business keeps its own.
	Empresa E = empresa(1000000);
	E.Negocios = {bar(3, 0, 2), bar(4, 0, 2)};
	for (uint64_t I = 0; I < 3; ++I)
	{
		EmpleadoDeEmpresa P;
		P.Id = 100 + I;
		// Employees 100 and 102 work in business 3 and 101 in business 4, so the removal has to
		// skip over one in the middle of the list.
		P.Negocio = I == 1 ? 4 : 3;
		P.Salario = 120000;
		P.DiaDeAlta = 0;
		E.Empleados.push_back(P);
	}
	std::vector<SucesoDeEmpresa> S;
	E.CerrarNegocio(E.Negocios[0], Entorno, 730, false, S);
	ASSERT_EQ(E.Empleados.size(), 1u);
	EXPECT_EQ(E.Empleados[0].Id, 101u);
	// The two dismissals are reported first and the closing last, so the order of the events is
	// part of what is checked.
	ASSERT_EQ(S.size(), 3u);
	EXPECT_EQ(S[0].Tipo, 8);
	EXPECT_EQ(S[1].Tipo, 8);
	EXPECT_EQ(S[2].Tipo, 4);
	// The dismissals cost more than this closing brings in, so the cash ends below where it
	// started.
	EXPECT_LT(E.Caja, 1000000);
}

TEST(SedeDeEmpresaTest, OfficesAndBuildings)
{
	// A second office is refused while any head office stands, in works or open.
	for (const uint8_t Estado : {uint8_t(1), uint8_t(2)})
	{
		Empresa E = empresa(1000000000);
		E.TieneSede = true;
		E.Sede.Estado = Estado;
		const Empresa Antes = E;
		std::vector<SucesoDeEmpresa> S;
		EXPECT_FALSE(E.AbrirOficina(Entorno, 0, 90, false, 100, S)) << int(Estado);
		EXPECT_EQ(E, Antes);
	}
	// Renting: two months of deposit and the furniture; the office opens in a month.
	{
		Empresa E = empresa(1000000000);
		std::vector<SucesoDeEmpresa> S;
		ASSERT_TRUE(E.AbrirOficina(Entorno, 2, 90, false, 100, S));
		// An office rents at 70 % of the shop rate. Multiplying by 7 before dividing by 10
		// matters, since integer division the other way round would lose pesetas.
		const int64_t Renta = 90 * alquiler_por_metro(14500, anio_fraccionario_de_empresa(100), Entorno.Ciclo) * 7 / 10;
		// State 1 means in works, and the opening day is 100 + 30 = 130. A rented office has a
		// rent and a value of 0; a bought one has the reverse.
		EXPECT_EQ(E.Sede, (SedeDeEmpresa{0, 2, 90, false, false, Renta, 0, 1, 130}));
		EXPECT_EQ(E.Caja, 1000000000 - 2 * Renta - precio_indexado(1996, 90 * 18000));
		EXPECT_EQ(S.back().Texto, "Firmada la oficina de la sede en Alcazares (90 m2); un mes de obra para montarla.");
		// Out of cash, or a town that is not there.
		Empresa Pobre = empresa(2 * Renta + precio_indexado(1996, 90 * 18000) - 1);
		EXPECT_FALSE(Pobre.AbrirOficina(Entorno, 2, 90, false, 100, S));
		EXPECT_FALSE(E.AbrirOficina(Entorno, uint32_t(Entorno.Plazas.size()), 90, false, 100, S));
	}
	// Bought: worth 70 % of a shop front, and 10 % costs on top.
	{
		Empresa E = empresa(1000000000);
		std::vector<SucesoDeEmpresa> S;
		ASSERT_TRUE(E.AbrirOficina(Entorno, 0, 90, true, 100, S));
		const int64_t V = valor_de_local(2400, 90, anio_fraccionario_de_empresa(100), Entorno.Ciclo);
		EXPECT_EQ(E.Sede.Valor, 7 * V / 10);
		EXPECT_EQ(E.Sede.Alquiler, 0);
		EXPECT_TRUE(E.Sede.EnPropiedad);
		// The price and the costs are each cut to whole pesetas on their own, so adding them up
		// before dividing could differ by one.
		EXPECT_EQ(E.Caja, 1000000000 - 7 * V / 10 - 7 * V / 100 - precio_indexado(1996, 90 * 18000));
	}
	// Own building: days of works by size; a rented office in works drops its rent, an open one keeps it.
	struct Caso
	{
		int32_t Metros;
		bool ConOficina;
		uint8_t EstadoDeLaOficina;
		int32_t Dias;
		int64_t Alquiler;
	};
	// Both sizes fit 300 days plus one for every 4 m2, rounded down: 300 + 225 = 525 and 300 + 22
	// = 322.
	for (const Caso& C : {Caso{900, false, 0, 525, 0}, Caso{90, false, 0, 322, 0}, Caso{900, true, 1, 525, 0}, Caso{900, true, 2, 525, 44000}})
	{
		Empresa E = empresa(1000000000);
		E.TieneSede = C.ConOficina;
		if (C.ConOficina) E.Sede = {0, 1, 90, false, false, 44000, 0, C.EstadoDeLaOficina, 50};
		std::vector<SucesoDeEmpresa> S;
		ASSERT_TRUE(E.ConstruirSede(Entorno, 0, C.Metros, 100, S));
		EXPECT_EQ(E.Sede.DiaDeApertura, 100 + C.Dias);
		// An office already open goes on being used and paid for during the works, while one still
		// being fitted out is given up along with its rent.
		EXPECT_EQ(E.Sede.Alquiler, C.Alquiler);
		EXPECT_TRUE(E.Sede.EdificioPropio);
		EXPECT_EQ(E.Sede.Estado, 1);
		EXPECT_EQ(S.back().Texto, "Comprado un solar en Villanueva del Campo y empezada la obra del edificio de la sede (" + std::to_string(C.Metros) +
		                              " m2): " + std::to_string(C.Dias) + " dias de obra.");
		// Besides the value of plot and building, a fixed 400,000 pts, indexed, is paid and is not
		// counted in Valor.
		EXPECT_EQ(E.Caja, 1000000000 - E.Sede.Valor - precio_indexado(1996, 400000));
		// The own building is not built twice, in works or open.
		for (const uint8_t Estado : {uint8_t(1), uint8_t(2)})
		{
			E.Sede.Estado = Estado;
			const Empresa Antes = E;
			EXPECT_FALSE(E.ConstruirSede(Entorno, 0, C.Metros, 200, S));
			EXPECT_EQ(E, Antes);
		}
	}
	// The plot of 900 m2 in a village of 800 at a cycle factor of 1: half the area at 6,000 pts.
	EntornoDeEmpresa Aldea = Entorno;
	Aldea.Plazas = {{"Aldea", 800, 0.2, 0}};
	// The date is chosen so that the cycle factor is exactly 1, which lets the plot price be
	// checked as a round figure. The assertion on the next line guards that assumption.
	const int32_t Dia = -208;  // 1 January 1996: the cycle stands at 1
	ASSERT_DOUBLE_EQ(ciclo_inmobiliario(anio_fraccionario_de_empresa(Dia), Aldea.Ciclo), 1.0);
	Empresa E = empresa(1000000000);
	std::vector<SucesoDeEmpresa> S;
	ASSERT_TRUE(E.ConstruirSede(Aldea, 0, 900, Dia, S));
	// Taking off the building, 900 m2 at the indexed 85,000, leaves the plot: 450 * 6,000 =
	// 2,700,000. The 64-bit cast keeps the product in int64_t whatever type the price has.
	EXPECT_EQ(E.Sede.Valor - 900 * int64_t(precio_indexado(1996, 85000)), 2700000);
}
