// The family's economy and the shop: occupations and pay, sharing an expense over
// the accounts, booking the days, and the price chain of an article.
#include "Hogar/economia_de_la_casa.h"
#include "Hogar/precios_de_la_tienda.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

TEST(EconomiaDeLaCasa, ParentsDrawTheirOccupationFromTheirNumber)
{
	struct FCaso { uint8_t Parentesco; uint64_t Sorteo; std::string_view Ocupacion; int32_t Ingreso; };
	const FCaso Casos[] = {
		{0, 39, "trabaja en casa (sin sueldo)", 0},
		{0, 40, "en paro, con subsidio", 70000},
		{0, 52, "en el almacen de citricos", 105000},
		{0, 852, "maestro en la escuela", 165000},
		{1, 17, "en paro, con subsidio", 70000},
		{1, 18, "en el almacen de citricos", 105000},
		{4, 24 << 4, "pension de jubilacion", 84000},
		{3, 99, "estudiante", 0},
	};
	for (const FCaso& C : Casos)
	{
		const MiembroDeCasa M = miembro_de_casa(C.Parentesco, C.Sorteo);
		EXPECT_EQ(M.Ocupacion, C.Ocupacion) << int(C.Parentesco) << " " << C.Sorteo;
		EXPECT_EQ(M.Ingreso, C.Ingreso) << int(C.Parentesco) << " " << C.Sorteo;
	}
	EXPECT_EQ(paga_semanal(430000, true), 3000);
	EXPECT_EQ(paga_semanal(99999, true), 1000);
	EXPECT_EQ(paga_semanal(250000, true), 2500);
	EXPECT_EQ(paga_semanal(0, false), 0);
	EXPECT_EQ(economia_de_la_familia({}, 5).PagaSemanal, 0);
}

TEST(EconomiaDeLaCasa, AnExpenseIsSharedByIncomeAndWhatCannotBePaidIsKept)
{
	EconomiaDeCasa E;
	E.Miembros = {{2, "x", 1}, {3, "y", 1}, {5, "z", 1}};
	SaldosDeLaFamilia S = {1000, 1000, 1000, 0, 0};
	EXPECT_EQ(E.PagarDeLasCuentas(S, 100), 100);
	EXPECT_EQ(S[0], 1000 - 34); // 33 and the one left over, to the first of the equal incomes
	EXPECT_EQ(S[1], 1000 - 33);
	EXPECT_EQ(S[2], 1000 - 33);
	// An empty account pays nothing and its share goes unpaid; a short one pays what it has.
	SaldosDeLaFamilia T = {0, 10, 1000, 0, 5};
	EXPECT_EQ(E.PagarDeLasCuentas(T, 99), 10 + 33);
	EXPECT_EQ(T[4], 5 + 99 - 43);
	EXPECT_EQ(T[1], 0);
	// Under gananciales mother and father share account 0; the others keep their position's account.
	EconomiaDeCasa G;
	G.Regimen = 1;
	G.Miembros = {{0, "", 100}, {1, "", 300}, {2, "", 0}, {3, "", 0}, {4, "", 50}};
	EXPECT_EQ(G.CuentaDe(1), 0);
	EXPECT_EQ(G.CuentaDe(2), 2);
	EXPECT_EQ(G.CuentaDe(4), 3);
	EXPECT_EQ(G.IngresoDeLaCuenta(0), 400);
}

TEST(EconomiaDeLaCasa, BookingTheDaysPaysIncomesCostsThePayAndSeptember)
{
	EconomiaDeCasa E;
	E.Miembros = {{1, "camionero", 150000}};
	E.PagaSemanal = 3000;
	SaldosDeLaFamilia S = {};
	int32_t Dia = -1;
	// The first booking opens the accounts with two months of income and charges nothing.
	EXPECT_TRUE(llevar_las_cuentas(E, S, Dia, 30, 1000).Cambiadas);
	EXPECT_EQ(S[0], 300000);
	EXPECT_EQ(Dia, 30);
	EXPECT_FALSE(llevar_las_cuentas(E, S, Dia, 30, 1000).Cambiadas);
	// Days 31 to 35: day 34 is a Sunday, day 35 is 1 September (its income, net of 15 %, and 25,000 more).
	const CuentasLlevadas R = llevar_las_cuentas(E, S, Dia, 35, 1000);
	EXPECT_EQ(R.Paga, 3000);
	EXPECT_EQ(R.Semanas, 1);
	EXPECT_FALSE(R.Apuros);
	EXPECT_EQ(S[0], 300000 - 5 * 1000 - 3000 + 127500 - 25000);
	// Three weeks at once: three Sundays paid, counted for the notice that sums them.
	SaldosDeLaFamilia Llenas = {300000};
	int32_t D3 = 35;
	const CuentasLlevadas Tres = llevar_las_cuentas(E, Llenas, D3, 56, 1000);
	EXPECT_EQ(Tres.Semanas, 3);
	EXPECT_EQ(Tres.Paga, 9000);
	// Empty accounts: the day goes unpaid, and a marker later than today opens them again.
	SaldosDeLaFamilia Vacias = {};
	int32_t D2 = 41;
	EXPECT_TRUE(llevar_las_cuentas(E, Vacias, D2, 42, 1000).Apuros);
	EXPECT_EQ(Vacias[4], 1000);
	// Some money for two of five days: the notice can say how many of the days jumped were short.
	SaldosDeLaFamilia Poco = {2000};
	int32_t D4 = 35;
	const CuentasLlevadas Cinco = llevar_las_cuentas(E, Poco, D4, 40, 1000);
	EXPECT_EQ(Cinco.Dias, 5);
	EXPECT_EQ(Cinco.DiasDeApuros, 3);
	EXPECT_TRUE(llevar_las_cuentas(E, Vacias, D2, 10, 1000).Cambiadas);
	EXPECT_EQ(Vacias[0], 300000);
	EXPECT_EQ(Vacias[4], 0);
	// A jump past a whole course opens them again instead of booking every day in between.
	const CuentasLlevadas Salto = llevar_las_cuentas(E, Vacias, D2, INT32_MAX, 1000);
	EXPECT_TRUE(Salto.Cambiadas);
	EXPECT_EQ(Salto.Paga, 0);
	EXPECT_EQ(D2, INT32_MAX);
	EXPECT_EQ(dinero_sumado(INT32_MAX - 5, 3000), INT32_MAX);
	EXPECT_EQ(dinero_sumado(INT32_MIN + 5, -3000), INT32_MIN);
}

TEST(PreciosDeLaTienda, ThePriceChainOfAnArticle)
{
	const auto A = articulos_de_la_tienda();
	CadenaDelDia Cadena;
	struct FCaso { size_t Articulo; double Existencia; bool Local; int64_t Productor, Transporte, Margen, Iva, Total, Pesetas; };
	const FCaso Casos[] = {
		{1, 5.0, true, 4500, 300, 1200, 240, 6240, 63},   // flour from the comarca's own stock
		{1, 0.99, false, 5850, 1500, 1837, 367, 9554, 96}, // less than a kilo left: it comes from outside
		{9, 0.0, true, 1500, 0, 375, 75, 1950, 20},        // a lettuce is always local
	};
	for (const FCaso& C : Casos)
	{
		Cadena.Existencias[A[C.Articulo].Producto] = C.Existencia;
		const DesgloseDeArticulo D = precio_de_articulo(A[C.Articulo], Cadena);
		EXPECT_EQ(D.Local, C.Local) << C.Articulo;
		EXPECT_EQ(D.Productor, C.Productor) << C.Articulo;
		EXPECT_EQ(D.Transporte, C.Transporte) << C.Articulo;
		EXPECT_EQ(D.MargenDeTienda, C.Margen) << C.Articulo;
		EXPECT_EQ(D.Iva, C.Iva) << C.Articulo;
		EXPECT_EQ(D.Total, C.Total) << C.Articulo;
		EXPECT_EQ(pesetas_redondeadas(D.Total), C.Pesetas) << C.Articulo;
	}
	EXPECT_EQ(pesetas_redondeadas(6200), 62);
	EXPECT_EQ(pesetas_redondeadas(6201), 63);
	EXPECT_EQ(A[5].Raciones, 0); // paprika
	// The daily basket is the sum of the day's amounts at these prices, plus 250 a person.
	const CadenaDelDia Vacia;
	EXPECT_EQ(gasto_diario_de_la_casa(Vacia, 3), 3 * gasto_diario_de_la_casa(Vacia, 1));
	EXPECT_GT(gasto_diario_de_la_casa(Vacia, 1), 250);
}

// The parts of a price told to the buyer add up to what he pays: each rounded down, the pesetas left
// by rounding the total up go to the largest remainders.
TEST(PreciosDeLaTienda, ThePartsOfAPriceAddUpToIt)
{
	struct Caso { DesgloseDeArticulo D; std::array<std::int64_t, 4> Partes; };
	const Caso Casos[] = {
		{{false, 23560, 17590, 40, 4370, 1560}, {176, 0, 44, 16}},  // 175.90 + 0.40 + 43.70 + 15.60 = 235.60 -> 236
		{{true, 6000, 4500, 0, 1200, 300}, {45, 0, 12, 3}},         // whole pesetas stay as they are
		{{true, 1, 1, 0, 0, 0}, {1, 0, 0, 0}},                       // a hundredth is a peseta
		{{true, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
	};
	for (const Caso& C : Casos)
	{
		const std::array<std::int64_t, 4> P = partes_en_pesetas(C.D);
		EXPECT_EQ(P, C.Partes) << C.D.Total;
		EXPECT_EQ(P[0] + P[1] + P[2] + P[3], pesetas_redondeadas(C.D.Total)) << C.D.Total;
	}
}
