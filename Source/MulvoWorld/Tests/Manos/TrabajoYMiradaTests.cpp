/*
 * Checks the daily wage calculation, the working-hours test and the choice of what the player's
 * eye rests on. The first two share the same shift record and weekday rule, where day 0 is a
 * Monday, so a change to the calendar shows up in both. The look tests place spheres around an eye
 * at the origin facing +x, let elegir_en_cono pick one, and then check separately where a line of
 * sight enters a box.
 */
#include "Manos/lo_mirado.h"
#include "Manos/puesto_de_trabajo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// 8:00-16:00 and 17:00-21:00.
	PuestoDeTrabajo puesto(int32_t Sueldo, uint8_t Sabados)
	{
		// Times are minutes from midnight, so a weekday is 480 + 240 = 720 minutes and a worked
		// Saturday 480. The wage goes last in the record although it is the first argument here.
		return {480, 960, 1020, 1260, Sabados, Sueldo};
	}
}

TEST(PuestoDeTrabajoTest, DailyPayslip)
{
	struct Caso { const char* Nombre; PuestoDeTrabajo Puesto; int32_t Dia, Minutos; NominaDelDia Nomina; };
	// Gross is the wage times minutes over scheduled minutes, truncated: 4001 * 360 / 720 gives
	// 2000. The expected figures fit 6.4 % Social Security and 9 % IRPF on the gross above 1000,
	// both truncated: 4000 gives 256 and 270, leaving 3474. The big wage needs a product wider
	// than 32 bits before the division.
	const Caso Casos[] = {
		{"full weekday", puesto(4000, 0), 0, 720, {4000, 256, 270, 3474, 720, 720}},
		{"a full day of the bricklayer's mate", puesto(4800, 0), 3, 720, {4800, 307, 342, 4151, 720, 720}},
		{"Saturday with Sabados: the morning only", puesto(4000, 1), 5, 480, {4000, 256, 270, 3474, 480, 480}},
		{"Saturday without Sabados", puesto(4000, 0), 12, 480, {}},
		{"Sunday", puesto(4000, 1), 6, 720, {}},
		{"half the day, truncated", puesto(4001, 0), 7, 360, {2000, 128, 90, 1782, 360, 720}},
		{"1000 pts pays no IRPF", puesto(2000, 0), 1, 360, {1000, 64, 0, 936, 360, 720}},
		{"15 pts pays no Social Security", puesto(30, 0), 1, 360, {15, 0, 0, 15, 360, 720}},
		{"more than scheduled: the full day", puesto(4000, 0), 1, 5000, {4000, 256, 270, 3474, 720, 720}},
		{"negative minutes: none", puesto(4000, 0), 1, -30, {0, 0, 0, 0, 0, 720}},
		{"no scheduled minutes", {600, 600, 0, 0, 1, 4000}, 1, 60, {}},
		{"spans the wrong way round", {900, 600, 0, 0, 1, 4000}, 1, 60, {}},
		{"a big wage does not overflow", puesto(2000000000, 0), 1, 719, {1997222222, 127822222, 179749909, 1689650091, 719, 720}},
	};
	for (const Caso& C : Casos)
	{
		NominaDelDia N;
		// A stale value in the output record: on days without pay the call must clear it, not just
		// return early.
		N.Neto = 99;
		nomina_del_dia(N, C.Puesto, C.Dia, C.Minutos);
		EXPECT_EQ(N.Bruto, C.Nomina.Bruto) << C.Nombre;
		EXPECT_EQ(N.SeguridadSocial, C.Nomina.SeguridadSocial) << C.Nombre;
		EXPECT_EQ(N.Irpf, C.Nomina.Irpf) << C.Nombre;
		EXPECT_EQ(N.Neto, C.Nomina.Neto) << C.Nombre;
		EXPECT_EQ(N.MinutosTrabajados, C.Nomina.MinutosTrabajados) << C.Nombre;
		EXPECT_EQ(N.MinutosDeJornada, C.Nomina.MinutosDeJornada) << C.Nombre;
	}
}

TEST(PuestoDeTrabajoTest, WorkingHours)
{
	struct Caso { PuestoDeTrabajo Puesto; int32_t Dia, Minuto; bool Dentro; };
	// Spans are half-open, so 480 is inside and 960 outside, and an empty span holds no minute.
	// Day -1 must count as a Sunday, which a plain C++ remainder does not give, since -1 % 7 is
	// -1.
	const Caso Casos[] = {
		{puesto(1, 0), 0, 480, true},   // MananaDesde inside
		{puesto(1, 0), 0, 960, false},  // MananaHasta outside
		{puesto(1, 0), 0, 479, false},
		{puesto(1, 0), 0, 1100, true},  // afternoon
		{puesto(1, 0), 0, 1260, false},
		{puesto(1, 0), 5, 600, false},  // Saturday without Sabados
		{puesto(1, 1), 5, 600, true},
		{puesto(1, 1), 5, 1100, false}, // no afternoon on Saturdays
		{puesto(1, 1), 6, 600, false},  // Sunday
		{puesto(1, 1), -1, 600, false}, // the day before day 0 was a Sunday
		{{600, 600, 0, 0, 0, 1}, 0, 600, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.Puesto.EnHorario(C.Dia, C.Minuto), C.Dentro) << C.Dia << " " << C.Minuto;
}

namespace
{
	// A sphere of that radius seen Grados off the +x axis at distance D.
	PuntoMirable a_grados(double Grados, double D, double Radio, uint8_t Prioridad)
	{
		const double R = Grados * 3.14159265358979323846 / 180.0;
		return {Prioridad, D * std::cos(R), D * std::sin(R), 0.0, Radio, 1};
	}

	LoMirado elegir(const std::vector<PuntoMirable>& P, double Maximo = 10, double Alcance = 350)
	{
		LoMirado E;
		// Starts at an index no case expects, so the -1 for no choice has to be written by the
		// call.
		E.Indice = 7;
		elegir_en_cono(E, OjoQueMira{}, P, Maximo, Alcance);
		return E;
	}
}

TEST(LoMiradoTest, WhatTheLookPicks)
{
	struct Caso { const char* Nombre; std::vector<PuntoMirable> Puntos; int32_t Indice; };
	PuntoMirable Apagado = a_grados(0, 100, 20, 0);
	Apagado.Mirable = 0;
	// Reach is measured to the sphere's surface: a centre at 365 with radius 20 starts at 345,
	// inside 350, while 400 starts at 380. A sphere counts as pierced when the axis passes within
	// its radius, and then its angle is 0. Close angles fall to the lower priority, wider gaps to
	// the smaller angle. Between pierced spheres of equal priority the centre's own angle comes
	// before distance, so 0 degrees at 100 beats 25 degrees at 90.
	const Caso Casos[] = {
		{"no candidates", {}, -1},
		{"only behind the eye", {{0, -100, 0, 0, 20, 1}, {0, 0, 100, 0, 20, 1}}, -1},
		{"switched off", {Apagado}, -1},
		{"outside the cone", {a_grados(30, 100, 5, 0)}, -1},
		{"beyond the reach", {a_grados(0, 400, 20, 0)}, -1},
		{"surface just within reach, centre beyond", {a_grados(0, 365, 20, 0)}, 0},
		{"a pierced sphere beats a nearer one beside the axis", {a_grados(4, 50, 1, 0), a_grados(0, 300, 10, 3)}, 1},
		{"1 degree apart: the lower priority", {a_grados(3, 200, 1, 2), a_grados(4, 200, 1, 1)}, 1},
		{"2 degrees apart: the nearer to the axis", {a_grados(5, 200, 1, 2), a_grados(3, 200, 1, 1)}, 1},
		{"2 degrees apart, priority aside", {a_grados(3, 200, 1, 2), a_grados(5, 200, 1, 1)}, 0},
		{"equal angle and priority: the nearer", {a_grados(3, 200, 0, 1), a_grados(3, 100, 0, 1)}, 1},
		{"a full tie: the earlier stays", {a_grados(3, 200, 0, 1), a_grados(3, 200, 0, 1)}, 0},
		{"both inside: closeness of angle is 0, the priority decides", {a_grados(0, 200, 10, 2), a_grados(1, 200, 10, 1)}, 1},
		// Two family members side by side, the nearer one's wide sphere also pierced: the one the
		// crosshair is on wins, whichever is nearer.
		{"both inside: the centre on the axis beats the nearer one beside it", {a_grados(25, 90, 97, 3), a_grados(0, 100, 97, 3)}, 1},
		{"both inside, the nearer on the axis", {a_grados(0, 90, 97, 3), a_grados(20, 100, 97, 3)}, 0},
	};
	for (const Caso& C : Casos) EXPECT_EQ(elegir(C.Puntos).Indice, C.Indice) << C.Nombre;

	const LoMirado Fuera = elegir({a_grados(5, 200, 0, 0)});
	EXPECT_EQ(Fuera.Dentro, 0);
	EXPECT_NEAR(Fuera.Angulo, 5, 1e-9);
	EXPECT_NEAR(Fuera.Distancia, 200, 1e-9);
	// The centre lies 200 * sin(1°), about 3.5, off the axis, within the radius of 10, so the
	// reported angle is 0 and not 1.
	const LoMirado Dentro = elegir({a_grados(1, 200, 10, 0)});
	EXPECT_EQ(Dentro.Dentro, 1);
	EXPECT_EQ(Dentro.Angulo, 0);
	const LoMirado Nada = elegir({});
	EXPECT_EQ(Nada.Angulo, 0);
	EXPECT_EQ(Nada.Distancia, 0);
	EXPECT_EQ(Nada.Dentro, 0);
}

// Where the line of sight enters a candidate's box: what it meets before that hides the candidate.
TEST(LoMiradoTest, WhereTheLineOfSightEntersTheBox)
{
	const double Min[3] = {100, -30, 0}, Max[3] = {160, 30, 175};
	struct Caso
	{
		double A[3], B[3], Entrada;
	};
	// The result is a length from A, not a fraction of the segment, with 0 for a start inside and
	// -1 for no entry before B. In the last case the line is at z = 250 - 160 * 100 / 130, about
	// 127, when it reaches x = 100; that is below the top at 175, so it enters by the front after
	// about 158.6.
	const Caso Casos[] = {
		{{0, 0, 90}, {130, 0, 90}, 100.0},  // straight at the body: enters its front face
		{{130, 0, 90}, {130, 0, 50}, 0.0},  // from inside the box
		{{0, 0, 90}, {50, 0, 90}, -1.0},    // stops short of it
		{{0, 100, 90}, {200, 100, 90}, -1.0}, // passes beside it
		{{0, 0, 250}, {130, 0, 90}, 100.0 * std::sqrt(1.0 + (160.0 / 130.0) * (160.0 / 130.0))}, // from above, in through the front
	};
	for (const Caso& C : Casos) EXPECT_NEAR(entrada_en_caja(C.A, C.B, Min, Max), C.Entrada, 1e-6) << C.A[0] << " " << C.A[2];
}
