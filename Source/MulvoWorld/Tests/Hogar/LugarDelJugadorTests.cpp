// Where the player is: the HUD situation held steady over time, the distance to the roads, the
// place text, and the building and house lookup in a running world.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/lugar_del_jugador.h"
#include "Modelos/montajes_de_edificios.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// Checks how readings of the player's surroundings become the HUD situation and the place
	// text. The first test passes timed readings through situacion_del_lugar and then
	// sostener_situacion; both work from the state the step before left, so steps must stay in
	// time order. The second test calls the helpers for road distance, place text and situation
	// words directly. The last one sets a shop in a ticking world and reads the results from the
	// controller.
	struct Paso
	{
		double Ahora;
		LecturaDelLugar Lectura;
		uint8_t Esperada;
	};
	// The braces fill LecturaDelLugar by position: five flags, the metres to a road, then the
	// natural-area flag. Reordering its bools would still compile and change what these helpers
	// mean.
	LecturaDelLugar A(double Metros, bool bNatural = false) { return {false, false, false, false, false, Metros, bNatural}; }
	LecturaDelLugar Dentro() { return {false, false, false, false, true, 0, false}; }
	LecturaDelLugar Conduciendo(bool bVolante) { return {false, false, true, bVolante, false, 0, false}; }
}

TEST(LugarDelJugador, TheSituationWaitsBeforeItChanges)
{
	// In the first case 85 m at 1.5 s starts the wait: 3.4 s is only 1.9 s in, 3.5 s completes the
	// 2 s. In the last case 10 m at 1.5 s cancels the wait begun at 0, so monte comes 2 s after
	// 2.5 s.
	struct Caso
	{
		const char* Nombre;
		uint8_t Inicial;
		std::vector<Paso> Pasos;
	} Casos[] = {
		{"road to field: monte only past 80 m and after 2 s; back, calle below 40 m after 2 s",
		 SitCalle,
		 {{0, A(10), SitCalle}, {1, A(79), SitCalle}, {1.5, A(85), SitCalle}, {3.4, A(90), SitCalle}, {3.5, A(90), SitMonte},
		  {5, A(60), SitMonte}, {6, A(39), SitMonte}, {7.9, A(30), SitMonte}, {8, A(30), SitCalle}}},
		{"60 m from a road after a building, inside a natural area: monte after 0.4 s",
		 SitInterior, {{0, A(60, true), SitInterior}, {0.39, A(60, true), SitInterior}, {0.4, A(60, true), SitMonte}}},
		{"60 m from a road after a building, outside: calle after 0.4 s", SitInterior, {{0, A(60), SitInterior}, {0.4, A(60), SitCalle}}},
		{"a shop: interior at once, the street 0.4 s after leaving",
		 SitCalle, {{0, Dentro(), SitInterior}, {1, A(5), SitInterior}, {1.39, A(5), SitInterior}, {1.41, A(5), SitCalle}}},
		{"driving switches at once", SitMonte, {{0, Conduciendo(false), SitCoche}, {0.1, Conduciendo(true), SitVolante}, {0.2, A(200), SitMonte}}},
		{"a brief change does not count", SitCalle, {{0, A(100), SitCalle}, {1.5, A(10), SitCalle}, {2.5, A(100), SitCalle}, {4.4, A(100), SitCalle}, {4.5, A(100), SitMonte}}},
	};
	for (const Caso& C : Casos)
	{
		SituacionEstable S;
		S.Situacion = C.Inicial;
		for (const Paso& P : C.Pasos)
		{
			// The current situation goes in with the reading because 60 m is ambiguous: it stays
			// monte if already monte, while after a building the natural-area flag decides.
			sostener_situacion(S, situacion_del_lugar(P.Lectura, S.Situacion), P.Ahora);
			// The casts make a failure print numbers, since a uint8_t would print as a character.
			EXPECT_EQ(int(S.Situacion), int(P.Esperada)) << C.Nombre << " at " << P.Ahora;
		}
	}
	// A change records the one before and its time.
	SituacionEstable S;
	sostener_situacion(S, SitTaxi, 7.0);
	EXPECT_EQ(S.Situacion, SitTaxi);
	EXPECT_EQ(S.SituacionAnterior, SitCalle);
	EXPECT_EQ(S.Cambio, 7.0);
}

TEST(LugarDelJugador, RoadDistanceTextsAndContextWords)
{
	// Coordinates are millimetres, the last number is the road class. The class 4 piece passes 20
	// m from (50000, 30000), yet 30 m is expected, so that class is ignored. (-30000, -40000) lies
	// beyond the first piece's end and measures to the end point: 30 and 40 give 50.
	const std::vector<TramoDelLugar> Tramos{{0, 0, 100000, 0, 0}, {0, 50000, 100000, 50000, 4}, {200000, -100000, 200000, 100000, 5}};
	struct Caso { double X, Y, Metros; } Casos[] = {{50000, 30000, 30}, {-30000, -40000, 50}, {190000, 0, 10}, {100000, 0, 0}};
	for (const Caso& C : Casos) EXPECT_NEAR(distancia_a_camino(Tramos, C.X, C.Y), C.Metros, 1e-9) << C.X << " " << C.Y;
	// Zero also means that no road counts, so a caller can't read it as standing on one.
	EXPECT_EQ(distancia_a_camino({}, 5, 5), 0.0);
	EXPECT_EQ(distancia_a_camino(std::vector<TramoDelLugar>{TramoDelLugar{0, 0, 1, 0, 4}}, 5e6, 5), 0.0) << "only pieces that count";

	EXPECT_EQ(texto_de_edificio(1, "sala de venta"), "sala de venta  \xC2\xB7  tienda de ultramarinos");
	EXPECT_EQ(texto_de_edificio(10, ""), "ferreteria");
	for (const uint8_t Tipo : {11, 200, 255}) EXPECT_EQ(texto_de_edificio(Tipo, ""), "?") << int(Tipo);

	// Anything that names no situation gives -1, including a number too big for 32 bits, which
	// must not be cut down to a valid one.
	struct Palabras { std::vector<std::string> Args; int32_t Situacion; } Listas[] = {
		{{"monte", "taxi"}, 6}, {{"9"}, -1}, {{"Linea", "coche"}, 5}, {{"3"}, 3}, {{"calle"}, 0}, {{}, -1}, {{"x"}, -1}, {{"-1"}, -1}, {{"99999999999"}, -1}};
	for (const Palabras& P : Listas) EXPECT_EQ(situacion_de_palabras(P.Args), P.Situacion) << (P.Args.empty() ? "" : P.Args[0]);
}

TEST(LugarDelJugador, BuildingsAndHousesInTheRunningWorld)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	ASSERT_NE(M.Modo->Casa, nullptr);
	// The home house: "tu casa".
	const FVector Casa = M.Modo->Casa->GetActorLocation() + FVector(0, 0, 150);
	AMulvoPlayerController::FEdificioEnElPunto En = AMulvoPlayerController::EdificioEnElPunto(M.Modo, Casa);
	EXPECT_EQ(En.Casa, M.Modo->Casa);
	EXPECT_EQ(En.Edificio, nullptr);
	EXPECT_EQ(AMulvoPlayerController::EdificioEnElPunto(M.Modo, Casa + FVector(0, 0, 900)).Casa, nullptr) << "above the roof";

	// A shop far from everything, turned: inside it at the next update the text names it and the HUD is "interior".
	const FVector Sitio = M.Peon()->GetActorLocation() + FVector(0, 8000, 0);
	MontajeDeEdificio Montaje;
	montaje_de_edificio(Montaje, 1, 17, 1000);
	AMulvoEdificio* Tienda = M.Mundo->SpawnActor<AMulvoEdificio>(Sitio, FRotator(0, 90, 0));
	ASSERT_NE(Tienda, nullptr);
	ConstruirConAlturas(*Tienda, Montaje, {});
	Tienda->ClaseDeEdificio = 1;
	// The lookup receives just the game mode and a point, so the shop goes into the mode's list
	// before it is asked for.
	M.Modo->Edificios.Add(Tienda);
	// Millimetres to centimetres; the points below stay 20 cm inside the end of the building.
	const double MedioLargo = double(Montaje.MedioLargo) * 0.1;
	En = AMulvoPlayerController::EdificioEnElPunto(M.Modo, Sitio + FVector(0, MedioLargo - 20, 100));
	EXPECT_EQ(En.Edificio, Tienda) << "the building's x runs along the world's y";
	EXPECT_NEAR(En.Local.X, MedioLargo - 20, 1e-6);
	// The same offset along the world's x now runs across the building and lands outside, which an
	// unrotated test would miss.
	EXPECT_EQ(AMulvoPlayerController::EdificioEnElPunto(M.Modo, Sitio + FVector(MedioLargo - 20, 0, 100)).Edificio, nullptr);

	M.Peon()->SetActorLocation(Sitio + FVector(0, 0, 100));
	// Zeroing the timer makes the place refresh due within the next short tick.
	PC->TiempoDeLugar = 0.f;
	M.Mundo->Tick(0.02f);
	EXPECT_TRUE(PC->EnLugarConNombre);
	EXPECT_NE(PC->TextoDelLugar.Utf8().find("tienda de ultramarinos"), std::string::npos) << PC->TextoDelLugar.Utf8();
	EXPECT_EQ(M.Modo->TextoDelLugar, PC->TextoDelLugar);
	EXPECT_EQ(PC->SituacionDelHud, SitInterior);
	Tienda->ClaseDeEdificio = 42;
	PC->TiempoDeLugar = 0.f;
	M.Mundo->Tick(0.02f);
	// Class 42 has no name. Only the last character is compared, as a room name may come before
	// it.
	EXPECT_EQ(PC->TextoDelLugar.Utf8().substr(PC->TextoDelLugar.Utf8().size() - 1), "?");

	// Forced to the seat view, the HUD holds it wherever the player goes.
	PC->SituacionForzada = 4;
	M.Mundo->Tick(0.02f);
	EXPECT_EQ(PC->SituacionDelHud, SitVolante);
	M.Peon()->SetActorLocation(Casa);
	// Five seconds outlast the longest wait of 2 s, so an unforced situation would have changed.
	// The place text still follows the player.
	for (int32 I = 0; I < 20; ++I) M.Mundo->Tick(0.25f);
	EXPECT_EQ(PC->SituacionDelHud, SitVolante);
	EXPECT_EQ(PC->TextoDelLugar, FString("tu casa"));
}

