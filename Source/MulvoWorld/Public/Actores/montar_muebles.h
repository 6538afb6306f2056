#pragma once
// A storey's furniture in a house's furniture mesh: boxes, or imported models
// standing in for them with the boxes kept as an invisible collision body; and the
// seats of the storey's pieces in the use-point registry.
#include "CoreMinimal.h"
#include "Objects/Object.h"
#include "Render/ProceduralMeshComponent.h"

#include <array>
#include <functional>
#include <utility>

class UStaticMeshComponent;

namespace mulvo::escena
{
	struct CajaDeInterior;
	struct CajasDeInterior;
}

// Floor height (engine units) under a box.
using FAlturaDeCaja = std::function<float(const mulvo::escena::CajaDeInterior&)>;

// What montar_muebles made for one storey, kept by the caller so the next call can undo it.
struct FMueblesReales
{
	TArray<TWeakObjectPtr<UStaticMeshComponent>> Modelos;
	TWeakObjectPtr<UProceduralMeshComponent> Colision;
};

// The section materials a box can be drawn with, and a storey's sections: one per material and
// per collision, slot 2 x material + 1 for the boxes that are walked through.
constexpr int32 MaterialesDeCaja = 12;
constexpr int32 SeccionesPorPlanta = 2 * MaterialesDeCaja;
// The section slot of a box of the storey (a material outside 0-11 is drawn as 11, matt).
int32 seccion_de_caja(const mulvo::escena::CajaDeInterior& Caja);

// A storey's box sections, made and prepared on any thread; the solid ones collide.
struct FSeccionesDeMuebles
{
	std::array<FProcMeshSection, SeccionesPorPlanta> Secciones;
};

// One box in the engine's units (cm): the assembly's box in mm, minus Origen (cm), in Color.
// A gabled box is its prism: the ridge along x at mid-y on its top, two slopes falling to its
// bottom at both y sides and two triangular ends; a gabled box cut under works keeps the part of
// the prism below its top. Texture coordinates run in metres along each face.
void caja_de_interior_en_arrays(FProcMeshSection& Seccion, const mulvo::escena::CajaDeInterior& Caja, const FVector& Origen, const FLinearColor& Color);

// Builds the storey's furniture into Malla and returns how many imported models it placed.
// OrigenMm is the building origin in the boxes' frame; AlturaDelSuelo may be empty (floor 0).
// Hechas, when given, are the box sections made beforehand (secciones_de_muebles with the same
// boxes and the boxes without an imported model): they are taken instead of made here.
int32 montar_muebles(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                     const FAlturaDeCaja& AlturaDelSuelo, FMueblesReales& Reales, FSeccionesDeMuebles* Hechas = nullptr);
// The same build for a box list of one group handed over whole (a house's rooms, a building's
// fixed parts): the group's boxes into Malla raised by the callback, the pieces with an imported
// model shown as models kept in Reales, and the owner's seats registered afresh.
inline int32 PonerCajasEnMalla(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Grupo, const FVector& OrigenMm,
                               const FAlturaDeCaja& Alza, FMueblesReales& Reales, FSeccionesDeMuebles* Hechas = nullptr)
{
	return montar_muebles(Malla, Cajas, Grupo, OrigenMm, Alza, Reales, Hechas);
}

// The boxes of the storey that Admitir accepts (all when empty) in linear colour, raised by their
// floor height, each in the section of its material; touches no engine object, so a worker can
// make them.
FSeccionesDeMuebles secciones_de_muebles(const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                                         const FAlturaDeCaja& AlturaDelSuelo, const std::function<bool(const mulvo::escena::CajaDeInterior&)>& Admitir);
// Puts them in the storey's sections of the component, each with its section material; the
// storey's slots left empty are cleared.
void poner_secciones_de_muebles(UProceduralMeshComponent* Malla, uint8 Planta, FSeccionesDeMuebles&& Secciones);
namespace mulvo::escena
{
	// The component built section by section from the grouped boxes, each section with the material of
	// its code / 2.
	inline void malla_por_secciones(UProceduralMeshComponent* Malla, uint8 Planta, FSeccionesDeMuebles&& Secciones)
	{
		poner_secciones_de_muebles(Malla, Planta, std::move(Secciones));
	}
}

// Every box of the storey that Admitir accepts, raised by its floor height, into the storey's
// sections of the component (solid boxes collide). Replaces what those sections held.
void montar_muebles_procedurales(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta,
                                 const FVector& OrigenMm, const FAlturaDeCaja& AlturaDelSuelo,
                                 const std::function<bool(const mulvo::escena::CajaDeInterior&)>& Admitir);
