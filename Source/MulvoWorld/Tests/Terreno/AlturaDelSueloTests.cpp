#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace mulvo::escena;

TEST(AlturaDelSueloTest, AlturasDeNodo)
{
	struct Caso { std::int64_t I, J, Metros; };
	const Caso Casos[] = {{652, 672, 14}, {700, 700, 323}, {0, 0, -4071}, {-5, 123, -3106}, {603, 719, 5}, {600, 620, -1088}};
	for (const Caso& C : Casos) EXPECT_EQ(altura_de_nodo(C.I, C.J), C.Metros) << C.I << "," << C.J;
	for (std::int64_t K = -2000; K < 4000; K += 37)
	{
		const std::int64_t H = altura_de_nodo(K, 3 * K - 1000);
		EXPECT_TRUE(H >= -8000 && H < 6000) << K;
	}
}

// The nodes a thread keeps give the heights a thread that kept none works out, however they are asked:
// over and over, and nodes that share a place in what is kept, one after another.
TEST(AlturaDelSueloTest, LosNodosGuardadosDanLaMismaAltura)
{
	std::vector<std::pair<std::int64_t, std::int64_t>> Nodos;
	for (std::int64_t K = 0; K < 40; ++K) Nodos.push_back({640 + K % 5 + 8 * (K % 3), 660 + K % 7 - 64 * (K % 2)});
	std::vector<std::int64_t> Nuevas;
	std::int64_t Vecino = 0;
	std::thread([&] {
		Vecino = altura_de_nodo(660, 672);
		for (const auto& [I, J] : Nodos) Nuevas.push_back(altura_de_nodo(I, J));
	}).join();
	for (int Vuelta = 0; Vuelta < 3; ++Vuelta)
		for (size_t K = 0; K < Nodos.size(); ++K) EXPECT_EQ(altura_de_nodo(Nodos[K].first, Nodos[K].second), Nuevas[K]) << K;
	// (652, 672) and (660, 672) are kept at the same place, asked in turn.
	ASSERT_NE(Vecino, 14);
	for (int Vuelta = 0; Vuelta < 3; ++Vuelta)
	{
		EXPECT_EQ(altura_de_nodo(652, 672), 14);
		EXPECT_EQ(altura_de_nodo(660, 672), Vecino);
	}
}

TEST(AlturaDelSueloTest, CostaYClases)
{
	EXPECT_TRUE(cerca_del_mar(603, 719));
	EXPECT_EQ(clase_de_terreno(603, 719), TerrenoCostero);
	EXPECT_EQ(clase_de_terreno(600, 620), TerrenoBajo); // sea counts as low ground
}

TEST(AlturaDelSueloTest, LluviaYZonasClimaticas)
{
	EXPECT_EQ(campo_suave_de_nodo(652, 672), 2461);
	EXPECT_EQ(zona_climatica(652, 672), 6);
	struct Caso { std::int64_t J; std::uint8_t Zona; const char* Texto; };
	const Caso Linea[] = {{0, 0, "oceano"}, {776, 6, "selva"}, {873, 7, "sabana"}, {970, 5, "estepa"},
	                      {1261, 9, "templado"}, {2134, 8, "bosque humedo"}, {3589, 3, "taiga"}, {5723, 2, "tundra"}};
	for (const Caso& C : Linea)
	{
		EXPECT_EQ(zona_climatica(600, C.J), C.Zona) << C.J;
		EXPECT_STREQ(texto_de_zona_climatica(zona_climatica(600, C.J)), C.Texto) << C.J;
	}
	EXPECT_STREQ(texto_de_zona_climatica(10), "?");
	for (std::int64_t K = -50; K < 50; ++K)
	{
		const std::int64_t L = campo_suave_de_nodo(K * 53, K * 97);
		EXPECT_TRUE(L >= 0 && L <= 4000);
	}
}

TEST(AlturaDelSueloTest, MuestrasYPuntos)
{
	EXPECT_EQ(altura_de_muestra(652 * 16, 672 * 16), 14590);
	struct Caso { std::int64_t X, Y; double Mm; };
	const Caso Casos[] = {{652031250, 672031250, 14590.0}, {652500000, 672500000, 17992.5}};
	for (const Caso& C : Casos) EXPECT_EQ(altura_procedural(C.X, C.Y), C.Mm) << C.X;

	// On the diagonal from sample (i + 1, j) to (i, j + 1) the two triangles
	// agree: the height runs straight between those two samples.
	const std::int64_t I = 652 * 16, J = 672 * 16, X0 = 62500 * I + 31250, Y0 = 62500 * J + 31250;
	const double H10 = double(altura_de_muestra(I + 1, J)), H01 = double(altura_de_muestra(I, J + 1));
	for (std::int64_t K = 0; K <= 62500; K += 6250)
		EXPECT_NEAR(altura_procedural(X0 + K, Y0 + 62500 - K), H01 + (H10 - H01) * double(K) / 62500.0, 1e-6) << K;
	// Sample centres at negative coordinates give their sample exactly.
	EXPECT_EQ(altura_procedural(-31250, -93750), double(altura_de_muestra(-1, -2)));
}

TEST(AlturaDelSueloTest, MinimoEnCirculoYRejillaConBorde)
{
	const double X = 652500000, Y = 672500000;
	EXPECT_EQ(altura_minima_en_circulo(X, Y, 25000, 0), altura_procedural(652500000, 672500000));
	const double M8 = altura_minima_en_circulo(X, Y, 25000, 8);
	EXPECT_LE(M8, altura_procedural(652500000, 672500000));
	EXPECT_LE(M8, altura_procedural(652525000, 672500000));
	EXPECT_LE(altura_minima_en_circulo(X, Y, 25000, 96), M8);

	RejillaConBorde R;
	rejilla_de_alturas_con_borde(R, 652 * 16, 672 * 16);
	EXPECT_EQ(R.OrigenI, 652 * 16 - 1);
	EXPECT_EQ(R.OrigenJ, 672 * 16 - 1);
	EXPECT_EQ(R.Alturas[1][1], 14590);
	EXPECT_EQ(R.Alturas[18][0], altura_de_muestra(652 * 16 + 17, 672 * 16 - 1));
}
