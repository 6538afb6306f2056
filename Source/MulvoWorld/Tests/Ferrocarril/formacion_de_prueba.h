#pragma once
// A train of one stock row as the pictures and the benchmark form it: from 1960 at the
// earliest, a freight service for freight stock, else a regional one, train number 4321.
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/material_rodante.h"

#include <algorithm>

namespace mulvo::prueba
{
	inline escena::FormacionDeTren formacion_de_prueba(const escena::MaterialRodante& R)
	{
		using namespace escena;
		using namespace escena::ferrovia;
		FormacionDeTren F;
		F.material = &R;
		F.ano = std::max(R.desde, 1960);
		F.epoca = epoca_de_tren(F.ano);
		F.servicio = R.servicios & 0x200 ? 9 : 1;
		F.numero = 4321;
		F.librea = librea_de_tren(F.operador, F.servicio, F.ano);
		return F;
	}
}
