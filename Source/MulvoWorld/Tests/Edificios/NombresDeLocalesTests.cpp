#include "Edificios/nombres_de_locales.h"

#include "Edificios/epoca.h"
#include "Edificios/lugares_de_ocio.h"
#include "Edificios/medidas_de_casa.h"
#include "Calendario/texto_de_fecha.h"
#include "Municipios/azar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

TEST(NombresDeLocalesTest, TemplatesAndTelephones)
{
	std::string S;
	rellenar_plantilla(S, "Hierros {M}", 5, 1990, "Tomelloso");
	EXPECT_EQ(S, "Hierros Tomelloso");
	rellenar_plantilla(S, "{A} y {A}", 5, 1990, "Tomelloso");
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
	EXPECT_EQ(texto_de_telefono(0x0A0B05, 3, 1998), "Tel. 913 61 71 10");
	EXPECT_EQ(texto_de_telefono(0x000047, 79, 2003), "Tel. 989 21 00 00");
}

TEST(NombresDeLocalesTest, DatesErasAndStreetSections)
{
	EXPECT_EQ(texto_de_fecha(0), "sabado 27 de julio");
	EXPECT_EQ(texto_de_fecha(2), "lunes 29 de julio");
	EXPECT_EQ(texto_de_fecha(158), "miercoles 1 de enero");
	EXPECT_EQ(texto_de_fecha(1312), "martes 29 de febrero");
	EXPECT_EQ(texto_de_fecha(-3), "sabado 27 de julio");

	const std::pair<int32_t, uint8_t> Eras[] = {{1959, 0}, {1960, 1}, {1974, 1}, {1975, 2}, {1985, 2}, {1986, 3}, {1999, 3}, {2000, 4}, {2011, 4}, {2012, 5}};
	for (const auto& [Ano, Era] : Eras) EXPECT_EQ(epoca(Ano), Era) << Ano;

	// The half-width of a two-way street is its reservation, its lanes and its parking.
	for (uint8_t T = 3; T < 8; ++T)
	{
		const MedidasDeCasa M = medidas_de_tipo_de_casa(T);
		EXPECT_EQ(M.Tipo, T);
		EXPECT_LE(M.Mediana + float(M.Carriles) * M.AnchoDeCarril + M.Aparcamiento, M.MedioAnchoDeCalle + 0.5f) << int(T);
	}
	const MedidasDeCasa Otra = medidas_de_tipo_de_casa(200);
	EXPECT_EQ(Otra.Tipo, 1);
	EXPECT_EQ(Otra.AnchoDeCarril, 330.f);
	EXPECT_EQ(medidas_de_tipo_de_casa(0).ConTrafico, 0);
	EXPECT_EQ(medidas_de_tipo_de_casa(2).SentidoUnico, 1);

	for (int32_t L = 0; L < NumLugaresDeOcio; ++L) EXPECT_EQ(ficha_de_lugar_de_ocio(LugarDeOcio(L))->lugar, L);
	EXPECT_EQ(ficha_de_lugar_de_ocio(29)->nombre, "el colegio");
	EXPECT_EQ(ficha_de_lugar_de_ocio(34)->miembro, 9);
	EXPECT_EQ(ficha_de_lugar_de_ocio(25)->clase, 4);
	EXPECT_EQ(ficha_de_lugar_de_ocio(57)->tecnologia, 90u);
	EXPECT_EQ(ficha_de_lugar_de_ocio(95), nullptr);
}
