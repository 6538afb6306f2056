#pragma once
// The sign builder: turns an actor's sign lines into lettered meshes of its sign
// component. Until the signboard atlas lands it only empties the component and
// keeps a record of what it was asked to build, which tests read.
#include "Geo/rotulos.h"

#include "CoreMinimal.h"
#include "Objects/Object.h"

#include <vector>

class UProceduralMeshComponent;

namespace mulvo::escena
{
	// Whether text signs are built: mulvo.Rotulos (default 1) is not 0, read as it stands now.
	bool rotulos_activados();

	// Empties the component's sections and builds its signs (none yet); returns how many
	// signs got a face. A null component is left alone and gives 0.
	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos);

	// One call of montar_rotulos as it was made.
	struct MontajeDeRotulos
	{
		TWeakObjectPtr<UProceduralMeshComponent> Componente;
		bool bComponenteNulo = false;
		std::vector<RotuloDeTexto> Rotulos;
	};
	// The latest calls, oldest first; at most 64 are kept, so a long run does not grow it.
	std::vector<MontajeDeRotulos>& montajes_de_rotulos();
}
