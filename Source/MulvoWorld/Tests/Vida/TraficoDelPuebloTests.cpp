// The village's road traffic: vehicles per group, clipping to the area, exits at junctions,
// the circuits of a few road layouts, vehicle classes and speeds, the speed profile and the
// vehicle's place on its circuit.
#include "Vida/circuitos_del_trafico.h"
#include "Vida/perfil_de_parada.h"
#include "Vida/trafico_del_pueblo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace mulvo::escena;

namespace
{
	EjeVia Eje(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Clase = 2, uint64_t Clave = 1)
	{
		EjeVia E;
		E.X0 = X0, E.Y0 = Y0, E.X1 = X1, E.Y1 = Y1;
		E.Clase = Clase;
		E.SemiAncho = 3500;
		E.Clave = Clave;
		return E;
	}
}

TEST(TraficoDelPueblo, OneVehiclePer900MetresBegun)
{
	struct Caso { double Longitud; int32_t Vehiculos; };
	for (const Caso& C : {Caso{20000, 1}, Caso{899999, 1}, Caso{900000, 1}, Caso{900001, 2}, Caso{1800000, 2}, Caso{2700000, 4}})
		EXPECT_EQ(vehiculos_del_grupo(C.Longitud), C.Vehiculos) << C.Longitud;
}

TEST(TraficoDelPueblo, ClippingKeepsTheLongestRunInside)
{
	const std::vector<Punto2> P = {{-2000, 0}, {0, 0}, {500, 0}, {3000, 0}, {100, 0}, {200, 0}, {300, 0}};
	const std::vector<float> W = {1, 2, 3, 4, 5, 6, 7};
	std::vector<Punto2> C;
	std::vector<float> Cw;
	EXPECT_TRUE(recortar_al_circulo(P, W, 0, 0, 1000, C, Cw));
	ASSERT_EQ(C.size(), 3u);
	EXPECT_EQ(Cw, (std::vector<float>{5, 6, 7}));
	EXPECT_FALSE(recortar_al_circulo({{0, 0}, {10, 0}, {5000, 0}}, {0, 0, 0}, 0, 0, 1000, C, Cw));
	EXPECT_EQ(C.size(), 2u);
	EXPECT_FALSE(recortar_al_circulo({{5000, 0}}, {0}, 0, 0, 1000, C, Cw));
	EXPECT_TRUE(C.empty());
}

TEST(TraficoDelPueblo, ExitsTurningLessThan120DegreesAndTheStraightest)
{
	using S = SalidaCandidata;
	struct Caso { std::vector<S> Candidatos; bool bRecto; uint64_t H; int64_t Tramo; };
	const std::vector<S> T = {{4, 1, 0.0}, {5, 0, 0.0}}; // a T-junction: both exits at 90 degrees
	for (const Caso& C : {
			 Caso{{}, false, 3, -1},                              // no exit at all
			 Caso{{{1, 1, -0.5}, {2, 1, -0.9}}, false, 3, -1},    // every exit turns 120 degrees or more
			 Caso{T, true, 3, -1},                                // straight only: none above 0.5
			 Caso{T, false, 3, 5},                                // otherwise the hash picks one
			 Caso{T, false, 2, 4},
			 Caso{{{1, 1, 0.4}, {2, 1, 0.9}, {3, 1, 0.9}}, true, 0, 2}, // the first of the straightest
		 })
		EXPECT_EQ(elegir_salida(C.Candidatos, C.bRecto, C.H).first, C.Tramo) << C.Candidatos.size() << " " << C.bRecto << " " << C.H;

	std::vector<TramoDeTrafico> Tramos(3);
	Tramos[0].Puntos = {{0, 0}, {1000, 0}};
	Tramos[1].Puntos = {{1000, 0}, {2000, 0}};
	Tramos[2].Puntos = {{1000, 0}, {1000, 1000}};
	const std::vector<S> C = candidatos_de_salida(Tramos, 0, {1000, 0}, {1, 0}, 5000);
	ASSERT_EQ(C.size(), 4u);
	EXPECT_EQ(C[0].Tramo, 1u);
	EXPECT_DOUBLE_EQ(C[0].Puntuacion, 1.0);
	EXPECT_DOUBLE_EQ(C[1].Puntuacion, -1.0); // entering piece 1 from its far end, back towards us
	EXPECT_DOUBLE_EQ(C[2].Puntuacion, 0.0);
}

TEST(TraficoDelPueblo, CircuitsOfARoadThroughTheArea)
{
	// A straight road crossing the 1.5 km circle: clipped, both ways, four vehicles a way.
	const std::vector<RecorridoDeTrafico> R = trafico_del_pueblo({Eje(-3000000, 0, 3000000, 0)}, 0, 0, 1500000, 77, -1);
	ASSERT_EQ(R.size(), 8u);
	for (const RecorridoDeTrafico& V : R)
	{
		for (const Punto2& P : V.Puntos) EXPECT_LE(std::hypot(P.X, P.Y), 1500000.0 + 1e-6);
		EXPECT_EQ(V.Velocidad, R[V.Puntos.front().X < 0 ? 0 : 4].Velocidad);
		EXPECT_EQ(V.Periodo, R[V.Puntos.front().X < 0 ? 0 : 4].Periodo);
		EXPECT_GE(V.Desfase, 0.0);
		EXPECT_LT(V.Desfase, V.LongitudMinima);
		EXPECT_EQ(V.PesoUrbano.size(), V.Puntos.size());
		EXPECT_EQ(V.LateralesPorPunto.size(), V.Puntos.size());
	}
	// Evenly spaced along the loop.
	EXPECT_NEAR(std::fmod(R[1].Desfase - R[0].Desfase + R[0].LongitudMinima, R[0].LongitudMinima), R[0].LongitudMinima / 4, 1e-6);
	// The same roads, seed and day give the same traffic.
	EXPECT_EQ(trafico_del_pueblo({Eje(-3000000, 0, 3000000, 0)}, 0, 0, 1500000, 77, -1)[3].Semilla, R[3].Semilla);

	struct Caso { const char* Que; std::vector<EjeVia> Ejes; size_t Circuitos; };
	for (const Caso& C : {
			 Caso{"wholly outside", {Eje(2000000, 2000000, 5000000, 5000000)}, 0},
			 Caso{"under 20 m", {Eje(0, 0, 15000, 0)}, 0},
			 Caso{"no roads", {}, 0},
			 Caso{"railway stub", {Eje(-3000000, 0, 3000000, 0, 7)}, 0},
		 })
		EXPECT_EQ(trafico_del_pueblo(C.Ejes, 0, 0, 1500000, 77, -1).size(), C.Circuitos) << C.Que;
}

TEST(TraficoDelPueblo, DeadEndsStartCircuitsPiecesBetweenJunctionsDoNot)
{
	// An H: two crossroads joined by a middle piece, each with three dead-end arms.
	const std::vector<EjeVia> H = {Eje(-400000, 0, 0, 0, 2, 1), Eje(0, 0, 400000, 0, 2, 2), Eje(0, 0, 0, 300000, 2, 3), Eje(0, 0, 0, -300000, 2, 4),
		Eje(400000, 0, 800000, 0, 2, 5), Eje(400000, 0, 400000, 300000, 2, 6), Eje(400000, 0, 400000, -300000, 2, 7)};
	const std::vector<RecorridoDeTrafico> R = trafico_del_pueblo(H, 200000, 0, 1500000, 5, -1);
	ASSERT_FALSE(R.empty());
	const std::vector<Punto2> Abiertos = {{-400000, 0}, {0, 300000}, {0, -300000}, {800000, 0}, {400000, 300000}, {400000, -300000}};
	for (const RecorridoDeTrafico& V : R)
	{
		double Mejor = 1e18;
		for (const Punto2& A : Abiertos) Mejor = std::min(Mejor, std::hypot(V.Puntos.front().X - A.X, V.Puntos.front().Y - A.Y));
		EXPECT_LT(Mejor, 1.0) << "a circuit starts at " << V.Puntos.front().X << " " << V.Puntos.front().Y;
		// Through the junction it goes on: longer than its first arm.
		EXPECT_GT(V.Puntos.size(), 2u);
	}
}

TEST(TraficoDelPueblo, ClassesAndSpeedsByRoadType)
{
	// A short track (one vehicle per group, its own speed): 60 % slow farm vehicles at 25 km/h.
	int32_t Lentos = 0, Total = 0;
	for (uint64_t S = 0; S < 150; ++S)
		for (const RecorridoDeTrafico& V : trafico_del_pueblo({Eje(0, 0, 300000, 0, 4)}, 0, 0, 1500000, S, -1))
		{
			++Total;
			EXPECT_TRUE(V.Clase == 3 || V.Clase == 1) << int(V.Clase);
			if (V.Clase != 3) continue;
			++Lentos;
			EXPECT_GE(V.Velocidad, 6944 * 90 / 100);
			EXPECT_LE(V.Velocidad, 6944 * 110 / 100);
		}
	EXPECT_NEAR(double(Lentos) / Total, 0.6, 0.08);
	// A lorry on a motorway drives at 88 km/h × 90-110 %.
	bool bCamion = false;
	for (uint64_t S = 0; S < 100 && !bCamion; ++S)
		for (const RecorridoDeTrafico& V : trafico_del_pueblo({Eje(0, 0, 300000, 0, 0)}, 0, 0, 1500000, S, -1))
			if (V.Clase == 2)
			{
				bCamion = true;
				EXPECT_GE(V.Velocidad, 24444 * 90 / 100);
				EXPECT_LE(V.Velocidad, 24444 * 110 / 100);
			}
	EXPECT_TRUE(bCamion);
}

TEST(TraficoDelPueblo, SpeedProfileOfACircuit)
{
	RecorridoDeTrafico R;
	R.Velocidad = 13888; // 50 km/h
	// No marks: one phase at cruise speed.
	marcha_del_trafico::PerfilDeMarcha P = puntos_de_recorrido(R, 300000);
	ASSERT_EQ(P.Fases.size(), 1u);
	EXPECT_NEAR(P.Duracion, 300000.0 / 13888.0, 1e-9);
	EXPECT_EQ(P.Fases[0].Aceleracion, 0.0);

	// A stop at 100 m: brake at 2 m/s², stand 3 s, accelerate at 1.5 m/s², cruise on.
	R.Paradas = {{100000, 2}};
	P = puntos_de_recorrido(R, 300000);
	std::vector<double> A;
	for (const FaseDeMarcha& F : P.Fases) A.push_back(F.Aceleracion);
	EXPECT_EQ(A, (std::vector<double>{0, -2000, 0, 1500, 0}));
	EXPECT_NEAR(P.Fases[2].Fin - P.Fases[2].Inicio, 3.0, 1e-9);
	EXPECT_NEAR(P.Fases[2].Posicion, 100000.0, 1e-6);
	EXPECT_EQ(P.Fases[2].Velocidad, 0.0);
	EXPECT_NEAR(P.Fases[4].Posicion + (P.Fases[4].Fin - P.Fases[4].Inicio) * 13888.0, 300000.0, 1e-3);

	// Slow-down below 15 km/h already: no braking; marks under 1 mm apart and beyond the end add nothing.
	R.Velocidad = 3000;
	R.Paradas = {{100000, 1}, {100000.5, 1}, {400000, 2}};
	P = puntos_de_recorrido(R, 300000);
	for (const FaseDeMarcha& F : P.Fases) EXPECT_EQ(F.Aceleracion, 0.0);
	EXPECT_NEAR(P.Duracion, (300000.0 - 0.5) / 3000.0, 1e-9) << P.Fases.size(); // the half millimetre is skipped, not driven

	std::vector<double> D = distancias_acumuladas({{0, 0}, {3000, 4000}, {3000, 5000}});
	EXPECT_EQ(D, (std::vector<double>{0, 5000, 6000}));
}

// A circuit with a single mark runs on the straight route's profile of that point: the same braking point, time at
// the point, departure and total; a mark too near the start for that profile still slows the vehicle down.
TEST(TraficoDelPueblo, ACircuitWithOneMarkIsTimedByThePointProfile)
{
	struct Caso { int32_t Velocidad; uint8_t Modo; double Marca, Longitud; };
	for (const Caso C : {Caso{13888, 2, 100000, 300000}, Caso{13888, 1, 100000, 300000}, Caso{10000, 2, 100000, 110000},
	                     Caso{3000, 1, 100000, 300000}, Caso{10000, 2, 300000, 300000}})
	{
		RecorridoDeTrafico R;
		R.Velocidad = C.Velocidad;
		R.Paradas = {{C.Marca, C.Modo}, {C.Longitud + 5000, 2}, {50000, 0}}; // beyond the end and without a mode: not marks
		const marcha_del_trafico::PerfilDeMarcha P = fases_del_recorrido(R, C.Longitud);
		const parada_del_recorrido::PerfilDeMarcha Q = perfil_de_recorrido({C.Velocidad, C.Modo, C.Marca}, C.Longitud);
		ASSERT_TRUE(Q.ConPunto) << C.Velocidad;
		EXPECT_NEAR(P.Duracion, Q.Tiempo, 1e-9) << C.Velocidad;
		// Each phase ends at one of the point profile's moments.
		for (const FaseDeMarcha& F : P.Fases)
		{
			const double Momentos[] = {Q.TiempoDeFrenada, Q.TiempoEnPunto, Q.TiempoDeSalida, Q.TiempoDeArrancada, Q.Tiempo};
			EXPECT_TRUE(std::any_of(std::begin(Momentos), std::end(Momentos), [&](double T) { return std::abs(F.Fin - T) < 1e-9; }))
				<< C.Velocidad << " " << F.Fin;
		}
		const FaseDeMarcha& Ultima = P.Fases.back();
		const double Tau = Ultima.Fin - Ultima.Inicio;
		EXPECT_NEAR(Ultima.Posicion + Ultima.Velocidad * Tau + Ultima.Aceleracion * 0.5 * Tau * Tau, C.Longitud, 1e-3) << C.Velocidad;
	}
	// A stop 20 m in at 36 km/h needs 25 m to brake: it brakes all the way from the start.
	RecorridoDeTrafico R;
	R.Velocidad = 10000;
	R.Paradas = {{20000, 2}};
	const marcha_del_trafico::PerfilDeMarcha P = fases_del_recorrido(R, 100000);
	ASSERT_FALSE(P.Fases.empty());
	EXPECT_LT(P.Fases[0].Aceleracion, 0.0);
	EXPECT_GT(P.Duracion, 100000.0 / 10000.0 + 3.0);
}

TEST(TraficoDelPueblo, WhereTheVehicleIsOnItsLoop)
{
	RecorridoDeSer R;
	R.Velocidad = 10000;
	R.Puntos = {{0, 0}, {100000, 0}, {100000, 100000}};
	R.LateralesPorPunto = {1000, 1000, 1000};
	R.AlturasPorPunto() = {0, 1000, 1000};
	R.LongitudMinima = 200000;
	R.Periodo = 25.0; // 20 s driving, 5 s waiting at the end
	struct Caso { double T; int64_t X, Y; int32_t Rumbo; uint8_t Esperando; };
	for (const Caso& C : {Caso{0, 0, 1000, 0, 0}, Caso{5, 50000, 1000, 0, 0}, Caso{15, 99000, 50000, 9000, 0}, Caso{22, 99000, 100000, 9000, 1},
			 Caso{30, 50000, 1000, 0, 0}})
	{
		const PosicionDeSer P = recorrido_de_ser(R, C.T);
		EXPECT_EQ(P.X, C.X) << C.T;
		EXPECT_EQ(P.Y, C.Y) << C.T;
		EXPECT_EQ(P.Rumbo, C.Rumbo) << C.T;
		EXPECT_EQ(P.Esperando, C.Esperando) << C.T;
	}
	EXPECT_EQ(recorrido_de_ser(R, 5).Altura, 500);
	EXPECT_EQ(recorrido_de_ser(R, 5).Velocidad, 10000);
	EXPECT_EQ(recorrido_de_ser(R, 22).Velocidad, 0); // waiting at the end
	// Heights shorter than the points: none on the segments beyond them.
	R.AlturasPorPunto() = {0, 1000};
	EXPECT_EQ(recorrido_de_ser(R, 15).Altura, 0);
	// Two points of one place: nothing to drive.
	RecorridoDeSer Nada;
	Nada.Puntos = {{5, 5}, {5, 5}};
	EXPECT_EQ(recorrido_de_ser(Nada, 3).X, 0);
}

TEST(TraficoDelPueblo, ARoadIncidentCutsTheCircuitOrSendsItOntoTheOncomingLane)
{
	// A single carriageway 6 km long through the 1.5 km circle; the first days with a closure and
	// with a one-side stretch wholly inside the circle, and nothing else on the road.
	const EjeVia Carretera = Eje(-3000000, 0, 3000000, 0);
	int32_t DiaDeCorte = -1, DiaDeLado = -1;
	IncidenciaDeVia Corte, Lado;
	for (int32_t D = 0; D < 20000 && (DiaDeCorte < 0 || DiaDeLado < 0); ++D)
	{
		const std::vector<IncidenciaDeVia> I = incidencias_del_dia({Carretera}, D);
		if (I.size() != 1 || I[0].Tipo != 1 || I[0].T0 < 0.3 || I[0].T1 > 0.7) continue;
		if (I[0].Cortada && DiaDeCorte < 0) DiaDeCorte = D, Corte = I[0];
		if (!I[0].Cortada && DiaDeLado < 0) DiaDeLado = D, Lado = I[0];
	}
	ASSERT_GE(DiaDeCorte, 0);
	ASSERT_GE(DiaDeLado, 0);
	const auto X = [](double T) { return -3000000.0 + 6000000.0 * T; };

	// Closed: both ways stop 20 m or more short of the stretch, with a stop at the end.
	const std::vector<RecorridoDeTrafico> Cortado = trafico_del_pueblo({Carretera}, 0, 0, 1500000, 77, DiaDeCorte);
	ASSERT_FALSE(Cortado.empty());
	for (const RecorridoDeTrafico& V : Cortado)
	{
		const bool bEste = V.Puntos.front().X < 0.0;
		const double Borde = bEste ? X(Corte.T0) : X(Corte.T1);
		// Points are 25 m apart: the last one kept lies 20 m or more before the first one in the stretch.
		const double Ultimo = bEste ? Borde - V.Puntos.back().X : V.Puntos.back().X - Borde;
		EXPECT_GT(Ultimo, 0.0);
		EXPECT_LE(Ultimo, 45000.0);
		const double L = distancias_acumuladas(V.Puntos).back();
		EXPECT_TRUE(std::any_of(V.Paradas.begin(), V.Paradas.end(), [&](const ParadaDeRecorrido& M) { return M.Modo == 2 && std::abs(M.Distancia - (L - 500.0)) < 1.0; }));
	}

	// One side: the way it lies on passes on the oncoming lane through the stretch, after a stop
	// 15 m before it; the other way keeps its lane.
	const std::vector<RecorridoDeTrafico> Base = trafico_del_pueblo({Carretera}, 0, 0, 1500000, 77, -1);
	const std::vector<RecorridoDeTrafico> Paso = trafico_del_pueblo({Carretera}, 0, 0, 1500000, 77, DiaDeLado);
	ASSERT_EQ(Paso.size(), Base.size());
	int32_t Desviados = 0;
	for (size_t K = 0; K < Paso.size(); ++K)
	{
		const RecorridoDeTrafico& V = Paso[K];
		ASSERT_EQ(V.LateralesPorPunto.size(), Base[K].LateralesPorPunto.size());
		const bool bEste = V.Puntos.front().X < 0.0;
		const double Medio = X(0.5 * (Lado.T0 + Lado.T1));
		bool bDesviado = false;
		for (size_t I = 0; I < V.Puntos.size(); ++I)
		{
			const double Antes = bEste ? X(Lado.T0) - V.Puntos[I].X : V.Puntos[I].X - X(Lado.T1);
			if (Antes > 70000.0)
			{
				EXPECT_EQ(V.LateralesPorPunto[I], Base[K].LateralesPorPunto[I]) << "untouched 70 m before";
			}
			if (std::abs(V.Puntos[I].X - Medio) <= 12500.0 && V.LateralesPorPunto[I] < 0.0f) bDesviado = true;
		}
		if (!bDesviado) continue;
		++Desviados;
		const double Entrada = bEste ? X(Lado.T0) + 1500000.0 : 1500000.0 - X(Lado.T1);
		EXPECT_TRUE(std::any_of(V.Paradas.begin(), V.Paradas.end(), [&](const ParadaDeRecorrido& M) { return M.Modo == 2 && std::abs(M.Distancia - (Entrada - 15000.0)) < 26000.0; }));
	}
	EXPECT_EQ(Desviados, int32_t(Paso.size() / 2)) << "one way of two";
}

TEST(TraficoDelPueblo, ThroughARoundPlaceOfThreeArms)
{
	// Three main arms meeting at the origin: the first key set that makes the junction a round place.
	std::vector<EjeVia> Ejes;
	CruceDeCalzadas Anillo;
	for (uint64_t K = 1; K < 64 && !Anillo.EsGlorieta; ++K)
	{
		Ejes = {Eje(0, 0, -500000, 0, 1, K), Eje(0, 0, 500000, 0, 1, K + 100), Eje(0, 0, 0, 500000, 1, K + 200)};
		for (const CruceDeCalzadas& C : trazar_cruces_y_tramos(Ejes, 500.0, 0.0, 1e18).Cruces)
			if (C.EsGlorieta) Anillo = C;
	}
	ASSERT_TRUE(Anillo.EsGlorieta);
	const std::vector<RecorridoDeTrafico> R = trafico_del_pueblo(Ejes, 0, 0, 1500000, 9, -1);
	ASSERT_FALSE(R.empty());
	const auto Brazo = [](const Punto2& P) { return std::abs(P.X) > std::abs(P.Y) ? (P.X < 0 ? 0 : 1) : 2; };
	for (const RecorridoDeTrafico& V : R)
	{
		// Never through the middle: round the ring, between its inner and outer edge, then out on another arm.
		size_t EnElAnillo = V.Puntos.size();
		for (size_t I = 0; I < V.Puntos.size(); ++I)
		{
			const double Radio = std::hypot(V.Puntos[I].X, V.Puntos[I].Y);
			EXPECT_GE(Radio, Anillo.RadioInterior - 1.0) << I;
			if (EnElAnillo == V.Puntos.size() && Radio <= Anillo.RadioExterior + 1.0) EnElAnillo = I;
		}
		ASSERT_LT(EnElAnillo, V.Puntos.size());
		const int32_t Desde = Brazo(V.Puntos.front());
		EXPECT_TRUE(std::any_of(V.Puntos.begin() + std::ptrdiff_t(EnElAnillo), V.Puntos.end(),
			[&](const Punto2& P) { return std::hypot(P.X, P.Y) > 100000.0 && Brazo(P) != Desde; }))
			<< "leaves on another arm";
	}
}

// A straight route (fewer than two points) runs its own stop profile from Inicio to Fin; after the
// end it stands there at its cruise speed, never waiting, until a route of LongitudMinima would end.
TEST(TraficoDelPueblo, WhereAMoverIsOnAStraightRoute)
{
	const auto recta = [](double FinX, double FinY) {
		RecorridoDeSer R;
		R.FinX = FinX, R.FinY = FinY;
		R.Velocidad = 2000;
		return R;
	};
	struct Caso
	{
		const char* Que;
		RecorridoDeSer R;
		double T;
		int64_t X, Y;
		int32_t Rumbo, Velocidad;
	};
	RecorridoDeSer Espera = recta(10000, 0);
	Espera.LongitudMinima = 20000; // a cycle of 10 s: 5 s on the way, 5 s at the end
	RecorridoDeSer Lado = recta(10000, 0);
	Lado.Lateral = 1500;
	RecorridoDeSer Parada = recta(100000, 0);
	Parada.TipoDeParada = 2, Parada.DistanciaDeParada = 5000; // brakes from 4 m at 2 s, stands from 3 s to 6 s
	RecorridoDeSer Lenta = recta(100000, 0);
	Lenta.Velocidad = 10000, Lenta.TipoDeParada = 1, Lenta.DistanciaDeParada = 50000;
	RecorridoDeSer Desfase = recta(10000, 0);
	Desfase.Desfase = 5000;
	for (const Caso& C : {Caso{"start", recta(10000, 0), 0.0, 0, 0, 0, 2000}, Caso{"half way", recta(10000, 0), 2.5, 5000, 0, 0, 2000},
			 Caso{"toward +y", recta(0, 10000), 2.5, 0, 5000, 9000, 2000}, Caso{"toward -x", recta(-10000, 0), 1.0, -2000, 0, 18000, 2000},
			 Caso{"at the end", Espera, 7.0, 10000, 0, 0, 2000}, Caso{"cycle again", Espera, 11.0, 2000, 0, 0, 2000},
			 Caso{"to the left", Lado, 1.0, 2000, 1500, 0, 2000}, Caso{"braking", Parada, 2.5, 4750, 0, 0, 1000},
			 Caso{"standing", Parada, 3.0, 5000, 0, 0, 0}, Caso{"still standing", Parada, 5.9, 5000, 0, 0, 0},
			 Caso{"leaving", Parada, 7.0, 5750, 0, 0, 1500},
			 Caso{"offset half a route", Desfase, 1.0, 7000, 0, 0, 2000}})
	{
		const PosicionDeSer P = recorrido_de_ser(C.R, C.T);
		EXPECT_EQ(P.X, C.X) << C.Que;
		EXPECT_EQ(P.Y, C.Y) << C.Que;
		EXPECT_EQ(P.Rumbo, C.Rumbo) << C.Que;
		EXPECT_EQ(P.Velocidad, C.Velocidad) << C.Que;
		EXPECT_EQ(P.Esperando, 0) << C.Que;
		EXPECT_EQ(P.Altura, 0) << C.Que;
	}
	// Slowing to 15 km/h at 50 m: braking starts at 50,000 - (10000² - 4167²) / 4000 mm and the
	// stop point is passed at 4167 mm/s without standing.
	const double F = 50000.0 - (1e8 - 4167.0 * 4167.0) / 4000.0, T2 = F / 10000.0 + (10000.0 - 4167.0) / 2000.0;
	const PosicionDeSer EnPunto = recorrido_de_ser(Lenta, T2);
	EXPECT_NEAR(double(EnPunto.X), 50000.0, 1.0);
	EXPECT_EQ(EnPunto.Velocidad, 4167);
	EXPECT_EQ(recorrido_de_ser(Lenta, T2 + 1.0).Velocidad, 4167 + 1500);
	// No length: all zeros, whatever else the route says.
	RecorridoDeSer Nada = recta(0, 0);
	Nada.Lateral = 500;
	const PosicionDeSer Cero = recorrido_de_ser(Nada, 4.0);
	EXPECT_EQ(Cero.X, 0);
	EXPECT_EQ(Cero.Y, 0);
	EXPECT_EQ(Cero.Velocidad, 0);
}

TEST(CircuitosDelTrafico, TheJoiningCurveAndTheWayRoundAPlace)
{
	// A circuit heading east along y = 0, offset 100 mm.
	CircuitoDeTrafico Base;
	Base.Anadir({0, 0}, 0.5f, 100.f);
	Base.Anadir({10000, 0}, 0.5f, 100.f);

	// A gap of 1 m or less is left as it is; a longer one gains seven points easing the offset to 300.
	CircuitoDeTrafico C = Base;
	enlazar_con_curva(C, {10900, 0}, {1, 0}, 300.f);
	EXPECT_EQ(C.P.size(), 2u);
	enlazar_con_curva(C, {30000, 10000}, {0, 1}, 300.f);
	ASSERT_EQ(C.P.size(), 9u);
	for (size_t K = 1; K <= 7; ++K)
	{
		EXPECT_FLOAT_EQ(C.D[1 + K], 100.f + 200.f * float(K) / 8.f) << K;
		EXPECT_EQ(C.W[1 + K], 0.f);
	}
	// Turning north towards S: the control point is where the two headings meet, (30000, 0).
	EXPECT_NEAR(C.P[5].X, 0.25 * 10000 + 0.5 * 30000 + 0.25 * 30000, 1e-6);
	EXPECT_NEAR(C.P[5].Y, 0.25 * 10000, 1e-6);

	// Round the place at the origin from the south: without arms straight across, with arms {east, west}
	// (tied) by the first, going round towards decreasing angle; at least six steps, then out at Ro + 3 m.
	CruceDeCalzadas J;
	J.RadioExterior = 20000.0, J.RadioInterior = 8000.0;
	const struct
	{
		std::vector<double> Brazos;
		double SalidaX, SalidaY;
	} Casos[] = {{{}, 0.0, 23000.0}, {{0.0, std::numbers::pi}, 23000.0, 0.0}};
	for (const auto& Caso : Casos)
	{
		CircuitoDeTrafico R;
		R.Anadir({0, -40000}, 0.f, 50.f);
		R.Anadir({0, -25000}, 0.f, 50.f);
		arco_alrededor_del_sitio(J, Caso.Brazos, R, 50.f);
		ASSERT_GE(R.P.size(), 2u + 7u + 1u) << Caso.Brazos.size();
		EXPECT_NEAR(R.P.back().X, Caso.SalidaX, 1e-6) << Caso.Brazos.size();
		EXPECT_NEAR(R.P.back().Y, Caso.SalidaY, 1e-6) << Caso.Brazos.size();
		// The arc keeps Ro - 2250 - offset from the centre, with the given offset.
		EXPECT_NEAR(std::hypot(R.P[3].X, R.P[3].Y), 20000.0 - 2250.0 - 50.0, 1e-6);
		EXPECT_EQ(R.D.back(), 50.f);
		// Its second point turns from the south towards the west (decreasing angle).
		EXPECT_LT(R.P[3].X, 0.0);
	}
}

// A circuit that reaches the village roundabout drives its ring at the middle radius, towards
// decreasing angle, in and out by the arms it uses, slowly; one that only starts there turns round it.
TEST(CircuitosDelTrafico, TheVillageRoundaboutIsDrivenRound)
{
	const GlorietaDelPlan G{0, 0, 4000, 12000, 0};
	const auto recta = [](double X0, double Y0, double X1, double Y1) {
		CircuitoDeTrafico C;
		for (int K = 0; K <= 20; ++K) C.Anadir({X0 + (X1 - X0) * K / 20.0, Y0 + (Y1 - Y0) * K / 20.0}, 0.f, 1750.f);
		return C;
	};
	const auto en_el_anillo = [](const CircuitoDeTrafico& C) {
		int N = 0;
		for (const Punto2& Q : C.P) N += std::abs(std::hypot(Q.X, Q.Y) - 8000.0) < 1.0;
		return N;
	};

	// Straight through from -x: round the +y side (the angle goes down from pi, as on the road network's rings).
	CircuitoDeTrafico Cruza = recta(-100000, 0, 100000, 0);
	Cruza.M.push_back({150000.0, 2});
	const double Antes = Cruza.Longitud();
	double Final = 150000.0;
	ASSERT_TRUE(rodear_glorieta(Cruza, G, &Final));
	EXPECT_GE(en_el_anillo(Cruza), 8);
	for (const Punto2& Q : Cruza.P) EXPECT_GE(std::hypot(Q.X, Q.Y), 7999.0);
	const auto Medio = std::find_if(Cruza.P.begin(), Cruza.P.end(), [](const Punto2& Q) { return std::abs(Q.X) < 1500.0 && std::hypot(Q.X, Q.Y) < 8001.0; });
	ASSERT_NE(Medio, Cruza.P.end());
	EXPECT_GT(Medio->Y, 0.0);
	EXPECT_NEAR(Cruza.P.front().X, -100000.0, 1e-6);
	EXPECT_NEAR(Cruza.P.back().X, 100000.0, 1e-6);
	// The stop past the ring moves with the new length; the ring is driven slowly.
	EXPECT_NEAR(Final - 150000.0, Cruza.Longitud() - Antes, 1e-6);
	EXPECT_TRUE(std::any_of(Cruza.M.begin(), Cruza.M.end(), [&](const ParadaDeRecorrido& M) { return M.Modo == 2 && std::abs(M.Distancia - Final) < 1e-6; }));
	EXPECT_GE(std::count_if(Cruza.M.begin(), Cruza.M.end(), [](const ParadaDeRecorrido& M) { return M.Modo == 1; }), 3);
	RecorridoDeTrafico V;
	V.Velocidad = 16000;
	V.Puntos = Cruza.P;
	V.LateralesPorPunto = Cruza.D;
	V.Paradas = Cruza.M;
	double Mas = 0.0;
	for (double T = 0.0; T < 40.0; T += 0.05)
	{
		const PosicionDeSer S = recorrido_de_ser(V, T);
		const double R = std::hypot(double(S.X), double(S.Y));
		if (R > 4000.0 && R < 12000.0) Mas = std::max(Mas, double(S.Velocidad));
	}
	EXPECT_GT(Mas, 0.0);
	EXPECT_LT(Mas, 25.0 / 3.6 * 1000.0);

	// A circuit that starts 9 m from the centre, going south: it comes in from the south, turns round
	// the island and leaves south again.
	CircuitoDeTrafico Sale = recta(0, -9000, 0, -200000);
	ASSERT_TRUE(rodear_glorieta(Sale, G));
	EXPECT_GE(en_el_anillo(Sale), 20);
	EXPECT_LT(Sale.P.front().Y, -14000.0);
	EXPECT_NEAR(Sale.P.back().Y, -200000.0, 1e-6);
	EXPECT_GT(Sale.Longitud() - 191000.0, 2.0 * std::numbers::pi * 8000.0 * 0.6);

	// Far from it, nothing changes.
	CircuitoDeTrafico Lejos = recta(-100000, 50000, 100000, 50000);
	EXPECT_FALSE(rodear_glorieta(Lejos, G));
	EXPECT_EQ(Lejos.P.size(), 21u);
}
