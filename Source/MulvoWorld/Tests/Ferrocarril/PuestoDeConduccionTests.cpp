/*
 * Drives a simulated train in small time steps and checks levers, safety systems, stops, automatic
 * driving and display. The Puesto fixture holds the seat, the driving state, the score sheet and
 * the surroundings; each Paso sets the lever, runs one step, collects its notices and moves the
 * clock on. The tests change the state between steps and then read notices and counters.
 * pulsar_el_pulsador stands for the button and is called between steps.
 */
#include "Ferrocarril/material_rodante.h"
#include "Ferrocarril/puesto_de_conduccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// A seat on a 10 km run with stops at 2.5, 5 and 7.5 km and the terminal, 4 minutes apart, from 10:00.
	struct Puesto
	{
		PuestoDeConduccion P;
		EstadoDeConduccion C;
		EvaluacionDeServicio Hoja;
		DinamicaDeTren D = dinamica_de_material(*material_rodante("electrica-269"), 20000.0);
		CircunstanciasDelPaso E;
		std::vector<std::string> Avisos;

		explicit Puesto(double Posicion = 0.0, double Velocidad = 0.0)
		{
			MarchaDeTren M;
			M.longitud = 10000.0;
			M.salida = 600.0;
			for (int32_t I = 1; I <= 4; ++I)
				M.paradas.push_back({2500.0 * I, 600.0 + 4.0 * I - 1.0, 600.0 + 4.0 * I, "Parada " + std::to_string(I)});
			empezar_a_conducir(P, C, Hoja, M, {0.25, 0.5, 0.75}, Posicion, Velocidad, 44.0);
			// Leaves the run without signals; the ASFA test lays its own.
			P.SenalesDeLaMarcha.clear();
			E.minuto = 600.0;
		}
		// The lever is written on every step, so a call without Adelante lets it go. Positive
		// values release the brake and then add traction, negative ones brake.
		void Paso(double Dt, double Adelante = 0.0)
		{
			P.MandoDeTraccion = Adelante;
			E.dt = Dt;
			const ResultadoDelPaso R = paso_de_conduccion(P, C, Hoja, D, E);
			Avisos.insert(Avisos.end(), R.avisos.begin(), R.avisos.end());
			// The clock moves on after the step, which therefore sees the minute at its start. Dt
			// is in seconds and ritmo multiplies it: 0.2 s at 10 adds 2 / 60 of a minute.
			E.minuto += Dt * E.ritmo / 60.0;
		}
		int32_t Veces(const std::string& Texto) const
		{
			// Looks for the text inside each notice, so part of a message is enough.
			return int32_t(std::count_if(Avisos.begin(), Avisos.end(), [&](const std::string& A) { return A.find(Texto) != std::string::npos; }));
		}
	};
}

TEST(PuestoDeConduccion, HeldLeversStepEveryQuarterSecond)
{
	Puesto T;
	ASSERT_EQ(T.C.PuntoDeFreno, 2);
	T.Paso(0.05, 1.0);
	EXPECT_EQ(T.C.PuntoDeFreno, 1) << "the first press acts at once";
	// Four steps make 0.2 s since the first press; the fifth reaches 0.25 s and moves the brake to
	// 0.
	for (int32_t I = 0; I < 4; ++I) T.Paso(0.05, 1.0);
	EXPECT_EQ(T.C.PuntoDeFreno, 1) << "0.2 s later nothing more";
	T.Paso(0.05, 1.0);
	EXPECT_EQ(T.C.PuntoDeFreno, 0);
	// Then one traction notch every 0.25 s up to 10.
	for (int32_t Notch = 1; Notch <= 10; ++Notch)
	{
		for (int32_t I = 0; I < 5; ++I) T.Paso(0.05, 1.0);
		EXPECT_EQ(T.C.PuntoDeTraccion, Notch);
	}
	// Another second of holding must not go beyond the top notch.
	for (int32_t I = 0; I < 20; ++I) T.Paso(0.05, 1.0);
	EXPECT_EQ(T.C.PuntoDeTraccion, 10);
}

TEST(PuestoDeConduccion, EmergencyByLeverAndItsReArming)
{
	struct Caso
	{
		double kmh;
		int32_t rearmadas;
	};
	for (const Caso K : {Caso{70.0, 1}, Caso{50.0, 0}})
	{
		Puesto T(100.0, K.kmh / 3.6);
		T.C.PuntoDeFreno = 5;
		// Two seconds of pulling back from brake 5 reach the emergency position, and the notice
		// must come once although the lever stays held.
		for (int32_t I = 0; I < 8; ++I) T.Paso(0.25, -1.0);
		EXPECT_TRUE(T.C.FrenoDeUrgencia);
		EXPECT_EQ(T.Veces("Freno de urgencia"), 1) << K.kmh;
		// The button re-arms only once the train stands.
		pulsar_el_pulsador(T.P, T.C, T.Hoja, T.Avisos);
		EXPECT_TRUE(T.C.FrenoDeUrgencia);
		// The lever is free here, and 40 s is a bound that keeps the loop from running on if the
		// train never stops.
		for (int32_t I = 0; I < 400 && T.P.EstadoConducido.velocidad > 0.0; ++I) T.Paso(0.1);
		pulsar_el_pulsador(T.P, T.C, T.Hoja, T.Avisos);
		EXPECT_FALSE(T.C.FrenoDeUrgencia);
		// Re-arming leaves brake 5 on, so the train stays put until the driver releases it.
		EXPECT_EQ(T.C.PuntoDeFreno, 5);
		EXPECT_EQ(T.Hoja.UrgenciasRearmadas, K.rearmadas) << K.kmh;
		EXPECT_EQ(T.Veces("Rearmas el freno: quita freno con W para salir"), 1);
	}
}

TEST(PuestoDeConduccion, DeadManWarnsAtSixtySecondsAndBrakesAtSixtyFive)
{
	Puesto T(100.0, 20.0 / 3.6);
	T.C.PuntoDeFreno = 0;
	T.C.PuntoDeTraccion = 1; // holds about 20 km/h on the level
	// 599 steps are 59.9 s. Two more are run because sums of 0.1 need not reach exactly 60 on step
	// 600.
	for (int32_t I = 0; I < 599; ++I) T.Paso(0.1);
	EXPECT_EQ(T.Veces("Hombre muerto: pulsa espacio"), 0);
	T.Paso(0.1);
	T.Paso(0.1);
	EXPECT_EQ(T.Veces("Hombre muerto: pulsa espacio"), 1);
	EXPECT_FALSE(T.C.FrenoDeUrgencia);
	// This comes to 65.1 s, past the braking limit, and the warning is not repeated.
	for (int32_t I = 0; I < 50; ++I) T.Paso(0.1);
	EXPECT_TRUE(T.C.FrenoDeUrgencia);
	EXPECT_EQ(T.Hoja.UrgenciasHombreMuerto, 1);
	EXPECT_EQ(T.Veces("Hombre muerto: pulsa espacio"), 1);

	// The fixture starts at a standstill with brake 2, and the clock of the dead man's pedal does
	// not run there.
	Puesto Parado;
	for (int32_t I = 0; I < 700; ++I) Parado.Paso(0.1);
	EXPECT_EQ(Parado.P.RelojDelHombreMuerto, 0.0);
	EXPECT_TRUE(Parado.Avisos.empty());
}

TEST(PuestoDeConduccion, AsfaAnnouncementsAreAcknowledgedInTimeAndBelow160)
{
	struct Caso
	{
		double kmh, pulsa; // when the button is pressed after the announcement (s), or never
		int32_t reconocidos, urgencias;
	};
	for (const Caso K : {Caso{100.0, 0.5, 1, 0}, Caso{170.0, 0.5, 0, 1}, Caso{100.0, -1.0, 0, 1}})
	{
		// Starting 1 m before the signal makes the first step cross it: 0.1 s at 100 km/h is 2.8
		// m.
		Puesto T(999.0, K.kmh / 3.6);
		T.C.PuntoDeFreno = 0;
		// The fixture's 44 m/s is 158 km/h, which the 170 case would exceed.
		T.C.VelocidadMaxima = 300.0 / 3.6;
		// The block after the signal at 1 km is held: an announcement of stop.
		T.P.SenalesDeLaMarcha = {SenalDeLinea{1000.0, 1, SenalDeBloqueo}, SenalDeLinea{2000.0, 1, SenalDeBloqueo}, SenalDeLinea{3000.0, 1, SenalDeBloqueo}};
		// The occupied stretch lies between the signals at 2 and 3 km, so the signal at 1 km
		// announces the stop. E holds just a pointer, so the list must outlive the steps.
		const std::vector<std::pair<double, double>> Ocupado = {{2100.0, 2200.0}};
		T.E.ocupados = &Ocupado;
		T.Paso(0.1);
		ASSERT_EQ(T.Veces("ASFA: anuncio de parada, pulsa espacio"), 1) << K.kmh;
		EXPECT_EQ(T.P.UltimoAspecto, 1);
		for (double S = 0.0; S < 4.0; S += 0.1)
		{
			// S builds up rounding, so the press is matched to within half a step, which picks a
			// single step. The loop's 4 s outlast the 3 s allowed.
			if (K.pulsa >= 0.0 && std::abs(S - K.pulsa) < 0.05) pulsar_el_pulsador(T.P, T.C, T.Hoja, T.Avisos);
			T.Paso(0.1);
		}
		EXPECT_EQ(T.Hoja.AnunciosReconocidos, K.reconocidos) << K.kmh;
		EXPECT_EQ(T.Hoja.UrgenciasASFA, K.urgencias) << K.kmh;
		EXPECT_EQ(T.Veces("ASFA: no reconociste en 3 s, urgencia"), K.urgencias) << K.kmh;
	}
}

TEST(PuestoDeConduccion, StopsAreJudgedByDistance)
{
	struct Caso
	{
		double posicion, velocidad; // m, m/s
		const char* aviso;
		bool puertas;
	};
	const Caso Casos[] = {
		{2488.0, 0.0, "Paras en Parada 1 a 12 m del punto (bien), -3 min. Puertas abiertas.", true},
		{2430.0, 0.0, "Paras en Parada 1 a 70 m del punto (corto), -3 min. Fuera del anden: las puertas no abren.", false},
		{2601.0, 10.0, "Te pasas Parada 1 sin parar", false},
	};
	for (const Caso& K : Casos)
	{
		Puesto T(0.0, K.velocidad);
		T.C.PuntoDeFreno = K.velocidad > 0.0 ? 0 : 5;
		// The train is built at 0 so that Parada 1 is its next stop, then moved. The 1 ms step
		// adds at most a centimetre, keeping the distances in the notices whole. The clock reads
		// 600 and arrival is 603, hence -3 min.
		T.P.EstadoConducido.posicion = K.posicion;
		T.Paso(0.001);
		ASSERT_EQ(T.Veces(K.aviso), 1) << K.aviso;
		EXPECT_EQ(T.P.PuertasAbiertas, K.puertas);
	}
	Puesto Pasada(0.0, 10.0);
	Pasada.C.PuntoDeFreno = 0;
	Pasada.P.EstadoConducido.posicion = 2601.0;
	Pasada.Paso(0.001);
	EXPECT_EQ(Pasada.Hoja.PasadasSinParar, 1);
	EXPECT_EQ(Pasada.P.SiguienteParada, 1u);
}

TEST(PuestoDeConduccion, TheAutomaticDriverWaitsThenStopsAtEveryStop)
{
	Puesto T;
	T.E.modo = 2;
	T.E.ritmo = 10.0;
	// Fifty steps of 0.2 s at rate 10 add 1.67 minutes, so the wait ends at 599.67, still before
	// the departure at 600.
	T.E.minuto = 598.0;
	// Before the departure minute it waits with brake 2.
	for (int32_t I = 0; I < 50; ++I) T.Paso(0.2);
	EXPECT_EQ(T.C.PuntoDeFreno, 2);
	EXPECT_EQ(T.C.PuntoDeTraccion, 0);
	EXPECT_EQ(T.P.EstadoConducido.velocidad, 0.0);
	for (int32_t I = 0; I < 20000 && !T.P.FinDelServicio; ++I) T.Paso(0.05);
	ASSERT_TRUE(T.P.FinDelServicio);
	EXPECT_EQ(T.Hoja.Paradas, 4);
	EXPECT_EQ(T.Hoja.AlPunto, 4);
	EXPECT_EQ(T.Hoja.PasadasSinParar, 0);
	EXPECT_LE(T.Hoja.Retraso, 1.0);
	EXPECT_EQ(T.Veces("Nota 100"), 1);
	// The same service with one stop passed takes 20.
	EvaluacionDeServicio Pasada = T.Hoja;
	Pasada.PasadasSinParar = 1;
	EXPECT_EQ(Pasada.Nota(), 80);
}

TEST(PuestoDeConduccion, DisplayLines)
{
	Puesto T(1200.0, 72.0 / 3.6);
	T.C.PuntoDeFreno = 0;
	T.C.PuntoDeTraccion = 6;
	T.P.AsfaPendiente = true;
	// 2500 - 1200 m gives the 1.30 km, minute 603 is 10:03, and 44 m/s shows as 158 km/h.
	const std::vector<std::string> L = lineas_del_puesto(T.P, T.C, "FERROVIAS", 3042, "Cerrato");
	ASSERT_EQ(L.size(), 4u);
	EXPECT_EQ(L[0], "Conduces el FERROVIAS 3042 a Cerrato");
	EXPECT_EQ(L[1], "72 km/h (maxima 158)  traccion 6/10");
	EXPECT_EQ(L[2], "Parada 1 a 1.30 km, llega 10:03");
	EXPECT_EQ(L[3], "ASFA: PULSA ESPACIO");
	T.C.FrenoDeUrgencia = true;
	EXPECT_EQ(lineas_del_puesto(T.P, T.C, "FERROVIAS", 3042, "Cerrato")[1], "72 km/h (maxima 158)  URGENCIA (parado, espacio rearma)");
}
