// The premises record: the trades' table and hours, their life over the years and the
// history of a shop front.
#include "Edificios/locales.h"
#include "Geo/azar.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/fachadas_de_casa.h"

#include <gtest/gtest.h>

#include <set>

using namespace mulvo::escena;

TEST(LocalesTest, TheTradesTableAndItsHours)
{
	// The id has to equal the position, so a row added in the middle of the table breaks the loop
	// below even when the count is corrected.
	ASSERT_EQ(tipos_de_local().size(), 43u);
	for (size_t I = 0; I < tipos_de_local().size(); ++I) EXPECT_EQ(tipos_de_local()[I].id, I);
	// An id beyond the 43 rows gets the bar's record, so the lookup gives a usable row for every
	// byte a caller may hold.
	EXPECT_EQ(ficha_de_tipo_de_local(200).clave, "bar");
	struct Caso { int32_t Tipo; const char* Texto; };
	// The -1 case expects the same text as trade 0: a trade outside the table falls back to the
	// ordinary shop hours.
	for (const Caso& C : {Caso{18, "de 8:30 a 14:00; sabados por la manana"}, Caso{2, "de 7:30 a 14:00 y de 17:00 a 20:30, todos los dias"},
	                      Caso{0, "de 9:30 a 14:00 y de 17:00 a 20:30; sabados por la manana"}, Caso{32, "de 20:00 a 0:00, de jueves a domingo"},
	                      Caso{1, "de 9:00 a 21:30, de lunes a sabado"}, Caso{-1, "de 9:30 a 14:00 y de 17:00 a 20:30; sabados por la manana"}})
		EXPECT_EQ(texto_de_horario(C.Tipo), C.Texto) << C.Tipo;
	EXPECT_EQ(horario_de_local(99), HorarioDeLocal{});
}

TEST(LocalesTest, LifeOfATradeOverTheYears)
{
	FechasDeTecnologia Del;
	Del.DelJuego = 1;
	// The years come out exact although the seed is not zero; with default dates, as in the loop
	// further down, seeds move the first year by up to three.
	EXPECT_EQ(anos_de_tipo_de_local(20, 12345, Del), (std::array<int32_t, 4>{1997, 2003, 2010, 2017}));
	Del.InternetEnCasa = 2001;
	// Home internet in 2001 moves the first two years by three, 1997 to 2000 and 2003 to 2006,
	// while 2010 and 2017 hang on other dates and stay.
	EXPECT_EQ(anos_de_tipo_de_local(20, 12345, Del), (std::array<int32_t, 4>{2000, 2006, 2010, 2017}));
	// Clears the internet date, so that the next expectations do not inherit its shift.
	Del = {};
	Del.DelJuego = 1;
	EXPECT_EQ(anos_de_tipo_de_local(22, 0, Del)[0], 1998);
	Del.TelefonoInteligente = 9999;
	EXPECT_EQ(anos_de_tipo_de_local(20, 0, Del)[3], 9999); // never shifted past 9999
	// Seed 0 jitters nothing; with a seed the years of the past and 9999 stay as they are.
	const FechasDeTecnologia Por{};
	EXPECT_EQ(anos_de_tipo_de_local(20, 0, Por), (std::array<int32_t, 4>{1997, 2003, 2010, 2017}));
	// A std::set is ordered, so its first and last elements are the smallest and largest shift
	// seen over the 39 seeds.
	std::set<int32_t> Desfases;
	for (uint64_t S = 1; S < 40; ++S)
	{
		const auto A = anos_de_tipo_de_local(20, S, Por);
		Desfases.insert(A[0] - 1997);
		// The jitter may move the years but must never swap them, as each marks a later stage of
		// the trade's life.
		EXPECT_TRUE(A[0] <= A[1] && A[1] <= A[2] && A[2] <= A[3]);
		const auto Bar = anos_de_tipo_de_local(6, S, Por);
		EXPECT_EQ(Bar, (std::array<int32_t, 4>{1850, 1850, 9999, 9999}));
	}
	EXPECT_EQ(*Desfases.begin(), -3);
	EXPECT_EQ(*Desfases.rbegin(), 3);
	// A sports hall has no weight as a shop front, which is why trades 41 and 42 must be missing
	// from the fronts drawn in the next test.
	EXPECT_EQ(vigencia_de_tipo_de_local(41, 2000, 5), 0);
	EXPECT_EQ(vigencia_de_tipo_de_local(20, 1996, 0), 0);
	// The rise from 1997 to 2003 counts both ends: the first year is step 1 of 7, and 2005, past
	// the rise and before 2010, has the full value.
	EXPECT_DOUBLE_EQ(vigencia_de_tipo_de_local(20, 1997, 0), 1.0 / 7);
	EXPECT_DOUBLE_EQ(vigencia_de_tipo_de_local(20, 2005, 0), 1);
	EXPECT_DOUBLE_EQ(peso_de_tipo_de_local(6, 2005, 0, nullptr), 4);
}

TEST(LocalesTest, ShopFrontsOverTheYears)
{
	std::set<int32_t> Tipos;
	for (uint64_t Frente = 1; Frente < 3000; ++Frente)
	{
		Local L;
		local_en_frente(L, Frente, 2005, 1960, 0.2, 99, "Villanueva", 7, nullptr);
		if (L.estado == 0) Tipos.insert(L.tipo);
		else EXPECT_TRUE(L.nombre == "Se alquila" || L.nombre == "Se traspasa") << Frente;
		Local Otra;
		local_en_frente(Otra, Frente, 2005, 1960, 0.2, 99, "Villanueva", 7, nullptr);
		// The whole record is compared, so every field must follow from the arguments alone, with
		// no state kept between calls.
		EXPECT_EQ(L, Otra);
	}
	EXPECT_FALSE(Tipos.count(41) || Tipos.count(42));
	EXPECT_GT(Tipos.size(), 15u);
	// Before its first year a front stands empty with its board and the opening year.
	for (uint64_t Frente = 1; Frente < 50; ++Frente)
	{
		Local L;
		local_en_frente(L, Frente, 1990, 2000, 0.2, 99, "", 7, nullptr);
		EXPECT_EQ(L.estado, 1);
		EXPECT_TRUE(L.nombre == "Se alquila" || L.nombre == "Se traspasa");
		EXPECT_GE(L.ano_de_apertura, 2000);
		EXPECT_LE(L.ano_de_apertura, 2003);
		EXPECT_EQ(L.ano_de_reforma, 1990);
		// Searching backwards from position 0 can match only at the start, so this checks the
		// prefix.
		EXPECT_EQ(L.subtitulo.rfind("Tel. ", 0), 0u);
	}
	// Hostile years change nothing but the answer.
	Local L;
	// The difference between these two years does not fit in 32 bits. This call only has to
	// return; the next one, with the year before the first year, must also leave the front empty.
	local_en_frente(L, 5, INT32_MAX, INT32_MIN, 1e300, 1, "", 0, nullptr);
	local_en_frente(L, 5, INT32_MIN, INT32_MAX, -1e300, 1, "", 0, nullptr);
	EXPECT_EQ(L.estado, 1);
}

TEST(LocalesTest, CrearLocalAndThePlayersPlans)
{
	Local L;
	crear_local(L, 0, 1996, 5, "", "Ultramarinos Pepe");
	EXPECT_EQ(L.estado, 0);
	EXPECT_EQ(L.tipo, 0);
	EXPECT_EQ(L.ano_de_reforma, 1996);
	EXPECT_EQ(L.nombre, "Ultramarinos Pepe");

	LocalDelJugador P{77, 3, 7, true, 1998, "Lozano", "Cafeteria"};
	// Until the opening the board announces it and the player's own name moves down to the
	// subtitle; clearing sin_abrir puts the name back on top.
	const Local Plan = local_del_plan(P);
	EXPECT_EQ(Plan.estado, 1);
	EXPECT_EQ(Plan.nombre, "Proxima apertura");
	EXPECT_EQ(Plan.subtitulo, "Lozano");
	P.sin_abrir = false;
	const Local Abierto = local_del_plan(P);
	EXPECT_EQ(Abierto.estado, 0);
	EXPECT_EQ(Abierto.nombre, "Lozano");
	EXPECT_EQ(Abierto.subtitulo, "Cafeteria");
	EXPECT_EQ(Abierto.ano_de_apertura, 1998);
	// Opening must keep the seed, so that whatever is drawn from it stays the same before and
	// after.
	EXPECT_EQ(Abierto.semilla, Plan.semilla);
}

TEST(FachadaDeLocalTest, BoardsPlatesAndDoorsOfTheFronts)
{
	// A town with many empty fronts, so that both kinds show among a few hundred fronts.
	MallaMunicipio Malla;
	ContextoDeLocales C;
	C.Malla = &Malla, C.Anio = 1996, C.AnioDeLasCasas = 1950, C.Paro = 0.4, C.SemillaDelJuego = 3, C.HashDeProvincia = 7, C.Clave = 11;
	C.Municipio = "Tomelloso";
	// The front starts at X 1000, runs along +X and faces -Y, so an offset of 500 lands at X 1500
	// and whatever sticks out has a negative Y.
	C.Fachada = {1000, 0, 1, 0, {0, -1, 0}};
	int32_t Vacios = 0, Abiertos = 0, Placas = 0;
	for (int32_t Hueco = 0; Hueco < 300; ++Hueco)
	{
		// The first sign added after this count is the front's board; a plate, if there is one,
		// follows it.
		const size_t Antes = Malla.Rotulos.size();
		fachada_de_local(Hueco, 500, 40, 1, &C);
		ASSERT_EQ(Malla.Locales.size(), size_t(Hueco + 1));
		// This reference and those to the signs last only for this turn: the next call appends to
		// the same vectors and may move their elements.
		const LocalSituado& F = Malla.Locales.back();
		EXPECT_EQ(F.Posicion.X, 1500.f);
		EXPECT_EQ(F.Posicion.Z, 40.f);
		ASSERT_GT(Malla.Rotulos.size(), Antes);
		const RotuloDeTexto& Tablero = Malla.Rotulos[Antes];
		EXPECT_EQ(Tablero.Ficha.Texto, F.Local.nombre);
		EXPECT_EQ(Tablero.Ficha.Linea2, F.Local.subtitulo);
		if (F.Local.estado != 0)
		{
			// An empty front: the letting board alone, low on the window, no plate, no poster.
			++Vacios;
			EXPECT_EQ(Malla.Rotulos.size(), Antes + 1);
			EXPECT_EQ(Tablero.Ficha.Clase, 6);
			EXPECT_FLOAT_EQ(Tablero.Posicion.Z, 190.f);
			EXPECT_FLOAT_EQ(Tablero.Posicion.Y, -2.5f);
			continue;
		}
		++Abiertos;
		EXPECT_FLOAT_EQ(Tablero.Posicion.Z, 315.f);
		EXPECT_EQ(Tablero.Ancho, 220.f);
		EXPECT_EQ(Tablero.Ficha.Pictograma, ficha_de_tipo_de_local(F.Local.tipo).clase & 0xffu);
		// Bars are the exception among trades with a plate: only seeds whose mixed value divides
		// by 3 hang one. The expression must match the builder's, constant included, or the sign
		// count below fails.
		const bool Banderola = ficha_de_tipo_de_local(F.Local.tipo).banderola && (F.Local.tipo != 6 || mezcla64(F.Local.semilla ^ 0xba) % 3 == 0);
		ASSERT_EQ(Malla.Rotulos.size(), Antes + (Banderola ? 2 : 1)) << int(F.Local.tipo);
		if (!Banderola) continue;
		++Placas;
		const RotuloDeTexto& Placa = Malla.Rotulos.back();
		EXPECT_EQ(Placa.Ficha.Clase, 1);
		EXPECT_TRUE(Placa.DosCaras);
		EXPECT_TRUE(Placa.Ficha.Linea2.empty());
		EXPECT_EQ(Placa.Ficha.Texto, F.Local.tipo == 9 ? "" : F.Local.tipo == 10 ? "Tabacos" : std::string(ficha_de_tipo_de_local(F.Local.tipo).clave));
		EXPECT_FLOAT_EQ(Placa.Posicion.X, 1630.f);
		EXPECT_FLOAT_EQ(Placa.Posicion.Y, -48.f);
	}
	EXPECT_EQ(Malla.CuentaDeLocales, Abiertos);
	EXPECT_EQ(Malla.CuentaDeLocalesVacios, Vacios);
	EXPECT_GT(Vacios, 0);
	EXPECT_GT(Placas, 0);
	EXPECT_TRUE(Malla.Anuncios.empty());   // no activity list in this town

	// Two visits in the same year give the same names and boards.
	MallaMunicipio Otra;
	// The second visit needs its own mesh, as the calls append; the rest of the context stays the
	// same, which is what makes the two runs comparable.
	C.Malla = &Otra;
	for (int32_t Hueco = 0; Hueco < 300; ++Hueco) fachada_de_local(Hueco, 500, 40, 1, &C);
	for (size_t I = 0; I < Otra.Locales.size(); ++I) EXPECT_EQ(Otra.Locales[I].Local, Malla.Locales[I].Local);
	EXPECT_EQ(Otra.Rotulos.size(), Malla.Rotulos.size());
}
