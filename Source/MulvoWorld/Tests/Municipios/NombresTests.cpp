/*
 * Checks the wording and style of building plates, shop boards, public buildings, street names and
 * company signs. Much of the text is drawn from a seed, so a test either accepts any row of the
 * right table or first searches for a seed that gives the draw it needs. Those searches repeat the
 * salts and moduli of the drawing code, so a change to a draw there must be made here too.
 */
#include "Municipios/nombres_publicos.h"

#include "Calendario/epoca.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Terreno/municipio.h"
#include "Empresas/rotulo_de_empresa.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// The first seed from 1 whose draw meets the test.
	template <typename F> uint64_t semilla_que(F&& Cumple)
	{
		for (uint64_t S = 1; S < 1000000; ++S)
			if (Cumple(S)) return S;
		// The failure is not fatal: the test is marked failed but runs on with seed 0, so later
		// checks may fail as well.
		ADD_FAILURE() << "no seed found";
		return 0;
	}

	bool en_tabla(std::span<const std::string_view> Tabla, const std::string& Nombre)
	{
		return std::find(Tabla.begin(), Tabla.end(), Nombre) != Tabla.end();
	}
}

TEST(RotuloDeEdificioTest, PlatesKeepTheirYearBetweenRenewals)
{
	const DescripcionDeRotulo Plaza = rotulo_de_edificio({"Plaza", "Mayor"}, 1, false, 1996);
	EXPECT_EQ(Plaza.Texto, "Plaza Mayor");
	EXPECT_EQ(Plaza.Linea2, "");
	EXPECT_EQ(Plaza.Clase, 2);
	// One letter less and the type no longer joins the name: the name takes the first line and the
	// type moves to the second.
	const DescripcionDeRotulo Corta = rotulo_de_edificio({"Plaz", "Mayor"}, 1, false, 1996);
	EXPECT_EQ(Corta.Texto, "Mayor");
	EXPECT_EQ(Corta.Linea2, "Plaz");

	// A first plate year of 1970.
	const uint64_t S = semilla_que([](uint64_t X) { return mezcla64(X ^ 0x91A) % 25 == 12; });
	struct Caso
	{
		int32_t Anio;
		bool Antigua;
		uint8_t Epoca, Pictograma;
	};
	// The years sit on both sides of each renewal, 25 years apart: 1970, 1995, 2020. In 1994 the
	// plate of 1970 still hangs, so the period is 1, while the old style gives 0 in the same year.
	// Before the first plate the period is 0 either way.
	const Caso Casos[] = {
		{1969, false, 0, 0}, {1969, true, 0, 0}, {1970, false, 1, 0}, {1994, false, 1, 0}, {1994, true, 0, 0},
		{1995, false, 3, 0}, {2019, false, 3, 0}, {2020, false, 5, 25},
	};
	for (const Caso& C : Casos)
	{
		const DescripcionDeRotulo D = rotulo_de_edificio({"Calle", "de la Iglesia"}, S, C.Antigua, C.Anio);
		EXPECT_EQ(D.Epoca, C.Epoca) << C.Anio;
		EXPECT_EQ(D.Pictograma, C.Pictograma) << C.Anio;
		EXPECT_EQ(D.Texto, "de la Iglesia");
		EXPECT_EQ(D.Linea2, "Calle");
	}

	const DescripcionDeRotulo Numero = rotulo_de_numero(27, 0, 1996, S);
	EXPECT_EQ(Numero.Clase, 3);
	EXPECT_EQ(Numero.Texto, "27");
	EXPECT_EQ(Numero.Linea2, "");
	EXPECT_EQ(Numero.Epoca, 3);  // the plate of 1995
}

TEST(TextoDeLetreroTest, BoardsMatchTheirWholeName)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Clase, Epoca, Variante, Pictograma;
		const char* Texto;
		const char* Linea2;
	};
	// A name must match in full, accents included. "Ferreteria" finds its own row, while
	// "Ferretería" and "Cartel de" find none and get the general board, which shows the name
	// itself over "Venta y taller". The board "Cartel" shows the village passed in.
	const Caso Casos[] = {
		{"Cooperativa", 5, 4, 1, 33, "Cooperativa del Campo", "Piensos · Abonos · Semillas"},
		{"Precios de la tienda", 0, 0, 3, 0, "Hoy", "Pan · Leche · Huevos · Aceite"},
		{"Cartel de la obra", 4, 4, 1, 40, "Obra: 4 viviendas", "Licencia municipal de obras"},
		{"Ferreteria", 0, 4, 4, 2, "Ferretería", "Abierto"},
		{"Cartel", 0, 0, 1, 0, "Villamediana", "Bienvenidos"},
		{"Cartel de", 5, 4, 1, 7, "Cartel de", "Venta y taller"},
		{"Ferretería", 5, 4, 1, 7, "Ferretería", "Venta y taller"},
	};
	for (const Caso& C : Casos)
	{
		const DescripcionDeRotulo D = texto_de_letrero(C.Nombre, 2005, "Villamediana");
		EXPECT_EQ(D.Clase, C.Clase) << C.Nombre;
		EXPECT_EQ(D.Epoca, C.Epoca) << C.Nombre;
		EXPECT_EQ(D.Variante, C.Variante) << C.Nombre;
		EXPECT_EQ(D.Pictograma, C.Pictograma) << C.Nombre;
		EXPECT_EQ(D.Texto, C.Texto) << C.Nombre;
		EXPECT_EQ(D.Linea2, C.Linea2) << C.Nombre;
		EXPECT_EQ(D.Soporte, 0);
		EXPECT_EQ(D.AnchoPx, 256);
	}
}

TEST(EdificioPublicoTest, WordingOfThePeriodAndBuildingYear)
{
	struct Caso
	{
		TipoDeEdificioPublico Tipo;
		int32_t Anio;
		std::string Texto;        // the first line, or its start when Prefijo
		bool Prefijo;
		std::string Linea2;       // empty: not checked
	};
	// School and institute wording is tested on each side of its change of year: 1982 and 1995 for
	// type 3, 1995 for type 6. Where the first line ends in a drawn name, just its start is
	// compared. Types 0 and 16 both give a plot for sale.
	const Caso Casos[] = {
		{3, 1981, "Colegio Nacional", false, ""},
		{3, 1982, "Colegio Público", false, ""},
		{3, 1994, "Colegio Público", false, ""},
		{3, 1995, "C.E.I.P.", false, ""},
		{6, 1994, "Instituto de Bachillerato", false, ""},
		{6, 1995, "I.E.S. ", true, "de Tomelloso"},
		{1, 1996, "Ayuntamiento", false, "de Tomelloso"},
		{5, 1996, "Centro de Salud", false, "Tomelloso"},
		{11, 1996, "Universidad", false, "Campus de Tomelloso"},
		{15, 1996, "Centro Logístico Tomelloso", false, ""},
		{13, 1999, "Centro Comercial ", true, ""},
		{16, 1996, "Se vende", false, ""},
		{0, 1996, "Se vende", false, ""},
	};
	for (const Caso& C : Casos)
	{
		RotulosDeEdificioPublico R;
		rotulos_de_edificio_publico(R, C.Tipo, C.Anio, "Tomelloso", 0x1234567);
		if (C.Prefijo)
		{
			EXPECT_EQ(R.Principal.Texto.rfind(C.Texto, 0), 0u) << int(C.Tipo) << " " << C.Anio;
		}
		else
		{
			EXPECT_EQ(R.Principal.Texto, C.Texto) << int(C.Tipo) << " " << C.Anio;
		}
		if (!C.Linea2.empty())
		{
			EXPECT_EQ(R.Principal.Linea2, C.Linea2) << int(C.Tipo);
		}
	}
	// Schools and institutes carry a patron; the institute's goes up on the first line from 1995.
	RotulosDeEdificioPublico R;
	rotulos_de_edificio_publico(R, 6, 1994, "Tomelloso", 0x1234567);
	EXPECT_TRUE(en_tabla(patronos(), R.Principal.Linea2));
	rotulos_de_edificio_publico(R, 6, 1995, "Tomelloso", 0x1234567);
	// The prefix "I.E.S. " is seven characters long, so what follows must be a whole patron's name
	// from the table.
	EXPECT_TRUE(en_tabla(patronos(), R.Principal.Texto.substr(7)));
	rotulos_de_edificio_publico(R, 1, 1996, "Tomelloso", 0x1234567);
	EXPECT_EQ(R.Parroquia.Texto.rfind("Parroquia de ", 0), 0u);
	EXPECT_EQ(R.Parroquia.Pictograma, 34);
	rotulos_de_edificio_publico(R, 16, 1999, "Tomelloso", 0x1234567);
	EXPECT_EQ(R.Principal.Linea2.rfind("Tel. 9", 0), 0u);
	EXPECT_EQ(R.Principal.Clase, 6);

	// A year early enough comes back unchanged, as 1987 and 1960 do here. From 1996 the result is
	// an earlier building year that depends on the type: 1989 for type 3, 1986 for type 4.
	EXPECT_EQ(ano_de_edificio_publico(1996, 3), 1989);
	EXPECT_EQ(ano_de_edificio_publico(1987, 3), 1987);
	EXPECT_EQ(ano_de_edificio_publico(1960, 2), 1960);
	EXPECT_EQ(ano_de_edificio_publico(1996, 4), 1986);
	rotulos_de_edificio_publico(R, 4, 2000, "Tomelloso", 7);
	EXPECT_EQ(R.Principal.Epoca, 3);  // built in 1989

	// No ninth patron before 1999; it turns up from 1999.
	bool Noveno1998 = false, Noveno1999 = false;
	// Index 8 is the ninth patron. The flags gather hits over all 400 seeds, so one hit in 1998
	// fails the test, while 1999 needs just one.
	for (uint64_t S = 0; S < 400; ++S)
	{
		Noveno1998 |= nombre_de_patrono(S, 1998, 192) == patronos()[8];
		Noveno1999 |= nombre_de_patrono(S, 1999, 192) == patronos()[8];
	}
	EXPECT_FALSE(Noveno1998);
	EXPECT_TRUE(Noveno1999);
}

TEST(NombreDeCalleTest, TableByLayoutYearAndSquares)
{
	struct Caso
	{
		int32_t Ano;
		std::span<const std::string_view> Tabla;
	};
	// Each table is tested at its last year and the next one at its first, so a limit moved by a
	// year shows up.
	const Caso Casos[] = {
		{1950, calles_hasta_1950()}, {1951, calles_hasta_1978()}, {1978, calles_hasta_1978()},
		{1979, calles_hasta_1999()}, {1999, calles_hasta_1999()}, {2000, calles_desde_2000()},
	};
	for (const Caso& C : Casos)
		for (int64_t Linea = -12; Linea <= 12; Linea += 3)
		{
			NombreDeCalle N;
			nombre_de_calle(N, 0xABCDEF, int32_t(Linea & 1), Linea, 3, 1, C.Ano);
			EXPECT_TRUE(en_tabla(C.Tabla, N.Nombre)) << C.Ano << " line " << Linea << ": " << N.Nombre;
			EXPECT_EQ(N.Tipo, "Calle");
		}
	// Lines 0 and 1 at block 0 are squares whatever the type; the name keeps along the street.
	for (const int64_t Linea : {0, 1})
		for (const uint8_t Tipo : {uint8_t(0), uint8_t(5), uint8_t(7)})
		{
			NombreDeCalle N;
			nombre_de_calle(N, 99, 0, Linea, 0, Tipo, 1960);
			EXPECT_TRUE(N.Tipo == "Plaza" || N.Tipo == "Plaza de");
		}
	NombreDeCalle A, B;
	nombre_de_calle(A, 99, 1, 4, 1, 5, 1960);
	nombre_de_calle(B, 99, 1, 4, -6, 5, 1960);
	EXPECT_EQ(A.Tipo, "Gran Vía");
	EXPECT_EQ(A.Nombre, B.Nombre);
	// Negative sums still pick a row: seed 0, line -1, orientation 1 is row 23; orientation 0 adds half a table.
	EXPECT_EQ(nombre_de_calle_en_tabla(0, -1, 1, calles_hasta_1999()), calles_hasta_1999()[23]);
	// Half a table added to row 23 runs past the last row and wraps round to row 8.
	EXPECT_EQ(nombre_de_calle_en_tabla(0, -1, 0, calles_hasta_1999()), calles_hasta_1999()[8]);
	// The largest seed with a far negative line must still land inside the table, whichever row it
	// is.
	EXPECT_TRUE(en_tabla(calles_desde_2000(), nombre_de_calle_en_tabla(~0ull, -1234567, 0, calles_desde_2000())));
}

TEST(NombreDeCalleTest, PlatesAtStreetEnds)
{
	Municipio M;
	M.Clase = 3;
	M.Radio = 5;
	M.NodoX = 640;
	M.NodoY = 671;
	MallaMunicipio Malla;
	colocar_placa_de_calle(Malla, M, {2, 3, 1}, 1, 30000.f, 30400.f, 0.f, 1.f, {-1, 0, 0}, 50.f, 1, 1996, 1985);
	colocar_placa_de_calle(Malla, M, {2, 3, 0}, 2, 20400.f, 40000.f, 1.f, 0.f, {0, -1, 0}, 50.f, 3, 1996, 1985);
	ASSERT_EQ(Malla.Rotulos.size(), 2u);
	EXPECT_EQ(Malla.CuentaDePlacas, 2);
	// This reference stays valid because no plate is added to the vector after it is taken.
	const RotuloDeTexto& P = Malla.Rotulos[0];
	// The plate stands 4 out from the wall along its normal {-1, 0, 0} and 95 along the direction
	// (0, 1). Its height is 258 above the base of 50, and 330 for the second plate.
	EXPECT_FLOAT_EQ(P.Posicion.X, 30000.f - 4.f);
	EXPECT_FLOAT_EQ(P.Posicion.Y, 30400.f + 95.f);
	EXPECT_FLOAT_EQ(P.Posicion.Z, 50.f + 258.f);
	EXPECT_FLOAT_EQ(Malla.Rotulos[1].Posicion.Z, 50.f + 330.f);
	EXPECT_EQ(P.Ficha.Clase, 2);
	// Corner 1: the y street of line 3 (type 2, "Calle"); corner 2: the x street of line 4 (type 4, "Paseo").
	EXPECT_EQ(P.Ficha.Linea2, "Calle");
	EXPECT_EQ(Malla.Rotulos[1].Ficha.Linea2, "Paseo");
	EXPECT_EQ(Malla.Rotulos[1].Ficha.Epoca, 0);  // old style
	EXPECT_TRUE(en_tabla(calles_hasta_1999(), P.Ficha.Texto));
}

TEST(RotuloDeEmpresaTest, LegalFormByDesignYear)
{
	// Founded in 1995 under "Construcciones {A}": designed in 1994 when asked in 1994.
	const uint64_t S = semilla_que([](uint64_t X) { return mezcla64(X ^ 0xe1) % 15 == 1 && mezcla64(X ^ 0xe2) % 40 == 30; });
	const DescripcionDeRotulo A = rotulo_de_empresa(S, 1994, "Tomelloso"), B = rotulo_de_empresa(S, 1995, "Tomelloso");
	EXPECT_EQ(A.Texto.rfind("Construcciones ", 0), 0u);
	EXPECT_TRUE(A.Texto.ends_with(", S.A.")) << A.Texto;
	EXPECT_TRUE(B.Texto.ends_with(", S.L.")) << B.Texto;
	EXPECT_EQ(A.Pictograma, 40);
	EXPECT_EQ(A.Clase, 5);
	EXPECT_EQ(A.Epoca, 3);
	EXPECT_EQ(A.Linea2.rfind("Tel. ", 0), 0u);
	// "Talleres {A}" carries a form only for an even draw of the seed itself.
	for (const bool Par : {true, false})
	{
		// The search fixes the name pattern and the parity together, so the form is the one thing
		// that differs between the two passes. In 1990 that form is still S.A.
		const uint64_t T = semilla_que([Par](uint64_t X) { return mezcla64(X ^ 0xe1) % 15 == 0 && (mezcla64(X) % 2 == 0) == Par; });
		const std::string N = rotulo_de_empresa(T, 1990, "Tomelloso").Texto;
		EXPECT_EQ(N.ends_with(", S.A."), Par) << N;
	}
	// A company founded this year has its sign of this year.
	const uint64_t U = semilla_que([](uint64_t X) { return mezcla64(X ^ 0xe2) % 40 == 39; });
	EXPECT_EQ(rotulo_de_empresa(U, 2004, "Tomelloso").Epoca, epoca(2004));
}
