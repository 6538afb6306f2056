/*
 * Spawns a single body at the world origin and builds it from the part of a train formation given
 * by Primero and Fin; it returns null without a world or when the spawn fails.
 */
#include "Cuerpos/cuerpo_de_tren.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Modelos/cuerpos.h"

namespace mulvo::escena
{
	AMulvoCuerpo* lanzar_cuerpo_de_tren(UWorld* W, const FActorSpawnParameters& P, const FormacionDeTren& F, std::string_view Origen,
		std::string_view Destino, uint8 Estilo, int32 Primero, int32 Fin)
	{
		AMulvoCuerpo* Cuerpo = W ? W->SpawnActor<AMulvoCuerpo>(FVector(0.0, 0.0, 0.0), FRotator(), P) : nullptr;
		if (!Cuerpo) return nullptr;
		DescripcionDeCuerpo D;
		// Fills the description, so it must come before Construir.
		malla_de_tren(D, F, Origen, Destino, Estilo, Primero, Fin);
		// Building the body puts the description's lettering on it.
		Cuerpo->Construir(D, false, 0, 0, {});
		return Cuerpo;
	}
}
