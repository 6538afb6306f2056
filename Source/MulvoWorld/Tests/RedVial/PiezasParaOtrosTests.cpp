// Small pieces the road network keeps for other parts of the game: the aerodrome's ground
// meshes, the fuel an engine draws for its energy, and the step of getting off the tractor.
#include "Campo/pasos_de_enganche.h"
#include "RedVial/malla_de_aerodromo.h"
#include "Vehiculos/motor_del_coche.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(MallaDeAerodromo, PaintApartTowerCabsAndCounters)
{
	const PlanoDelSuelo Pista{1000.0, 2000.0, 30.0, 0.01};
	aviacion::MallasDeAerodromo Vacia;
	aviacion::geometria_de_aerodromo(Vacia, Pista, aviacion::SueloDeAerodromo{}, 0.0);
	EXPECT_TRUE(Vacia.Pintura.Posiciones.empty());
	EXPECT_TRUE(Vacia.Suelo.Posiciones.empty());
	EXPECT_EQ(Vacia.NumMarcas + Vacia.NumEdificios + Vacia.NumPiezas, 0);

	// One box of a building: how many vertices the plain building gives, against a tower.
	const auto vertices_de = [&](uint8_t Tipo, double Alto) {
		aviacion::SueloDeAerodromo P;
		P.Edificios.push_back({Tipo, 5000.0, 6000.0, 10.0, 8.0, Alto, 30.0});
		aviacion::MallasDeAerodromo M;
		aviacion::geometria_de_aerodromo(M, Pista, P, 0.0);
		EXPECT_EQ(M.NumEdificios, 1);
		return M.Suelo.Posiciones.size();
	};
	const size_t Caja = vertices_de(0, 6.01);
	ASSERT_GT(Caja, 0u);
	EXPECT_EQ(vertices_de(1, 6.0), Caja);      // exactly 6 m: no cab
	EXPECT_EQ(vertices_de(1, 6.01), 2 * Caja); // higher: the cab on top

	// White paint goes alone into its own mesh; the grey paving and the marks into the ground's.
	aviacion::SueloDeAerodromo P;
	CuadroPintado Q;
	Q.Esquinas[0] = {0, 0}, Q.Esquinas[1] = {10000, 0}, Q.Esquinas[2] = {10000, 10000}, Q.Esquinas[3] = {0, 10000};
	P.CuadrosBlancos = {Q};
	P.CuadrosGrises = {Q, Q};
	Q.Clase = 1;
	P.CuadrosDeColor = {Q};
	P.Piezas = {{3, 100.0, 200.0, 2.0}, {1, 100.0, 200.0, 2.0}};
	aviacion::MallasDeAerodromo M;
	aviacion::geometria_de_aerodromo(M, Pista, P, 500.0);
	EXPECT_EQ(M.Pintura.Posiciones.size(), 4u);
	EXPECT_EQ(M.Pintura.Colores[0].R, 1.f);
	EXPECT_EQ(M.NumMarcas, 1);
	EXPECT_EQ(M.NumPiezas, 2);
	EXPECT_FLOAT_EQ(M.Suelo.Colores[0].R, 0.349f);
	EXPECT_FLOAT_EQ(M.Suelo.Colores[8].R, 0.793f); // the coloured mark of code 1
	// The paint lies 3 cm above the plane, the colour marks 5 cm.
	const ContextoDePlano C{Pista, 0.0, 500.0};
	EXPECT_NEAR(M.Pintura.Posiciones[0].Z - C.AlturaEn(0.0, 0.0), 3.0, 1e-3);
	EXPECT_NEAR(M.Suelo.Posiciones[8].Z - C.AlturaEn(0.0, 0.0), 5.0, 1e-3);
}

TEST(QuemarCombustible, FuelForTheEnginesEnergy)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Tipo;          // engine kind
		int32_t Rendimiento;   // c
		AlmacenesDeEnergia Antes;
		double Kj;
		bool bRalenti;
		double Primero, Segundo; // taken from each tank
	};
	// Petrol 95 in tank 1 (32000 kJ a unit), LPG in tank 2 (24500), tanks in mL, idling 900 mL an hour, 1 s steps.
	const double Glp = 1000.0 * 1000000.0 / (24500.0 * 250.0);
	const Caso Casos[] = {
		{"c = 250: 0.125 units (125 mL) per 1000 kJ", 2, 250, {10000.0, 10000.0, 0}, 1000.0, false, 125.0, 0.0},
		{"c = 0: only the idling", 2, 0, {10000.0, 10000.0, 0}, 1000.0, true, 0.25, 0.0},
		{"kind 3 with fuel in tank 1", 3, 250, {10000.0, 10000.0, 0}, 1000.0, false, 125.0, 0.0},
		{"kind 3 with tank 1 empty", 3, 250, {0.0, 10000.0, 0}, 1000.0, false, 0.0, Glp},
		{"kind 7 always tank 2", 7, 250, {10000.0, 10000.0, 0}, 1000.0, false, 0.0, Glp},
		{"more than the tank holds", 2, 250, {50.0, 10000.0, 0}, 1000.0, true, 50.0, 0.0},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		FichaDeMotorizacion F;
		F.Id = C.Tipo;
		F.CombustiblePrincipal = 0;
		F.CombustibleAlternativo = 6;
		F.RendimientoTermico = C.Rendimiento;
		F.ConsumoAlRalenti = 900;
		AlmacenesDeEnergia A = C.Antes;
		ConsumoDeEnergia R;
		const double Queda = quemar_combustible(R, F, A, 1.0, C.Kj, C.bRalenti);
		EXPECT_TRUE(R.MotorEncendido);
		EXPECT_DOUBLE_EQ(Queda, C.Tipo == 7 || (C.Tipo == 3 && C.Antes.Primero <= 0.0) ? A.Segundo : A.Primero); // the tank drawn from
		EXPECT_NEAR(R.DelPrimero, C.Primero, 1e-12);
		EXPECT_NEAR(R.DelSegundo, C.Segundo, 1e-12);
		EXPECT_NEAR(A.Primero, C.Antes.Primero - C.Primero, 1e-12);
		EXPECT_NEAR(A.Segundo, C.Antes.Segundo - C.Segundo, 1e-12);
		EXPECT_GE(A.Primero, 0.0);
	}
}

TEST(QuemarCombustible, EveryFuelRowGivesTheEnergyOfTheTable)
{
	// 1000 kJ at c = 250 from each row of the fuel table; past the table only the idling burns.
	const double KjPorUnidad[] = {32000, 32500, 36000, 36000, 36000, 32000, 24500, 48000, 3600, 45700, 0};
	for (uint8_t Fila = 0; Fila <= 10; ++Fila)
	{
		SCOPED_TRACE(int(Fila));
		FichaDeMotorizacion F;
		F.Id = 0;
		F.CombustiblePrincipal = Fila;
		F.RendimientoTermico = 250;
		F.ConsumoAlRalenti = 3600;
		AlmacenesDeEnergia A{1.0e9, 0.0, 0.0};
		ConsumoDeEnergia R;
		quemar_combustible(R, F, A, 1.0, 1000.0, true);
		const double E = KjPorUnidad[Fila];
		EXPECT_NEAR(R.DelPrimero, (E > 0.0 ? 1000.0 * 1000000.0 / (E * 250.0) : 0.0) + 1.0, 1e-9);
	}
}

TEST(PasosDeEnganche, EachCallAppendsTheStepOffTheTractor)
{
	std::vector<PasoDeEnganche> Pasos{{"acercar el tractor", "apartar el tractor", 12.0, 0}};
	anadir_bajarse_del_tractor(Pasos);
	anadir_bajarse_del_tractor(Pasos);
	ASSERT_EQ(Pasos.size(), 3u);
	for (size_t I = 1; I < 3; ++I)
	{
		EXPECT_EQ(Pasos[I].Texto, "bajarse del tractor");
		EXPECT_EQ(Pasos[I].Texto.size(), 19u);
		EXPECT_EQ(Pasos[I].TextoAlDesenganchar, "subirse al tractor");
		EXPECT_EQ(Pasos[I].Segundos, 8.0);
		EXPECT_EQ(Pasos[I].Manual, 0);
	}
	EXPECT_EQ(Pasos[1].Texto.data(), Pasos[2].Texto.data()); // one constant text, no copies
}
