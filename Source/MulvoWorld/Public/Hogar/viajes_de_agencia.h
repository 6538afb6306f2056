#pragma once
// The travel agency's four package trips, their departure days and the return from them; the texts of
// the home equipment handed over at a shop.
#include "Jugador/participar_en_ocio.h"
#include "Hogar/MulvoPlayerController.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	struct ViajeDeAgencia
	{
		int16_t actividad = 0;
		int32_t dias = 0;
		int32_t antelacion = 0; // least days between booking and departure
		int32_t dia_de_la_semana = 0; // 0 Monday ... 6 Sunday
	};
	// Kind 0 excursion, 1 weekend, 2 week, 3 cruise; nullptr for any other.
	const ViajeDeAgencia* viaje_de_agencia(int32_t Tipo);
	// The first day at least the notice ahead of today that falls on the trip's weekday (day 0 a Saturday).
	int32_t dia_de_salida(const ViajeDeAgencia& V, int32_t Hoy);

	struct RegresoDeViaje
	{
		ResultadoDeActividad resultado; // the activity's outcome, its skill gain among it
		std::string texto;             // what the player is told
	};
	// Plays the trip out: skill, activities done and known, hunger 55 and energy 80; clears the booking.
	RegresoDeViaje volver_de_viaje(ListaDeActividades& Lista, AMulvoPlayerController::FNecesidades& Necesidades, const ViajeContratado& Viaje, uint64_t Semilla);

	// 0 "Ya es tuyo", 1 "Ya lo tenias", 2 not sold yet, 3 no computer for the line; empty for any other.
	const char* texto_de_equipo(int32_t Codigo);
}
