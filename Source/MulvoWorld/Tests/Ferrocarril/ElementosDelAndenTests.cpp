/*
 * Checks which signs a platform gets, where they stand and what they say, plus two small helpers
 * for line numbers and ground height. Each case builds a platform, asks for its whole list of
 * elements and filters it by kind to compare positions along the track. The platform's size
 * decides the spacing, while the year decides which kinds appear and their texts.
 */
#include "Ferrocarril/elementos_del_anden.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Keeps the order of the list, so the comparisons also fix the order of the signs.
	std::vector<double> posiciones(const std::vector<ElementoDeAnden>& E, uint8_t Tipo)
	{
		std::vector<double> P;
		for (const ElementoDeAnden& X : E)
			if (X.tipo == Tipo) P.push_back(X.posicion);
		return P;
	}
}

TEST(ElementosDelAnden, SignsOfA120mPlatform)
{
	const AndenDeEstacion A{true, 1500.0, 4000.0, 120.0, 160.0};
	const std::vector<ElementoDeAnden> E = elementos_del_anden(A, 0.0, -1.0, "Valdemora", "FIN", "Linea 310", 742.4, 2010, {"a", "b", "c"});
	EXPECT_EQ(posiciones(E, CartelDeNombre), (std::vector<double>{-45, -5, 35}));
	// The first sign stands 29 m from the end at -60, and the next 70 m on; another at 109 would
	// be past the end at 60.
	EXPECT_EQ(posiciones(E, CartelCada50), (std::vector<double>{-31, 39}));
	EXPECT_EQ(posiciones(E, CartelCada45), (std::vector<double>{-17, 28}));
	// These go by the 160 m length, not the 120: 160 / 2 - 1 = 79 on each side of the centre.
	EXPECT_EQ(posiciones(E, CartelDeFinal), (std::vector<double>{-79, 79}));
	EXPECT_EQ(posiciones(E, TableroDeTresTextos), (std::vector<double>{3}));
	EXPECT_EQ(E[0].lateral, -(1500.0 + 4000.0 - 400.0));
	EXPECT_EQ(E[0].altura, 220.0);
	EXPECT_TRUE(E[0].espaciado);
	EXPECT_FALSE(E[0].de_extremo);
	EXPECT_EQ(E.back().textos, (std::array<std::string, 4>{"a", "b", "c", ""}));
	EXPECT_TRUE(E.back().de_extremo);

	// A longer platform spaces its kind-2 signs every 50 m.
	EXPECT_EQ(posiciones(elementos_del_anden({false, 1500, 4000, 200, 220}, 10.0, 1.0, "V", "F", "L", 0, 1996, {}), CartelCada50),
		(std::vector<double>{-61, -11, 39, 89}));
}

TEST(ElementosDelAnden, ByYear)
{
	struct Caso
	{
		int32_t Ano;
		std::string Segunda;
		bool Cada45, Tablero;
		uint8_t Epoca;
	};
	// 1940 and 1941 are the two sides of a change: the altitude, written without its decimals,
	// goes and the epoch moves to 1.
	for (const Caso& K : {Caso{1940, "ALTITUD 742 m", false, false, 0}, Caso{1941, "", false, false, 1}, Caso{1990, "", false, true, 1},
			 Caso{2003, "", true, true, 1}, Caso{2005, "Linea 310", true, true, 2}})
	{
		const std::vector<ElementoDeAnden> E =
			elementos_del_anden({true, 1500, 4000, 120, 160}, 0.0, 1.0, "Valdemora", "FIN", "Linea 310", 742.4, K.Ano, {"a", "b", "c"});
		EXPECT_EQ(E[0].textos[1], K.Segunda) << K.Ano;
		EXPECT_EQ(E[0].epoca, K.Epoca) << K.Ano;
		EXPECT_EQ(!posiciones(E, CartelCada45).empty(), K.Cada45) << K.Ano;
		EXPECT_EQ(!posiciones(E, TableroDeTresTextos).empty(), K.Tablero) << K.Ano;
	}
	EXPECT_TRUE(posiciones(elementos_del_anden({false, 1500, 4000, 120, 160}, 0.0, 1.0, "V", "F", "L", 0, 2010, {}), TableroDeTresTextos).empty());
}

TEST(ElementosDelAnden, LineNumbersAndGroundHeight)
{
	EXPECT_EQ(numero_de_linea(1, 0.0, 5.0, false, 7), 10);
	EXPECT_EQ(numero_de_linea(0, 0.0, 5.0, true, 7), 100);
	// Coordinates are cut towards zero, not floored: -56.7 becomes -56, not -57.
	EXPECT_EQ(altura_de_punto(1234.9, -56.7), altura_procedural(1234, -56));
}
