// Taking one unit of a resource from a place: the backpack first, then the hands.
#include "Jugador/vida_del_jugador.h"

#include "Modelos/cargas.h"

namespace
{
	// Index of a load kind (1-5) in Existencias (firewood, stone, water, food, earth).
	constexpr int32_t IndiceDeCosa[6] = {-1, 0, 2, 1, 3, 4};
}

uint8_t VidaDelJugador::CogerUnaUnidad(int32_t (&Lugar)[5], uint8_t Cosa)
{
	if (Cosa < 1 || Cosa > 5 || Lugar[Cosa - 1] <= 0) return 1;
	if (CabenEnLaMochila(PesoYVolumenDeMochila(), Cosa) >= 1)
	{
		Existencias[IndiceDeCosa[Cosa]] += 1;
		Lugar[Cosa - 1] -= 1;
		return 0;
	}
	const bool bOtra = ManoCosa >= 1 && ManoCosa <= 5 && ManoCantidad > 0 && ManoCosa != Cosa;
	if (bOtra) return 2;
	const int32_t Maximo = mulvo::escena::capacidad_de_carga(Cosa);
	const int32_t Tenidas = ManoCosa == Cosa ? ManoCantidad : 0;
	if (Tenidas >= Maximo) return 2;
	ManoCosa = Cosa;
	ManoCantidad = Tenidas + 1;
	Lugar[Cosa - 1] -= 1;
	return 0;
}
