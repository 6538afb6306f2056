// The airport steps of a ticket: the windows of a departure, the desk, security by period, the gate,
// the clock text and the seat given at check-in.
#include "Aviacion/paso_del_aeropuerto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(PasoDelAeropuerto, DeskGateAndSecurityByTheClock)
{
	EXPECT_EQ(hora_hhmm(599.5), "09:59");
	EXPECT_EQ(hora_hhmm(-30), "23:30");
	EXPECT_EQ(hora_hhmm(1440), "00:00");

	// Departure 10:00: a 900 km flight, and a 3000 km one closing its desk at 09:15 and boarding from 09:10.
	const VentanasDeEmbarque Corto = ventanas_de_embarque(600, 900), Largo = ventanas_de_embarque(600, 3000);
	EXPECT_EQ(hora_hhmm(Corto.abre), "08:00");
	EXPECT_EQ(hora_hhmm(Corto.embarque), "09:25");
	EXPECT_EQ(hora_hhmm(Largo.cierra), "09:15");
	EXPECT_EQ(hora_hhmm(Largo.embarque), "09:10");

	struct Caso { const VentanasDeEmbarque* V; uint8_t Etapa; double Ahora; bool Acepta; uint8_t Queda; const char* Mensaje; };
	const Caso Mostrador[] = {
		{&Corto, 1, 479, false, 1, "El mostrador abre a las 08:00"},
		{&Corto, 1, 560, true, 2, "Facturado. Embarque a las 09:25"},
		{&Corto, 2, 561, false, 2, "Ya ha facturado"},
		{&Corto, 4, 500, false, 4, "Ya ha facturado"},
		{&Corto, 1, 561, false, 1, "El mostrador cerro a las 09:20: ha perdido el vuelo"},
		{&Corto, 0, 500, false, 0, "No tiene billete para este vuelo"},
		{&Largo, 1, 555, true, 2, "Facturado. Embarque a las 09:10"},
		{&Largo, 1, 556, false, 1, "El mostrador cerro a las 09:15: ha perdido el vuelo"},
	};
	for (const Caso& C : Mostrador)
	{
		uint8_t Etapa = C.Etapa;
		const RespuestaDelAeropuerto R = mostrador_de_facturacion(Etapa, *C.V, C.Ahora);
		EXPECT_EQ(R.aceptado, C.Acepta) << C.Mensaje;
		EXPECT_EQ(R.mensaje, C.Mensaje);
		EXPECT_EQ(Etapa, C.Queda) << C.Mensaje;
	}
	const Caso Puerta[] = {
		{&Corto, 3, 585, true, 4, "Tarjeta de embarque leida. Buen viaje"},
		{&Largo, 3, 585, true, 4, "Tarjeta de embarque leida. Buen viaje"},
		{&Corto, 3, 586, false, 3, "La puerta se cerro a las 09:45: ha perdido el vuelo"},
		{&Corto, 3, 564, false, 3, "El embarque empieza a las 09:25"},
		{&Corto, 2, 570, false, 2, "Primero hay que pasar el control"},
	};
	for (const Caso& C : Puerta)
	{
		uint8_t Etapa = C.Etapa;
		const RespuestaDelAeropuerto R = puerta_de_embarque(Etapa, *C.V, C.Ahora);
		EXPECT_EQ(R.aceptado, C.Acepta) << C.Mensaje;
		EXPECT_EQ(R.mensaje, C.Mensaje);
		EXPECT_EQ(Etapa, C.Queda) << C.Mensaje;
	}

	EXPECT_EQ(control_de_seguridad(3800), "Arco detector, rayos X del equipaje de mano y liquidos en envases de 100 ml en una bolsa transparente");
	EXPECT_EQ(control_de_seguridad(2000), "Arco detector y rayos X del equipaje de mano; sin objetos cortantes");
	EXPECT_EQ(control_de_seguridad(0), "Arco detector y rayos X del equipaje de mano");
}

TEST(PasoDelAeropuerto, TheSeatOfAFlightNumber)
{
	// The same flight always gets the same seat; a wide body's first, premium section is never given.
	for (const char* Numero : {"IB1234", "AO3021", "XY100", "CE751"})
	{
		const std::optional<AsientoDeCabina> A = asiento_de_facturacion("fuselaje_ancho", Numero);
		ASSERT_TRUE(A.has_value()) << Numero;
		EXPECT_EQ(A, asiento_de_facturacion("fuselaje_ancho", Numero));
		EXPECT_FALSE(A->Preferente) << Numero;
		EXPECT_GE(A->Fila, 8) << Numero;
		EXPECT_TRUE(A->Ventanilla) << Numero;
	}
	// Other flight numbers fill the cabin otherwise.
	std::set<std::pair<int32_t, char>> Distintos;
	for (const char* Numero : {"IB1234", "IB1236", "IB1238", "AO3021", "AO3023", "XY100"})
		if (const std::optional<AsientoDeCabina> A = asiento_de_facturacion("pasillo_unico", Numero)) Distintos.insert({A->Fila, A->Letra});
	EXPECT_GT(Distintos.size(), 1u);
}
