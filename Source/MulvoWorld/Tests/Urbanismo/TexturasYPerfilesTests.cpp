#include "Urbanismo/texturas_y_perfiles.h"
#include "Vida/perfil_de_parada.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(TexturasYPerfilesTest, NormalMapOfFlatAndSlopedHeights)
{
	// Flat: the neutral normal, 127.5 truncated on red and green.
	const LienzoDeTextura Plano = pintar_normales(std::vector<uint8_t>(512 * 512, 90), 4.f);
	EXPECT_EQ(Plano.Pixel(0, 0), 0xFF7F7FFFu);
	EXPECT_EQ(Plano.Pixel(511, 300), 0xFF7F7FFFu);

	// Heights rising one step a column: red leans the other way, green stays level; the
	// neighbours wrap, so column 0 sees the jump from 255 back to 0.
	std::vector<uint8_t> Rampa(512 * 512);
	for (int32_t R = 0; R < 512; ++R)
		for (int32_t C = 0; C < 512; ++C) Rampa[size_t(R) * 512 + size_t(C)] = uint8_t(C / 2);
	const LienzoDeTextura N = pintar_normales(Rampa, 255.f);
	const uint32_t P = N.Pixel(10, 100);
	const double Sx = -1.0, U = 1.0 / std::sqrt(2.0);
	EXPECT_EQ((P >> 16) & 0xFF, uint32_t((Sx * U + 1) * 127.5));
	EXPECT_EQ((P >> 8) & 0xFF, 127u);
	EXPECT_EQ(P & 0xFF, uint32_t((U + 1) * 127.5));
	EXPECT_NE(N.Pixel(10, 0), P);
	// A map of the wrong size is not read: the texture keeps its neutral fill (128, 128, 255).
	EXPECT_EQ(pintar_normales(std::vector<uint8_t>(10, 3), 1.f).Pixel(5, 5), 0xFF8080FFu);
}

TEST(TexturasYPerfilesTest, MipChainAveragesEachQuadRounded)
{
	const std::vector<std::vector<uint8_t>> Niveles = cadena_de_mips(std::vector<uint8_t>(512 * 512 * 4, 7), 512);
	ASSERT_EQ(Niveles.size(), 10u); // 512 and the halvings 256 down to 1
	EXPECT_EQ(Niveles[1].size(), 256u * 256 * 4);
	EXPECT_EQ(Niveles[9].size(), 4u);
	EXPECT_EQ(Niveles[9][0], 7);

	// 2 x 2 texels: channel 0 holds 1, 2, 3, 4 -> (10 + 2) >> 2 = 3; channel 3 holds 255s.
	const std::vector<uint8_t> Cuatro = {1, 0, 0, 255, 2, 0, 1, 255, 3, 0, 1, 255, 4, 1, 1, 255};
	const auto Dos = cadena_de_mips(Cuatro, 2);
	ASSERT_EQ(Dos.size(), 2u);
	EXPECT_EQ(Dos[1], (std::vector<uint8_t>{3, 0, 1, 255}));
	// Level 0 shorter than its side says: only level 0.
	EXPECT_EQ(cadena_de_mips(std::vector<uint8_t>(12), 2).size(), 1u);
}

TEST(TexturasYPerfilesTest, StopAndSlowDownProfiles)
{
	const PuntoDelRecorrido Parada{10000, 2, 100000.0};
	const PerfilDeMarcha Antes = perfil_de_recorrido(Parada, 90000.0);
	EXPECT_FALSE(Antes.ConPunto);
	EXPECT_DOUBLE_EQ(Antes.Tiempo, 9.0);

	const PerfilDeMarcha P = perfil_de_recorrido(Parada, 150000.0);
	ASSERT_TRUE(P.ConPunto);
	EXPECT_DOUBLE_EQ(P.InicioDeFrenada, 75000.0);
	EXPECT_DOUBLE_EQ(P.TiempoDeFrenada, 7.5);
	EXPECT_DOUBLE_EQ(P.TiempoEnPunto, 12.5);
	EXPECT_DOUBLE_EQ(P.TiempoDeSalida - P.TiempoEnPunto, 3.0);
	// Speed regained 33,333 mm past the point, cruising after it.
	const double Recobrada = 1e8 / 3000.0;
	EXPECT_NEAR(Recobrada, 33333.3, 0.1);
	EXPECT_DOUBLE_EQ(P.TiempoDeArrancada, 15.5 + 10000.0 / 1500.0);
	EXPECT_NEAR(P.Tiempo, P.TiempoDeArrancada + (50000.0 - Recobrada) / 10000.0, 1e-12);
	// Just past the point it is still gathering speed.
	const PerfilDeMarcha Cerca = perfil_de_recorrido(Parada, 100000.0 + 1500.0);
	EXPECT_NEAR(Cerca.Tiempo, 15.5 + std::sqrt(3000.0 * 1500.0) / 1500.0, 1e-12);

	// Slowing down to 15 km/h: no standing.
	const PerfilDeMarcha Lenta = perfil_de_recorrido({10000, 1, 100000.0}, 200000.0);
	EXPECT_DOUBLE_EQ(Lenta.VelocidadEnPunto, 4167.0);
	EXPECT_DOUBLE_EQ(Lenta.TiempoDeSalida, Lenta.TiempoEnPunto);
	// A point closer to the start than the braking distance, or none: no profile.
	EXPECT_FALSE(perfil_de_recorrido({10000, 2, 20000.0}, 90000.0).ConPunto);
	EXPECT_FALSE(perfil_de_recorrido({0, 0, 0.0}, 5.0).ConPunto);
	EXPECT_DOUBLE_EQ(perfil_de_recorrido({0, 0, 0.0}, 5.0).Tiempo, 5.0); // speed at least 1 mm/s
}

TEST(TexturasYPerfilesTest, PercentileOfAListThatIsEmptied)
{
	struct Caso
	{
		std::vector<double> Lista;
		double Por100, Esperado;
	};
	const Caso Casos[] = {
		{{5}, 99, 5}, {{4, 1, 3, 2}, 50, 2}, {{4, 1, 3, 2}, 0, 1}, {{4, 1, 3, 2}, 100, 4}, {{4, 1, 3, 2}, 250, 4},
		{{4, 1, 3, 2}, -5, 1}, {{4, 1, 3, 2}, std::nan(""), 1}, {{}, 50, 0},
	};
	for (Caso K : Casos)
	{
		EXPECT_EQ(percentil(K.Lista, K.Por100), K.Esperado) << K.Por100;
		EXPECT_TRUE(K.Lista.empty());
	}
	std::vector<double> Cien;
	for (int32_t I = 100; I >= 1; --I) Cien.push_back(I);
	EXPECT_EQ(percentil(Cien, 95), 95);
}
