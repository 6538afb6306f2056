#include "Manos/puesto_de_trabajo.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// Day 0 is a Monday, also counting back before it.
		int32_t dia_de_la_semana(int32_t Dia) { return ((Dia % 7) + 7) % 7; }
	}

	int32_t PuestoDeTrabajo::MinutosDeJornadaDelDia(int32_t Dia) const
	{
		const int32_t W = dia_de_la_semana(Dia);
		if (W == 6 || (W == 5 && !Sabados)) return 0;
		return (MananaHasta - MananaDesde) + (W == 5 ? 0 : TardeHasta - TardeDesde);
	}

	bool PuestoDeTrabajo::EnHorario(int32_t Dia, int32_t Minuto) const
	{
		if (MinutosDeJornadaDelDia(Dia) == 0) return false;
		if (Minuto >= MananaDesde && Minuto < MananaHasta) return true;
		return dia_de_la_semana(Dia) != 5 && Minuto >= TardeDesde && Minuto < TardeHasta;
	}

	void nomina_del_dia(NominaDelDia& N, const PuestoDeTrabajo& P, int32_t Dia, int32_t Minutos)
	{
		N = {};
		N.MinutosDeJornada = P.MinutosDeJornadaDelDia(Dia);
		if (N.MinutosDeJornada <= 0)
		{
			N.MinutosDeJornada = 0;
			return;
		}
		N.MinutosTrabajados = std::clamp(Minutos, 0, N.MinutosDeJornada);
		N.Bruto = int32_t(int64_t(P.SueldoDiario) * N.MinutosTrabajados / N.MinutosDeJornada);
		N.SeguridadSocial = int32_t(int64_t(std::max(N.Bruto, 0)) * 64 / 1000);
		N.IRPF = int32_t(std::max(int64_t(N.Bruto) - 1000, int64_t(0)) * 90 / 1000);
		N.Neto = N.Bruto - N.IRPF - N.SeguridadSocial;
	}
}
