#include "Calendario/fecha_civil.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr int32_t DiasPorMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
		constexpr int32_t DiasEn400Anos = 146097;

		// Days from a date (day 28 or less) to the same date a year later: 366 when the February in between has 29.
		int32_t dias_hasta_el_mismo_dia(const FechaCivil& F)
		{
			const int32_t AnioDeFebrero = F.Mes <= 2 ? F.Anio : F.Anio + 1;
			return es_bisiesto(AnioDeFebrero) ? 366 : 365;
		}
	}

	bool es_bisiesto(int32_t Anio) { return (Anio % 4 == 0 && Anio % 100 != 0) || Anio % 400 == 0; }

	int32_t dias_del_mes(int32_t Mes, int32_t Anio)
	{
		if (Mes < 1 || Mes > 12) return 31;
		return Mes == 2 && es_bisiesto(Anio) ? 29 : DiasPorMes[Mes - 1];
	}

	FechaCivil sumar_dias(FechaCivil& Fecha, int32_t Dias)
	{
		if (Dias < 0)
		{
			int64_t Resto = -int64_t(Dias);
			const auto un_dia_atras = [&Fecha]
			{
				if (--Fecha.Dia >= 1) return;
				if (--Fecha.Mes < 1)
				{
					Fecha.Mes = 12;
					--Fecha.Anio;
				}
				Fecha.Dia = dias_del_mes(Fecha.Mes, Fecha.Anio);
			};
			// The same shortcuts backwards: down to day 28 first, then whole cycles and whole
			// years (a year back from a date of day 28 or less is the span from that earlier date).
			for (; Resto > 0 && Fecha.Dia > 28; --Resto) un_dia_atras();
			if (Resto > 0 && Fecha.Dia >= 1 && Fecha.Mes >= 1 && Fecha.Mes <= 12)
			{
				Fecha.Anio -= int32_t(Resto / DiasEn400Anos * 400);
				Resto %= DiasEn400Anos;
				for (;;)
				{
					const FechaCivil Antes{Fecha.Dia, Fecha.Mes, Fecha.Anio - 1};
					if (Resto < dias_hasta_el_mismo_dia(Antes)) break;
					Resto -= dias_hasta_el_mismo_dia(Antes);
					--Fecha.Anio;
				}
			}
			for (; Resto > 0; --Resto) un_dia_atras();
			return Fecha;
		}
		int64_t Resto = Dias;
		const auto un_dia = [&Fecha]
		{
			if (++Fecha.Dia <= dias_del_mes(Fecha.Mes, Fecha.Anio)) return;
			Fecha.Dia = 1;
			if (++Fecha.Mes > 12)
			{
				Fecha.Mes = 1;
				++Fecha.Anio;
			}
		};
		// Off the month's last days first; then whole 400-year cycles and whole years, so a day
		// counter of millions costs a few hundred steps and gives what stepping day by day gives.
		for (; Resto > 0 && Fecha.Dia > 28; --Resto) un_dia();
		if (Resto > 0 && Fecha.Dia >= 1 && Fecha.Mes >= 1 && Fecha.Mes <= 12)
		{
			Fecha.Anio += int32_t(Resto / DiasEn400Anos * 400);
			Resto %= DiasEn400Anos;
			while (Resto >= dias_hasta_el_mismo_dia(Fecha))
			{
				Resto -= dias_hasta_el_mismo_dia(Fecha);
				++Fecha.Anio;
			}
		}
		for (; Resto > 0; --Resto) un_dia();
		return Fecha;
	}

	FechaCivil fecha_de_dia(int32_t Dia)
	{
		FechaCivil F{27, 7, 1996};
		return sumar_dias(F, Dia);
	}
}
