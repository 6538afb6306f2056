/*
 * Holds the building phases in one constant table, ordered by a rising second column from 150 to
 * 1000, and exposes it without copying.
 */
#include "Municipios/obra_del_pueblo.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr EtapaDeObra GEtapas[] = {
			{"cimentacion", 150, 80, 0, 60, 80, 0, 0},
			{"estructura de la planta baja", 350, 90, 0, 50, 60, 0, 0},
			{"muros de la planta baja", 550, 110, 3000, 40, 0, 0, 0},
			{"estructura de la planta alta", 700, 80, 0, 40, 50, 0, 1},
			{"muros de la planta alta", 870, 100, 2600, 35, 0, 0, 1},
			{"cubierta", 1000, 68, 0, 15, 0, 900, 1},
		};
	}

	std::span<const EtapaDeObra> fases_de_obra() { return GEtapas; }
}
