// The lines of a taxi ride and of a coach journey.
#include "Ferrocarril/lineas_de_viaje.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	LineaDeTransporte LineaDePrueba()
	{
		LineaDeTransporte L;
		L.Tipo = 0;
		L.LongitudKm = 0.0; // with no length the trip is its stops and the minimum
		L.Paradas = {0.25, 0.75};
		// Names pair with the stop fractions by index, so both lists need the same length and
		// order.
		L.NombresDeParadas = {"Villar", "Robledo"};
		L.NombreDeOrigen = "Cabeza";
		L.NombreDeDestino = "Fuentes";
		return L;
	}
}

TEST(LineasDeViajeTest, CoachAndTaxiLines)
{
	LineaDeTransporte L = LineaDePrueba();
	// Taking 3 and 2 from 45 leaves 40 minutes, which at 55 km/h is about 36.67 km.
	L.LongitudKm = 55.0 * (45.0 - 3.0 - 2.0) / 60.0; // a trip of 45 minutes
	// The arrival times below rest on these 45 minutes: 1410 + 45 = 1455, which past midnight is
	// minute 15, shown as 0:15.
	ASSERT_EQ(L.MinutosDeViaje(), 45);
	const std::vector<LineaDeTransporte> Lineas{L};
	struct Caso
	{
		const char* Nombre;
		EstadoDeViaje V;
		// Empty when there is no ride to show or the line index is outside the list.
		std::vector<std::string> Esperadas;
	} Casos[] = {
		{"departing 23:30", {.bCocheDeLinea = true, .Linea = 0, .MinutoDeSalida = 1410, .HoraDelDia = 23.5},
		 {"Coche de linea a Fuentes", "proxima parada  Villar", "llegada  0:15"}},
		{"no departure", {.bCocheDeLinea = true, .Linea = 0, .MinutoDeSalida = -1, .HoraDelDia = 0.0},
		 {"Coche de linea a Fuentes", "proxima parada  Villar"}},
		{"past every stop", {.bCocheDeLinea = true, .Linea = 0, .MinutoDeSalida = 600, .HoraDelDia = 10.7},
		 {"Coche de linea a Fuentes", "proxima parada  Fuentes", "llegada  10:45"}},
		{"going back", {.bCocheDeLinea = true, .Linea = 0, .bHaciaDelante = false, .MinutoDeSalida = 600, .HoraDelDia = 10.0 + 15.0 / 60.0},
		 {"Coche de linea a Cabeza", "proxima parada  Villar", "llegada  10:45"}},
		{"taxi first", {.bTaxi = true, .Taximetro = 1450, .KmQuedan = 3.25, .bCocheDeLinea = true, .Linea = 0},
		 {"Taxi a casa", "taximetro  1450 pts", "faltan  3.2 km"}},
		{"no ride", {.Linea = 0}, {}},
		{"unknown line", {.bCocheDeLinea = true, .Linea = 3}, {}},
	};
	// At 10.7 hours 42 of 45 minutes are gone, 0.93 of the way and past the stop at 0.75, so the
	// destination is next. Going back, 15 minutes are a third of the trip: Robledo is behind and
	// Villar is next.
	for (const Caso& C : Casos) EXPECT_EQ(lineas_de_viaje(C.V, Lineas, {}), C.Esperadas) << C.Nombre;
	// Driving a train wins over the coach flag: the lines handed in come back alone.
	EXPECT_EQ(lineas_de_viaje({.bCocheDeLinea = true, .bConduceTren = true}, Lineas, {"Tren"}), std::vector<std::string>{"Tren"});
}

TEST(LineasDeViajeTest, TrainTripFromAStop)
{
	LineaDeTransporte L = LineaDePrueba();
	L.Tipo = 1;
	EXPECT_EQ(lineas_de_viaje({.bCocheDeLinea = true, .Linea = 0, .MinutoDeSalida = -1}, {L}, {}).front(), "Tren a Fuentes");
	struct Caso
	{
		const char* Nombre;
		bool bIda;
		// Measured from the line's origin in both directions, so a return from the destination
		// starts at 1.0.
		double Fraccion;
		std::string Subida;
		// Shares of the passenger's own ride, not of the line: boarding at 0.25 leaves 0.75, so
		// the stop at 0.75 falls at 0.5 / 0.75 = 0.667.
		std::vector<double> Fracciones;
		std::vector<std::string> Nombres;
	} Casos[] = {
		{"from the origin", true, 0.0, "Cabeza", {0.25, 0.75}, {"Villar", "Robledo"}},
		{"from the first stop", true, 0.25, "Villar", {(0.75 - 0.25) / 0.75}, {"Robledo"}},
		{"from the last stop", true, 0.75, "Robledo", {}, {}},
		{"back from the destination", false, 1.0, "Fuentes", {0.25, 0.75}, {"Robledo", "Villar"}},
		{"back from a stop", false, 0.75, "Robledo", {(0.75 - 0.25) / 0.75}, {"Villar"}},
	};
	for (const Caso& C : Casos)
	{
		const TramoDelViaje T = tramo_del_viaje(L, C.bIda, C.Fraccion);
		EXPECT_EQ(T.Subida, C.Subida) << C.Nombre;
		EXPECT_EQ(T.Nombres, C.Nombres) << C.Nombre;
		// Must stop here on a mismatch, since the loop below indexes both lists by one size.
		ASSERT_EQ(T.Fracciones.size(), C.Fracciones.size()) << C.Nombre;
		for (size_t I = 0; I < T.Fracciones.size(); ++I) EXPECT_NEAR(T.Fracciones[I], C.Fracciones[I], 1e-9) << C.Nombre;
	}
	// The trip's share runs from where the passenger got on to the end.
	EXPECT_DOUBLE_EQ(fraccion_del_viaje(0.25, 0.25), 0.0);
	EXPECT_DOUBLE_EQ(fraccion_del_viaje(0.25, 1.0), 1.0);
	// Halfway through what is left: (0.75 - 0.5) / (1 - 0.5) = 0.5.
	EXPECT_DOUBLE_EQ(fraccion_del_viaje(0.5, 0.75), 0.5);
	// A position before the boarding point would give -0.6 and is held at 0.
	EXPECT_DOUBLE_EQ(fraccion_del_viaje(0.5, 0.2), 0.0);
}
