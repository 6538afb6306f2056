#pragma once
// Calendar dates of the Gregorian calendar, for the texts and the seasons of
// the game's days.
#include <cstdint>

namespace mulvo::escena
{
	struct FechaCivil
	{
		int32_t Dia = 1;  // 1..31
		int32_t Mes = 1;  // 1..12
		int32_t Anio = 1996;

		friend bool operator==(const FechaCivil&, const FechaCivil&) = default;
	};

	bool es_bisiesto(int32_t Anio);
	int32_t dias_del_mes(int32_t Mes, int32_t Anio);

	// The date of a game day: day 0 is 27 July 1996; days before it read as day 0.
	FechaCivil fecha_de_dia(int32_t Dia);

	// Advances the date in place by that many days (none when Dias <= 0) and returns the result.
	FechaCivil sumar_dias(FechaCivil& Fecha, int32_t Dias);
}
