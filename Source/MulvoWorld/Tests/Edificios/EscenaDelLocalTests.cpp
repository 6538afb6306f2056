// The premises scene's rules as numbers: the room's light, the occupants' ages, names, walking
// and swimming speeds and looks, their paths, and the bowling panel's texts and scores.
#include "Edificios/escena_del_local.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

TEST(EscenaDelLocal, WarmLightBefore1986AndCoolFromThen)
{
	const std::array<float, 3> Calida{1.0f, 0.9f, 0.75f}, Fria{0.95f, 0.98f, 1.0f};
	EXPECT_EQ(color_de_luz_de_local(1985), Calida);
	EXPECT_EQ(color_de_luz_de_local(1986), Fria);
	EXPECT_EQ(color_de_luz_de_local(0), Calida);
}

TEST(EscenaDelLocal, AgesByTradeAndHourAndNamesByGeneration)
{
	struct Caso { TipoDeLocal Tipo; int32_t Minuto, Lo, Hi; };
	const Caso Casos[] = {{28, 600, 18, 58}, {32, 1300, 18, 40}, {39, 1000, 12, 24}, {40, 1200, 16, 50}, {41, 600, 14, 45},
	                      {42, 539, 25, 65}, {42, 540, 8, 80}, {6, 719, 35, 82}, {6, 720, 18, 75}};
	for (const Caso& C : Casos)
	{
		int32_t Min = 999, Max = -1;
		for (uint64_t S = 0; S < 3000; ++S)
		{
			const int32_t E = edad_de_ocupante(C.Tipo, C.Minuto, S);
			Min = std::min(Min, E), Max = std::max(Max, E);
		}
		EXPECT_EQ(Min, C.Lo) << int(C.Tipo) << " " << C.Minuto;
		EXPECT_EQ(Max, C.Hi) << int(C.Tipo) << " " << C.Minuto;
	}
	EXPECT_EQ(nombre_de_ocupante(1974, 0), "Paco");
	EXPECT_EQ(nombre_de_ocupante(1975, 0), "Javi");
	EXPECT_EQ(nombre_de_ocupante(2000, 17), "Sergio"); // the youngest list has 16 names
	EXPECT_EQ(nombre_de_ocupante(1999, 17), "Montse");
}

TEST(EscenaDelLocal, WalkersAndSwimmers)
{
	// Nobody walks under 0.6 m/s; equal ages with different seeds walk at different top speeds.
	for (int32_t Edad : {0, 3, 11, 35, 80, 95, 120})
		for (uint64_t S = 0; S < 500; ++S) EXPECT_GE(velocidad_de_paseo(Edad, S), 0.6f) << Edad;
	EXPECT_NE(velocidad_de_paseo(40, 1), velocidad_de_paseo(40, 2));
	// Between the table's points the speed is interpolated: age 25 lies between 1.39 and 1.42 times the seed's factor.
	const float F = velocidad_de_paseo(25, 7) / velocidad_de_paseo(30, 7);
	EXPECT_NEAR(F, 1.405 / 1.42, 1e-5);
	// Swimmers: base speeds by age; a length is at least 2340 / (base + 30).
	struct Caso { int32_t Edad; float Base; };
	for (const Caso C : {Caso{65, 65.f}, Caso{64, 90.f}, Caso{11, 60.f}, Caso{12, 90.f}})
	{
		EXPECT_EQ(base_de_nadador(C.Edad), C.Base) << C.Edad;
		for (uint64_t S = 0; S < 50; ++S)
		{
			const float L = segundos_por_largo(C.Edad, 0, S);
			EXPECT_LE(L, 2340.f / C.Base + 1e-3f);
			EXPECT_GE(L, 2340.f / (C.Base + 30.f) - 1e-3f);
		}
	}
	EXPECT_GT(segundos_por_largo(65, 0, 9), segundos_por_largo(64, 0, 9));
}

TEST(EscenaDelLocal, NobodyLooksAtThePlayerFromBeyondFiveMetres)
{
	int32_t Cerca = 0, Medio = 0;
	for (int32_t K = 0; K < 2000; ++K)
	{
		const double T = K * 0.05;
		EXPECT_FALSE(mira_al_jugador(5.01, 0.0, 0.0, T, 0, 77));
		EXPECT_FALSE(mira_al_jugador(8.0, 0.0, 0.0, T, 1, 77));
		// Behind the spot's facing nobody looks either.
		EXPECT_FALSE(mira_al_jugador(1.0, 0.0, 101.0, T, 0, 77));
		Cerca += mira_al_jugador(0.0, 0.0, 0.0, T, 0, 77);
		Medio += mira_al_jugador(4.0, 0.0, 100.0, T, 0, 77);
	}
	// Next to the player a person looks 3.4 s in every cycle of 6-10 s; from 4 m much less.
	EXPECT_GT(Cerca, 2000 * 3.4 / 10.0 - 40);
	EXPECT_GT(Cerca, Medio);
	EXPECT_GT(Medio, 0);
}

TEST(EscenaDelLocal, PathsToTheSpotsAndAlongTheCorridor)
{
	InteriorDeLocal Bar;
	Bar.clase_de_interior = ClaseDeInterior::Bar;
	PuestoDeLocal Silla;
	Silla.x = 200, Silla.y = 100, Silla.giro = 0, Silla.tipo_de_puesto = 1, Silla.postura = 3;
	// Seated on a bench: the approach lies 55 ahead of the seat; first along the centre line.
	std::vector<PuntoDeSala> C = camino_al_puesto(Bar, {50, -420, 0}, Silla);
	ASSERT_EQ(C.size(), 3u);
	EXPECT_NEAR(C[0][0], 0, 1e-9);
	EXPECT_NEAR(C[0][1], 100, 1e-9);
	EXPECT_NEAR(C[1][0], 255, 1e-9);
	EXPECT_NEAR(C[2][0], 200, 1e-9);
	// From right at the approach's line the path goes straight to it.
	EXPECT_EQ(camino_al_puesto(Bar, {0, 110, 0}, Silla).size(), 2u);

	InteriorDeLocal Piscina;
	Piscina.clase_de_interior = ClaseDeInterior::Piscina;
	PuestoDeLocal Calle;
	Calle.x = -1170, Calle.y = 500, Calle.postura = 17;
	C = camino_al_puesto(Piscina, {0, -900, 0}, Calle);
	ASSERT_EQ(C.size(), 5u);
	EXPECT_NEAR(C[1][0], -1550, 1e-9); // swimmers take the left corridor
	EXPECT_NEAR(C[3][0], -1340, 1e-9);
	// Into the sports hall's stands beyond y 300: through y 840.
	C = camino_por_el_pasillo(ClaseDeInterior::Polideportivo, {0, -900, 0}, {500, 1000, 0}, false);
	ASSERT_EQ(C.size(), 5u);
	EXPECT_NEAR(C[1][0], 1650, 1e-9);
	EXPECT_NEAR(C[2][1], 840, 1e-9);
}

TEST(EscenaDelLocal, BowlingPanelTexts)
{
	struct Caso { float V; const char* Texto; };
	for (const Caso C : {Caso{0.04f, "al centro"}, Caso{-0.04f, "al centro"}, Caso{-3.4f, "3.4 a la izquierda"}, Caso{0.05f, "0.1 a la derecha"},
	                     Caso{42.45f, "42.5 a la derecha"}})
		EXPECT_EQ(lado_de_bolos(C.V), C.Texto) << C.V;
	// With a unit, the unit follows the figure; the centre has no figure and takes none.
	EXPECT_EQ(lado_de_bolos(-3.4f, "cm"), "3.4 cm a la izquierda");
	EXPECT_EQ(lado_de_bolos(0.01f, "cm"), "al centro");
	EXPECT_EQ(barra_de_fuerza(0.5f), "Fuerza: [||||||||||..........] 50 % (unos 6.5 m/s)");
	EXPECT_EQ(barra_de_fuerza(0.f), "Fuerza: [....................] 0 % (unos 4.0 m/s)");
	EXPECT_EQ(barra_de_fuerza(1.f), "Fuerza: [||||||||||||||||||||] 100 % (unos 9.0 m/s)");
	EXPECT_EQ(barra_de_fuerza(0.025f), "Fuerza: [|...................] 3 % (unos 4.1 m/s)"); // the bar rounds halves up
}

TEST(EscenaDelLocal, ScoresAndSheets)
{
	struct Caso { std::vector<int32_t> Bolas; int32_t Puntos; const char* Hoja; };
	const Caso Casos[] = {
	    {{}, 0, ""},
	    {std::vector<int32_t>(12, 10), 300, "X X X X X X X X X XXX"},
	    {std::vector<int32_t>(20, 0), 0, "-- -- -- -- -- -- -- -- -- --"},
	    {{7, 3, 5}, 15, "7/ 5"},      // the spare's frame waits for the next ball, the open frame for its second
	    {{10, 10}, 0, "X X "},        // a strike waits for two balls
	    {{10, 3, 4}, 24, "X 34 "},
	    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 10}, 20, "-- -- -- -- -- -- -- -- -- 9/X"},
	    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 7, 3}, 20, "-- -- -- -- -- -- -- -- -- X73"},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(puntos_de_bolos(C.Bolas), C.Puntos) << C.Hoja;
		EXPECT_EQ(hoja_de_bolos(C.Bolas), C.Hoja);
	}
	const std::array<int32_t, 10> T = puntos_por_marco({7, 3, 5});
	EXPECT_EQ(T[0], 15);
	EXPECT_EQ(T[1], -1);
}
