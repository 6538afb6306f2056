#pragma once
// The player's job: its working hours and the day's payslip.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// Minutes of the day 0..1439; each span runs from its first minute up to, not
	// including, its last.
	struct PuestoDeTrabajo
	{
		int32_t MananaDesde = 0, MananaHasta = 0;
		int32_t TardeDesde = 0, TardeHasta = 0;
		uint8_t Sabados = 0;       // the morning span is also worked on Saturdays
		int32_t SueldoDiario = 0;  // pts for a full day

		// Minutes scheduled on that game day: none on Sundays, nor on Saturdays without Sabados,
		// and only the morning on Saturdays.
		int32_t MinutosDeJornadaDelDia(int32_t Dia) const;
		bool EnHorario(int32_t Dia, int32_t Minuto) const;
	};

	struct NominaDelDia
	{
		int32_t Bruto = 0;
		int32_t SeguridadSocial = 0;  // 6.4 %
		int32_t Irpf = 0;             // 9 % of what goes beyond 1000 pts
		int32_t Neto = 0;
		int32_t MinutosTrabajados = 0;
		int32_t MinutosDeJornada = 0;
	};

	using Nomina = NominaDelDia;

	// The share of the daily wage for the minutes worked (held within the day's schedule);
	// everything 0 on a day without work.
	void nomina_del_dia(NominaDelDia& Nomina, const PuestoDeTrabajo& Puesto, int32_t Dia, int32_t Minutos);

	// The six jobs offered in the village: the kind of business they are in, the position, the business.
	struct FichaDeTrabajo
	{
		uint8_t Lugar = 0;
		std::string_view Puesto, Negocio;
		PuestoDeTrabajo Horario;

		// The day's wage of the job, in 1996 pesetas: what a full day's payslip starts from.
		int32_t Jornal() const { return Horario.SueldoDiario; }
	};
	inline constexpr int32_t NumOfertasDeTrabajo = 6;
	// Row 0-5 of the table; null for any other.
	const FichaDeTrabajo* oferta_de_trabajo(int32_t Fila);
	// The payslip of that job row; all zeros for a row outside the table.
	Nomina nomina_del_dia(int32_t Puesto, int32_t Dia, int32_t Minutos);
}
