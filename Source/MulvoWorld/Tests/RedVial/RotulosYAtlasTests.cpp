/*
 * Turns sign texts, sign kinds and brand styles into plates and panels, and packs their faces into
 * an atlas, checking each step on small tables of cases. In the atlas a face goes in with Anadir,
 * which finds it by its key or gives it a block of cells and the next index. ColocarEnFilas then
 * turns the blocks into positions, row by row. Adding a face can shrink the blocks of all the
 * others, so positions are only good once the last face is in. Refusals are told by -1 when adding
 * and by an empty list when placing.
 */
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"
#include "RedVial/area_de_servicio.h"
#include "Urbanismo/atlas_de_senales.h"
#include "RedVial/forma_de_senal.h"
#include "RedVial/panel_de_marca.h"
#include "RedVial/texto_de_rotulo.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

TEST(TextoDeRotuloTest, SignCodesFromUtf8)
{
	// Input is UTF-8, output has one code a letter: accented capitals and small letters lose their
	// accent, 1 stands for the letter N with tilde and 2 for the euro sign.
	struct Caso { std::string Entrada, Salida; };
	// The codes are joined as char values because a hex escape in a literal would swallow a
	// following letter from A to F.
	const Caso Casos[] = {
		{"Peñíscola", std::string("PE") + char(1) + "ISCOLA"},
		{"12 €", std::string("12 ") + char(2)},
		{"Ço à", "O "}, // c-cedilla and a-grave are dropped
		{"Güell ÁÉÍÓÚ Ñ", std::string("GUELL AEIOU ") + char(1)},
		{"abc\xC3", "ABC\xC3"}, // a lone final 0xC3 stays
		{"1º", "1\xC2\xBA"},   // other two-byte letters pass through
		{"x\xE2\x82", "X\xE2\x82"}, // a cut euro sign passes through
		{"A-7, km 12.", "A-7, KM 12."},
		{"", ""},
	};
	for (const Caso& C : Casos) EXPECT_EQ(texto_de_rotulo(C.Entrada), C.Salida) << C.Entrada;
}

TEST(FormaDeSenalTest, PlatesByKind)
{
	// Sizes are in centimetres, and Puntos is the number of corners in the outline. Kinds 11 to 43
	// grow by half when large, 200 x 100 to 300 x 150, while kind 8 stays at 40 x 60. From 44 on
	// the plate falls back to 60 x 60, or 90 x 90 when large, with no outline.
	struct Caso { uint8_t Tipo; bool Grande; float Ancho, Alto, Poste; int32_t Postes; std::size_t Puntos; };
	const Caso Casos[] = {
		{5, false, 70, 70, 150, 1, 3}, {5, true, 90, 90, 150, 1, 3},
		{6, false, 60, 60, 150, 1, 8}, {6, true, 90, 90, 150, 1, 8},
		{0, false, 60, 60, 150, 1, 32}, {1, true, 135, 135, 150, 1, 3},
		{7, false, 70, 32, 170, 1, 4}, {7, true, 100, 45, 170, 1, 4},
		{8, false, 40, 60, 60, 1, 4}, {8, true, 40, 60, 60, 1, 4},
		{9, false, 160, 60, 150, 2, 4}, {10, true, 160, 60, 150, 2, 4},
		{11, false, 200, 100, 150, 2, 4}, {43, true, 300, 150, 150, 2, 4},
		{44, false, 60, 60, 150, 1, 0}, {44, true, 90, 90, 150, 1, 0}, {255, false, 60, 60, 150, 1, 0},
	};
	for (const Caso& C : Casos)
	{
		const FormaDeSenal F = forma_de_senal(C.Tipo, C.Grande);
		SCOPED_TRACE(testing::Message() << "tipo " << int(C.Tipo) << " grande " << C.Grande);
		EXPECT_EQ(F.Ancho, C.Ancho);
		EXPECT_EQ(F.Alto, C.Alto);
		EXPECT_EQ(F.AlturaDePoste, C.Poste);
		EXPECT_EQ(F.Postes, C.Postes);
		EXPECT_EQ(F.Contorno.size(), C.Puntos);
	}
	// The octagon's sides are flat on every edge of the square; shapes above 4 have no outline.
	const std::vector<PuntoDeCartel> O = contorno_de_senal(0);
	EXPECT_NEAR(O[0].X, 1.0, 1e-12);
	EXPECT_NEAR(O[1].Y, 1.0, 1e-12);
	EXPECT_NEAR(O[3].X, 0.0, 1e-12);
	EXPECT_EQ(contorno_de_senal(3).front().X, 1.0);
	EXPECT_TRUE(contorno_de_senal(5).empty());
}

namespace
{
	// Makes a face one cell in size. The number is part of its key, so different numbers never
	// fall together.
	EntradaDeAtlas placa(int N)
	{
		EntradaDeAtlas E;
		E.Tipo = 0;
		E.Texto = std::to_string(N);
		return E;
	}

	// Compares the key index as well as the faces and their blocks, so a refused face can't leave
	// a trace in any of them.
	void esperar_igual(const Atlas& A, const Atlas& B)
	{
		EXPECT_EQ(A.Entradas, B.Entradas);
		EXPECT_EQ(A.Columnas, B.Columnas);
		EXPECT_EQ(A.Filas, B.Filas);
		EXPECT_EQ(A.Indices, B.Indices);
	}
}

TEST(AtlasTest, KeysBlocksAndShelves)
{
	EXPECT_EQ((EntradaDeAtlas{12, 0, "A", "B"}.Clave()), "12/0/A/B");

	Atlas A;
	const EntradaDeAtlas Panel{11, 0, "SALIDA", ""};
	EXPECT_EQ(A.Anadir(Panel), 0);
	// The second call finds the key and gives the same index, without a new entry.
	EXPECT_EQ(A.Anadir(Panel), 0);
	EXPECT_EQ(A.Entradas.size(), 1u);
	EXPECT_EQ(A.Columnas[0], 2); // 200 x 100 cm
	EXPECT_EQ(A.Filas[0], 1);

	// A plate's width in cells is its width over its height: 9.6 is cut to 8, 2.5 becomes 3, and
	// 40 over 60 is raised to 1.
	EXPECT_EQ(bloque_de_placa({{}, 96.f, 10.f}).Columnas, 8);
	EXPECT_EQ(bloque_de_placa({{}, 25.f, 10.f}).Columnas, 3); // 2.5 rounds away from zero
	EXPECT_EQ(bloque_de_placa({{}, 40.f, 60.f}).Columnas, 1);
	const BloqueDeAtlas B = bloque_de_panel({{}, 400.f, 200.f}, 400.0);
	EXPECT_EQ(B.Columnas, 2);
	EXPECT_EQ(B.Filas, 1);
	EXPECT_EQ(bloque_de_panel({{}, 4000.f, 4000.f}, 400.0).Filas, 4);

	Atlas S;
	for (int I = 0; I < 17; ++I) EXPECT_EQ(S.Anadir(placa(I)), I);
	const std::vector<uint64_t> P = S.ColocarEnFilas(2048);
	ASSERT_EQ(P.size(), 17u);
	// Sixteen cells fill a row, so faces 0 to 15 stand in row 0 and face 16 opens row 1. Column
	// and row are packed into one number and read back separately.
	EXPECT_EQ(P[15], posicion_de_atlas(15, 0));
	EXPECT_EQ(P[16], posicion_de_atlas(0, 1));
	EXPECT_EQ(x_de_atlas(P[16]), 0);
	EXPECT_EQ(y_de_atlas(P[16]), 1);
	EXPECT_TRUE(Atlas{}.ColocarEnFilas(2048).empty());

	Atlas Ancho;
	// Set by hand to get a block wider than a row. Faces, columns and rows run in parallel and
	// need the same length.
	Ancho.Entradas = {placa(0)};
	Ancho.Columnas = {17};
	Ancho.Filas = {1};
	EXPECT_TRUE(Ancho.ColocarEnFilas(2048).empty());
	Ancho.Columnas = {16};
	EXPECT_EQ(Ancho.ColocarEnFilas(2048).size(), 1u);
}

TEST(AtlasTest, ShrinksToFitAndRefusesTheFaceBeyondAFullAtlas)
{
	// 128 faces of 2 x 1 fill the atlas; the 129th makes every block one cell.
	Atlas A;
	for (int I = 0; I < 128; ++I) ASSERT_EQ(A.Anadir({11, 0, "A" + std::to_string(1000 + I).substr(1), ""}), I); // 2 x 1 each
	EXPECT_EQ(A.Columnas.front(), 2);
	// At two cells each, 129 faces would need 258 of the 256 cells. At one each they need 129, so
	// the face goes in and the earlier ones shrink too.
	EXPECT_EQ(A.Anadir({11, 0, "B000", ""}), 128);
	for (const int32_t C : A.Columnas) EXPECT_EQ(C, 1);

	Atlas Lleno;
	for (int I = 0; I < 256; ++I) ASSERT_EQ(Lleno.Anadir(placa(I)), I);
	const Atlas Antes = Lleno;
	// Every block is already one cell, so there is nothing left to shrink.
	EXPECT_EQ(Lleno.Anadir(placa(256)), -1);
	esperar_igual(Lleno, Antes);
	// A refused face of two cells is refused the same way, and a known face still answers.
	EXPECT_EQ(Lleno.Anadir({11, 0, "ANCHA", ""}), -1);
	esperar_igual(Lleno, Antes);
	// The key is looked up before room is sought, so a full atlas still answers for the faces it
	// has.
	EXPECT_EQ(Lleno.Anadir(placa(7)), 7);
}

TEST(PanelDeMarcaTest, BrandLooksAndAreaColours)
{
	// Only style and epoch are set, the style through Soporte; the rest of the record keeps its
	// defaults.
	const auto Panel = [](uint8_t Estilo, uint8_t Epoca)
	{
		FichaDeRotulo F;
		F.Soporte = Estilo;
		F.Epoca = Epoca;
		return panel_de_marca(F);
	};
	// Style 6 changes from shape 7 to shape 4 at epoch 2 and keeps its colours throughout.
	struct Caso { uint8_t Estilo, Epoca, Forma; std::array<uint8_t, 3> Color1, Color3; };
	const Caso Casos[] = {
		{6, 0, 7, {248, 248, 244}, {204, 30, 34}}, {6, 1, 7, {248, 248, 244}, {204, 30, 34}},
		{6, 2, 4, {248, 248, 244}, {204, 30, 34}}, {7, 1, 4, {242, 120, 22}, {252, 206, 36}},
		{12, 3, 4, {0, 96, 176}, {0, 176, 228}}, {13, 3, 4, {28, 28, 30}, {222, 32, 44}},
		{5, 0, 4, {28, 28, 30}, {222, 32, 44}},
	};
	for (const Caso& C : Casos)
	{
		const PanelDeRotulo P = Panel(C.Estilo, C.Epoca);
		SCOPED_TRACE(testing::Message() << "estilo " << int(C.Estilo) << " epoca " << int(C.Epoca));
		EXPECT_EQ(P.Forma, C.Forma);
		EXPECT_EQ(P.Color1, C.Color1);
		EXPECT_EQ(P.Color3, C.Color3);
		EXPECT_EQ(P.EstiloTexto.Grosor, 1.5);
		EXPECT_EQ(P.EstiloTexto.Mayusculas, 1);
		EXPECT_EQ(P.EstiloSubtexto.Grosor, 1.25);
		EXPECT_EQ(P.EstiloSubtexto.Mayusculas, 0);
	}

	// Before 1992 every area sells PETRONAL: red, its border colour. Later ones take the
	// background colour of their brand.
	AreaDeServicio Area;
	// A fixed key, so that the year is the only thing that varies in the brand chosen below.
	Area.Clave = 0x1234;
	const geo::ColorLineal Rojo = color_de_marca_del_area(Area, 1990);
	// This red is Color3 of style 6 in the table above, put through the same linear conversion, so
	// the channels can be compared exactly.
	const geo::ColorLineal Esperado = geo::color_lineal(204, 30, 34);
	EXPECT_EQ(Rojo.R, Esperado.R);
	EXPECT_EQ(Rojo.G, Esperado.G);
	EXPECT_EQ(Rojo.B, Esperado.B);
	EXPECT_EQ(Rojo.A, 1.f);
	for (const int32_t Anio : {1996, 2010, 2030})
	{
		const std::array<uint8_t, 3> C = Panel(marca_de_carburante_del_area(Area, Anio).Estilo, 3).Color1;
		EXPECT_EQ(color_de_marca_del_area(Area, Anio).R, geo::color_lineal(C[0], C[1], C[2]).R) << Anio;
		EXPECT_EQ(marca_de_carburante_del_area(Area, Anio).Tipo, 0) << Anio;
	}
}
