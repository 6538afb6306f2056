/*
 * Checks that one text becomes two single-sided faces, appended after what the list already holds,
 * mirrored across X = 0 and facing opposite ways.
 */
#include "Geo/rotulo_a_dos_caras.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(RotuloADosCarasTest, TwoFacesOfOneText)
{
	std::vector<RotuloDeTexto> Rotulos(1);
	FichaDeRotulo F;
	F.Texto = "BAR CENTRAL";
	F.Clase = 0;
	rotulo_a_dos_caras(Rotulos, F, 12.f, 250.f, 180.f, 40.f);
	ASSERT_EQ(Rotulos.size(), 3u);
	EXPECT_EQ(F.Texto, "BAR CENTRAL"); // the caller's content is kept
	for (size_t I : {1u, 2u})
	{
		const RotuloDeTexto& R = Rotulos[I];
		// The first new face stands at X = 12 and looks along +X, the second at X = -12 along -X.
		const float S = I == 1 ? 1.f : -1.f;
		EXPECT_EQ(R.Ficha.Texto, "BAR CENTRAL");
		EXPECT_EQ(R.Posicion.X, 12.f * S);
		EXPECT_EQ(R.Posicion.Y, 0.f);
		EXPECT_EQ(R.Posicion.Z, 250.f);
		EXPECT_EQ(R.Direccion.X, S);
		EXPECT_FALSE(R.DosCaras);
		EXPECT_EQ(R.Ancho, 180.f);
		EXPECT_EQ(R.Alto, 40.f);
		EXPECT_EQ(R.Ficha.AnchoPx, 360); // sized like any sign line
	}
}
