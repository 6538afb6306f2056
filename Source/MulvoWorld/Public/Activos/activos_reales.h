#pragma once
// Real imported assets that may stand in for procedural things (plants, furniture,
// street props), each behind its console switch; and the shared materials of
// procedural bodies and vegetation. A missing asset is "none" and the caller keeps
// its procedural geometry. Game thread only; what is loaded or made lives for the run.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;
class UStaticMesh;

namespace mulvo::escena
{
	struct CajaDeInterior;
}

// The base tint of vegetation by its class (the climate zone of its cell).
FLinearColor tinte_de_vegetacion(uint8 Clase);
// The same tint by the climate zone, as the plant and grass materials take it.
inline FLinearColor TinteDeVegetal(uint8 Zona) { return tinte_de_vegetacion(Zona); }

// The one vertex-colour material of bodies, vehicles, aircraft and the canopy.
UMaterialInstanceDynamic* MaterialDeCuerpos();
// The same, drawn on the faces turned towards the eye only: an outer skin seen from inside it.
UMaterialInstanceDynamic* MaterialDeCuerposPorFuera();
// Section 0 (trunk or rock body) or 1 (crown) of a plant of that kind in that tint zone.
UMaterialInstanceDynamic* MaterialDeVegetal(uint8 Especie, int32 Seccion, uint8 Zona, int32 Variante);
// The real plant of that kind and variant, or null; Escala makes it as tall as the generated one.
UStaticMesh* MallaRealDeVegetal(uint8 Especie, int32 Variante, float& Escala);
// A real model by name, or null; Encaje stands it on z = 0, centred, Altura tall, turned by its yaw.
UStaticMesh* MallaRealDeModelo(const char* Nombre, float Altura, FTransform& Encaje);
// The real furniture of kind 1 to 5, or null.
UStaticMesh* cargar_modelo_de_mueble(uint8 Mueble);
// The same mesh as the furniture boxes ask for it.
inline UStaticMesh* MallaRealDeMueble(uint8 Mueble) { return cargar_modelo_de_mueble(Mueble); }
bool PiezaConModeloReal(const mulvo::escena::CajaDeInterior& Caja);
bool PiezaSinModeloReal(const bool& bModelosReales, const mulvo::escena::CajaDeInterior& Caja);

// Forgets every cached asset and material, so that tests can mount assets afresh.
void OlvidarActivosReales();
