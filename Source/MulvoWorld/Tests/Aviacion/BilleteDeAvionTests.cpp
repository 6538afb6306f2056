/*
 * Checks what a ticket desk shows: fares by distance, the departures still on sale, clock times
 * and destination names. Times are minutes from midnight, so 641 is 10:41.
 */
#include "Aviacion/billete_de_avion.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::aviacion;

TEST(BilleteDeAvion, FaresDeparturesOnSaleAndTimes)
{
	// 7000 plus 30 a km up to 2500 km, then 15: 3000 km gives 82000 + 7500 = 89500. At 123.4 km
	// the sum is 10702, rounded to 10700.
	for (const auto& [Km, Pts] : {std::pair{0.0, 7000LL}, std::pair{500.0, 22000LL}, std::pair{2500.0, 82000LL}, std::pair{3000.0, 89500LL},
		     std::pair{123.4, 10700LL}})
		EXPECT_EQ(precio_de_billete(Km), Pts) << Km;

	// At 10:00 a departure at 10:41 is on sale, one at 10:40 is not; never more than ten.
	std::vector<VueloDeLinea> Salidas;
	for (const double Minuto : {600.0, 640.0, 641.0})
	{
		VueloDeLinea V;
		V.Salida = Minuto;
		V.NumeroDeVuelo = std::to_string(int(Minuto));
		Salidas.push_back(V);
	}
	std::vector<VueloDeLinea> Venta = salidas_a_la_venta(Salidas, 600.0);
	ASSERT_EQ(Venta.size(), 1u);
	EXPECT_EQ(Venta[0].NumeroDeVuelo, "641");
	// Flight 641 comes first, so the limit of ten leaves room for flights 0 to 8.
	for (int32_t I = 0; I < 14; ++I)
	{
		VueloDeLinea V;
		V.Salida = 700.0 + I;
		V.NumeroDeVuelo = std::to_string(I);
		Salidas.push_back(V);
	}
	Venta = salidas_a_la_venta(Salidas, 600.0);
	ASSERT_EQ(Venta.size(), 10u);
	EXPECT_EQ(Venta[0].NumeroDeVuelo, "641");
	EXPECT_EQ(Venta[9].NumeroDeVuelo, "8");

	EXPECT_EQ(hora_de_salida(641), "10:41");
	EXPECT_EQ(hora_de_salida(5), "00:05");
	// The fraction is dropped; rounding up would give 24:00.
	EXPECT_EQ(hora_de_salida(1439.9), "23:59");
}

TEST(BilleteDeAvion, ABoardNeverReadsAsAFlightToItsOwnTown)
{
	DestinoAereo Destino;
	Destino.Nombre = "Caberrubia de la Vega";
	Destino.Codigo = "LEXX";
	struct Caso { std::string_view Salida; std::string Nombre; };
	for (const Caso& C : {Caso{"Caberrubia de la Vega", "Caberrubia de la Vega (LEXX)"}, Caso{"Villarta", "Caberrubia de la Vega"},
		     Caso{"Caberrubia", "Caberrubia de la Vega"}})
		EXPECT_EQ(nombre_en_el_tablero(Destino, C.Salida), C.Nombre) << C.Salida;
}
