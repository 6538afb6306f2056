/*
 * Checks railway lines from trip times and crossover shapes to speed sections, boards, posts, line
 * numbers, kilometre points and the land reserved for tracks. The axes are rows of sampled points:
 * recta gives straight ones, por_trozos ones with curvature and cant, and the record and corridor
 * functions take them in a map keyed by line Id. Chainages along an axis are in metres, plan
 * coordinates in millimetres. Each test builds its own data, so none depends on another having
 * run.
 */
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/desvio_de_via.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/linea_de_transporte.h"

#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// An axis whose stretches have the given lengths (m) and constant radii (0: straight) and cants.
	struct Trozo { double Largo, Radio, Peralte; };
	// Samples each stretch every 10 m up to and including its end. The points all lie on the x
	// axis even in a curve: the bend exists only in Curvatura, so these axes suit code that reads
	// curvature and cant, not plan shape.
	EjeFerroviario por_trozos(std::initializer_list<Trozo> Trozos)
	{
		EjeFerroviario E;
		double S = 0.0;
		E.Puntos.push_back({});
		for (const Trozo& T : Trozos)
			for (double D = 10.0; D <= T.Largo + 1e-9; D += 10.0)
			{
				PuntoDeEje P;
				P.S = S + D;
				P.X = P.S * 1000.0;
				P.Curvatura = T.Radio > 0 ? 1.0 / T.Radio : 0.0;
				P.Peralte = T.Peralte;
				E.Puntos.push_back(P);
				// S moves on only after the stretch's last sample, since P.S adds D to the
				// stretch's start. A length that is no multiple of 10 is cut: 25 m gives points at
				// 10 and 20, and the next stretch starts from 20.
				if (D + 10.0 > T.Largo + 1e-9) S = P.S;
			}
		return E;
	}

	const auto Ordinaria = [](const LineaDeTransporte&) { return uint8_t(0); };
}

TEST(LineaDeTransporte, ParametersTripMinutesAndOpening)
{
	EXPECT_EQ(parametros_de_linea(0).Plazas, 55);
	EXPECT_EQ(parametros_de_linea(7).VelocidadKmh, 55.0);
	EXPECT_EQ(parametros_de_linea(1).VelocidadKmh, 85.0);
	struct Caso { uint8_t Tipo; double Km; int Paradas; int32_t Minutos; };
	// The two 0.1 km rows differ only in their stops: 5 minutes with none, 8 with three, so stops
	// add time even to the shortest trip.
	const Caso Casos[] = {{1, 12.0, 2, 13}, {1, 0.1, 0, 5}, {1, 0.1, 3, 8}, {2, 9.0, 0, 33}};
	for (const Caso& C : Casos)
	{
		LineaDeTransporte L;
		L.Tipo = C.Tipo;
		L.LongitudKm = C.Km;
		L.Paradas.assign(size_t(C.Paradas), 0.5);
		EXPECT_EQ(L.MinutosDeViaje(), C.Minutos) << C.Km;
	}
	LineaDeTransporte L;
	L.Id = 125;
	L.Apertura = -1;
	EXPECT_EQ(L.AnoDeApertura(1), 1995);
	EXPECT_EQ(L.AnoDeApertura(0), 1885);
	// A set Apertura counts years from 1996: 7 gives 2003. With -1 above, the year varies with the
	// argument instead.
	L.Apertura = 7;
	EXPECT_EQ(L.AnoDeApertura(0), 2003);
}

TEST(DesvioDeVia, DesignsAndCrossovers)
{
	DisposicionDeVia Doble;
	EXPECT_EQ(Doble.Desplazamientos(), std::vector<double>{0.0});
	Doble.Vias = 2;
	Doble.Entrevia = 4300.0;
	// Half the 4300 mm spacing to each side of the axis, the positive offset first.
	EXPECT_EQ(Doble.Desplazamientos(), (std::vector<double>{2150.0, -2150.0}));

	EXPECT_EQ(desvio_de_linea(2, true, 1), desvio_de_linea(2, false, 1));
	EXPECT_EQ(desvio_de_linea(5, false, 0), desvio_de_linea(0, false, 0));
	EXPECT_EQ(desvio_de_linea(1, true, 0).Radio, 3000.0);
	for (const uint8_t Clase : {uint8_t(0), uint8_t(1), uint8_t(2)})
		for (const bool Largo : {false, true})
		{
			const DesvioDeVia D = desvio_de_linea(Clase, Largo, 0);
			const double T = D.Angulo();
			// Two opposite arcs of angle T shift a train sideways by 2R(1 - cos T) over a length
			// of 2R sin T. Tracks closer than that shift do not shorten the crossover; wider ones
			// add a straight at the turnout's tangent, here 4 / Tangente.
			const double Corto = 2.0 * D.Radio * (1.0 - std::cos(T));
			EXPECT_NEAR(D.LongitudDeEscape(Corto), 2.0 * D.Radio * std::sin(T), 1e-9);
			EXPECT_NEAR(D.LongitudDeEscape(Corto / 2.0), 2.0 * D.Radio * std::sin(T), 1e-9);
			EXPECT_NEAR(D.LongitudDeEscape(Corto + 4.0), 2.0 * D.Radio * std::sin(T) + 4.0 / D.Tangente, 1e-9);
		}
}

TEST(InfraestructuraDeLinea, SpeedSections)
{
	const EjeFerroviario Recta = recta(5000.0);
	EXPECT_EQ(tramos_de_velocidad(Recta, 160, 1668, 400.0), (std::vector<TramoDeVelocidad>{{0.0, 5000.0, 160}}));
	EXPECT_EQ(tramos_de_velocidad(Recta, 300, 1435, 400.0)[0].Velocidad, 300);
	EXPECT_TRUE(tramos_de_velocidad(EjeFerroviario{}, 160, 1668, 400.0).empty());

	struct Caso { double Radio, Peralte; int32_t Maxima, Ancho, Velocidad; };
	// Speed is the root of 127 R (cant + 115) / (gauge + 72), rounded down to a multiple of 5.
	// First row: 127 x 1000 x 275 / 1740 = 20072, root 141.7, so 140. Second: 157.7, so 155.
	const Caso Curvas[] = {{1000.0, 160.0, 160, 1668, 140}, {1000.0, 180.0, 300, 1435, 155}};
	for (const Caso& C : Curvas)
	{
		const EjeFerroviario E = por_trozos({{1000, 0, 0}, {1000, C.Radio, C.Peralte}, {1000, 0, 0}});
		const std::vector<TramoDeVelocidad> T = tramos_de_velocidad(E, C.Maxima, C.Ancho, 400.0);
		ASSERT_EQ(T.size(), 3u);
		EXPECT_EQ(T[1].Velocidad, C.Velocidad);
		EXPECT_EQ(T[0].Velocidad, C.Maxima);
	}

	// A 250 m section of 80 km/h merges into its slower neighbour and keeps its own speed.
	const auto radio_de = [](int32_t V, double H) { return std::pow(V / 5.0 * 5.0, 2) * (1668 + 72) / 127.0 / (H + 115.0) + 1.0; };
	// These radii invert the curve formula for no cant. The extra metre keeps the computed speed
	// just above the target; otherwise a rounding error could drop it to the next 5 km/h step
	// below. R80 is about 763.5 m.
	const double R120 = radio_de(120, 0), R100 = radio_de(100, 0), R80 = radio_de(80, 0);
	const std::vector<TramoDeVelocidad> Antes =
		tramos_de_velocidad(por_trozos({{1000, R120, 0}, {250, R80, 0}, {1000, R100, 0}}), 160, 1668, 400.0);
	EXPECT_EQ(Antes, (std::vector<TramoDeVelocidad>{{0, 1000, 120}, {1000, 2250, 80}}));
	// The segment from 1250 to 1260 m has one end in the 80 km/h curve, so that section ends at
	// 1260. Its 260 m are still under the 400 m minimum, and it joins the 100 km/h section before
	// it.
	const std::vector<TramoDeVelocidad> Despues =
		tramos_de_velocidad(por_trozos({{1000, R100, 0}, {250, R80, 0}, {1000, R120, 0}}), 160, 1668, 400.0);
	// The segment that joins the two keeps the sharper end's speed.
	EXPECT_EQ(Despues, (std::vector<TramoDeVelocidad>{{0, 1260, 80}, {1260, 2250, 120}}));
}

TEST(InfraestructuraDeLinea, BoardsPostsNumbersAndNames)
{
	const std::vector<CartelDeVelocidad> C = carteles_de_velocidad({{0, 3000, 160}, {3000, 6000, 100}}, 6000.0, false);
	// Towards increasing chainage: the announcement 1203.7 m ahead and the board; the other way a board only.
	ASSERT_EQ(C.size(), 3u);
	// Dividing by 12.96, which is 3.6 squared, turns km/h squared into m2/s2. The distance equals
	// braking from 160 to 100 at 0.5 m/s2 and puts the announcement at 1796.3 m.
	EXPECT_NEAR(C[0].S, 3000.0 - (160.0 * 160 - 100.0 * 100) / 12.96, 1e-9);
	EXPECT_EQ(C[0].Clase, 1);
	EXPECT_EQ(C[1].Sentido, 1);
	EXPECT_EQ(C[2].Sentido, 0);
	EXPECT_EQ(C[2].Velocidad, 160);

	const std::vector<PuestoDeLinea> P = puestos_de_la_linea({}, 130000.0);
	// Two passing loops in 130 km; of the four crossover posts, those within 8 km of a loop go.
	std::vector<std::string> Nombres;
	for (const PuntoDeLinea& X : P) Nombres.push_back(X.Nombre);
	// The names carry rounded kilometres, in chainage order. They fit loops at thirds of the line
	// (43.3 and 86.7) and crossovers at 16.25, 48.75, 81.25 and 113.75; the middle two lie 5.4 km
	// from a loop and drop out.
	EXPECT_EQ(Nombres, (std::vector<std::string>{"PB PK 16", "PAET PK 43", "PAET PK 87", "PB PK 114"}));
	EXPECT_EQ(P[1].Tipo, PAET);
	EXPECT_TRUE(puestos_de_la_linea({20000.0}, 40000.0).empty());

	EXPECT_EQ(numero_de_tres_cifras(7), "007");
	EXPECT_EQ(numero_de_tres_cifras(80), "080");
	EXPECT_EQ(numero_de_tres_cifras(1234), "1234");
	EXPECT_EQ(nombre_de_linea(10, "A", "B"), "Linea 010 A - B");
	// For class 1 the heading sets the number: +y gives 10, +x gives 30, and the final 5 leaves no
	// trace in either.
	EXPECT_EQ(numero_de_linea(1, 0.0, 1.0, false, 5), 10);
	EXPECT_EQ(numero_de_linea(1, 1.0, 0.0, false, 5), 30);
	EXPECT_EQ(numero_de_linea(0, -1.0, 0.0, true, 5), 700);
	// A large last argument must not push the number out of the 700s.
	const int32_t Estrecha = numero_de_linea(2, 1.0, 1.0, false, 99);
	EXPECT_GE(Estrecha, 700);
	EXPECT_LT(Estrecha, 800);
}

TEST(InfraestructuraDeLinea, RecordsOfTheLines)
{
	Municipio A, B;
	A.Nombre = "Aldea";
	A.Clase = 1;
	B.Nombre = "Villa";
	B.Clase = 2;
	LineaDeTransporte L;
	L.Id = 1;
	L.Tipo = 1;
	L.NombreDeOrigen = "Aldea";
	L.NombreDeDestino = "Villa";
	// Stops are fractions of the axis, so 0.2 and 0.6 of 10 km stand at 2000 and 6000 m. There is
	// one name for two stops, to check that the second gets an empty name.
	L.Paradas = {0.2, 0.6};
	L.NombresDeParadas = {"Uno"};
	LineaDeTransporte Rama = L;
	Rama.Id = 2;
	const std::map<uint64_t, EjeFerroviario> Ejes{{1, recta(10000.0)}, {2, recta(10000.0)}};
	DisposicionDeVia D;
	D.TramoCompartido = 3500.0;
	D.LineaCompartida = 1;
	D.Bifurcacion = "Bif. Aldea";
	const auto I = construir_infraestructuras({L, Rama}, Ejes, {{2, D}}, Ordinaria, {A, B});
	ASSERT_EQ(I.size(), 2u);

	// From a smaller town to a larger one the kilometre points start at the far end.
	const InfraestructuraDeLinea& P = I.at(1);
	EXPECT_TRUE(P.Invertido);
	EXPECT_EQ(P.Nombre.substr(0, 6), "Linea ");
	EXPECT_NE(P.Nombre.find(" Villa - Aldea"), std::string::npos);
	ASSERT_EQ(P.Puntos.size(), 4u);
	EXPECT_EQ(P.Puntos[0], (PuntoDeLinea{Estacion, 0.0, "Aldea"}));
	EXPECT_EQ(P.Puntos[1], (PuntoDeLinea{Apeadero, 2000.0, "Uno"}));
	EXPECT_EQ(P.Puntos[2].Nombre, "") << "a stop without a name";
	EXPECT_EQ(P.Puntos[3], (PuntoDeLinea{Estacion, 10000.0, "Villa"}));
	EXPECT_DOUBLE_EQ(P.PuntoKilometrico(2000.0, 10000.0), 8000.0);

	// A branch at 3500 m: kilometre 0 at the junction, its places from the junction on.
	const InfraestructuraDeLinea& R = I.at(2);
	EXPECT_FALSE(R.Invertido);
	// The offset is added to the chainage: 3500 - 3500 = 0 at the junction. The stop at 2000 m
	// lies on the shared track, so this line's list leaves it out and holds three places, not
	// four.
	EXPECT_EQ(R.Desfase, -3500.0);
	ASSERT_EQ(R.Puntos.size(), 3u);
	EXPECT_EQ(R.Puntos[0], (PuntoDeLinea{Bifurcacion, 3500.0, "Bif. Aldea"}));
	EXPECT_EQ(R.Puntos[1].S, 6000.0);
	EXPECT_NE(R.Numero, P.Numero) << "numbers are kept apart by the retries";

	// Two high-speed lines heading into the same octant share a number once the retries run out.
	const auto Alta = [](const LineaDeTransporte&) { return uint8_t(1); };
	const auto Ib = construir_infraestructuras({L, Rama}, Ejes, {}, Alta, {A, B});
	EXPECT_EQ(Ib.at(1).Numero, Ib.at(2).Numero);
}

TEST(CorredoresFerroviarios, ReservedLengthAndSegments)
{
	LineaDeTransporte Obra;
	Obra.tren_abierto = 0;
	Obra.InicioDeObras = 2;
	Obra.Apertura = 6;
	struct Caso { double Anos, Parte; };
	// Works run from year 2 to year 6, so year 4 reserves half. Nothing is reserved before they
	// start, then at least 2 % at once, which is also the share reached at 2.08, and never more
	// than the whole length.
	for (const Caso C : {Caso{1.9, 0.0}, {2.0, 0.02}, {2.08, 0.02}, {4.0, 0.5}, {6.0, 1.0}, {9.0, 1.0}})
		EXPECT_NEAR(longitud_reservada(Obra, 1000.0, C.Anos), 1000.0 * C.Parte, 1e-9) << C.Anos;

	LineaDeTransporte L;
	L.Id = 1;
	L.Tipo = 1;
	const std::map<uint64_t, EjeFerroviario> Ejes{{1, recta(2000.0)}};
	const std::vector<TramoReservado> T = corredores_ferroviarios({L}, Ejes, {}, Ordinaria, 0, 0.0, 0.0, 0.0);
	// Stops the test here if the list is short, since the size() - 2 index below would wrap
	// around.
	ASSERT_GE(T.size(), 3u);
	// A built line: its running corridor, then 170 m beyond each end, 5 m wider.
	const TramoReservado& Ida = T[T.size() - 2];
	const TramoReservado& Vuelta = T.back();
	EXPECT_DOUBLE_EQ(Ida.X1, -170000.0);
	EXPECT_DOUBLE_EQ(Vuelta.X1, 2170000.0);
	EXPECT_DOUBLE_EQ(Vuelta.MedioAncho, 3600.0 + 5000.0);
	EXPECT_DOUBLE_EQ(tramos_de_corredores(T).back().Ancho, 2.0 * (3600.0 + 5000.0)) << "placements keep clear of the full width";
	EXPECT_TRUE(mismos_corredores(T, corredores_ferroviarios({L}, Ejes, {}, Ordinaria, 0, 0.0, 0.0, 0.0)));

	// A line on another's track from 500 m: no start extension, nothing before the junction.
	DisposicionDeVia D;
	D.TramoCompartido = 500.0;
	const std::vector<TramoReservado> C = corredores_ferroviarios({L}, Ejes, {{1, D}}, Ordinaria, 0, 0.0, 0.0, 0.0);
	EXPECT_LT(C.size(), T.size());
	// The larger end is compared because a stretch may run either way along x. One may start
	// before the junction at 500 m but must reach past it.
	for (const TramoReservado& S : C) EXPECT_GT(std::max(S.X0, S.X1), 500000.0);
	// A line that opens gains its extensions and the list changes.
	L.tren_abierto = 0;
	L.InicioDeObras = 0;
	L.Apertura = 1;
	EXPECT_FALSE(mismos_corredores(T, corredores_ferroviarios({L}, Ejes, {}, Ordinaria, 400, 0.0, 0.0, 0.0)));
}
