/*
 * Covers the arrivals at a service area, the lines and plan legs its vehicles follow, and the
 * meshes and painted quads laid on a sloping plane. Arrivals are a fixed function of area and day,
 * so the tests compare repeated calls and neighbouring days; the geometry tests compare with
 * values worked out by hand. World positions are in millimetres, leg lengths in metres and mesh
 * vertices in centimetres, which is where the factors of 0.1 come from.
 */
#include "RedVial/plan_de_marcha.h"
#include "Geo/malla_geo.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/plano_del_area.h"
#include "RedVial/trafico_del_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	AreaDeServicio area(uint64_t Clave)
	{
		AreaDeServicio A;
		A.Clave = Clave;
		A.SemiAncho = 14000;
		return A;
	}

	std::vector<LlegadaAlArea> de_clase(const std::vector<LlegadaAlArea>& Todas, uint8_t Pesado, double Desde, double Hasta)
	{
		std::vector<LlegadaAlArea> R;
		for (const LlegadaAlArea& L : Todas)
			if (L.Pesado == Pesado && L.Segundo >= Desde && L.Segundo < Hasta) R.push_back(L);
		return R;
	}
}

TEST(TraficoDelAreaTest, TheDaysArrivalsAreFixedAndAgreeWithTheDayBefore)
{
	const AreaDeServicio A = area(0x5eed1234);
	for (const int32_t Dia : {0, 1, 40, 1000})
	{
		std::vector<LlegadaAlArea> Hoy, Otra, Ayer;
		llegadas_al_area(Hoy, A, Dia);
		// The list starts with a junk arrival, so the comparison below also shows that the call
		// replaces the contents instead of appending to them.
		Otra = {{1, 2, 3}};
		llegadas_al_area(Otra, A, Dia);
		llegadas_al_area(Ayer, A, Dia - 1);
		ASSERT_EQ(Hoy.size(), Otra.size());
		for (size_t I = 0; I < Hoy.size(); ++I)
		{
			EXPECT_EQ(Hoy[I].Segundo, Otra[I].Segundo);
			EXPECT_EQ(Hoy[I].Azar, Otra[I].Azar);
		}
		EXPECT_TRUE(std::is_sorted(Hoy.begin(), Hoy.end(), [](const LlegadaAlArea& X, const LlegadaAlArea& Y) { return X.Segundo < Y.Segundo; }));
		EXPECT_GE(Hoy.front().Segundo, -43200);
		EXPECT_LT(Hoy.back().Segundo, 86400);
		// Lorries from noon and cars from 22:00 of the day before, exactly as that day has them.
		for (const auto& [Pesado, Desde] : {std::pair<uint8_t, double>{1, 43200}, {0, 79200}})
		{
			// Both lists describe the same hours on two clocks: noon is 43200 for the day before
			// and 43200 - 86400 = -43200 today, and 22:00 is 79200 and -7200. For day 0 this needs
			// arrivals for day -1 as well.
			const std::vector<LlegadaAlArea> Antes = de_clase(Hoy, Pesado, -1e9, 0), Suyas = de_clase(Ayer, Pesado, Desde, 86400);
			ASSERT_EQ(Antes.size(), Suyas.size()) << Dia << " " << int(Pesado);
			ASSERT_FALSE(Antes.empty());
			for (size_t I = 0; I < Antes.size(); ++I)
			{
				EXPECT_EQ(Antes[I].Segundo + 86400, Suyas[I].Segundo);
				EXPECT_EQ(Antes[I].Azar, Suyas[I].Azar);
			}
		}
		EXPECT_TRUE(de_clase(Hoy, 0, -1e9, -7200).empty());
	}
	std::vector<LlegadaAlArea> Otra;
	llegadas_al_area(Otra, area(0x5eed1235), 40);
	std::vector<LlegadaAlArea> Hoy;
	llegadas_al_area(Hoy, A, 40);
	// The sizes are compared first because std::equal with three iterators would read past the end
	// of a shorter Hoy.
	const bool Iguales = Otra.size() == Hoy.size() && std::equal(Otra.begin(), Otra.end(), Hoy.begin(), [](auto& X, auto& Y) { return X.Azar == Y.Azar; });
	EXPECT_FALSE(Iguales); // another area, other arrivals
}

TEST(TraficoDelAreaTest, ThresholdsByWeekdayAndHour)
{
	struct Caso { int32_t Dia; double Hora; double Coches, Camiones; };
	// Cars are a daily base, 5000 on weekdays and 6250 on days 5 and 6, times an hourly factor:
	// 5000 * 1.15 = 5750 at 13:00 on Monday. Lorries drop to 0.4 in weekend daytime but return to
	// 0.8 at night. Negative days must wrap to the right weekday, and in C++ -1 % 7 is -1, not 6.
	const Caso Casos[] = {
		{0, 13.0, 5750, 1.0},      // Monday 13:00
		{2, 13.99, 5750, 1.0},
		{6, 13.5, 6250 * 1.15, 0.4}, // Sunday
		{5, 10.0, 6250, 0.4},       // Saturday
		{6, 23.5, 6250 * 0.2, 0.8}, // Sunday night
		{3, 5.99, 5000 * 0.2, 0.8},
		{3, 6.0, 5000 * 0.45, 1.0},
		{3, 22.0, 5000 * 0.3, 0.8},
		{-1, 13.0, 6250 * 1.15, 0.4}, // the day before day 0 is a Sunday
		{-2, 13.0, 6250 * 1.15, 0.4},
		{-3, 13.0, 5750, 1.0},
		{4, 24.0, 5000 * 0.2, 0.8}, // the last hour's factor up to the end of the day
	};
	for (const Caso& C : Casos)
	{
		EXPECT_NEAR(umbral_de_coches_del_area(C.Dia, C.Hora), C.Coches, 1e-9) << C.Dia << " " << C.Hora;
		EXPECT_DOUBLE_EQ(tasa_de_camiones_del_area(C.Dia, C.Hora), C.Camiones) << C.Dia << " " << C.Hora;
	}
}

TEST(TraficoDelAreaTest, ArrivalsComeAtTheRatesAndInsideTheirMinute)
{
	// Weekdays bring on average half the hourly factor in cars a minute and 1 in 15 lorries
	// (0.8 of that at night).
	double Coches = 0, Camiones = 0;
	int32_t Dias = 0;
	bool MinutoMenosUno = false;
	for (int32_t Dia = 0; Dias < 60; ++Dia)
	{
		std::vector<LlegadaAlArea> L;
		llegadas_al_area(L, area(77), Dia);
		// The last minute before midnight runs from -60 to -60 + 59 = -1, so an arrival between -1
		// and 0 would lie outside it. Weekends are included here and skipped only for the
		// averages.
		for (const LlegadaAlArea& X : L)
			if (X.Segundo >= -60 && X.Segundo < 0)
			{
				MinutoMenosUno = true;
				EXPECT_LE(X.Segundo, -1);
			}
		if (Dia % 7 >= 5) continue;
		Coches += double(de_clase(L, 0, 0, 86400).size());
		Camiones += double(de_clase(L, 1, 0, 86400).size());
		++Dias;
	}
	EXPECT_TRUE(MinutoMenosUno);
	// The hourly factors add up to 14.86, so 14.86 * 60 * 0.5 = 445.8 cars a day, within 2 %.
	// Lorries have 8 night hours at 0.8 and 16 full ones: 22.4 * 60 / 15 = 89.6, within 5 %.
	EXPECT_NEAR(Coches / Dias, 14.86 * 60 * 0.5, 14.86 * 60 * 0.5 * 0.02);
	EXPECT_NEAR(Camiones / Dias, (8 * 0.8 + 16) * 60 / 15.0, 89.6 * 0.05);
}

TEST(TraficoDelAreaTest, BezierAndAreaPolylines)
{
	std::vector<Punto2> L = {{-1, -1}};
	// The curve is appended without its start point, so 8 steps add 8 points after the one already
	// there. Index 4 is therefore t = 4/8, giving (7.5, 2.5).
	muestrear_bezier(L, {0, 0}, {10, 0}, {10, 10}, 8);
	ASSERT_EQ(L.size(), 9u);
	EXPECT_EQ(L.back().X, 10);
	EXPECT_EQ(L.back().Y, 10);
	EXPECT_DOUBLE_EQ(L[4].X, 0.25 * 0 + 0.5 * 10 + 0.25 * 10);
	EXPECT_DOUBLE_EQ(L[4].Y, 0.25 * 10);
	L.clear();
	muestrear_bezier(L, {0, 0}, {10, 0}, {7, 3}, 1);
	ASSERT_EQ(L.size(), 1u);
	EXPECT_EQ(L[0].X, 7);
	muestrear_bezier(L, {0, 0}, {10, 0}, {7, 3}, 0);
	muestrear_bezier(L, {0, 0}, {10, 0}, {7, 3}, -3);
	EXPECT_EQ(L.size(), 1u);
	// From the line's own last point, the way the plans call it: the first append moves the
	// storage that point lived in.
	L = {{4, 2}};
	// Dropping spare capacity makes the first append reallocate on common libraries, though the
	// request is not binding. The expected values still start from (4, 2): at t = 0.25 the point
	// is (4.25, 3.75).
	L.shrink_to_fit();
	muestrear_bezier(L, L.back(), {4, 6}, {8, 6}, 4);
	ASSERT_EQ(L.size(), 5u);
	for (int32_t I = 1; I <= 4; ++I)
	{
		const double T = 0.25 * I, U = 1 - T;
		EXPECT_DOUBLE_EQ(L[size_t(I)].X, U * U * 4 + 2 * U * T * 4 + T * T * 8) << I;
		EXPECT_DOUBLE_EQ(L[size_t(I)].Y, U * U * 2 + 2 * U * T * 6 + T * T * 6) << I;
	}

	const AreaDeServicio A = area(1);
	L = {{0, 0}};
	trazar_entrada_al_area(L, A, 40000);
	ASSERT_EQ(L.size(), 10u);
	EXPECT_EQ(L[1].X, 140000);
	EXPECT_EQ(L[1].Y, 40000);
	EXPECT_EQ(L.back().X, 170000);
	EXPECT_EQ(L.back().Y, 14000 + 42000);

	// This line starts the list afresh, whereas the entry line above was added to it. It ends 34 m
	// short of the stop in x but already at the stop's lateral position, 47400.
	trazar_hasta_parada(L, A, -104000, 14000 + 36000 - 2600);
	ASSERT_EQ(L.size(), 10u);
	EXPECT_EQ(L[0].X, -170000);
	EXPECT_EQ(L[0].Y, 14000 + 26000);
	EXPECT_EQ(L[1].X, -104000 - 56000);
	EXPECT_EQ(L[1].Y, 14000 + 26000);
	EXPECT_EQ(L.back().X, -104000 - 34000);
	EXPECT_EQ(L.back().Y, 14000 + 36000 - 2600);

	PlanDeMarcha Plan;
	Plan.Empezar(0);
	Plan.AnadirEntradaAlArea(A, {100000, 40000}, 25);
	ASSERT_EQ(Plan.Tramos.size(), 1u);
	const TramoDeMarcha& T = Plan.Tramos[0];
	ASSERT_EQ(T.Puntos.size(), 10u);
	EXPECT_EQ(T.Puntos[0].X, 100000);
	EXPECT_EQ(T.Puntos[1].Y, 14000 + 26000);
	EXPECT_EQ(T.VelocidadInicial, 25);
	EXPECT_EQ(T.VelocidadFinal, 8.3);
	EXPECT_EQ(T.VelocidadMaxima, 8.3);
	EXPECT_EQ(T.Aceleracion, 1.5);
	EXPECT_EQ(T.Clase, 0);
	// The lane part runs 40 m, from x = 100000 to 140000, and the curve's chord to (170000, 56000)
	// is 34 m, so the leg must exceed 74 m.
	EXPECT_GT(T.Longitud, 70.0); // 40 m of lane and the curve
	EXPECT_LT(T.Longitud, 80.0);
}

TEST(PlanoDelAreaTest, AQuadLiesOnThePlane)
{
	ContextoDePlano P;
	P.Plano = {1000000, 2000000, 0, 0};
	P.Z0 = 1000;
	P.Base = 5000;
	geo::MallaGeo M;
	aviacion::cuadro_en_aerodromo(M, P, {1000000, 2000000}, {1010000, 2000000}, {1010000, 2005000}, {1000000, 2005000}, 2.f, geo::Blanco);
	ASSERT_EQ(M.NumVertices(), 4u);
	ASSERT_EQ(M.NumTriangulos(), 2u);
	// The plane lies at (Base - Z0) * 0.1 = (5000 - 1000) * 0.1 = 400, and the quad is lifted by 2
	// above it.
	for (const geo::Vector3f& V : M.Posiciones) EXPECT_FLOAT_EQ(V.Z, 400 + 2);
	EXPECT_FLOAT_EQ(M.Posiciones[2].X, 1000);
	EXPECT_FLOAT_EQ(M.Posiciones[2].Y, 500);
	EXPECT_FLOAT_EQ(M.UVs[2].X, 10);
	EXPECT_FLOAT_EQ(M.UVs[2].Y, 5);
	for (size_t T = 0; T < 2; ++T)
	{
		const geo::Vector3f A = M.Posiciones[M.Indices[T * 3]], B = M.Posiciones[M.Indices[T * 3 + 1]], C = M.Posiciones[M.Indices[T * 3 + 2]];
		EXPECT_GT(geo::Cruz(C - A, B - A).Z, 0.f); // facing up
	}

	// On a slope the height follows the bearing: equal across it, rising G per mm along it.
	P.Plano.Rumbo = 30;
	P.Plano.Pendiente = 0.05;
	const double R = 30 * 0.017453292519943295;
	const double Ax = 1000000 + 40000 * std::sin(R), Ay = 2000000 + 40000 * std::cos(R);
	// The bearing is measured from +Y towards +X. After 40 m along it the ground has risen 40000 *
	// 0.05 = 2000 mm on top of the 4000 of the base, so the height is 600.
	EXPECT_NEAR(P.AlturaEn(Ax, Ay), (40000 * 0.05 + 4000) * 0.1, 1e-9);
	EXPECT_NEAR(P.AlturaEn(Ax + 9000 * std::cos(R), Ay - 9000 * std::sin(R)), P.AlturaEn(Ax, Ay), 1e-9);
	geo::MallaGeo S;
	aviacion::cuadro_en_aerodromo(S, P, {Ax, Ay}, {Ax + 9000 * std::cos(R), Ay - 9000 * std::sin(R)}, {Ax, Ay + 5000}, {Ax - 100, Ay}, 0.f, geo::Blanco);
	EXPECT_NEAR(S.Posiciones[0].Z, S.Posiciones[1].Z, 1e-3);
	EXPECT_GT(S.Posiciones[2].Z, S.Posiciones[0].Z);
}

TEST(PlanoDelAreaTest, ABoxStandsLevelOnThePlane)
{
	ContextoDePlano P;
	P.Plano = {0, 0, 0, 0};
	struct Caso { double Rumbo; float AnchoX, AnchoY; };
	// The first size, 4 m, lies along the bearing and the second, 2 m, across it, so at 90 degrees
	// the extents in X and Y swap.
	const Caso Casos[] = {{0, 200, 400}, {90, 400, 200}, {180, 200, 400}};
	for (const Caso& C : Casos)
	{
		geo::MallaGeo M;
		aviacion::caja_en_aerodromo(M, P, 10000, 20000, 4, 2, 3, C.Rumbo, geo::Blanco, 0.f);
		ASSERT_EQ(M.NumVertices(), 20u);
		ASSERT_EQ(M.NumTriangulos(), 10u);
		float X0 = 1e9f, X1 = -1e9f, Y0 = 1e9f, Y1 = -1e9f;
		for (const geo::Vector3f& V : M.Posiciones)
			X0 = std::min(X0, V.X), X1 = std::max(X1, V.X), Y0 = std::min(Y0, V.Y), Y1 = std::max(Y1, V.Y);
		EXPECT_NEAR(X1 - X0, C.AnchoX, 1e-3) << C.Rumbo;
		EXPECT_NEAR(Y1 - Y0, C.AnchoY, 1e-3) << C.Rumbo;
		EXPECT_NEAR((X0 + X1) / 2, 1000, 1e-3);
		EXPECT_NEAR((Y0 + Y1) / 2, 2000, 1e-3);
	}

	// A steep plane: the top stays level, the bottom at the centre's height buries the uphill foot.
	P.Plano = {0, 0, 0, 0.3};
	P.Base = 1000;
	geo::MallaGeo M;
	aviacion::caja_en_aerodromo(M, P, 0, 0, 10, 4, 3, 0, geo::Blanco, 5.f);
	const float K = float(P.AlturaEn(0, 0) + 5), T = K + 300;
	// The five faces have four vertices each and there is no underside; the top comes last, at
	// indices 16 to 19. The checks here depend on that order.
	for (uint32_t I = 16; I < 20; ++I)
	{
		EXPECT_FLOAT_EQ(M.Posiciones[I].Z, T);
		EXPECT_FLOAT_EQ(M.Normales[I].Z, 1.f);
	}
	for (uint32_t I = 0; I < 16; ++I)
	{
		const geo::Vector3f& V = M.Posiciones[I];
		EXPECT_TRUE(V.Z == K || V.Z == T);
		// Side normals are horizontal and point out of the box.
		EXPECT_FLOAT_EQ(M.Normales[I].Z, 0.f);
		// The box is centred on the origin, so an outward normal has a positive dot product with
		// its vertex position.
		EXPECT_GT(M.Normales[I].X * V.X + M.Normales[I].Y * V.Y, 0.f);
	}
	// The half-length of 5 m rises 5000 * 0.3 * 0.1 = 150 above the centre, well over the lift of
	// 5, so the uphill foot ends up 145 below the plane.
	EXPECT_GT(P.AlturaEn(0, 5000), K); // uphill end of the box, below the plane
	for (size_t Tri = 0; Tri < M.NumTriangulos(); ++Tri)
	{
		const geo::Vector3f A = M.Posiciones[M.Indices[Tri * 3]], B = M.Posiciones[M.Indices[Tri * 3 + 1]], C = M.Posiciones[M.Indices[Tri * 3 + 2]];
		const geo::Vector3f N = M.Normales[M.Indices[Tri * 3]];
		EXPECT_GT(geo::Punto(geo::Cruz(C - A, B - A), N), 0.f) << Tri;
	}
}

TEST(PlanoDelAreaTest, RunwayDigitsAndAerodromeBuildings)
{
	MarcoLocal Marco;
	Marco.X = 500000;
	Marco.Y = 0;
	struct Caso { int32_t Cifra; size_t Barras; };
	const Caso Casos[] = {{8, 7}, {1, 2}, {7, 3}, {0, 6}, {4, 4}, {-1, 0}, {10, 0}};
	for (const Caso& C : Casos)
	{
		std::vector<CuadroPintado> Q;
		cifra_de_pista(Marco, Q, C.Cifra, 100, 3);
		EXPECT_EQ(Q.size(), C.Barras) << C.Cifra;
		for (const CuadroPintado& P : Q) EXPECT_EQ(P.Clase, 0);
	}
	// Digit 1: the two bars on the - side, upper then lower.
	std::vector<CuadroPintado> Uno;
	cifra_de_pista(Marco, Uno, 1, 100, 3);
	ASSERT_EQ(Uno.size(), 2u);
	// The two bars meet at 104500: the upper runs to 109000 and the lower starts at 100000, each
	// 4500 long and 750 wide, from 1125 to 1875.
	EXPECT_DOUBLE_EQ(Uno[0].Esquinas[0].X, 500000 + 104500);
	EXPECT_DOUBLE_EQ(Uno[0].Esquinas[0].Y, 1125);
	EXPECT_DOUBLE_EQ(Uno[0].Esquinas[2].X, 500000 + 109000);
	EXPECT_DOUBLE_EQ(Uno[0].Esquinas[2].Y, 1875);
	EXPECT_DOUBLE_EQ(Uno[1].Esquinas[0].X, 500000 + 100000);
	EXPECT_DOUBLE_EQ(Uno[1].Esquinas[2].X, 500000 + 104500);

	std::vector<EdificioDeAerodromo> Lista;
	ContextoDeAerodromo C;
	C.Marco.X = 1000;
	C.Marco.Y = 2000;
	C.Marco.U = {0, 1};
	C.Marco.V = {-1, 0};
	C.Edificios = &Lista;
	C.Plano.Rumbo = 35;
	struct Escala { double Factor, Alto; };
	// The scale multiplies the height of 10 but is capped at 1, and the result is at least 0.5:
	// factor 0.01 would give 0.1 and is raised, while factor 3 stays at 10.
	for (const Escala& E : {Escala{0.01, 0.5}, Escala{0.5, 5}, Escala{1, 10}, Escala{3, 10}})
	{
		C.Escala = E.Factor;
		anadir_edificio_de_aerodromo(C, 4, 20, 30, 40, 12, 10);
		EXPECT_DOUBLE_EQ(Lista.back().Alto, E.Alto) << E.Factor;
	}
	ASSERT_EQ(Lista.size(), 4u);
	EXPECT_EQ(Lista[0].Tipo, 4);
	// The lateral 30 is the building's near side, so its centre lies half the width further out:
	// 30 + 12 / 2 = 36 m along V = (-1, 0). The scale of 0.01 does not shrink the position or the
	// footprint.
	EXPECT_DOUBLE_EQ(Lista[0].X, 1000 - 36000);
	EXPECT_DOUBLE_EQ(Lista[0].Y, 2000 + 20000);
	EXPECT_EQ(Lista[0].Largo, 40);
	EXPECT_EQ(Lista[0].Ancho, 12);
	EXPECT_EQ(Lista[0].Rumbo, 35);
	C.Edificios = nullptr;
	anadir_edificio_de_aerodromo(C, 4, 20, 30, 40, 12, 10); // no list: nothing to do
}
