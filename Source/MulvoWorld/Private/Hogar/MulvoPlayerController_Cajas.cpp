// Box lists built into a procedural mesh, every box of a group accepted.
#include "Hogar/MulvoPlayerController.h"

#include "Actores/montar_muebles.h"

void AMulvoPlayerController::AccionConPermiso(UProceduralMeshComponent* Malla, const mulvo::escena::CajasDeInterior& Cajas, uint8 Grupo,
                                              const FVector& OrigenMm, const FAlturaDeCaja& Alza, FSeccionesDeMuebles* Hechas)
{
	if (!Malla) return;
	if (Hechas) poner_secciones_de_muebles(Malla, Grupo, std::move(*Hechas));
	else montar_muebles_procedurales(Malla, Cajas, Grupo, OrigenMm, Alza, {});
}
