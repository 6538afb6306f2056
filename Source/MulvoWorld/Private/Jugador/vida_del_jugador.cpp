/*
 * Gives the player starting tools once, and moves single items between a container and the
 * backpack or hand. Both moves return 0 when done, 1 when the item is invalid or not there and 2
 * when there is no room, and a refusal changes nothing.
 */
#include "Jugador/vida_del_jugador.h"

#include "Jugador/mano_y_mochila.h"
#include "Geo/aritmetica.h"

void VidaDelJugador::SembrarAtributos()
{
	if (AtributosSembrados) return;
	AtributosSembrados = true;
	const uint64_t H = mulvo::escena::splitmix64(Semilla ^ 0x4E7A5);
	for (HerramientaPropia& T : Herramientas) T = {};
	// Separate parts of one hash vary the tools: 500 to 699 here, then 450 to 649 and 400 to 599.
	Herramientas[0] = {1, int32_t(500 + H % 200), -1};
	Herramientas[3] = {1, int32_t(450 + (H >> 16) % 200), -1};
	Herramientas[5] = {1, int32_t(400 + (H >> 32) % 200), -1};
}

uint8_t VidaDelJugador::SacarDeContenedor(mulvo::escena::ContenidoDeContenedor& Contenido, uint8_t Cosa)
{
	if (Cosa < 1 || Cosa > 5 || Contenido.Cuentas[Cosa] < 1) return 1;
	if (CabenEnLaMochila(PesoYVolumenDeMochila(), Cosa) >= 1) ++Existencias[indice_de_existencia(Cosa)];
	else if (ManoCosa == 0 || ManoCantidad <= 0 || (ManoCosa == Cosa && ManoCantidad < mulvo::escena::capacidad_de_mano(Cosa)))
	{
		// An empty hand may still hold an old item code, so both fields are reset before counting.
		if (ManoCosa != Cosa || ManoCantidad <= 0) ManoCosa = Cosa, ManoCantidad = 0;
		++ManoCantidad;
	}
	else return 2;
	--Contenido.Cuentas[Cosa];
	return 0;
}

uint8_t VidaDelJugador::MeterEnContenedor(mulvo::escena::ContenidoDeContenedor& Contenido, uint8_t Cosa)
{
	if (Cosa < 1 || Cosa > 5) return 1;
	// Capacity is tried on a copy with the item added, before anything leaves the backpack or
	// hand.
	mulvo::escena::ContenidoDeContenedor ConUnaMas = Contenido;
	++ConUnaMas.Cuentas[Cosa];
	const auto [Kg, Litros] = ConUnaMas.PesoYVolumen();
	if (Kg > Contenido.CapacidadKg + 1e-9 || Litros > Contenido.CapacidadLitros + 1e-9) return 2;
	int32_t& Stock = Existencias[indice_de_existencia(Cosa)];
	if (Stock > 0) --Stock;
	else if (ManoCosa == Cosa && ManoCantidad >= 1)
	{
		if (--ManoCantidad == 0) ManoCosa = 0;
	}
	else return 1;
	++Contenido.Cuentas[Cosa];
	return 0;
}
