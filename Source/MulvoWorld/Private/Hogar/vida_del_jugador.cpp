/*
 * Gives the player three starting tools with seed-dependent condition, once: the flag keeps later
 * calls from wiping the tools.
 */
#include "Hogar/vida_del_jugador.h"

#include "Terreno/aritmetica.h"

void VidaDelJugador::SembrarAtributos()
{
	if (AtributosSembrados) return;
	AtributosSembrados = true;
	const uint64_t H = mulvo::escena::splitmix64(Semilla ^ 0x4E7A5);
	for (HerramientaDelJugador& T : Herramientas) T = {};
	Herramientas[0] = {1, int32_t(500 + H % 200), -1};
	Herramientas[3] = {1, int32_t(450 + (H >> 16) % 200), -1};
	Herramientas[5] = {1, int32_t(400 + (H >> 32) % 200), -1};
}
