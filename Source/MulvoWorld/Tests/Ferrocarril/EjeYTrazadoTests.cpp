#include "Calendario/reloj.h"
#include "Ferrocarril/equipo_de_via.h"
#include "Ferrocarril/marco_de_via.h"
#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/trazado_en_planta.h"

#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	const AlturaDelSuelo Llano = [](double, double) { return 500000.0; };

	// A polyline of two legs of Lado m turning by Giro rad at the middle vertex.
	std::vector<PuntoXY> codo(double Lado, double Giro)
	{
		return {{0.0, 0.0}, {Lado * 1000.0, 0.0}, {Lado * 1000.0 * (1.0 + std::cos(Giro)), Lado * 1000.0 * std::sin(Giro)}};
	}
}

TEST(EjeFerroviario, PointsAtChainagesAndNearestChainage)
{
	const EjeFerroviario Vacio;
	EXPECT_EQ(Vacio.PuntoEn(5.0).DirX, 1.0);
	EXPECT_EQ(Vacio.PuntoEn(5.0).X, 0.0);
	EjeFerroviario E = recta(100.0, 50.0);
	E.Puntos[0].S = 0.0;
	EXPECT_EQ(E.PuntoEn(-3.0).S, 0.0) << "below the first point: the first point with its own chainage";
	EXPECT_EQ(E.PuntoEn(400.0).S, 100.0);
	EXPECT_DOUBLE_EQ(E.PuntoEn(75.0).X, 75000.0);
	double D = 0.0;
	EXPECT_DOUBLE_EQ(E.Proyectar(30000.0, 4000.0, &D), 30.0);
	EXPECT_DOUBLE_EQ(D, 4000.0);
	EjeFerroviario Uno;
	Uno.Puntos.push_back({});
	EXPECT_EQ(Uno.Proyectar(1.0, 1.0, &D), 0.0);
	EXPECT_EQ(D, std::numeric_limits<double>::max());
}

TEST(EjeFerroviario, ParallelPiecesAndSimplifiedAxes)
{
	const EjeFerroviario E = recta(100.0);
	const EjeFerroviario Izq = eje_desplazado(E, 2000.0);
	EXPECT_DOUBLE_EQ(Izq.Puntos[2].Y, 2000.0);
	EXPECT_EQ(Izq.Puntos[2].S, E.Puntos[2].S);

	const EjeFerroviario T = tramo_de_eje(E, 10.0, 60.0, false);
	ASSERT_EQ(T.Puntos.size(), 4u); // 10, 25, 50, 60
	EXPECT_EQ(T.Puntos.front().S, 0.0);
	EXPECT_DOUBLE_EQ(T.Longitud(), 50.0);
	const EjeFerroviario R = tramo_de_eje(E, 10.0, 60.0, true);
	EXPECT_DOUBLE_EQ(R.Puntos.front().X, 60000.0);
	EXPECT_EQ(R.Puntos.front().DirX, -1.0);
	EXPECT_EQ(cortar_eje(E, 10.0, 60.0, true), R);
	// Nothing to cut: a stretch of no length, or an axis of one point.
	EXPECT_TRUE(cortar_eje(E, 60.0, 60.0, false).Puntos.empty());
	EXPECT_TRUE(cortar_eje(E, 70.0, 60.0, true).Puntos.empty());
	EjeFerroviario Uno;
	Uno.Puntos.push_back(E.Puntos.front());
	EXPECT_TRUE(cortar_eje(Uno, 0.0, 10.0, false).Puntos.empty());

	const EjeFerroviario U = unir_ejes(T, T);
	EXPECT_DOUBLE_EQ(U.Longitud(), 100.0);
	EXPECT_EQ(U.Puntos.size(), 7u);

	// A straight keeps its ends and one point at least every 120 m.
	const EjeFerroviario Larga = recta(1000.0);
	const EjeFerroviario S = eje_simplificado(Larga);
	EXPECT_EQ(S.Puntos.front(), Larga.Puntos.front());
	EXPECT_EQ(S.Puntos.back(), Larga.Puntos.back());
	for (size_t I = 1; I < S.Puntos.size(); ++I) EXPECT_LE(S.Puntos[I].S - S.Puntos[I - 1].S, 120.0);
	EXPECT_LT(S.Puntos.size(), Larga.Puntos.size());
}

TEST(EjeFerroviario, SteppingAtIntervals)
{
	struct Caso { double Desde, Hasta; float Cm; std::vector<double> Llamadas; };
	const Caso Casos[] = {
		{0.0, 3.0, 100.f, {0.0, 1.0, 2.0}},   // a start on a multiple is visited, the end never
		{0.5, 2.5, 100.f, {1.0, 2.0}},
		{0.0, 10.0, 0.f, {}},                  // an interval of 0 would never end: nothing is called
		{0.0, 10.0, -50.f, {}},
	};
	for (const Caso& C : Casos)
	{
		std::vector<double> Vistos;
		recorrer_a_intervalos(C.Desde, C.Hasta, C.Cm, [&](double S) { Vistos.push_back(S); });
		EXPECT_EQ(Vistos, C.Llamadas) << C.Desde << " " << C.Hasta << " " << C.Cm;
	}
}

TEST(EquipoDeVia, RenewalYearsAndTheGameYear)
{
	struct Caso { int32_t Apertura, Actual, Periodo, Renovacion; };
	const Caso Casos[] = {{1950, 1996, 40, 1990}, {1950, 1989, 40, 1950}, {1950, 1940, 40, 1950}, {1960, 2000, 40, 2000}};
	for (const Caso& C : Casos) EXPECT_EQ(ano_de_renovacion(C.Apertura, C.Actual, C.Periodo), C.Renovacion) << C.Actual;

	// A line whose draw renews it every 40 years.
	uint64_t Id = 1;
	while (periodo_de_renovacion(Id) != 40) ++Id;
	EXPECT_EQ(equipo_de_via(0, 1996, 1950, Id).AnoDeRenovacion, 1990);
	EXPECT_EQ(equipo_de_via(1, 1996, 1992, Id).Ancho, 1435);
	const EquipoDeVia Estrecha = equipo_de_via(2, 1970, 1920, Id);
	EXPECT_EQ(Estrecha.Ancho, 1000);
	EXPECT_EQ(Estrecha.Traviesa, 0);
	EXPECT_EQ(Estrecha.Espaciado, 55.f);

	struct Dia { int32_t Dia, Ano; };
	for (const Dia D : {Dia{0, 1996}, {157, 1996}, {158, 1997}, {522, 1997}, {523, 1998}}) EXPECT_EQ(ano_de_la_partida(D.Dia), D.Ano) << D.Dia;
}

TEST(MarcoDeVia, FramesBoxesAndSweeps)
{
	PuntoDeEje P;
	P.X = 1000.0;
	P.Peralte = 0.5;
	P.Curvatura = 0.001;
	MarcoDeVia M = marco_de_via(P, 0.0, 0.0, 0.0, true, 1668);
	EXPECT_EQ(M.Arriba.Z, 1.f) << "half a millimetre of cant leaves the frame flat";
	EXPECT_FLOAT_EQ(M.Centro.X, 100.f);
	P.Peralte = 160.0;
	M = marco_de_via(P, 0.0, 0.0, 0.0, true, 1668);
	EXPECT_LT(M.Lado.Z, 0.f) << "a left-hand curve lifts the right rail";
	EXPECT_FLOAT_EQ(M.Centro.Z, 8.f);

	geo::MallaGeo Caja;
	caja_en_marco(Caja, marco_de_via(PuntoDeEje{}, 0, 0, 0, false, 1668), {-1, 0, -1}, {1, 2, 1}, geo::Blanco, true);
	EXPECT_EQ(Caja.NumVertices(), 20u);
	EXPECT_EQ(Caja.NumTriangulos(), 10u);

	const EjeFerroviario E = recta(100.0);
	const PerfilDeVia Perfil{{{-100, 0}, {100, 0}}, {}, false};
	geo::MallaGeo Nada;
	barrer_perfil(Nada, E, 40.0, 40.0, Perfil, 0, 0, false, 1668, 0, 0, 0, 5.0, false);
	EXPECT_EQ(Nada.NumVertices(), 0u);
	geo::MallaGeo Tira;
	barrer_perfil(Tira, E, 20.0, 40.0, Perfil, 0, 0, false, 1668, 0, 0, 0, 5.0, true);
	// Cuts 20, 25, 30, 32 (a tile edge: a closing and an opening pair), 35, 40.
	EXPECT_EQ(Tira.NumVertices(), 14u);
	EXPECT_FLOAT_EQ(Tira.UVs[6].Y, 32.f);
	EXPECT_FLOAT_EQ(Tira.UVs[8].Y, 0.f);

	geo::MallaGeo Suma = Caja;
	Suma.Anadir(Tira);
	EXPECT_EQ(Suma.NumVertices(), 34u);
	EXPECT_EQ(Suma.Indices.back(), Tira.Indices.back() + 20u);
}

TEST(TrazadoEnPlanta, DesignValuesAndCurves)
{
	EXPECT_NEAR(radio_minimo(parametros_de_clase(1)), 4359.0, 1.0);
	EXPECT_NEAR(1.5 * radio_minimo(parametros_de_clase(1)), 6539.0, 1.0);
	EXPECT_EQ(parametros_de_trazado(0, true).VelocidadDeProyecto, 100.0);
	EXPECT_EQ(parametros_de_trazado(1, true).VelocidadDeProyecto, 300.0);
	EXPECT_EQ(parametros_de_clase(9).Ancho, 1668);

	const CurvaDeVertice C = curva_de_vertice(0.3, 1500.0, parametros_de_trazado(0, false));
	EXPECT_NEAR(C.Radio, 2023.5, 0.1);
	EXPECT_NEAR(C.Transicion, 108.5, 0.1);
	EXPECT_NEAR(C.Tangente, 360.1, 0.1);
	EXPECT_EQ(curva_de_vertice(5e-5, 1500.0, parametros_de_trazado(0, false)).Radio, 0.0);

	// The sampled bend turns by exactly its deflection and ends on the far vertex.
	const EjeFerroviario E = eje_desde_poligonal(codo(1500.0, 0.3), parametros_de_trazado(0, false));
	const PuntoDeEje& Fin = E.Puntos.back();
	EXPECT_NEAR(std::atan2(Fin.DirY, Fin.DirX), 0.3, 1e-5);
	const PuntoXY Meta = codo(1500.0, 0.3).back();
	EXPECT_NEAR(std::hypot(Fin.X - Meta.first, Fin.Y - Meta.second), 0.0, 1.0);
	double Maxima = 0.0;
	for (const PuntoDeEje& P : E.Puntos) Maxima = std::max(Maxima, P.Curvatura);
	EXPECT_NEAR(1.0 / Maxima, C.Radio, 1e-6);
}

TEST(TrazadoEnPlanta, CorridorsOverFlatGround)
{
	const ParametrosDeTrazado P = parametros_de_trazado(0, false);
	// 4 km: no intermediate station, a single straight sampled every 25 m.
	const std::vector<PuntoXY> Corto = corredor_de_linea({0, 0}, {4000000, 0}, P, 1.0, 40000.0, Llano);
	ASSERT_EQ(Corto.size(), 2u);
	const EjeFerroviario Recta = eje_desde_poligonal(Corto, P);
	EXPECT_EQ(Recta.Puntos.size(), 161u);
	for (const PuntoDeEje& Q : Recta.Puntos) EXPECT_EQ(Q.Curvatura, 0.0);

	// 30 km: the route hugs the least offset, on the left for +1 and on the right for -1.
	for (const double Lado : {1.0, -1.0})
	{
		const std::vector<PuntoXY> C = corredor_de_linea({0, 0}, {30000000, 0}, P, Lado, Lado > 0 ? 40000.0 : 100000.0, Llano);
		ASSERT_GE(C.size(), 3u);
		EXPECT_LE(C.size(), 4u) << "collinear stations merge";
		for (size_t I = 1; I + 1 < C.size(); ++I) EXPECT_NEAR(C[I].second, Lado > 0 ? 40000.0 : -100000.0, 1e-6);
	}
	// A chord under a metre is the straight itself.
	EXPECT_EQ(corredor_de_linea({0, 0}, {500, 0}, P, 1.0, 40000.0, Llano).size(), 2u);
}

TEST(TrazadoEnPlanta, BranchesLeaveTheirParentAtATurnout)
{
	const EjeFerroviario Padre = recta(12000.0);
	for (const double Destino : {3000000.0, -3000000.0})
	{
		DesvioEnVia Desvio;
		const EjeFerroviario E = eje_de_ramal(Padre, 3500.0, {15000000.0, Destino}, 0, false, 1900.0, &Desvio);
		ASSERT_TRUE(E.Usable());
		EXPECT_EQ(E.Puntos.front(), Padre.Puntos.front()) << "a branch starts at its parent's chainage 0";
		EXPECT_EQ(Desvio.S, 3500.0);
		EXPECT_EQ(Desvio.Desplazamiento, Destino > 0 ? 1900.0 : -1900.0);
		EXPECT_EQ(Desvio.Aparato.AIzquierda, Destino > 0 ? 1 : 0);
		EXPECT_EQ(Desvio.Aparato.Radio, 500.0) << "new lines take the long turnouts";
		EXPECT_NEAR(std::hypot(E.Puntos.back().X - 15000000.0, E.Puntos.back().Y - Destino), 0.0, 1.0);
		for (size_t I = 1; I < E.Puntos.size(); ++I) ASSERT_GT(E.Puntos[I].S, E.Puntos[I - 1].S);
		// No sideways step where the branch leaves the parent's track: every chord runs along its points'
		// heading and is as long as its chainage, and the turnout's toe lies on that track.
		for (size_t I = 1; I < E.Puntos.size(); ++I)
		{
			const PuntoDeEje& A = E.Puntos[I - 1];
			const PuntoDeEje& B = E.Puntos[I];
			const double Cuerda = std::hypot(B.X - A.X, B.Y - A.Y);
			EXPECT_GT(((B.X - A.X) * A.DirX + (B.Y - A.Y) * A.DirY) / Cuerda, std::cos(0.1)) << "chord at " << A.S;
			EXPECT_NEAR(Cuerda, (B.S - A.S) * 1000.0, 0.01 * (B.S - A.S) * 1000.0) << A.S;
		}
		const PuntoDeEje Punta = E.PuntoEn(3500.0);
		EXPECT_NEAR(Punta.Y, Desvio.Desplazamiento, 1.0);
		EXPECT_NEAR(E.PuntoEn(3400.0).Y, 0.0, 1e-6) << "on the parent's axis before the easing";
	}
}

TEST(PerfilDeVia, ProfileAndCant)
{
	// Flat ground: a flat profile.
	EjeFerroviario Llana = recta(2000.0);
	perfilar_eje(Llana, 0, false, {0.5}, nullptr, 0.0, {}, Llano);
	for (const PuntoDeEje& P : Llana.Puntos) EXPECT_NEAR(P.Z, 500000.0, 1e-6);

	// A 30 m step on the ground is spread at no more than 1.5 % between free samples.
	EjeFerroviario Rampa = recta(6000.0);
	const AlturaDelSuelo Escalon = [](double X, double) { return X < 3000000.0 ? 0.0 : 30000.0; };
	perfilar_eje(Rampa, 0, false, {}, nullptr, 0.0, {}, Escalon);
	for (size_t I = 1; I < Rampa.Puntos.size(); ++I)
		EXPECT_LE(std::abs(Rampa.Puntos[I].Z - Rampa.Puntos[I - 1].Z), 25.0 * 15.0 + 1e-6) << I;

	// Cant of curves of 1000 m and 4000 m on a new class-0 line: full on the arc, in proportion
	// to the curvature along the transitions.
	for (const auto& [Radio, Peralte] : {std::pair{1000.0, 160.0}, {4000.0, 0.0}})
	{
		EjeFerroviario E = recta(200.0);
		const double K = 1.0 / Radio;
		const double Curvas[] = {0, 0, K / 2, K, K, K, K / 2, 0, 0};
		for (size_t I = 0; I < E.Puntos.size(); ++I) E.Puntos[I].Curvatura = Curvas[I];
		perfilar_eje(E, 0, false, {}, nullptr, 0.0, {}, Llano);
		EXPECT_NEAR(E.Puntos[4].Peralte, Peralte, 1e-9) << Radio;
		EXPECT_NEAR(E.Puntos[2].Peralte, Peralte / 2.0, 1e-9) << Radio;
		EXPECT_EQ(E.Puntos[0].Peralte, 0.0);
	}

	// A level crossing 100 m from a terminal is ignored; one in the middle is kept at the road's height.
	EjeVia Cerca, Centro;
	Cerca.X0 = Cerca.X1 = 100000;
	Cerca.Y0 = -50000;
	Cerca.Y1 = 50000;
	Cerca.Clase = 2;
	Centro = Cerca;
	Centro.X0 = Centro.X1 = 1010000;
	Centro.Z0 = Centro.Z1 = 700000;
	const EjeFerroviario Dos = recta(2000.0);
	const std::vector<CondicionDeRasante> Cruces = cruces_de_rasante(Dos, {Cerca, Centro}, 150.0);
	ASSERT_EQ(Cruces.size(), 1u);
	EXPECT_DOUBLE_EQ(Cruces[0].S, 1010.0);
	EXPECT_DOUBLE_EQ(Cruces[0].Cota, 700000.0);
	Centro.Clase = 0;
	EXPECT_TRUE(std::isnan(cruces_de_rasante(Dos, {Centro}, 150.0)[0].Cota)) << "a motorway is crossed at the ground";
}

TEST(PerfilDeVia, ShortAxesKeepTwoSamplesAtLeast)
{
	// 15 m: two intervals of 7.5 m; 5 m: one interval. Both terminals hold every sample, and the
	// later one, the far terminal, overwrites the first: the whole axis lies at its ground height.
	for (const double Largo : {15.0, 5.0})
	{
		EjeFerroviario E = recta(Largo, Largo / 3.0);
		const AlturaDelSuelo Pendiente = [](double X, double) { return X * 0.01; };
		perfilar_eje(E, 0, false, {}, nullptr, 0.0, {}, Pendiente);
		for (const PuntoDeEje& P : E.Puntos) EXPECT_NEAR(P.Z, Largo * 10.0, 1e-6) << Largo;
	}
}

TEST(PerfilDeVia, ABranchSharesItsParentsProfile)
{
	EjeFerroviario Padre = recta(12000.0);
	const AlturaDelSuelo Ondulado = [](double X, double) { return 20000.0 * std::sin(X / 900000.0); };
	perfilar_eje(Padre, 0, false, {}, nullptr, 0.0, {}, Ondulado);
	EjeFerroviario Rama = eje_de_ramal(Padre, 3500.0, {14000000.0, 3000000.0}, 0, false, 0.0, nullptr);
	perfilar_eje(Rama, 0, false, {}, &Padre, 3500.0, {}, Ondulado);
	for (const PuntoDeEje& P : Rama.Puntos)
		if (P.S <= 3500.0)
		{
			EXPECT_DOUBLE_EQ(P.Z, Padre.PuntoEn(P.S).Z) << P.S;
		}
}
