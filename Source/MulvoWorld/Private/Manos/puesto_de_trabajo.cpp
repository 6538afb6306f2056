/*
 * Works out which minutes of a day a job is open and what the minutes worked that day pay. The
 * weekday fixes the length of the working day, which both caps the paid minutes and divides the
 * daily wage. A row of the job table supplies the hours and wage when the pay is asked for by job
 * index.
 */
#include "Manos/puesto_de_trabajo.h"

#include "Calendario/reloj.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// Day 0 is a Monday, also counting back before it.
	}

	int32_t PuestoDeTrabajo::MinutosDeJornadaDelDia(int32_t Dia) const
	{
		const int32_t W = dia_de_la_semana(Dia);
		// Weekdays count from Monday as 0: 6 is Sunday, and 5 is Saturday, which has a morning at
		// most.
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
		// The product is taken in 64 bits before dividing, and fractions are dropped. A wage of
		// 4800 for 270 of 540 minutes gives 2400 gross, then 153 and 126 are taken off, leaving
		// 2121.
		N.Bruto = int32_t(int64_t(P.SueldoDiario) * N.MinutosTrabajados / N.MinutosDeJornada);
		N.SeguridadSocial = int32_t(int64_t(std::max(N.Bruto, 0)) * 64 / 1000);
		N.Irpf = int32_t(std::max(int64_t(N.Bruto) - 1000, int64_t(0)) * 90 / 1000);
		N.Neto = N.Bruto - N.Irpf - N.SeguridadSocial;
	}

	const FichaDeTrabajo* oferta_de_trabajo(int32_t Fila)
	{
		static constexpr FichaDeTrabajo Tabla[NumOfertasDeTrabajo] = {
			{2, "peon de albanil", "la constructora", {480, 780, 840, 1080, 0, 4800}},
			{1, "dependiente", "la tienda de ultramarinos", {540, 840, 1020, 1200, 1, 3400}},
			{3, "mozo de almacen", "la cooperativa", {480, 780, 840, 1110, 0, 3900}},
			{14, "cajero", "el centro comercial", {780, 1260, 0, 0, 1, 3700}},
			{15, "vendedor de coches", "Automoviles Mulvo", {570, 840, 990, 1200, 1, 4200}},
			{11, "celador", "el centro de salud", {480, 900, 0, 0, 0, 3600}},
		};
		return Fila >= 0 && Fila < NumOfertasDeTrabajo ? &Tabla[Fila] : nullptr;
	}

	Nomina nomina_del_dia(int32_t Puesto, int32_t Dia, int32_t Minutos)
	{
		Nomina N;
		if (const FichaDeTrabajo* O = oferta_de_trabajo(Puesto)) nomina_del_dia(N, O->Horario, Dia, Minutos);
		return N;
	}
}
