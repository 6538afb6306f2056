#pragma once
// The years of the shop fronts' technologies as this game's course brings them in.
#include "Edificios/fechas_de_tecnologia.h"

namespace mulvo::escena
{
	struct RegistroDelCurso;

	// The first ask for a course simulates the technologies' markets (milliseconds); any thread may ask.
	FechasDeTecnologia fechas_de_tecnologia(const RegistroDelCurso& Curso);
}
