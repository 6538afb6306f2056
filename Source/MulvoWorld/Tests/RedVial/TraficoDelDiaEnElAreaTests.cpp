#include "RedVial/trafico_del_dia_en_el_area.h"

#include "RedVial/area_de_servicio.h"

#include <gtest/gtest.h>

#include <map>

using namespace mulvo::escena;

namespace
{
	AreaDeServicio area(uint64_t Clave)
	{
		AreaDeServicio A;
		A.Clave = Clave;
		A.SemiAncho = 14000;
		A.CarrilExterior = 9000;
		return A;
	}
}

TEST(TraficoDelDiaEnElArea, ElectricShareByYear)
{
	struct Caso
	{
		int32_t Anio;
		double Cuota;
	};
	for (const Caso C : {Caso{2011, 0.0}, Caso{2012, 0.02}, Caso{2014, 0.02}, Caso{2030, 0.4}, Caso{2048, 0.85}, Caso{2080, 0.85}})
		EXPECT_NEAR(cuota_electrica_del_area(C.Anio), C.Cuota, 1e-12) << C.Anio;
	std::vector<VehiculoDelArea> V;
	trafico_del_dia_en_el_area(V, area(3), 40, 2005);
	for (const VehiculoDelArea& X : V) EXPECT_NE(X.tipo, 3);
}

TEST(TraficoDelDiaEnElArea, StaffCarsCloseTheListAtTheShiftChanges)
{
	std::vector<VehiculoDelArea> V;
	trafico_del_dia_en_el_area(V, area(0x5eed), 12, 2000);
	ASSERT_GT(V.size(), 8u);
	const double Turnos[4] = {-7200.0, 21600.0, 50400.0, 79200.0};
	for (size_t I = 0; I < 8; ++I)
	{
		const VehiculoDelArea& X = V[V.size() - 8 + I];
		EXPECT_EQ(X.tipo, 5);
		const double T = Turnos[I / 2];
		EXPECT_GE(X.inicio, T - 900 - 660) << I; // 21:34 ... 21:44 for the first and last pairs
		EXPECT_LE(X.inicio, T - 960) << I;
		EXPECT_GE(X.plaza, 0);
		// It leaves 8 h 10 min to 8 h 15 min after its shift starts.
		EXPECT_GE(X.salida_de_la_plaza, T + 29400 - 1e-6) << I;
		EXPECT_LT(X.salida_de_la_plaza, T + 29700) << I;
	}
	for (size_t I = 0; I + 8 < V.size(); ++I) EXPECT_NE(V[I].tipo, 5);
}

TEST(TraficoDelDiaEnElArea, PlansAreContinuousAndPumpsBaysAndChargersAreShared)
{
	std::vector<VehiculoDelArea> V, Otra;
	trafico_del_dia_en_el_area(V, area(77), 200, 2030);
	trafico_del_dia_en_el_area(Otra, area(77), 200, 2030);
	ASSERT_EQ(V.size(), Otra.size());
	std::map<int32_t, std::vector<std::pair<double, double>>> Surtidores, Cargadores, Plazas;
	int32_t Tipos[6] = {};
	for (size_t I = 0; I < V.size(); ++I)
	{
		const VehiculoDelArea& X = V[I];
		EXPECT_EQ(X.tipo, Otra[I].tipo);
		EXPECT_EQ(X.fin, Otra[I].fin);
		ASSERT_FALSE(X.tramos.empty());
		EXPECT_DOUBLE_EQ(X.tramos.front().Comienzo, X.inicio);
		for (size_t K = 1; K < X.tramos.size(); ++K)
			EXPECT_NEAR(X.tramos[K].Comienzo, X.tramos[K - 1].Comienzo + X.tramos[K - 1].Duracion, 1e-6);
		EXPECT_NEAR(X.fin, X.tramos.back().Comienzo + X.tramos.back().Duracion, 1e-6);
		Tipos[X.tipo] += 1;
		if (X.surtidor >= 0) Surtidores[X.surtidor].push_back({X.llegada_al_surtidor, X.salida_del_surtidor});
		if (X.cargador >= 0) Cargadores[X.cargador].push_back({X.llegada_a_la_plaza, X.salida_de_la_plaza});
		if (X.plaza >= 0 && X.tipo != 5) Plazas[X.plaza].push_back({X.llegada_a_la_plaza, X.salida_de_la_plaza});
		if (X.tipo == 2) { EXPECT_EQ(X.surtidor, -1); }
	}
	// A pump is free 6 s after the car's stop, a charger 16 s after the charge; a bay only
	// once the car has reversed out.
	const auto compartido = [](const std::map<int32_t, std::vector<std::pair<double, double>>>& Usos, double Margen) {
		for (const auto& [Id, U] : Usos)
			for (size_t I = 1; I < U.size(); ++I) EXPECT_GE(U[I].first, U[I - 1].second + Margen - 1e-6) << Id << " " << I;
	};
	compartido(Surtidores, 6.0);
	compartido(Cargadores, 16.0);
	compartido(Plazas, 6.0);
	EXPECT_GT(Tipos[0], 0);
	EXPECT_GT(Tipos[1], 0);
	EXPECT_GT(Tipos[2], 0);
	EXPECT_GT(Tipos[3], 0);
	EXPECT_GT(Tipos[4], 0);
}

TEST(TraficoDelDiaEnElArea, TheVehiclesShownCarryTheirLegsAsAPlan)
{
	std::vector<VehiculoDelArea> Dia;
	trafico_del_dia_en_el_area(Dia, area(0x5eed), 12, 2020);
	const std::vector<VehiculoDeArea> V = vehiculos_del_area(area(0x5eed), 12, 2020);
	ASSERT_EQ(V.size(), Dia.size());
	for (size_t I = 0; I < V.size(); ++I)
	{
		SCOPED_TRACE(I);
		EXPECT_EQ(V[I].Tipo, Dia[I].tipo);
		EXPECT_EQ(V[I].Semilla, Dia[I].semilla);
		EXPECT_EQ(V[I].Plan.Inicio, Dia[I].inicio);
		EXPECT_EQ(V[I].Plan.Fin, Dia[I].fin);
		EXPECT_EQ(V[I].Plan.Tramos.size(), Dia[I].tramos.size());
		// Halfway through its window the vehicle is on its way.
		EstadoDeMarcha M;
		PlanDeMarcha::EstadoEn(M, V[I].Plan, 0.5 * (V[I].Inicio + V[I].Fin));
		EXPECT_TRUE(M.Activo);
	}
}

TEST(TraficoDelDiaEnElArea, QueuesWaitForEachCarAheadThenForTheHead)
{
	// Two cars ahead, leaving the head at 110 s and 130 s; the pump is free at 150 s.
	PlanDeMarcha P;
	P.Empezar(100.0);
	std::vector<double> Cola{110.0, 130.0};
	EXPECT_DOUBLE_EQ(P.EsperarEnLaCola(Cola, 150.0, {-12000.0, 5000.0}), 50.0);
	EXPECT_EQ(Cola, (std::vector<double>{110.0, 130.0, 150.0}));
	ASSERT_EQ(P.Tramos.size(), 5u); // stop, move up, stop, move up, stop at the head
	EXPECT_EQ(P.Tramos[0].Puntos.front().X, -12000.0 - 2 * 7000.0);
	EXPECT_EQ(P.Tramos[4].Puntos.front().X, -12000.0);
	// At the chargers the head is at (-28 m, edge + 52 m); an empty queue only waits there.
	const AreaDeServicio A = area(3);
	std::vector<double> Cargadores;
	PlanDeMarcha Q;
	Q.Empezar(0.0);
	EXPECT_DOUBLE_EQ(Q.EsperarEnLaColaDeCargadores(Cargadores, 30.0, A), 30.0);
	ASSERT_EQ(Q.Tramos.size(), 1u);
	EXPECT_EQ(Q.Tramos[0].Puntos.front().X, -28000.0);
	EXPECT_EQ(Q.Tramos[0].Puntos.front().Y, A.SemiAncho + 52000.0);
	EXPECT_EQ(Cargadores, (std::vector<double>{30.0}));
}

TEST(TraficoDelDiaEnElArea, WithEveryBayTakenACarDrivesStraightThrough)
{
	const AreaDeServicio A = area(5);
	DisposicionDelArea D;
	disposicion_del_area_de_servicio(D, A, 1996);
	ASSERT_GT(D.PlazasDeCoche.size(), D.PlazasDePersonal);
	OcupacionDelArea O;
	O.Plazas.assign(D.PlazasDeCoche.size(), 1.0e9); // none free today
	VehiculoDelArea V;
	V.tipo = 2;
	PlanDeMarcha P;
	P.Empezar(0.0);
	V.PlanearAparcamiento(P, A, D, O, {-170000.0, A.SemiAncho + 26000.0}, 8.3, 20.0);
	EXPECT_EQ(V.plaza, -1);
	EXPECT_EQ(V.tiempo_parado, 0.0);
	ASSERT_FALSE(P.Tramos.empty());
	// A free bay is taken and kept for the minutes, then freed 6 s after the car has reversed out.
	O.Plazas.assign(D.PlazasDeCoche.size(), -1.0e9);
	VehiculoDelArea W;
	PlanDeMarcha Q;
	Q.Empezar(0.0);
	W.PlanearAparcamiento(Q, A, D, O, {-170000.0, A.SemiAncho + 26000.0}, 8.3, 20.0);
	ASSERT_GE(W.plaza, 0);
	EXPECT_DOUBLE_EQ(W.tiempo_parado, 1200.0);
	EXPECT_GT(O.Plazas[size_t(W.plaza)], W.salida_de_la_plaza);
}
