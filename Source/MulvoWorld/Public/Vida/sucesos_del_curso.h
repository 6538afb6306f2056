#pragma once
// The chance events of a course, day by day: a family moves away, a new family
// is on its way, a sales week at the car dealership. A pure function of the
// course and the day, recomputed whenever it is needed.
#include "Edificios/tecnologias.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct SucesoDelCurso
	{
		int32_t Dia = 0;
		uint8_t Tipo = 0; // 1 a family must move away, 2 a new family is coming, 3 sales week
		uint64_t Valor = 0; // the event's own hash, for the draws of its users
	};

	// The kind of event a day seed brings: 0 none.
	uint8_t tipo_de_suceso(uint64_t SemillaDelDia);

	// The events from the day after the course's start day (day 1 at the earliest)
	// to UltimoDia, both included, at most one a day, in day order. Days past
	// DiaMaximoDelCurso are not worked out.
	std::vector<SucesoDelCurso> sucesos_del_curso(const RegistroDelCurso& Curso, int64_t UltimoDia);
}
