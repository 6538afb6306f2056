// The traction battery's charging step, its wear and the effective capacity of the stored record.
#include "Vehiculos/bateria_de_traccion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A lithium battery of 40 kWh.
	BateriaDeTraccion litio()
	{
		BateriaDeTraccion B;
		B.Quimica = 3, B.Fabricante = 2, B.CapacidadWh = 40000;
		return B;
	}
}

TEST(BateriaDeTraccion, ChargingSlowsAboveEightyPerCentAndStopsFull)
{
	// An hour at 7 kW into 40 kWh of lithium (it would take 160 kW): half the power at 90 %, a tenth from 98 %.
	struct Caso { int64_t Carga; double Kw, Potencia; int64_t Anadido; bool Terminada; };
	for (const Caso& C : {Caso{20000, 7.0, 7.0, 7000, false}, Caso{36000, 7.0, 3.5, 3499, false}, Caso{39200, 7.0, 0.7, 699, false},
	                      Caso{39900, 7.0, 0.7, 100, false}, Caso{35000, 50.0, 31.25, 5000, true}, Caso{10000, 50.0, 50.0, 30000, true}})
	{
		BateriaDeTraccion B = litio();
		const PasoDeCarga P = paso_de_carga(B, C.Carga, 40000, 60, C.Kw, -1, 1.0);
		EXPECT_NEAR(P.Potencia, C.Potencia, 1e-9) << C.Carga << " " << C.Kw;
		EXPECT_NEAR(double(P.Anadido), double(C.Anadido), 1.0) << C.Carga << " " << C.Kw;
		EXPECT_EQ(P.Terminada, C.Terminada) << C.Carga;
	}
	BateriaDeTraccion B = litio();
	EXPECT_EQ(paso_de_carga(B, 40000, 40000, 60, 7.0, -1, 1.0).Anadido, 0);
	// A battery that takes less than the charger sets the pace: nickel-cadmium of 12 kWh takes 24 kW.
	B.Quimica = 1, B.CapacidadWh = 12000;
	EXPECT_NEAR(paso_de_carga(B, 0, 12000, 1, 50.0, -1, 1.0).Potencia, 24.0, 1e-9);
}

TEST(BateriaDeTraccion, TheFastChargerSellsWhatTheMoneyPays)
{
	for (const auto& [Pesetas, Wh] : {std::pair<int64_t, int64_t>{0, 0}, {38, 1000}, {37, 973}})
	{
		BateriaDeTraccion B = litio();
		EXPECT_EQ(paso_de_carga(B, 10000, 40000, 600, 50.0, wh_de_carga_rapida(Pesetas), 1.0).Anadido, Wh) << Pesetas;
	}
	EXPECT_EQ(pesetas_de_carga_rapida(1000), 38);
	EXPECT_EQ(pesetas_de_carga_rapida(1001), 39);
}

TEST(BateriaDeTraccion, NickelCadmiumRemembersTopUpsAndForgetsAfterADeepCharge)
{
	BateriaDeTraccion B;
	B.Quimica = 1, B.Fabricante = 0, B.CapacidadWh = 12000;
	for (int32_t I = 0; I < 50; ++I) paso_de_carga(B, 6000, 12000, 1, 2.3, -1, 1.0);
	EXPECT_DOUBLE_EQ(B.Memoria, 150.0);
	BateriaDeTraccion C = B;
	paso_de_carga(C, 6000, 12000, 1, 2.3, -1, 1.0);
	EXPECT_DOUBLE_EQ(C.Memoria, 150.0);
	paso_de_carga(B, 1000, 12000, 1, 2.3, -1, 1.0);
	EXPECT_DOUBLE_EQ(B.Memoria, 0.0);
	// Between 10 and 40 % nothing changes; a step that adds nothing wears nothing.
	paso_de_carga(B, 3000, 12000, 1, 2.3, -1, 1.0);
	EXPECT_DOUBLE_EQ(B.Memoria, 0.0);
	const BateriaDeTraccion Antes = B;
	paso_de_carga(B, 12000, 12000, 1, 2.3, -1, 1.0);
	EXPECT_EQ(B.Salud, Antes.Salud);
	EXPECT_LT(Antes.Salud, 1000.0);
}

TEST(BateriaDeTraccion, HealthNeverFallsBelowZeroAndTheCapacityIsAtLeastOneWh)
{
	BateriaDeTraccion B = litio();
	B.Salud = 0.0001;
	paso_de_carga(B, 0, 40000, 600, 50.0, -1, 5.0);
	EXPECT_EQ(B.Salud, 0.0);
	for (int32_t D = 0; D < 10; ++D) envejecer_un_dia(B, D, 1.0);
	EXPECT_EQ(B.Salud, 0.0);
	int32_t Guardada[7] = {3, 2, 40000, 0, 0, 0, -1};
	EXPECT_EQ(capacidad_efectiva(Guardada), 1);
	guardar_bateria(Guardada, litio());
	EXPECT_EQ(capacidad_efectiva(Guardada), 40000);
	EXPECT_EQ(Guardada[6], -1);
	// Ageing a day costs more in the warm season: 20 per mille a year for lithium, times 2^0.1 out of the cold.
	BateriaDeTraccion Fria = litio(), Calida = litio();
	envejecer_un_dia(Fria, 157, 1.0);
	envejecer_un_dia(Calida, 60, 1.0);
	EXPECT_NEAR(1000.0 - Fria.Salud, 20.0 / 365.25, 1e-12);
	EXPECT_NEAR((1000.0 - Calida.Salud) / (1000.0 - Fria.Salud), std::pow(2.0, 0.1), 1e-9);
}
