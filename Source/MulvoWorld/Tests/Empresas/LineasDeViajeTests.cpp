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
		L.NombresDeParadas = {"Villar", "Robledo"};
		L.NombreDeOrigen = "Cabeza";
		L.NombreDeDestino = "Fuentes";
		return L;
	}
}

TEST(LineasDeViajeTest, CoachAndTaxiLines)
{
	LineaDeTransporte L = LineaDePrueba();
	L.LongitudKm = 55.0 * (45.0 - 3.0 - 2.0) / 60.0; // a trip of 45 minutes
	ASSERT_EQ(L.MinutosDeViaje(), 45);
	const std::vector<LineaDeTransporte> Lineas{L};
	struct Caso
	{
		const char* Nombre;
		EstadoDeViaje V;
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
	for (const Caso& C : Casos) EXPECT_EQ(lineas_de_viaje(C.V, Lineas, {}), C.Esperadas) << C.Nombre;
	EXPECT_EQ(lineas_de_viaje({.bCocheDeLinea = true, .bConduceTren = true}, Lineas, {"Tren"}), std::vector<std::string>{"Tren"});
}
