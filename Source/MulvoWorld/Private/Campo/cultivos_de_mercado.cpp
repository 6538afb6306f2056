/*
 * Places a market crop in its yearly cycle from the game day alone, giving its phase, progress,
 * days left and task. The cycle begins 14 days into the crop's month, with the harvest for woody
 * crops and with sowing for the rest. Nothing is carried between calls, so days can be asked in
 * any order.
 */
#include "Campo/cultivos_de_mercado.h"

#include "Calendario/reloj.h"
#include "Campo/calendario_agrario.h"
#include "Geo/aritmetica.h"

namespace mulvo::escena
{
	namespace
	{
		std::size_t fila_por_nombre(std::string_view Nombre)
		{
			const auto T = cultivos_de_mercado();
			for (std::size_t I = 0; I < T.size(); ++I)
				if (T[I].Nombre == Nombre) return I;
			// An unknown name falls back to the first row and cannot be told from a match there.
			return 0;
		}

		bool en_temporada(FaseDeMercado F) { return F == FasePreparacion || F == FaseCrecimiento || F == FaseCosecha; }
	}

	std::string_view texto_de_tarea(TareaDelHuerto Tarea)
	{
		static constexpr std::string_view Textos[] = {
			"nada", "arar y abonar", "sembrar o plantar", "regar", "tratar contra plagas", "podar", "cosechar",
		};
		return Tarea < std::size(Textos) ? Textos[Tarea] : "?";
	}

	FaseDeCultivo fase_de_cultivo(const CultivoDeMercado& R, std::int32_t DiaDeJuego)
	{
		const std::int32_t A = dia_del_ano_de_la_partida(DiaDeJuego);
		const std::int32_t Mes = R.Mes >= 0 && R.Mes < 12 ? R.Mes : 0;
		// Wrapping keeps C within 0 to 364 before the start day as well: a month beginning at 59
		// and A = 10 give -63, hence 302.
		const std::int32_t C = std::int32_t(mod_piso(std::int64_t(A) - PrimerDiaDelMesAgrario[std::size_t(Mes)] - 14, 365));

		FaseDeCultivo F;
		if (R.Lenoso)
		{
			const std::int32_t G = R.DiasDeCosecha;
			if (C < G)
			{
				F.Fase = FaseCosecha;
				F.Avance = 1;
				F.Tarea = TareaCosechar;
				F.DiasRestantes = 0;
				return F;
			}
			F.Fase = FaseEntreCosechas;
			F.DiasRestantes = 365 - C;
			F.Avance = double(C - G) / double(365 - G);
			if (A <= 30) F.Tarea = TareaPodar; // January
			else if (R.Regadio == 1 && C % 10 == 0) F.Tarea = TareaRegar;
			else if (F.Avance > 0.4 && F.Avance < 0.45) F.Tarea = TareaTratar;
			return F;
		}

		const std::int32_t G = R.DiasDeCrecimiento, H = R.DiasDeCosecha;
		if (C < G)
		{
			F.Fase = FaseCrecimiento;
			F.DiasRestantes = G - C;
			F.Avance = double(C) / double(G);
			// Sowing is tested first because day 0 is also a multiple of 7.
			if (C == 0) F.Tarea = TareaSembrar;
			else if (R.Regadio == 1 && C % 7 == 0) F.Tarea = TareaRegar;
			else if (C == G / 2) F.Tarea = TareaTratar;
		}
		else if (C < G + H)
		{
			F.Fase = FaseCosecha;
			F.Avance = 1;
			F.Tarea = TareaCosechar;
			F.DiasRestantes = 0;
		}
		else
		{
			// Counts through the coming sowing to the next harvest: G = 90 and C = 300 give 155.
			F.DiasRestantes = G - C + 365;
			// Only the last 14 days of the cycle are preparation; earlier idle days keep the
			// default phase and task.
			if (C >= 351)
			{
				F.Fase = FasePreparacion;
				F.Tarea = TareaArarYAbonar;
			}
		}
		return F;
	}

	CultivoDelHuerto cultivo_del_huerto_en(std::int32_t DiaDeJuego)
	{
		static const std::size_t Tomate = fila_por_nombre("tomate");
		static const std::size_t Lechuga = fila_por_nombre("lechuga");
		const auto T = cultivos_de_mercado();
		const FaseDeCultivo FT = fase_de_cultivo(T[Tomate], DiaDeJuego);
		const FaseDeCultivo FL = fase_de_cultivo(T[Lechuga], DiaDeJuego);
		// Lettuce shows only while it is in season and tomato is not; tomato wins when both or
		// neither are.
		if (!en_temporada(FT.Fase) && en_temporada(FL.Fase)) return {Lechuga, FL};
		return {Tomate, FT};
	}
}
