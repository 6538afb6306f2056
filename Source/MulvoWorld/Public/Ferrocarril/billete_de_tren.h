#pragma once
// The ticket of a train journey and the announcements timed along it.
#include "Ferrocarril/material_rodante.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct BilleteDeTren
	{
		uint8_t epoca = 1; // 0 up to 1986, 1 to 2012, 2 from 2013
		uint8_t clase = 0; // 0 single class, 1 second, 2 first, 3 sleeping car
		int32_t precio = 0; // pts
		int32_t coche = 1, plaza = 1;
		std::string texto;
	};

	BilleteDeTren billete_de_tren(const FormacionDeTren& Tren, std::string_view Origen, std::string_view Destino, int32_t Tarifa, uint64_t Semilla);

	struct AvisoDelViaje
	{
		// 0 welcome, 1 ticket inspection, 2 buffet car, 3 next station, 4 arrival, 5 good night
		uint8_t tipo = 0;
		double momento = 0.0; // fraction of the trip
		std::string texto;
	};

	// A notice of the ride as the game mode keeps them for the train the player rides.
	struct AvisoDeViaje : AvisoDelViaje
	{
		AvisoDeViaje(AvisoDelViaje Aviso) : AvisoDelViaje(std::move(Aviso)) {}
	};

	// Sorted by moment; equal moments keep their order.
	std::vector<AvisoDelViaje> avisos_del_viaje_en_tren(const FormacionDeTren& Tren, std::string_view Destino, const std::vector<double>& Fracciones,
		const std::vector<std::string>& Nombres);
}
