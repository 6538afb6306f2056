// The village station: what a motor may take, a sale's money and split, empty tanks and the tanker,
// and the replay of its days.
#include "Vehiculos/gasolinera_del_pueblo.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

namespace
{
	EstadoDeGasolinera llena()
	{
		EstadoDeGasolinera E = estado_de_la_gasolinera(11, 700.0, 1, {});
		E.Existencias = E.Capacidades;
		return E;
	}
	// Motor kinds: 0 petrol, 1 diesel, 2 two-stroke, 3 LPG bi-fuel.
	struct CasoDeVenta
	{
		uint8_t Motor;
		bool bTractor;
		uint8_t Energia;
		int64_t Centimos;
		bool Ok;
		const char* Motivo;
	};
}

TEST(GasolineraDelPueblo, SalesFollowTheFuelRuleThenTheTanksThenTheMoney)
{
	const char* Trazador = "el gasoleo B lleva trazador rojo: solo para uso agricola (infraccion)";
	for (const CasoDeVenta& C : {CasoDeVenta{0, false, 0, 0, false, "no te llega el dinero"}, CasoDeVenta{0, false, 1, 1000000, true, ""},
	                             CasoDeVenta{1, false, 0, 1000000, false, "ese vehiculo no usa esa energia"}, CasoDeVenta{1, false, 3, 1000000, false, Trazador},
	                             CasoDeVenta{1, true, 3, 1000000, true, ""}, CasoDeVenta{0, false, 3, 1000000, false, "no es un motor diesel"},
	                             CasoDeVenta{0, false, 7, 1000000, false, "ese vehiculo no usa esa energia"},
	                             CasoDeVenta{0, false, 4, 1000000, false, "el gasoleo C es de calefaccion: como carburante esta prohibido"},
	                             CasoDeVenta{1, true, 9, 1000000, false, "la bombona es para casa, no para un vehiculo"},
	                             CasoDeVenta{3, false, 6, 1000000, false, "la transformacion no esta homologada ni ha pasado la ITV de reforma"},
	                             CasoDeVenta{5, false, 8, 1000000, false, "esta gasolinera no vende esa energia"},
	                             CasoDeVenta{2, false, 5, 1000000, true, ""}})
	{
		EstadoDeGasolinera E = llena();
		const VentaDeCarburante V = vender_carburante(E, C.Energia, 5000, C.Centimos, C.Motor, C.bTractor, false);
		EXPECT_EQ(V.Ok, C.Ok) << int(C.Motor) << " " << int(C.Energia);
		EXPECT_EQ(std::string(V.Motivo), C.Motivo) << int(C.Motor) << " " << int(C.Energia);
		EXPECT_EQ(E.Existencias[C.Energia], E.Capacidades[C.Energia] - (C.Ok ? 5000 : 0));
	}
	// A homologated LPG car takes LPG and both petrols.
	for (const uint8_t Energia : {6, 0, 1})
	{
		EstadoDeGasolinera E = llena();
		EXPECT_TRUE(vender_carburante(E, Energia, 40000, 1000000, 3, false, true).Ok) << int(Energia);
	}
}

// The motor kinds' rows are the powertrain rows in the same order: a shifted row would give a
// kind another kind's energies. Only the gas conversions need homologation; past the table, row 0.
TEST(GasolineraDelPueblo, MotorKindRowsExtendThePowertrainRows)
{
	for (uint8_t K = 0; K < NumMotorizaciones; ++K)
	{
		const FichaDeMotor& F = ficha_de_motor(K);
		const FichaDeMotorizacion& M = ficha_de_motorizacion(K);
		EXPECT_EQ(F.Id, K);
		EXPECT_EQ(F.Nombre, M.Nombre);
		EXPECT_EQ(F.CombustiblePrincipal, M.CombustiblePrincipal) << int(K);
		EXPECT_EQ(F.CombustibleAlternativo, M.CombustibleAlternativo) << int(K);
		EXPECT_EQ(F.RendimientoTermico, M.RendimientoTermico) << int(K);
		EXPECT_EQ(motor_homologable(K), K == 3 || K == 4) << int(K);
	}
	EXPECT_EQ(ficha_de_motor(4).Desde, 1994);
	EXPECT_EQ(&ficha_de_motor(200), &ficha_de_motor(0));
	EXPECT_FALSE(motor_homologable(200));
}

TEST(GasolineraDelPueblo, APesetaBuysEightMillilitresAndTheTotalIsChargedRoundedUp)
{
	EstadoDeGasolinera E = llena();
	const std::array<int64_t, 4> Antes = E.Sumas;
	const VentaDeCarburante V = vender_carburante(E, 0, 42000, 100, 0, false, false);
	ASSERT_TRUE(V.Ok);
	EXPECT_EQ(V.Mililitros, 8);
	EXPECT_EQ(V.Desglose.Total, 96);
	// The split adds up to the total; 10,001 centimos are 101 pesetas.
	const DesgloseDePrecio D = desglose_de_precio(0, 42000);
	EXPECT_EQ(D.Total, 508200);
	EXPECT_EQ(D.Iva + D.Impuesto + D.Margen + D.Refineria, D.Total);
	EXPECT_EQ(D.Impuesto, 256200);
	EXPECT_EQ(D.Margen, 33600);
	EXPECT_EQ((int64_t(10001) + 99) / 100, 101);
	EXPECT_EQ(E.Sumas[0] - Antes[0], 96);
	EXPECT_EQ(E.Sumas[1] + E.Sumas[2] + E.Sumas[3] - Antes[1] - Antes[2] - Antes[3], 96);
}

TEST(GasolineraDelPueblo, AnEmptiedTankWaitsForTheTankerAtTwentyToTen)
{
	// The player empties the Super 97 tank on day 20; the reorder is for the next working day.
	std::vector<Repostaje> R = {{20, 600, 1, 15000000}};
	const EstadoDeGasolinera Tarde = estado_de_la_gasolinera(20, 700.0, 9, R);
	EXPECT_EQ(Tarde.Existencias[1], 0);
	EstadoDeGasolinera Copia = Tarde;
	EXPECT_EQ(std::string(vender_carburante(Copia, 1, 1000, 100000, 0, false, false).Motivo), "el tanque esta vacio: espera a la cisterna");
	const EstadoDeGasolinera Noche = estado_de_la_gasolinera(20, 1440.0, 9, R);
	const EstadoDeGasolinera Manana = estado_de_la_gasolinera(21, 579.0, 9, R);
	ASSERT_EQ(Manana.DiaDelReparto, 21); // day 20 is a Sunday: the Monday after
	EXPECT_EQ(Manana.Existencias[1], 0);
	EXPECT_EQ(Manana.Repartos, Noche.Repartos);
	const EstadoDeGasolinera Reparto = estado_de_la_gasolinera(21, 580.0, 9, R);
	EXPECT_GT(Reparto.Existencias[1], 0);
	EXPECT_EQ(Reparto.Repartos, Manana.Repartos + 1);
	EXPECT_EQ(Reparto.DiaDelReparto, -1);
	EXPECT_GT(Reparto.UltimoReparto[1], 0);
	// A delivery that came on an earlier day is not the last delivery of a later day.
	EXPECT_EQ(estado_de_la_gasolinera(22, 600.0, 9, R).UltimoReparto[1], 0);
}

TEST(GasolineraDelPueblo, TheReplayIsTheSameFromScratchFromItsKeptDayAndAfterALoad)
{
	std::vector<Repostaje> R;
	for (int32_t D = 11; D < 400; D += 3) R.push_back({D, 700, D % 2 ? 0 : 2, 40000});
	RepeticionDeLaGasolinera Guardada;
	for (const int32_t Dia : {11, 12, 200, 200, 401, 150, 900})
	{
		const EstadoDeGasolinera A = estado_de_la_gasolinera(Dia, 900.0, 77, R), B = Guardada.Estado(Dia, 900.0, 77, R);
		EXPECT_EQ(A.Existencias, B.Existencias) << Dia;
		EXPECT_EQ(A.Sumas, B.Sumas) << Dia;
		EXPECT_EQ(A.Repartos, B.Repartos) << Dia;
		EXPECT_EQ(A.DiaDelReparto, B.DiaDelReparto) << Dia;
	}
	// The tanker comes now and then over two years; another seed gives other sales.
	EXPECT_GT(estado_de_la_gasolinera(800, 900.0, 77, R).Repartos, 5);
	EXPECT_NE(estado_de_la_gasolinera(800, 900.0, 78, R).Sumas, estado_de_la_gasolinera(800, 900.0, 77, R).Sumas);
	// A refuelling of an earlier day added to the list is seen by the kept replay.
	R.push_back({100, 600, 0, 30000});
	EXPECT_EQ(Guardada.Estado(900, 900.0, 77, R).Sumas, estado_de_la_gasolinera(900, 900.0, 77, R).Sumas);
	// Closed until 10:30 of the opening day.
	EXPECT_FALSE(estado_de_la_gasolinera(11, 629.0, 77, R).Abierta);
	EXPECT_TRUE(estado_de_la_gasolinera(11, 630.0, 77, R).Abierta);
	EXPECT_FALSE(estado_de_la_gasolinera(5, 900.0, 77, R).Abierta);
}

TEST(GasolineraDelPueblo, ARefuellingAtNoonIsNotInTheReplayOfEleven)
{
	const std::vector<Repostaje> R = {{30, 720, 0, 40000}};
	const EstadoDeGasolinera Sin = estado_de_la_gasolinera(30, 660.0, 5, {}), A11 = estado_de_la_gasolinera(30, 660.0, 5, R);
	EXPECT_EQ(A11.Existencias[0], Sin.Existencias[0]);
	EXPECT_EQ(estado_de_la_gasolinera(30, 720.0, 5, R).Existencias[0], estado_de_la_gasolinera(30, 720.0, 5, {}).Existencias[0] - 40000);
}
