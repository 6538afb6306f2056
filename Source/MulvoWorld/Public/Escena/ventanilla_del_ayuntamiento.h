#pragma once
// The town hall's opening hours, its windows and the wait at the register counter,
// and the signatures of a citizens' initiative, as plain numbers.
#include "Ferrocarril/horario_de_ventanilla.h"

#include <cstdint>

namespace mulvo::escena
{
	using HorarioDelAyuntamiento = HorarioDeVentanilla;

	// CalendarioMes 0 January; before the first day it counts as July.
	HorarioDelAyuntamiento horario_del_ayuntamiento(double Poblacion, int32_t MesDelCalendario, int32_t Dia);
	// Weekday 0 Monday.
	bool ayuntamiento_abierto(const HorarioDelAyuntamiento& H, int32_t DiaDeLaSemana, int32_t Minuto);
	int32_t ventanillas_del_ayuntamiento(double Poblacion, int32_t MesDelCalendario);
	// The wait in minutes before the counter (at most the minutes to the close of the period).
	int32_t espera_en_la_ventanilla(double Poblacion, int32_t MesDelCalendario, int32_t DiaDeLaSemana, int32_t Minuto, int32_t MinutosHastaElCierre,
		uint64_t Azar);
	// The seed of the wait of that town at that minute.
	uint64_t azar_de_la_espera(uint64_t ClaveDelMunicipio, int32_t Dia, int32_t Minuto);

	// The signatures the town-hall clerk accepts: 85 to 95 % by the town and the start day.
	int32_t firmas_validas(uint64_t ClaveDelMunicipio, int32_t DiaDeInicio, int32_t Firmas);
	// Signatures of the days since the last count, at most three days at once.
	int32_t firmas_de_los_dias(int32_t PorDia, int32_t Dias);
}
