/*
 * Turns day numbers, civil dates and minutes into Spanish text; the day-number forms go through
 * fecha_de_dia, and both date forms index one table of month names by month minus one.
 */
#include "Calendario/texto_de_fecha.h"

#include "Calendario/fecha_civil.h"
#include "Calendario/reloj.h"

#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr const char* Meses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
			"julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
	}

	std::string_view nombre_del_dia_de_la_semana(int32_t Dia)
	{
		static constexpr std::string_view Semana[7] = {"lunes", "martes", "miercoles", "jueves", "viernes", "sabado", "domingo"};
		return Semana[dia_de_la_semana(Dia)];
	}

	std::string texto_de_fecha(int32_t Dia)
	{
		const FechaCivil F = fecha_de_dia(Dia);
		return std::string(nombre_del_dia_de_la_semana(Dia)) + " " + std::to_string(F.Dia) + " de " + Meses[F.Mes - 1];
	}

	std::string texto_de_fecha(const FechaCivil& Fecha)
	{
		// A month outside 1 to 12 is clamped so that it still indexes the table: 0 reads as enero,
		// 13 as diciembre.
		const int32_t M = Fecha.Mes < 1 ? 1 : Fecha.Mes > 12 ? 12 : Fecha.Mes;
		return std::to_string(Fecha.Dia) + " de " + Meses[M - 1] + " de " + std::to_string(Fecha.Anio);
	}

	std::string texto_de_fecha_completa(int32_t Dia) { return texto_de_fecha(fecha_de_dia(Dia)); }

	std::string texto_de_hora(int32_t Minutos)
	{
		// Euclidean remainders: a negative minute still names an hour of the day.
		const int64_t H = ((int64_t(Minutos) / 60) % 24 + 24) % 24, M = (int64_t(Minutos) % 60 + 60) % 60;
		char B[16];
		// Hours wrap after a day: minute 545 gives 9:05 and minute 1500 gives 1:00.
		std::snprintf(B, sizeof B, "%d:%02d", int(H), int(M));
		return B;
	}
}
