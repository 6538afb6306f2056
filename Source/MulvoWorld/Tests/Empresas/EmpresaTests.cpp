// The company record: money movements, the tables, business names, premises per town,
// the surroundings and the prices, wages and calendar the company model reads.
#include "Calendario/fecha_civil.h"
#include "Calendario/texto_de_fecha.h"
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/formatos_de_numero.h"
#include "Empresas/precios_y_salarios.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(EmpresaTest, ApuntarMovesTheBalanceAndKeepsTheLast40)
{
	Empresa E;
	// A zero amount is not a movement: the balance stays at 0 and nothing enters the list.
	E.Apuntar(3, 0, "nada");
	EXPECT_EQ(E.Caja, 0);
	EXPECT_TRUE(E.Movimientos.empty());
	for (int32_t I = 1; I <= 41; ++I) E.Apuntar(I, -I, "pago " + std::to_string(I));
	// The balance sums all 41 payments, 1 + 2 + ... + 41 = 861, so dropping the oldest entry from
	// the list must leave Caja alone.
	EXPECT_EQ(E.Caja, -41 * 42 / 2);
	ASSERT_EQ(E.Movimientos.size(), 40u);
	// The 41st payment pushes out the first, so the list now runs from day 2 to day 41.
	EXPECT_EQ(E.Movimientos.front(), (MovimientoDeCaja{2, -2, "pago 2"}));
	EXPECT_EQ(E.Movimientos.back().Dia, 41);
}

TEST(EmpresaTest, TablesAndNames)
{
	EXPECT_EQ(fichas_de_negocio().size(), 19u);
	EXPECT_EQ(oficios_de_empresa().size(), 11u);
	EXPECT_EQ(fichas_de_banco().size(), 4u);
	// A trade's code equals its row index, so a code can serve directly as a subscript. Business
	// kinds have no such rule: 3 has no row of its own.
	for (size_t I = 0; I < oficios_de_empresa().size(); ++I) EXPECT_EQ(oficios_de_empresa()[I].Codigo, I);
	EXPECT_EQ(ficha_de_negocio(8).CosteDeObra, 12000000);
	EXPECT_EQ(ficha_de_negocio(3).Tipo, 6); // a kind outside the table reads the bar's row
	EXPECT_EQ(ficha_de_negocio(200).Tipo, 6);
	// From 2012 on the first savings bank's loans are served by its successor.
	EXPECT_EQ(banco_en_el_ano(0, 2011), 0);
	EXPECT_EQ(banco_en_el_ano(0, 2015), 1);
	EXPECT_EQ(banco_en_el_ano(3, 2000), 3); // no successor: stays

	Empresa E;
	E.Nombre = "Lozano";
	EntornoDeEmpresa Entorno;
	Entorno.Plazas = {{"Villanueva", 2400, 0.2, 0}};
	NegocioDeEmpresa N;
	N.Tipo = 6;
	EXPECT_EQ(nombre_de_negocio(E, N, Entorno), "bar Lozano (Villanueva)");
	// Index 1 is one past the only town, so the name loses its bracketed part instead of reading
	// outside Plazas.
	N.Municipio = 1;
	EXPECT_EQ(nombre_de_negocio(E, N, Entorno), "bar Lozano");
}

TEST(EmpresaTest, NegocioEnAndThePremisesOfATown)
{
	Empresa E;
	E.Existe = true, E.Nombre = "Lozano", E.FormaJuridica = 1;
	NegocioDeEmpresa Cerrado, Abierto, EnObras;
	// The closed business shares key 77 with the open one and comes first in the list, so a lookup
	// that took the first match would return the wrong Id.
	Cerrado.Id = 1, Cerrado.ClaveDelLocal = 77, Cerrado.Estado = 3;
	Abierto.Id = 2, Abierto.ClaveDelLocal = 77, Abierto.Estado = 2, Abierto.Tipo = 2, Abierto.DiaDeApertura = 158;
	EnObras.Id = 3, EnObras.ClaveDelLocal = 0, EnObras.Estado = 1, EnObras.Tipo = 7, EnObras.DiaDeSolicitud = 0, EnObras.Municipio = 0;
	E.Negocios = {Cerrado, Abierto, EnObras};
	ASSERT_NE(E.NegocioEn(77), nullptr);
	EXPECT_EQ(E.NegocioEn(77)->Id, 2u);
	// EnObras carries key 0, yet 0 finds nothing: it stands for no premises, not for a key to
	// match.
	EXPECT_EQ(E.NegocioEn(0), nullptr);
	EXPECT_EQ(E.NegocioEn(5), nullptr);

	E.TieneSede = true, E.Sede.ClaveDelSolar = 9, E.Sede.Estado = 2, E.Sede.DiaDeApertura = 700;
	const std::vector<LocalDelJugador> L = locales_de_empresa(E, 0);
	ASSERT_EQ(L.size(), 3u);
	// The closed business is left out. Opening day 158 is 1 January 1997, which gives the year
	// shown.
	EXPECT_EQ(L[0], (LocalDelJugador{77, 2, 2, false, 1997, "Lozano", "Panaderia"}));
	EXPECT_EQ(L[1], (LocalDelJugador{0, 3, 7, true, 1996, "Lozano", "Cafeteria"}));
	// The head office comes last, with -1 in place of a business Id, and its name carries the
	// legal suffix that the shop rows omit.
	EXPECT_EQ(L[2], (LocalDelJugador{9, -1, 23, false, 1998, "Lozano S.L.", "Oficinas centrales"}));
	EXPECT_TRUE(locales_de_empresa(E, 1).empty());
	// The businesses and the office are still in the record; the liquidated flag alone hides them.
	E.Liquidada = true;
	EXPECT_TRUE(locales_de_empresa(E, 0).empty());
	EXPECT_TRUE(locales_de_empresa(Empresa{}, 0).empty());
}

TEST(PreciosYSalariosTest, PricesWagesAndTheCycle)
{
	EXPECT_EQ(precio_indexado(1996, 1), 5);
	EXPECT_EQ(precio_indexado(1996, 1234), 1235);
	// In 2002 prices move in steps of 5 euro cents: 47204 pesetas is 283.70 euros at 166.386.
	EXPECT_EQ(precio_indexado(2002, 40000), 47204);
	EXPECT_EQ(precio_indexado(2002, 0), 8); // one 5-cent step at least
	EXPECT_DOUBLE_EQ(indice_de_precios(2027), 1.948 * 1.02);
	// Going back before 1996 divides by 1.06 a year, while years past the table's end multiply by
	// 1.02.
	EXPECT_DOUBLE_EQ(indice_de_precios(1995), 1 / 1.06);
	EXPECT_DOUBLE_EQ(indice_de_precios(2010), 1.452);
	EXPECT_EQ(salario_minimo(1996), 77735);
	EXPECT_EQ(salario_minimo(1990), 77735);               // the first row before the table
	EXPECT_EQ(salario_minimo(2002), std::llround(442.2 * 166.386 * 7 / 6));
	EXPECT_EQ(salario_de_oficio(0, 1996), 112000);
	// Where a trade's wage falls under the minimum (years before the tables) the minimum is paid.
	EXPECT_EQ(salario_de_oficio(0, 1980), salario_minimo(1980));
	// Code 11 is one past the last of the eleven trades, so it earns the minimum; 10 is the last
	// real one.
	EXPECT_EQ(salario_de_oficio(11, 2000), salario_minimo(2000));
	EXPECT_GT(salario_de_oficio(10, 2000), salario_minimo(2000));

	const CicloEconomico C{0.3, 1.1, 0.9};
	// The peak is 1 + 0.945 = 1.945. The fall takes 1.1 * 0.38 = 0.418 of it, which leaves a floor
	// of about 1.132.
	const double Cima = 2007.9, Fondo = 2014.1, Altura = 0.9 * 1.05, Suelo = (1 - 1.1 * 0.38) * (Altura + 1);
	// Sampling just before and exactly at each turning point shows that the pieces of the curve
	// meet without a jump.
	EXPECT_NEAR(ciclo_inmobiliario(Cima - 1e-9, C), Altura + 1, 1e-6);
	EXPECT_NEAR(ciclo_inmobiliario(Cima, C), Altura + 1, 1e-6);
	EXPECT_NEAR(ciclo_inmobiliario(Fondo - 1e-9, C), Suelo, 1e-6);
	EXPECT_NEAR(ciclo_inmobiliario(Fondo, C), Suelo, 1e-6);
	EXPECT_EQ(ciclo_inmobiliario(1990, C), 1);
	// Growth after the trough compounds at 4.5 % for 15 years at most, so 40 years on still gives
	// the fifteenth power.
	EXPECT_DOUBLE_EQ(ciclo_inmobiliario(Fondo + 40, C), Suelo * std::pow(1.045, 15));
	// 90 m2 in a village of 1,000 in 1996: 450 pts a unit.
	EXPECT_EQ(valor_de_local(1000, 90, 1996, C), 90ll * 450 * 12000 / 65);
	// A population of 0 is valued like the village of 1,000, so small towns share a lowest rent.
	EXPECT_EQ(valor_de_local(0, 90, 1996, C), 90ll * 450 * 12000 / 65);
	EXPECT_GT(valor_de_local(1e300, INT32_MAX, 1996, C), 0); // saturates, never wraps
}

TEST(PreciosYSalariosTest, CalendarAndNames)
{
	struct Caso { int32_t Dia; FechaCivil Fecha; };
	// Day 0 is 27 July 1996. The cases cover a negative day, both sides of a new year and a leap
	// day.
	for (const Caso& K : {Caso{0, {27, 7, 1996}}, Caso{-5, {22, 7, 1996}}, Caso{157, {31, 12, 1996}}, Caso{158, {1, 1, 1997}},
	                      Caso{1312, {29, 2, 2000}}})
		EXPECT_EQ(fecha_de_dia(K.Dia), K.Fecha) << K.Dia;
	EXPECT_LT(fecha_de_dia(INT32_MIN).Anio, -5000000); // days before the first count back, as far as they go
	EXPECT_EQ(texto_de_fecha_completa(1312), "29 de febrero de 2000");
	EXPECT_EQ(texto_de_fecha_completa(0), "27 de julio de 1996");
	EXPECT_EQ(texto_de_fecha(0), "lunes 27 de julio"); // the boards' date names the same day

	const std::string Mujer = nombre_completo(3, true), Hombre = nombre_completo(3, false);
	EXPECT_EQ(Mujer, nombre_completo(3, true));
	// The text before the first space is the given name, the only part the second argument
	// changes.
	EXPECT_NE(Mujer.substr(0, Mujer.find(' ')), Hombre.substr(0, Hombre.find(' ')));
	EXPECT_EQ(Mujer.substr(Mujer.find(' ')), Hombre.substr(Hombre.find(' '))); // same surnames
	EXPECT_EQ(std::count(Mujer.begin(), Mujer.end(), ' '), 2);
}

TEST(FormatosDeNumeroTest, RpmKnotsAndYears)
{
	EXPECT_EQ(texto_de_rpm(2399.6), "2400 rpm");
	EXPECT_EQ(texto_de_rpm(3000.4), "3000 rpm");
	EXPECT_EQ(texto_de_nudos(10), "19");
	// NaN has no integer value to print, so it reads as 0.
	EXPECT_EQ(texto_de_nudos(std::nan("")), "0");
	// Steps are months counted from July 1996, so steps 0 to 5 finish that year and step 6 is
	// January 1997.
	for (int32_t Paso = 0; Paso <= 5; ++Paso) EXPECT_EQ(texto_de_ano_del_paso(Paso), "1996") << Paso;
	EXPECT_EQ(texto_de_ano_del_paso(6), "1997");
	// The sum is widened to 64 bits first because INT32_MAX + 6 overflows an int32_t.
	EXPECT_EQ(texto_de_ano_del_paso(INT32_MAX), std::to_string((int64_t(INT32_MAX) + 6) / 12 + 1996));
}

TEST(EntornoDeEmpresaTest, TownsFromTheWorldAndTheFixedList)
{
	// No home village: one town of 1,000 at 18 %, visits measured from (0, 0).
	Municipio Lejos;
	Lejos.Nombre = "Lejos", Lejos.NodoX = 3, Lejos.NodoY = 4;
	Municipio Otro;
	Otro.Nombre = "Otro";
	EntornoDeEmpresa E = entorno_del_mundo(7, std::nullopt, {{&Lejos, 120, 0.3}, {nullptr, 5000, 0.1}, {&Otro, 8000, 0.2}});
	ASSERT_EQ(E.Plazas.size(), 3u);
	EXPECT_EQ(E.Plazas[0], (PlazaDeEmpresa{"", 1000, 0.18, 0}));
	EXPECT_EQ(E.Plazas[1].Poblacion, 300); // 120 inhabitants count as 300
	EXPECT_NEAR(E.Plazas[1].DistanciaKm, 5, 1e-9);
	EXPECT_EQ(E.Plazas[2].Nombre, "Otro"); // the unresolved visit shifted it down
	EXPECT_EQ(E.Ciclo, ciclo_de_la_semilla(7));

	// A home village whose record has no population takes the municipality's.
	Municipio Casa;
	Casa.Nombre = "Casa", Casa.Clase = 1;
	// The home position 3000000, 4000000 falls on node (3, 4), where Lejos lies, so one node step
	// equals a million of these units and the distance is 0.
	E = entorno_del_mundo(7, AldeaDeEmpresa{"Casa", 0, 0.25, &Casa, 3000000, 4000000}, {{&Lejos, 9000, 0.3}});
	EXPECT_EQ(E.Plazas[0].Poblacion, std::max(300.0, Casa.Poblacion()));
	EXPECT_NEAR(E.Plazas[1].DistanciaKm, 0, 1e-9);

	const EntornoDeEmpresa P = entorno_de_prueba(0);
	ASSERT_EQ(P.Plazas.size(), 12u);
	EXPECT_EQ(P.Plazas[9], (PlazaDeEmpresa{"Ciudad de Mulvo", 340000, 0.14, 95}));
	// The smallest seeds and the largest one must stay inside the half-open ranges, and the same
	// seed must give the same cycle again.
	for (uint64_t S : {0ull, 1ull, ~0ull})
	{
		const CicloEconomico C = ciclo_de_la_semilla(S);
		EXPECT_EQ(C, ciclo_de_la_semilla(S));
		EXPECT_TRUE(C.Desfase >= -1 && C.Desfase < 1) << S;
		EXPECT_TRUE(C.Caida >= 0.75 && C.Caida < 1.25) << S;
		EXPECT_TRUE(C.Auge >= 0.8 && C.Auge < 1.2) << S;
	}
}
