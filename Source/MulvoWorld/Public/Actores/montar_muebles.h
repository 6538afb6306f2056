#pragma once
// A storey's furniture in a house's furniture mesh: boxes, or imported models
// standing in for them with the boxes kept as an invisible collision body; and the
// seats of the storey's pieces in the use-point registry.
#include "CoreMinimal.h"
#include "Objects/Object.h"
#include "Render/ProceduralMeshComponent.h"

#include <functional>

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

// A storey's two box sections (solid boxes collide), made and prepared on any thread.
struct FSeccionesDeMuebles
{
	FProcMeshSection Solidas, Sueltas;
};

// Builds the storey's furniture into Malla and returns how many imported models it placed.
// OrigenMm is the building origin in the boxes' frame; AlturaDelSuelo may be empty (floor 0).
// Hechas, when given, are the box sections made beforehand (secciones_de_muebles with the same
// boxes and the boxes without an imported model): they are taken instead of made here.
int32 montar_muebles(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                     const FAlturaDeCaja& AlturaDelSuelo, FMueblesReales& Reales, FSeccionesDeMuebles* Hechas = nullptr);

// The boxes of the storey that Admitir accepts (all when empty) as six-face boxes in linear
// colour, raised by their floor height; touches no engine object, so a worker can make them.
FSeccionesDeMuebles secciones_de_muebles(const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta, const FVector& OrigenMm,
                                         const FAlturaDeCaja& AlturaDelSuelo, const std::function<bool(const mulvo::escena::CajaDeInterior&)>& Admitir);
// Puts them in the storey's two sections of the component, with the boxes' material.
void poner_secciones_de_muebles(UProceduralMeshComponent* Malla, uint8 Planta, FSeccionesDeMuebles&& Secciones);

// Every box of the storey that Admitir accepts as a six-face box in linear colour, raised by
// its floor height, into the storey's two sections of the component (solid boxes collide).
// Replaces what those sections held.
void montar_muebles_procedurales(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Planta,
                                 const FVector& OrigenMm, const FAlturaDeCaja& AlturaDelSuelo,
                                 const std::function<bool(const mulvo::escena::CajaDeInterior&)>& Admitir);
