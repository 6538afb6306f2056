#include "Aviacion/equilibrio.h"
#include "Aviacion/piloto_automatico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.141592653589793;
	constexpr double Dt = 1.0 / 240;
	constexpr double Pie = 0.3048;

	// A light high-wing single trimmed level at a height and speed, heading north.
	struct Vuelo
	{
		const TipoDeAvion& T = *modelo_de_avion_por_clave("monomotor_ala_alta");
		Avion A{T};
		Mandos M;
		Entorno En;

		Vuelo(double Altura, double Velocidad)
		{
			Configuracion C;
			C.combustible = 100;
			C.carga = T.MasaMaxima - T.MasaVacia - 100;
			const Equilibrio E = equilibrar(A, C, Altura, Velocidad, 0);
			A.ColocarEnElAire(0, 0, -Altura, 0, Velocidad, E.incidencia, C.combustible, C.carga);
			A.gases = E.gases;
			M.profundidad = E.profundidad;
			M.gases = E.gases;
			A.Paso(M, En, Dt); // fills the air data
		}
	};
}

TEST(PilotoAutomaticoTest, EngagesOnlyInTheAir)
{
	Vuelo V(3300 * Pie, 55);
	PilotoAutomatico P;
	P.velocidades.subida = 30;
	ASSERT_TRUE(P.Conectar(V.A));
	EXPECT_EQ(P.conectado, 1);
	EXPECT_EQ(P.altitud, 3300);
	EXPECT_NEAR(P.rumbo, 0, 1e-3);
	EXPECT_EQ(P.velocidad, std::round(V.A.velocidad_calibrada * 1.9438444924406046));
	P.velocidades.subida = 60;
	P.Conectar(V.A);
	EXPECT_NEAR(P.velocidad, 60 * 1.9438444924406046, 1e-9); // never below the climb speed

	PilotoAutomatico Suelo;
	V.A.ColocarEnTierra(0, 0, 0, V.En, 50, 0);
	EXPECT_FALSE(Suelo.Conectar(V.A));
	EXPECT_EQ(Suelo.conectado, 0);
	EXPECT_EQ(Suelo.altitud, 3000);
}

TEST(PilotoAutomaticoTest, HeadingErrorsBankTheShortWay)
{
	// 170 degrees doubles to 340, cut to 25; 190 wraps to -170 and banks left.
	for (double Error : {170.0, 190.0})
	{
		Vuelo V(1000, 55);
		LeyDeMando L;
		L.modo_vertical = 2;
		L.altitud = 1000;
		L.modo_lateral = 2;
		L.rumbo = Error * Pi / 180;
		L.gases = V.M.gases;
		double Mayor = 0;
		for (int I = 0; I < 240 * 6; ++I)
		{
			V.A.Paso(ley_de_mando(L, V.A, V.En, Dt, V.M), V.En, Dt);
			Mayor = std::max(Mayor, std::abs(V.A.actitud.Alabeo()));
		}
		const double Alabeo = V.A.actitud.Alabeo() * 180 / Pi;
		EXPECT_NEAR(Alabeo, Error < 180 ? 25 : -25, 1) << Error;
		EXPECT_LT(Mayor * 180 / Pi, 26) << Error;
	}
}

TEST(PilotoAutomaticoTest, ModeChoice)
{
	Vuelo V(3000 * Pie, 55);
	PilotoAutomatico P;
	P.velocidades.perdida_limpio = 25;
	ASSERT_TRUE(P.Conectar(V.A));

	// A vertical-speed change of 100 ft/min climbs at 300.
	P.cambio_por_velocidad_vertical = 1;
	P.velocidad_vertical = 100;
	P.altitud = 4000;
	P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.modo, 2);
	EXPECT_NEAR(P.ley.velocidad_vertical, 300 * 0.00508, 1e-12);
	EXPECT_EQ(P.ley.modo_vertical, 1);
	P.altitud = 2000;
	P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_NEAR(P.ley.velocidad_vertical, -300 * 0.00508, 1e-12);

	// 250 ft off: the hold keeps holding, a change keeps changing; 150 ft holds.
	P.cambio_por_velocidad_vertical = 0;
	struct Caso { uint8_t Antes; double Error; uint8_t Despues; };
	for (const Caso C : {Caso{0, 250, 0}, Caso{1, 250, 1}, Caso{2, -250, 1}, Caso{1, 150, 0}, Caso{0, -350, 1}})
	{
		P.modo = C.Antes;
		P.altitud = 3000 + C.Error;
		P.Mandar(V.A, V.En, Dt, V.M);
		EXPECT_EQ(P.modo, C.Despues) << int(C.Antes) << " " << C.Error;
	}
	P.modo = 0;
	P.altitud = 3400;
	P.autogases = 1;
	const Mandos Subiendo = P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.modo, 1);
	EXPECT_EQ(P.ley.modo_vertical, 3);
	EXPECT_EQ(Subiendo.gases, V.T.FraccionDeSubida);

	// Slow: protection lowers the nose and opens the throttle until 1.35 f.
	P.velocidades.perdida_limpio = V.A.velocidad_calibrada / 1.1;
	const Mandos Lento = P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.modo, 3);
	EXPECT_EQ(P.ley.cabeceo_minimo, -0.25);
	EXPECT_NEAR(P.ley.velocidad, 1.4 * P.velocidades.perdida_limpio, 1e-12);
	EXPECT_EQ(Lento.gases, 1);
	P.velocidades.perdida_limpio = V.A.velocidad_calibrada / 1.3;
	P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.modo, 3);
	P.velocidades.perdida_limpio = V.A.velocidad_calibrada / 1.4;
	P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.modo, 1);
}

TEST(PilotoAutomaticoTest, LetsGoThirtyMetresAboveTheThresholdOnTheGlidePath)
{
	Vuelo V(25, 40);
	PilotoAutomatico P;
	P.velocidades.perdida_limpio = 20;
	ASSERT_TRUE(P.Conectar(V.A));
	// A runway heading north whose threshold is 400 m ahead of the aircraft.
	P.aproximacion_armada = 1;
	P.umbral_x = V.A.posicion[0] + 400;
	P.umbral_y = V.A.posicion[1];
	P.altura_del_umbral = 0;
	P.rumbo_de_pista = 0;
	P.longitud_de_pista = 1200;
	P.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(P.localizador, 1);
	EXPECT_EQ(P.senda, 1);
	EXPECT_EQ(P.modo, 4);
	EXPECT_EQ(P.conectado, 0);

	// Well off the centre line nothing is captured.
	PilotoAutomatico Q = P;
	Q.conectado = 1;
	Q.localizador = Q.senda = 0;
	Q.umbral_y = V.A.posicion[1] + 500;
	Q.Mandar(V.A, V.En, Dt, V.M);
	EXPECT_EQ(Q.localizador, 0);
	EXPECT_EQ(Q.conectado, 1);
}

TEST(PilotoAutomaticoTest, ControlsFollowThePilot)
{
	struct Caso { double Valor, Entrada, Dt, Resultado; };
	const Caso Casos[] = {{0, 1, 0.35, 0.5},   {0, 5, 1, 1},        {0.9, 1, 0.35, 1},  {0.5, 0.005, 0.07, 0.3},
	                      {-0.5, 0, 1, 0},     {0, -1, 0.07, -0.1}, {0.2, 0.2, 0.5, 0.2}};
	for (const Caso& C : Casos) EXPECT_NEAR(acercar_mando(C.Valor, C.Entrada, C.Dt), C.Resultado, 1e-12) << C.Valor << " " << C.Entrada;
}
