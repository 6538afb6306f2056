#include "Ferrocarril/caras_de_via.h"
#include "Ferrocarril/rotulos_de_via.h"
#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	CaraDeVia cara(uint8_t Tipo, std::string Texto, std::string Cuarto = "", uint8_t Marca = 0)
	{
		CaraDeVia C;
		C.Tipo = Tipo, C.Textos[0] = std::move(Texto), C.Textos[3] = std::move(Cuarto), C.Marca = Marca;
		return C;
	}

	// One face painted alone into a 128-pixel cell (the upper half for kinds 1 and 6).
	struct Celda
	{
		int32_t H;
		std::vector<uint8_t> B = std::vector<uint8_t>(128 * 128 * 4, 0);
		explicit Celda(const CaraDeVia& C) : H(C.Tipo == 1 || C.Tipo == 6 ? 64 : 128) { C.Pintar(B.data(), 128, H, 128); }
		ColorDePintura En(int32_t X, int32_t Y) const
		{
			const uint8_t* P = &B[(size_t(Y) * 128 + size_t(X)) * 4];
			return {P[2], P[1], P[0]};
		}
		// Pixels of the rectangle [X0, X1) x [Y0, Y1) darker than 100 in red.
		int32_t Oscuros(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) const
		{
			int32_t N = 0;
			for (int32_t y = Y0; y < Y1; ++y)
				for (int32_t x = X0; x < X1; ++x) N += En(x, y)[0] < 100;
			return N;
		}
	};

	constexpr ColorDePintura Blanco{238, 238, 234}, Negro{18, 18, 18};
}

TEST(CarasDeVia, KeysCellsAndRectangles)
{
	CaraDeVia K = cara(2, "12", "", 1);
	EXPECT_EQ(K.Clave(), "2|12||||1");
	AtlasDeCarasDeVia A;
	EXPECT_EQ(A.Indice(K), 0);
	EXPECT_EQ(A.Indice(K), 0);
	EXPECT_EQ(A.Indice(cara(2, "12", "", 0)), 1);
	for (int32_t I = 2; I < 256; ++I) EXPECT_EQ(A.Indice(cara(0, std::to_string(I))), I);
	// The 257th distinct face gets no cell and no plate; faces already in keep theirs.
	EXPECT_EQ(A.Indice(cara(0, "nueva")), -1);
	geo::MallaGeo Placas;
	DestinoDeCaras Destino{&A, &Placas};
	Destino.Poner(0, "nueva", {0, 0, 0}, {1, 0});
	EXPECT_TRUE(Placas.Posiciones.empty());
	Destino.Poner(0, "7", {0, 0, 0}, {1, 0});
	EXPECT_EQ(Placas.Posiciones.size(), 5u);

	// Kinds 1 and 6 map the upper half of their cell.
	AtlasDeCarasDeVia B;
	for (const uint8_t T : {1, 6, 3})
	{
		const RecuadroDeTextura Q = B.Rectangulo(B.Indice(cara(T, "x")));
		EXPECT_NEAR((Q[3] - Q[1]) * 2048, T == 3 ? 127.0 : 63.0, 1e-9) << int(T);
	}
}

TEST(CarasDeVia, PlateShapesAndBothSides)
{
	struct Caso
	{
		uint8_t Tipo;
		size_t Vertices;
	};
	for (const Caso C : {Caso{3, 25}, Caso{4, 5}, Caso{0, 5}})
	{
		geo::MallaGeo Una, Dos;
		placa_de_cara(Una, C.Tipo, {0, 0, 1, 1}, {0, 0, 100}, {0, 1}, false);
		placa_de_cara(Dos, C.Tipo, {0, 0, 1, 1}, {0, 0, 100}, {0, 1}, true);
		EXPECT_EQ(Una.Posiciones.size(), C.Vertices);
		EXPECT_EQ(Dos.Posiciones.size(), 2 * C.Vertices);
		EXPECT_FLOAT_EQ(Dos.Posiciones[0].Y - Dos.Posiciones[C.Vertices].Y, 1.2f); // 1.2 cm apart
		EXPECT_EQ(Dos.Normales[C.Vertices].Y, -1.f);
	}
}

TEST(CarasDeVia, PaintedFaces)
{
	// A hectometre plate in a 128-pixel cell: its border 4 x 128 / 300 = 1.71 pixels wide.
	const Celda Hecto(cara(0, "12"));
	EXPECT_EQ(Hecto.En(0, 60), Negro);
	EXPECT_NEAR(Hecto.En(1, 60)[0], 18 * 0.7067 + 238 * 0.2933, 1.0);
	EXPECT_EQ(Hecto.En(2, 60), Blanco);
	// Its figures are 38.4 pixels tall (plus the stroke's width) about a quarter of the height.
	int32_t Arriba = 128, Abajo = -1;
	for (int32_t y = 3; y < 60; ++y)
		if (Hecto.Oscuros(20, y, 108, y + 1) > 0) Arriba = std::min(Arriba, y), Abajo = std::max(Abajo, y);
	EXPECT_GE(Abajo - Arriba + 1, 38);
	EXPECT_LE(Abajo - Arriba + 1, 48);
	EXPECT_NEAR((Arriba + Abajo + 1) / 2.0, 32.0, 2.0);

	// A high-speed kilometre plate: "12/5" in two rows of the amber square, "12" alone in the upper place.
	const Celda DosFilas(cara(1, "", "12/5")), UnaFila(cara(1, "", "12"));
	EXPECT_GT(DosFilas.Oscuros(105, 6, 124, 13), 0);
	EXPECT_GT(DosFilas.Oscuros(105, 15, 124, 21), 0);
	EXPECT_GT(UnaFila.Oscuros(105, 6, 124, 13), 0);
	EXPECT_EQ(UnaFila.Oscuros(105, 15, 124, 21), 0);

	// Approach boards: three stripes for "5...", one for "0...", three for an empty text.
	for (const auto& [Texto, Franjas] : std::vector<std::pair<std::string, int32_t>>{{"5", 3}, {"0", 1}, {"", 3}, {"2A", 2}})
	{
		EXPECT_EQ(franjas_de_aproximacion(Texto), Franjas) << Texto;
		const Celda Aviso(cara(7, Texto));
		EXPECT_EQ(Aviso.En(64, 64) == Negro, Franjas >= 2) << Texto;
		EXPECT_EQ(Aviso.En(64, 96) == Negro, Franjas >= 3) << Texto;
		EXPECT_EQ(Aviso.En(64, 32), Negro) << Texto;
	}
	EXPECT_EQ(texto_de_placa_de_senal("E'2"), "E' 2");
	EXPECT_EQ(texto_de_placa_de_senal("S1/2"), "S1/2");

	// A ring's outer edge touches the cell's sides; the centre stays white.
	const Celda Anillo(cara(3, ""));
	EXPECT_EQ(Anillo.En(0, 64), Negro);
	EXPECT_EQ(Anillo.En(127, 64), Negro);
	EXPECT_EQ(Anillo.En(64, 64), Blanco);
	// Other kinds leave the cell transparent.
	const Celda Nada(cara(9, "x"));
	EXPECT_EQ(Nada.B, std::vector<uint8_t>(128 * 128 * 4, 0));
}

// The railway's atlases lay their slots by the station furniture's rule: the sign's width in its 512-pixel
// slot (kind 0 all of it, kind 4 320 pixels, kind 1 128), plates of kinds 1 and 6 the upper half of their cell.
TEST(CarasDeVia, SlotsByTheFurnitureAtlasRule)
{
	AtlasDeRotulosDeVia R;
	for (const uint8_t T : {0, 4, 1, 5})
	{
		RotuloDeVia X;
		X.Tipo = T;
		R.Indice(X);
	}
	R.Indice(RotuloDeVia{});
	EXPECT_EQ(R.Tipos, (std::vector<uint8_t>{0, 4, 1, 5}));
	const double q = 1.0 / 1024;
	struct Caso { int32_t Ranura; double Ancho; };
	for (const Caso C : {Caso{0, 512}, {1, 320}, {2, 128}, {3, 128}})
	{
		const RecuadroDeTextura Q = R.Rectangulo(C.Ranura);
		const double Columna = double(C.Ranura % 2), Fila = double(C.Ranura / 2);
		EXPECT_NEAR(Q[2] - Q[0], (C.Ancho - 1.0) * q, 1e-12) << C.Ranura;
		EXPECT_NEAR(Q[0], 512.0 * Columna * q + q / 2, 1e-12) << C.Ranura;
		EXPECT_NEAR(Q[1], 128.0 * Fila * q + q / 2, 1e-12) << C.Ranura;
		EXPECT_EQ(Q, (AtlasDeRotulos{1024, {0, 4, 1, 5}}.Recuadro(size_t(C.Ranura)))) << C.Ranura;
	}

	AtlasDeCarasDeVia P;
	for (const uint8_t T : {1, 3, 6, 0}) P.Indice(cara(T, "x"));
	EXPECT_EQ(P.Tipos, (std::vector<uint8_t>{1, 3, 6, 0}));
	const double h = 0.5 / 2048, g = 128.0 / 2048;
	for (int32_t I = 0; I < 4; ++I)
	{
		const RecuadroDeTextura Q = P.Rectangulo(I);
		EXPECT_NEAR(Q[3] - Q[1], (I == 0 || I == 2 ? 0.5 : 1.0) * g - 2 * h, 1e-12) << I;
		EXPECT_EQ(Q, (AtlasDePlacas{2048, 128, {1, 3, 6, 0}}.Recuadro(size_t(I)))) << I;
	}
}

// Both atlases full of real signs and faces, written as pictures: the same input gives the same bytes.
TEST(CarasDeVia, AtlasPictures)
{
	const auto Caras = [] {
		AtlasDeCarasDeVia A;
		const std::pair<uint8_t, const char*> Lista[] = {{0, "42"}, {1, "160"}, {2, "12"}, {3, "80"}, {4, "30"}, {5, "120"}, {6, "E'2"}, {7, "2"}, {8, "B3"}};
		for (int32_t K = 0; K < 256; ++K)
		{
			const auto& [T, X] = Lista[K % 9];
			A.Indice(cara(T, X + std::string(K >= 9 ? std::to_string(K) : ""), T == 1 ? "12/5" : "", uint8_t(K % 2)));
		}
		return A.Pintar();
	};
	const auto Rotulos = [] {
		AtlasDeRotulosDeVia A;
		const char* Nombres[] = {"Valdemora", "Caberrubia de la Vega", "Mirarrubia"};
		for (int32_t K = 0; K < 16; ++K)
		{
			RotuloDeVia R;
			R.Tipo = uint8_t(K % 5), R.Estilo = uint8_t(K % 3);
			R.Textos = {R.Tipo == 4 ? "10:05  Soria  1" : (R.Tipo == 1 ? std::to_string(K) : Nombres[K % 3]), R.Tipo == 4 ? "10:35  Soria  2" : "Linea 310",
				"", ""};
			A.Indice(R);
		}
		return A.Pintar();
	};
	const std::vector<uint8_t> C = Caras(), R = Rotulos();
	EXPECT_EQ(C, Caras());
	EXPECT_EQ(R, Rotulos());
	const char* Carpeta = std::getenv("MULVO_CAPTURA_TRENES");
	const std::string Base = Carpeta && *Carpeta ? std::string(Carpeta) + "/" : testing::TempDir();
	EXPECT_TRUE(FPng::Guardar(FString(Base + "atlas_de_caras_de_via.png"), C.data(), 2048, 2048));
	EXPECT_TRUE(FPng::Guardar(FString(Base + "atlas_de_rotulos_de_via.png"), R.data(), 1024, 1024));
}
