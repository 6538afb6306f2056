/*
 * Flies the control law against the flight model and checks what it asks for and where the craft
 * ends up. The law turns an order and the current state into controls, the model advances on them,
 * and the next frame starts from the new state. The order also carries the law's memory between
 * frames, such as the collective and the autorotation phase, so one order object has to be kept
 * through a flight. Some tests call the law, or only its wish, on a state that stands still.
 */
#include "Helicopteros/ley_de_mando_de_helicoptero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena::aviacion;
namespace modo = mulvo::escena::aviacion::modo_de_helicoptero;

namespace
{
	constexpr double Pi = 3.14159265358979323846;

	EstadoDeHelicoptero colocado(std::string_view Clave, const EntornoDeVuelo& E)
	{
		EstadoDeHelicoptero S(*tipo_de_helicoptero(Clave));
		S.Colocar(0, 0, 0, E, 0.6 * S.tipo.Combustible, 90, false);
		return S;
	}

	// One frame of 1/60 s: the law once, then four sub-steps of the model; Visto sees each frame.
	template <typename F>
	void volar(EstadoDeHelicoptero& S, ConsignaDeHelicoptero& O, const EntornoDeVuelo& E, double Segundos, F&& Visto)
	{
		const double Dt = 1.0 / 60;
		for (int I = 0; I < int(Segundos * 60); ++I)
		{
			// The controls are held through the four sub-steps of 1/240 s. O is passed by
			// reference because the law writes its memory into it.
			const MandosDeHelicoptero M = ley_de_mando_de_helicoptero(O, S, E, Dt);
			for (int K = 0; K < 4; ++K) S.Avanzar(M, E, Dt / 4);
			// Called after the model has moved, so it sees the new state together with the
			// controls that led to it; returning true ends the flight early.
			if (Visto(M)) return;
		}
	}
}

TEST(LeyDeMandoDeHelicoptero, WhatEachModeAsksFor)
{
	const EntornoDeVuelo Llano;
	EstadoDeHelicoptero S = colocado("rx24", Llano);
	const double X0 = -S.abajo - S.tipo.AlturaDeTren; // -0.02: the gear sits in the ground
	S.abajo -= 20;                                   // 20 m up
	struct Caso
	{
		uint8_t Modo;
		double Norte, Este, Altitud, Velocidad;
		double Rapidez, Subida, Rumbo;
	};
	// 19.98 m above the ground, the height behind the expected climb rates.
	const double X = X0 + 20;
	// Target, height and speed ordered, then the ground speed, climb and heading expected. The
	// hover wants 0.6 x (3 - 19.98) = -10.2 m/s and is held at -1.5. A landing 200 m away is
	// slowed to sqrt(320), about 17.9 m/s, below the 30 ordered, and climbs towards 25 m: 0.5 x
	// 5.02 = 2.51, held at 2. Near the target the ordered heading of 0.3 stays; farther off, route
	// and landing point at the target. Mode 7 is no known mode and asks for a standstill.
	const Caso Casos[] = {
		{modo::Estacionario, 0, 0, 300, 0, 0, std::clamp(0.6 * (3 - X), -1.5, 2.5), 0.3},
		{modo::Estacionario, 100, 0, 300, 0, 3, -1.5, 0.3},
		{modo::Ruta, 10000, 0, 300, 46.3, 46.3, 4, 0},
		{modo::Ruta, 0, 1.5, 300, 46.3, 0.18, 4, 0.3},
		{modo::Aterrizaje, 0, 10, 300, 30, 4, -1.2, 0.3},
		{modo::Aterrizaje, 0, 200, 300, 30, std::sqrt(320.0), std::clamp(0.5 * (25 - X), -3.0, 2.0), Pi / 2},
		{modo::Autorrotacion, 0, 0, 300, 0, 33.43888888888889, 0, 0},
		{7, 500, 500, 300, 50, 0, 0, 0.3},
	};
	for (const Caso& C : Casos)
	{
		ConsignaDeHelicoptero O;
		O.modo = C.Modo;
		O.objetivo_norte = C.Norte;
		O.objetivo_este = C.Este;
		O.altitud = C.Altitud;
		O.velocidad = C.Velocidad;
		O.rumbo = 0.3;
		const DeseoDeHelicoptero D = deseo_de_helicoptero(O, S, Llano);
		// Only the size of the wished velocity is compared, not its direction.
		EXPECT_NEAR(std::hypot(D.Norte, D.Este), C.Rapidez, 1e-9) << int(C.Modo) << " " << C.Norte << " " << C.Este;
		EXPECT_NEAR(D.Subida, C.Subida, 1e-9) << int(C.Modo) << " " << C.Norte << " " << C.Este;
		EXPECT_NEAR(D.Rumbo, C.Rumbo, 1e-9) << int(C.Modo) << " " << C.Norte << " " << C.Este;
	}
	// Inside 15 m of the pad a landing sinks at 1.2 m/s down to 3 m, then at 0.5.
	ConsignaDeHelicoptero O;
	O.modo = modo::Aterrizaje;
	// 19.98 - 18.5 leaves 1.48 m, under the 3 m step.
	S.abajo += 18.5;
	EXPECT_NEAR(deseo_de_helicoptero(O, S, Llano).Subida, -0.5, 1e-12);
}

TEST(LeyDeMandoDeHelicoptero, AHoverOrderClimbsGentlyToItsHeightAndHoldsTheHeading)
{
	const EntornoDeVuelo Llano;
	for (const char* Clave : {"rx24", "ep138", "super_lince"})
	{
		EstadoDeHelicoptero S = colocado(Clave, Llano);
		ConsignaDeHelicoptero O;
		O.modo = modo::Estacionario;
		O.altura_estacionaria = 3;
		double Subida = 0;
		volar(S, O, Llano, 30, [&](const MandosDeHelicoptero&) {
			// Keeps the fastest climb of the flight, since the final state alone would not show an
			// overshoot.
			Subida = std::max(Subida, -S.v_abajo);
			return false;
		});
		const double X = S.AlturaSobreElSuelo(Llano);
		EXPECT_LE(Subida, 2.5 + 0.25) << Clave;
		EXPECT_NEAR(X, 3, 0.5) << Clave;
		// The remainder folds the heading into -Pi to Pi, so a value just under a full turn counts
		// as close to north.
		EXPECT_NEAR(std::remainder(S.actitud.Rumbo(), 2 * Pi), 0, 0.05) << Clave;
		EXPECT_LT(std::hypot(S.norte, S.este), 3) << Clave;
		EXPECT_EQ(S.accidente, 0) << Clave;
	}
}

TEST(LeyDeMandoDeHelicoptero, ShortOfPowerOrRotorSpeedTheCollectiveOnlyGoesDown)
{
	const EntornoDeVuelo Llano;
	struct Caso
	{
		double Regimen, Potencia;
	};
	for (const Caso C : {Caso{0.96, 0.5}, Caso{1.0, 0.96}, Caso{0.9, 1.2}})
	{
		EstadoDeHelicoptero S = colocado("bk115", Llano);
		S.abajo = -100;
		S.en_tierra = 0;
		S.v_abajo = 3; // sinking: the order wants more lift
		S.regimen = C.Regimen * S.tipo.Regimen;
		// Set after the height, because the power available depends on it.
		S.potencia_requerida = C.Potencia * S.PotenciaDisponible();
		ConsignaDeHelicoptero O;
		O.modo = modo::Actitud;
		O.subida = 4;
		O.memoria_de_colectivo = 0.5;
		// The model is not advanced, so the shortage lasts through all ten frames and the memory
		// must not rise in a single one.
		for (int I = 0; I < 10; ++I)
		{
			const double Antes = O.memoria_de_colectivo;
			const MandosDeHelicoptero M = ley_de_mando_de_helicoptero(O, S, Llano, 1.0 / 60);
			EXPECT_LE(O.memoria_de_colectivo, Antes) << C.Regimen << " " << C.Potencia;
			EXPECT_LE(M.Colectivo, Antes) << C.Regimen << " " << C.Potencia;
		}
	}
	// With margin the same order raises it.
	EstadoDeHelicoptero S = colocado("bk115", Llano);
	S.abajo = -100;
	S.en_tierra = 0;
	S.v_abajo = 3;
	ConsignaDeHelicoptero O;
	O.modo = modo::Actitud;
	O.subida = 4;
	O.memoria_de_colectivo = 0.5;
	ley_de_mando_de_helicoptero(O, S, Llano, 1.0 / 60);
	EXPECT_GT(O.memoria_de_colectivo, 0.5);
}

TEST(LeyDeMandoDeHelicoptero, ModesAboveFourStopInTheAirAndLandingsSettle)
{
	const EntornoDeVuelo Llano;
	EstadoDeHelicoptero S = colocado("bk115", Llano);
	ConsignaDeHelicoptero O;
	O.modo = modo::Estacionario;
	O.altura_estacionaria = 60;
	volar(S, O, Llano, 60, [](const MandosDeHelicoptero&) { return false; });
	// Forward at 20 m/s, then a mode of 5: it comes to rest in the air.
	O.modo = modo::Ruta;
	O.objetivo_norte = 5000;
	O.altitud = 80;
	// 40 s at 20 m/s cover at most about 800 m of the 5000, so the craft is still under way when
	// the mode changes.
	O.velocidad = 20;
	volar(S, O, Llano, 40, [](const MandosDeHelicoptero&) { return false; });
	EXPECT_GT(std::hypot(S.v_norte, S.v_este), 12);
	O.modo = 5;
	volar(S, O, Llano, 60, [](const MandosDeHelicoptero&) { return false; });
	EXPECT_LT(std::hypot(S.v_norte, S.v_este), 1.0);
	EXPECT_LT(std::abs(S.v_abajo), 0.3);
	EXPECT_GT(S.AlturaSobreElSuelo(Llano), 20);
	// Landing right here: down on its skids, softly, the collective lowered after.
	O.modo = modo::Aterrizaje;
	O.objetivo_norte = S.norte;
	O.objetivo_este = S.este;
	O.altitud = -S.abajo;
	// volar does not hand the controls back, so the callback keeps the latest ones for the check
	// after touchdown.
	MandosDeHelicoptero Ultimos;
	volar(S, O, Llano, 200, [&](const MandosDeHelicoptero& M) {
		Ultimos = M;
		return false;
	});
	EXPECT_EQ(S.en_tierra, 1);
	EXPECT_EQ(S.suceso, suceso::Toma);
	EXPECT_LT(S.velocidad_de_toma, 1.0);
	EXPECT_EQ(S.accidente, 0);
	EXPECT_LT(Ultimos.Colectivo, 0.05);
}

TEST(LeyDeMandoDeHelicoptero, AnAutorotationFromFiveHundredMetresFlaresLowAndLands)
{
	const EntornoDeVuelo Llano;
	EstadoDeHelicoptero S = colocado("bk115", Llano);
	S.abajo = -500;
	S.en_tierra = 0;
	// Placing leaves the craft standing on the ground; the flags are cleared to match the new
	// height.
	S.contactos = 0;
	S.v_norte = 30;
	S.motores_parados = int32_t(S.tipo.Motores);
	ConsignaDeHelicoptero O;
	O.modo = modo::Autorrotacion;
	O.objetivo_norte = 20000;
	O.memoria_de_colectivo = 0.4;
	// -1 means the flare has not begun. It stays so if the phase never changes, and the check for
	// a positive height then fails.
	double AlturaDeBengala = -1, Umbral = 0;
	MandosDeHelicoptero EnTierra;
	volar(S, O, Llano, 240, [&](const MandosDeHelicoptero& M) {
		if (O.fase_de_autorrotacion >= 1 && AlturaDeBengala < 0)
		{
			AlturaDeBengala = S.AlturaSobreElSuelo(Llano);
			// Taken in the first flare frame: a sink of 8 m/s gives 20 m, 2 m/s gives the lower
			// limit of 12. The law decided before the sub-steps changed the sink rate, hence the 1
			// m of margin below.
			Umbral = std::clamp(2.5 * S.v_abajo, 12.0, 30.0);
		}
		EnTierra = M;
		// Ends the flight once the craft is down and almost stopped, so EnTierra holds the
		// controls of that frame.
		return S.en_tierra && std::hypot(S.v_norte, S.v_este) < 0.5;
	});
	EXPECT_GT(AlturaDeBengala, 0);
	EXPECT_LE(AlturaDeBengala, Umbral + 1.0) << "the flare starts below clamp(2.5 x sink, 12, 30)";
	EXPECT_EQ(S.en_tierra, 1);
	EXPECT_EQ(EnTierra.Longitudinal, 0.15) << "cyclic held slightly back on the ground";
	EXPECT_EQ(EnTierra.Gases, 0);
}
