// The longitudinal step of a train: traction, adhesion, resistance, brakes and the automatic driver.
#include "Ferrocarril/dinamica_de_tren.h"
#include "Ferrocarril/material_rodante.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The second argument is the load, so this is an empty train. The row is dereferenced
	// unchecked: Id must exist in the rolling stock.
	DinamicaDeTren de(const char* Id) { return dinamica_de_material(*material_rodante(Id), 0.0); }

	// The state is taken by value, so one starting state can serve several runs. Each step is 0.1
	// s: N = 600 is one minute.
	EstadoDinamico pasos(const DinamicaDeTren& T, const MandosDeTren& M, const CondicionesDeVia& C, int N, EstadoDinamico E = {})
	{
		for (int I = 0; I < N; ++I) T.Avanzar(M, C, E, 0.1);
		return E;
	}
}

TEST(DinamicaDeMaterial, FiguresFromTheRollingStockRow)
{
	struct Caso
	{
		const char* Id;
		double Adherente, Fuerza, Servicio, Plena, Tiempo;
	};
	// For the units the effort is mass x h x 1.08, with h = 1, 0.8 or 0.6: the unidad-470 gives
	// 168000 x 0.8 x 1.08 = 145152 N. The two locomotives have an effort of their own.
	for (const Caso C : {Caso{"vapor-mikado", 110000, 220000, 0.8, 1.1, 6.0},
	                     {"electrica-251", 138000, 380000, 0.45, 0.55, 10.0},
	                     {"unidad-446", 164000 * 2.0 / 3.0, 164000 * 1.08, 1.0, 1.3, 1.5}, // a commuter unit: h = 1
	                     {"unidad-470", 168000 * 2.0 / 3.0, 168000 * 0.8 * 1.08, 1.0, 1.3, 1.5},
	                     {"av-s102", 136000, 0.6 * 357000 * 1.08, 0.9, 1.15, 2.0},
	                     {"av-s104", 108000, 0.6 * 216000 * 1.08, 0.9, 1.15, 2.0}})
	{
		const DinamicaDeTren T = de(C.Id);
		EXPECT_NEAR(T.MasaAdherente, C.Adherente, 1e-6) << C.Id;
		EXPECT_NEAR(T.FuerzaMaxima, C.Fuerza, 1e-6) << C.Id;
		EXPECT_EQ(T.DeceleracionDeServicio, C.Servicio) << C.Id;
		EXPECT_EQ(T.DeceleracionPlena, C.Plena) << C.Id;
		EXPECT_EQ(T.TiempoDeRespuesta, C.Tiempo) << C.Id;
	}
	const DinamicaDeTren M = dinamica_de_material(*material_rodante("vapor-mikado"), 300 * 37.5);
	EXPECT_DOUBLE_EQ(M.Masa, 330000.0 + 11250.0);
	EXPECT_DOUBLE_EQ(M.Potencia, 1470000.0 * 0.7);
	// An unknown id gives an effort of zero instead of failing.
	EXPECT_EQ(esfuerzo_de_arranque("no-existe"), 0.0);
}

TEST(DinamicaDeTren, AStandingTrainStaysPutUnlessTheGradientBeatsTheBrake)
{
	const DinamicaDeTren T = de("electrica-269");
	// Level track, no traction, brakes off: the running resistance does not push it back.
	const EstadoDinamico Llano = pasos(T, {}, {}, 600);
	EXPECT_EQ(Llano.velocidad, 0.0);
	EXPECT_EQ(Llano.posicion, 0.0);
	// Also in a curve: the curve resistance only opposes motion.
	EXPECT_EQ(pasos(T, {}, {0.0, 300.0, 1.0}, 600).posicion, 0.0);

	// 20 per mille uphill with the brakes released: it rolls back.
	const EstadoDinamico Suelto = pasos(T, {}, {20.0, 0.0, 1.0}, 100);
	// 20 per mille pulls back at about 9.81 x 0.020 = 0.196 m/s2, nearly 2 m/s after these 10 s
	// before resistance, so -0.5 leaves a wide margin.
	EXPECT_LT(Suelto.velocidad, -0.5);
	EXPECT_LT(Suelto.posicion, 0.0);

	// With the brake applied it stays, uphill or downhill.
	EstadoDinamico Frenado;
	// The brake level is part of the state and follows the command with a lag. It starts full
	// here, or the train would roll a little before the brake could hold it.
	Frenado.nivel_de_freno = 1.0;
	for (const double Pendiente : {20.0, -20.0})
	{
		const EstadoDinamico E = pasos(T, {0.0, 0.0, true}, {Pendiente, 0.0, 1.0}, 300, Frenado);
		EXPECT_EQ(E.velocidad, 0.0) << Pendiente;
		EXPECT_EQ(E.posicion, 0.0) << Pendiente;
	}

	// Rolling back, the brake stops it instead of speeding it up.
	const EstadoDinamico Parado = pasos(T, {0.0, 1.0, false}, {20.0, 0.0, 1.0}, 200, Suelto);
	// The speed must be exactly 0: a brake force that overshot would push the train uphill, and
	// one that let go would let it roll back again.
	EXPECT_EQ(Parado.velocidad, 0.0);
	EXPECT_GE(Parado.posicion, Suelto.posicion - 50.0);
}

TEST(DinamicaDeTren, StartingEffortAdhesionAndTractionCutByTheBrake)
{
	const DinamicaDeTren T = de("vapor-mikado");
	EstadoDinamico E;
	T.Avanzar({1.0, 0.0, false}, {}, E, 0.1);
	EXPECT_DOUBLE_EQ(E.fuerza_de_traccion, 220000.0); // below the adhesion limit of about 358 kN
	EXPECT_FALSE(E.patina);
	EXPECT_GT(E.velocidad, 0.0);

	EstadoDinamico Mojado;
	// Half adhesion allows about 178.8 kN, less than the 220 kN of the starting effort, so the
	// wheels slip and the effort is cut to that limit.
	T.Avanzar({1.0, 0.0, false}, {0.0, 0.0, 0.5}, Mojado, 0.1);
	EXPECT_TRUE(Mojado.patina);
	EXPECT_NEAR(Mojado.fuerza_de_traccion, 0.5 * 357672.0, 50.0);

	// The command itself cuts traction, not the brake's level, which is still 0 at the first step:
	// 0.01 of service brake is enough, and so is the emergency flag alone.
	for (const MandosDeTren M : {MandosDeTren{1.0, 0.01, false}, {1.0, 0.5, false}, {1.0, 0.0, true}})
	{
		EstadoDinamico F;
		F.velocidad = 10.0;
		T.Avanzar(M, {}, F, 0.1);
		EXPECT_EQ(F.fuerza_de_traccion, 0.0) << M.freno;
		EXPECT_LT(F.velocidad, 10.0);
	}

	EstadoDinamico Tope;
	Tope.velocidad = T.VelocidadMaxima;
	T.Avanzar({1.0, 0.0, false}, {}, Tope, 0.1);
	EXPECT_EQ(Tope.fuerza_de_traccion, 0.0);
}

TEST(DinamicaDeTren, FreightBrakeLagsAndCurvesResistFromSixtyOneMetres)
{
	const DinamicaDeTren T = de("electrica-251");
	EstadoDinamico E;
	E.velocidad = 20.0;
	// With a response time of 10 s the level reaches 1 - 1/e, about 0.63, near step 100; 95 and
	// 105 steps fall on either side.
	const EstadoDinamico Antes = pasos(T, {0.0, 0.0, true}, {}, 95, E);
	EXPECT_LT(Antes.nivel_de_freno, 0.63);
	const EstadoDinamico Despues = pasos(T, {0.0, 0.0, true}, {}, 105, E);
	EXPECT_GE(Despues.nivel_de_freno, 0.63);

	const auto Resistencia = [&](double Radio) {
		EstadoDinamico M;
		M.velocidad = 10.0;
		T.Avanzar({}, {0.0, Radio, 1.0}, M, 0.1);
		return M.resistencia;
	};
	EXPECT_EQ(Resistencia(60.0), Resistencia(0.0));
	// The curve adds the weight x 0.65 / (R - 55), and 61 - 55 = 6. That divisor reaches zero at
	// 55 m, while radii up to 60 m count as straight track.
	EXPECT_NEAR(Resistencia(61.0) - Resistencia(0.0), T.Masa * 9.81 * 0.65 / 6.0, 1e-6);
}

TEST(VigilanciaDeVelocidad, BrakesOnTheCurveAndDrivesBelowTheTarget)
{
	const DinamicaDeTren T = de("unidad-446");
	// With half a metre left the brake is asked for even at a standstill, so the train does not
	// creep on.
	for (const double V : {0.0, 0.3, 5.0, 30.0})
	{
		const MuescasDeConduccion M = vigilancia_de_velocidad(T, V, 0.5, 20.0);
		EXPECT_TRUE(M.freno == 4 || M.freno == 5) << V;
		EXPECT_EQ(M.traccion, 0);
	}
	struct Caso
	{
		double V, D, W;
		int32_t Freno, Traccion;
	};
	// Far from the stop, 10 under a limit of 20 takes full traction and 19.5 coasts. With 100 m
	// left, 30 m/s would need 900 / 200 = 4.5 m/s2, beyond the full 1.3, so notch 5; 12.4 m/s
	// needs 0.77, within the service 1.0, so notch 4.
	for (const Caso C : {Caso{10.0, 2000.0, 20.0, 0, 10}, {19.5, 2000.0, 20.0, 0, 0}, {30.0, 100.0, 30.0, 5, 0}, {12.4, 100.0, 30.0, 4, 0}})
	{
		const MuescasDeConduccion M = vigilancia_de_velocidad(T, C.V, C.D, C.W);
		EXPECT_EQ(M.freno, C.Freno) << C.V << " " << C.D;
		EXPECT_EQ(M.traccion, C.Traccion) << C.V << " " << C.D;
	}
}
