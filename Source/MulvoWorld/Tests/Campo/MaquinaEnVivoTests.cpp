#include "Campo/mando_de_labor.h"
#include "Campo/pasadas.h"
#include "Campo/pasos_de_enganche.h"
#include "Campo/movimiento_de_maquina.h"
#include "Campo/puesta_en_vivo.h"
#include "Campo/traccion.h"
#include "labor_de_prueba.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::fila_de_maquina;
using prueba::fila_de_apero;

namespace
{
	// A machine with that rear wheel radius (cm) from its power.
	ModeloDeMaquina tractor_de_rueda(double Radio)
	{
		ModeloDeMaquina M = *maquina_de_tabla(fila_de_maquina("ebria-6100"));
		M.Potencia = (Radio - 55.0) / 0.35;
		return M;
	}
}

TEST(MaquinaEnVivoTest, HoppersStartAsTheClockLeavesThem)
{
	// A 5 m3 combine on barley at 4 t/ha over 1.2 ha: what is left since the last unloading at 0.7 of its volume.
	EXPECT_DOUBLE_EQ(densidad_del_grano(ficha_de_cultivo(indice_de_cultivo("cebada"))), 0.65);
	EXPECT_NEAR(carga_de_tolva_tras(4.0, 12000.0, 0.65, 5.0), 0.3846, 1e-4);
	// A 1200 kg potato planter counts 780 kg; after 0.5 ha at 2000 kg/ha it holds 560 kg.
	const double Capacidad = 1200.0 * parte_de_deposito(10);
	EXPECT_DOUBLE_EQ(Capacidad, 780.0);
	EXPECT_NEAR(deposito_tras(Capacidad, 5000.0, 2000.0), 560.0, 1e-9);
	EXPECT_DOUBLE_EQ(parte_de_deposito(11), 1.0);
	EXPECT_DOUBLE_EQ(parte_de_deposito(7), 0.75);
	// No crop sheet, and a pulse without a row of its own.
	EXPECT_DOUBLE_EQ(densidad_del_grano(nullptr), 0.7);
	EXPECT_DOUBLE_EQ(densidad_del_grano(ficha_de_cultivo(indice_de_cultivo("garbanzo"))), 0.8);
}

TEST(MaquinaEnVivoTest, HitchGeometryByMachineClass)
{
	// A trailed direct drill behind rear wheels of 80 cm: hitch 0.6 m behind the origin, drawbar 1.6 m.
	const ModeloDeMaquina T = tractor_de_rueda(80.0);
	const ModeloDeApero* Directa = apero_de_tabla(fila_de_apero("directa-6"));
	ASSERT_TRUE(Directa);
	const GeometriaDeEnganche G = enganche_de_maquina(T, Directa);
	EXPECT_NEAR(G.DesplazamientoDeEnganche, -0.6, 1e-5);
	EXPECT_DOUBLE_EQ(G.Lanza, 1.6);
	EXPECT_DOUBLE_EQ(G.AlcanceDelApero, 1.2);
	EXPECT_DOUBLE_EQ(G.AnchoDeTrabajo, 6.0);
	// The working point 2.2 m behind the origin; the pass layout's point 1.8 m behind the machine.
	EXPECT_NEAR(G.DesplazamientoDeEnganche - G.Lanza, -2.2, 1e-5);
	EXPECT_NEAR(G.AlcanceDelApero - G.DesplazamientoDeEnganche, 1.8, 1e-5);
	// A trailer's drawbar is 3.2 m; a mounted plough has none.
	EXPECT_DOUBLE_EQ(enganche_de_maquina(T, apero_de_tabla(fila_de_apero("remolque-8"))).Lanza, 3.2);
	EXPECT_DOUBLE_EQ(enganche_de_maquina(T, apero_de_tabla(fila_de_apero("vertedera-4"))).Lanza, 0.0);
	// The mule team hitches 1.6 m behind; a combine's header is 3.45 m ahead, its cut its own.
	const GeometriaDeEnganche Y = enganche_de_maquina(*maquina_de_tabla(fila_de_maquina("yunta-de-mulas")), nullptr);
	EXPECT_DOUBLE_EQ(Y.DesplazamientoDeEnganche, -1.6);
	EXPECT_DOUBLE_EQ(Y.AlcanceDelApero, 0.0);
	const GeometriaDeEnganche C = enganche_de_maquina(*maquina_de_tabla(fila_de_maquina("cosechas-dominador")), nullptr);
	EXPECT_DOUBLE_EQ(C.DesplazamientoDeEnganche, 3.45);
	EXPECT_DOUBLE_EQ(C.AnchoDeTrabajo, 4.5);
	EXPECT_DOUBLE_EQ(C.AlcanceDelApero, 0.0);
	// A grape harvester works at least 1 m.
	EXPECT_GE(enganche_de_maquina(*maquina_de_tabla(fila_de_maquina("vendimiadora")), nullptr).AnchoDeTrabajo, 1.0);
}

TEST(MaquinaEnVivoTest, MotionStateFromTheRows)
{
	Cultivo Suelo;
	Suelo.Textura = 3;
	Suelo.Agua = 20;
	Suelo.IndiceDeCultivo = 4; // the crop is not the soil: it is not copied
	const std::int32_t Tractor = fila_de_maquina("roja-6170"), Directa = fila_de_apero("directa-6");
	const MovimientoDeMaquina V(Tractor, Directa, LaborSembrar, Suelo, 10.0, 20.0, 0.5, 50.0);
	EXPECT_EQ(V.Suelo.Textura, 3);
	EXPECT_DOUBLE_EQ(V.Suelo.Agua, 20.0);
	EXPECT_EQ(V.Suelo.IndiceDeCultivo, -1);
	EXPECT_EQ(V.Dinamica.Clase, 9);
	EXPECT_DOUBLE_EQ(V.Dinamica.RpmDeCorte, 2300.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.RpmDeRalenti, 750.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.MasaConConductor, 5200.0 + 75.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.Potencia, 85000.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.Combustible, 50000.0);
	EXPECT_EQ(V.Dinamica.Deposito, 200000);
	EXPECT_EQ(V.Firmeza, 0); // direct drilling leaves the ground firm
	EXPECT_EQ(V.SinArrancar, 1);
	EXPECT_DOUBLE_EQ(V.Dinamica.X, 10000.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.Y, 20000.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.Guinada, 0.5);
	EXPECT_NEAR(std::hypot(V.PuntoX - 10.0, V.PuntoY - 20.0), V.Enganche.Lanza - V.Enganche.DesplazamientoDeEnganche, 1e-9);
	// A negative fuel fills the tank; a wet or sandy soil is soft, harrowing loosens a firm one.
	EXPECT_DOUBLE_EQ(MovimientoDeMaquina(Tractor, -1, LaborAlzar, Cultivo{}, 0, 0, 0, -1).Dinamica.Combustible, 200000.0);
	Cultivo Arena;
	Arena.Textura = 0;
	EXPECT_EQ(MovimientoDeMaquina(Tractor, Directa, LaborSembrar, Arena, 0, 0, 0, 1).Firmeza, 2);
	EXPECT_EQ(MovimientoDeMaquina(Tractor, fila_de_apero("grada-discos"), LaborGradear, Cultivo{}, 0, 0, 0, 1).Firmeza, 1);
}

TEST(MaquinaEnVivoTest, TractionStep)
{
	const std::int32_t Tractor = fila_de_maquina("ebria-160"), Arado = fila_de_apero("vertedera-4");
	MovimientoDeMaquina V(Tractor, Arado, LaborAlzar, Cultivo{}, 0, 0, 0, 40);
	// Raised: a mounted plough pulls nothing; the firm ground rolls at 0.01 of the weight.
	const double R = V.ActualizarTraccion(0.0);
	EXPECT_DOUBLE_EQ(V.Tiro, 0.0);
	EXPECT_NEAR(R, 0.01 * (2400.0 + 1300.0) * 9.81, 1e-6);
	EXPECT_DOUBLE_EQ(V.Dinamica.FuerzaExtra, R);
	// Lowered at a standstill: the draught at 0.5 km/h.
	V.AperoBajado = 1;
	V.ActualizarTraccion(0.0);
	EXPECT_NEAR(V.Tiro, traccion_de_apero(AperoAgricola(*V.Apero), V.Suelo.Textura, 0.5, V.Firmeza).first, 1e-9);
	EXPECT_GT(V.Tiro, 0.0);
	EXPECT_EQ(V.Patina, 0);
	EXPECT_TRUE(V.Aviso.empty());
	// A two-wheel tractor on soft ground cannot pull a trailed drill: lowered, full spin and the text;
	// raised, the drill's rolling is still too much, but no text.
	MovimientoDeMaquina Debil(fila_de_maquina("motocultor-9"), fila_de_apero("directa-6"), LaborSembrar, Cultivo{}, 0, 0, 0, 5);
	Debil.Firmeza = 2;
	Debil.ActualizarTraccion(0.0);
	EXPECT_NEAR(Debil.Tiro, 0.12 * 6000.0 * 9.81, 1e-6);
	EXPECT_EQ(Debil.Patina, 1);
	EXPECT_TRUE(Debil.Aviso.empty());
	Debil.AperoBajado = 1;
	Debil.ActualizarTraccion(0.0);
	EXPECT_EQ(Debil.Patina, 1);
	EXPECT_DOUBLE_EQ(Debil.Patinamiento, 0.3);
	EXPECT_EQ(Debil.Aviso, "las ruedas patinan: no sacan el apero");
	// Without an implement, soft ground: 5 % of the travel lost.
	MovimientoDeMaquina Solo(Tractor, -1, LaborAlzar, Cultivo{}, 0, 0, 0, 40);
	Solo.Firmeza = 2;
	Solo.ActualizarTraccion(2.0);
	EXPECT_DOUBLE_EQ(Solo.Patinamiento, 0.05);
	Solo.Firmeza = 0;
	Solo.ActualizarTraccion(2.0);
	EXPECT_DOUBLE_EQ(Solo.Patinamiento, 0.02);
	// A power-take-off implement at a standstill counts as moving at 1 m/s.
	MovimientoDeMaquina Segadora(fila_de_maquina("roja-6170"), fila_de_apero("segadora"), LaborSegar, Cultivo{}, 0, 0, 0, 40);
	Segadora.AperoBajado = 1;
	const double Parada = Segadora.ActualizarTraccion(0.0);
	EXPECT_NEAR(Parada, Segadora.PotenciaDeToma * 1000.0 + Segadora.Tiro + 0.01 * (5200.0 + 400.0) * 9.81, 1e-6);
	EXPECT_GT(Segadora.PotenciaDeToma, 0.0);
}

TEST(MaquinaEnVivoTest, DrawbarTrailsTheWorkingPoint)
{
	const std::int32_t Tractor = fila_de_maquina("roja-6170");
	MovimientoDeMaquina V(Tractor, fila_de_apero("directa-6"), LaborSembrar, Cultivo{}, 0, 0, 0, 40);
	V.Desplazar(0.0, 2.0, 1.0);
	EXPECT_DOUBLE_EQ(V.X, 2.0);
	EXPECT_DOUBLE_EQ(V.Dinamica.X, 2000.0);
	// Turning square: the implement swings on the drawbar, which keeps its length.
	V.Desplazar(std::numbers::pi / 2, 3.0, 1.0);
	const PosturaDelEnganche H = V.PosturaDeTrabajo();
	EXPECT_NEAR(std::hypot(H.X - V.PuntoX, H.Y - V.PuntoY), 1.6, 1e-9);
	EXPECT_NEAR(H.Rumbo, std::atan2(H.Y - V.PuntoY, H.X - V.PuntoX), 1e-12);
	// A mounted implement never moves its point; the pose keeps the body's heading.
	MovimientoDeMaquina M(Tractor, fila_de_apero("vertedera-4"), LaborAlzar, Cultivo{}, 0, 0, 0, 40);
	const double X0 = M.PuntoX;
	EXPECT_DOUBLE_EQ(M.Desplazar(1.0, 2.0, 1.0), 0.0);
	EXPECT_DOUBLE_EQ(M.PuntoX, X0);
	EXPECT_DOUBLE_EQ(M.PosturaDeTrabajo().Rumbo, 1.0);
	// The distance worked counts only with the implement in the ground and moving.
	M.AperoBajado = 1;
	M.VelocidadSuelo = 1.0;
	M.Desplazar(0.0, 1.0, 2.0);
	EXPECT_DOUBLE_EQ(M.DistanciaTrabajada, 2.0);
}

TEST(MaquinaEnVivoTest, VehicleStep)
{
	// The mule team never passes 1 m/s and burns nothing.
	MovimientoDeMaquina Yunta(fila_de_maquina("yunta-de-mulas"), fila_de_apero("rastra"), LaborGradear, Cultivo{}, 0, 0, 0, 5);
	const double Combustible = Yunta.Dinamica.Combustible;
	double Maxima = 0;
	for (int I = 0; I < 200; ++I)
	{
		Yunta.Avanzar({1.0, 0.0, 0.0}, 0.1);
		Maxima = std::max(Maxima, Yunta.VelocidadSuelo);
	}
	EXPECT_GT(Maxima, 0.5);
	EXPECT_LE(Maxima, 1.0);
	EXPECT_GT(Yunta.X, 10.0);
	EXPECT_DOUBLE_EQ(Yunta.Dinamica.Combustible, Combustible);
	// Raised, the brake backs the team away.
	Yunta.Avanzar({0.0, 1.0, 0.0}, 5.0);
	EXPECT_LT(Yunta.VelocidadSuelo, 0.0);

	// A tractor with its plough in the ground: no reversing, and the working speed is kept.
	MovimientoDeMaquina T(fila_de_maquina("roja-6170"), fila_de_apero("vertedera-4"), LaborAlzar, Cultivo{}, 0, 0, 0, 100);
	T.Dinamica.EnMarcha = T.Dinamica.MotorTermicoEncendido = true;
	T.Dinamica.Rpm = T.Dinamica.RpmDeRalenti;
	T.Entradas.Llave = 1;
	T.AperoBajado = 1;
	T.Avanzar({0.0, 1.0, 0.0}, 0.05);
	EXPECT_EQ(T.Aviso, "levanta el apero para ir marcha atras");
	ASSERT_GT(T.VelocidadDeTrabajo(), 0.0);
	double Punta = 0;
	for (int I = 0; I < 400; ++I)
	{
		T.Avanzar({1.0, 0.0, 0.0}, 0.1);
		Punta = std::max(Punta, T.VelocidadSuelo);
	}
	EXPECT_GT(T.X, 20.0);
	EXPECT_LT(Punta * 3.6, T.VelocidadDeTrabajo() + 1.5);
	EXPECT_LT(T.Dinamica.Combustible, 100000.0);
	// The ground speed is the wheels' less the travel reduction.
	EXPECT_NEAR(T.VelocidadSuelo, T.VelocidadRueda * (1.0 - T.Patinamiento), 1e-9);
	// Nothing for no time.
	const double X = T.X;
	T.Avanzar({1.0, 0.0, 0.0}, 0.0);
	EXPECT_DOUBLE_EQ(T.X, X);
}

TEST(MandoDeLaborTest, SteeringTowardsAPoint)
{
	struct Caso
	{
		const char* Nombre;
		double V, Tx, Ty, S;
		double Acelerador, Freno, Volante;
	};
	const Caso Casos[] = {
	    {"stop at 0.5 km/h", 0.5, 10, 0, 0.0, 0.0, 0.075, 0.0},
	    {"10 km/h wanted at 12", 12.0, 10, 0, 10.0, 0.0, 0.3, 0.0},
	    {"under the target", 4.0, 10, 0, 8.0, 1.0, 0.0, 0.0},
	    {"brake held at 0.45", 30.0, 10, 0, 0.0, 0.0, 0.45, 0.0},
	    {"0.6 rad off at 8: held to 4", 4.0, 10 * std::cos(0.6), 10 * std::sin(0.6), 8.0, 0.3, 0.0, 1.0},
	    {"a point behind turns full lock", 0.0, -10, -1e-9, 2.0, 0.8, 0.0, -1.0},
	};
	for (const Caso& C : Casos)
	{
		const MandoDeMaquina M = mando_hacia_punto(0, 0, 0, C.V, C.Tx, C.Ty, C.S);
		EXPECT_NEAR(M.Acelerador, C.Acelerador, 1e-9) << C.Nombre;
		EXPECT_NEAR(M.Freno, C.Freno, 1e-9) << C.Nombre;
		EXPECT_NEAR(M.Volante, C.Volante, 1e-9) << C.Nombre;
	}
	// The heading error wraps: a target just left of a heading of 3 rad is a small turn.
	EXPECT_NEAR(mando_hacia_punto(0, 0, 3.0, 0, std::cos(-3.0), std::sin(-3.0), 2.0).Volante, std::clamp(2.2 * (2 * std::numbers::pi - 6.0), -1.0, 1.0), 1e-9);
}

TEST(MandoDeLaborTest, RouteFollower)
{
	std::uint8_t Trabaja = 9;
	// A point 2 m behind is passed; one 9 m behind is steered to.
	RutaDeLabor R;
	R.Asignar({{-2, 0, 0, -1}, {20, 0, 1, 0.5}}, 8.0);
	R.Seguir(0, 0, 0, 0, Trabaja);
	EXPECT_EQ(R.Indice, 1u);
	RutaDeLabor Lejos;
	Lejos.Asignar({{-9, 0, 0, -1}, {20, 0, 1, 0.5}}, 8.0);
	EXPECT_NEAR(std::fabs(Lejos.Seguir(0, 0, 0, 0, Trabaja).Volante), 1.0, 1e-9);
	EXPECT_EQ(Lejos.Indice, 0u);
	// The working flag of the nearest of the points around; the last point is slowed to and finishes the route.
	RutaDeLabor U;
	U.Asignar({{0, 0, 1, 0.1}, {5, 0, 1, 0.2}, {10, 0, 0, 0.3}}, 8.0);
	U.Seguir(4.0, 0, 0, 0, Trabaja);
	EXPECT_EQ(Trabaja, 1);
	EXPECT_EQ(U.Indice, 2u);
	EXPECT_NEAR(U.Seguir(8.0, 0, 0, 5.0, Trabaja).Acelerador, std::clamp(0.3 + 0.25 * (5.0 - 5.0), 0.0, 1.0), 1e-9);
	const MandoDeMaquina Fin = U.Seguir(9.0, 0, 0, 0.5, Trabaja);
	EXPECT_EQ(U.Acabada, 1);
	EXPECT_DOUBLE_EQ(Fin.Acelerador, 0.0);
	// A finished or empty route stops the machine.
	RutaDeLabor Vacia;
	EXPECT_DOUBLE_EQ(Vacia.Seguir(0, 0, 0, 3.0, Trabaja).Acelerador, 0.0);
	EXPECT_EQ(Trabaja, 0);
}

TEST(MandoDeLaborTest, HopperLoadedWithSacks)
{
	struct Caso
	{
		double Deposito;
		int Sacos;
		const char* Aviso;
	};
	for (const Caso& C : {Caso{0.0, 10, "tolva cargada: 10 sacos, 500 kg"}, Caso{30.0, 10, "tolva cargada: 10 sacos, 500 kg"},
	                      Caso{460.0, 1, "tolva cargada: 1 sacos, 500 kg"}})
	{
		EXPECT_EQ(sacos_para_la_tolva(500.0, C.Deposito), C.Sacos);
		MaquinaDeLabor M;
		M.ConDeposito = 1;
		M.CapacidadDeposito = 500.0;
		M.Deposito = C.Deposito;
		M.CargandoDeposito = 0.15;
		std::string Aviso;
		// While the sacks go in, the machine holds still.
		MandoDeMaquina Mando = mando_de_labor(M, 0.1, true, false, {1, 0, 0}, Aviso);
		EXPECT_TRUE(Aviso.empty());
		EXPECT_DOUBLE_EQ(Mando.Freno, 0.45);
		Mando = mando_de_labor(M, 0.1, true, false, {1, 0, 0}, Aviso);
		EXPECT_EQ(Aviso, C.Aviso);
		EXPECT_DOUBLE_EQ(M.Deposito, 500.0);
		EXPECT_DOUBLE_EQ(Mando.Acelerador, 0.0);
	}
}

TEST(MandoDeLaborTest, InputSources)
{
	MaquinaDeLabor M;
	std::string Aviso;
	const MandoDeMaquina Teclas{0.7, 0.0, -0.5};
	// No route, no wheel: the machine stands.
	EXPECT_DOUBLE_EQ(mando_de_labor(M, 0.1, true, false, Teclas, Aviso).Freno, 0.45);
	// The player at the wheel drives it, unless he drives the trailer tractor.
	M.AlVolanteJugador = 1;
	EXPECT_DOUBLE_EQ(mando_de_labor(M, 0.1, true, false, Teclas, Aviso).Volante, -0.5);
	EXPECT_DOUBLE_EQ(mando_de_labor(M, 0.1, true, true, Teclas, Aviso).Acelerador, 0.0);
	// Keys let go at a crawl: held where it stands (it would creep on in gear), the wheel still his.
	const MandoDeMaquina Suelto = mando_de_labor(M, 0.1, true, false, {0.0, 0.0, 0.3}, Aviso);
	EXPECT_DOUBLE_EQ(Suelto.Freno, 0.45);
	EXPECT_DOUBLE_EQ(Suelto.Volante, 0.3);
	// A hitching manoeuvre holds it.
	M.ManiobraDeEnganche = 1;
	EXPECT_DOUBLE_EQ(mando_de_labor(M, 0.1, true, false, Teclas, Aviso).Acelerador, 0.0);
	M.ManiobraDeEnganche = 0;
	// The owner's route lowers the implement where the route works; a full grain hopper waits.
	M.AlVolanteJugador = 0;
	M.Movimiento = MovimientoDeMaquina(fila_de_maquina("roja-6170"), fila_de_apero("vertedera-4"), LaborAlzar, Cultivo{}, 0, 0, 0, 40);
	M.Ruta.Asignar({{0, 0, 1, 0.1}, {30, 0, 1, 0.2}, {60, 0, 1, 0.3}}, 8.0);
	EXPECT_GT(mando_de_labor(M, 0.1, false, false, Teclas, Aviso).Acelerador, 0.0);
	EXPECT_EQ(M.Movimiento.AperoBajado, 1);
	M.ConTolva = 1;
	M.CapacidadTolva = 5;
	M.CargaTolva = 5;
	EXPECT_DOUBLE_EQ(mando_de_labor(M, 0.1, false, false, Teclas, Aviso).Freno, 0.45);
	// An empty seed hopper starts its loading: 40 s a sack alone.
	M.ConTolva = 0;
	M.ConDeposito = 1;
	M.CapacidadDeposito = 500;
	M.DosisPorHectarea = 180;
	M.Deposito = 0;
	mando_de_labor(M, 0.1, false, false, Teclas, Aviso);
	EXPECT_DOUBLE_EQ(M.CargandoDeposito, 400.0);
}

using prueba::finca_de_prueba;

TEST(MaquinaEnVivoTest, TakingALabourLive)
{
	struct Caso
	{
		const char* Maquina;
		const char* Apero;
		TipoDeLabor Tipo;
		double Hora;
		bool Bajado, Motor;
	};
	// Progress 0 and 1 start with the implement raised; the mule team starts with no engine.
	const Caso Casos[] = {
	    {"yunta-de-mulas", "rastra", LaborGradear, 8.0, false, false},
	    {"yunta-de-mulas", "rastra", LaborGradear, 10.51, true, false},
	    {"roja-6170", "vertedera-4", LaborAlzar, 10.51, true, true},
	    {"roja-6170", "vertedera-4", LaborAlzar, 13.5, false, true},
	};
	for (const Caso& C : Casos)
	{
		const FincaDeLabor F = finca_de_prueba(C.Maquina, C.Apero, C.Tipo);
		MaquinaDeLabor M;
		poner_maquina_en_vivo(F, M, nullptr, C.Hora, 100);
		const double Avance = F.Labor.AvanceALaHora(C.Hora);
		EXPECT_EQ(M.EnVivo, 1) << C.Maquina << C.Hora;
		EXPECT_EQ(M.RejillaLista, 1);
		EXPECT_DOUBLE_EQ(M.AvanceAplicado, Avance);
		EXPECT_EQ(M.Movimiento.AperoBajado, C.Bajado) << C.Maquina << C.Hora;
		EXPECT_EQ(M.Movimiento.Dinamica.EnMarcha, C.Motor);
		EXPECT_EQ(M.Movimiento.ConMotor, C.Motor ? 1 : 0);
		EXPECT_EQ(M.Movimiento.SinArrancar, 0);
		if (C.Motor) { EXPECT_DOUBLE_EQ(M.Movimiento.Dinamica.Rpm, 750.0); }
		// The worked share of the grid follows the clock; the machine stands ahead of the pass layout's point.
		EXPECT_NEAR(double(M.Rejilla.Hechas) / M.Rejilla.Total, Avance, 0.06) << C.Maquina << C.Hora;
		const PosturaEnPasadas P = postura_en_pasadas(F.Labor, Avance);
		const GeometriaDeEnganche& G = M.Movimiento.Enganche;
		EXPECT_NEAR(std::hypot(M.Movimiento.X - P.X, M.Movimiento.Y - P.Y), std::fabs(G.AlcanceDelApero - G.DesplazamientoDeEnganche), 1e-9);
		// Taken once a day.
		M.Movimiento.X = 1234;
		poner_maquina_en_vivo(F, M, nullptr, C.Hora + 1, 100);
		EXPECT_DOUBLE_EQ(M.Movimiento.X, 1234);
	}
	// The body's own place wins; a loose implement stays unhitched and raised.
	const FincaDeLabor F = finca_de_prueba("roja-6170", "vertedera-4", LaborAlzar);
	MaquinaDeLabor M;
	M.AperoSuelto = 1;
	const PosturaDelEnganche Cuerpo{12.0, 7.0, 0.25};
	poner_maquina_en_vivo(F, M, &Cuerpo, 10.5, 100);
	EXPECT_DOUBLE_EQ(M.Movimiento.X, 12.0);
	EXPECT_DOUBLE_EQ(M.Movimiento.Rumbo, 0.25);
	EXPECT_EQ(M.Movimiento.AperoBajado, 0);
	EXPECT_EQ(M.Movimiento.AperoSuelto, 1);
}

TEST(MaquinaEnVivoTest, LiveFrameMarksTheSweptCells)
{
	FincaDeLabor F = finca_de_prueba("roja-6170", "vertedera-4", LaborAlzar);
	MaquinaDeLabor M;
	poner_maquina_en_vivo(F, M, nullptr, 10.51, 100);
	poner_ruta_del_dueno(F, M);
	ASSERT_TRUE(M.Ruta.Valida);
	const std::int32_t Antes = M.Rejilla.Hechas;
	std::string Aviso;
	std::int32_t Nuevas = 0;
	for (int I = 0; I < 300; ++I) Nuevas += paso_de_labor_en_vivo(M, mando_de_labor(M, 0.1, false, false, MandoDeMaquina{}, Aviso), 0.1);
	EXPECT_GT(Nuevas, 0);
	EXPECT_EQ(M.Rejilla.Hechas, Antes + Nuevas);
	EXPECT_GT(M.Movimiento.DistanciaTrabajada, 5.0);
	// Handing the wheel back on a field whose passes are all worked leaves the owner without a route.
	M.Rejilla.MarcarRectangulo(0, 0, M.Rejilla.Largo, M.Rejilla.Ancho);
	devolver_el_volante(F, M);
	EXPECT_EQ(M.Ruta.Valida, 0);
	// With the implement loose the owner backs up to it first.
	M.AperoSuelto = 1;
	devolver_el_volante(F, M);
	EXPECT_EQ(M.FaseDeArrimada, 1);
	EXPECT_EQ(M.VolanteAlDueno, 1);
}

TEST(MaquinaEnVivoTest, APassWorkedToItsBandIsNotPendingOnHalfMetreCells)
{
	// 1.6 m passes over 0.5 m cells: the clock's marking stops at the band's edge, and the owner's route
	// must not send him back over a pass already worked.
	FincaDeLabor F = finca_de_prueba("roja-6170", "vertedera-4", LaborAlzar);
	F.Labor.Separacion = 1.6;
	RejillaDeLabor R(30.0, 100.0, 0.5);
	R.MarcarRectangulo(0.0, 0.0, 100.0, 17 * 1.6);
	EXPECT_EQ(primera_pasada_pendiente(F.Labor, R), 17);
}
