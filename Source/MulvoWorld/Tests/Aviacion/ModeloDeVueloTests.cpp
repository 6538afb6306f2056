/*
 * Exercises the aeroplane flight model at two levels. Some tests place an Avion and call a single
 * force routine (Aerodinamica, Empuje or Ruedas), which writes into an Esfuerzos; others run whole
 * steps with Paso at 240 Hz and read the state it leaves. An aircraft has to be placed on the
 * ground or in the air first, and fields such as gear, throttle or velocity are overridden after
 * that, since placing sets them. World axes are north, east and down, so a height of 1000 m is a
 * third coordinate of -1000. Reference speeds and a colour conversion are checked as plain
 * functions.
 */
#include "Aviacion/avion.h"
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/velocidades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.141592653589793;
	// At this step 240 * n calls of Paso make n seconds, which is how the loops below state their
	// length.
	constexpr double Dt = 1.0 / 240;

	// The lookup result is dereferenced without a check, so the key must exist in the catalogue.
	const TipoDeAvion& Tipo(std::string_view Id) { return *modelo_de_avion_por_clave(Id); }
}

TEST(AerodinamicaTest, NoAirForceBelowHalfAMetrePerSecond)
{
	Avion A(Tipo("monomotor_ala_alta"));
	A.ColocarEnElAire(0, 0, -1000, 0, 0, 0, 50, 100);
	Mandos M;
	M.profundidad = 1;
	Entorno En;
	Esfuerzos E;
	A.Aerodinamica(M, En, atmosfera_estandar(1000, 0), E);
	EXPECT_EQ(A.velocidad_calibrada, 0);
	EXPECT_EQ(A.mach, 0);

	// The speed is sqrt(0.09 + 0.04 + 0.09) = 0.47 m/s, just under the limit. Incidence and
	// sideslip are set to 1 first to show that the call resets them and does not merely leave them
	// alone; full elevator shows that no control moment gets through either.
	A.velocidad = {0.3, 0.2, 0.3};
	A.incidencia = A.derrape = 1;
	A.Aerodinamica(M, En, atmosfera_estandar(1000, 0), E);
	EXPECT_EQ(A.incidencia, 0);
	EXPECT_EQ(A.derrape, 0);
	for (int I = 0; I < 3; ++I)
	{
		EXPECT_EQ(E.fuerza_aerodinamica[size_t(I)], 0);
		EXPECT_EQ(E.momento_aerodinamico[size_t(I)], 0);
	}
}

TEST(AerodinamicaTest, FlapRowsInterpolateAndHoldAtTheEnds)
{
	const TipoDeAvion& T = Tipo("biplaza_de_escuela"); // rows at 0, 10, 20, 30
	EXPECT_EQ(fila_de_flaps(T, -5), T.Flaps[0]);
	EXPECT_EQ(fila_de_flaps(T, 35), T.Flaps[3]);
	// 15 degrees lies halfway between the rows at 10 and 20, so each increment must be the plain
	// mean of those two.
	const PosicionDeFlap Medio = fila_de_flaps(T, 15);
	EXPECT_EQ(Medio.Grados, 15);
	EXPECT_NEAR(Medio.IncCLMax, (T.Flaps[1].IncCLMax + T.Flaps[2].IncCLMax) / 2, 1e-12);
	EXPECT_NEAR(Medio.IncCm, (T.Flaps[1].IncCm + T.Flaps[2].IncCm) / 2, 1e-12);

	// Far past the stall the curve is the flat plate.
	const double Alfa = 1.2;
	// At 1.2 rad the straight line would give 0.3 + 4.6 * 1.2 = 5.82, while the plate gives about
	// 0.63. The plate term is odd in the angle, so the negative side mirrors it with the sign
	// changed. At 0.05 rad the blend has hardly begun and the line's 0.53 holds.
	EXPECT_NEAR(coeficiente_de_sustentacion(0.3, 4.6, Alfa, 0.25), 2 * std::sin(Alfa) * std::sin(Alfa) * std::cos(Alfa), 1e-9);
	EXPECT_NEAR(coeficiente_de_sustentacion(0.3, 4.6, -Alfa, 0.25), -2 * std::sin(Alfa) * std::sin(Alfa) * std::cos(Alfa), 1e-9);
	EXPECT_NEAR(coeficiente_de_sustentacion(0.3, 4.6, 0.05, 0.25), 0.3 + 4.6 * 0.05, 1e-4);
}

TEST(AerodinamicaTest, GroundEffect)
{
	// The same flight state over ground far below, with the wheels on the ground, and
	// one span above it.
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	// The aircraft stays at 1000 m and the ground is moved instead, so that air density and speed
	// are identical in all three runs and only the height of the wheels differs.
	const auto Evaluar = [&](double AlturaSobreLasRuedas) {
		Avion A(T);
		A.ColocarEnElAire(0, 0, -1000, 0, 50, 0.05, 50, 100);
		Entorno En;
		En.altura_del_suelo = [&](double, double) { return 1000 - T.AlturaDeTren - AlturaSobreLasRuedas; };
		Esfuerzos E;
		A.Aerodinamica(Mandos{}, En, atmosfera_estandar(1000, 0), E);
		return E;
	};
	const Esfuerzos Libre = Evaluar(5000), Suelo = Evaluar(0), Envergadura = Evaluar(T.Envergadura);
	// Induced drag CL^2 / (pi e AR), with the aspect ratio as span squared over wing area. It uses
	// the free-air lift coefficient.
	const double Inducida = Libre.coeficiente_de_sustentacion * Libre.coeficiente_de_sustentacion /
	                        (Pi * T.FactorDeOswald * T.Envergadura * T.Envergadura / T.SuperficieAlar);
	EXPECT_GT(Suelo.coeficiente_de_sustentacion, Libre.coeficiente_de_sustentacion);
	// The lift slope grows by 12 % with the wheels on the ground. The aircraft flies level with
	// its nose at 0.05 rad, so that is also its incidence and the gain is 0.12 * CLAlfa * 0.05.
	EXPECT_NEAR(Suelo.coeficiente_de_sustentacion - Libre.coeficiente_de_sustentacion, 0.12 * T.CLAlfa * 0.05, 1e-3);
	// The whole induced part vanishes at wheel height. It is the part worked out from the lift
	// before the ground raised it; taking the raised coefficient would miss the 1e-12 tolerance.
	EXPECT_NEAR(Suelo.coeficiente_de_resistencia, Libre.coeficiente_de_resistencia - Inducida, 1e-12);
	// Exact equality: from one span up the correction has to be absent, not just small.
	EXPECT_EQ(Envergadura.coeficiente_de_sustentacion, Libre.coeficiente_de_sustentacion);
	EXPECT_EQ(Envergadura.coeficiente_de_resistencia, Libre.coeficiente_de_resistencia);
}

TEST(EmpujeTest, StaticThrustOfJetsAndPropellers)
{
	// A jet at rest: n T0 p / 101325 while the ram temperature ratio stays below 1.
	const TipoDeAvion& Jet = Tipo("pasillo_unico");
	for (double H : {0.0, 1000.0, 5000.0})
	{
		Avion A(Jet);
		A.ColocarEnElAire(0, 0, -H, 0, 0, 0, 1000, 0);
		// Empuje takes no Mandos, so the throttle it sees is the one held by the aircraft.
		A.gases = 1;
		Esfuerzos E;
		const Atmosfera Aire = atmosfera_estandar(H, 0);
		A.Empuje(Aire, E);
		// Thrust follows pressure alone here: at 5000 m the standard pressure is about 0.53 of sea
		// level, and so is the thrust.
		EXPECT_NEAR(E.empuje[0], Jet.NumMotores * Jet.EmpujePorMotor * Aire.presion / 101325, 1e-6) << H;
	}

	// A propeller at rest settles on the momentum-theory static thrust T^1.5 = Pu sqrt(2 rho A).
	const TipoDeAvion& Helice = Tipo("monomotor_ala_alta");
	Avion A(Helice);
	A.ColocarEnElAire(0, 0, 0, 0, 0, 0, 50, 0);
	A.gases = 1;
	Esfuerzos E;
	const Atmosfera Aire = atmosfera_estandar(0, 0);
	A.Empuje(Aire, E);
	// At rest 0.55 * 0.8 = 0.44 of the engine's power becomes useful. Speed is zero, so thrust
	// cannot come from power over speed and has to take this finite limit.
	const double Pu = 0.55 * 0.8 * Helice.PotenciaPorMotor;
	const double Disco = Pi / 4 * Helice.DiametroDeHelice * Helice.DiametroDeHelice;
	// Compared as a ratio to 1, so the tolerance does not depend on the size of the engine.
	EXPECT_NEAR(std::pow(E.empuje[0], 1.5) / (Pu * std::sqrt(2 * Aire.densidad * Disco)), 1, 1e-9);

	// No engine, or no fuel: no thrust.
	for (std::string_view Id : {"planeador_biplaza", "monomotor_ala_alta", "pasillo_unico"})
	{
		Avion B(Tipo(Id));
		B.ColocarEnElAire(0, 0, 0, 0, 50, 0, 0, 0);
		B.gases = 1;
		Esfuerzos F;
		B.Empuje(Aire, F);
		EXPECT_EQ(F.empuje[0], 0) << Id;
	}
}

TEST(EmpujeTest, PropellerAtRestAndIdleStaysFinite)
{
	// Throttle 0 with no idle fraction and no speed: no power, and so no thrust.
	for (std::string_view Id : {"ultraligero", "biplaza_de_escuela", "monomotor_ala_alta", "bimotor_piston", "utilitario_turbohelice",
	                            "turbohelice_regional"})
	{
		const TipoDeAvion& T = Tipo(Id);
		Avion A(T);
		Entorno En;
		A.ColocarEnTierra(0, 0, 0, En, T.CombustibleMaximo / 2, 0);
		Mandos M;
		M.tren_abajo = 1;
		// Five seconds are enough for a bad thrust value to spread: it would enter the velocity
		// and then the position, and stay there. The aircraft must also rest quietly on all three
		// wheels, without creeping or bouncing off its struts.
		for (int I = 0; I < 240 * 5; ++I) A.Paso(M, En, Dt);
		EXPECT_TRUE(std::isfinite(A.empuje)) << Id;
		for (int I = 0; I < 3; ++I)
		{
			EXPECT_TRUE(std::isfinite(A.posicion[size_t(I)])) << Id;
			EXPECT_NEAR(A.velocidad[size_t(I)], 0, 0.01) << Id;
		}
		EXPECT_EQ(A.accidentado, 0) << Id;
		EXPECT_EQ(A.ruedas_en_tierra, 3) << Id;
	}
}

TEST(TrenTest, WheelsFromTheType)
{
	TipoDeAvion T; // d 1, s 0.1, a 0.3, b 1.5
	T.MasaVacia = 800;
	T.MasaMaxima = 1000;
	T.SuperficieAlar = 16;
	T.Envergadura = 10;
	T.Longitud = 8;
	T.CuerdaMedia = 1.5;
	Avion A(T);
	const double W = 1000 * 9.80665;
	// Stiffness times the 0.1 m static compression is the load on a wheel. Moments about the
	// centre of mass give the nose 0.3 / (0.3 + 1.5) = 1/6 of the weight, and each main wheel half
	// of the remaining 5/6, that is 5/12.
	EXPECT_NEAR(A.ruedas[2].rigidez * 0.1, W / 6, 1e-6); // the nose wheel carries a sixth
	EXPECT_NEAR(A.ruedas[0].rigidez * 0.1, W * 5 / 12, 1e-6);
	EXPECT_EQ(A.ruedas[0].posicion[0], -0.3);
	EXPECT_EQ(A.ruedas[1].posicion[1], 1.25);
	EXPECT_EQ(A.ruedas[2].posicion[0], 1.5);
	EXPECT_TRUE(A.ruedas[0].con_freno && A.ruedas[1].con_freno && A.ruedas[2].orientable);
	Entorno En;
	// The returned down coordinate is minus the gear height less the static compression, -(1 -
	// 0.1) = -0.9, so the struts already carry the weight when the first step runs.
	EXPECT_NEAR(A.ColocarEnTierra(5, 6, 0, En, 0, 0), -0.9, 1e-12);
	EXPECT_EQ(A.actitud.Cabeceo(), 0);
	EXPECT_EQ(A.en_tierra, 1);

	// A tail wheel sits the nose up: atan2(0.35, 5), about 4 degrees.
	T.Tren = DisposicionDeTren::RuedaDeCola;
	T.DistanciaTrenPrincipal = 1;
	T.DistanciaRuedaAuxiliar = 4;
	Avion B(T);
	// Body x points forward, so with a tail wheel the signs swap: the main wheels are 1 m ahead of
	// the centre of mass and the tail wheel 4 m behind it. Those 5 m are the base of the pitch
	// angle below.
	EXPECT_EQ(B.ruedas[0].posicion[0], 1);
	EXPECT_EQ(B.ruedas[2].posicion[0], -4);
	En.altura_del_suelo = [](double, double) { return 100.0; };
	EXPECT_NEAR(B.ColocarEnTierra(0, 0, 0, En, 0, 0), 0.1 - 101, 1e-12);
	EXPECT_NEAR(B.actitud.Cabeceo(), std::atan2(0.35, 5), 1e-12);
	EXPECT_NEAR(B.actitud.Cabeceo() * 180 / Pi, 4.0, 0.01);

	// A single main wheel: an ignored second leg and a shorter nose skid with a tenth.
	T.Tren = DisposicionDeTren::RuedaUnica;
	Avion C(T);
	EXPECT_NEAR(C.ruedas[0].rigidez * 0.1, 0.9 * W, 1e-6);
	// The second leg keeps its place in the array, so indices stay valid, but with no stiffness it
	// cannot push.
	EXPECT_EQ(C.ruedas[1].rigidez, 0);
	EXPECT_NEAR(C.ruedas[2].rigidez * 0.1, 0.1 * W, 1e-6);
	EXPECT_NEAR(C.ruedas[2].posicion[2], 0.85, 1e-12);
	EXPECT_FALSE(C.ruedas[2].orientable || C.ruedas[2].con_freno);

	// In the air a retractable gear starts up, at half throttle.
	Avion D(Tipo("bimotor_piston"));
	D.ColocarEnElAire(1, 2, -300, 1, 70, 0.05, 100, 100);
	EXPECT_EQ(D.tren, 0);
	EXPECT_EQ(D.gases, 0.5);
	EXPECT_EQ(D.en_tierra, 0);
	// The north part of 70 m/s on a heading of 1 rad is about 37.8. The 0.05 rad of pitch does not
	// tilt the velocity, which is why it acts as incidence.
	EXPECT_NEAR(D.velocidad[0], 70 * std::cos(1.0), 1e-12);
}

namespace
{
	// An aircraft level and still, a millimetre into the ground at a point of its
	// body, sinking at a given rate.
	Avion Tocando(const TipoDeAvion& T, const Vector3& Punto, double Alabeo, double Hundimiento)
	{
		Avion A(T);
		A.ColocarEnElAire(0, 0, 0, 0, 0, 0, 10, 0);
		A.actitud = Actitud::DesdeAngulos(Alabeo, 0, 0);
		// The ground is at 0 and down is positive, so the point's turned offset is taken away to
		// leave it at +0.001. A point 1 m below the origin with no bank puts the aircraft at
		// -0.999. The attitude must be set first, because the offset depends on it.
		A.posicion[2] = 0.001 - A.actitud.GirarAlMundo(Punto)[2];
		A.velocidad = {0, 0, Hundimiento};
		return A;
	}
}

TEST(PasoTest, TouchDownClasses)
{
	const TipoDeAvion& Fijo = Tipo("monomotor_ala_alta");
	const TipoDeAvion& Retractil = Tipo("bimotor_piston");
	const double HRetractil = Retractil.AlturaDeTren - Retractil.CompresionDeAmortiguador;
	struct Caso
	{
		const TipoDeAvion* T;
		bool TrenArriba;
		double Hundimiento;
		std::string_view Clase;
		bool Accidente;
	};
	// Each pair sits on either side of a limit, and the limits belong to the milder class: 3.05
	// m/s is still a normal touchdown and 6.1 still a hard one. With the gear up there is no hard
	// class, only a belly landing or an accident.
	const Caso Casos[] = {
		{&Fijo, false, 3.05, "toma", false},       {&Fijo, false, 3.06, "toma dura", false},
		{&Fijo, false, 6.1, "toma dura", false},   {&Fijo, false, 6.11, "accidente", true},
		{&Retractil, true, 6.0, "de panza", false}, {&Retractil, true, 6.2, "accidente", true},
	};
	for (const Caso& C : Casos)
	{
		// With the gear up the lowest point is the belly, at 0.55 of the loaded gear height; with
		// it down, the wheels at full gear height.
		const Vector3 Punto = C.TrenArriba ? Vector3{0, 0, 0.55 * HRetractil} : Vector3{0, 0, C.T->AlturaDeTren};
		Avion A = Tocando(*C.T, Punto, 0, C.Hundimiento);
		// Gear and lever are set alike, so the gear does not travel during the step.
		A.tren = C.TrenArriba ? 0 : 1;
		Mandos M;
		M.tren_abajo = C.TrenArriba ? 0 : 1;
		A.Paso(M, Entorno{}, Dt);
		EXPECT_EQ(A.estado_de_toma, C.Clase) << C.Hundimiento;
		EXPECT_EQ(A.accidentado, C.Accidente ? 1 : 0) << C.Hundimiento;
		// The recorded rate is exactly the one before the step, so it is taken before the ground's
		// push slows the aircraft.
		EXPECT_EQ(A.velocidad_de_toma, C.Hundimiento);
		EXPECT_EQ(A.en_tierra, 1);
	}

	// A wing tip on the ground past 60 degrees of bank.
	const double B = Fijo.Envergadura;
	const Vector3 Punta{0, B / 2, Fijo.AlturaDeTren - Fijo.CompresionDeAmortiguador - 0.06028966860565265 * B};
	for (double Grados : {59.0, 61.0})
	{
		// No sink at all, so the bank angle alone decides: at 59 degrees the tip touches without
		// any consequence, at 61 the aircraft has rolled over.
		Avion A = Tocando(Fijo, Punta, Grados * Pi / 180, 0);
		A.Paso(Mandos{}, Entorno{}, Dt);
		EXPECT_EQ(A.toca_plano, 1);
		EXPECT_EQ(A.accidentado, Grados > 60 ? 1 : 0);
		EXPECT_EQ(A.estado_de_toma, Grados > 60 ? "vuelco" : "");
	}
}

TEST(PasoTest, GearStaysDownOnTheWheelsAndOnlyDownGearTouches)
{
	const TipoDeAvion& T = Tipo("bimotor_piston");
	Avion A(T);
	Entorno En;
	A.ColocarEnTierra(0, 0, 0, En, 100, 0);
	Mandos M; // lever up
	for (int I = 0; I < 240 * 3; ++I) A.Paso(M, En, Dt);
	// Weight on the wheels overrides the lever. At the 8 s full travel, three seconds would
	// otherwise have brought the gear down to 1 - 3/8 = 0.625.
	EXPECT_GT(A.tren, 0.999);
	EXPECT_EQ(A.ruedas_en_tierra, 3);
	EXPECT_EQ(A.accidentado, 0);

	// Gear below 0.98: no wheel counts or pushes.
	A.tren = 0.97;
	Esfuerzos E;
	A.Ruedas(M, En, Dt, E);
	EXPECT_EQ(A.ruedas_en_tierra, 0);
	EXPECT_EQ(E.fuerza_del_suelo[2], 0);

	// In the air the lever raises it in 8 s.
	A.ColocarEnElAire(0, 0, -500, 0, 70, 0.05, 100, 0);
	// Placing in the air starts this type with its gear up, so it is put down again before the
	// lever, still up, raises it: 4 of 8 s leave it at 0.5.
	A.tren = 1;
	for (int I = 0; I < 240 * 4; ++I) A.Paso(M, En, Dt);
	EXPECT_NEAR(A.tren, 0.5, 1e-9);
}

TEST(PasoTest, ZeroTimeStepMovesNothingAndFuelStopsAtZero)
{
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	Avion A(T);
	A.ColocarEnElAire(0, 0, -1000, 0, 50, 0.05, 50, 100);
	A.velocidad_angular = {0.1, 0.1, 0.1};
	const Avion Antes = A;
	Mandos M;
	M.gases = 1;
	A.Paso(M, Entorno{}, 0);
	EXPECT_EQ(A.posicion, Antes.posicion);
	EXPECT_EQ(A.velocidad, Antes.velocidad);
	EXPECT_EQ(A.velocidad_angular, Antes.velocidad_angular);
	// A rate is a change divided by the time step, so a step of 0 needs its own answer; 0 keeps
	// infinities and NaN out of later steps.
	EXPECT_EQ(A.ritmo_de_incidencia, 0);
	EXPECT_EQ(A.combustible, 50);

	// Less fuel than one step burns at full throttle: the tank must stop at 0 and not go negative.
	// Only the following step is required to give no thrust.
	A.combustible = 1e-7;
	A.gases = 1;
	A.Paso(M, Entorno{}, Dt);
	EXPECT_EQ(A.combustible, 0);
	A.Paso(M, Entorno{}, Dt);
	EXPECT_EQ(A.empuje, 0);

	Avion Planeador(Tipo("planeador_biplaza"));
	Planeador.ColocarEnElAire(0, 0, -1000, 0, 30, 0.05, 0, 100);
	Planeador.Paso(M, Entorno{}, Dt);
	EXPECT_EQ(Planeador.combustible, 0);
	EXPECT_EQ(Planeador.empuje, 0);
}

TEST(VelocidadesTest, FactorsByEngineAndMass)
{
	struct Caso { std::string_view Id; double Rotacion, Seguro, Aproximacion; };
	for (const Caso C : {Caso{"bimotor_piston", 1.05, 1.3, 1.3}, Caso{"turbohelice_regional", 1.08, 1.2, 1.23},
	                     Caso{"pasillo_unico", 1.08, 1.2, 1.23}, Caso{"monomotor_ala_alta", 1.05, 1.3, 1.3}})
	{
		const TipoDeAvion& T = Tipo(C.Id);
		const Velocidades V = velocidades_para_masa(T, T.MasaMaxima);
		EXPECT_NEAR(V.rotacion / V.perdida_despegue, C.Rotacion, 1e-12) << C.Id;
		EXPECT_NEAR(V.despegue_seguro / V.perdida_despegue, C.Seguro, 1e-12) << C.Id;
		EXPECT_NEAR(V.aproximacion / V.perdida_aterrizaje, C.Aproximacion, 1e-12) << C.Id;
		// Both speeds take the larger of two rules. With a clean stall at 30 m/s and an approach
		// at 32.5, the climb is max(45, 37.4) = 45 and the cruise max(60, 58.5) = 60.
		EXPECT_EQ(V.subida, std::max(1.5 * V.perdida_limpio, 1.15 * V.aproximacion)) << C.Id;
		EXPECT_EQ(V.crucero, std::max(2 * V.perdida_limpio, 1.3 * V.subida)) << C.Id;
		EXPECT_LT(V.perdida_aterrizaje, V.perdida_despegue) << C.Id;
		EXPECT_LT(V.perdida_despegue, V.perdida_limpio) << C.Id;
	}

	// One flap row: the three stall speeds are the same row (the gear is fixed).
	const TipoDeAvion& Planeador = Tipo("planeador_biplaza");
	const Velocidades P = velocidades_para_masa(Planeador, Planeador.MasaMaxima);
	EXPECT_EQ(P.perdida_limpio, P.perdida_aterrizaje);
	EXPECT_EQ(P.perdida_limpio, P.perdida_despegue);
	// A lighter aircraft stalls slower.
	EXPECT_LT(velocidades_para_masa(Planeador, 450).perdida_limpio, P.perdida_limpio);
}

TEST(ColorTest, HsvSectors)
{
	struct Caso { double H, S, V; std::array<double, 3> Rgb; };
	// Hue is a fraction of a turn, so 1 wraps round to the red of 0. For 0.25, 0.5, 0.8 the hue
	// times 6 is 1.5, halfway through the second sector: green is the full 0.8, blue 0.8 * (1 -
	// 0.5) = 0.4 and red 0.8 * (1 - 0.5 * 0.5) = 0.6. With no saturation the hue has no effect.
	const Caso Casos[] = {{0, 1, 1, {1, 0, 0}},        {1, 1, 1, {1, 0, 0}},       {1.0 / 3, 1, 1, {0, 1, 0}}, {0.5, 1, 1, {0, 1, 1}},
	                      {2.0 / 3, 1, 1, {0, 0, 1}}, {5.0 / 6, 1, 1, {1, 0, 1}}, {0.25, 0.5, 0.8, {0.6, 0.8, 0.4}},
	                      {0.7, 0, 0.3, {0.3, 0.3, 0.3}}};
	for (const Caso& C : Casos)
	{
		const std::array<double, 3> Rgb = color_desde_hsv(C.H, C.S, C.V);
		for (int I = 0; I < 3; ++I) EXPECT_NEAR(Rgb[size_t(I)], C.Rgb[size_t(I)], 1e-12) << C.H << " " << I;
	}
}

TEST(PasoTest, GroundRollFrictionBrakesAndSteering)
{
	// Rolling at 15 m/s with the throttle closed, for 3 s.
	struct Rodada { double Distancia, Rumbo; };
	const auto Rodar = [](std::string_view Id, double Rozamiento, double Frenos, double Direccion) {
		Avion A(Tipo(Id));
		Entorno En;
		En.rozamiento = Rozamiento;
		A.ColocarEnTierra(0, 0, 0, En, 50, 0);
		A.velocidad = {15, 0, 0};
		Mandos M;
		M.tren_abajo = 1;
		M.frenos = Frenos;
		M.direccion = Direccion;
		for (int I = 0; I < 240 * 3; ++I) A.Paso(M, En, Dt);
		EXPECT_EQ(A.accidentado, 0) << Id;
		EXPECT_EQ(A.en_tierra, 1) << Id;
		// The heading comes as 0 to 2 pi; it is folded so that a slight left turn reads as a small
		// negative angle: 6.2 becomes about -0.083.
		return Rodada{A.posicion[0], A.actitud.Rumbo() > Pi ? A.actitud.Rumbo() - 2 * Pi : A.actitud.Rumbo()};
	};
	const Rodada Libre = Rodar("monomotor_ala_alta", 1, 0, 0);
	const Rodada Pegajoso = Rodar("monomotor_ala_alta", 4, 0, 0);
	const Rodada Frenado = Rodar("monomotor_ala_alta", 1, 1, 0);
	EXPECT_GT(Libre.Distancia, Pegajoso.Distancia);
	EXPECT_GT(Pegajoso.Distancia, Frenado.Distancia);
	// Ordering alone would pass with very weak brakes, so full braking must also cut at least a
	// fifth off the free roll.
	EXPECT_LT(Frenado.Distancia, 0.8 * Libre.Distancia);
	EXPECT_NEAR(Libre.Rumbo, 0, 1e-6);

	// Right rudder turns a nose wheel right; a tail wheel steers the other way round
	// behind the main wheels, which also turns right.
	EXPECT_GT(Rodar("monomotor_ala_alta", 1, 0, 0.5).Rumbo, 0.05);
	TipoDeAvion Cola = Tipo("monomotor_ala_alta");
	Cola.Tren = DisposicionDeTren::RuedaDeCola;
	Cola.DistanciaTrenPrincipal = 0.3;
	Cola.DistanciaRuedaAuxiliar = 5;
	Avion A(Cola);
	Entorno En;
	A.ColocarEnTierra(0, 0, 0, En, 50, 0);
	A.velocidad = {8, 0, 0};
	Mandos M;
	M.direccion = 0.5;
	for (int I = 0; I < 240 * 2; ++I) A.Paso(M, En, Dt);
	EXPECT_GT(A.actitud.Rumbo(), 0.02);
	// This heading is not folded, so a left turn would read just under 2 pi and pass the check
	// above; the upper bound rules that out.
	EXPECT_LT(A.actitud.Rumbo(), Pi);
}

// Over the ground's ceiling the wheel, airframe and ground-effect probes are left out: the flight goes on bit
// for bit as with every probe made, far above, just over and just under the ceiling's reach, sinking through
// it, and rolling on the ground; far above no probe is made at all.
TEST(PasoTest, OverTheGroundCeilingTheFlightIsTheOneWithEveryProbe)
{
	// Rolling hills between 260 and 340 m; 341 m is their ceiling.
	int64_t Sondeos = 0;
	// The counter is captured by reference, so both environments' copies of this function add to
	// the same one. It therefore has to be zeroed before each aircraft's step.
	const auto Colinas = [&](double X, double Y) {
		++Sondeos;
		return 300 + 40 * std::sin(X / 50) * std::cos(Y / 70);
	};
	struct Caso
	{
		const char* Nombre;
		std::string_view Tipo;
		double Altura; // m over the ceiling, or below 0: on the ground
		double Velocidad, Cabeceo, Gases;
	};
	const Caso Casos[] = {
		{"muy alto", "pasillo_unico", 9000, 230, 0.02, 0.8},    {"alto y bajando", "monomotor_ala_alta", 300, 50, -0.15, 0},
		{"justo por encima", "bimotor_piston", 12, 70, 0.0, 0.5}, {"a ras de colinas", "monomotor_ala_alta", 2, 45, -0.05, 0.2},
		{"en tierra", "monomotor_ala_alta", -1, 0, 0, 1},         {"en tierra el reactor", "pasillo_unico", -1, 0, 0, 1},
	};
	for (const Caso& K : Casos)
	{
		const TipoDeAvion& T = Tipo(K.Tipo);
		Entorno Sin, Con;
		Sin.altura_del_suelo = Con.altura_del_suelo = Colinas;
		// The ceiling is the only difference between the two environments. It must not lie below
		// any ground the function can return, or a probe that matters would be skipped.
		Con.techo_del_suelo = 341;
		Avion A(T);
		if (K.Altura < 0) A.ColocarEnTierra(10, 20, 0.3, Sin, 0.3 * (T.MasaMaxima - T.MasaVacia), 0);
		else A.ColocarEnElAire(10, 20, -(341 + K.Altura), 0.3, K.Velocidad, K.Cabeceo, 0.3 * (T.MasaMaxima - T.MasaVacia), 0);
		// The gear is put down before the copy is made, so the wheel probes are in play and both
		// aircraft start from the same state.
		A.tren = 1;
		Avion B = A;
		Mandos M;
		M.gases = K.Gases;
		M.tren_abajo = 1;
		int64_t SondeosSin = 0, SondeosCon = 0;
		for (int I = 0; I < 240 * 4; ++I)
		{
			Sondeos = 0;
			A.Paso(M, Sin, Dt);
			SondeosSin += Sondeos;
			Sondeos = 0;
			B.Paso(M, Con, Dt);
			SondeosCon += Sondeos;
			// Equality is exact because a skipped probe must change nothing, not even rounding.
			// The loop stops at the first difference, since later ones would only follow from it.
			ASSERT_EQ(A.posicion, B.posicion) << K.Nombre << " " << I;
			ASSERT_EQ(A.velocidad, B.velocidad) << K.Nombre << " " << I;
			ASSERT_EQ(A.velocidad_angular, B.velocidad_angular) << K.Nombre << " " << I;
			ASSERT_TRUE(A.actitud.w == B.actitud.w && A.actitud.x == B.actitud.x && A.actitud.y == B.actitud.y && A.actitud.z == B.actitud.z) << K.Nombre;
			for (size_t R = 0; R < A.ruedas.size(); ++R) ASSERT_EQ(A.ruedas[R].compresion, B.ruedas[R].compresion) << K.Nombre << " " << I;
			ASSERT_EQ(A.ruedas_en_tierra, B.ruedas_en_tierra) << K.Nombre;
			ASSERT_TRUE(A.toca_cola == B.toca_cola && A.toca_panza == B.toca_panza && A.toca_plano == B.toca_plano) << K.Nombre;
			ASSERT_EQ(A.estado_de_toma, B.estado_de_toma) << K.Nombre;
		}
		EXPECT_GT(SondeosSin, 0) << K.Nombre;
		if (K.Altura > 100) { EXPECT_EQ(SondeosCon, 0) << K.Nombre; }
		// At 12 and 2 m over the ceiling some probes can still reach the ground and others cannot,
		// so there must be fewer but not necessarily none. On the ground none may be dropped.
		if (K.Altura > 0 && K.Altura < 100) { EXPECT_LT(SondeosCon, SondeosSin) << K.Nombre; }
		if (K.Altura < 0) { EXPECT_EQ(SondeosCon, SondeosSin) << K.Nombre; }
	}
}
