// Control hints, the turn between headings, container loads, working days and joined lines.
#include "Edificios/consejos_y_ayudas.h"
#include "Hogar/vida_del_jugador.h"
#include "Municipios/obra_del_pueblo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(ConsejosTest, MaskFromAndToText)
{
	struct Caso { const char* Texto; uint32_t Mascara; } Casos[] = {
		{"mirar,pesado", 5}, {",,mirar,,pesado,", 5}, {"Mirar", 0}, {"", 0}, {"mirar ,pesado", 4}, {"cansado,nada,mirar", 129},
	};
	for (const Caso& C : Casos) EXPECT_EQ(mascara_de_consejos(C.Texto), C.Mascara) << C.Texto;
	EXPECT_EQ(consejos_en_texto(5), "mirar,pesado");
	EXPECT_EQ(consejos_en_texto(0xFFFFFF00u), "");
	EXPECT_EQ(mascara_de_consejos(consejos_en_texto(0xFF)), 0xFFu);
	EXPECT_EQ(consejo(4).first, "escalera");
	EXPECT_EQ(consejo(7).second, "Sin aliento: anda un poco y el aguante vuelve");
	EXPECT_TRUE(consejo(8).first.empty() && consejo(8).second.empty());
}

TEST(AyudasTest, AngleDifference)
{
	struct Caso { double A, B, D; } Casos[] = {
		{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, -180}, {0, 900, 180}, {0, 540, 180}, {0, -540, -180}, {90, 90, 0}, {0, 181, -179},
	};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ(diferencia_de_angulos(C.A, C.B), C.D) << C.A << " " << C.B;
}

TEST(AyudasTest, ContainerRefusesWhatDoesNotFitAndTakesStockBeforeHands)
{
	VidaDelJugador V;
	V.Existencias[0] = 3; // firewood
	ContenidoDeContenedor Lleno{25.0, 1000.0, {0, 1, 2, 0, 4, 0}}; // 2.5 + 20 + 2.4 = 24.9 kg
	EXPECT_NEAR(Lleno.PesoYVolumen().first, 24.9, 1e-9);
	EXPECT_EQ(V.MeterEnContenedor(Lleno, 1), 2);
	EXPECT_EQ(V.Existencias[0], 3);
	ContenidoDeContenedor PocoSitio{50.0, 0.5, {}}; // half a litre: no room for a log
	EXPECT_EQ(V.MeterEnContenedor(PocoSitio, 1), 2);
	// Room enough: the stock goes first, then what the hands hold.
	ContenidoDeContenedor Vacio{50.0, 1000.0, {}};
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 1), 0);
	EXPECT_EQ(V.Existencias[0], 2);
	V.ManoCosa = 3;
	V.ManoCantidad = 1;
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 3), 0);
	EXPECT_EQ(V.ManoCosa, 0);
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 3), 1);
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 0), 1);
	EXPECT_EQ(Vacio.Cuentas[1], 1);
	EXPECT_EQ(Vacio.Cuentas[3], 1);
	EXPECT_NEAR(Vacio.PesoYVolumen().first, 8.5, 1e-9);
}

TEST(AyudasTest, NextWorkingDayAndJoinedLines)
{
	struct Caso { int32_t Dia, Siguiente; } Casos[] = {{4, 7}, {5, 8}, {6, 8}, {0, 1}, {-3, 0}};
	for (const Caso& C : Casos) EXPECT_EQ(siguiente_dia_laborable(C.Dia), C.Siguiente) << C.Dia;
	EXPECT_EQ(dia_laborable_tras(5), 7); // the sites' count of working days keeps Monday
	EXPECT_EQ(unir_lineas({{"a", "b", "c"}}), "a\nb\nc");
	EXPECT_EQ(unir_lineas({}), "");
}
