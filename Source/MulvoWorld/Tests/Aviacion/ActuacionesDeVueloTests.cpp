// Flight-engineer checks of the whole model on the catalogue types, flown at 240 Hz.
#include "Aviacion/equilibrio.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/velocidades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using namespace mulvo::escena::aviacion;

namespace
{
	// The loops below count in these steps: 240 * 60 of them make one minute.
	constexpr double Dt = 1.0 / 240;
	constexpr double Nudo = 1 / 1.9438444924406046;

	// Id has to be a key of the catalogue, because the result of the lookup is dereferenced at
	// once.
	const TipoDeAvion& Tipo(std::string_view Id) { return *modelo_de_avion_por_clave(Id); }

	// Half the useful load in fuel, as far as the tanks take it, the rest payload.
	Configuracion AMasaMaxima(const TipoDeAvion& T)
	{
		Configuracion C;
		// With a useful load of 400 and tanks for 150, fuel is 150 and payload 250. The total is
		// the maximum mass either way.
		C.combustible = std::min(T.CombustibleMaximo, (T.MasaMaxima - T.MasaVacia) / 2);
		C.carga = T.MasaMaxima - T.MasaVacia - C.combustible;
		return C;
	}

	// Kinetic, potential and rotational energy together. The third position axis points down, so
	// height is -posicion[2] and the potential term carries a minus sign.
	double Energia(const Avion& A)
	{
		const TipoDeAvion& T = *A.tipo;
		const double M = A.Masa();
		const double Bk = T.Envergadura * T.RadioDeGiroAlabeo, Lk = T.Longitud * T.RadioDeGiroCabeceo;
		const double Zk = (T.Longitud + T.Envergadura) * T.RadioDeGiroGuinada;
		// Inertias come from dimensionless radii of gyration. Zk uses the sum of length and span
		// instead of their mean, so its square is four times too large and the divisor is 16, not
		// 4.
		const double Ixx = M * Bk * Bk / 4, Iyy = M * Lk * Lk / 4, Izz = M * Zk * Zk / 16;
		const Vector3& V = A.velocidad;
		const Vector3& W = A.velocidad_angular;
		return 0.5 * M * (V[0] * V[0] + V[1] * V[1] + V[2] * V[2]) - M * 9.80665 * A.posicion[2] +
		       0.5 * (Ixx * W[0] * W[0] + Iyy * W[1] * W[1] + Izz * W[2] * W[2]);
	}
}

TEST(ActuacionesTest, TrimmedLevelFlightHoldsForAMinute)
{
	// The single-engine type leans on its slipstream over the tail: the trim must
	// balance the thrust it flies with.
	struct Caso { std::string_view Id; double Altitud, Velocidad; };
	const double Crucero = 0.78 * atmosfera_estandar(10668, 0).velocidad_del_sonido;
	for (const Caso C : {Caso{"monomotor_ala_alta", 1000, 55}, Caso{"bimotor_piston", 1000, 80}, Caso{"pasillo_unico", 10668, Crucero}})
	{
		const TipoDeAvion& T = Tipo(C.Id);
		Avion A(T);
		const Configuracion Conf = AMasaMaxima(T);
		const Equilibrio E = equilibrar(A, Conf, C.Altitud, C.Velocidad, 0);
		ASSERT_EQ(E.valido, 1) << C.Id;
		// The trimmed incidence places the aircraft, and the trimmed throttle goes both to the
		// aircraft and to the controls, so the run starts in balance.
		A.ColocarEnElAire(0, 0, -C.Altitud, 1.0, C.Velocidad, E.incidencia, Conf.combustible, Conf.carga);
		A.gases = E.gases;
		Mandos M;
		M.profundidad = E.profundidad;
		M.gases = E.gases;
		const Entorno En;
		double Altura = 0, Velocidad = 0;
		for (int I = 0; I < 240 * 60; ++I)
		{
			A.Paso(M, En, Dt);
			// The largest deviation of the whole minute is kept, so a swing that returns to the
			// start by the end still counts.
			Altura = std::max(Altura, std::abs(-A.posicion[2] - C.Altitud));
			Velocidad = std::max(Velocidad, std::abs(A.velocidad_verdadera - C.Velocidad));
		}
		EXPECT_LT(Altura, 3) << C.Id;
		EXPECT_LT(Velocidad, 0.5) << C.Id;
	}
}

TEST(ActuacionesTest, StallSpeedsMatchThePublishedFigures)
{
	struct Caso { std::string_view Id; double VS1, VS0; }; // kt, 0 when not published
	const Caso Casos[] = {{"monomotor_ala_alta", 53, 48}, {"biplaza_de_escuela", 48, 43}, {"planeador_biplaza", 35.1, 0}, {"bimotor_piston", 0, 73}};
	for (const Caso& C : Casos)
	{
		const TipoDeAvion& T = Tipo(C.Id);
		const Velocidades V = velocidades_para_masa(T, T.MasaMaxima);
		if (C.VS1 > 0)
		{
			// The ratio allows 5 percent: for 53 kt anything from 50.35 to 55.65 passes.
			EXPECT_NEAR(V.perdida_limpio / (C.VS1 * Nudo), 1, 0.05) << C.Id;
		}
		if (C.VS0 > 0)
		{
			EXPECT_NEAR(V.perdida_aterrizaje / (C.VS0 * Nudo), 1, 0.05) << C.Id;
		}
	}
}

TEST(ActuacionesTest, IdleDecelerationStallsNearTheCleanStallSpeed)
{
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	Avion A(T);
	const Configuracion C = AMasaMaxima(T);
	const Equilibrio E = equilibrar(A, C, 1000, 50, 0);
	A.ColocarEnElAire(0, 0, -1000, 0, 50, E.incidencia, C.combustible, C.carga);
	A.gases = E.gases;
	const Velocidades V = velocidades_para_masa(T, A.Masa());
	// The law holds 1000 m with the throttle closed, so speed bleeds off until the wing stalls.
	LeyDeMando L;
	L.modo_vertical = 2;
	L.altitud = 1000;
	L.limite_vertical = 5.08;
	L.modo_lateral = 2;
	L.gases = 0;
	const Mandos Piloto;
	const Entorno En;
	bool Perdida = false;
	// Stops at the first stalled step, so the speed read afterwards is the one at the stall; 120
	// seconds is the limit if none comes.
	for (int I = 0; I < 240 * 120 && !Perdida; ++I)
	{
		A.Paso(ley_de_mando(L, A, En, Dt, Piloto), En, Dt);
		Perdida = A.en_perdida;
	}
	ASSERT_TRUE(Perdida);
	EXPECT_NEAR(A.velocidad_calibrada / V.perdida_limpio, 1, 0.05);
	EXPECT_NEAR(-A.posicion[2], 1000, 15); // the law held the height down to the stall
}

TEST(ActuacionesTest, UnpoweredFlightNeverGainsEnergy)
{
	const TipoDeAvion& T = Tipo("planeador_biplaza");
	Avion A(T);
	A.ColocarEnElAire(0, 0, -1000, 0.5, 30, 0.05, 0, 180);
	A.velocidad_angular = {0.3, 0.1, -0.05};
	Mandos M;
	M.alerones = 0.2;
	M.profundidad = 0.1;
	M.direccion = -0.1;
	const Entorno En;
	const double Inicial = Energia(A);
	// Subida starts below any real change, so the first step replaces it.
	double Antes = Inicial, Subida = -1;
	for (int I = 0; I < 240 * 60; ++I)
	{
		A.Paso(M, En, Dt);
		const double Ahora = Energia(A);
		// Energy is compared step by step, because a gain in one step could hide behind the losses
		// of the whole minute. Dividing by the initial energy makes the 1e-7 limit, left for
		// rounding, independent of the mass.
		Subida = std::max(Subida, (Ahora - Antes) / Inicial);
		Antes = Ahora;
	}
	EXPECT_LE(Subida, 1e-7);
	EXPECT_EQ(A.accidentado, 0);
	EXPECT_LT(Antes, Inicial);
}

TEST(ActuacionesTest, AutopilotClimbsAndTurnsToTheSelection)
{
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	Avion A(T);
	Configuracion C;
	C.combustible = 100;
	C.carga = T.MasaMaxima - T.MasaVacia - 100;
	const double Altitud = 3300 * 0.3048;
	const Equilibrio E = equilibrar(A, C, Altitud, 55, 0);
	A.ColocarEnElAire(0, 0, -Altitud, 0, 55, E.incidencia, C.combustible, C.carga);
	A.gases = E.gases;
	Mandos M;
	M.profundidad = E.profundidad;
	M.gases = E.gases;
	const Entorno En;
	A.Paso(M, En, Dt);

	PilotoAutomatico P;
	P.velocidades = velocidades_para_masa(T, A.Masa());
	ASSERT_TRUE(P.Conectar(A));
	// Connecting takes the present height as the selected one, in feet: 1005.84 m must read
	// exactly 3300, even after a step of flight.
	ASSERT_EQ(P.altitud, 3300);
	P.altitud = 4300;
	P.rumbo = 270;
	P.autogases = 1;
	double Alabeo = 0;
	for (int I = 0; I < 240 * 300; ++I)
	{
		A.Paso(P.Mandar(A, En, Dt, M), En, Dt);
		// The absolute value covers a turn to either side.
		Alabeo = std::max(Alabeo, std::abs(A.actitud.Alabeo()) * 180 / 3.141592653589793);
	}
	EXPECT_NEAR(-A.posicion[2] * 3.280839895013123, 4300, 20);
	// The test never sets a speed, so the autothrottle is held to whatever the autopilot itself
	// has selected.
	EXPECT_NEAR(A.velocidad_calibrada * 1.9438444924406046, P.velocidad, 2);
	EXPECT_NEAR(rumbo_en_grados(A.actitud.Rumbo()), 270, 1);
	EXPECT_LE(Alabeo, 26);
	EXPECT_EQ(P.modo, 0);
}
