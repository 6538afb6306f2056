#pragma once
// The boxes every world object kind but plants, rocks and family members is built from:
// up to two sections, each with its surface material, and whether the object casts a shadow.
#include "CoreMinimal.h"

#include <vector>

struct CajaDeObjeto
{
	FVector3f Min, Max;
	FVector3f Color; // linear RGB
};

struct MaterialDeSeccion
{
	uint8 Superficie = 255; // 255: the section is not made
	float Rugosidad = 0.f;
	float Repeticion = 1.f;
};

// Variants of the three kinds with real models beside or in place of boxes.
enum : uint8
{
	VarianteComun = 0,
	ParadaConBancoReal = 1,
	ParadaConMarquesinaReal = 2,
	SurtidorReal = 1,
	TaxiConCocheReal = 1,
};

struct FilaDeCajas
{
	uint8 Tipo;
	uint8 Variante;
	std::vector<CajaDeObjeto> Cajas0;
	MaterialDeSeccion Material0;
	std::vector<CajaDeObjeto> Cajas1;
	MaterialDeSeccion Material1;
	bool bSombra;
};

// Null for a kind that is not built from boxes (family member, rock, shrub, tree, out of range).
const FilaDeCajas* fila_de_cajas(uint8 Tipo, uint8 Variante);
