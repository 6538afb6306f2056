// Control hints, the turn between headings, container loads, working days and joined lines.
#include "Campo/flechas_retenidas.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Edificios/eleccion_de_vehiculo.h"
#include "Urbanismo/material_de_seccion.h"
#include "Modelos/vehiculos.h"
#include "Jugador/vida_del_jugador.h"
#include "Aldea/obra_del_pueblo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

TEST(ConsejosTest, MaskFromAndToText)
{
	// Each known name sets its bit: mirar is bit 0, pesado bit 2 and cansado bit 7, so the last
	// row gives 128 + 1 = 129. Names must match exactly: a capital or a trailing space makes one
	// unknown, and unknown or empty pieces are skipped.
	struct Caso { const char* Texto; uint32_t Mascara; } Casos[] = {
		{"mirar,pesado", 5}, {",,mirar,,pesado,", 5}, {"Mirar", 0}, {"", 0}, {"mirar ,pesado", 4}, {"cansado,nada,mirar", 129},
	};
	for (const Caso& C : Casos) EXPECT_EQ(mascara_de_consejos(C.Texto), C.Mascara) << C.Texto;
	EXPECT_EQ(texto_de_consejos(5), "mirar,pesado");
	// Bits 8 and up have no hint and are dropped.
	EXPECT_EQ(texto_de_consejos(0xFFFFFF00u), "");
	EXPECT_EQ(mascara_de_consejos(texto_de_consejos(0xFF)), 0xFFu);
	const uint32_t Tres = (1u << 0) | (1u << 2) | (1u << 3);
	const std::string Texto = texto_de_consejos(Tres);
	EXPECT_EQ(std::count(Texto.begin(), Texto.end(), ','), 2);
	EXPECT_EQ(mascara_de_consejos(Texto), Tres);
	EXPECT_EQ(consejo(4).first, "escalera");
	EXPECT_EQ(consejo(7).second, "Sin aliento: anda un poco y el aguante vuelve");
	EXPECT_TRUE(consejo(8).first.empty() && consejo(8).second.empty());
}

TEST(AyudasTest, AngleDifference)
{
	// The turn from A to B comes out between -180 and 180: 350 - 10 = 340 becomes -20. A half turn
	// keeps the sign of the raw difference, so 900 gives 180 and -540 gives -180.
	struct Caso { double A, B, D; } Casos[] = {
		{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, -180}, {0, 900, 180}, {0, 540, 180}, {0, -540, -180}, {90, 90, 0}, {0, 181, -179},
	};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ(diferencia_de_angulos(C.A, C.B), C.D) << C.A << " " << C.B;
}

TEST(AyudasTest, ContainerRefusesWhatDoesNotFitAndTakesStockBeforeHands)
{
	VidaDelJugador V;
	V.Existencias[0] = 3; // firewood
	// The fields are the weight limit in kg, the volume limit in litres and the count of each
	// thing. One more log would make 24.9 + 2.5 = 27.4 kg, so the answer is 2 and the stock stays
	// at 3.
	ContenidoDeContenedor Lleno{25.0, 1000.0, {0, 1, 2, 0, 4, 0}}; // 2.5 + 20 + 2.4 = 24.9 kg
	EXPECT_NEAR(Lleno.PesoYVolumen().first, 24.9, 1e-9);
	EXPECT_EQ(V.MeterEnContenedor(Lleno, 1), 2);
	EXPECT_EQ(V.Existencias[0], 3);
	ContenidoDeContenedor PocoSitio{50.0, 0.5, {}}; // half a litre: no room for a log
	EXPECT_EQ(V.MeterEnContenedor(PocoSitio, 1), 2);
	// Room enough: the stock goes first, then what the hands hold.
	ContenidoDeContenedor Vacio{50.0, 1000.0, {}};
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 1), 0);
	// Thing 1 is entry 0 of the stock, because thing number 0 means nothing at all.
	EXPECT_EQ(V.Existencias[0], 2);
	V.ManoCosa = 3;
	V.ManoCantidad = 1;
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 3), 0);
	EXPECT_EQ(V.ManoCosa, 0);
	// Code 1 says that neither the stock nor the hands hold the thing; thing 0 gets the same
	// answer.
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 3), 1);
	EXPECT_EQ(V.MeterEnContenedor(Vacio, 0), 1);
	EXPECT_EQ(Vacio.Cuentas[1], 1);
	EXPECT_EQ(Vacio.Cuentas[3], 1);
	EXPECT_NEAR(Vacio.PesoYVolumen().first, 8.5, 1e-9);
}

TEST(AyudasTest, NextWorkingDayAndJoinedLines)
{
	// Day 0 is a Monday. Friday 4 gives Monday 7, but a weekend day counts from that Monday and
	// gives Tuesday 8. Day -3 is a Friday, so the weekday has to come out right for negative days
	// too.
	struct Caso { int32_t Dia, Siguiente; } Casos[] = {{4, 7}, {5, 8}, {6, 8}, {0, 1}, {-3, 0}};
	for (const Caso& C : Casos) EXPECT_EQ(siguiente_dia_laborable(C.Dia), C.Siguiente) << C.Dia;
	EXPECT_EQ(dia_laborable_tras(5), 7); // the sites' count of working days keeps Monday
	EXPECT_EQ(unir_lineas({{"a", "b", "c"}}), "a\nb\nc");
	EXPECT_EQ(unir_lineas({}), "");
}

TEST(AyudasTest, HeldArrowsAreClamped)
{
	// The second value is held to 0..1 and the third to -1..1, while the fourth passes through
	// unchanged.
	EXPECT_EQ(flechas_retenidas(1.f, -1.f, 2.f, 10.f), (FlechasRetenidas{1.f, 0.f, 1.f, 10.f}));
	EXPECT_EQ(flechas_retenidas(3.f, 0.5f, -7.f, -2.f), (FlechasRetenidas{1.f, 0.5f, -1.f, -2.f}));
}

TEST(AyudasTest, RealVehicleBodies)
{
	// Fixed seeds make both counts repeatable. The limits for box lorries are centred on 200, half
	// of the 400 draws.
	int32_t Cajas = 0, Reemplazados2010 = 0;
	for (uint64_t S = 0; S < 400; ++S)
	{
		const DescripcionDeCuerpo C2007 = elegir_vehiculo(0, S, 2007.5);
		if (modelo_de_coche_del_ano(2007.5, S)) { EXPECT_TRUE(C2007.NombreAlternativo.empty()) << S; }
		const DescripcionDeCuerpo Furgoneta = elegir_vehiculo(1, S, 2010.0);
		EXPECT_EQ(Furgoneta.NombreDelModelo, cuerpo_de_vehiculo(VehiculoFurgoneta, S, false).NombreDelModelo);
		const DescripcionDeCuerpo Camion = elegir_vehiculo(2, S, 2010.0);
		if (Camion.NombreDelModelo == "CamionCaja") ++Cajas;
		const DescripcionDeCuerpo C2010 = elegir_vehiculo(0, S, 2010.5);
		// A filled NombreAlternativo marks a car whose body was replaced, and the model that took
		// its place must have a path.
		if (!C2010.NombreAlternativo.empty())
		{
			++Reemplazados2010;
			EXPECT_FALSE(ruta_de_cuerpo_real(C2010.NombreDelModelo).empty());
		}
	}
	EXPECT_GT(Cajas, 160);
	EXPECT_LT(Cajas, 240);
	EXPECT_GT(Reemplazados2010, 60); // about one in four
	EXPECT_LT(Reemplazados2010, 140);
}

TEST(AyudasTest, SectionMaterialsAreMadeOnceEach)
{
	UMaterialInstanceDynamic* Piedra = material_de_seccion(0);
	ASSERT_NE(Piedra, nullptr);
	// The second call returns the same object, so a parameter set on it shows wherever that
	// section's material is used.
	EXPECT_EQ(material_de_seccion(0), Piedra);
	EXPECT_NE(material_de_seccion(11), Piedra);
	EXPECT_EQ(material_de_seccion(12), nullptr);
	EXPECT_EQ(material_de_seccion(-1), nullptr);
}
