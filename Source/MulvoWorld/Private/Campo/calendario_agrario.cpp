/*
 * Converts course days into days of a field calendar whose years all have 365 days, counted from
 * 1996, and splits those into day, month and farming year.
 */
#include "Campo/calendario_agrario.h"

#include "Calendario/fecha_civil.h"
#include "Geo/aritmetica.h"
#include "Vida/curso.h"

namespace mulvo::escena
{
	std::int32_t dia_del_calendario(const Curso* C, std::int32_t Dia)
	{
		if (!C) return Dia;
		const FechaCivil F = fecha_de_hoy(*C, Dia);
		const std::int32_t Mes = F.Mes >= 1 && F.Mes <= 12 ? F.Mes : 1;
		// 3 January 1997 gives 365 + 0 + 3 - 1 = 367; 29 February shares its number with 1 March.
		return (F.Anio - 1996) * 365 + PrimerDiaDelMesAgrario[std::size_t(Mes - 1)] + F.Dia - 1;
	}

	std::int32_t dia_del_ano_agrario(std::int32_t DiaDeCampo) { return std::int32_t(mod_piso(DiaDeCampo, 365)); }

	std::int32_t mes_del_dia_del_ano(std::int32_t DiaDelAno)
	{
		std::int32_t Mes = 0;
		while (Mes < 11 && PrimerDiaDelMesAgrario[std::size_t(Mes + 1)] <= DiaDelAno) ++Mes;
		return Mes;
	}

	std::int32_t ano_agricola(std::int32_t DiaDeCampo) { return std::int32_t(div_piso(std::int64_t(DiaDeCampo) - InicioDelAnoAgricola, 365)); }
}
