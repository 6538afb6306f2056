#include "Carta/relieve_de_la_carta.h"

#include "Carta/carta.h"
#include "Terreno/altura_del_suelo.h"

#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace mulvo::escena;

namespace
{
	ColorRGBA8 pixel(const std::vector<uint8_t>& P, int32_t Columnas, int32_t I, int32_t J)
	{
		const size_t K = (size_t(I) * size_t(Columnas) + size_t(J)) * 4;
		return {P[K], P[K + 1], P[K + 2], P[K + 3]};
	}
}

TEST(RelieveDeLaCartaTest, HeightAndSeaColours)
{
	struct Caso { double Metros; ColorRGBA8 Color; };
	const Caso Casos[] = {
		{100, {183, 209, 155, 255}}, {0, {170, 204, 150, 255}}, {2200, {245, 245, 240, 255}}, {3000, {245, 245, 240, 255}},
		{-200, {116, 159, 199, 255}}, {-400, {64, 112, 168, 255}}, {-900, {64, 112, 168, 255}},
	};
	for (const Caso& C : Casos) EXPECT_EQ(color_de_altura(C.Metros), C.Color) << C.Metros;
	const uint8_t Negro[3] = {0, 0, 0}, Blanco[3] = {255, 255, 255};
	EXPECT_EQ(color_de_mapa(Negro, Blanco, 2.0), (ColorRGBA8{255, 255, 255, 255}));
	EXPECT_EQ(color_de_mapa(Negro, Blanco, 0.5), (ColorRGBA8{128, 128, 128, 255}));
}

TEST(RelieveDeLaCartaTest, SideLightingOfSlopes)
{
	std::vector<uint8_t> P;
	// Flat land at 100 m: shade 0.5, factor 0.975.
	colorear_relieve(P, std::vector<double>(9, 100.0), 3, 3, 0.01);
	ASSERT_EQ(P.size(), 36u);
	EXPECT_EQ(pixel(P, 3, 1, 1), (ColorRGBA8{178, 203, 151, 255}));
	// The sea is never shaded, however steep its floor.
	colorear_relieve(P, {-200, -200, -200, -200, -200, -200, -200, -200, 0}, 3, 3, 0.01);
	EXPECT_EQ(pixel(P, 3, 1, 1), (ColorRGBA8{116, 159, 199, 255}));
	// Rising toward the bottom right is darker than falling that way.
	std::vector<uint8_t> Sube, Baja;
	colorear_relieve(Sube, {100, 110, 120, 110, 120, 130, 120, 130, 140}, 3, 3, 0.01);
	colorear_relieve(Baja, {140, 130, 120, 130, 120, 110, 120, 110, 100}, 3, 3, 0.01);
	EXPECT_LT(pixel(Sube, 3, 1, 1).R, pixel(Baja, 3, 1, 1).R);
	// A 1 x 1 picture is its own neighbour: always the flat shade.
	colorear_relieve(P, {100.0}, 1, 1, 1000.0);
	EXPECT_EQ(pixel(P, 1, 0, 0), (ColorRGBA8{178, 203, 151, 255}));
}

TEST(RelieveDeLaCartaTest, StartAreaPictureAsPng)
{
	// 80 x 50 km around the start cell at 50 m a pixel, one sample per 5 pixels.
	const VistaDeCarta V = vista_de_la_carta({652500000.0, 672500000.0, 5}, 1600, 1000);
	const int32_t C = 320, F = 200;
	std::vector<uint8_t> Rgba;
	raster_de_la_carta(Rgba, V, 1600, 1000, C, F);
	ASSERT_EQ(Rgba.size(), size_t(C) * F * 4);

	// A pixel is its sample's height coloured and lit by its four neighbours.
	std::vector<double> Vecinas;
	for (int32_t I = 99; I <= 101; ++I)
		for (int32_t J = 159; J <= 161; ++J)
		{
			const PuntoCarta P = desproyectar_de_carta(V, (J + 0.5) * 5, (I + 0.5) * 5);
			Vecinas.push_back(double(altura_de_muestra(int64_t(std::floor(P.X / 62500.0)), int64_t(std::floor(P.Y / 62500.0)))) * 0.001);
		}
	std::vector<uint8_t> Trozo;
	colorear_relieve(Trozo, Vecinas, 3, 3, V.PixelesPorMm * 1250.0 / 5.0);
	EXPECT_EQ(pixel(Rgba, C, 100, 160), pixel(Trozo, 3, 1, 1));

	std::vector<uint8_t> Bgra(Rgba.size());
	for (size_t K = 0; K < Rgba.size(); K += 4)
	{
		Bgra[K] = Rgba[K + 2];
		Bgra[K + 1] = Rgba[K + 1];
		Bgra[K + 2] = Rgba[K];
		Bgra[K + 3] = Rgba[K + 3];
	}
	// MULVO_RELIEVE_PNG keeps the picture at that path for a person to look at.
	const char* Guardar = std::getenv("MULVO_RELIEVE_PNG");
	const std::string Ruta = Guardar ? std::string(Guardar) : ::testing::TempDir() + "relieve_de_la_salida.png";
	ASSERT_TRUE(FPng::Guardar(FString(Ruta), Bgra.data(), C, F));
	FImagenBGRA Leida;
	ASSERT_TRUE(FPng::Cargar(FString(Ruta), Leida));
	EXPECT_EQ(Leida.Ancho, C);
	EXPECT_EQ(Leida.Alto, F);
	for (const auto& [I, J] : {std::pair{0, 0}, std::pair{100, 160}, std::pair{199, 319}, std::pair{7, 250}})
	{
		const FColor P = Leida.Pixel(J, I);
		const ColorRGBA8 E = pixel(Rgba, C, I, J);
		EXPECT_EQ(P.R, E.R);
		EXPECT_EQ(P.G, E.G);
		EXPECT_EQ(P.B, E.B);
		EXPECT_EQ(P.A, 255);
	}
	if (!Guardar) std::remove(Ruta.c_str());
}
