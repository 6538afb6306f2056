// The map sheet's label placement, scale bar, car mark, dashes and messages layout as rules.
#include "rotulos_de_la_carta.h"

#include <gtest/gtest.h>

using namespace mulvo::ui;

TEST(BarraDeEscala, RoundLengthOfAtLeastEightyPixelsPerZoomStep)
{
	const struct
	{
		int32_t Paso;
		const char* Texto;
		double Pixeles;
	} Casos[] = {{0, "100 m", 100}, {1, "200 m", 80},  {2, "500 m", 100},  {3, "1 km", 80},    {4, "2 km", 80},
	             {5, "5 km", 100},  {6, "10 km", 100}, {7, "20 km", 80}, {8, "50 km", 100}, {9, "100 km", 100}};
	for (const auto& C : Casos)
	{
		const BarraDeEscala B = barra_de_escala({0, 0, C.Paso});
		EXPECT_EQ(B.Texto, C.Texto) << C.Paso;
		EXPECT_DOUBLE_EQ(B.Pixeles, C.Pixeles) << C.Paso;
	}
	EXPECT_EQ(texto_de_metros_por_pixel(1), "1.0");
	EXPECT_EQ(texto_de_metros_por_pixel(12.5), "12.5");
	EXPECT_EQ(texto_de_metros_por_pixel(1000), "1000.0");
}

TEST(RotulosDeLaCarta, ImportanceAndAngleTables)
{
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, 9), 400);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, 5), 400);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, 0), 600);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::Municipio, 150), 1100);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::Municipio, 100), 1100);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::Municipio, 42.7), 1042);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::Aerodromo, 1), 840);
	EXPECT_EQ(importancia_de_rotulo(FuenteDeRotulo::Objetivo), 1300);
	// Text along a segment never reads upside down.
	const struct
	{
		double Dx, Dy, Grados;
	} Angulos[] = {{-1, 0, 0}, {0, -1, -90}, {0, 1, -90}, {1, 1, 45}, {-1, -1, 45}, {1, 0, 0}};
	for (const auto& A : Angulos) EXPECT_NEAR(angulo_de_rotulo(A.Dx, A.Dy), A.Grados, 1e-9) << A.Dx << " " << A.Dy;
	const auto [W, H] = caja_girada(100, 20, -90);
	EXPECT_NEAR(W, 20, 1e-9);
	EXPECT_NEAR(H, 100, 1e-9);
	// The name's scale follows the zoom, the road number's text the shield.
	EXPECT_FLOAT_EQ(estilo_de_rotulo(FuenteDeRotulo::NombreDeVia, 2.5).Escala, 0.78f);
	EXPECT_FLOAT_EQ(estilo_de_rotulo(FuenteDeRotulo::NombreDeVia, 5).Escala, 0.68f);
	EXPECT_EQ(estilo_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, 0, 2).Texto, FLinearColor(0.05f, 0.05f, 0.05f, 1.f));
	EXPECT_EQ(estilo_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, 0, 7).Fondo, FLinearColor(0.5f, 0.5f, 0.5f, 1.f));
}

TEST(RotulosDeLaCarta, PlacementKeepsClearOfEachOtherAndTheFurniture)
{
	const double W = 1280, H = 720;
	// Equal importance: the first added wins the one free spot; the second, centred on the same
	// anchor, fits nowhere and is dropped.
	{
		std::vector<CandidatoDeRotulo> C = {{700, 300, 60, 20, 500, 0, true, 0, 9}, {700, 300, 60, 20, 500, 0, true, 1, 9}};
		const std::vector<RotuloColocado> R = colocar_rotulos(C, W, H, reservas_de_la_carta(W, H), 3);
		ASSERT_EQ(R.size(), 1u);
		EXPECT_EQ(R[0].Candidato, 0u);
	}
	// The more important goes first whatever the order; an uncentred label tries right, left, above, below.
	{
		std::vector<CandidatoDeRotulo> C = {{700, 300, 60, 20, 100, 0, false, 0, 9}, {700, 300, 60, 20, 900, 0, false, 1, 9}};
		const std::vector<RotuloColocado> R = colocar_rotulos(C, W, H, {}, 3);
		ASSERT_EQ(R.size(), 2u);
		EXPECT_EQ(R[0].Candidato, 1u);
		EXPECT_DOUBLE_EQ(R[0].Caja.X0, 709);
		EXPECT_DOUBLE_EQ(R[1].Caja.X1, 691); // left of the anchor
	}
	// Inside the legend column or off the sheet nothing is placed.
	EXPECT_TRUE(colocar_rotulos({{150, 300, 60, 20, 500, 0, true, 0, 9}}, W, H, reservas_de_la_carta(W, H), 3).empty());
	EXPECT_TRUE(colocar_rotulos({{1275, 300, 60, 20, 500, 0, true, 0, 9}}, W, H, {}, 3).empty());
	// A dense field: every placed box inside the sheet, 3 px from the reserved areas and from each other.
	std::vector<CandidatoDeRotulo> C;
	for (int32_t I = 0; I < 600; ++I)
		C.push_back({double((I * 397) % 1280), double((I * 211) % 720), 40.0 + I % 70, 18, int32_t(I % 7) * 100, 0, I % 3 == 0, uint64_t(I), 9});
	const std::vector<CajaDeCarta> Reservas = reservas_de_la_carta(W, H);
	const std::vector<RotuloColocado> R = colocar_rotulos(C, W, H, Reservas, 3);
	ASSERT_GT(R.size(), 20u);
	auto Cerca = [](const CajaDeCarta& A, const CajaDeCarta& B) { return A.X1 + 3 > B.X0 && A.X0 - 3 < B.X1 && A.Y1 + 3 > B.Y0 && A.Y0 - 3 < B.Y1; };
	for (size_t I = 0; I < R.size(); ++I)
	{
		const CajaDeCarta& A = R[I].Caja;
		ASSERT_TRUE(A.X0 >= 0 && A.Y0 >= 0 && A.X1 <= W && A.Y1 <= H);
		for (const CajaDeCarta& B : Reservas) ASSERT_FALSE(Cerca(A, B)) << I;
		for (size_t J = I + 1; J < R.size(); ++J) ASSERT_FALSE(Cerca(A, R[J].Caja)) << I << " " << J;
	}
}

TEST(RotulosDeLaCarta, CarMarkStaysOnScreenAndDashesTowardsTheDestination)
{
	// 50 km east of the centre at 25 m a pixel is 2000 px to the right of it: pulled in to 40 px from the side.
	const mulvo::escena::VistaDeCarta V = mulvo::escena::vista_de_la_carta({0, 0, 4}, 1280, 720);
	const mulvo::escena::PuntoCarta S = mulvo::escena::proyectar_en_carta(V, 50000000, 0);
	const mulvo::escena::PuntoCarta P = punto_del_coche_en_la_carta(S.X, S.Y, 1280, 720);
	EXPECT_DOUBLE_EQ(P.X, 1240);
	EXPECT_DOUBLE_EQ(P.Y, 360);
	const mulvo::escena::PuntoCarta Dentro = punto_del_coche_en_la_carta(700, 400, 1280, 720);
	EXPECT_DOUBLE_EQ(Dentro.X, 700);
	EXPECT_EQ(texto_del_coche(50.0), "tu coche · 50.0 km");
	EXPECT_EQ(texto_del_coche(0.999), "tu coche · 999 m");
	// Dashes 9 px long from 10 px on every 16; none within 16 (+10) px.
	EXPECT_TRUE(guiones_hacia_el_destino({0, 0}, {26, 0}).empty());
	const auto Uno = guiones_hacia_el_destino({0, 0}, {27, 0});
	ASSERT_EQ(Uno.size(), 1u);
	EXPECT_DOUBLE_EQ(Uno[0].first.X, 10);
	EXPECT_DOUBLE_EQ(Uno[0].second.X, 19);
	const auto Varios = guiones_hacia_el_destino({0, 0}, {0, 110});
	ASSERT_EQ(Varios.size(), 6u); // s = 10 ... 90, s + 6 < 100
	EXPECT_DOUBLE_EQ(Varios[5].first.Y, 90);
}

TEST(MensajesDeLaCarta, ColumnBoxesAndEntryText)
{
	const struct
	{
		double Ancho, Izquierda, Columna;
	} Columnas[] = {{800, 40, 720}, {1000, 40, 920}, {1280, 180, 920}};
	for (const auto& C : Columnas)
	{
		EXPECT_DOUBLE_EQ(columna_de_mensajes(C.Ancho).first, C.Izquierda);
		EXPECT_DOUBLE_EQ(columna_de_mensajes(C.Ancho).second, C.Columna);
	}
	EXPECT_DOUBLE_EQ(alto_de_entrada_de_mensajes(1), 34);
	EXPECT_DOUBLE_EQ(alto_de_entrada_de_mensajes(0), 34);
	EXPECT_DOUBLE_EQ(alto_de_entrada_de_mensajes(3), 74);
	EXPECT_EQ(texto_de_entrada_del_historial(12, 605), "Dia 12  10:05");
	EXPECT_EQ(texto_de_entrada_del_historial(1, 0), "Dia 1  00:00");
	EXPECT_EQ(color_de_categoria_de_aviso(4), FLinearColor(0.807f, 0.1274f, 0.0252f, 1.f));
	EXPECT_EQ(color_de_categoria_de_aviso(9), FLinearColor(0.92f, 0.95f, 0.93f, 1.f));
}
