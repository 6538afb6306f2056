// The glass displays: the display state gathered from a flight, the annunciator's table, and
// what the primary flight, navigation, engine, gear and autopilot displays draw.
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Aviacion/piloto_automatico.h"

#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	struct Vuelo
	{
		const TipoDeAvion& T;
		Avion A{T};
		PilotoDeTrafico P;
		Instrumentos I;
		Entorno En;
		explicit Vuelo(std::string_view Id) : T(*modelo_de_avion_por_clave(Id))
		{
			A.ColocarEnTierra(0, 0, 0.5, En, 1000, 0);
			I.tipo = &T;
			P.velocidades.perdida_limpio = 50;
			P.velocidades.perdida_aterrizaje = 40;
			P.velocidades.despegue_seguro = 70;
		}
		EstadoDePantallas Estado() const { return estado_de_pantallas(A, P, I, En); }
	};

	// A tile painted alone, from a black picture.
	struct Tesela
	{
		PantallasDeCabina P;
		Tesela()
		{
			P.tesela.imagen = &P.imagen;
			P.tesela.recorte_x1 = P.tesela.recorte_y1 = PantallasDeCabina::Lado - 1;
		}
		const uint8_t* En(double X, double Y) const { return P.imagen.Pixel(int32_t(X), int32_t(Y)); }
		bool Hay(double X0, double Y0, double X1, double Y1, bool (*Color)(const uint8_t*)) const
		{
			for (int32_t Y = int32_t(Y0); Y < int32_t(Y1); ++Y)
				for (int32_t X = int32_t(X0); X < int32_t(X1); ++X)
					if (Color(En(X, Y))) return true;
			return false;
		}
	};
	bool Verde(const uint8_t* P) { return P[1] > 150 && P[0] < 100 && P[2] < 120; }
	bool Ambar(const uint8_t* P) { return P[0] > 200 && P[1] > 100 && P[1] < 200 && P[2] < 60; }
	bool Rojo(const uint8_t* P) { return P[0] > 200 && P[1] < 80 && P[2] < 80; }
	bool Blanco(const uint8_t* P) { return P[0] > 200 && P[1] > 200 && P[2] > 200; }
	// A thin white stroke blended over the sky.
	bool Claro(const uint8_t* P) { return P[0] > 150 && P[1] > 150 && P[2] > 150; }
	bool Cielo(const uint8_t* P) { return P[2] > 180 && P[0] < 60; }
	bool Tierra(const uint8_t* P) { return P[0] > 100 && P[2] < 60; }
}

TEST(PantallasDeVueloTest, TheDisplayStateFromTheFlight)
{
	Vuelo V("pasillo_unico");
	V.I.lecturas.rumbo_giroscopico = 123;
	V.A.velocidad = {1.5, 1.0, 0};
	V.A.velocidad_verdadera = 4.9;
	V.A.aceleracion = {3, 0, 0};
	EstadoDePantallas E = V.Estado();
	EXPECT_TRUE(E.pasillo_unico);
	EXPECT_EQ(E.derrota, 123);     // standing: the track is the heading shown
	EXPECT_EQ(E.tendencia, 0);     // under 5 m/s true airspeed, no trend
	EXPECT_TRUE(E.puntos.empty()); // no route point: range 10, no waypoints
	EXPECT_EQ(E.escala_nd, 10);
	EXPECT_EQ(E.rumbo_objetivo, -1);
	EXPECT_EQ(E.motores, 2);
	// Moving at 20 m/s north-east, heading shown 123 while the true heading is 0.5 rad.
	V.A.velocidad = {20, 20, 0};
	V.A.velocidad_verdadera = V.A.velocidad_calibrada = 6;
	E = V.Estado();
	EXPECT_NEAR(E.derrota, std::fmod(45 + 123 - 0.5 * 180 / 3.14159265358979323846 + 360, 360), 1e-9);
	EXPECT_NE(E.tendencia, 0);
	// A route point 9.3 NM ahead: shown, the range grows to 20.
	V.P.fase = 4;
	V.P.ruta = {PuntoDeRutaAerea{17224, 0, 3000, 120, 0, 0, ""}};
	E = V.Estado();
	ASSERT_EQ(E.puntos.size(), 1u);
	EXPECT_EQ(E.puntos[0].nombre, "WPT1");
	EXPECT_EQ(E.escala_nd, 20);
	EXPECT_EQ(E.altitud_objetivo, 9800);
	EXPECT_EQ(E.modo_empuje, "THR CLB");
	EXPECT_EQ(E.modo_vertical, "CLB");
	EXPECT_EQ(E.modo_lateral, "NAV");
	EXPECT_TRUE(E.piloto_automatico);

	// One flap detent or none: the lowest speed is 1.23 x the clean stall, in knots.
	Vuelo Planeador("planeador_biplaza");
	ASSERT_LT(filas_de_flaps(Planeador.T), 2);
	Planeador.A.flaps = 10;
	EXPECT_NEAR(Planeador.Estado().velocidad_minima, 1.23 * 50 * 1.9438444924406046, 1e-6);
	EXPECT_EQ(Planeador.Estado().motores, 1);
}

TEST(PantallasDeVueloTest, AnnunciatorColumnsByPhase)
{
	struct Caso
	{
		uint8_t Fase;
		bool Pasillo;
		double Objetivo;
		bool Senda;
		std::array<std::string_view, 3> Columnas;
	};
	const Caso Casos[] = {
		{1, false, 0, false, {"TO/GA", "TO/GA", "TO/GA"}},       {2, true, 0, false, {"MAN TOGA", "SRS", "RWY"}},
		{3, true, 0, false, {"MAN TOGA", "SRS", "NAV"}},          {4, true, 5301, false, {"THR CLB", "CLB", "NAV"}},
		{4, true, 5300, false, {"SPEED", "ALT", "NAV"}},          {4, false, 4700, false, {"SPD", "VNAV PTH", "LNAV"}},
		{4, false, 4699, false, {"IDLE", "VNAV PTH", "LNAV"}},    {4, true, 4699, false, {"THR IDLE", "DES", "NAV"}},
		{5, false, 0, true, {"SPD", "G/S", "LOC"}},               {5, true, 0, false, {"SPEED", "FPA", "NAV"}},
		{6, true, 0, false, {"IDLE", "FLARE", "ROLL OUT"}},       {7, false, 0, false, {"", "", "ROLLOUT"}},
		{7, true, 0, false, {"", "ROLL OUT", "ROLL OUT"}},        {0, true, 0, false, {"", "", ""}},
		{8, false, 0, false, {"", "", ""}},                       {200, true, 0, false, {"", "", ""}},
	};
	for (const Caso& C : Casos) EXPECT_EQ(modos_del_anunciador(C.Fase, C.Pasillo, 5000, C.Objetivo, C.Senda), C.Columnas) << int(C.Fase) << " " << C.Objetivo;
}

TEST(PantallasDeVueloTest, ThePlayersAutomaticPilotReplacesTheCrewsModes)
{
	struct Caso
	{
		uint8_t Conectado, Autogases, Modo, Localizador;
		std::array<std::string, 3> Columnas;
		double Rumbo;
	};
	const Caso Casos[] = {
		{1, 1, 0, 0, {"SPEED", "ALT", "HDG"}, 270},   {1, 0, 1, 0, {"MAN", "FLC", "HDG"}, 270}, {1, 1, 2, 1, {"SPEED", "V/S", "LOC"}, 270},
		{1, 1, 3, 0, {"SPEED", "PROT VEL", "HDG"}, 270}, {1, 1, 4, 1, {"SPEED", "G/S", "LOC"}, 270}, {1, 1, 9, 0, {"SPEED", "?", "HDG"}, 270},
		{0, 1, 4, 1, {"SPEED", "", ""}, -1},             {0, 0, 0, 0, {"MAN", "", ""}, -1},
	};
	for (const Caso& C : Casos)
	{
		EstadoDePantallas E;
		E.modo_empuje = E.modo_vertical = E.modo_lateral = "TO/GA";
		E.rumbo_objetivo = 90;
		PilotoAutomatico P;
		P.conectado = C.Conectado;
		P.autogases = C.Autogases;
		P.modo = C.Modo;
		P.localizador = C.Localizador;
		P.rumbo = 270;
		P.altitud = 7000;
		P.velocidad = 250;
		poner_piloto_del_jugador(E, P);
		EXPECT_EQ((std::array<std::string, 3>{E.modo_empuje, E.modo_vertical, E.modo_lateral}), C.Columnas) << int(C.Conectado) << int(C.Modo);
		EXPECT_EQ(E.piloto_automatico, C.Conectado != 0);
		EXPECT_EQ(E.rumbo_objetivo, C.Rumbo);
		EXPECT_EQ(E.altitud_objetivo, 7000);
		EXPECT_EQ(E.velocidad_objetivo, 250);
	}
}

TEST(PantallasDeVueloTest, FiguresTheDisplaysWrite)
{
	struct Texto
	{
		std::string Hecho, Esperado;
	};
	EstadoDePantallas E;
	E.altitud_objetivo = 3500;
	E.velocidad_objetivo = 140.4;
	E.lecturas.velocidad_vertical = 80;
	const std::array<std::string, 4> Sin = textos_del_panel_de_mando(E);
	E.rumbo_objetivo = 5;
	E.lecturas.velocidad_vertical = -1500;
	const std::array<std::string, 4> Con = textos_del_panel_de_mando(E);
	for (const Texto& C : {Texto{texto_de_radioaltura(47), "47"}, Texto{texto_de_radioaltura(53), "50"}, Texto{texto_de_radioaltura(2499), "2500"},
	                       Texto{texto_de_radioaltura(2500), ""}, Texto{texto_de_qnh(1013.2), "STD"}, Texto{texto_de_qnh(1013.6), "QNH 1014"},
	                       Texto{texto_de_qnh(1012.9), "QNH 1013"}, Texto{Sin[0], "140"}, Texto{Sin[1], "---"}, Texto{Sin[2], "03500"},
	                       Texto{Sin[3], "-----"}, Texto{Con[1], "005"}, Texto{Con[3], "-1500"}})
		EXPECT_EQ(C.Hecho, C.Esperado);
	EXPECT_EQ(desplazamiento_de_variometro(8000), desplazamiento_de_variometro(6000));
	EXPECT_EQ(desplazamiento_de_variometro(-1000), -40);
	EXPECT_EQ(desplazamiento_de_variometro(1500), 52.5);
	EXPECT_NEAR(angulo_de_empuje(130), 90, 1e-6);
	EXPECT_NEAR(angulo_de_empuje(-5), -120, 1e-9);
	EXPECT_EQ(angulo_de_temperatura(1200), 100);
	EXPECT_EQ(estado_del_tren(0.99), 1);
	EXPECT_EQ(estado_del_tren(0.01), 0);
	EXPECT_EQ(estado_del_tren(1), 2);
}

// The primary flight display: level, the horizon crosses the centre; 30 degrees nose up, the
// 30-degree rung lies on it; a climb of 8000 ft/min turns the needle amber; the standby copy
// at half size stays in the tile's middle.
TEST(PantallasDeVueloTest, PrimaryFlightDisplay)
{
	EstadoDePantallas E;
	Tesela T;
	T.P.PintarPrimaria(E, 0, 0, 1);
	EXPECT_TRUE(Cielo(T.En(178, 150)));
	EXPECT_TRUE(Tierra(T.En(178, 206)));
	EXPECT_TRUE(Claro(T.En(165, 177)) && Claro(T.En(165, 178))); // the horizon line
	EXPECT_FALSE(T.Hay(360, 80, 381, 178, Ambar));
	E.lecturas.cabeceo = 30;
	E.lecturas.velocidad_vertical = 8000;
	Tesela Arriba;
	Arriba.P.PintarPrimaria(E, 0, 0, 1);
	EXPECT_TRUE(Claro(Arriba.En(165, 177)) && Claro(Arriba.En(165, 178))); // the 30-degree rung
	EXPECT_TRUE(Cielo(Arriba.En(240, 250)));
	EXPECT_TRUE(Arriba.Hay(360, 85, 381, 178, Ambar));
	E.lecturas.cabeceo = 26;
	Tesela Casi;
	Casi.P.PintarPrimaria(E, 0, 0, 1);
	EXPECT_TRUE(Cielo(Casi.En(165, 178)));
	// The standby display: nothing outside the middle 192 x 192.
	Tesela Reserva;
	Reserva.P.PintarPrimaria(E, 96, 96, 0.5);
	for (int32_t Y = 0; Y < 384; ++Y)
		for (int32_t X = 0; X < 384; ++X)
			if (X < 96 || X >= 288 || Y < 96 || Y >= 288)
			{
				ASSERT_EQ(Reserva.En(X, Y)[0] | Reserva.En(X, Y)[1] | Reserva.En(X, Y)[2], 0) << X << " " << Y;
			}
}

// The other displays: one engine's gauges in the middle, two for more than two engines; the
// wind figure only from 1 kt; the gear marks red in transit.
TEST(PantallasDeVueloTest, NavigationEngineGearAndAutopilotDisplays)
{
	EstadoDePantallas E;
	E.empuje_motor[0] = E.empuje_motor[1] = 50;
	for (const int32_t Motores : {1, 4})
	{
		E.motores = Motores;
		Tesela T;
		T.P.PintarMotores(E);
		const double A = angulo_de_empuje(50) * 3.14159265358979323846 / 180;
		const auto aguja = [&](double X) { return Verde(T.En(X + 30 * std::sin(A), 92 - 30 * std::cos(A))); };
		EXPECT_EQ(aguja(192), Motores == 1) << Motores;
		EXPECT_EQ(aguja(100) && aguja(284), Motores > 1) << Motores;
	}
	for (const double Viento : {0.9, 10.0})
	{
		E.viento = Viento;
		Tesela T;
		T.P.PintarNavegacion(E);
		EXPECT_EQ(T.Hay(8, 24, 90, 37, Verde), Viento >= 1) << Viento;
		EXPECT_FALSE(T.Hay(300, 8, 384, 37, Blanco)); // no waypoint: no name or distance
	}
	for (const double Tren : {0.99, 1.0})
	{
		E.tren = Tren;
		Tesela T;
		T.P.PintarTren(E);
		EXPECT_EQ(T.Hay(176, 78, 208, 82, Rojo), Tren < 1) << Tren;
		EXPECT_EQ(T.Hay(176, 78, 208, 82, Verde), Tren == 1) << Tren;
	}
	Tesela T;
	T.P.PintarPanelDeMando(E);
	EXPECT_TRUE(T.Hay(100, 40, 160, 64, Ambar)); // "---"
	EXPECT_FALSE(T.Hay(0, 100, 384, 384, Ambar));
}
