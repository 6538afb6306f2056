#pragma once
// The calendar of a course (the weekday rules are the calendar's), and the seed of each game day drawn from
// the course seed and the life events recorded before that day.
#include "Calendario/reloj.h"
#include "Edificios/tecnologias.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The last day whose course events and families are worked out: 100 years of
	// play. A day asked beyond it is answered as this day, so a jump to a far day
	// (the console takes INT32_MAX) costs no more than a century.
	inline constexpr int32_t DiaMaximoDelCurso = 36524;

	// Walks the day seeds in order, day 0 first, without keeping them: a life
	// event changes the seeds of the days after its own day only.
	class RecorridoDeSemillas
	{
	public:
		explicit RecorridoDeSemillas(const RegistroDelCurso& Curso);
		// The seed of the next day (0, 1, 2 ...).
		uint64_t Siguiente();
		// The day whose seed the next call returns.
		int64_t Dia() const { return Proximo; }

	private:
		const RegistroDelCurso& Curso;
		uint64_t Base = 0;
		size_t Hecho = 0;
		int64_t Proximo = 0;
	};

	// The seeds of days 0 .. Cuenta (Cuenta + 1 values; empty below 0). Callers that
	// only walk the days use RecorridoDeSemillas instead of keeping them all.
	std::vector<uint64_t> semillas_de_los_dias(const RegistroDelCurso& Curso, int32_t Cuenta);
}
