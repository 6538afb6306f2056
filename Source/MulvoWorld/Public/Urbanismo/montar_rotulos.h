#pragma once
// The lettering of an actor's signs. Until the sign atlas lands it draws nothing: each
// call is recorded (the component and a copy of its list) so that tests can read what
// an actor handed over.
#include "Geo/rotulos.h"

#include "CoreMinimal.h"

#include <vector>

class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct RotulosMontados
	{
		const UProceduralMeshComponent* Componente = nullptr;
		std::vector<RotuloDeTexto> Rotulos;
	};

	// Returns how many signs received a face: none yet.
	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos);

	// The last calls, oldest first (at most 32 are kept); and forgetting them.
	const std::vector<RotulosMontados>& rotulos_montados();
	void olvidar_rotulos_montados();
}
