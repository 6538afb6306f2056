#pragma once
// Number texts handed as callbacks to the checklists and the town descriptions.
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// "2400 rpm": the engine speed rounded to the nearest whole.
	std::string texto_de_rpm(double Rpm);
	// Metres per second as whole knots, without the unit.
	std::string texto_de_nudos(double MetrosPorSegundo);
	// The calendar year of a town simulation's month step: 1996 for steps 0-5, 1997 from 6.
	std::string texto_de_ano_del_paso(int32_t Paso);
}
