/*
 * Checks the chain from clock and weather to the light of the scene: an hour, a latitude term and
 * a weather reading become a sky state, whose sun and moon angles turn into the strength and
 * direction of a light, and from which moonlight, night, brightness and fog are then set. Angles
 * are whole hundredths of a degree, and shares such as cloud, humidity and grip count 1000 as
 * full. The functions get their input as arguments, so the cases need no started world.
 */
#include "Escena/cielo_a_la_hora.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CieloALaHoraTest, SunAndMoonByHour)
{
	struct Caso { double Hora; int32_t Elevacion; int32_t Azimut; };
	// The start area's latitude term: y = 670,000,000 mm gives 603.
	const Caso Casos[] = {
		{12.0, 8397, 18000},
		{18.0, 0, 27000},
		{6.0, 0, 9000},
		{0.0, -8397, 0},
		{24.0, -8397, 0},
	};
	// The cases below rest on this 603: the noon height is 9000 - 603 = 8397, and midnight is its
	// negative.
	ASSERT_EQ(angulo_de_latitud(670000000), 603);
	for (const Caso& C : Casos)
	{
		const EstadoDelCielo S = cielo_a_la_hora(C.Hora, 603, TiempoDelCielo{});
		EXPECT_EQ(S.ElevacionDelSol, C.Elevacion) << C.Hora;
		EXPECT_EQ(S.AzimutDelSol, C.Azimut) << C.Hora;
		EXPECT_EQ(S.ElevacionDeLaLuna, -C.Elevacion) << C.Hora;
		// The moon stands opposite the sun. At 18:00 the sum is 27000 + 18000 = 45000, which wraps
		// to 9000.
		EXPECT_EQ(S.AzimutDeLaLuna, (C.Azimut + 18000) % 36000) << C.Hora;
		EXPECT_EQ(S.LunaIluminada, 1000);
	}
	// Every hour of the day keeps the azimuths within a turn.
	for (int32_t M = 0; M <= 24 * 60; ++M)
	{
		// The last pass is hour 24.0, where 1500 an hour would make 36000, one past the range, so
		// it has to come back as 0.
		const EstadoDelCielo S = cielo_a_la_hora(M / 60.0, 603, TiempoDelCielo{});
		EXPECT_GE(S.AzimutDelSol, 0);
		EXPECT_LT(S.AzimutDelSol, 36000) << M;
	}
}

TEST(CieloALaHoraTest, LatitudeTermGrowsNineHundredthsOfADegreePerKm)
{
	EXPECT_EQ(angulo_de_latitud(1670000000) - angulo_de_latitud(670000000), 900);
	EXPECT_EQ(angulo_de_latitud(-670000000), -603);
	// At 900 per 1000 km this distance would give about 8.3e12, far beyond what 32 bits hold.
	EXPECT_EQ(angulo_de_latitud(INT64_MAX), INT32_MAX); // no overflow, held at the end of the range
}

TEST(CieloALaHoraTest, GroundStateAndGripFromTheWeather)
{
	struct Caso { TiempoDelCielo T; uint8_t Firme; int32_t Adherencia; };
	// Weather figures run humidity, snow, water, cloud, visibility, temperature. Rows sit on both
	// sides of a limit: water 3000 or 2999, humidity 500 or 499, temperature -1 or 0.
	const Caso Casos[] = {
		{{0, 25000, 0, 150, 40000, -1}, 4, 150},   // snow below zero is ice
		{{0, 25000, 0, 150, 40000, 0}, 3, 350},    // at zero it is snow
		{{0, 19999, 0, 150, 40000, -50}, 0, 1000}, // below the full-cover threshold
		{{900, 0, 3000, 150, 40000, 240}, 2, 550}, // puddles before wet ground
		{{900, 0, 2999, 150, 40000, 240}, 1, 700},
		{{500, 0, 0, 150, 40000, 240}, 1, 700},
		{{499, 0, 0, 150, 40000, 240}, 0, 1000},
	};
	for (const Caso& C : Casos)
	{
		const EstadoDelCielo S = cielo_a_la_hora(12.0, 603, C.T);
		EXPECT_EQ(S.Firme, C.Firme) << C.T.Nieve << " " << C.T.Agua << " " << C.T.Humedad << " " << C.T.Temperatura;
		EXPECT_EQ(S.Adherencia, C.Adherencia);
	}
}

TEST(CieloALaHoraTest, WeatherFiguresAreKeptInRange)
{
	const EstadoDelCielo S = cielo_a_la_hora(12.0, 603, TiempoDelCielo{2000, -5, -7, 1500, 0, -30});
	EXPECT_EQ(S.Humedad, 1000);
	EXPECT_EQ(S.Nieve, 0);
	EXPECT_EQ(S.Agua, 0);
	EXPECT_EQ(S.Nubes, 1000);
	EXPECT_EQ(S.Visibilidad, 1); // 0 from the console becomes 1 m, in fog
	EXPECT_TRUE(S.HayNiebla);
	EXPECT_EQ(S.Temperatura, -30);
	EXPECT_FALSE(S.Nevando);
	EXPECT_FALSE(cielo_a_la_hora(12.0, 603, TiempoDelCielo{}).HayNiebla);
	EXPECT_TRUE(cielo_a_la_hora(12.0, 603, TiempoDelCielo{0, 10, 0, 500, 999, 0}).Nevando);
	// Only the cloud differs from the call above, so 500 is the least cover that lets it snow
	// here.
	EXPECT_FALSE(cielo_a_la_hora(12.0, 603, TiempoDelCielo{0, 10, 0, 499, 999, 0}).Nevando);
}

TEST(LuzDelAstroTest, IlluminanceAndDirection)
{
	const LuzDelAstro Mediodia = luz_del_astro(9000, 18000, 100000.0, 1.0);
	EXPECT_NEAR(Mediodia.Intensidad, 100000.0, 1e-6);
	EXPECT_DOUBLE_EQ(Mediodia.Cabeceo, -90.0);
	EXPECT_TRUE(Mediodia.Luce);

	const LuzDelAstro Horizonte = luz_del_astro(0, 9000, 100000.0, 1.0);
	EXPECT_EQ(Horizonte.Intensidad, 0.0);
	EXPECT_FALSE(Horizonte.Luce);
	// The last argument is a share held between 0 and 1: -0.5 puts the light out, and 3.0 gives no
	// more than 1.0.
	EXPECT_EQ(luz_del_astro(3000, 9000, 100000.0, -0.5).Intensidad, 0.0);
	EXPECT_FALSE(luz_del_astro(3000, 9000, 100000.0, -0.5).Luce);
	EXPECT_DOUBLE_EQ(luz_del_astro(3000, 9000, 100000.0, 3.0).Intensidad, luz_del_astro(3000, 9000, 100000.0, 1.0).Intensidad);
	EXPECT_FALSE(luz_del_astro(-3000, 9000, 100000.0, 1.0).Luce);

	// The yaw of the light of a body in the east (azimuth 90) and of one in the south.
	EXPECT_NEAR(luz_del_astro(1000, 9000, 1.0, 1.0).Guinada, 180.0, 1e-9);
	// Light travels away from its body, so the yaw is the azimuth plus 90 degrees: 90 gives 180,
	// and 180 gives 270, written as -90.
	EXPECT_NEAR(luz_del_astro(1000, 18000, 1.0, 1.0).Guinada, -90.0, 1e-9);
}

TEST(AjustesDelCieloTest, CloudsMoonAndFog)
{
	EstadoDelCielo S = cielo_a_la_hora(0.0, 603, TiempoDelCielo{});
	S.Nubes = 1000;
	S.LunaIluminada = 600;
	const AjustesDelCielo A = ajustes_del_cielo(S);
	const LuzDelAstro Clara = luz_del_astro(S.ElevacionDeLaLuna, S.AzimutDeLaLuna, 0.25, 1.0);
	// Full cloud lets 0.15 of the clear moonlight through and the lit part of the disc scales it
	// by 600 / 1000, leaving 0.09.
	EXPECT_NEAR(A.Luna.Intensidad, Clara.Intensidad * 0.15 * 0.6, 1e-12);
	EXPECT_TRUE(A.Noche);
	EXPECT_DOUBLE_EQ(A.Brillo, 400.0);
	S.Nubes = 2000; // counts as 1000
	EXPECT_DOUBLE_EQ(ajustes_del_cielo(S).Luna.Intensidad, A.Luna.Intensidad);

	struct Caso { int32_t Visibilidad; bool Niebla; double Extincion; };
	// Extinction is 3.912 over the visibility in km: 500 m gives 3.912 / 0.5 = 7.824. Fog caps the
	// visibility at 1 km, so 40000 with fog equals 1000 without, and a visibility of 0 gives 0
	// instead of a division by zero.
	const Caso Casos[] = {{500, true, 7.824}, {0, false, 0.0}, {40000, false, 0.0978}, {40000, true, 3.912}, {1000, false, 3.912}};
	for (const Caso& C : Casos)
	{
		EstadoDelCielo V;
		V.Visibilidad = C.Visibilidad;
		V.HayNiebla = C.Niebla;
		EXPECT_NEAR(ajustes_del_cielo(V).Extincion, C.Extincion, 1e-9) << C.Visibilidad;
	}
	EXPECT_FALSE(ajustes_del_cielo(EstadoDelCielo{}).Noche);
}
