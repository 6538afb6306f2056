#pragma once
// The flying club's commands: the licences, enrolment, lessons, exams and the logbook: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDelAeroclub();
}
