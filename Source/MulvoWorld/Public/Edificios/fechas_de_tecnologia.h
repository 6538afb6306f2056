#pragma once
// The years in which the technologies the shop fronts show reach the market in this game.
#include <cstdint>

namespace mulvo::escena
{
	struct FechasDeTecnologia
	{
		int32_t InternetEnCasa = 1998;       // technology 90
		int32_t TelefonoInteligente = 2008;  // technology 91
		int32_t ComercioElectronico = 2005;  // technology 301
		uint8_t DelJuego = 0;                // 1 read from the running game, 0 these defaults

		int32_t internet_en_casa() const { return InternetEnCasa; }
		int32_t telefono_inteligente() const { return TelefonoInteligente; }
		int32_t comercio_electronico() const { return ComercioElectronico; }
		uint8_t conocidas() const { return DelJuego; }
	};
}
