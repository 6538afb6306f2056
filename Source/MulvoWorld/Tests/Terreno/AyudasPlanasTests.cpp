#include "Terreno/ayudas_planas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(AyudasPlanasTest, DistanciasASegmentos)
{
	struct Caso { Punto2 A, P, Q; double Distancia; };
	const Caso Casos[] = {
		{{3, 4}, {0, 0}, {0, 0}, 5.0},     // point segment: distance to its point
		{{5, 3}, {0, 0}, {10, 0}, 3.0},    // inside: perpendicular
		{{-3, 4}, {0, 0}, {10, 0}, 5.0},   // before the start: clamped
		{{13, -4}, {0, 0}, {10, 0}, 5.0},  // past the end: clamped
	};
	for (const Caso& C : Casos)
	{
		EXPECT_DOUBLE_EQ(distancia_a_segmento(C.A.X, C.A.Y, C.P, C.Q), C.Distancia);
		EXPECT_DOUBLE_EQ(proyeccion_sobre_eje(C.A, C.P, C.Q), C.Distancia);
	}
}

TEST(AyudasPlanasTest, MarcoLocalDeUnSitio)
{
	SitioDelPueblo Caja;
	Caja.X0 = 1000; Caja.Y0 = 2000; Caja.X1 = 3000; Caja.Y1 = 6001;
	const auto [Lx, Ly] = Caja.ALocal(2500, 4000);
	EXPECT_DOUBLE_EQ(Lx, 500.0);
	EXPECT_DOUBLE_EQ(Ly, -0.5);

	SitioDelPueblo Girado;
	Girado.Girada = 1;
	Girado.Centro = {100, 100};
	Girado.Coseno = 0.0; Girado.Seno = 1.0; // turned a quarter: the place's x runs along world y
	const auto [Gx, Gy] = Girado.ALocal(100, 150);
	EXPECT_DOUBLE_EQ(Gx, 50.0);
	EXPECT_DOUBLE_EQ(Gy, 0.0);
}

TEST(AyudasPlanasTest, AvanceDeLaVariante)
{
	struct Caso { std::uint8_t Estado; std::int32_t Total, Hechas; double Avance; };
	const Caso Casos[] = {{0, 10, 5, 0.0}, {1, 10, 5, 0.0}, {2, 10, 5, 0.5}, {2, 0, 0, 0.0},
	                      {2, 0, 1, 1.0}, {2, 4, 9, 1.0}, {2, 4, -1, 0.0}, {3, 10, 0, 1.0}, {7, 1, 1, 0.0}};
	for (const Caso& C : Casos)
		EXPECT_DOUBLE_EQ(avance_de_la_variante({C.Estado, C.Total, C.Hechas}), C.Avance) << int(C.Estado) << " " << C.Total;
}

TEST(AyudasPlanasTest, UltimoCaracter)
{
	std::string Texto = "La variante, en obra (50 %),";
	*ultimo_caracter(Texto) = '.';
	EXPECT_EQ(Texto, "La variante, en obra (50 %).");
	std::string Vacio;
	EXPECT_EQ(ultimo_caracter(Vacio), nullptr); // never before the buffer
}

TEST(AyudasPlanasTest, CrucesDeUnaLinea)
{
	std::vector<CruceDeLinea> Cruces;
	const anotar_cruce Anotar{1000, 2000, 10000, 0, 500, 500, 100000, 90000, &Cruces};
	Anotar(0.5, 96000, 700000, 42, 0, true, "Lago de Prueba");
	Anotar(0.5, 80000, 12000, 43, 0, false, "Rio");
	ASSERT_EQ(Cruces.size(), 2u);
	EXPECT_DOUBLE_EQ(Cruces[0].X, 5500.0);
	EXPECT_DOUBLE_EQ(Cruces[0].Y, 1500.0);
	EXPECT_DOUBLE_EQ(Cruces[0].Longitud, 600000.0); // longer than 600 m is kept at 600 m
	EXPECT_DOUBLE_EQ(Cruces[0].Elevacion, 96000.0 + 8000.0 - 95000.0);
	EXPECT_EQ(Cruces[0].Nombre, "Lago de Prueba");
	EXPECT_DOUBLE_EQ(Cruces[1].Longitud, 12000.0);
	EXPECT_DOUBLE_EQ(Cruces[1].Elevacion, 0.0); // the line already passes high enough
	EXPECT_EQ(Cruces[1].Hash, 43u);
}

TEST(AyudasPlanasTest, RecorteDeSegmentoACaja)
{
	// Box [0, 10] x [0, 4].
	struct Caso { double Ax, Ay, Bx, By; bool Dentro; double T0, T1; };
	const Caso Casos[] = {
		{-10, 2, 20, 2, true, 1.0 / 3.0, 2.0 / 3.0}, // through both sides
		{2, 1, 8, 3, true, 0.0, 1.0},                // wholly inside
		{-10, 5, 20, 5, false, 0, 0},                // parallel, above the top
		{-5, -1, 1, 11, false, 0, 0},                // passes the corner outside
		{5, 4, 5, 9, true, 0.0, 0.0},                // starts on the top edge
	};
	for (const Caso& C : Casos)
	{
		double T0, T1;
		ASSERT_EQ(recortar_segmento_a_caja(C.Ax, C.Ay, C.Bx, C.By, 0, 10, 0, 4, T0, T1), C.Dentro) << C.Ax << "," << C.Ay;
		if (!C.Dentro) continue;
		EXPECT_DOUBLE_EQ(T0, C.T0);
		EXPECT_DOUBLE_EQ(T1, C.T1);
	}
}
