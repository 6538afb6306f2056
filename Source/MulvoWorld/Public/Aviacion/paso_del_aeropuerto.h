#pragma once
// The airport steps of an airline ticket: the time windows of a departure, the check-in desk,
// the gate, the security check of the period and the seat given at check-in.
#include "Aviacion/cabina_de_pasajeros.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// "HH:MM" of a minute of the day, any minute brought into the day (599.5 -> 09:59, -30 -> 23:30).
	std::string hora_hhmm(double Minutos);
}

namespace mulvo::escena::aviacion
{
	// Minutes of the day from the departure minute: desk opens, desk closes, boarding starts, gate closes.
	struct VentanasDeEmbarque
	{
		double abre = 0, cierra = 0, embarque = 0, puerta = 0;
	};
	// A flight longer than 2500 km closes its desk 45 minutes before and boards from 50 before.
	VentanasDeEmbarque ventanas_de_embarque(double Salida, double Km);

	struct RespuestaDelAeropuerto
	{
		bool aceptado = false;
		std::string mensaje;
	};
	// The ticket's journey state (1 bought, 2 checked in, 3 through security, 4 aboard) moves on when accepted.
	RespuestaDelAeropuerto mostrador_de_facturacion(uint8_t& Etapa, const VentanasDeEmbarque& Ventanas, double Ahora);
	RespuestaDelAeropuerto puerta_de_embarque(uint8_t& Etapa, const VentanasDeEmbarque& Ventanas, double Ahora);
	// What the security check screens on a game day.
	std::string_view control_de_seguridad(int32_t Dia);
	// The seat a flight number gets in a type's cabin: the first free window seat outside the premium
	// section, else the first free seat; none when all are taken. The same flight always gives the same.
	std::optional<AsientoDeCabina> asiento_de_facturacion(std::string_view ClaveDeAvion, std::string_view NumeroDeVuelo);
}
