#pragma once
// The train bodies close enough to the listener to be heard, gathered with their distances.
#include <utility>
#include <vector>

class AActor;

namespace mulvo::escena
{
	struct FuentesDeTren
	{
		double X = 0, Y = 0, Z = 0; // the listener, engine cm
		std::vector<std::pair<double, AActor*>> Candidatos; // metres and body
	};

	// Appends the body when it is shown and closer than 1,500 m, measured from its root
	// component (the engine origin when it has none).
	void anadir_fuente_de_tren(FuentesDeTren& F, AActor* Cuerpo);
}
