/*
 * Checks how a sign face gets its pixel size from its size in the world, and that both helpers
 * take over the strings they are given.
 */
#include "Geo/rotulos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(RotulosTest, TextureSizeOfASignFace)
{
	struct Caso { float Ancho, Alto; int32_t AnchoPx, AltoPx; };
	// One scale serves both sides: 1200 x 70 shrinks by 1000 / 1200, so the height is 58.3 px and
	// 4 x round(14.58) gives 60. A zero or negative side ends at 16 px without disturbing the
	// other: -50 x 30 is still 60 px high.
	const Caso Casos[] = {
		{1200, 70, 1000, 60}, // at most 1000 px wide
		{760, 70, 1000, 92},
		{60, 60, 120, 120},   // at most 2 px per unit
		{10, 5, 20, 16},      // 4 x round(2.5) = 12, raised to 16
		{0, 0, 16, 16},
		{300, 400, 144, 192}, // at most 192 px high
		{-50, 30, 16, 60},
	};
	for (const Caso& K : Casos)
	{
		RotuloDeTexto R;
		FichaDeRotulo F;
		F.Clase = 2;
		rotulo_de_texto(R, std::move(F), {1, 2, 3}, {0, 1, 0}, K.Ancho, K.Alto, true);
		EXPECT_EQ(R.Ficha.AnchoPx, K.AnchoPx) << K.Ancho << " x " << K.Alto;
		EXPECT_EQ(R.Ficha.AltoPx, K.AltoPx) << K.Ancho << " x " << K.Alto;
		EXPECT_EQ(R.Ficha.Clase, 2);
		EXPECT_EQ(R.Ancho, K.Ancho);
	}
}

TEST(RotulosTest, ContentMovesInAndTextElement)
{
	FichaDeRotulo F;
	EXPECT_EQ(F.AnchoPx, 256);
	EXPECT_EQ(F.AltoPx, 64);
	F.Clase = 3;
	F.Texto = "Calle de la Iglesia, 12";
	F.Linea2 = "Calle";
	RotuloDeTexto R;
	rotulo_de_texto(R, std::move(F), {10, 20, 30}, {1, 0, 0}, 60, 20, false);
	EXPECT_EQ(R.Ficha.Texto, "Calle de la Iglesia, 12");
	EXPECT_EQ(R.Ficha.Linea2, "Calle");
	// Empty strings here show that the content was moved and not copied.
	EXPECT_TRUE(F.Texto.empty());
	EXPECT_TRUE(F.Linea2.empty());
	EXPECT_EQ(R.Posicion.Z, 30.f);
	EXPECT_EQ(R.Direccion.X, 1.f);
	EXPECT_FALSE(R.DosCaras);
	// Resizing a sign line from its own content keeps the content.
	rotulo_de_texto(R, std::move(R.Ficha), R.Posicion, R.Direccion, 10, 10, true);
	EXPECT_EQ(R.Ficha.Texto, "Calle de la Iglesia, 12");
	EXPECT_EQ(R.Ficha.AnchoPx, 20);

	ElementoDeCartel E;
	E.Puntos.push_back({1, 1});
	E.Grosor = 3;
	std::string Texto = "MADRID";
	texto_de_cartel(E, std::move(Texto), 12.5, 40, 28, ColorDeCartel{22, 22, 24});
	EXPECT_EQ(E.Tipo, 5);
	EXPECT_EQ(E.Texto, "MADRID");
	EXPECT_TRUE(Texto.empty());
	EXPECT_EQ(E.X0, 12.5);
	EXPECT_EQ(E.Y0, 40);
	EXPECT_EQ(E.AltoDeLetra, 28);
	EXPECT_EQ(E.Color.B, 24);
	// Fields a text does not use are reset: Grosor was 3 and Puntos held a point before the call.
	EXPECT_EQ(E.X1, 0);
	EXPECT_EQ(E.Grosor, 0);
	EXPECT_TRUE(E.Puntos.empty());
	EXPECT_EQ(ColorDeCartel{}.B, 240);
}
