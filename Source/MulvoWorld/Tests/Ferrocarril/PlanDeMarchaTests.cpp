/*
 * Checks how a plan of legs turns a clock time into a position, heading and speed. Legs are
 * appended between Empezar and Cerrar, and each takes its start and duration from the chain before
 * EstadoEn is asked where the mover stands. A leg speeds up, cruises and brakes, while a stop has
 * one point and a fixed duration. Path points are in millimetres, lengths and speeds in metres and
 * seconds.
 */
#include "RedVial/plan_de_marcha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	TramoDeMarcha recto(double Metros, double Ve, double Vs, double Vmax, double A)
	{
		TramoDeMarcha T;
		// The points are in millimetres but Longitud is in metres, so both have to be set to
		// agree.
		T.Puntos = {{0, 0}, {Metros * 1000.0, 0}};
		T.Longitud = Metros;
		T.VelocidadInicial = Ve;
		T.VelocidadFinal = Vs;
		T.VelocidadMaxima = Vmax;
		T.Aceleracion = A;
		return T;
	}

	TramoDeMarcha parada(Punto2 P, double Segundos)
	{
		TramoDeMarcha T;
		T.Puntos = {P};
		T.DuracionFija = Segundos;
		T.VelocidadInicial = 5; // a stop ignores its speeds
		return T;
	}
}

TEST(PlanDeMarchaTest, RunningTimeOfALeg)
{
	struct Caso { const char* Nombre; TramoDeMarcha Tramo; double Segundos; };
	// Half the length is for speeding up, so v = sqrt(2 * 1.5 * 5) = 3.87 m/s, below the 8.3
	// allowed.
	const double Pico = std::sqrt(0.5 * 1.5 * 10.0 * 2.0); // sqrt(a L) from and to a standstill, 10 m
	const Caso Casos[] = {
		{"100 m from and to a standstill", recto(100, 0, 0, 8.3, 1.5), 16.6 / 1.5 + (100 - 2 * 8.3 * 8.3 / 3.0) / 8.3},
		{"10 m never reaching the top speed", recto(10, 0, 0, 8.3, 1.5), 2 * Pico / 1.5},
		{"5 m too short to brake from 8.3", recto(5, 8.3, 0, 8.3, 1.5), 10 / 8.3},
		{"a stop", parada({3, 4}, 30), 30},
		{"no length", recto(0, 2, 2, 8, 1), 0},
		{"no rate: an even change of speed", recto(20, 4, 6, 8, 0), 4},
		{"no top speed from a standstill: it crawls at 0.1 m/s", recto(1, 0, 0, 0, 1), 0.2 + 0.99 / 0.1},
	};
	// On 100 m each ramp takes 5.53 s and 22.96 m, leaving 54.07 m at 8.3 m/s: 17.58 s in all.
	// Braking from 8.3 needs those 22.96 m, so the 5 m leg runs at the mean speed of 4.15 m/s
	// instead.
	for (const Caso& C : Casos) EXPECT_NEAR(C.Tramo.DuracionDelTramo(), C.Segundos, 1e-9) << C.Nombre;
	EXPECT_NEAR(recto(100, 0, 0, 8.3, 1.5).DuracionDelTramo(), 17.58, 0.005);
	EXPECT_NEAR(recto(5, 8.3, 0, 8.3, 1.5).DuracionDelTramo(), 1.20, 0.005);
}

TEST(PlanDeMarchaTest, DistanceAndSpeedFollowTheTrapezoid)
{
	PlanDeMarcha Plan;
	Plan.Empezar(0);
	Plan.Anadir(recto(100, 0, 0, 8.3, 1.5));
	// T refers to an element of Plan.Tramos, so it is read only before the next leg is appended,
	// which may move the elements.
	const TramoDeMarcha& T = Plan.Tramos[0];
	struct Caso { double Tau, Metros, Velocidad; };
	// Duracion was filled in by Anadir, since recto leaves it unset. Two seconds into braking the
	// mover has gone 77.04 + 16.6 - 3 = 90.64 m and still does 5.3 m/s.
	const double Subida = 8.3 / 1.5, Crucero = T.Duracion - 2 * Subida;
	const Caso Casos[] = {
		{-1, 0, 0},
		{2, 3, 3},
		{Subida + 1, 8.3 * 8.3 / 3.0 + 8.3, 8.3},
		{Subida + Crucero + 2, 100 - 8.3 * 8.3 / 3.0 + 8.3 * 2 - 1.5 * 2, 8.3 - 3},
		{T.Duracion, 100, 0},
		{T.Duracion + 50, 100, 0},
	};
	for (const Caso& C : Casos)
	{
		// Starting from -1 shows up a call that leaves the speed unwritten.
		double V = -1;
		EXPECT_NEAR(TramoDeMarcha::PosicionEn(T, C.Tau, V), C.Metros, 1e-6) << C.Tau;
		EXPECT_NEAR(V, C.Velocidad, 1e-6) << C.Tau;
	}
	// The short leg too brief to brake: an even deceleration that ends at the leg's end.
	Plan.Anadir(recto(5, 8.3, 0, 8.3, 1.5));
	double V = -1;
	EXPECT_NEAR(TramoDeMarcha::PosicionEn(Plan.Tramos[1], Plan.Tramos[1].Duracion, V), 5, 1e-9);
	EXPECT_NEAR(V, 0, 1e-9);
}

TEST(PlanDeMarchaTest, AppendingChainsTheLegsOnTheClock)
{
	PlanDeMarcha Plan;
	Plan.Empezar(100);
	// The two sides add up to 60 + 40 = 100 m, the same leg as before, hence the 17.58 s below.
	Plan.AnadirRecorrido({{0, 0}, {60000, 0}, {60000, 40000}}, 0, 0, 8.3, 1.5, 0);
	Plan.Anadir(parada({60000, 40000}, 30));
	Plan.Cerrar();
	ASSERT_EQ(Plan.Tramos.size(), 2u);
	EXPECT_DOUBLE_EQ(Plan.Tramos[0].Longitud, 100);
	EXPECT_DOUBLE_EQ(Plan.Tramos[0].Comienzo, 100);
	EXPECT_NEAR(Plan.Tramos[1].Comienzo, 100 + 17.58, 0.005);
	EXPECT_DOUBLE_EQ(Plan.Tramos[1].Duracion, 30);
	EXPECT_DOUBLE_EQ(Plan.Fin, Plan.Tramos[1].Comienzo + 30);
}

TEST(PlanDeMarchaTest, WhereTheMoverStands)
{
	PlanDeMarcha Plan;
	Plan.Empezar(10);
	Plan.AnadirRecorrido({{0, 0}, {60000, 0}, {60000, 0}, {60000, 40000}}, 0, 0, 8.3, 1.5, 0); // a doubled point on the way
	Plan.Anadir(parada({60000, 40000}, 30));
	Plan.AnadirRecorrido({{60000, 40000}, {60000, 10000}}, 0, 0, 3, 1, 1); // reversing back down
	Plan.Cerrar();
	const double FinDelPrimero = Plan.Tramos[1].Comienzo, Pi = std::numbers::pi;

	// Both ends of the plan count as active, and a nanosecond outside them does not. The stop
	// keeps the heading of the leg before it. Reversing adds pi to the path's heading, so the
	// mover still faces up the road while it goes down.
	struct Caso { const char* Nombre; double T; uint8_t Activo; double X, Y, Rumbo, Velocidad; };
	const Caso Casos[] = {
		{"at Inicio", 10, 1, 0, 0, 0, 0},
		{"just before Inicio", 10 - 1e-9, 0, 0, 0, 0, 0},
		{"first 3 m", 12, 1, 3000, 0, 0, 3},
		{"past the corner", FinDelPrimero - 8.3 / 1.5, 1, 60000, 40000 - 8.3 * 8.3 / 3.0 * 1000, Pi / 2, 8.3},
		{"inside the stop", FinDelPrimero + 12, 1, 60000, 40000, Pi / 2, 0},
		{"reversing", Plan.Tramos[2].Comienzo + 2, 1, 60000, 38000, -Pi / 2 + Pi, 2},
		{"at Fin", Plan.Fin, 1, 60000, 10000, -Pi / 2 + Pi, 0},
		{"just after Fin", Plan.Fin + 1e-9, 0, 0, 0, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		EstadoDeMarcha E;
		// A leftover X proves that the state is cleared when the plan is not active.
		E.X = 123;
		PlanDeMarcha::EstadoEn(E, Plan, C.T);
		EXPECT_EQ(E.Activo, C.Activo) << C.Nombre;
		EXPECT_NEAR(E.X, C.X, 1e-3) << C.Nombre;
		EXPECT_NEAR(E.Y, C.Y, 1e-3) << C.Nombre;
		EXPECT_NEAR(E.Rumbo, C.Rumbo, 1e-9) << C.Nombre;
		EXPECT_NEAR(E.Velocidad, C.Velocidad, 1e-9) << C.Nombre;
	}
}

TEST(PlanDeMarchaTest, PastThePathsEndAndEmptyPlans)
{
	// A leg whose profile runs beyond its drawn path (its length says more than its points)
	// leaves the mover at the last point.
	PlanDeMarcha Plan;
	Plan.Empezar(0);
	TramoDeMarcha T = recto(100, 0, 0, 8.3, 1.5);
	// The path drawn is only 50 m of the 100 m claimed. Its last point is doubled, so the heading
	// must come from the last side that has a length.
	T.Puntos = {{0, 0}, {30000, 0}, {30000, 20000}, {30000, 20000}};
	Plan.Anadir(T);
	Plan.Cerrar();
	EstadoDeMarcha E;
	PlanDeMarcha::EstadoEn(E, Plan, Plan.Fin);
	EXPECT_EQ(E.Activo, 1);
	EXPECT_DOUBLE_EQ(E.X, 30000);
	EXPECT_DOUBLE_EQ(E.Y, 20000);
	EXPECT_NEAR(E.Rumbo, std::numbers::pi / 2, 1e-12);

	// A stop first in its plan has no heading to keep.
	PlanDeMarcha Solo;
	Solo.Empezar(0);
	Solo.Anadir(parada({5, 6}, 10));
	Solo.Cerrar();
	// E still holds the heading pi / 2 from above, so the 0 below has to be written by this call.
	PlanDeMarcha::EstadoEn(E, Solo, 5);
	EXPECT_EQ(E.Activo, 1);
	EXPECT_EQ(E.X, 5);
	EXPECT_EQ(E.Rumbo, 0);

	PlanDeMarcha Vacio;
	// With Fin set by hand, 50 lies before the end although there is no leg to stand on.
	Vacio.Fin = 100;
	PlanDeMarcha::EstadoEn(E, Vacio, 50);
	EXPECT_EQ(E.Activo, 0);
	EXPECT_EQ(E.X, 0);
}
