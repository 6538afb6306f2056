// A line's yearly service, its timetable, its vehicles at a minute, its train runs and its text.
#include "Ferrocarril/horario_de_linea.h"
#include "Ferrocarril/marcha_del_tren.h"

#include <gtest/gtest.h>

#include <numbers>
#include <thread>

using namespace mulvo::escena;

namespace
{
	// Builds a straight line along +x with its route in mm, so a position along it can be read
	// directly from x. A line with no services starts out of service.
	LineaDeTransporte linea(uint8_t Tipo, double Km, int32_t Servicios)
	{
		LineaDeTransporte L;
		L.Id = 4242;
		L.Tipo = Tipo;
		L.LongitudKm = Km;
		L.NombreDeOrigen = "Villar";
		L.NombreDeDestino = "Torre";
		L.Trazado = {{0.0, 0.0}, {Km * 1e6, 0.0}};
		L.en_servicio = Servicios > 0;
		L.servicios = Servicios;
		return L;
	}
}

TEST(LineaDeTransporte, UrbanBusRunsFromFiftyThousandPeople)
{
	struct Caso
	{
		double Poblacion;
		int32_t Servicios;
	};
	// 49999 and 50000 lie on either side of the threshold. The services stop growing at 80, which
	// 150000 and 400000 share.
	for (const Caso C : {Caso{49999, 0}, {50000, 48}, {90000, 60}, {150000, 80}, {400000, 80}})
	{
		LineaDeTransporte L = linea(2, 8.0, 0);
		L.urbana = 1;
		L.Actualizar(C.Poblacion, C.Poblacion, 3, 11, -1.0);
		EXPECT_EQ(L.servicios, C.Servicios) << C.Poblacion;
		EXPECT_EQ(L.en_servicio, C.Servicios > 0);
		// The starting year is the one passed to the update, and -1 stands for a line that does
		// not run.
		EXPECT_EQ(L.ano_de_inicio, C.Servicios > 0 ? 3 : -1);
	}
	LineaDeTransporte L = linea(2, 8.0, 0);
	L.urbana = 1;
	L.Actualizar(50000, 50000, 0, 11, -1.0);
	const HorarioDeLinea H = horario_de_linea(L);
	ASSERT_EQ(H.ida.size(), 48u);
	// Minute 390 is 6:30. The gaps are 20, 21 and 20, because the interval is not a whole number
	// of minutes and each departure is rounded by itself.
	EXPECT_EQ(std::vector<int32_t>(H.ida.begin(), H.ida.begin() + 4), (std::vector<int32_t>{390, 410, 431, 451}));
	EXPECT_TRUE(H.vuelta.empty());
	EXPECT_NE(horario_en_texto(L).find("uno cada 20 min, de 6:30 a "), std::string::npos) << horario_en_texto(L);
	// An urban line stops in the first year below the threshold, without the year of grace that
	// the coach line below gets.
	L.Actualizar(1000, 1000, 1, 11, -1.0);
	EXPECT_EQ(horario_en_texto(L), "Autobus urbano de Villar: no hay.");
}

TEST(LineaDeTransporte, YearlyServiceOpensGrowsByDoublingAndClosesAfterTwoBadYears)
{
	// A busy coach line starts in the first year with all the services it needs.
	LineaDeTransporte C = linea(3, 20.0, 0);
	// A new coach line takes its full 24 services at once; the limit on yearly growth applies to a
	// line already running.
	C.Actualizar(200000, 200000, 0, 5, -1.0);
	EXPECT_EQ(C.en_servicio, 1);
	EXPECT_EQ(C.ano_de_inicio, 0);
	EXPECT_EQ(C.servicios, 24);
	EXPECT_EQ(C.anos_viable, 1);

	// A running line moves towards its need by at most a doubling (plus one) a year.
	C.servicios = 2;
	C.Actualizar(200000, 200000, 1, 5, -1.0);
	EXPECT_EQ(C.servicios, 5);

	// Too few people: it keeps running one bad year, stops after the second.
	C.Actualizar(100, 100, 2, 5, 0.0);
	EXPECT_EQ(C.en_servicio, 1);
	C.Actualizar(100, 100, 3, 5, 0.0);
	EXPECT_EQ(C.en_servicio, 0);
	EXPECT_EQ(C.servicios, 0);
	EXPECT_EQ(C.ano_de_inicio, -1);
	// A good year again: it starts the next year, from one service.
	C.Actualizar(200000, 200000, 4, 5, -1.0);
	EXPECT_EQ(C.en_servicio, 1);
	// The recorded start is the year after the update, unlike the first opening, which was
	// recorded in its own year.
	EXPECT_EQ(C.ano_de_inicio, 5);
	EXPECT_EQ(C.servicios, 1);

	// A guaranteed line never closes.
	LineaDeTransporte G = linea(3, 30.0, 1);
	G.servicio_garantizado = 1;
	// Five bad years in a row, where two were enough to close the line above.
	for (int32_t Y = 1; Y < 6; ++Y) G.Actualizar(300, 300, Y, 5, 0.0);
	EXPECT_EQ(G.en_servicio, 1);
	EXPECT_GE(G.servicios, 1);
}

TEST(LineaDeTransporte, ATrainLineWaitsThreeYearsOfDemandThenWorksThenOpens)
{
	// The helper leaves the line without services, and the railway is marked as not open, so the
	// wait for demand starts from nothing.
	LineaDeTransporte T = linea(1, 10.0, 0);
	T.tren_abierto = 0;
	T.Actualizar(500000, 500000, 0, 5, -1.0);
	T.Actualizar(500000, 500000, 1, 5, -1.0);
	EXPECT_EQ(T.anos_con_demanda, 2);
	EXPECT_EQ(T.InicioDeObras, -1);
	T.Actualizar(500000, 500000, 2, 5, -1.0);
	// The third year with demand, year 2, sets the start of works two years later; the opening
	// follows 4 to 6 years after that.
	EXPECT_EQ(T.InicioDeObras, 4);
	ASSERT_GE(T.Apertura, 8);
	EXPECT_LE(T.Apertura, 10);
	int32_t Y = 3;
	// Demand stays high through the works, yet the line neither opens nor runs before its opening
	// year.
	for (; Y < T.Apertura; ++Y)
	{
		T.Actualizar(500000, 500000, Y, 5, -1.0);
		EXPECT_EQ(T.tren_abierto, 0);
		EXPECT_EQ(T.en_servicio, 0);
	}
	// Y equals the opening year after the loop. Opening and running are separate steps, one update
	// apart.
	T.Actualizar(500000, 500000, Y, 5, -1.0); // opens, does not run yet
	EXPECT_EQ(T.tren_abierto, 1);
	EXPECT_EQ(T.en_servicio, 0);
	T.Actualizar(500000, 500000, Y + 1, 5, -1.0);
	EXPECT_EQ(T.en_servicio, 1);
	EXPECT_GT(T.viajeros, 0.0);

	// Demand that lapses starts the count again.
	LineaDeTransporte P = linea(1, 10.0, 0);
	P.tren_abierto = 0;
	P.Actualizar(500000, 500000, 0, 5, -1.0);
	// One year with too few people clears the count instead of lowering it, so the three years
	// must be consecutive.
	P.Actualizar(2000, 2000, 1, 5, -1.0);
	EXPECT_EQ(P.anos_con_demanda, 0);
}

TEST(CuotaPorAnos, StartsAt38PercentAndNeverPasses65)
{
	for (const uint64_t Q : {0ull, 1ull, 77ull, 0xfeedfaceull})
	{
		EXPECT_DOUBLE_EQ(cuota_por_anos(Q, 0), 0.38);
		// Starting from the share at year 0 makes the first step subject to the rule that it never
		// falls.
		double Antes = 0.38;
		for (int32_t N = 1; N <= 100; ++N)
		{
			const double C = cuota_por_anos(Q, N);
			EXPECT_LE(C, 0.65);
			EXPECT_GE(C, Antes);
			Antes = C;
		}
	}
}

TEST(HorarioDeLinea, DeparturesOfNonUrbanAndGuaranteedLines)
{
	const LineaDeTransporte L = linea(3, 22.0, 3);
	const int32_t T = L.MinutosDeViaje();
	const HorarioDeLinea H = horario_de_linea(L);
	EXPECT_EQ(H.ida, (std::vector<int32_t>{605, 825, 1040}));
	// The return leaves a trip and 20 minutes after the outward departure, rounded down to 5
	// minutes by the integer division. With T = 27, 27 + 607 + 20 = 654 gives 650. The outward
	// times are rounded too: 607 shows as 605 and 1042 as 1040.
	EXPECT_EQ(H.vuelta, (std::vector<int32_t>{(T + 607 + 20) / 5 * 5, (T + 825 + 20) / 5 * 5, (T + 1042 + 20) / 5 * 5}));

	LineaDeTransporte G = linea(3, 22.0, 1);
	G.servicio_garantizado = 1;
	const HorarioDeLinea P = horario_de_linea(G);
	EXPECT_EQ(P.ida, (std::vector<int32_t>{465}));
	// The single return of a guaranteed line is set by its arrival, at minute 1100 (18:20), so a
	// longer trip leaves earlier.
	EXPECT_EQ(P.vuelta, (std::vector<int32_t>{1100 - T}));
	EXPECT_TRUE(horario_de_linea(linea(3, 22.0, 0)).ida.empty());
}

TEST(VehiculosDeLinea, ListedFromThreeMinutesBeforeDepartureToTheEndOfTheTrip)
{
	LineaDeTransporte L = linea(3, 55.0, 1); // 60 + 3 moving minutes
	L.Paradas = {0.5};
	L.NombresDeParadas = {"Medio"};
	const int32_t T = L.MinutosDeViaje();
	// 63 moving minutes and one minute standing at the stop.
	ASSERT_EQ(T, 64);
	const int32_t D = horario_de_linea(L).ida[0];
	const auto Ida = [&](double M) {
		std::vector<VehiculoDeLinea> V = vehiculos_de_linea_en(L, M, false);
		// The list mixes both directions, so the return vehicles are dropped to make the counts
		// below exact.
		std::erase_if(V, [](const VehiculoDeLinea& X) { return X.sentido != 1; });
		return V;
	};
	EXPECT_TRUE(Ida(D - 3.5).empty());
	ASSERT_EQ(Ida(D - 3).size(), 1u);
	EXPECT_EQ(Ida(D - 3)[0].parado, 1);
	EXPECT_EQ(Ida(D - 3)[0].x, 0.0);
	// The last minute of the trip is included, with the vehicle at the end of the route.
	ASSERT_EQ(Ida(D + T).size(), 1u);
	EXPECT_NEAR(Ida(D + T)[0].x, 55e6, 1e-3);
	EXPECT_TRUE(Ida(D + T + 0.5).empty());
	EXPECT_TRUE(vehiculos_de_linea_en(L, D, true).empty());

	// Halfway through the first leg, then the minute at the stop.
	const VehiculoDeLinea A = Ida(D + 15.75)[0];
	EXPECT_NEAR(A.x, 55e6 * 0.25, 1e-3);
	EXPECT_NEAR(A.avance_del_tramo, 0.5, 1e-9);
	EXPECT_EQ(A.fraccion_siguiente, 0.5);
	EXPECT_EQ(A.parado, 0);
	// 31.8 falls between the arrival at 31.5 and the departure at 32.5.
	const VehiculoDeLinea B = Ida(D + 31.8)[0];
	EXPECT_EQ(B.parado, 1);
	EXPECT_NEAR(B.x, 55e6 * 0.5, 1e-3);

	// The return trip runs from the destination, heading the other way.
	const int32_t V = horario_de_linea(L).vuelta[0];
	const std::vector<VehiculoDeLinea> Vuelta = vehiculos_de_linea_en(L, V + 10.0, false);
	ASSERT_EQ(Vuelta.size(), 1u);
	EXPECT_EQ(Vuelta[0].sentido, 0);
	// Ten of the 63 moving minutes are gone and the stop is not reached yet, so no standing time
	// enters the sum.
	EXPECT_NEAR(Vuelta[0].x, 55e6 * (1.0 - 10.0 / 63.0), 1e-3);
	EXPECT_NEAR(Vuelta[0].rumbo, std::numbers::pi, 1e-9);
}

// A line's vehicles stand where its route is now: asked again after the route changed (a point moved,
// points added or taken away, the old route back), they are placed as on a line never asked about.
TEST(VehiculosDeLinea, PlacedOnTheRouteAsItIsNow)
{
	LineaDeTransporte L = linea(3, 55.0, 6);
	L.Paradas = {0.3, 0.7};
	// Consecutive routes cover an unchanged one, a point moved with the same number of points,
	// points added and removed, the first route again, and a single point with no length.
	const std::vector<std::vector<PuntoPlano>> Rutas = {
		{{0.0, 0.0}, {55e6, 0.0}},
		{{0.0, 0.0}, {20e6, 10e6}, {55e6, 0.0}},
		{{0.0, 0.0}, {20e6, 10e6}, {55e6, 0.0}},
		{{0.0, 0.0}, {20e6, -4e6}, {55e6, 0.0}},
		{{0.0, 0.0}, {5e6, 1e6}, {20e6, -4e6}, {40e6, 3e6}, {55e6, 0.0}},
		{{0.0, 0.0}, {55e6, 0.0}},
		{{3e6, 0.0}},
	};
	const int32_t D = horario_de_linea(L).ida[1];
	uint64_t Nueva = 90000;
	for (size_t I = 0; I < Rutas.size(); ++I)
	{
		L.Trazado = Rutas[I];
		LineaDeTransporte Fresca = L;
		for (const double M : {double(D) + 12.5, double(D) + 40.0})
		{
			// L keeps its Id through all the routes, while the copy gets one never used before, so
			// nothing remembered under an Id can serve the copy.
			Fresca.Id = Nueva++;
			const std::vector<VehiculoDeLinea> A = vehiculos_de_linea_en(L, M, false), B = vehiculos_de_linea_en(Fresca, M, false);
			ASSERT_FALSE(A.empty());
			ASSERT_EQ(A.size(), B.size()) << I;
			for (size_t K = 0; K < A.size(); ++K)
			{
				// Exact equality is meant: the same route and minute must give the same numbers,
				// however the line was asked about before.
				EXPECT_EQ(A[K].x, B[K].x) << I << " " << M;
				EXPECT_EQ(A[K].y, B[K].y) << I << " " << M;
				EXPECT_EQ(A[K].rumbo, B[K].rumbo) << I << " " << M;
			}
		}
	}
}

// A line's vehicles follow its timetable as it is now: after its services, its kind, its length (its minutes of
// travel) or its guaranteed service changed, and back, a thread that has placed it before places its vehicles
// as a thread that never saw a line does.
TEST(VehiculosDeLinea, PlacedByTheTimetableAsItIsNow)
{
	LineaDeTransporte L = linea(3, 40.0, 6);
	L.Paradas = {0.25, 0.6};
	struct Cambio { const char* Nombre; int32_t Servicios; uint8_t Urbana, Garantizado; double Km; };
	// Each entry changes one thing from the one before, so a failure names the change that was not
	// noticed. The route follows the length.
	const Cambio Cambios[] = {{"seis", 6, 0, 0, 40.0},      {"tres", 3, 0, 0, 40.0},        {"seis otra vez", 6, 0, 0, 40.0},
	                          {"garantizado", 6, 0, 1, 40.0}, {"urbana", 6, 1, 1, 40.0},       {"mas larga", 6, 1, 1, 52.0},
	                          {"interurbana larga", 6, 0, 1, 52.0}, {"sin garantia", 6, 0, 0, 52.0}, {"como al principio", 6, 0, 0, 40.0}};
	const auto Lista = [](const LineaDeTransporte& Linea) {
		std::vector<VehiculoDeLinea> Todos;
		// The step of 7.25 minutes samples fractions of a minute as well as whole ones, over most
		// of the day.
		for (double M = 380; M < 1400; M += 7.25)
			for (const VehiculoDeLinea& V : vehiculos_de_linea_en(Linea, M, false)) Todos.push_back(V);
		return Todos;
	};
	for (const Cambio& C : Cambios)
	{
		L.servicios = C.Servicios, L.urbana = C.Urbana, L.servicio_garantizado = C.Garantizado, L.LongitudKm = C.Km;
		L.Trazado = {{0.0, 0.0}, {C.Km * 1e6, 0.0}};
		const std::vector<VehiculoDeLinea> Aqui = Lista(L);
		std::vector<VehiculoDeLinea> Nuevo;
		// A new thread starts with its own thread-local state. Joining at once means that L and
		// Nuevo are never used by two threads together.
		std::thread([&] { Nuevo = Lista(L); }).join();
		ASSERT_FALSE(Aqui.empty()) << C.Nombre;
		ASSERT_EQ(Aqui.size(), Nuevo.size()) << C.Nombre;
		for (size_t K = 0; K < Aqui.size(); ++K)
		{
			EXPECT_EQ(Aqui[K].salida, Nuevo[K].salida) << C.Nombre << " " << K;
			EXPECT_EQ(Aqui[K].sentido, Nuevo[K].sentido) << C.Nombre << " " << K;
			EXPECT_EQ(Aqui[K].x, Nuevo[K].x) << C.Nombre << " " << K;
			EXPECT_EQ(Aqui[K].avance_del_tramo, Nuevo[K].avance_del_tramo) << C.Nombre << " " << K;
		}
	}
}

TEST(MarchaDelTren, StopsTimedAlongTheRunAndTheTerminusLast)
{
	LineaDeTransporte L = linea(1, 85.0, 2); // 60 + 3 moving minutes
	// Without intermediate stops the terminus is the only entry: 600 + 63 = 663, with the distance
	// in metres.
	const MarchaDeTren Directa = ferrovia::marcha_del_tren(L, 600, true);
	ASSERT_EQ(Directa.paradas.size(), 1u);
	EXPECT_EQ(Directa.paradas[0].llegada, 663.0);
	EXPECT_EQ(Directa.paradas[0].nombre, "Torre");
	EXPECT_EQ(Directa.paradas[0].distancia, 85000.0);

	L.Paradas = {0.2, 0.6};
	L.NombresDeParadas = {"Uno", "Dos"};
	const MarchaDeTren Vuelta = ferrovia::marcha_del_tren(L, 600, false);
	ASSERT_EQ(Vuelta.paradas.size(), 3u);
	// On the way back the fractions count from the other end: the stop at 0.6 comes first, at 1 -
	// 0.6 = 0.4 of the run.
	EXPECT_EQ(Vuelta.paradas[0].nombre, "Dos");
	EXPECT_NEAR(Vuelta.paradas[0].distancia, 0.4 * 85000.0, 1e-6);
	EXPECT_NEAR(Vuelta.paradas[0].llegada, 600 + 0.4 * 63, 1e-9);
	EXPECT_NEAR(Vuelta.paradas[0].partida, 601 + 0.4 * 63, 1e-9);
	// Each stop already made adds a minute: 601 + 50.4 = 651.4 here and 602 + 63 = 665 at the
	// terminus.
	EXPECT_NEAR(Vuelta.paradas[1].llegada, 601 + 0.8 * 63, 1e-9);
	EXPECT_EQ(Vuelta.paradas[2].nombre, "Villar");
	EXPECT_NEAR(Vuelta.paradas[2].llegada, 602 + 63, 1e-9);
	// Nothing waits at the terminus, so its departure repeats its arrival.
	EXPECT_EQ(Vuelta.paradas[2].partida, Vuelta.paradas[2].llegada);
	EXPECT_EQ(int32_t(Vuelta.paradas[2].llegada) - 600, L.MinutosDeViaje());
}

TEST(HorarioEnTexto, NonUrbanLines)
{
	LineaDeTransporte L = linea(3, 22.0, 3);
	L.Paradas = {0.3, 0.7};
	L.NombresDeParadas = {"Uno", "Dos"};
	const int32_t T = L.MinutosDeViaje();
	const std::string S = horario_en_texto(L);
	// Searching backwards from position 0 can only match at the start, so this tests a prefix. It
	// ends before the return times, and the last words are checked separately.
	EXPECT_EQ(S.rfind("Linea Villar - Torre (200 pts, " + std::to_string(T) + " min). Para en: Uno, Dos. A Torre: 10:05 13:45 17:20. A Villar:", 0), 0u) << S;
	EXPECT_TRUE(S.ends_with(". Laborables.")) << S;
	L.en_servicio = 0;
	L.Tipo = 1;
	// Out of service, the text leaves out fare, stops and times and keeps the kind of line and its
	// two ends.
	EXPECT_EQ(horario_en_texto(L), "Tren de cercanias Villar - Torre: sin servicio.");
}
