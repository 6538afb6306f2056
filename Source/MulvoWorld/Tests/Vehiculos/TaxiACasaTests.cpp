/*
 * Checks the taxi ride home from booking to arrival: the route and its fare, the answer given to
 * the player, the taxi's body, and its position at a given game minute. A route is built once from
 * rank, player and home, and both respuesta_al_taxi and paso_del_taxi read from it. Coordinates
 * are in millimetres. The expected fares follow 200 pts plus 75 per km, counted from the player,
 * and the expected times follow 1.2 minutes per km.
 */
#include "Vehiculos/taxi_a_casa.h"

#include "Modelos/cuerpos.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Without a street router and with an empty general one the path falls back to straight lines,
	// so distances can be worked out by hand.
	RutaDeTaxi ruta(PuntoPlano Inicio, PuntoPlano Jugador, PuntoPlano Casa) { return ruta_de_taxi(Inicio, Jugador, Casa, nullptr, EnrutadorGeneral()); }
}

TEST(TaxiACasa, FareAndAnswerByDistanceMoneyAndCall)
{
	struct Caso
	{
		const char* Nombre;
		PuntoPlano Inicio, Jugador, Casa;
		int64_t Dinero;
		bool Llamando;
		bool Viaje;
		const char* Mensaje;
	};
	// The second row is a 6-8-10 triangle and holds exactly the fare, which is enough. At 7.3 km
	// the fare is 200 + 547.5, rounded to 748, so 747 is refused. Being close to home is answered
	// before money is considered. The wait for 2 km is 2.4 minutes, shown as 2.
	const Caso Casos[] = {
		{"400 m from home", {0, 0}, {0, 0}, {400000, 0}, 100000, false, false, "Ya estas al lado de casa: no hace falta taxi"},
		{"10 km", {0, 0}, {0, 0}, {6000000, 8000000}, 950, false, true, "Subes al taxi: 10.0 km hasta casa, unos 12 min y 950 pts."},
		{"7.3 km, one peseta short", {0, 0}, {0, 0}, {0, 7300000}, 747, false, false,
		 "El taxi a casa cuesta unas 748 pts (7.3 km) y no te llega: el coche de linea es mas barato"},
		{"phoned, rank 2 km away", {-2000000, 0}, {0, 0}, {5000000, 0}, 575, true, true,
		 "Llamas al taxi: viene desde la parada, 2 min. A casa son 5.0 km, unas 575 pts."},
		{"phoned without a rank", {0, 0}, {0, 0}, {5000000, 0}, 575, true, true, "Llamas al taxi: viene desde la parada, 0 min. A casa son 5.0 km, unas 575 pts."},
	};
	for (const Caso& C : Casos)
	{
		const RutaDeTaxi R = ruta(C.Inicio, C.Jugador, C.Casa);
		std::string Mensaje;
		EXPECT_EQ(respuesta_al_taxi(R, C.Dinero, C.Llamando, Mensaje), C.Viaje) << C.Nombre;
		EXPECT_EQ(Mensaje, C.Mensaje) << C.Nombre;
	}
	const RutaDeTaxi Llamada = ruta({-2000000, 0}, {0, 0}, {5000000, 0});
	EXPECT_DOUBLE_EQ(Llamada.KmHastaRecogida, 2.0);
	EXPECT_DOUBLE_EQ(Llamada.KmTotal, 7.0);
	// Rank, player and home: the pickup point joins the two legs and appears once.
	EXPECT_EQ(Llamada.Camino.size(), 3u);
	EXPECT_EQ(ruta({0, 0}, {0, 0}, {0, 7300000}).Tarifa(), 748); // 547.5 rounds up
}

TEST(TaxiACasa, PathLabelsByRouterFound)
{
	// Stands for a street network that does not reach beyond X = 5000. Returning false must send
	// the caller on to the general router.
	const EnrutadorDeCalles Calles = [](PuntoPlano A, PuntoPlano B, std::vector<PuntoPlano>& C) {
		if (B.X > 5000) return false;
		C = {A, {A.X, B.Y}, B};
		return true;
	};
	const EnrutadorGeneral Grafo = [](PuntoPlano A, PuntoPlano B, double Paso) {
		EXPECT_EQ(Paso, 4000.0);
		// South of the start it returns just the two ends, which the caller has to label as a
		// straight line and not as a graph path.
		return B.Y > 0 ? std::vector<PuntoPlano>{A, {B.X, A.Y}, B} : std::vector<PuntoPlano>{A, B};
	};
	struct Caso
	{
		const EnrutadorDeCalles* Calles;
		const EnrutadorGeneral* Grafo;
		PuntoPlano Hasta;
		const char* Etiqueta;
		size_t Puntos;
	};
	const EnrutadorGeneral Ninguno;
	// The order of preference is streets, then graph, then straight line; each row takes away or
	// defeats one more source.
	const Caso Casos[] = {
		{&Calles, &Grafo, {1000, 1000}, "calles", 3}, {&Calles, &Grafo, {9000, 1000}, "grafo", 3},
		{nullptr, &Grafo, {9000, -1000}, "recta", 2}, {nullptr, &Ninguno, {9000, 1000}, "recta", 2},
	};
	for (const Caso& C : Casos)
	{
		std::string_view E;
		const std::vector<PuntoPlano> P = camino_entre_puntos(C.Calles, *C.Grafo, {0, 0}, C.Hasta, E);
		EXPECT_EQ(E, C.Etiqueta);
		EXPECT_EQ(P.size(), C.Puntos);
	}
}

TEST(TaxiACasa, TheBodyIsWhiteWithItsSignAndFollowsTheDay)
{
	const DescripcionDeCuerpo A = cuerpo_de_taxi(7), B = cuerpo_de_taxi(7);
	// Asserted, since the loops below index both bodies with the sizes of the first.
	ASSERT_EQ(A.Partes.size(), B.Partes.size());
	// Each box has 24 vertices, four for each of its six faces.
	EXPECT_EQ(A.Partes.back().Geometria.Posiciones.size(), 48u); // two boxes
	for (size_t I = 0; I < A.Partes.size(); ++I)
	{
		ASSERT_EQ(A.Partes[I].Geometria.Posiciones.size(), B.Partes[I].Geometria.Posiciones.size());
		for (size_t J = 0; J < A.Partes[I].Geometria.Posiciones.size(); ++J)
			EXPECT_EQ(A.Partes[I].Geometria.Posiciones[J].X, B.Partes[I].Geometria.Posiciones[J].X);
	}
	EXPECT_NEAR(A.Pintura.R, 0.8751377f, 1e-5);
	EXPECT_NEAR(A.Pintura.B, 0.8433698f, 1e-5);
	float Arriba = 0.f;
	for (const auto& P : A.Partes.back().Geometria.Posiciones) Arriba = std::max(Arriba, P.Z);
	EXPECT_FLOAT_EQ(Arriba, A.Tamano + 19.f); // the green lamp on top of the sign
}

TEST(TaxiACasa, TheRideByTheGameClock)
{
	// Taken at the rank: 3.4 km, 455 pts, 4.08 game minutes; aboard from the first step.
	RutaDeTaxi EnLaParada = ruta({0, 0}, {0, 0}, {3400000, 0});
	// 200 + 3.4 x 75 = 455. The ride lasts 3.4 x 1.2 = 4.08 minutes.
	EXPECT_EQ(EnLaParada.Tarifa(), 455);
	const PasoDelTaxi Salida = paso_del_taxi(EnLaParada, 0.0);
	EXPECT_TRUE(Salida.bSubido);
	EXPECT_EQ(Salida.Importe, 200);
	EXPECT_FALSE(paso_del_taxi(EnLaParada, 4.07).bLlegado);
	// The tiny addition keeps rounding from placing the clock just short of the arrival.
	const PasoDelTaxi Final = paso_del_taxi(EnLaParada, 4.08 + 1e-9);
	EXPECT_TRUE(Final.bLlegado);
	EXPECT_EQ(Final.Importe, 455);
	EXPECT_EQ(Final.Punto.X, 3400000.0);
	// A clock past the end (or before the booking) holds at the ends.
	EXPECT_TRUE(paso_del_taxi(EnLaParada, 99.0).bLlegado);
	EXPECT_EQ(paso_del_taxi(EnLaParada, -5.0).Km, 0.0);

	// Called from a rank 2 km away: the taxi reaches the player after 2.4 game minutes, the
	// taximeter showing 200 pts then; the ride is charged only from there.
	RutaDeTaxi Llamado = ruta({-2000000, 0}, {0, 0}, {0, 3000000});
	EXPECT_DOUBLE_EQ(Llamado.KmHastaRecogida, 2.0);
	// The 2 km approach takes 2.4 minutes. Just before that the taxi is still west of the player
	// and the meter reads nothing.
	const PasoDelTaxi Antes = paso_del_taxi(Llamado, 2.39);
	EXPECT_FALSE(Antes.bSubido);
	EXPECT_EQ(Antes.Importe, 0);
	EXPECT_LT(Antes.Punto.X, 0.0);
	const PasoDelTaxi Recogida = paso_del_taxi(Llamado, 2.4 + 1e-9);
	EXPECT_TRUE(Recogida.bSubido);
	EXPECT_EQ(Recogida.Importe, 200);
	// Headings are in radians from +x, so a quarter turn is +y.
	EXPECT_NEAR(Recogida.Rumbo, 1.5707963267948966, 1e-9); // turning north towards home
	// 5 km in total at 1.2 minutes each ends at 6.0, yet only the last 3 km are charged.
	EXPECT_EQ(paso_del_taxi(Llamado, 6.0).Importe, Llamado.Tarifa());
	EXPECT_EQ(Llamado.Tarifa(), 425);
}
