/*
 * Pins down the rules that turn numbers into the text and records around premises: name templates,
 * telephones, dates, eras, street measures, leisure places and web names. The first three tests
 * call these helpers directly with fixed inputs, and the last one runs them together through
 * Local::Rotular. A Local must have its trade, years and seed filled in before Rotular, which
 * derives the name and second line from them. The tests share no state, and results depend only on
 * the arguments, so exact strings can be expected.
 */
#include "Edificios/nombres_de_locales.h"

#include "Calendario/epoca.h"
#include "Edificios/locales.h"
#include "Edificios/lugares_de_ocio.h"
#include "Edificios/medidas_de_casa.h"
#include "Calendario/texto_de_fecha.h"
#include "Geo/azar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

TEST(NombresDeLocalesTest, TemplatesAndTelephones)
{
	// One string is reused throughout because each call replaces its contents instead of
	// appending.
	std::string S;
	rellenar_plantilla(S, "Hierros {M}", 5, 1990, "Tomelloso");
	EXPECT_EQ(S, "Hierros Tomelloso");
	rellenar_plantilla(S, "{A} y {A}", 5, 1990, "Tomelloso");
	// The surname is picked by position from the seed: 5 ^ 161 = 164 is hashed and reduced modulo
	// 48. Both {A} marks therefore give the same surname, and reordering the list would rename
	// premises.
	const std::string Apellido(apellidos()[mezcla64(5 ^ 161) % 48]);
	EXPECT_EQ(S, Apellido + " y " + Apellido);
	// An unknown letter drops the placeholder; a brace that is not one is copied.
	rellenar_plantilla(S, "a{X}b{c {", 5, 1990, "T");
	EXPECT_EQ(S, "ab{c {");
	// First names follow the period of the year.
	for (const int32_t Ano : {1974, 1975, 2000})
	{
		rellenar_plantilla(S, "{N}", 77, Ano, "T");
		const auto Lista = nombres_de_pila(Ano);
		EXPECT_NE(std::find(Lista.begin(), Lista.end(), S), Lista.end()) << Ano;
	}
	EXPECT_EQ(nombres_de_pila(1974).size(), 18u);
	EXPECT_EQ(nombres_de_pila(2000).size(), 16u);
	EXPECT_EQ(santos()[4], "La Milagrosa");
	EXPECT_EQ(santos()[11], "Los Remedios");

	// 0x0A0B05 = 658,181: 658,181 mod 70 + 20 = 61, then 0x0A0B mod 100 = 71 and 0x0A = 10.
	EXPECT_EQ(texto_de_telefono(0x0A0B05, 3, 1997), "Tel. 61 71 10");
	// From 1998 the number carries a prefix, 910 plus the second argument: 3 gives 913, and 79
	// gives 989 below.
	EXPECT_EQ(texto_de_telefono(0x0A0B05, 3, 1998), "Tel. 913 61 71 10");
	EXPECT_EQ(texto_de_telefono(0x000047, 79, 2003), "Tel. 989 21 00 00");
}

TEST(NombresDeLocalesTest, DatesErasAndStreetSections)
{
	EXPECT_EQ(texto_de_fecha(0), "lunes 27 de julio");
	EXPECT_EQ(texto_de_fecha(2), "miercoles 29 de julio");
	// 5 days left in July, then 31 + 30 + 31 + 30 + 31, make 158. Three 365-day years and 59 days
	// more reach 29 February at 1312. Day -3 needs a weekday modulo that never goes negative.
	EXPECT_EQ(texto_de_fecha(158), "viernes 1 de enero");
	EXPECT_EQ(texto_de_fecha(1312), "jueves 29 de febrero");
	EXPECT_EQ(texto_de_fecha(-3), "viernes 24 de julio");

	// Each boundary is tried from both sides, so a shift of one year in any era fails.
	const std::pair<int32_t, uint8_t> Eras[] = {{1959, 0}, {1960, 1}, {1974, 1}, {1975, 2}, {1985, 2}, {1986, 3}, {1999, 3}, {2000, 4}, {2011, 4}, {2012, 5}};
	for (const auto& [Ano, Era] : Eras) EXPECT_EQ(epoca(Ano), Era) << Ano;

	// The half-width of a two-way street is its reservation, its lanes and its parking.
	for (uint8_t T = 3; T < 8; ++T)
	{
		const MedidasDeCasa M = medidas_de_tipo_de_casa(T);
		EXPECT_EQ(M.Tipo, T);
		EXPECT_LE(M.Mediana + float(M.Carriles) * M.AnchoDeCarril + M.Aparcamiento, M.MedioAnchoDeCalle + 0.5f) << int(T);
	}
	// An unknown type falls back to the record of type 1, and Tipo reports 1, not the 200 asked
	// for.
	const MedidasDeCasa Otra = medidas_de_tipo_de_casa(200);
	EXPECT_EQ(Otra.Tipo, 1);
	EXPECT_EQ(Otra.AnchoDeCarril, 330.f);
	EXPECT_EQ(medidas_de_tipo_de_casa(0).ConTrafico, 0);
	EXPECT_EQ(medidas_de_tipo_de_casa(2).SentidoUnico, 1);

	// Every record must sit at the index of its own place. A number without a record, such as 95
	// below, gives null, so callers have to check before reading.
	for (int32_t L = 0; L < NumLugaresDeOcio; ++L) EXPECT_EQ(ficha_de_lugar_de_ocio(LugarDeOcio(L))->lugar, L);
	EXPECT_EQ(ficha_de_lugar_de_ocio(29)->nombre, "el colegio");
	EXPECT_EQ(ficha_de_lugar_de_ocio(34)->miembro, 9);
	EXPECT_EQ(ficha_de_lugar_de_ocio(25)->clase, 4);
	EXPECT_EQ(ficha_de_lugar_de_ocio(57)->tecnologia, 90u);
	EXPECT_EQ(ficha_de_lugar_de_ocio(95), nullptr);
}

TEST(NombresDeLocalesTest, FoldingANameForTheWeb)
{
	// The last literal is split in two because a hex escape would otherwise take the following "a"
	// as another digit.
	const struct
	{
		std::string_view Nombre, Plegado;
	} Casos[] = {
		{"Panadería García", "panaderiagarcia"},
		{"ÁÉÍÓÚÜÑ áéíóúüñ", "aeiouunaeiouun"},
		{"Bar Nº 7 (El Sol)!", "barn7elsol"},
		{"¡¿...?!", ""},
		{"Caf\xC3", "caf"},            // a lone lead byte at the end
		{"\xC3\xA7" "a", "a"},         // a sequence outside the table
	};
	for (const auto& C : Casos) EXPECT_EQ(nombre_para_web(C.Nombre), C.Plegado) << C.Nombre;
}

TEST(NombresDeLocalesTest, TemplatesAndNamingByTrade)
{
	// This is a sum of list sizes, not of distinct templates: trade 37 shares the fallback list
	// that 200 gets, so that list is counted more than once.
	size_t Total = plantillas_de_nombre(200).size();
	for (int32_t T = 0; T < 43; ++T) Total += plantillas_de_nombre(uint8_t(T)).size();
	EXPECT_EQ(Total, 158u);
	EXPECT_EQ(plantillas_de_nombre(200).data(), plantillas_de_nombre(37).data());
	EXPECT_EQ(plantillas_de_nombre(9)[0].texto, "Farmacia");

	const auto rotulado = [](TipoDeLocal Tipo, int32_t Apertura, int32_t Reforma, uint64_t Semilla) {
		Local L;
		L.tipo = Tipo, L.ano_de_apertura = Apertura, L.ano_de_reforma = Reforma, L.semilla = Semilla;
		L.Rotular("Tomelloso", 99);
		return L;
	};
	bool Espiga = false;
	// Many seeds are needed because the draw is by seed: "La Espiga" has to turn up at least once
	// for 1990, which gives its absence in 1960 a meaning.
	for (uint64_t S = 0; S < 400; ++S)
	{
		const Local Pan = rotulado(2, 1990, 1990, S);
		Espiga |= Pan.nombre == "La Espiga";
		EXPECT_EQ(Pan.nombre.find('{'), std::string::npos);
		// Templates outside their window are never drawn.
		EXPECT_NE(rotulado(6, 1960, 1960, S).nombre.rfind("Gastrobar", 0), 0u);
		EXPECT_NE(rotulado(2, 1960, 1960, S).nombre, "La Espiga");
		for (const int32_t Ano : {1950, 1996, 2020})
		{
			const Local Farmacia = rotulado(9, Ano, Ano, S);
			EXPECT_EQ(Farmacia.nombre, "Farmacia");
			// rfind with position 0 can only match at the start, so this is a prefix test.
			EXPECT_TRUE(Farmacia.subtitulo.rfind("Ldo. ", 0) == 0 || Farmacia.subtitulo.rfind("Lda. ", 0) == 0) << Farmacia.subtitulo;
			EXPECT_EQ(rotulado(10, Ano, Ano, S).subtitulo.rfind("Expendeduría n.º ", 0), 0u);
			EXPECT_EQ(rotulado(18, Ano, Ano, S).subtitulo.rfind("Oficina ", 0), 0u);
		}
		// The second line follows the year the board was made.
		const Local Viejo = rotulado(14, 1940, 1950, S);
		EXPECT_TRUE(Viejo.subtitulo.empty() || Viejo.subtitulo == "Casa fundada en 1940") << Viejo.subtitulo;
		const Local De1997 = rotulado(14, 1990, 1997, S), De1998 = rotulado(14, 1990, 1998, S);
		// Only lengths are compared, since the digits vary with the seed; the longer form begins
		// with boards made in 1998.
		if (!De1997.subtitulo.empty()) { EXPECT_EQ(De1997.subtitulo.size(), std::string("Tel. 61 71 10").size()); }
		if (!De1998.subtitulo.empty()) { EXPECT_EQ(De1998.subtitulo.size(), std::string("Tel. 913 61 71 10").size()); }
		const Local De2005 = rotulado(14, 1990, 2005, S);
		EXPECT_TRUE(De2005.subtitulo == "www." + nombre_para_web(De2005.nombre) + ".com" || De2005.subtitulo.rfind("Tel. ", 0) == 0);
		// Same board year as the next case, but an opening in 1990 gives "desde", while one in
		// 2010 gives a handle or nothing.
		EXPECT_EQ(rotulado(14, 1990, 2015, S).subtitulo, "desde 1990");
		const Local Nuevo = rotulado(14, 2010, 2015, S);
		EXPECT_TRUE(Nuevo.subtitulo.empty() || Nuevo.subtitulo == "@" + nombre_para_web(Nuevo.nombre));
		// An empty premises keeps its board.
		Local Vacio;
		Vacio.estado = 1, Vacio.nombre = "Se alquila";
		Vacio.Rotular("T", 1);
		EXPECT_EQ(Vacio.nombre, "Se alquila");
	}
	EXPECT_TRUE(Espiga);
	// The same premises gets the same name every time.
	EXPECT_EQ(rotulado(6, 1996, 1996, 42), rotulado(6, 1996, 1996, 42));
}
