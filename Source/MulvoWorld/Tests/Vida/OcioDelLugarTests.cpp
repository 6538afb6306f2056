/*
 * Pins down the rules that decide whether a leisure activity can be done at a given moment, and
 * the Spanish texts that announce it. Most tests take an activity and a set of conditions from two
 * small builders, change the fields under test and compare exact results. Later tests run the real
 * catalogue, fill a place's notice board from a day's entries, and work out a town's open channels
 * from its population. The channels are bit masks, shared by the entries, the texts and the town.
 */
#include "Municipios/ocio_del_lugar.h"
#include "Empresas/actividades_disponibles.h"

#include <gtest/gtest.h>

#include <deque>

using namespace mulvo::escena;

namespace
{
	constexpr LugarDeOcio Plaza = 0, Bar = 15, Ferial = 25;

	// Band 0 and season 0 set no limit, so a test restricts only what it names. The name, length
	// and description are repeated word for word in the texts expected further down, so changing
	// them here breaks those tests.
	ActividadDeOcio actividad(uint8_t Franja, uint8_t Temporada, LugarDeOcio Lugar = Plaza)
	{
		ActividadDeOcio A;
		A.id = 7;
		A.nombre = "Partida de petanca";
		A.lugar = Lugar;
		A.franja = Franja;
		A.temporada = Temporada;
		A.duracion = 60;
		A.descripcion = "Bolas en la plaza";
		return A;
	}

	// Snow and festivities keep their defaults, which the tests below rely on being off. Age 30
	// clears the adult limit of 18.
	CondicionesDeOcio a_las(double Hora, int32_t DiaDelAno = 200)
	{
		CondicionesDeOcio C;
		C.Hora = Hora;
		C.DiaDelAno = DiaDelAno;
		C.Edad = 30;
		return C;
	}
}

TEST(OcioDelLugarTest, HoursOfEachKindAtTheirEdges)
{
	struct Caso
	{
		uint8_t Franja;
		double Hora;
		bool Posible;
	};
	// A band includes its first instant and excludes its last: band 1 holds at 8.0 and gives way
	// to band 4 at 14.0. Band 3 runs over midnight, so 21.0 and 3.99 pass but 4.0 does not. An
	// unknown band such as 9 is refused rather than read as no limit.
	const Caso Casos[] = {
		{1, 14.0, false}, {4, 14.0, true}, {1, 8.0, true}, {1, 7.99, false}, {2, 16.0, true}, {2, 21.0, false},
		{3, 21.0, true}, {4, 21.0, false}, {3, 3.99, true}, {3, 4.0, false}, {3, 12.0, false}, {0, 4.0, true}, {9, 12.0, false},
	};
	for (const Caso& K : Casos)
		EXPECT_EQ(actividad_posible_ahora(actividad(K.Franja, 0), a_las(K.Hora)), K.Posible) << int(K.Franja) << " at " << K.Hora;
}

TEST(OcioDelLugarTest, SeasonsByDayOfTheYear)
{
	// Kinds 1 summer, 2 winter, 3 autumn, 4 spring: exactly one holds on each day.
	struct Caso
	{
		int32_t Dia;
		uint8_t Temporada;
	};
	// Days count from 0. Winter wraps round the new year, from 335 to 364 and on from 0 to 73, so
	// it cannot be tested as one simple range.
	const Caso Casos[] = {{73, 2}, {74, 4}, {151, 4}, {152, 1}, {257, 1}, {258, 3}, {334, 3}, {335, 2}, {0, 2}, {364, 2}};
	for (const Caso& K : Casos)
		for (uint8_t T = 1; T <= 4; ++T)
			EXPECT_EQ(actividad_posible_ahora(actividad(0, T), a_las(12.0, K.Dia)), T == K.Temporada) << K.Dia << " kind " << int(T);
}

TEST(OcioDelLugarTest, SnowFestivitiesFairgroundAndAge)
{
	CondicionesDeOcio C = a_las(12.0, 20);
	// No snow, whatever the season; with it, the snow activity is on.
	EXPECT_FALSE(actividad_posible_ahora(actividad(0, 6), C));
	// The same conditions are reused to the end of the age checks, so each flag set here stays on
	// for the lines after it.
	C.Nieve = 1;
	EXPECT_TRUE(actividad_posible_ahora(actividad(0, 6), C));
	// Fair rides only in the festivities, even when their own season says any time.
	EXPECT_FALSE(actividad_posible_ahora(actividad(0, 0, Ferial), C));
	EXPECT_FALSE(actividad_posible_ahora(actividad(0, 5), C));
	C.Fiestas = 1;
	EXPECT_TRUE(actividad_posible_ahora(actividad(0, 0, Ferial), C));
	EXPECT_TRUE(actividad_posible_ahora(actividad(0, 5), C));
	ActividadDeOcio Adultos = actividad(0, 0, Bar);
	Adultos.edad_minima = 18;
	C.Edad = 17;
	EXPECT_FALSE(actividad_posible_ahora(Adultos, C));
	C.Edad = 18;
	EXPECT_TRUE(actividad_posible_ahora(Adultos, C));

	// The filter keeps the list's order and its entries whole.
	const ActividadDeOcio Manana = actividad(1, 0), Noche = actividad(3, 0), Siempre = actividad(0, 0);
	// The entries point at the three locals above, and the checks compare those addresses. At 10.0
	// the night activity fails its band and the null entry must be dropped without being read,
	// which leaves two of four.
	const std::vector<ActividadDisponible> Lista = {{&Manana, 3, 1}, {&Noche, 4, 2}, {nullptr, 0, 0}, {&Siempre, 5, 16}};
	const std::vector<ActividadDisponible> Ahora = filtrar_actividades_ahora(Lista, a_las(10.0));
	ASSERT_EQ(Ahora.size(), 2u);
	EXPECT_EQ(Ahora[0].actividad, &Manana);
	EXPECT_EQ(Ahora[1].actividad, &Siempre);
	EXPECT_EQ(Ahora[1].canales, 16);
}

TEST(OcioDelLugarTest, FeaturesOfEachKindOfTown)
{
	// The row is the kind of town and the columns follow the order of the fields in the check
	// below. Kind 2 marks both montana and monte, kind 4 both rio and embalse, and kinds 6 and 7
	// nothing.
	const std::array<uint8_t, 6> Esperado[] = {
		{0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1}, {0, 1, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 1}, {}, {}};
	for (uint8_t Tipo = 0; Tipo < 8; ++Tipo)
	{
		OcioDelMunicipio C;
		marcar_requisito(C, Tipo);
		EXPECT_EQ((std::array<uint8_t, 6>{C.costa, C.montana, C.monte, C.rio, C.embalse, C.vinas}), Esperado[Tipo]) << int(Tipo);
	}
}

TEST(OcioDelLugarTest, OneLineDescription)
{
	ActividadDeOcio A = actividad(0, 0);
	EXPECT_EQ(texto_de_actividad(A), "Partida de petanca — la plaza, 60 min, gratis. Bolas en la plaza");
	A.lugar = Bar;
	A.precio = 1500;
	A.minimo = 2;
	A.maximo = 6;
	A.exigencia = 1;
	A.edad_minima = 16;
	EXPECT_EQ(texto_de_actividad(A), "Partida de petanca — el bar, 60 min, 1500 pts, 2-6 personas, pide reserva, desde 16 años. Bolas en la plaza");
	// Equal bounds print as one number, \"4 personas\" and not \"4-4\". A requirement code with no
	// name prints \"?\", and an age of 0 drops its clause.
	A.minimo = A.maximo = 4;
	A.exigencia = 12;
	A.edad_minima = 0;
	EXPECT_EQ(texto_de_actividad(A), "Partida de petanca — el bar, 60 min, 1500 pts, 4 personas, pide ?. Bolas en la plaza");
}

TEST(OcioDelLugarTest, EveryActivityLineOfTheReportIsComplete)
{
	// Each row of the catalogue, with its own channels and with none open: no line may end on a
	// preposition, a separator or a blank.
	for (const ActividadDeOcio& A : catalogo_de_ocio())
		for (const uint16_t Canales : {A.canales, uint16_t(0)})
		{
			// The mask in the entry decides the clause about channels, not the activity's own:
			// with 0 here the clause must vanish even for a row that has channels.
			const std::string L = linea_de_actividad({&A, 0, Canales});
			ASSERT_FALSE(L.empty()) << A.id;
			for (const char* Final : {" ", "|", ",", ".", " por", " de", " y", " pide", "—"})
				EXPECT_FALSE(L.ends_with(Final)) << L;
			EXPECT_EQ(L.find("se descubre por") != std::string::npos, Canales != 0) << L;
		}
	// Siesta is told by no channel at all.
	const ActividadDeOcio* Siesta = actividad_de_ocio(328);
	ASSERT_NE(Siesta, nullptr);
	EXPECT_EQ(Siesta->canales, 0);
	// Searching backwards from position 0 can match only at the start, so this is a test of the
	// prefix.
	EXPECT_EQ(linea_de_actividad({Siesta, 0, 0}).rfind("  [328] bienestar | Siesta", 0), 0u) << linea_de_actividad({Siesta, 0, 0});
	EXPECT_TRUE(linea_de_actividad({Siesta, 0, 1 | 16}).ends_with(" | se descubre por un cartel y la carta"));
}

TEST(OcioDelLugarTest, ChannelsAreNamedInBitOrder)
{
	EXPECT_EQ(canales_de_anuncio(0), "");
	EXPECT_EQ(canales_de_anuncio(1), "un cartel");
	EXPECT_EQ(canales_de_anuncio(1 | 16), "un cartel y la carta");
	// 7 is 1 + 2 + 4: commas separate the names, and \"y\" comes before the last one.
	EXPECT_EQ(canales_de_anuncio(7), "un cartel, un vecino que va y el tablon del ayuntamiento");
	// Bits above 9 are not channels.
	EXPECT_EQ(canales_de_anuncio((1 << 9) | (1 << 10) | (1 << 31)), "el club");
}

TEST(OcioDelLugarTest, BoardOfAPlace)
{
	// Appending to a deque leaves its elements where they are, so the pointers stored in the
	// entries stay valid. A vector could move them as it grows.
	std::deque<ActividadDeOcio> Filas;
	ActividadesDelDia Dia;
	for (int16_t I = 0; I < 6; ++I)
	{
		ActividadDeOcio A = actividad(uint8_t(I % 5), 0, Bar);
		A.id = int16_t(100 + I);
		A.precio = I * 500;
		Filas.push_back(A);
		Dia.Entradas.push_back({&Filas.back(), 0, 0});
	}
	// An event in the bar and an activity in the square: neither 200 nor 201 may appear among the
	// board's ids.
	ActividadDeOcio Acto = actividad(0, 0, Bar);
	Acto.modo = ModoDeActividad::Evento;
	Acto.id = 200;
	ActividadDeOcio Fuera = actividad(0, 0, Plaza);
	Fuera.id = 201;
	Dia.Entradas.push_back({&Acto, 0, 0});
	Dia.Entradas.push_back({&Fuera, 0, 0});

	TablonDeLugar T;
	actividades_del_lugar(T, Dia, Bar);
	ASSERT_TRUE(T.Presente);
	EXPECT_EQ(T.Anuncio.Clase, 0);
	EXPECT_EQ(T.Anuncio.Lugar, Bar);
	EXPECT_EQ(T.Anuncio.Dia, -1);
	EXPECT_EQ(T.Anuncio.Titulo, "El bar");
	EXPECT_EQ(T.Anuncio.Actividades, (std::vector<int16_t>{100, 101, 102, 103, 104, 105}));
	// Only the text is cut to four lines; the id list above still holds all six activities.
	ASSERT_EQ(T.Anuncio.Lineas.size(), 4u);
	EXPECT_EQ(T.Anuncio.Lineas[0], "Partida de petanca · todo el dia · gratis");
	EXPECT_EQ(T.Anuncio.Lineas[3], "Partida de petanca · desde las 23 h · 1.500 pts");

	// A place whose only activities are events has no board.
	ActividadesDelDia SoloActos;
	SoloActos.Entradas.push_back({&Acto, 0, 0});
	// The board is still full from the first call, so this also checks that a call with nothing to
	// post empties it.
	actividades_del_lugar(T, SoloActos, Bar);
	EXPECT_FALSE(T.Presente);
	EXPECT_TRUE(T.Anuncio.Lineas.empty());
}

TEST(CanalesAbiertos, TheClubTheAgencyAndTheShopWindowByPopulation)
{
	constexpr int32_t Siempre = 1 | 2 | 4 | 16 | 32;
	// The town's channels as the leisure catalogue opens them, with no connections at home.
	const auto canales_abiertos = [](uint64_t Clave, int32_t Poblacion, const std::vector<int32_t>& PorAno, int32_t Dia) {
		OcioDelMunicipio O;
		O.id = Clave;
		O.habitantes = Poblacion;
		O.poblacion = PorAno;
		return int32_t(O.CanalesDeAnuncio({}, Dia, nullptr));
	};
	// The club (512) follows the current population, while 256 and 8 follow the yearly figures
	// when there are any: 100 inhabitants with {6000, 6000} open 256 and 8 but no club. On day -1
	// neither of those two is open, even with 5000.
	struct Caso { int32_t Poblacion; std::vector<int32_t> PorAno; int32_t Dia; int32_t Mascara; };
	for (const Caso& C : {Caso{599, {}, 10, Siempre}, Caso{600, {}, 10, Siempre | 512}, Caso{2500, {}, 10, Siempre | 512 | 256},
			 Caso{5000, {}, 10, Siempre | 512 | 256 | 8}, Caso{5000, {}, -1, Siempre | 512}, Caso{100, {6000, 6000}, 0, Siempre | 256 | 8},
			 Caso{100, {100, 100}, 5000, Siempre}})
		EXPECT_EQ(canales_abiertos(42, C.Poblacion, C.PorAno, C.Dia), C.Mascara) << C.Poblacion << " " << C.Dia;

	// Reaching 5000 in the third year opens the agency on a day between 948 and 1187, the same for the town.
	for (const uint64_t Clave : {1ull, 2ull, 77ull, 0xfeedull})
	{
		const std::vector<int32_t> PorAno{1000, 1000, 5200};
		// Looks for the first day with bit 8 set. The limit of 2000 makes a town that never opens
		// it fail the upper bound instead of looping for ever.
		int32_t Dia = 0;
		while (Dia < 2000 && !(canales_abiertos(Clave, 1000, PorAno, Dia) & 8)) ++Dia;
		EXPECT_GE(Dia, 948) << Clave;
		EXPECT_LE(Dia, 1187) << Clave;
		EXPECT_TRUE(canales_abiertos(Clave, 1000, PorAno, Dia + 500) & 8);
	}
	// \"el periodico y la radio\" is the single name of bit 32, hence the two \"y\" in the
	// sentence.
	EXPECT_EQ(canales_de_anuncio(Siempre | 512), "un cartel, un vecino que va, el tablon del ayuntamiento, la carta, el periodico y la radio y el club");
	EXPECT_EQ(nombre_de_categoria(14), "juegos de mesa");
	EXPECT_EQ(nombre_de_categoria(15), "?");
}
