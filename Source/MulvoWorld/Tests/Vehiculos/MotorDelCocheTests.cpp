/*
 * Drives the engine model in fixed time steps and compares the state it leaves with worked
 * figures, then lets the start-up sequence and the manual gearbox control do the driving. Most
 * engine tests feed a key position, gear and coupling straight into one MecanicaDelCoche, which
 * carries battery, glow-plug heat, revs and speed from step to step. The ArranqueDelCoche tests
 * that simulate a drive close the loop: MandosDelCoche writes EntradasDelCoche first, and Avanzar
 * consumes those inputs in the same step. The energy split is checked on its own, with plain
 * stores in place of a car.
 */
#include "Vehiculos/arranque_del_coche.h"
#include "Vehiculos/gasolinera_del_pueblo.h"
#include "Vehiculos/motor_del_coche.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

namespace
{
	MecanicaDelCoche diesel()
	{
		MecanicaDelCoche M;
		M.TipoDeMotor = 3;
		M.Motorizacion = 1;
		return M;
	}

	// Puts the engine at idle directly, so a test need not crank it first. Marchas selects the
	// gearbox under test: 0 for the automatic, 5 for the manual.
	MecanicaDelCoche en_marcha(uint8_t Tipo, int32_t Marchas)
	{
		MecanicaDelCoche M;
		M.TipoDeMotor = Tipo;
		M.Marchas = Marchas;
		M.EnMarcha = true;
		M.Rpm = M.RpmDeRalenti;
		return M;
	}

	// Runs one engine step and returns the force it produced. Acople is the coupling, so 1.0 means
	// the clutch pedal is up. Desarrollos[1] is passed whatever Marcha says, so only the gear
	// number changes between calls.
	double paso(MecanicaDelCoche& M, int32_t Llave, double Dt, int32_t Marcha = 0, double Acople = 1.0, double Gas = 0.0)
	{
		EntradasDelCoche E;
		E.Llave = Llave;
		E.Acelerador = Gas;
		double Fuerza = 0.0;
		// Cleared before the step, so a message read afterwards was set by this step and not left
		// over from an earlier one.
		M.Mensaje = {};
		M.AvanzarMotorTermico(E, Dt, Marcha, Acople, 0.0, M.Desarrollos[1], Fuerza);
		return Fuerza;
	}
}

TEST(MotorDelCoche, ColdDieselStartsOnlyAfterItsGlowPlugs)
{
	MecanicaDelCoche M = diesel();
	// Twelve steps of 0.25 s with the key at 1 add up to 3.0 s of preheating. The step is exact in
	// binary, so the sum can be compared exactly.
	for (int I = 0; I < 12; ++I) paso(M, 1, 0.25);
	EXPECT_DOUBLE_EQ(M.Precalentamiento, 3.0);
	// Three cranking steps make 0.75 s, still too short. The fourth completes 1.0 s and the engine
	// catches at 1.4 times idle.
	for (int I = 0; I < 3; ++I)
	{
		paso(M, 2, 0.25);
		EXPECT_FALSE(M.EnMarcha) << I;
	}
	paso(M, 2, 0.25);
	EXPECT_TRUE(M.EnMarcha);
	EXPECT_EQ(M.Mensaje, "arrancado");
	EXPECT_DOUBLE_EQ(M.Rpm, 1.4 * M.RpmDeRalenti);

	// Straight to the start position: refused every step, the battery going 3 points a second.
	MecanicaDelCoche Frio = diesel();
	// Eight steps are 2 s of cranking, twice what the preheated engine needed, so the refusal
	// comes from the missing heat and not from too short a try. The battery ends at 94.
	for (int I = 1; I <= 8; ++I)
	{
		paso(Frio, 2, 0.25);
		EXPECT_EQ(Frio.Mensaje, "no arranca: el diesel en frio necesita los calentadores");
		EXPECT_NEAR(Frio.Bateria12V, 100.0 - 0.75 * I, 1e-9);
	}
	EXPECT_FALSE(Frio.EnMarcha);
}

TEST(MotorDelCoche, TheStarterCasesInOrder)
{
	struct Caso
	{
		const char* Nombre;
		double Bateria;
		double Combustible;
		uint8_t Tipo;
		int32_t Marcha;
		double Acople;
		double Rpm;
		const char* Mensaje;
	};
	// Each row meets one refusal, and the overlapping rows fix the priority: battery before gear,
	// fuel before glow plugs. The first row also has a gear in with the clutch up, yet only the
	// battery is reported. A coupling of 0.4 is low enough to crank freely at 250 rpm.
	const Caso Casos[] = {
		{"flat battery beats the gear", 14.0, 40000.0, 2, 1, 1.0, 80.0, "la bateria no tiene fuerza para el motor de arranque"},
		{"gear in, clutch up", 100.0, 40000.0, 2, 1, 1.0, 120.0, "con la marcha metida hay que pisar el embrague"},
		{"gear in, clutch down cranks", 100.0, 40000.0, 2, 1, 0.4, 250.0, ""},
		{"empty tank", 100.0, 0.0, 2, 0, 1.0, 250.0, "no arranca: no hay combustible"},
		{"empty tank beats the cold diesel", 100.0, 0.0, 3, 0, 1.0, 250.0, "no arranca: no hay combustible"},
	};
	for (const Caso& C : Casos)
	{
		MecanicaDelCoche M;
		M.TipoDeMotor = C.Tipo;
		M.Bateria12V = C.Bateria;
		M.Combustible = C.Combustible;
		paso(M, 2, 0.1, C.Marcha, C.Acople);
		EXPECT_DOUBLE_EQ(M.Rpm, C.Rpm) << C.Nombre;
		EXPECT_EQ(std::string(M.Mensaje), C.Mensaje) << C.Nombre;
		// One 0.1 s step at 3 points a second costs 0.3, and refused attempts pay it as well.
		EXPECT_NEAR(M.Bateria12V, C.Bateria - 0.3, 1e-9) << C.Nombre;
	}
}

TEST(MotorDelCoche, CrankingInGearLurchesAndNeverStarts)
{
	MecanicaDelCoche M;
	// Velocidad is in mm/s: 50 steps of 0.1 s at 120 mm/s² give 600. Reverse gets the same push
	// with the opposite sign, so one step of 1 s gives -120.
	for (int I = 0; I < 50; ++I) paso(M, 2, 0.1, 1, 1.0);
	EXPECT_FALSE(M.EnMarcha);
	EXPECT_NEAR(M.Velocidad, 600.0, 1e-6); // 0.12 m/s² for 5 s
	MecanicaDelCoche Atras;
	paso(Atras, 2, 1.0, -1, 1.0);
	EXPECT_NEAR(Atras.Velocidad, -120.0, 1e-9);
	// A running engine recharges the battery and complains of a held key.
	MecanicaDelCoche R = en_marcha(2, 0);
	R.Bateria12V = 50.0;
	// With the engine already running the held key draws nothing from the battery: one second adds
	// half a point, 50 to 50.5.
	paso(R, 2, 1.0);
	EXPECT_EQ(R.Mensaje, "suelta la llave: rasca el motor de arranque");
	EXPECT_NEAR(R.Bateria12V, 50.5, 1e-9);
}

TEST(MotorDelCoche, AutomaticBoxCouplesOnlyAboveOneAndAQuarterIdle)
{
	struct Caso
	{
		double Gas;
		bool Empuja;
	};
	// A trickle of gas, 0.03, must leave the box uncoupled just as no gas does, while 0.5 has to
	// push the car.
	for (const Caso C : {Caso{0.0, false}, Caso{0.03, false}, Caso{0.5, true}})
	{
		MecanicaDelCoche M = en_marcha(2, 0);
		double F = 0.0;
		// F keeps the force of the last step only, so the check looks at the state after 4 s, once
		// the revs have had time to settle.
		for (int I = 0; I < 200; ++I) F = paso(M, 1, 0.02, 1, 1.0, C.Gas);
		EXPECT_EQ(F > 0.0, C.Empuja) << C.Gas;
		if (C.Gas == 0.0) { EXPECT_NEAR(M.Rpm, M.RpmDeRalenti, 1e-3); }
		EXPECT_TRUE(M.EnMarcha);
	}
}

TEST(MotorDelCoche, ClutchDroppedInFirstAtAStandstillStalls)
{
	MecanicaDelCoche M = en_marcha(2, 5);
	bool bCalado = false;
	// Stops at the stall, because the next call to paso would clear the message. The limit is 40
	// steps, or 0.8 s.
	for (int I = 0; I < 40 && !bCalado; ++I)
	{
		// The force must not turn negative on the way down, not even in the step that stalls.
		EXPECT_GE(paso(M, 1, 0.02, 1, 1.0, 0.05), 0.0);
		bCalado = M.Mensaje == "calado";
	}
	EXPECT_TRUE(bCalado);
	EXPECT_FALSE(M.EnMarcha);
	EXPECT_EQ(M.Rpm, 0.0);
	// In neutral the same engine idles on.
	MecanicaDelCoche N = en_marcha(2, 5);
	for (int I = 0; I < 200; ++I) paso(N, 1, 0.02, 0, 1.0, 0.0);
	EXPECT_TRUE(N.EnMarcha);
	EXPECT_GT(N.Rpm, 0.45 * N.RpmDeRalenti);
}

TEST(MotorDelCoche, FuelUseLpgFirstThenTheTankThenStops)
{
	MecanicaDelCoche M = en_marcha(2, 5);
	M.Motorizacion = 3;
	M.Glp = 1.0;
	M.Combustible = 1.0;
	EntradasDelCoche E;
	E.Acelerador = 1.0;
	// 55 kW for 0.1 s is 5.5 kJ, and LPG yields 7.35 kJ per mL here. GastarCombustible is called
	// directly, so no other part of the step touches the stores.
	M.GastarCombustible(E, 0.85 * M.RpmDeCorte, 0.1); // 55 kW for 0.1 s: 0.748 mL of LPG
	EXPECT_NEAR(M.Glp, 1.0 - 5.5 / 7.35, 1e-9);
	EXPECT_DOUBLE_EQ(M.Combustible, 1.0);
	// Only 0.252 mL of LPG is left against a need of 0.748. The store stops at exactly zero and
	// the shortfall is not taken from the petrol in the same step.
	M.GastarCombustible(E, 0.85 * M.RpmDeCorte, 0.1);
	EXPECT_EQ(M.Glp, 0.0);
	EXPECT_DOUBLE_EQ(M.Combustible, 1.0);
	M.GastarCombustible(E, 0.85 * M.RpmDeCorte, 0.1); // 90 µL/kJ x 5.5 kJ = 0.495 mL
	EXPECT_NEAR(M.Combustible, 1.0 - 0.495, 1e-9);
	EXPECT_TRUE(M.EnMarcha);
	// Twice the time needs 0.99 mL, but 0.505 remains. The tank ends at zero instead of going
	// negative, and running dry switches the engine off.
	M.GastarCombustible(E, 0.85 * M.RpmDeCorte, 0.2);
	EXPECT_EQ(M.Combustible, 0.0);
	EXPECT_FALSE(M.EnMarcha);
	EXPECT_EQ(M.Mensaje, "sin combustible");
}

TEST(MotorDelCoche, TheFuelRowsGiveTheEnergyEachUnitHolds)
{
	// kJ per litre, kilogram or kWh of the fuels the engines burn.
	const std::pair<uint8_t, int32_t> Filas[] = {{0, 32000}, {2, 36000}, {5, 32000}, {6, 24500}, {7, 48000}, {8, 3600}};
	for (const auto& [Fila, Kj] : Filas)
	{
		const FichaDeCarburante& C = ficha_de_energia(Fila);
		// The cast prints the row as a number; a uint8_t would be streamed as a character.
		EXPECT_EQ(C.EnergiaPorUnidad, Kj) << int(Fila);
	}
}

TEST(MotorDelCoche, EnergySplitOfHybridsAndElectricCars)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Fila;
		AlmacenesDeEnergia Antes;
		double Kw;
		bool Motor;
		double Bateria;     // Wh used, negative charged
		bool DelSegundo;    // fuel from the second store
	};
	// Power is applied for one second. 10 kW is 2.78 Wh, and at 85 % the battery gives 3.27 Wh.
	// Braking with 36 kW is 10 Wh, of which 70 % is stored, hence -7. The charge of 0.75 Wh is the
	// same at 15 and at 30 kW, so it does not follow the demand.
	const Caso Casos[] = {
		{"hybrid 60 % 10 kW", 6, {5000, 0, 780}, 10.0, false, 10.0 * (1000 / 3.6) / 850, false},
		{"hybrid 60 % 15 kW", 6, {5000, 0, 780}, 15.0, true, 0.0, false},
		{"hybrid 40 % 15 kW charges", 6, {5000, 0, 520}, 15.0, true, -0.75, false},
		{"plug-in 10 % 30 kW", 7, {0, 5000, 1200}, 30.0, true, -0.75, true},
		{"electric regenerates", 8, {0, 0, 1000}, -36.0, false, -700.0 * 36.0 / 3600.0, false},
	};
	for (const Caso& C : Casos)
	{
		// A copy, because repartir_energia changes the stores it is given and the untouched values
		// are needed to check that the battery fell by exactly what was reported.
		AlmacenesDeEnergia A = C.Antes;
		const ConsumoDeEnergia R = repartir_energia(C.Fila, A, C.Kw, 1.0);
		EXPECT_EQ(R.MotorEncendido, C.Motor) << C.Nombre;
		EXPECT_NEAR(R.DeBateria, C.Bateria, 1e-9) << C.Nombre;
		EXPECT_NEAR(A.Bateria, C.Antes.Bateria - C.Bateria, 1e-9) << C.Nombre;
		// A running engine burns from exactly one store, and a stopped one from neither.
		EXPECT_EQ(R.DelSegundo > 0.0, C.Motor && C.DelSegundo) << C.Nombre;
		EXPECT_EQ(R.DelPrimero > 0.0, C.Motor && !C.DelSegundo) << C.Nombre;
	}
	// 15 kW for 1 s on petrol at 36 %: 15 x 1e6 / (32000 x 360) mL.
	AlmacenesDeEnergia A{5000, 0, 780};
	// In numbers: 15 kJ over 32 kJ/mL x 0.36 is about 1.302 mL.
	EXPECT_NEAR(repartir_energia(6, A, 15.0, 1.0).DelPrimero, 15e6 / (32000.0 * 360.0), 1e-12);
}

TEST(MotorDelCoche, BatteryVehicleStartAndEmptyStores)
{
	MecanicaDelCoche M;
	M.TipoDeMotor = 4;
	M.Motorizacion = 5;
	M.CapacidadDeBateria = 12000;
	M.Combustible = 0.0;
	M.CargaDeTraccion = 0.0;
	EntradasDelCoche E;
	E.Llave = 2;
	double F = 0.0;
	// The car has neither brake nor charge here, and the brake is what gets reported: it is
	// checked before the energy.
	M.AvanzarElectrico(E, 0.1, 0.0, F);
	EXPECT_EQ(M.Mensaje, "para arrancar hay que pisar el freno");
	E.Freno = 1.0;
	M.AvanzarElectrico(E, 0.1, 0.0, F);
	EXPECT_EQ(M.Mensaje, "sin energia: hay que cargarlo");
	EXPECT_FALSE(M.EnMarcha);
	// READY with a little charge that runs out: it stays READY, without force.
	M.CargaDeTraccion = 0.01;
	M.AvanzarElectrico(E, 0.1, 0.0, F);
	EXPECT_EQ(M.Mensaje, "READY: listo para andar");
	E.Llave = 1;
	E.Freno = 0.0;
	E.Acelerador = 1.0;
	M.Mensaje = {};
	// One second at full throttle needs far more than 0.01, so the charge stops at exactly zero.
	// The step after it shows the empty state.
	M.AvanzarElectrico(E, 1.0, 10.0, F);
	EXPECT_EQ(M.CargaDeTraccion, 0.0);
	M.Mensaje = {};
	M.AvanzarElectrico(E, 1.0, 10.0, F);
	// F is not reset between calls, so the step itself has to write the zero.
	EXPECT_EQ(F, 0.0);
	EXPECT_EQ(M.Mensaje, "sin energia: hay que cargarlo");
	EXPECT_TRUE(M.EnMarcha);
	E.Llave = 0;
	M.AvanzarElectrico(E, 0.1, 0.0, F);
	EXPECT_EQ(M.Mensaje, "apagado");
}

namespace
{
	struct FinDelArranque
	{
		MandosDelCoche Mandos;
		EntradasDelCoche Entradas;
		double Segundos = 0.0;
	};

	// Runs the start-up until it ends by itself, successfully or not. The limit of 4000 steps, 40
	// s, keeps a sequence that hangs from looping forever; it then shows as ArranqueActivo still
	// being true. M is changed in place.
	FinDelArranque arrancar(MecanicaDelCoche& M)
	{
		FinDelArranque R;
		R.Mandos.ArranqueActivo = true;
		const double Dt = 0.01;
		for (int I = 0; I < 4000 && R.Mandos.ArranqueActivo; ++I)
		{
			// The controls go first, so the mechanics react to this step's key and pedals and not
			// to those of the step before.
			R.Mandos.AvanzarArranque(M, R.Entradas, Dt);
			M.Avanzar(R.Entradas, Dt);
			R.Segundos += Dt;
		}
		return R;
	}
}

TEST(ArranqueDelCoche, TheAutomaticStartUpOfEachKind)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Tipo;
		uint8_t Motorizacion;
		int32_t Bateria;
		double Combustible;
		double Masa;
		uint64_t Paso;
		bool Fallido;
		const char* Mensaje;
	};
	// Paso is where the sequence stops: petrol gets to 6, the diesel one further, and the empty
	// tank stays at 4, the step that failed.
	const Caso Casos[] = {
		{"petrol", 2, 0, 0, 40000.0, 1100.0, 6, false, "motor en marcha"},
		{"petrol, empty tank", 2, 0, 0, 0.0, 1100.0, 4, true, "no arranca: no hay combustible"},
		{"diesel", 3, 1, 0, 40000.0, 1100.0, 7, false, "motor en marcha"},
		{"two-stroke", 1, 2, 0, 40000.0, 150.0, 4, false, "motor en marcha"},
		{"electric", 4, 5, 12000, 0.0, 1400.0, 4, false, "motor en marcha"},
		{"pedals", 0, 0, 0, 0.0, 90.0, 2, false, "motor en marcha"},
	};
	for (const Caso& C : Casos)
	{
		MecanicaDelCoche M;
		M.TipoDeMotor = C.Tipo;
		M.Motorizacion = C.Motorizacion;
		M.CapacidadDeBateria = C.Bateria;
		M.CargaDeTraccion = C.Bateria / 2;
		M.Combustible = C.Combustible;
		M.MasaConConductor = C.Masa;
		M.Rodadura = C.Masa * 0.11772;
		if (C.Tipo == 1) M.RpmDeRalenti = 1500, M.RpmDeCorte = 8000;
		const FinDelArranque R = arrancar(M);
		EXPECT_FALSE(R.Mandos.ArranqueActivo) << C.Nombre;
		EXPECT_EQ(R.Mandos.PasoActual, C.Paso) << C.Nombre;
		EXPECT_EQ(R.Mandos.ArranqueFallido, C.Fallido) << C.Nombre;
		EXPECT_EQ(std::string(R.Mandos.Mensaje), C.Mensaje) << C.Nombre;
		// Neither success nor failure may leave the key in the start position, 2.
		EXPECT_LE(R.Entradas.Llave, 1) << C.Nombre;
	}
}

TEST(ArranqueDelCoche, PetrolEndsInNeutralWithHandbrakeAndClutchDownAndAnEmptyTankFailsAfterTheStepTime)
{
	MecanicaDelCoche M;
	const FinDelArranque R = arrancar(M);
	EXPECT_TRUE(M.EnMarcha);
	EXPECT_TRUE(R.Entradas.FrenoDeManoPuesto);
	EXPECT_EQ(R.Entradas.MarchaMetida, 0);
	EXPECT_EQ(R.Entradas.Embrague, 1.0);

	// Steps 1-3 end early (0.25 s each, no checks), step 4 has 1 s, then 1.2 s of cranking.
	MecanicaDelCoche Vacio;
	Vacio.Combustible = 0.0;
	const FinDelArranque F = arrancar(Vacio);
	// The total is 2.2 s, with a tolerance of two 0.01 s steps.
	EXPECT_NEAR(F.Segundos, 0.25 * 3 + 0.25 + 1.2, 0.02);
	EXPECT_EQ(F.Entradas.Llave, 1);
}

TEST(ArranqueDelCoche, GearDevelopmentSlots)
{
	MecanicaDelCoche M;
	M.Desarrollos = {-10, 11, 12, 13, 14, 15};
	struct Caso
	{
		int32_t Marcha;
		double Valor;
	};
	// Slot 0 holds reverse and slots 1 to 5 the forward gears. Gear 0 is neutral and gives 0
	// without reading a slot, while a gear past the end, such as 7, takes the last slot.
	for (const Caso C : {Caso{7, 15}, Caso{-1, -10}, Caso{0, 0}, Caso{3, 13}}) EXPECT_EQ(desarrollo_de_marcha(M, C.Marcha), C.Valor) << C.Marcha;
}

TEST(ArranqueDelCoche, ManualBoxMovesOffFromNeutral)
{
	MecanicaDelCoche M = en_marcha(2, 5);
	EntradasDelCoche E;
	E.Llave = 1;
	MandosDelCoche D;
	int32_t Cuadros = 0;
	// Ends on the frame in which first gear goes in. Embrague runs opposite to the coupling: 1 is
	// the pedal fully down. At 9 per second that takes 0.11 s, about 12 frames, and the gear must
	// not enter before 0.95.
	for (; Cuadros < 100 && E.MarchaMetida == 0; ++Cuadros)
	{
		D.LlevarCambioManual(0.5, 0.0, M, E, 0.01);
		M.Avanzar(E, 0.01);
	}
	EXPECT_EQ(E.MarchaMetida, 1);
	EXPECT_GE(E.Embrague, 0.95);
	EXPECT_NEAR(Cuadros, 12, 2); // the clutch goes down at 9 per second
	// Three more seconds, in which the clutch has to take up without stalling the engine and bring
	// the car above 0.5 m/s.
	for (int I = 0; I < 300; ++I)
	{
		D.LlevarCambioManual(0.5, 0.0, M, E, 0.01);
		M.Avanzar(E, 0.01);
	}
	EXPECT_TRUE(M.EnMarcha);
	EXPECT_GT(M.Velocidad, 500.0);
}
