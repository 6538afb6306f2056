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

	// The date of a game day: 27 July 1996 plus that many days (days before 0 step back).
	FechaCivil fecha_de_dia(int32_t Dia);

	// Moves the date in place by that many days (back for a negative count) and returns the result.
	FechaCivil sumar_dias(FechaCivil& Fecha, int32_t Dias);
}
