#pragma once
// The date of a game day as the town boards write it.
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// Weekday, day of the month, " de " and the month, in lower case ("lunes 27 de julio"
	// for day 0). Days before day 0 keep the date of day 0 and their own weekday.
	std::string texto_de_fecha(int32_t Dia);
	// The same text under the name the premises' and the errands' texts use (the one calendar: day 0 a Monday).
	inline std::string texto_de_dia(int32_t Dia) { return texto_de_fecha(Dia); }
	// "lunes" ... "domingo": the weekday of a game day (dia_de_la_semana).
	std::string_view nombre_del_dia_de_la_semana(int32_t Dia);
	// The long date of the company's papers: "27 de julio de 1996" for day 0.
	std::string texto_de_fecha_completa(int32_t Dia);
	struct FechaCivil;
	// "3 de julio de 1996"; the month is kept within 1-12.
	std::string texto_de_fecha(const FechaCivil& Fecha);
	// "9:30" for minute 570, "0:00" for 1440: the hour of the day without a leading zero.
	std::string texto_de_hora(int32_t Minutos);
}
