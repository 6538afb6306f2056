#pragma once
// Level crossings through the years: when a crossing got its lights and
// barriers and what it carries in a year, and whether a train is near enough
// to lower them.
#include "Ferrocarril/senales_y_pasos.h"

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	// The year a crossing got its lights and barriers, and its equipment (EquipoDePaso) in a year.
	struct InstalacionDePaso
	{
		int32_t ano = 0;
		uint8_t equipo = PasoConCartel;
	};
	InstalacionDePaso instalacion_de_paso(const CruceConCarretera& Cruce, int32_t Ano);

	// A vehicle at (x, y), mm, closer than 900 m lowers the crossing's barriers.
	bool tren_cerca_del_paso(const CruceConCarretera& Cruce, double X, double Y);
}
