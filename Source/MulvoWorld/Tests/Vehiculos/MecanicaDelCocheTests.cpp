/*
 * Steps the vehicle simulation by hand and checks its physics, its starting procedure and what the
 * dashboard shows. In a driving step MandosDelCoche::Conducir first turns the arrow keys into
 * EntradasDelCoche, then MecanicaDelCoche::Avanzar moves the vehicle with them; some tests write
 * the inputs themselves to get past the driving aids. The starting guide and the dashboard
 * functions read the resulting state. Each test builds its own vehicle, and speeds are in mm/s,
 * fuel in millilitres and battery charge in Wh.
 */
#include "Vehiculos/arranque_del_coche.h"
#include "Vehiculos/salpicadero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace mulvo::escena;

namespace
{
	// The lookup's result is dereferenced at once, so only rows that exist in the catalogue may be
	// asked for.
	const VehiculoDeCatalogo& fila(int64_t I) { return *vehiculo_de_catalogo(I); }

	// Skips the starting procedure by setting the engine state directly, at idle speed. The key is
	// part of the inputs and not of the vehicle, so callers still set Llave to 1.
	MecanicaDelCoche con_el_motor_en_marcha(int64_t Fila)
	{
		MecanicaDelCoche M(fila(Fila), 40000, -1.0, 0.0);
		M.EnMarcha = true;
		M.Rpm = M.RpmDeRalenti;
		return M;
	}
}

TEST(MecanicaDelCoche, ParametersFromTheCatalogueRow)
{
	struct Caso
	{
		int64_t Fila;
		// For row 4, rolling resistance is 1475 x 0.11772 = 173.637 N. Drag takes what remains of
		// 90 % of the power at top speed: (0.9 x 81000 / 52 - 173.637) / 52^2 = 0.4542. Fifth gear
		// puts the engine at 95 % of its cut-off at that speed, 6200 x 0.95 / 52 = 113.27 rpm per
		// m/s, and first is 3.6 times as short.
		double Corte, Ralenti, Rodadura, Arrastre, Quinta, Primera;
	};
	// Compact car: 81 kW, 1475 kg with the driver, 52 m/s; the diesel van, the tractor, the moped.
	const Caso Casos[] = {
	    {4, 6200, 850, 173.637, 0.4542, 113.27, 407.77},
	    {6, 4300, 800, 2075 * 0.11772, (0.9 * 96000 / 44.444 - 2075 * 0.11772) / (44.444 * 44.444), 4300 * 0.95 / 44.444, 3.6 * 4300 * 0.95 / 44.444},
	    {10, 2300, 750, 6075 * 0.2943, (0.9 * 110000 / 13.889 - 6075 * 0.2943) / (13.889 * 13.889), 2300 * 0.95 / 13.889, 3.6 * 2300 * 0.95 / 13.889},
	    {1, 8000, 1500, 165 * 0.11772, (0.9 * 3000 / 12.5 - 165 * 0.11772) / (12.5 * 12.5), 8000 * 0.95 / 12.5, 3.6 * 8000 * 0.95 / 12.5},
	};
	for (const Caso& C : Casos)
	{
		const MecanicaDelCoche M(fila(C.Fila), 30000, -1.0, 0.0);
		EXPECT_EQ(M.RpmDeCorte, C.Corte) << C.Fila;
		EXPECT_EQ(M.RpmDeRalenti, C.Ralenti) << C.Fila;
		EXPECT_NEAR(M.Rodadura, C.Rodadura, 0.01) << C.Fila;
		EXPECT_NEAR(M.Arrastre, C.Arrastre, 5e-4) << C.Fila;
		EXPECT_NEAR(M.Desarrollos[5], C.Quinta, 0.01) << C.Fila;
		EXPECT_NEAR(M.Desarrollos[1], C.Primera, 0.01) << C.Fila;
		EXPECT_EQ(M.Combustible, 30000.0) << C.Fila;
	}
	// A negative charge is a full battery.
	EXPECT_EQ(MecanicaDelCoche(fila(11), 0, -1.0, 0.0).CargaDeTraccion, 12000.0);
	// Zero or more is taken as the stored charge, so only a negative value asks for the full
	// 12,000 Wh.
	EXPECT_EQ(MecanicaDelCoche(fila(11), 0, 500.0, 0.0).CargaDeTraccion, 500.0);
}

TEST(MecanicaDelCoche, BrakedWithoutDriveItStaysExactlyStillAndBrakesNeverReverse)
{
	MecanicaDelCoche M = con_el_motor_en_marcha(4);
	EntradasDelCoche E;
	E.Llave = 1;
	E.Freno = 1.0;
	for (int I = 0; I < 200; ++I) M.Avanzar(E, 0.01);
	// Exact zero is intended: a brake force that merely opposed the motion would leave a tiny
	// creep or jitter, and a parked car would drift.
	EXPECT_EQ(M.Velocidad, 0.0);
	EXPECT_EQ(M.X, 0.0);
	// Rolling at 2 m/s with the brake on: it stops and stays stopped, never going backwards.
	MecanicaDelCoche R(fila(4), 40000, -1.0, 0.0);
	R.Velocidad = 2000.0;
	for (int I = 0; I < 100; ++I)
	{
		R.Avanzar(E, 0.01);
		// Checked in every step, because an overshoot below zero could be corrected one step later
		// and be missed at the end.
		EXPECT_GE(R.Velocidad, 0.0);
	}
	EXPECT_EQ(R.Velocidad, 0.0);
	EXPECT_GT(R.Odometro, 0.0);
}

TEST(MecanicaDelCoche, FullLockAboveThreeMetresASecondKeepsTheBendWithinTheGrip)
{
	MecanicaDelCoche M = con_el_motor_en_marcha(4);
	M.Velocidad = 20000.0;
	EntradasDelCoche E;
	E.Llave = 1;
	E.MarchaMetida = 4;
	MandosDelCoche D;
	// Manual mode keeps Conducir from changing the fourth gear set above.
	D.CambioManual = true; // pedals and steering only
	for (int I = 0; I < 150; ++I)
	{
		// Full steering is requested each step, and Conducir limits the angle it passes on to what
		// the grip allows at the present speed.
		D.Conducir({0.3, 0.0, 1.0}, M, E, 0.01);
		M.Avanzar(E, 0.01);
		EXPECT_FALSE(M.Derrapando) << I;
	}
	const double V = M.Velocidad / 1000.0;
	// Yaw rate times speed is the lateral acceleration; divided by grip times g it gives the share
	// of grip in use, held at 95 % so that the car stays short of a skid.
	EXPECT_NEAR(std::fabs(M.RitmoDeGuinada) * V / (M.Agarre * 9.81), 0.95, 0.01);
	// Forced past the grip, the car skids and loses speed.
	MecanicaDelCoche S = con_el_motor_en_marcha(4);
	S.Velocidad = 20000.0;
	// Written straight into the inputs, without a call to Conducir afterwards, so its steering
	// limit does not apply.
	E.Direccion = 1.0;
	S.Avanzar(E, 0.01);
	EXPECT_TRUE(S.Derrapando);
	// In a skid the yaw rate is capped where lateral acceleration equals the grip. The speed used
	// is the one left after the step.
	EXPECT_NEAR(std::fabs(S.RitmoDeGuinada), S.Agarre * 9.81 / (S.Velocidad / 1000.0), 1e-3);
}

TEST(MecanicaDelCoche, TheDownArrowHeldHalfASecondStoppedStartsReverse)
{
	MecanicaDelCoche M = con_el_motor_en_marcha(4);
	EntradasDelCoche E;
	E.Llave = 1;
	MandosDelCoche D;
	// Forty steps are 0.4 s, still short of the half second; the ten that follow complete it.
	// Avanzar is not called, so the car stays stopped throughout.
	for (int I = 0; I < 40; ++I) D.Conducir({0.0, 1.0, 0.0}, M, E, 0.01);
	EXPECT_FALSE(D.MarchaAtras);
	EXPECT_TRUE(D.Mensaje.empty());
	for (int I = 0; I < 10; ++I) D.Conducir({0.0, 1.0, 0.0}, M, E, 0.01);
	EXPECT_TRUE(D.MarchaAtras);
	EXPECT_EQ(D.Mensaje, "marcha atras: la flecha abajo acelera hacia atras");
	// The up arrow while stopped ends it.
	D.Conducir({1.0, 0.0, 0.0}, M, E, 0.01);
	EXPECT_FALSE(D.MarchaAtras);
}

TEST(MecanicaDelCoche, ABicyclePedalsAtOnceAndAStoppedEngineStartsByTheUpArrow)
{
	MecanicaDelCoche B(fila(0), 0, -1.0, 0.0);
	EntradasDelCoche E;
	MandosDelCoche D;
	for (int I = 0; I < 100; ++I)
	{
		D.Conducir({1.0, 0.0, 0.0}, B, E, 0.01);
		B.Avanzar(E, 0.01);
	}
	// A bicycle has no engine to start, so the up arrow goes straight to the pedals with no key
	// and no starting sequence.
	EXPECT_FALSE(D.ArranqueActivo);
	EXPECT_EQ(E.Acelerador, 1.0);
	EXPECT_GT(B.Velocidad, 500.0);
	EXPECT_LT(B.Velocidad, 3000.0); // 180 W

	MecanicaDelCoche C(fila(4), 40000, -1.0, 0.0);
	EntradasDelCoche EC;
	EC.FrenoDeManoPuesto = true;
	MandosDelCoche DC;
	// The up arrow alone has to run the whole starting sequence. The loop ends as soon as the
	// engine runs, with 4 s as its limit, so the 3 s of driving below count from that moment.
	for (int I = 0; I < 400 && !C.EnMarcha; ++I)
	{
		DC.Conducir({1.0, 0.0, 0.0}, C, EC, 0.01);
		C.Avanzar(EC, 0.01);
	}
	EXPECT_TRUE(C.EnMarcha);
	for (int I = 0; I < 300; ++I)
	{
		DC.Conducir({1.0, 0.0, 0.0}, C, EC, 0.01);
		C.Avanzar(EC, 0.01);
	}
	// Nothing here releases the hand brake except Conducir, which does it when pulling away.
	EXPECT_FALSE(EC.FrenoDeManoPuesto);
	EXPECT_GT(C.Velocidad, 3000.0);
}

TEST(MecanicaDelCoche, AColdDieselTurnedToStartTooSoonRefusesAndTheGuideWaitsForTheGlowPlugs)
{
	MecanicaDelCoche M(fila(6), 40000, -1.0, 0.0);
	EntradasDelCoche E;
	const std::span<const PasoDeArranque> T = pasos_de_arranque(M);
	ASSERT_EQ(T.size(), 11u);
	// The guide returns the index of the first step still to be done, starting from the progress
	// it is given.
	EXPECT_EQ(avance_del_arranque(T, 0, M, E), 0u);
	E.FrenoDeManoPuesto = true;
	E.Embrague = 1.0;
	E.Llave = 1;
	M.Avanzar(E, 0.01);
	EXPECT_EQ(avance_del_arranque(T, 0, M, E), 4u);
	E.Llave = 2;
	// Only one step of 0.01 s was spent at contact, so the glow plugs are cold and 1.5 s of
	// cranking cannot start the engine. The failed attempt leaves the guide at step 4.
	for (int I = 0; I < 150; ++I) M.Avanzar(E, 0.01);
	EXPECT_FALSE(M.EnMarcha);
	EXPECT_EQ(M.Mensaje, "no arranca: el diesel en frio necesita los calentadores");
	EXPECT_EQ(avance_del_arranque(T, 0, M, E), 4u);
	// Back at contact for the glow plugs' 3 s, the guide moves on.
	E.Llave = 1;
	// One step more than 3 s, so that rounding in the summed time cannot leave the wait just
	// short.
	for (int I = 0; I < 301; ++I) M.Avanzar(E, 0.01);
	EXPECT_EQ(avance_del_arranque(T, 4, M, E), 5u);
}

TEST(Salpicadero, LinesOfAColdDieselABicycleAndAnElectricCar)
{
	MecanicaDelCoche D(fila(6), 40000, -1.0, 0.0);
	EntradasDelCoche E;
	E.Llave = 1;
	E.FrenoDeManoPuesto = true;
	E.Embrague = 1.0;
	// Half a second at contact lights the lamps but is too short for the glow plugs, so their lamp
	// is still on in the third line.
	D.Avanzar(E, 0.5);
	MandosDelCoche Manual;
	Manual.CambioManual = true;
	ContextoDelSalpicadero C;
	C.Matricula = "V-1234-ZA";
	C.ProgresoDelArranque = 4;
	const std::vector<std::string> L = lineas_del_salpicadero(D, E, Manual, C);
	ASSERT_EQ(L.size(), 5u);
	// The two escaped bytes are the middle dot in UTF-8. The space after them also ends the hex
	// escape, which would otherwise swallow a following digit or a letter from A to F.
	EXPECT_EQ(L[0], "Furgoneta 1.9 diesel \xC2\xB7 V-1234-ZA \xC2\xB7 0 km");
	EXPECT_EQ(L[1], "  0 km/h \xC2\xB7    0 rpm \xC2\xB7 N punto muerto \xC2\xB7 deposito 40.0 l");
	EXPECT_EQ(L[2], "Llave: contacto \xC2\xB7 embrague pisado \xC2\xB7 [BATERIA] [ACEITE] [CALENTADORES] [FRENO] ");
	EXPECT_EQ(L[3], "Arranque en frio, paso 5 de 11: Espera a que se apague el testigo de los calentadores  [espera]");
	EXPECT_EQ(L[4], "   testigo_precalentamiento: el gasoil no prende en frio: hay que esperar a los calentadores");
	// Progress counts from zero, so 4 reads as step 5 of 11 and 11 means that all steps are done.
	// The driving line follows from this number alone: the vehicle itself has not changed.
	C.ProgresoDelArranque = 11;
	EXPECT_EQ(lineas_del_salpicadero(D, E, Manual, C)[3], "En marcha. Flechas: gas, freno y volante   Espacio embrague   1-5 marchas");

	MecanicaDelCoche B(fila(0), 0, -1.0, 0.0);
	MandosDelCoche Auto;
	// The order is fixed: hand brake, engine, manual gearbox, get out.
	C.Teclas = {"F", "K", "X", "E"};
	const std::vector<std::string> LB = lineas_del_salpicadero(B, {}, Auto, C);
	ASSERT_EQ(LB.size(), 5u);
	EXPECT_EQ(LB[1], "  0 km/h \xC2\xB7    0 rpm \xC2\xB7 automatico");
	EXPECT_EQ(LB[2], "Llave: quitada \xC2\xB7 embrague suelto \xC2\xB7 sin testigos");
	EXPECT_EQ(LB[4], "Izquierda/derecha: girar   F freno de mano   K motor   X cambio manual   E bajar");
	EXPECT_EQ(pasos_de_arranque(B).size(), 2u);

	MecanicaDelCoche El(fila(11), 0, 6000.0, 0.0);
	const std::vector<std::string> LE = lineas_del_salpicadero(El, {}, Auto, C);
	EXPECT_EQ(LE[1], "  0 km/h \xC2\xB7    0 rpm \xC2\xB7 automatico");
	// 6,000 of 12,000 Wh is 50 %. The battery line takes the place of the key and lamps line.
	EXPECT_EQ(LE[2], "bateria 50 % (6.0 kWh) \xC2\xB7 en electrico");
	EXPECT_EQ(LE[4], "Motor parado: flecha arriba (o K) para arrancar");
	El.MotorTermicoEncendido = true;
	EXPECT_EQ(lineas_del_salpicadero(El, {}, Auto, C)[2], "bateria 50 % (6.0 kWh) \xC2\xB7 motor de gasolina en marcha");

	// The gauges: -1 for what the vehicle lacks.
	const LecturaDelSalpicadero GB = lectura_del_salpicadero(B, {}, Auto), GE = lectura_del_salpicadero(El, {}, Auto),
	                            GD = lectura_del_salpicadero(D, E, Manual);
	EXPECT_EQ(GB.Combustible, -1.f);
	EXPECT_EQ(GB.Bateria, -1.f);
	EXPECT_EQ(GB.Marcha, "A");
	EXPECT_EQ(GE.Combustible, -1.f);
	EXPECT_FLOAT_EQ(GE.Bateria, 0.5f);
	// The gauge is a fraction of this van's 70 l tank, about 0.57.
	EXPECT_FLOAT_EQ(GD.Combustible, 40000.f / 70000.f);
	EXPECT_EQ(GD.Bateria, -1.f);
	EXPECT_EQ(GD.Marcha, "N");
	EXPECT_EQ(GD.RpmDeCorte, 4300);
	EntradasDelCoche Tercera;
	Tercera.MarchaMetida = 3;
	// In automatic mode the gear is shown behind a D, while neutral there reads just A.
	EXPECT_EQ(lectura_del_salpicadero(D, Tercera, Auto).Marcha, "D3");
	EXPECT_EQ(tecla_del_paso("arranque"), "manten K");
	EXPECT_EQ(tecla_del_paso(""), "espera");
}

TEST(Salpicadero, TheCabsWheelNeedlesAndLamps)
{
	EXPECT_EQ(giro_del_volante(1.0), 450.0);
	// Steering input is clamped to -1..1 before it is scaled to 450 degrees each way, one and a
	// quarter turns.
	EXPECT_EQ(giro_del_volante(1.7), 450.0);
	EXPECT_EQ(giro_del_volante(-0.5), -225.0);
	// An electric car's fuel dial shows its battery; with neither tank nor battery it rests.
	const MecanicaDelCoche El(*vehiculo_de_catalogo(11), 0, 3000.0, 0.0);
	// 3,000 of 12,000 Wh is a quarter of the dial.
	EXPECT_DOUBLE_EQ(valor_de_esfera("combustible", El, {}), 0.25);
	MecanicaDelCoche Nada(*vehiculo_de_catalogo(0), 0, -1.0, 0.0);
	EXPECT_EQ(angulo_de_aguja(valor_de_esfera("combustible", Nada, {}), 1.0), -135.0);
	EXPECT_EQ(angulo_de_aguja(1.0, 1.0), 135.0);
	// The needle sweeps 270 degrees and stops at the end of its scale. A scale of zero rests it at
	// the start instead of dividing by it.
	EXPECT_EQ(angulo_de_aguja(2.0, 1.0), 135.0);
	EXPECT_EQ(angulo_de_aguja(0.5, 0.0), -135.0);
	// The tachometer's scale comes from the vehicle's own cut-off and ignores the 7000 passed in;
	// the speedometer keeps the value it is given.
	EXPECT_EQ(escala_de_esfera("tacometro", 7000.0, El), El.RpmDeCorte);
	EXPECT_EQ(escala_de_esfera("velocimetro", 200.0, El), 200.0);
	EXPECT_EQ(intensidad_de_testigo(0), 0.f);
	EXPECT_EQ(intensidad_de_testigo(1), 8.f);
	// Any lit state tested has the same brightness, so the number is not a dimming level.
	EXPECT_EQ(intensidad_de_testigo(3), 8.f);
}
