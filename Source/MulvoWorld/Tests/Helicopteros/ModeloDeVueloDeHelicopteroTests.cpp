/*
 * Steps the flight model directly, without the control law, and checks ground contact, engine
 * power, touchdown events and friction at their limits. Most cases place a craft on flat ground,
 * overwrite a few state fields and advance one or more steps of 1/240 s. The model reports through
 * fields of the state such as contactos, suceso and accidente, so each case starts from a fresh
 * state.
 */
#include "Helicopteros/estado_de_helicoptero.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.14159265358979323846;
	constexpr double Paso = 1.0 / 240;

	EstadoDeHelicoptero colocado(std::string_view Clave, const EntornoDeVuelo& E, bool bFrio = false)
	{
		EstadoDeHelicoptero S(*tipo_de_helicoptero(Clave));
		S.Colocar(0, 0, 0, E, 0.6 * S.tipo.Combustible, 90, bFrio);
		return S;
	}
}

TEST(ModeloDeHelicoptero, PlacedHotOnFlatGroundItStaysOnItsGear)
{
	const EntornoDeVuelo Llano;
	MandosDeHelicoptero M; // throttle 1, collective 0
	for (const char* Clave : {"rx24", "milano_216", "ar360", "bk115", "ep138", "super_lince"})
	{
		EstadoDeHelicoptero S = colocado(Clave, Llano);
		const double Abajo0 = S.abajo;
		// Keeps the lowest count over the 3 s, so a gear point that lifts for one step is noticed
		// even if it comes down again.
		int32_t MenosContactos = 4;
		for (int I = 0; I < 3 * 240; ++I)
		{
			S.Avanzar(M, Llano, Paso);
			MenosContactos = std::min(MenosContactos, S.contactos);
		}
		EXPECT_EQ(MenosContactos, 4) << Clave;
		EXPECT_NEAR(S.regimen / S.tipo.Regimen, 1.0, 0.03) << Clave;
		EXPECT_NEAR(S.abajo, Abajo0, 0.2) << Clave;
		EXPECT_EQ(S.accidente, 0) << Clave;
		EXPECT_TRUE(S.suceso.empty()) << Clave << " " << S.suceso;
		EXPECT_NEAR(S.factor_de_carga, 1.0, 0.05) << Clave;
	}
}

TEST(ModeloDeHelicoptero, EngineCommandAndPowerAvailable)
{
	const EntornoDeVuelo Llano;
	MandosDeHelicoptero M;
	// Dry tanks: the governor asks nothing whatever the throttle.
	EstadoDeHelicoptero Seco = colocado("rx24", Llano), Lleno = colocado("rx24", Llano);
	// Both craft run the same steps and differ only in fuel, so the gap in rotor speed is due to
	// the engine.
	Seco.combustible = 0;
	for (int I = 0; I < 240; ++I)
	{
		Seco.Avanzar(M, Llano, Paso);
		Lleno.Avanzar(M, Llano, Paso);
	}
	EXPECT_EQ(Seco.salida_del_motor, 0);
	EXPECT_EQ(Seco.potencia_del_motor, 0);
	EXPECT_GT(Lleno.salida_del_motor, 0.05);
	EXPECT_LT(Seco.regimen, Lleno.regimen);

	// Power available by failed engines, at sea level.
	EstadoDeHelicoptero S(*tipo_de_helicoptero("bk115"));
	const double P = S.tipo.PotenciaMaxima;
	struct Caso
	{
		int32_t Parados;
		double Fraccion;
	};
	// With one of two engines stopped 0.6 of the power remains, more than half. More stopped
	// engines than the type has still give 0 and not a negative power.
	for (const Caso C : {Caso{0, 1.0}, Caso{1, 0.6}, Caso{2, 0.0}, Caso{3, 0.0}})
	{
		S.motores_parados = C.Parados;
		EXPECT_NEAR(S.PotenciaDisponible(), C.Fraccion * P, 1e-6 * P) << C.Parados;
	}
	// High up the lapse shows: a piston loses more than a turbine.
	EstadoDeHelicoptero Piston(*tipo_de_helicoptero("rx24")), Turbina(*tipo_de_helicoptero("milano_216"));
	// 4000 m up, since abajo counts downwards.
	Piston.abajo = Turbina.abajo = -4000;
	EXPECT_LT(Piston.PotenciaDisponible() / Piston.tipo.PotenciaMaxima, Turbina.PotenciaDisponible() / Turbina.tipo.PotenciaMaxima);
	EXPECT_LT(Turbina.PotenciaDisponible(), Turbina.tipo.PotenciaMaxima);
}

TEST(ModeloDeHelicoptero, TouchdownsRollOversAndLowRotorSpeed)
{
	const EntornoDeVuelo Llano;
	const MandosDeHelicoptero M;
	struct Toma
	{
		double Caida;
		std::string_view Suceso;
		uint8_t Accidente;
	};
	// Both limits belong to the milder result: exactly 2.5 m/s is still a normal touchdown and
	// exactly 5.0 a hard one.
	for (const Toma C : {Toma{0.4, suceso::Toma, 0}, Toma{2.5, suceso::Toma, 0}, Toma{2.51, suceso::TomaDura, 0}, Toma{5.0, suceso::TomaDura, 0},
	                     Toma{5.01, suceso::Accidente, 1}})
	{
		EstadoDeHelicoptero S = colocado("rx24", Llano);
		// Marked as airborne while its gear is at the ground, so the next step counts as a
		// touchdown.
		S.en_tierra = 0;
		S.v_abajo = C.Caida;
		S.Avanzar(M, Llano, Paso);
		EXPECT_EQ(S.suceso, C.Suceso) << C.Caida;
		EXPECT_EQ(S.accidente, C.Accidente) << C.Caida;
		// Exact equality: the sink rate is recorded as it was before the step changed it.
		EXPECT_EQ(S.velocidad_de_toma, C.Caida);
	}
	// Beyond 30 degrees of roll with a skid on the ground: rolled over. 40 degrees in the air: nothing.
	EstadoDeHelicoptero Suelo = colocado("rx24", Llano);
	// One degree past the limit.
	Suelo.actitud = Actitud::DesdeAngulos(31 * Pi / 180, 0, 0);
	Suelo.Avanzar(M, Llano, Paso);
	EXPECT_GT(Suelo.contactos, 0);
	EXPECT_EQ(Suelo.suceso, suceso::Vuelco);
	EXPECT_EQ(Suelo.accidente, 1);
	EstadoDeHelicoptero Aire = colocado("rx24", Llano);
	// Only the height changes; en_tierra keeps its placed value, so the step reports leaving the
	// ground.
	Aire.abajo = -500;
	Aire.actitud = Actitud::DesdeAngulos(40 * Pi / 180, 0, 0);
	Aire.Avanzar(M, Llano, Paso);
	EXPECT_EQ(Aire.accidente, 0);
	EXPECT_EQ(Aire.suceso, suceso::EnElAire) << "it left the ground";

	// Low rotor speed: only a helicopter, only in the air, only once.
	struct Bajas
	{
		const char* Clave;
		bool bEnElAire;
		uint8_t Accidente;
	};
	for (const Bajas C : {Bajas{"rx24", true, 1}, Bajas{"rx24", false, 0}, Bajas{"elo09", true, 0}})
	{
		EstadoDeHelicoptero S = colocado(C.Clave, Llano);
		if (C.bEnElAire)
		{
			S.abajo = -300;
			S.en_tierra = 0;
		}
		S.regimen = 0.5 * S.tipo.Regimen;
		// A tenth of a second with all controls at zero, throttle included, so the engine does not
		// bring the rotor back up.
		for (int I = 0; I < 24; ++I) S.Avanzar(MandosDeHelicoptero{0, 0, 0, 0, 0, 0}, Llano, Paso);
		EXPECT_EQ(S.accidente, C.Accidente) << C.Clave << " " << C.bEnElAire;
		if (C.Accidente) { EXPECT_EQ(S.suceso, suceso::VueltasBajas); }
		else { EXPECT_NE(S.suceso, suceso::VueltasBajas); }
	}
}

TEST(ModeloDeHelicoptero, FrictionOfWheelsAndSkids)
{
	const EntornoDeVuelo Llano;
	struct Caso
	{
		const char* Clave;
		double Freno, Mu;
	};
	// Wheels roll at 0.03 and the brake adds up to 0.5: half brake gives 0.03 + 0.25 = 0.28. Skids
	// keep 0.35 whatever the brake.
	for (const Caso C : {Caso{"super_lince", 0, 0.03}, Caso{"super_lince", 1, 0.53}, Caso{"super_lince", 0.5, 0.28}, Caso{"rx24", 0, 0.35},
	                     Caso{"rx24", 1, 0.35}, Caso{"elo09", 0, 0.03}})
	{
		EstadoDeHelicoptero S = colocado(C.Clave, Llano);
		S.v_norte = 3; // sliding forward, heading north
		MandosDeHelicoptero M;
		M.Freno = C.Freno;
		// This call also updates S.contactos, which the next check reads.
		const FuerzasYMomentos F = S.ContactoConElSuelo(M, Llano);
		EXPECT_EQ(S.contactos, std::string_view(C.Clave) == "elo09" ? 3 : 4) << C.Clave << ": the gyroplane's tail skid stands clear";
		// Friction points backwards and the ground's push upwards, both negative on forward and
		// down axes, so their ratio is the positive coefficient.
		EXPECT_NEAR(F.Fx / F.Fz, C.Mu, 1e-9) << C.Clave << " " << C.Freno;
	}
	// A point exactly at the ground carries nothing and is not counted.
	EstadoDeHelicoptero S = colocado("rx24", Llano);
	// Raises the craft from its placed position, slightly in the ground, to a height of exactly
	// zero; contact needs real penetration.
	S.abajo = -S.tipo.AlturaDeTren;
	S.ContactoConElSuelo(MandosDeHelicoptero{}, Llano);
	EXPECT_EQ(S.contactos, 0);
}
