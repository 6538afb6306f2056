// The beings' day frame by frame: the timeline, the walk's speed profile, catching up, the
// separation of standing people, the doors and vans, the bodies of the beings, the square's
// benches and the paved footpaths.
#include "Vida/bancos_y_sendas.h"
#include "Vida/cuerpos_de_vecinos.h"
#include "Vida/jornada_de_vecino.h"
#include "Vida/pueblo_del_dia.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	ParadaDeJornada Parada(int64_t X, int64_t Y, int32_t Fin, uint8_t Actividad, std::vector<PuntoDelPueblo> Camino = {})
	{
		ParadaDeJornada P;
		P.X = X, P.Y = Y, P.Fin = Fin, P.Actividad = Actividad, P.Camino = std::move(Camino);
		return P;
	}
}

TEST(JornadaDeVecino, TheClockGivesTheStopAndTheMinutesSinceThePreviousOne)
{
	Vecino Dos;
	Dos.Paradas = {Parada(0, 0, 450, Durmiendo), Parada(1000, 0, 1110, Trabajando)};
	Vecino Una;
	Una.Paradas = {Parada(0, 0, 600, EnCasa)};
	struct Caso { const Vecino* V; double Minuto; int64_t Parada; double Minutos; };
	for (const Caso& C : {Caso{&Dos, 500, 1, 50}, Caso{&Dos, 1200, 0, 90}, Caso{&Dos, 20, 0, 350}, Caso{&Dos, 20 - 1440, 0, 350},
			 Caso{&Una, 600, 0, 0}, Caso{&Una, 599, 0, 1439}, Caso{&Una, 30, 0, 870}})
	{
		const TramoDeJornada T = C.V->TramoDeLaJornada(C.Minuto);
		EXPECT_EQ(T.Parada, C.Parada) << C.Minuto;
		EXPECT_DOUBLE_EQ(T.Minutos, C.Minutos) << C.Minuto;
	}
	EXPECT_EQ(Vecino{}.TramoDeLaJornada(100).Parada, 0);
	EXPECT_DOUBLE_EQ(minuto_del_dia(10.25), 615.0);
}

TEST(JornadaDeVecino, PointsAlongALeg)
{
	const std::vector<Punto2> Igual = {{500, 700}, {500, 700}};
	const PuntoDelCamino P = punto_del_camino(Igual, 30);
	EXPECT_EQ(P.X, 500);
	EXPECT_EQ(P.Y, 700);
	EXPECT_EQ(P.Rumbo, 0);
	const std::vector<Punto2> Codo = {{0, 0}, {1000, 0}, {1000, 1000}};
	EXPECT_DOUBLE_EQ(longitud_de_camino(Codo), 2000.0);
	struct Caso { double D; int64_t X, Y; int32_t Rumbo; };
	for (const Caso& C : {Caso{-5, 0, 0, 0}, Caso{400, 400, 0, 0}, Caso{1500, 1000, 500, 9000}, Caso{5000, 1000, 1000, 9000}})
	{
		const PuntoDelCamino Q = punto_del_camino(Codo, C.D);
		EXPECT_EQ(Q.X, C.X) << C.D;
		EXPECT_EQ(Q.Y, C.Y) << C.D;
		EXPECT_EQ(Q.Rumbo, C.Rumbo) << C.D;
	}
	EXPECT_EQ(punto_del_camino({{0, 0}, {-10, 0}}, 5).Rumbo, 18000);
	EXPECT_EQ(punto_del_camino({}, 5).X, 0);

	// The leg to stop 0 starts at the last stop and runs through stop 0's path.
	Vecino V;
	V.Paradas = {Parada(0, 0, 450, Durmiendo, {{0, 500}}), Parada(1000, 0, 1110, Trabajando)};
	const std::vector<Punto2> Tramo = camino_de_parada(V, 2);
	ASSERT_EQ(Tramo.size(), 3u);
	EXPECT_DOUBLE_EQ(Tramo[0].X, 1000.0);
	EXPECT_DOUBLE_EQ(Tramo[1].Y, 500.0);
	EXPECT_DOUBLE_EQ(Tramo[2].X, 0.0);
}

TEST(JornadaDeVecino, AWalkerSpeedsUpBrakesAndNeverCreeps)
{
	Vecino V;
	V.Velocidad = 1300;
	V.Paradas = {Parada(0, 0, 600, Charlando), Parada(10000, 0, 700, Comprando, {{5000, 0}})};
	EstadoDeSer E;
	std::vector<int32_t> Asientos;
	situar_vecino(E, V, 590); // at stop 0
	ASSERT_EQ(E.Parada, 0);
	ASSERT_TRUE(E.Llegado);
	const float Dt = 1.f / 60.f;
	double Maxima = 0.0, Minima = 1e9, Anterior = 0.0, RapidezAnterior = 0.0;
	int Fotogramas = 0;
	double Minuto = 600.0;
	for (; Fotogramas < 60 * 60; ++Fotogramas, Minuto += Dt / 60.0)
	{
		const PoseDeSer P = paso_de_jornada(E, V, Minuto, Dt, Asientos, 0);
		if (E.Llegado && E.Parada == 1) break;
		ASSERT_EQ(E.Actividad, Andando);
		Maxima = std::max(Maxima, E.Rapidez);
		Minima = std::min(Minima, E.Recorrido - Anterior);
		EXPECT_LE(std::abs(E.Rapidez - RapidezAnterior), 1.6 * Dt + 1e-9) << Fotogramas;
		Anterior = E.Recorrido;
		RapidezAnterior = E.Rapidez;
		(void)P;
	}
	EXPECT_EQ(E.Parada, 1);
	EXPECT_TRUE(E.Llegado);
	EXPECT_NEAR(Maxima, 1.3, 1e-9);
	// Never slower than 5 cm/s: each frame covers at least 0.05 m/s × dt.
	EXPECT_GE(Minima, 0.05 * 1000.0 * Dt - 1e-9);
	// Accelerating at 1.1 m/s² to 1.3 m/s and braking at 1.6 m/s² over 10 m: about 9 s.
	EXPECT_NEAR(Fotogramas * Dt, 10.0 / 1.3 + 0.5 * 1.3 / 1.1 + 0.5 * 1.3 / 1.6, 0.6);
	EXPECT_EQ(E.Actividad, Comprando);
}

TEST(JornadaDeVecino, CatchingUpAndStopsWhereNobodyIsSeen)
{
	Vecino V;
	V.Velocidad = 1000;
	V.Paradas = {Parada(0, 0, 400, Durmiendo), Parada(0, 0, 500, FueraDelPueblo), Parada(5000, 0, 600, Comprando, {{2000, 0}}),
		Parada(9000, 0, 700, Charlando, {{7000, 0}}), Parada(0, 0, 1400, EnCasa, {{3000, 0}})};
	std::vector<int32_t> Asientos = {3, -1};
	struct Caso { int64_t Desde; double Minuto; int64_t Parada; bool Llegado; uint8_t Visible; };
	for (const Caso& C : {
			 Caso{0, 450, 1, true, 0},  // asleep to away, no path: there at once, unseen
			 Caso{0, 650, 3, true, 1},  // three stops behind: re-placed at the scheduled stop
			 Caso{2, 650, 3, false, 1}, // one behind: sets out walking
		 })
	{
		EstadoDeSer E;
		E.Parada = C.Desde;
		paso_de_jornada(E, V, C.Minuto, 0.01f, Asientos, 3);
		EXPECT_EQ(E.Parada, C.Parada) << C.Desde;
		EXPECT_EQ(bool(E.Llegado), C.Llegado) << C.Desde;
		EXPECT_EQ(E.Visible, C.Visible) << C.Desde;
	}
	// A seated being one stop behind is asked to stand up first, and stays.
	{
		EstadoDeSer E;
		E.Asiento = 0;
		paso_de_jornada(E, V, 450, 0.01f, Asientos, 3);
		EXPECT_EQ(E.Parada, 0);
		EXPECT_EQ(E.Levantarse, 1);
		EXPECT_EQ(Asientos[0], 3);
	}
	// Re-placing frees the seat the being held.
	EstadoDeSer E;
	E.Parada = 0;
	E.Asiento = 0;
	Asientos[0] = 3;
	paso_de_jornada(E, V, 650, 0.01f, Asientos, 3);
	EXPECT_EQ(E.Asiento, -1);
	EXPECT_EQ(Asientos[0], -1);
}

TEST(JornadaDeVecino, StandingPeopleOnOnePointPartSeventyCentimetres)
{
	std::vector<Punto2> P = {{100, 200}, {100, 200}};
	separar_puntos(P, 70, 1);
	const double A = 2.0 * 2.399963229728653;
	EXPECT_NEAR(P[0].X, 100 - 35 * std::cos(A), 1e-9);
	EXPECT_NEAR(P[0].Y, 200 - 35 * std::sin(A), 1e-9);
	EXPECT_NEAR(P[1].X, 100 + 35 * std::cos(A), 1e-9);
	EXPECT_NEAR(P[1].Y, 200 + 35 * std::sin(A), 1e-9);
	EXPECT_NEAR(std::hypot(P[1].X - P[0].X, P[1].Y - P[0].Y), 70.0, 1e-9);
	const std::vector<Punto2> Antes = P;
	separar_puntos(P, 70, 4);
	EXPECT_EQ(P[0].X, Antes[0].X);
	EXPECT_EQ(P[1].Y, Antes[1].Y);
	// Three in a row are pushed until none is closer than 70 cm, or the passes run out.
	std::vector<Punto2> Tres = {{0, 0}, {30, 0}, {60, 0}};
	separar_puntos(Tres, 70, 4);
	EXPECT_LT(Tres[0].X, 0.0);
	EXPECT_GT(Tres[2].X, 60.0);
}

TEST(JornadaDeVecino, VansDoorsAndThePlayer)
{
	FurgonetaDeMudanza F;
	F.Inicio = 480, F.Fin = 600;
	struct Caso { double Minuto, Distancia2; bool Vista; };
	for (const Caso& C : {Caso{479.9, 0, false}, Caso{480.0, 0, true}, Caso{599.9, 2.25e10, true}, Caso{600.0, 0, false}, Caso{500, 2.26e10, false}})
		EXPECT_EQ(furgoneta_a_la_vista(F, C.Minuto, C.Distancia2), C.Vista) << C.Minuto << " " << C.Distancia2;

	EXPECT_TRUE(junto_a_la_puerta(189, 0, 0));
	EXPECT_FALSE(junto_a_la_puerta(191, 0, 0));
	EXPECT_FALSE(junto_a_la_puerta(0, 0, 161));
	EXPECT_TRUE(jugador_junto_a_la_puerta(0, 259));
	EXPECT_FALSE(jugador_junto_a_la_puerta(0, 261));

	// A villager at 1.89 m opens it; it stays open while one is there and 1.5 s after the last left.
	uint8_t DelPueblo = 0;
	float Contador = 0.f;
	EXPECT_EQ(paso_de_puerta(true, true, false, 0.1f, DelPueblo, Contador), CambioDePuerta::Abrir);
	EXPECT_EQ(DelPueblo, 1);
	for (int I = 0; I < 100; ++I) EXPECT_EQ(paso_de_puerta(true, false, false, 0.1f, DelPueblo, Contador), CambioDePuerta::Nada);
	for (int I = 0; I < 6; ++I) EXPECT_EQ(paso_de_puerta(false, false, false, 0.25f, DelPueblo, Contador), CambioDePuerta::Nada) << I;
	// With the player by it, it stays open; once the player goes, it shuts.
	EXPECT_EQ(paso_de_puerta(false, false, true, 0.25f, DelPueblo, Contador), CambioDePuerta::Nada);
	EXPECT_EQ(paso_de_puerta(false, false, false, 0.25f, DelPueblo, Contador), CambioDePuerta::Cerrar);
	EXPECT_EQ(DelPueblo, 0);
	// A door the player opened is never closed by the village.
	for (int I = 0; I < 40; ++I) EXPECT_EQ(paso_de_puerta(false, false, false, 0.1f, DelPueblo, Contador), CambioDePuerta::Nada);
}

TEST(CuerposDeVecinos, PersonsAsThePeopleBuilderAnimalsFromTheirMasses)
{
	const DescripcionDeCuerpo Persona = cuerpo_de_persona(77), Vecina = cuerpo_de_vecino(0, 77);
	ASSERT_EQ(Vecina.Partes.size(), Persona.Partes.size());
	EXPECT_EQ(Vecina.Tamano, Persona.Tamano);
	for (size_t I = 0; I < Persona.Partes.size(); ++I)
	{
		EXPECT_EQ(Vecina.Partes[I].Pivote, Persona.Partes[I].Pivote);
		EXPECT_EQ(Vecina.Partes[I].Geometria.Posiciones.size(), Persona.Partes[I].Geometria.Posiciones.size());
	}
	const DescripcionDeCuerpo Nada = cuerpo_de_vecino(5, 77);
	EXPECT_TRUE(Nada.Partes.empty());
	EXPECT_EQ(Nada.Tamano, 0.f);

	// A cow's black patches lie on its body mass alone: the udder, head, legs and tail keep their colours.
	const DescripcionDeCuerpo Vaca = cuerpo_de_vecino(3, 12345);
	const geo::ColorLineal Negro = geo::color_lineal(30, 28, 26);
	const auto EsNegro = [&](const geo::ColorLineal& C) { return C.R == Negro.R && C.G == Negro.G && C.B == Negro.B; };
	ASSERT_FALSE(Vaca.Partes.empty());
	geo::MallaGeo SoloElCuerpo;
	SoloElCuerpo.MasaSencilla({0, 0, 112}, {85, 32, 38}, geo::color_lineal(240, 238, 230), 0.04f, 3, 12345);
	const std::vector<geo::ColorLineal>& Colores = Vaca.Partes[0].Geometria.Colores;
	size_t Manchas = 0;
	for (size_t I = 0; I < Colores.size(); ++I)
	{
		if (!EsNegro(Colores[I])) continue;
		++Manchas;
		EXPECT_LT(I, size_t(SoloElCuerpo.NumVertices())) << "patch on the udder";
	}
	EXPECT_GT(Manchas, 0u);
	for (size_t P = 1; P < Vaca.Partes.size(); ++P)
		for (const geo::ColorLineal& C : Vaca.Partes[P].Geometria.Colores)
			EXPECT_FALSE(Vaca.Partes[P].Pivote == PivoteCabeza && EsNegro(C));
	EXPECT_EQ(Vaca.Tamano, 150.f);
}

TEST(BancosDeLaPlaza, SpotsAlongTheSidesOfTheSquare)
{
	SitioDelPueblo Plaza;
	Plaza.Clase = 4, Plaza.Edificio = 0;
	Plaza.X0 = -10000, Plaza.Y0 = -10000, Plaza.X1 = 10000, Plaza.Y1 = 10000;
	const std::vector<BancoDeLaPlaza> B = bancos_de_la_plaza(Plaza, {Plaza}, RedDeSendas{});
	ASSERT_EQ(B.size(), 12u);
	// Side 1 faces south: benches at y = m', x = -o for o = -8500, -4000, 500, 5000.
	const int64_t Xs[4] = {8500, 4000, -500, -5000};
	for (int I = 0; I < 4; ++I)
	{
		EXPECT_EQ(B[size_t(I)].X, Xs[I]) << I;
		EXPECT_EQ(B[size_t(I)].Y, 9550) << I;
		EXPECT_NEAR(B[size_t(I)].Orientacion, -90.0, 1e-9);
	}
	EXPECT_EQ(B[4].Y, -9550);
	EXPECT_NEAR(B[4].Orientacion, 90.0, 1e-9);
	EXPECT_EQ(B[8].X, 9550);
	EXPECT_NEAR(std::abs(B[8].Orientacion), 180.0, 1e-9);

	// A footpath node 1.7 m from a spot drops it; 1.9 m does not.
	RedDeSendas Red;
	Red.Nodos = {{8500, 9550 - 1700}};
	EXPECT_EQ(bancos_de_la_plaza(Plaza, {Plaza}, Red).front().X, 4000);
	Red.Nodos = {{8500, 9550 - 1900}};
	EXPECT_EQ(bancos_de_la_plaza(Plaza, {Plaza}, Red).front().X, 8500);

	// 4 m wide: no benches on the two sides whose half length is 2 m.
	Plaza.X0 = -2000, Plaza.X1 = 2000;
	for (const BancoDeLaPlaza& K : bancos_de_la_plaza(Plaza, {Plaza}, RedDeSendas{})) EXPECT_NE(std::abs(K.Orientacion), 90.0);
}

TEST(SendasPavimentadas, TrunkLinksInPiecesWithGapsAtTheRoads)
{
	RedDeSendas Red;
	Red.Nodos = {{0, 0}, {400, 0}, {0, 10000}, {1200, 10000}, {0, 50000}, {20000, 50000}};
	Red.Tramos = {{0, 1, 400, 1, 0}, {2, 3, 1200, 1, 0}, {4, 5, 20000, 1, 0}, {0, 2, 10000, 0, 0}};
	std::vector<EjeVia> Carretera(1);
	Carretera[0].X0 = 10000, Carretera[0].Y0 = 40000, Carretera[0].X1 = 10000, Carretera[0].Y1 = 60000, Carretera[0].SemiAncho = 3000;
	const std::vector<SendaPavimentada> S = sendas_a_pavimentar(Red, Carretera, {});
	ASSERT_EQ(S.size(), 2u); // 0.4 m and the plain link are not drawn
	ASSERT_EQ(S[0].Muestras.size(), 2u); // 1.2 m: one piece
	EXPECT_NEAR(S[0].MetrosPorPieza, 1.2, 1e-12);
	// The 20 m path crossing a road 3 m wide: samples closer than 6 m to its axis are gaps.
	int Huecos = 0;
	for (const MuestraDeSenda& M : S[1].Muestras)
	{
		EXPECT_EQ(M.bHueco, std::abs(M.X - 10000.0) < 6000.0) << M.X;
		Huecos += M.bHueco;
	}
	EXPECT_EQ(Huecos, 11);
	EXPECT_NEAR(metros_de_senda(S), 1.2 + 8.0, 1e-9);
	// A sidewalk of a finished street anywhere: no earth path at all.
	Red.Tramos.push_back({0, 3, 1, 1, 1});
	EXPECT_TRUE(sendas_a_pavimentar(Red, Carretera, {}).empty());
}

TEST(SendasPavimentadas, OnTheSheetEachRunBetweenGapsIsOneSegment)
{
	// 1 m per pixel, centred on the global point (1,000,000, 2,000,000) mm; the village origin 10 m west of it.
	const VistaDeCarta V = vista_de_la_carta(EstadoCarta{1000000, 2000000, 0}, 400, 300);
	const auto Senda = [](std::vector<std::pair<double, bool>> Xs, double Y) {
		SendaPavimentada S;
		for (const auto& [X, Hueco] : Xs) S.Muestras.push_back({X, Y, Hueco});
		return S;
	};
	const std::vector<SendaPavimentada> Sendas = {
		Senda({{0, false}, {20000, false}, {40000, true}, {60000, false}, {90000, false}}, 0), // gap in the middle: two runs
		Senda({{0, false}, {4000, false}, {5000, true}}, 10000),                                // a 4 m run: shorter than 6 px
		Senda({{0, false}, {20000, true}, {40000, false}}, 20000),                               // no run of two samples
		Senda({{0, false}, {20000, false}}, 900000),                                             // 900 m south: off the sheet
	};
	const auto T = sendas_en_la_carta(Sendas, V, 990000, 2000000, 400, 300, 6.0);
	ASSERT_EQ(T.size(), 2u);
	// East is to the right on the sheet: village x 0 is 10 px left of the centre.
	EXPECT_NEAR(T[0].first.X, 190, 1e-9);
	EXPECT_NEAR(T[0].second.X, 210, 1e-9);
	EXPECT_NEAR(T[0].first.Y, 150, 1e-9);
	EXPECT_NEAR(T[1].first.X, 250, 1e-9);
	EXPECT_NEAR(T[1].second.X, 280, 1e-9);
}

TEST(PuebloDelDia, OnlyObreroIsAWorker)
{
	std::vector<Vecino> V(5);
	V[0].Oficio = "obrero", V[1].Oficio = "obreros", V[2].Oficio = "obrer", V[3].Oficio = "obrero", V[4].Oficio = "tendero";
	EXPECT_EQ(numero_de_obrero(V), (std::vector<int32_t>{0, -1, -1, 1, -1}));
}
