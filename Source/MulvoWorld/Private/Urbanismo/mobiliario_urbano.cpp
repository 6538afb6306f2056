#include "Urbanismo/mobiliario_urbano.h"

#include <array>

namespace mulvo::escena
{
	float altura_de_mobiliario_urbano(uint8_t Tipo)
	{
		static constexpr std::array<float, 13> Alturas = {520.f, 90.f, 85.f, 80.f, 125.f, 100.f, 88.f, 35.f, 130.f, 100.f, 225.f, 83.f, 6.8f};
		return Tipo < Alturas.size() ? Alturas[Tipo] : 100.f;
	}
}
