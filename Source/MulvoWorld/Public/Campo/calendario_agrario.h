#pragma once
// The farm's calendar: days counted from 1 January 1996 in years of exactly
// 365 days (29 February shares its day with 1 March), the months of such a
// year, and the farming year that starts on 1 September.
#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct Curso;

	inline constexpr std::array<std::int32_t, 12> DiasDelMesAgrario = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	inline constexpr std::array<std::int32_t, 12> PrimerDiaDelMesAgrario = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	// 1 September: the day of year on which a farming year begins.
	inline constexpr std::int32_t InicioDelAnoAgricola = 243;

	// The farm day of game day Dia: the course's start date moved on by Dia
	// days of the civil calendar, counted in 365-day years; Dia itself without a course.
	std::int32_t dia_del_calendario(const Curso* C, std::int32_t Dia);

	// 0 (1 January) to 364, also for days before 1996.
	std::int32_t dia_del_ano_agrario(std::int32_t DiaDeCampo);
	// The month 0..11 of a day of year 0..364.
	std::int32_t mes_del_dia_del_ano(std::int32_t DiaDelAno);
	// The farming year of a farm day: floor((d - 243) / 365).
	std::int32_t ano_agricola(std::int32_t DiaDeCampo);
}
