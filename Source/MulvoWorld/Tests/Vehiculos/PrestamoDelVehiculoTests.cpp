// The vehicle loan's instalments and the path point the deliveries follow.
#include "Jugador/prestamo_del_vehiculo.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

namespace
{
	VidaDelJugador con_prestamo(int32_t Cuotas)
	{
		VidaDelJugador V;
		V.Vehiculo = 4;
		V.CuotaDelVehiculo = 1000;
		V.CuotasPendientes = Cuotas;
		V.DeudaDelVehiculo = Cuotas * 1000;
		V.DiaDeLaCuota = 30;
		return V;
	}
	std::string tipos(const std::vector<MovimientoDelPrestamo>& M)
	{
		std::string S;
		for (const MovimientoDelPrestamo& X : M) S += std::string(X.Tipo) + ";";
		return S;
	}
}

TEST(PrestamoDelVehiculo, MissesPaymentsSeizureAndTheLastInstalment)
{
	// Three misses in a row: two misses, then the third with the seizure.
	VidaDelJugador V = con_prestamo(10);
	V.Dinero = 0;
	EXPECT_EQ(tipos(cuotas_del_vehiculo(V, 30)), "impago;");
	EXPECT_EQ(tipos(cuotas_del_vehiculo(V, 60)), "impago;");
	const auto Tercero = cuotas_del_vehiculo(V, 90);
	EXPECT_EQ(tipos(Tercero), "impago;embargo;");
	EXPECT_EQ(Tercero[1].Importe, 10000);
	EXPECT_EQ(V.Vehiculo, -1);
	EXPECT_EQ(V.CuotasPendientes, 0);
	EXPECT_TRUE(cuotas_del_vehiculo(V, 500).empty());

	// Miss, pay, miss, miss: no seizure; the missed ones lengthen the loan.
	V = con_prestamo(10);
	V.Dinero = 0;
	cuotas_del_vehiculo(V, 30);
	V.Dinero = 1000;
	EXPECT_EQ(tipos(cuotas_del_vehiculo(V, 60)), "cuota;");
	EXPECT_EQ(tipos(cuotas_del_vehiculo(V, 120)), "impago;impago;");
	EXPECT_EQ(V.Vehiculo, 4);
	EXPECT_EQ(V.CuotasPendientes, 9);
	EXPECT_EQ(V.DiaDeLaCuota, 150);

	// The last one, then paid; 95 days skipped collect three at once.
	V = con_prestamo(1);
	V.Dinero = 5000;
	EXPECT_EQ(tipos(cuotas_del_vehiculo(V, 30)), "cuota;prestamo pagado;");
	EXPECT_EQ(V.DeudaDelVehiculo, 0);
	V = con_prestamo(10);
	V.Dinero = 100000;
	const auto Tres = cuotas_del_vehiculo(V, 95);
	EXPECT_EQ(tipos(Tres), "cuota;cuota;cuota;");
	EXPECT_EQ(Tres[2].Dia, 90);
	EXPECT_EQ(V.Dinero, 97000);
	EXPECT_EQ(V.DiaDeLaCuota, 120);
}

TEST(PrestamoDelVehiculo, PointOfAPath)
{
	struct P3 { double X = 0, Y = 0, Z = 0; };
	const std::vector<P3> Camino = {{0, 0, 0}, {0, 0, 5}, {30, 40, 10}};
	P3 P, D;
	ASSERT_TRUE(punto_del_camino(Camino, 0.5, P, D));
	EXPECT_DOUBLE_EQ(P.X, 15);
	EXPECT_DOUBLE_EQ(P.Y, 20);
	EXPECT_DOUBLE_EQ(P.Z, 7.5);
	EXPECT_DOUBLE_EQ(D.X, 0.6);
	EXPECT_FALSE(punto_del_camino(std::vector<P3>{{1, 1, 1}}, 0.5, P, D));
}
