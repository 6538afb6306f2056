// The guidance of launched aeroplanes: the controls of each phase, the traffic circuit's points,
// the phase advance with its guards, and a light aircraft flying a whole circuit to a stop.
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/velocidades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Tan3 = 0.052407779283041196;

	// A light high-wing single on a 1000 m runway heading north from (0, 0) at 600 m.
	struct Guia
	{
		const TipoDeAvion& T;
		Avion A{T};
		Entorno En;
		GuiaDeVuelo G;

		explicit Guia(const char* Tipo = "monomotor_ala_alta") : T(*modelo_de_avion_por_clave(Tipo))
		{
			En.altura_del_suelo = [](double, double) { return 600.0; };
			G.pista.elevacion = 600;
			G.pista.longitud = 1000;
			G.avion = &A;
			// A light aircraft with 150 kg of fuel and 160 of load; larger ones at 70 % of the useful load.
			const bool bLigero = T.MasaMaxima <= 15000;
			// As launched: fuel up to 35 % of the useful load, three quarters of the rest as payload.
			const double Util = T.MasaMaxima - T.MasaVacia;
			Combustible = bLigero ? 150 : std::min(T.CombustibleMaximo, 0.35 * Util);
			Carga = bLigero ? 160 : 0.75 * (Util - Combustible);
			G.velocidades = velocidades_para_masa(T, T.MasaVacia + Combustible + Carga);
			A.ColocarEnTierra(0, 0, 0, En, Combustible, Carga);
		}
		double Combustible = 0, Carga = 0;
		// In the air at (north, east) at a height above the runway, on the runway heading at V.
		void EnElAire(double Norte, double Este, double Altura, double V)
		{
			A.ColocarEnElAire(Norte, Este, -(600 + T.AlturaDeTren + Altura), 0, V, 0.05, Combustible, Carga);
			A.velocidad = {V, 0, 0};
			A.velocidad_angular = {0, 0, 0};
			A.velocidad_verdadera = A.velocidad_calibrada = V;
		}
	};
}

TEST(GuiaDeVuelo, RunwayApproachFlareAndTaxiControls)
{
	// The take-off roll on the axis and 10 m to its right.
	struct Pista { double Este; double Direccion; };
	for (const Pista& C : {Pista{0, 0}, Pista{10, -0.8}})
	{
		Guia V;
		V.A.ColocarEnTierra(100, C.Este, 0, V.En, V.Combustible, V.Carga);
		V.A.velocidad_angular = {0, 0, 0};
		V.G.fase = FaseDeVuelo::CarreraDeDespegue;
		const Mandos M = V.G.Mandos(V.En, 0.01);
		EXPECT_NEAR(M.direccion, C.Direccion, 1e-9) << C.Este;
		EXPECT_NEAR(M.alerones, 0, 1e-9);
		EXPECT_EQ(M.gases, 1);
		EXPECT_EQ(M.frenos, 0);
		EXPECT_EQ(M.profundidad, 0);
		EXPECT_EQ(M.punto_de_flaps, std::min(V.T.NumFlaps - 1, 1));
	}

	// Final 3 km out, 150 m left of the axis: the intercept is clamped to 0.45 rad right.
	{
		Guia V;
		V.EnElAire(-3000, -150, 157.2, 35);
		V.G.fase = FaseDeVuelo::Aproximacion;
		V.G.Mandos(V.En, 0.01);
		EXPECT_NEAR(V.G.consignas.rumbo, 0.45, 1e-9);
		EXPECT_EQ(V.G.consignas.modo_vertical, 1);
		EXPECT_EQ(V.G.ultimos.punto_de_flaps, V.T.NumFlaps - 1);
		EXPECT_EQ(V.G.ultimos.tren_abajo, 1);
	}
	// On the glide path 2850 m before the threshold (157.2 m up, aiming 150 m past it): -V tan 3.
	{
		Guia V;
		V.EnElAire(-2850, 0, 3000 * Tan3, 35);
		V.G.fase = FaseDeVuelo::Aproximacion;
		V.G.Mandos(V.En, 0.01);
		EXPECT_NEAR(3000 * Tan3, 157.2, 0.05);
		EXPECT_NEAR(V.G.consignas.velocidad_vertical, -35 * Tan3, 1e-9);
		EXPECT_NEAR(V.G.consignas.rumbo, 0, 1e-9);
	}
	// The flare's wanted sink by height.
	struct Recogida { double Altura, Caida; };
	for (const Recogida& C : {Recogida{2, 0.74}, Recogida{30, 3}, Recogida{0, 0.5}, Recogida{-1, 0.4}})
	{
		Guia V;
		V.EnElAire(0, 0, C.Altura, 30);
		V.G.fase = FaseDeVuelo::Recogida;
		const Mandos M = V.G.Mandos(V.En, 0.01);
		EXPECT_NEAR(V.G.consignas.velocidad_vertical, -C.Caida, 1e-9) << C.Altura;
		EXPECT_EQ(M.gases, 0);
	}
	// Taxiing along a segment running north, 5 m to its right: nose on the wanted bearing
	// (the segment's less atan(5/12)) keeps the rudder centred; far from the point 7.5 m/s is
	// wanted, turning more than 0.35 rad (0.395 is more) only 3 m/s: braked from 5 and 7 m/s.
	struct Rodaje { double Rumbo, Velocidad, Direccion, Gases, Frenos; };
	const double Vuelta = -std::atan(5.0 / 12);
	EXPECT_NEAR(Vuelta, -0.395, 0.001);
	for (const Rodaje& C : {Rodaje{Vuelta + 2 * 3.141592653589793, 7, 0, 0.14, 0}, Rodaje{0, 7, 2.2 * Vuelta, 0, 0.8},
			 Rodaje{Vuelta + 0.5, 5, -1, 0, 0.6}, Rodaje{Vuelta - 0.5, 3, 1, 0.08, 0}})
	{
		Guia V;
		V.A.ColocarEnTierra(100, 5, C.Rumbo, V.En, V.Combustible, V.Carga);
		V.A.velocidad = {C.Velocidad, 0, 0};
		V.A.velocidad_angular = {0, 0, 0};
		V.G.fase = FaseDeVuelo::Rodaje;
		V.G.puntos_de_rodaje = {{0, 0}, {500, 0}};
		V.G.indice_de_rodaje = 1;
		const Mandos M = V.G.Mandos(V.En, 0.01);
		EXPECT_NEAR(M.direccion, C.Direccion, 1e-9) << C.Rumbo;
		EXPECT_NEAR(M.gases, C.Gases, 1e-9) << C.Rumbo;
		EXPECT_NEAR(M.frenos, C.Frenos, 1e-9) << C.Rumbo;
	}
	// No taxi path: it holds, and the phase advance lines it up for the take-off.
	{
		Guia V;
		V.G.fase = FaseDeVuelo::Rodaje;
		V.G.indice_de_rodaje = 3;
		const Mandos M = V.G.Mandos(V.En, 0.01);
		EXPECT_EQ(M.gases, 0);
		EXPECT_EQ(M.frenos, 1);
		V.G.AvanzarFase();
		EXPECT_EQ(V.G.fase, FaseDeVuelo::CarreraDeDespegue);
	}
}

TEST(GuiaDeVuelo, TheCircuitsFourPoints)
{
	PistaEnUso P;
	P.longitud = 1000;
	P.elevacion = 600;
	Velocidades V;
	V.subida = 40;
	V.aproximacion = 30;
	struct Punto { const char* Nombre; double Delante, Izquierda, Altitud, Velocidad; int32_t Flaps; };
	const Punto Esperados[] = {{"SUBE", 1960, 0, 780, 40, 0}, {"CRUZ", 1960, 1200, 900, 40, 0}, {"COLA", -1080, 1200, 900, 40, 2},
		{"BASE", -1920, 360, 825, 33.6, 2}};
	// North and east runways: the left of a northbound runway is west, of an eastbound one north.
	for (const double Rumbo : {0.0, 3.141592653589793 / 2})
	{
		P.rumbo = Rumbo;
		P.x = 100;
		P.y = -50;
		const std::vector<PuntoDeRutaAerea> R = circuito_de_trafico(P, V, 300, 1200, 2);
		ASSERT_EQ(R.size(), 4u);
		for (size_t I = 0; I < 4; ++I)
		{
			const Punto& E = Esperados[I];
			EXPECT_EQ(std::string(R[I].nombre), E.Nombre);
			const double Dn = R[I].x - P.x, De = R[I].y - P.y;
			EXPECT_NEAR(Dn * std::cos(Rumbo) + De * std::sin(Rumbo), E.Delante, 1e-9) << E.Nombre;
			EXPECT_NEAR(Dn * std::sin(Rumbo) - De * std::cos(Rumbo), E.Izquierda, 1e-9) << E.Nombre;
			EXPECT_NEAR(R[I].altitud, E.Altitud, 1e-9);
			EXPECT_NEAR(R[I].velocidad, E.Velocidad, 1e-9);
			EXPECT_EQ(R[I].flaps, E.Flaps);
			EXPECT_EQ(R[I].tren, 1);
		}
	}
}

TEST(GuiaDeVuelo, ThePhaseAdvanceKeepsTheRouteIndexOnTheRoute)
{
	// A route point is taken within max(0.2412 V^2, 250) m; after the last the index stays on
	// it, and a flight that lands switches to its landing runway and its approach.
	Guia V;
	V.EnElAire(0, 0, 500, 40); // 0.2412 * 40^2 = 386 m
	V.G.fase = FaseDeVuelo::EnRuta;
	V.G.ruta = {PuntoDeRutaAerea{380, 0, 1100, 40, 0, 1, "A"}, PuntoDeRutaAerea{385, 0, 1100, 40, 0, 1, "B"}};
	V.G.pista_de_destino.x = 5000;
	V.G.pista_de_destino.elevacion = 600;
	V.G.con_destino = 1;
	V.G.AvanzarFase();
	EXPECT_EQ(V.G.punto_actual, 1u);
	EXPECT_EQ(V.G.fase, FaseDeVuelo::EnRuta);
	V.G.aterriza = 0;
	V.G.AvanzarFase();
	EXPECT_EQ(V.G.punto_actual, 1u);
	EXPECT_EQ(V.G.fase, FaseDeVuelo::EnRuta);
	V.G.aterriza = 1;
	V.G.AvanzarFase();
	EXPECT_EQ(V.G.fase, FaseDeVuelo::Aproximacion);
	EXPECT_EQ(V.G.pista.x, 5000);
	// An index past the route's end (set by a caller) flies to the last point, not beyond.
	V.G.fase = FaseDeVuelo::EnRuta;
	V.G.punto_actual = 7;
	V.G.ruta[1].x = 9000;
	V.G.Mandos(V.En, 0.01);
	EXPECT_NEAR(V.G.consignas.rumbo, 0, 1e-9);
	EXPECT_EQ(V.G.consignas.altitud, 1100);
	V.G.AvanzarFase();
	EXPECT_EQ(V.G.punto_actual, 1u);
	// Flaps come up only from 1.3 times the clean stall speed: slower, the take-off setting stays.
	for (const double Factor : {1.2, 1.35})
	{
		V.A.velocidad_calibrada = Factor * V.G.velocidades.perdida_limpio;
		const Mandos M = V.G.Mandos(V.En, 0.01);
		EXPECT_EQ(M.punto_de_flaps, Factor < 1.3 ? std::min(V.T.NumFlaps - 1, 1) : 0) << Factor;
	}
	// The climb-out waits for a route: with none it stays climbing.
	V.G.ruta.clear();
	V.G.fase = FaseDeVuelo::AscensoInicial;
	V.G.AvanzarFase();
	EXPECT_EQ(V.G.fase, FaseDeVuelo::AscensoInicial);
}

// From the runway round the whole circuit to a stop on the runway, in 60 Hz frames of four
// sub-steps, the way the game flies it: a light aircraft and an airliner on a 3000 m runway.
TEST(GuiaDeVuelo, ALaunchedFlightFliesTheCircuitAndStopsOnTheRunway)
{
	struct Caso { const char* Tipo; double Largo, Altura, Lado, Toma; };
	for (const Caso& K : {Caso{"monomotor_ala_alta", 1000, 300, 1200, 600}, Caso{"pasillo_unico", 3000, 450, 3000, 1200}})
	{
		Guia V(K.Tipo);
		V.G.pista.longitud = K.Largo;
		V.G.pista.rumbo = 1.5707963;
		V.A.ColocarEnTierra(0, 0, V.G.pista.rumbo, V.En, V.Combustible, V.Carga);
		V.G.ruta = circuito_de_trafico(V.G.pista, V.G.velocidades, K.Altura, K.Lado, 1);
		V.G.fase = FaseDeVuelo::CarreraDeDespegue;
		size_t Puntos = 0;
		double Maxima = 0;
		for (int32_t F = 0; F < 30 * 1200 && V.G.fase != FaseDeVuelo::Detenido; ++F)
		{
			const Mandos M = V.G.Mandos(V.En, 1.0 / 30);
			for (int32_t J = 0; J < 2; ++J) V.A.Paso(M, V.En, 1.0 / 60);
			V.G.AvanzarFase();
			Puntos = std::max(Puntos, V.G.punto_actual);
			Maxima = std::max(Maxima, V.G.AlturaSobreLaPista());
			ASSERT_FALSE(V.A.accidentado) << K.Tipo << " frame " << F << " phase " << int(V.G.fase);
		}
		EXPECT_EQ(V.G.fase, FaseDeVuelo::Detenido) << K.Tipo;
		EXPECT_EQ(Puntos, 3u) << K.Tipo;
		EXPECT_NEAR(Maxima, K.Altura, 0.2 * K.Altura) << K.Tipo;
		// Down past the threshold at a gentle sink, stopped on the runway near its axis.
		EXPECT_GT(V.G.toma.distancia, 0) << K.Tipo;
		EXPECT_LT(V.G.toma.distancia, K.Toma) << K.Tipo;
		EXPECT_LT(V.G.toma.velocidad_vertical, 2.5) << K.Tipo;
		EXPECT_GT(V.G.toma.distancia_de_parada, V.G.toma.distancia) << K.Tipo;
		EXPECT_LT(V.G.toma.distancia_de_parada, K.Largo) << K.Tipo;
		EXPECT_LT(std::abs(V.A.posicion[0]), 10) << K.Tipo;
	}
}
