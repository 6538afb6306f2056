#pragma once
// The families moving into and out of the village on a day, as the day's news tells them.
#include "Vida/familias_del_pueblo.h"

#include <string>
#include <vector>

namespace mulvo::escena
{
	// A household's move into and out of the village. UTF-8 texts.
	struct MudanzaDeFamilia
	{
		std::string Apellido;
		int32_t DiaDeLlegada = DiaDesdeSiempre;
		int32_t DiaDeSalida = DiaQueNoLlega;
		std::string Destino; // why or where it goes; may be empty
	};

	// The moves of the given households, in their order; the reason for leaving as the destination.
	std::vector<MudanzaDeFamilia> mudanzas_de_los_hogares(const std::vector<Hogar>& Hogares);

	// The moves of day DiaActual joined by "; ": "se mudan al pueblo los X" for an arrival, else
	// "los X se van del pueblo" (": destination" when there is one) for a departure; a family
	// arriving and leaving on the same day is told as arriving. Empty when nobody moves.
	std::string texto_de_mudanzas(const std::vector<MudanzaDeFamilia>& Mudanzas, int32_t DiaActual);
}
