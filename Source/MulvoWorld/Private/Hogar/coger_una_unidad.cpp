// Taking one unit of a resource from a place: the backpack first, then the hands.
#include "Hogar/vida_del_jugador.h"

#include "Modelos/cargas.h"

namespace
{
	// Index of a load kind (1-5) in Existencias (firewood, stone, water, food, earth).
	constexpr int32_t IndiceDeCosa[6] = {-1, 0, 2, 1, 3, 4};
	constexpr double KilosDeMochila = 25.0, LitrosDeMochila = 40.0;

	double litros_de_unidad(uint8_t Cosa)
	{
		const mulvo::escena::FichaDeCarga F = mulvo::escena::ficha_de_carga(Cosa);
		return F.Largo * F.Ancho * F.Alto / 1000.0;
	}
}

std::pair<double, double> VidaDelJugador::PesoYVolumenDeMochila() const
{
	double Kg = 0.0, L = 0.0;
	for (uint8_t Cosa = 1; Cosa <= 5; ++Cosa)
	{
		const int32_t N = Existencias[IndiceDeCosa[Cosa]];
		Kg += mulvo::escena::peso_de_carga(Cosa, N);
		L += litros_de_unidad(Cosa) * (N > 0 ? N : 0);
	}
	return {Kg, L};
}

uint8_t VidaDelJugador::CogerUnaUnidad(int32_t (&Lugar)[5], uint8_t Cosa)
{
	if (Cosa < 1 || Cosa > 5 || Lugar[Cosa - 1] <= 0) return 1;
	const auto [Kg, L] = PesoYVolumenDeMochila();
	if (Kg + mulvo::escena::peso_de_carga(Cosa, 1) <= KilosDeMochila && L + litros_de_unidad(Cosa) <= LitrosDeMochila)
	{
		Existencias[IndiceDeCosa[Cosa]] += 1;
		Lugar[Cosa - 1] -= 1;
		return 0;
	}
	const bool bOtra = ManoCosa >= 1 && ManoCosa <= 5 && ManoCantidad > 0 && ManoCosa != Cosa;
	if (bOtra) return 2;
	const int32_t Maximo = (Cosa == 1 || Cosa == 4) ? 6 : Cosa == 3 ? 4 : 2;
	const int32_t Tenidas = ManoCosa == Cosa ? ManoCantidad : 0;
	if (Tenidas >= Maximo) return 2;
	ManoCosa = Cosa;
	ManoCantidad = Tenidas + 1;
	Lugar[Cosa - 1] -= 1;
	return 0;
}
