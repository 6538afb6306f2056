/*
 * Checks the table of helicopter types and the rotor model built on it. Table tests cover lookup
 * by key, row order and converted units. Rotor tests put a state at a chosen hub height, call the
 * main or tail rotor directly with given air speeds and a time step, then read the fields the call
 * leaves in the state. Since those calls write to the state, cases that must not influence each
 * other each start from a fresh one.
 */
#include "Helicopteros/estado_de_helicoptero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.14159265358979323846;

	// At rest, level, the hub Altura m above flat ground.
	EstadoDeHelicoptero en_reposo(std::string_view Clave, double AlturaDelBuje)
	{
		EstadoDeHelicoptero S(*tipo_de_helicoptero(Clave));
		// Down is positive, so a higher hub gives a more negative value: a type with its hub 3 m
		// up, asked for 500, gets -497.
		S.abajo = S.tipo.AlturaDelBuje - AlturaDelBuje;
		S.combustible = 0.6 * S.tipo.Combustible;
		S.carga = 90;
		return S;
	}
}

TEST(TiposDeHelicoptero, KeysMatchExactlyAndRowsKeepTheirAddress)
{
	for (const char* Clave : {"EP138", "superlince", "ep138 ", "", "super_lince_", "rx2"}) EXPECT_EQ(tipo_de_helicoptero(Clave), nullptr) << Clave;
	const std::vector<TipoDeHelicoptero> Tabla = tipos_de_helicoptero();
	ASSERT_EQ(Tabla.size(), 7u);
	const char* Orden[] = {"rx24", "milano_216", "ar360", "bk115", "ep138", "super_lince", "elo09"};
	for (size_t I = 0; I < 7; ++I)
	{
		EXPECT_EQ(Tabla[I].Clave, Orden[I]);
		// The temporary string is gone by the next line, so the row pointer must not depend on the
		// key passed in.
		const TipoDeHelicoptero* T = tipo_de_helicoptero(std::string(Orden[I]));
		ASSERT_NE(T, nullptr);
		EXPECT_EQ(T, tipo_de_helicoptero(Orden[I])) << "two lookups, one address";
		EXPECT_EQ(T->Autogiro, I == 6 ? 1 : 0);
	}
	const TipoDeHelicoptero& R = *tipo_de_helicoptero("rx24");
	// Revolutions per minute become radians per second: 530 * pi / 30 is about 55.5.
	EXPECT_NEAR(R.Regimen, 530 * Pi / 30, 1e-12);
	// Knots become metres per second: 102 knots are about 52.5.
	EXPECT_NEAR(R.Vne, 102 * 1852.0 / 3600, 1e-12);
	EXPECT_EQ(R.Turbina, 0);
	const TipoDeHelicoptero& G = *tipo_de_helicoptero("elo09");
	EXPECT_EQ(G.RadioDeCola, 0);
	EXPECT_EQ(G.PalasDeCola, 2u);
	EXPECT_EQ(G.RelacionDeCola, 6);
	EXPECT_EQ(G.EmpujeDeHelice, 2600);
}

TEST(RotorDeHelicoptero, InducedInflowInHoverAndWithoutPitch)
{
	for (const double Theta : {4.0, 8.0, 12.0})
	{
		const FlujoInducido F = flujo_inducido(0.06, Theta * Pi / 180, 0, 0);
		EXPECT_GT(F.CT, 0);
		// In hover, momentum theory gives the inflow as sqrt(CT / 2); the result may differ by no
		// more than 2^-32.
		EXPECT_NEAR(F.LambdaI, std::sqrt(F.CT / 2), std::ldexp(1.0, -32)) << Theta;
	}
	const FlujoInducido Cero = flujo_inducido(0.06, 0, 0, 0);
	EXPECT_NEAR(Cero.CT, 0, 1e-9);
	EXPECT_NEAR(Cero.LambdaI, 0, 1e-9);
}

TEST(RotorDeHelicoptero, GroundEffectIsCappedAndFadesWithSpeed)
{
	const EntornoDeVuelo Llano;
	const double R = tipo_de_helicoptero("rx24")->Radio;
	struct Caso
	{
		double AlturaDelBuje, U, Factor;
	};
	// The factor follows 1 / (1 - (R / 4h)^2), capped at 1.25. At h = R it is 16/15. At 0.26 R it
	// would be about 13, at 0.2 R it turns negative and at 0 it divides by zero, so all three rows
	// need the cap. The rows with speed lose the effect entirely.
	const Caso Casos[] = {{0.0, 0, 1.25}, {0.26 * R, 0, 1.25}, {0.2 * R, 0, 1.25}, {R, 0, 1.0 / (1 - 1.0 / 16)}, {0.5 * R, 40, 1.0}, {0.1, 60, 1.0}};
	MandosDeHelicoptero M;
	M.Colectivo = 0.5;
	for (const Caso& C : Casos)
	{
		EstadoDeHelicoptero S = en_reposo("rx24", C.AlturaDelBuje);
		S.RotorPrincipal(M, Llano, C.U, 0, 0, 1.225, 1.0 / 240);
		EXPECT_NEAR(S.efecto_suelo, C.Factor, 1e-12) << C.AlturaDelBuje << " " << C.U;
	}
}

TEST(RotorDeHelicoptero, ThrustStallsAtFourteenHundredthsOfSolidity)
{
	const EntornoDeVuelo Llano;
	MandosDeHelicoptero M;
	// Full collective, with descent speeds on top, pushes the blades to the limit, so the cap
	// itself is under test.
	M.Colectivo = 1;
	for (const char* Clave : {"rx24", "super_lince"})
		for (const double W : {0.0, 10.0, 40.0})
		{
			EstadoDeHelicoptero S = en_reposo(Clave, 500);
			const TipoDeHelicoptero& T = S.tipo;
			S.RotorPrincipal(M, Llano, 0, 0, W, 1.225, 1.0 / 240);
			// Thrust over air density, disc area and tip speed squared, divided by the blades'
			// solidity, makes the limit the same number for both types.
			const double Sigma = T.Palas * T.Cuerda / (Pi * T.Radio), Vt = T.Radio * T.Regimen;
			EXPECT_LE(S.empuje / (1.225 * Pi * T.Radio * T.Radio * Vt * Vt) / Sigma, 0.14 + 1e-12) << Clave << " " << W;
		}
}

TEST(RotorDeHelicoptero, TheGyroplaneRotorHasFixedPitchNoTorqueAndNoVortexRing)
{
	const EntornoDeVuelo Llano;
	MandosDeHelicoptero Abajo, Arriba;
	Arriba.Colectivo = 1;
	EstadoDeHelicoptero A = en_reposo("elo09", 500), B = en_reposo("elo09", 500);
	const FuerzasYMomentos FA = A.RotorPrincipal(Abajo, Llano, 20, 0, 5, 1.225, 1.0 / 240);
	const FuerzasYMomentos FB = B.RotorPrincipal(Arriba, Llano, 20, 0, 5, 1.225, 1.0 / 240);
	EXPECT_GT(A.empuje, 0);
	EXPECT_EQ(A.empuje, B.empuje) << "2.5 degrees whatever the collective";
	EXPECT_EQ(FA.N, 0);
	EXPECT_EQ(FB.N, 0);
	// A steady descent at about the hover induced speed puts a helicopter in the vortex ring, never the gyroplane.
	EstadoDeHelicoptero H = en_reposo("rx24", 500), G = en_reposo("elo09", 500);
	// 480 steps of 1/240 s make two seconds of steady descent.
	for (int I = 0; I < 480; ++I)
	{
		H.RotorPrincipal(Abajo, Llano, 0, 0, 8, 1.225, 1.0 / 240);
		G.RotorPrincipal(Abajo, Llano, 0, 0, 8, 1.225, 1.0 / 240);
	}
	EXPECT_GT(H.anillo, 0.5);
	EXPECT_EQ(G.anillo, 0);
}

TEST(RotorDeHelicoptero, TheDuctedFanGivesHalfAgainTheThrustForThePower)
{
	EstadoDeHelicoptero Fan = en_reposo("ep138", 500);
	EstadoDeHelicoptero Abierto = Fan;
	// Changes this state's own copy of the type; the fan's state and the shared table row keep
	// their duct.
	Abierto.tipo.Carenado = 0;
	MandosDeHelicoptero M;
	M.Pedales = 0.3;
	const FuerzasYMomentos F = Fan.RotorDeCola(M, 0, 0, 0, 1.225);
	const FuerzasYMomentos A = Abierto.RotorDeCola(M, 0, 0, 0, 1.225);
	EXPECT_NEAR(Fan.empuje_de_cola, 1.5 * Abierto.empuje_de_cola, 1e-9 * Abierto.empuje_de_cola);
	EXPECT_EQ(Fan.potencia_requerida, Abierto.potencia_requerida);
	EXPECT_NEAR(F.N, 1.5 * A.N, 1e-9 * std::abs(A.N));
	EXPECT_LT(F.Fy, 0) << "a clockwise main rotor: the fan pushes to the left";
}

TEST(RotorDeHelicoptero, FlappingFollowsWithinItsTimeConstant)
{
	const EntornoDeVuelo Llano;
	const TipoDeHelicoptero& T = *tipo_de_helicoptero("rx24");
	const double Tau = 16 / (T.Regimen * T.Lock);
	EXPECT_NEAR(Tau, 0.072, 0.0005);
	const double Objetivo = T.CiclicoLongitudinal * Pi / 180;
	MandosDeHelicoptero M;
	M.Longitudinal = 1;
	struct Caso
	{
		double Dt, A1;
	};
	// The flapping covers dt / Tau of the way to its target in a step, at most all of it. A tenth
	// of Tau gives a tenth; 0.5 s is about seven times Tau and would overshoot sevenfold without
	// the limit.
	for (const Caso C : {Caso{Tau / 10, Objetivo / 10}, Caso{Tau, Objetivo}, Caso{0.5, Objetivo}})
	{
		EstadoDeHelicoptero S = en_reposo("rx24", 500);
		S.RotorPrincipal(M, Llano, 0, 0, 0, 1.225, C.Dt);
		EXPECT_NEAR(S.a1, C.A1, 1e-12) << C.Dt;
	}
}
