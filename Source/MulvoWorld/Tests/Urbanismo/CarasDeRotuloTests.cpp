#include "Urbanismo/caras_de_rotulo.h"
#include "Urbanismo/imagen_de_senal.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CarasDeRotuloTest, TextWidthInLetterUnits)
{
	struct Caso
	{
		const char* Texto;
		double Ancho;
	};
	for (const Caso& K : {Caso{"", 0.0}, Caso{"A", 4.0}, Caso{"I", 2.6}, Caso{"1", 2.6}, Caso{"  ", 7.6}, Caso{"BAR 1", 5.6 * 3 + 4.6 + 4.2 - 1.6}})
		EXPECT_NEAR(medida_de_texto(K.Texto), K.Ancho, 1e-12) << K.Texto;
}

TEST(CarasDeRotuloTest, AFaceFacingXShowsTheAtlasCell)
{
	RotuloDeTexto R;
	R.Posicion = {100, 200, 300};
	R.Ancho = 80;
	R.Alto = 40;
	const CeldaDeAtlas Celda{0.25f, 0.5f, 0.75f, 1.f};
	geo::MallaGeo M;
	M.Vertice({0, 0, 0}, {0, 0}, {}); // the face appends after what is there
	anadir_cara_de_rotulo(M, R, Celda, {1, 0, 0}, 0.f);
	ASSERT_EQ(M.NumVertices(), 5u);
	// First vertex: the +y side, at the bottom, with (ua, vb).
	EXPECT_FLOAT_EQ(M.Posiciones[1].X, 100);
	EXPECT_FLOAT_EQ(M.Posiciones[1].Y, 240);
	EXPECT_FLOAT_EQ(M.Posiciones[1].Z, 280);
	EXPECT_FLOAT_EQ(M.UVs[1].X, 0.25f);
	EXPECT_FLOAT_EQ(M.UVs[1].Y, 1.f);
	EXPECT_FLOAT_EQ(M.Posiciones[3].Y, 160);
	EXPECT_FLOAT_EQ(M.Posiciones[3].Z, 320);
	EXPECT_FLOAT_EQ(M.UVs[3].Y, 0.5f);
	for (uint32_t I = 1; I < 5; ++I)
	{
		EXPECT_FLOAT_EQ(M.Normales[I].X, 1.f);
		EXPECT_FLOAT_EQ(M.Tangentes[I].Y, -1.f);
		EXPECT_FLOAT_EQ(M.Colores[I].G, 1.f);
	}
	// Both triangles face +x.
	ASSERT_EQ(M.Indices.size(), 6u);
	for (size_t T = 0; T < 6; T += 3)
	{
		const auto& A = M.Posiciones[M.Indices[T]];
		const auto& B = M.Posiciones[M.Indices[T + 1]];
		const auto& C = M.Posiciones[M.Indices[T + 2]];
		const float Cx = (C.Y - A.Y) * (B.Z - A.Z) - (C.Z - A.Z) * (B.Y - A.Y);
		EXPECT_GT(Cx, 0.f);
	}

	// Offset 5 along a facing of +y: 5 cm in front of the anchor.
	geo::MallaGeo D;
	cara_de_rotulo(D, R, Celda, {0, 1, 0}, 5.f);
	EXPECT_FLOAT_EQ((D.Posiciones[0].Y + D.Posiciones[1].Y) / 2, 205);
	EXPECT_FLOAT_EQ((D.Posiciones[0].X + D.Posiciones[1].X) / 2, 100);
}

TEST(CarasDeRotuloTest, JunctionSignFaces)
{
	// The stop face: its centre falls in the gap after the T, (0.42, 0.5) on the T's stem.
	const auto EsRojo = [](const ColorDeSenal& C) { return C.R == 196 && C.G == 18; };
	const auto EsBlanco = [](const ColorDeSenal& C) { return C.R == 244 && C.B == 240; };
	EXPECT_TRUE(EsRojo(color_de_senal_de_cruce(0, 0.5, 0.5)));
	EXPECT_TRUE(EsBlanco(color_de_senal_de_cruce(0, 0.42, 0.5)));
	EXPECT_TRUE(EsRojo(color_de_senal_de_cruce(0, 0.35, 0.5)));
	EXPECT_TRUE(EsBlanco(color_de_senal_de_cruce(0, 0.5, 0.99))); // the border
	EXPECT_TRUE(EsBlanco(color_de_senal_de_cruce(1, 0.5, 0.6)));  // yield: white inside its red band
	EXPECT_TRUE(EsRojo(color_de_senal_de_cruce(1, 0.5, 0.15)));
	EXPECT_EQ(color_de_senal_de_cruce(2, 0.5, 0.9).B, 184);       // blue above the triangle
	EXPECT_TRUE(EsBlanco(color_de_senal_de_cruce(3, 0.5, 0.5)));  // no entry: the bar
	EXPECT_TRUE(EsRojo(color_de_senal_de_cruce(3, 0.5, 0.3)));
	EXPECT_TRUE(EsBlanco(color_de_senal_de_cruce(9, 0.5, 0.5)));

	const std::vector<uint8_t> P = rejilla_cuadrada(3, 16);
	ASSERT_EQ(P.size(), 16u * 16 * 4);
	EXPECT_EQ(P[(8 * 16 + 8) * 4 + 0], 244); // the bar at the middle, RGBA
	EXPECT_EQ(P[(8 * 16 + 8) * 4 + 3], 255);
	EXPECT_EQ(P[(5 * 16 + 8) * 4 + 0], 196);
	EXPECT_TRUE(rejilla_cuadrada(0, 0).empty());
}
