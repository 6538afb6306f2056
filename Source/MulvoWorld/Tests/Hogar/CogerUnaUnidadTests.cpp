/*
 * Runs one table of pick-ups through CogerUnaUnidad, each on a fresh VidaDelJugador, and checks
 * the result code, the hands, the place and the firewood slot of the backpack.
 */
#include "Jugador/vida_del_jugador.h"

#include <gtest/gtest.h>

TEST(CogerUnaUnidad, BackpackFirstThenTheHandsUpToTheirLimit)
{
	struct Caso
	{
		const char* Nombre;
		uint8_t Cosa;
		int32_t EnElLugar;
		bool MochilaLlena;
		uint8_t ManoCosa;
		int32_t ManoCantidad;
		// 0 when a unit was taken, 1 when the place has none, 2 when neither backpack nor hands
		// can take it.
		uint8_t Resultado;
		int32_t ManoDespues;
	};
	// The hands' limit depends on the thing: firewood goes from 5 to 6 but is refused at 6, earth
	// is refused at 2. A different thing in hand blocks the pick-up even at one unit.
	const Caso Casos[] = {
		{"nothing there", 1, 0, false, 0, 0, 1, 0},
		{"into the backpack", 1, 3, false, 0, 0, 0, 0},
		{"full backpack, empty hands", 1, 3, true, 0, 0, 0, 1},
		{"full backpack, 6 firewood in hand", 1, 3, true, 1, 6, 2, 6},
		{"full backpack, 5 firewood in hand", 1, 3, true, 1, 5, 0, 6},
		{"full backpack, water in hand", 1, 3, true, 2, 1, 2, 1},
		{"full backpack, 2 earth in hand", 5, 3, true, 5, 2, 2, 2},
		{"full backpack, 3 stones in hand", 3, 3, true, 3, 3, 0, 4},
	};
	for (const Caso& C : Casos)
	{
		VidaDelJugador V;
		if (C.MochilaLlena) V.Existencias[1] = 1000; // stones
		V.ManoCosa = C.ManoCosa;
		V.ManoCantidad = C.ManoCantidad;
		int32_t Lugar[5] = {};
		// Things count from 1 and slots from 0, so earth, 5, sits in slot 4.
		Lugar[C.Cosa - 1] = C.EnElLugar;
		const int32_t Antes[5] = {V.Existencias[0], V.Existencias[1], V.Existencias[2], V.Existencias[3], V.Existencias[4]};
		EXPECT_EQ(V.CogerUnaUnidad(Lugar, C.Cosa), C.Resultado) << C.Nombre;
		EXPECT_EQ(V.ManoCantidad, C.ManoDespues) << C.Nombre;
		const bool bTomada = C.Resultado == 0;
		EXPECT_EQ(Lugar[C.Cosa - 1], C.EnElLugar - (bTomada ? 1 : 0)) << C.Nombre;
		// A unit taken with a full backpack went to the hands, so the backpack's count must stay
		// as it was.
		const bool bEnMochila = bTomada && !C.MochilaLlena;
		EXPECT_EQ(V.Existencias[0], Antes[0] + (bEnMochila && C.Cosa == 1 ? 1 : 0)) << C.Nombre;
	}
}
