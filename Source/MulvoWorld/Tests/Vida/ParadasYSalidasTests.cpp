// Beings at their stops and on their outings, as pure rules: the square's grid, the animals'
// figure, the building workers' spots, the benches' seats, the plans' timetables and groups,
// hurrying and walking with the player, and the play and lengths at the sports facilities.
#include "Edificios/lugares_de_ocio.h"
#include "Geo/azar.h"
#include "Vida/paradas_de_vecino.h"
#include "Vida/salidas_de_ocio.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(ParadasDeVecino, TheSquareGridIsCentredAndKeepsTwoAndAHalfMetresFromTheEdges)
{
	struct Caso
	{
		int64_t Ancho, Fondo, Columnas, Filas;
	};
	const Caso Casos[] = {{20000, 11000, 5, 2}, {4000, 3000, 1, 1}, {8200, 5000, 2, 1}};
	for (const Caso& C : Casos)
	{
		SitioDelPueblo S;
		S.Clase = 4, S.X0 = 1000, S.Y0 = -3000, S.X1 = 1000 + C.Ancho, S.Y1 = -3000 + C.Fondo;
		const RejillaDeSitio G = rejilla_de_sitio(S);
		EXPECT_EQ(G.Columnas, C.Columnas) << C.Ancho;
		EXPECT_EQ(G.Filas, C.Filas) << C.Fondo;
		EXPECT_DOUBLE_EQ(G.OrigenX, double(S.X0 + C.Ancho / 2 - 1600 * (C.Columnas - 1))) << C.Ancho;
		EXPECT_DOUBLE_EQ(G.OrigenY, double(S.Y0 + C.Fondo / 2 - 1600 * (C.Filas - 1))) << C.Fondo;
		// Every point of the place goes to a node of the grid, the farthest to the last one.
		const Punto2 Ultimo = nodo_de_rejilla(G, 1e9, 1e9), Primero = nodo_de_rejilla(G, -1e9, -1e9);
		EXPECT_DOUBLE_EQ(Ultimo.X, G.OrigenX + 3200.0 * double(C.Columnas - 1));
		EXPECT_DOUBLE_EQ(Primero.Y, G.OrigenY);
	}
	SitioDelPueblo S;
	S.X0 = 0, S.Y0 = 0, S.X1 = 20000, S.Y1 = 11000;
	const RejillaDeSitio G = rejilla_de_sitio(S);
	// Halfway between two nodes goes to the farther one from the origin.
	const Punto2 N = nodo_de_rejilla(G, G.OrigenX + 1600.0, G.OrigenY + 100.0);
	EXPECT_DOUBLE_EQ(N.X, G.OrigenX + 3200.0);
	EXPECT_DOUBLE_EQ(N.Y, G.OrigenY);
}

TEST(ParadasDeVecino, AGrazingSheepRoamsAFigureWithinItsRadius)
{
	const PasoDeAnimal A0 = paseo_de_animal(0, Pastando, 0, 0.0);
	EXPECT_DOUBLE_EQ(A0.X, 4000.0);
	EXPECT_DOUBLE_EQ(A0.Y, 0.0);
	EXPECT_DOUBLE_EQ(A0.Rumbo, 90.0); // setting off along +y
	double Mayor = 0.0, Lejos = 0.0;
	for (double T = 0.0; T < 3000.0; T += 7.3)
	{
		const PasoDeAnimal A = paseo_de_animal(0, Pastando, 0, T);
		Mayor = std::max({Mayor, std::abs(A.X), std::abs(A.Y)});
		Lejos = std::max(Lejos, std::hypot(A.X, A.Y));
	}
	EXPECT_LE(Mayor, 4000.0 + 1e-9);
	EXPECT_GT(Lejos, 4000.0); // a figure, not a circle
	// Its own radius replaces the default; a dog walking about keeps 2.5 m without one.
	EXPECT_DOUBLE_EQ(paseo_de_animal(1500, Pastando, 0, 0.0).X, 1500.0);
	EXPECT_DOUBLE_EQ(paseo_de_animal(0, Paseando, 0, 0.0).X, 2500.0);
}

TEST(ParadasDeVecino, BuildingWorkersCarryBetweenPileAndWallByTheStage)
{
	ObraDelPueblo Obra;
	Obra.Avance = 400.0; // the ground floor's walls: bricks
	struct Caso
	{
		double T, X, Y;
		uint8_t Actividad, Cosa;
	};
	// Worker 2: pile (7200, 4400), wall (6600, 2200); its phase is fmod(26 + T, 40).
	const Caso Casos[] = {
		{14.0, 7200.0, 4400.0, Andando, 4}, // phase 0: sets off from the pile with bricks
		{18.0, 6900.0, 3300.0, Andando, 4}, // halfway, smoothstep 0.5
		{30.0, 6600.0, 2200.0, Trabajando, 0}, // at the wall
		{48.0, 6900.0, 3300.0, Andando, 0},    // back halfway
		{53.0, 7200.0, 4400.0, Trabajando, 0}, // at the pile
	};
	for (const Caso& C : Casos)
	{
		const PuestoEnObra P = puesto_en_la_obra(Obra, 2, C.T);
		EXPECT_NEAR(P.X, C.X, 1e-6) << C.T;
		EXPECT_NEAR(P.Y, C.Y, 1e-6) << C.T;
		EXPECT_EQ(P.Actividad, C.Actividad) << C.T;
		EXPECT_EQ(P.Cosa, C.Cosa) << C.T;
	}
	// What is carried follows the stage: bars for the foundations, tiles would be the roof's.
	Obra.Avance = 100.0;
	EXPECT_EQ(puesto_en_la_obra(Obra, 2, 14.0).Cosa, 6);
	// On the upper floor (90 %, "cubierta") every worker stays at its wall point.
	Obra.Avance = 900.0;
	for (int64_t W = 0; W < 4; ++W)
		for (double T : {0.0, 5.0, 20.0, 35.0})
		{
			const PuestoEnObra P = puesto_en_la_obra(Obra, W, T);
			EXPECT_DOUBLE_EQ(P.X, 6600.0);
			EXPECT_DOUBLE_EQ(P.Y, 2200.0 * double(W) - 2200.0);
			EXPECT_EQ(P.Actividad, Trabajando);
		}
	// Stopped for lack of material the gang chats by the pile; a lorry being unloaded takes the
	// first worker, the warehouse's barrow nobody.
	Obra.Avance = 400.0;
	Obra.Parada = 1;
	for (int64_t W = 0; W < 3; ++W)
	{
		const PuestoEnObra P = puesto_en_la_obra(Obra, W, 3.0);
		EXPECT_DOUBLE_EQ(P.X, 6600.0);
		EXPECT_DOUBLE_EQ(P.Y, 3400.0 + 500.0 * double(W));
		EXPECT_EQ(P.Actividad, Charlando);
	}
	Obra.Parada = 0;
	Obra.Descargando = 1, Obra.MaterialDeDescarga = 0;
	EXPECT_DOUBLE_EQ(puesto_en_la_obra(Obra, 0, 3.0).Y, -1250.0);
	Obra.MaterialDeDescarga = 1;
	EXPECT_NE(puesto_en_la_obra(Obra, 0, 3.0).Y, -1250.0);
}

TEST(ParadasDeVecino, BenchSeatsLieEitherSideOfTheMiddleBehindTheFront)
{
	const BancoDeLaPlaza B{10000, 5000, 90.0}; // facing +y
	const Punto2 A = punto_de_asiento(B, 0), C = punto_de_asiento(B, 1);
	EXPECT_NEAR(A.X, 10300.0, 1e-9);
	EXPECT_NEAR(A.Y, 4940.0, 1e-9);
	EXPECT_NEAR(C.X, 9700.0, 1e-9);
	EXPECT_NEAR(C.Y, 4940.0, 1e-9);
	// Who sits: a draw per stop, resting people almost always, older chatters more often.
	int Descansan = 0, Charlan = 0, Mayores = 0, Andan = 0;
	for (int64_t K = 0; K < 400; ++K)
	{
		Descansan += quiere_sentarse(Descansando, K, 77, 30);
		Charlan += quiere_sentarse(Charlando, K, 77, 30);
		Mayores += quiere_sentarse(Charlando, K, 77, 70);
		Andan += quiere_sentarse(Comprando, K, 77, 70);
	}
	EXPECT_GT(Descansan, 320);
	EXPECT_LT(Charlan, 130);
	EXPECT_GT(Mayores, 230);
	EXPECT_EQ(Andan, 0);
}

TEST(SalidasDeOcio, PlansMakeTimetablesAndSplitTheSquareIntoGroups)
{
	std::vector<Vecino> Vecinos(20);
	for (Vecino& V : Vecinos) V.Velocidad = 1333;
	std::vector<PlanDeOcioDelDia> Planes;
	for (int32_t V = 0; V < 11; ++V) Planes.push_back({V, 0, 18.5, 60}); // eleven to the square at one hour
	Planes.push_back({12, 15, 12.25, 10});  // the bar, for ten minutes
	Planes.push_back({13, 3, 20.0, 120});   // at home: never carried out
	Planes.push_back({14, 19, 17.0, 90});   // the football ground
	Planes.push_back({15, 2, 10.0, 60});    // the country
	Planes.push_back({40, 0, 10.0, 60});    // no such villager
	const std::vector<EstadoDeOcio> Normal = horarios_de_salidas(Planes, Vecinos, 60.0);
	ASSERT_EQ(Normal.size(), Vecinos.size());
	const EstadoDeOcio& Bar = Normal[12];
	EXPECT_EQ(Bar.Plan, 11);
	EXPECT_EQ(Bar.Lugar, LugarLocal);
	EXPECT_EQ(Bar.Empieza, 735);
	EXPECT_EQ(Bar.Termina, 750); // at least 15 minutes
	EXPECT_EQ(Bar.Sale, 735 - 30); // 5 minutes of walk at normal pace: clamped to 30
	EXPECT_EQ(Bar.Vuelve, 780);
	EXPECT_EQ(Normal[13].Plan, -1);
	EXPECT_EQ(Normal[13].Lugar, LugarCasa);
	EXPECT_EQ(Normal[14].Lugar, LugarDeportivo);
	EXPECT_EQ(Normal[15].Lugar, LugarFuera);
	EXPECT_EQ(Normal[19].Plan, -1);
	// At real time the walk is 5 minutes.
	EXPECT_EQ(horarios_de_salidas(Planes, Vecinos, 1.0)[12].Sale, 730);

	int32_t Tamanos[3] = {0, 0, 0};
	for (int32_t V = 0; V < 11; ++V)
	{
		const EstadoDeOcio& H = Normal[size_t(V)];
		EXPECT_EQ(H.Lugar, LugarPlaza);
		EXPECT_EQ(H.Grupos, 3);
		EXPECT_EQ(H.Grupo, V % 3);
		EXPECT_EQ(H.Puesto, V / 3);
		++Tamanos[H.Grupo];
		EXPECT_EQ(H.Miembros, H.Grupo < 2 ? 4 : 3);
	}
	EXPECT_EQ(Tamanos[0], 4);
	EXPECT_EQ(Tamanos[1], 4);
	EXPECT_EQ(Tamanos[2], 3);

	struct Fase
	{
		double Minuto;
		int32_t Fase;
	};
	for (const Fase& F : {Fase{704.9, 0}, Fase{705.0, 1}, Fase{735.0, 2}, Fase{750.0, 3}, Fase{780.0, 4}})
		EXPECT_EQ(fase_de_salida(Bar, F.Minuto), F.Fase) << F.Minuto;
}

TEST(SalidasDeOcio, LateVillagersHurryByAgeAndWalkWithTheInvitedPlayer)
{
	// 600 m left with 60 real seconds before the start: fully late.
	EXPECT_DOUBLE_EQ(urgencia_de_salida(60.0, 600.0, 601.0, 600.0, 1.2), 1.0);
	EXPECT_DOUBLE_EQ(urgencia_de_salida(60.0, 10.0, 700.0, 600.0, 1.2), 0.0);
	EXPECT_DOUBLE_EQ(urgencia_de_salida(60.0, 10.0, 599.0, 600.0, 1.2), 1.0);
	EXPECT_DOUBLE_EQ(urgencia_de_salida(0.0, 600.0, 601.0, 600.0, 1.2), 0.0);
	EXPECT_DOUBLE_EQ(rapidez_deseada(1.2, 1.0, 30), 2.6);
	EXPECT_DOUBLE_EQ(rapidez_deseada(1.2, 1.0, 70), 1.2 * 1.25);
	EXPECT_DOUBLE_EQ(rapidez_deseada(1.2, 1.0, 80), 1.2 * 1.15);
	EXPECT_DOUBLE_EQ(rapidez_deseada(1.2, 0.0, 30), 1.2);

	struct Caso
	{
		double Metros;
		bool Sigue;
		double Rapidez;
	};
	for (const Caso& C : {Caso{3.0, true, 1.2}, Caso{8.0, true, 0.9}, Caso{13.0, true, 0.0}, Caso{41.0, false, 2.6}})
	{
		const PasoConElJugador P = con_el_jugador(1.2, 2.6, C.Metros, false);
		EXPECT_EQ(P.Sigue, C.Sigue) << C.Metros;
		EXPECT_NEAR(P.Rapidez, C.Rapidez, 1e-12) << C.Metros;
	}
	EXPECT_FALSE(con_el_jugador(1.2, 1.2, 3.0, true).Sigue);
	for (uint64_t S = 0; S < 50; ++S) EXPECT_LE(std::abs(carril_de_paseo(S)), 40.0);
}

TEST(SalidasDeOcio, PlayAndLengthsAtTheSportsFacilities)
{
	// A swimmer at 90 cm/s swims a length in 26 s and turns for 2 s at each end, keeping right.
	const Brazada Ida = brazada(90.0, 0, 13.0), Giro = brazada(90.0, 0, 27.0), Vuelta = brazada(90.0, 0, 41.0);
	EXPECT_NEAR(brazada(90.0, 0, 0.0).X, -1170.0, 1e-9);
	EXPECT_NEAR(Ida.X, 0.0, 1e-9);
	EXPECT_DOUBLE_EQ(Ida.Giro, 0.0);
	EXPECT_NEAR(Giro.X, 1170.0, 1e-9);
	EXPECT_DOUBLE_EQ(Giro.Giro, 135.0);
	EXPECT_NEAR(Vuelta.X, 0.0, 1e-9);
	EXPECT_DOUBLE_EQ(Vuelta.Giro, 180.0);
	EXPECT_NEAR(Vuelta.Y - Ida.Y, 2 * 52.083332, 1e-9); // each way on its right-hand side
	EXPECT_NEAR(brazada(90.0, 0, 55.0).X, -1170.0, 1e-9);
	EXPECT_NEAR(brazada(90.0, 3, 13.0).Y - Ida.Y, 3 * 208.33333, 1e-6);
	// The speed: 90 cm/s from 12 to 64 years plus up to 30 by seed, 60 for a child, 65 for the old.
	uint64_t Cero = 0;
	while (mezcla64(Cero ^ 0x5a5a) % 1000 != 0) ++Cero;
	EXPECT_DOUBLE_EQ(velocidad_de_nado(Cero, 30), 90.0);
	EXPECT_DOUBLE_EQ(velocidad_de_nado(Cero, 10), 60.0);
	EXPECT_DOUBLE_EQ(velocidad_de_nado(Cero, 70), 65.0);

	// Tennis players keep to their end; a new target now and then; the old run at 0.6.
	for (uint64_t S = 1; S < 40; ++S)
		for (double T = 0.0; T < 30.0; T += 1.1)
		{
			const PuntoDeJuego P = punto_de_juego(36, -1188.f, -548.f, 1188.f, 548.f, T, S);
			if (S % 2)
			{
				EXPECT_GT(P.X, 1188.f - 0.46f * 2376.f) << S;
			}
			else
			{
				EXPECT_LT(P.X, -1188.f + 0.46f * 2376.f) << S;
			}
			EXPECT_FLOAT_EQ(P.Velocidad, 3.2f);
		}
	const PuntoDeJuego A = punto_de_juego(19, -4800.f, -2900.f, 4800.f, 2900.f, 1.0, 7);
	const PuntoDeJuego B = punto_de_juego(19, -4800.f, -2900.f, 4800.f, 2900.f, 1.2, 7);
	EXPECT_EQ(A.X, B.X); // within one period the target stays put
	const PuntoDeJuego Joven = objetivo_en_instalacion(20, 1800.0, 500.0, 3.0, 11, 40);
	const PuntoDeJuego Mayor = objetivo_en_instalacion(20, 1800.0, 500.0, 3.0, 11, 60);
	EXPECT_FLOAT_EQ(Joven.Velocidad, 3.f);
	EXPECT_FLOAT_EQ(Mayor.Velocidad, 3.f * 0.6f);
	EXPECT_EQ(objetivo_en_instalacion(21, 1250.0, 625.0, 3.0, 11, 30).Velocidad, 0.f);
}

TEST(SalidasDeOcio, PlacesOfPlansAndOfPremises)
{
	struct Caso
	{
		LugarDeOcio Lugar;
		uint8_t Donde;
	};
	for (const Caso& C : {Caso{0, LugarPlaza}, Caso{1, LugarPlaza}, Caso{3, LugarCasa}, Caso{21, LugarDeportivo}, Caso{37, LugarDeportivo},
		     Caso{15, LugarLocal}, Caso{77, LugarLocal}, Caso{2, LugarFuera}})
		EXPECT_EQ(lugar_del_plan(C.Lugar), C.Donde) << int(C.Lugar);
	EXPECT_EQ(actividad_de_local(7).Actividad, 15);
	EXPECT_TRUE(actividad_de_local(26).Presente);
	EXPECT_FALSE(actividad_de_local(0).Presente);
	EXPECT_FALSE(actividad_de_local(43).Presente);
	EXPECT_EQ(texto_de_lugar_del_plan(4), "en la zona deportiva");
	EXPECT_EQ(texto_de_lugar_del_plan(9), "fuera del pueblo");
}
