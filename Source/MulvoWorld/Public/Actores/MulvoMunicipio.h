#pragma once
// The meshes of a municipality, near and far; also the plain holder of views and rooms.
#include "Framework/Actor.h"

class UHierarchicalInstancedStaticMeshComponent;
class UMaterialInstanceDynamic;
class UProceduralMeshComponent;

class AMulvoMunicipio : public AActor
{
	MULVO_CLASS(AMulvoMunicipio, AActor)
public:
	AMulvoMunicipio();
	~AMulvoMunicipio() override;

	UProceduralMeshComponent* GetCerca() const { return Cerca; }
	// Collision cooked at once: a room rebuilt under the player's feet must be solid at once.
	void CercaSinCocinadoAsincrono();

	int32 MesDeLaMalla = -1;               // game month of the last build; -1 never built
	double PosicionAlConstruir[2] = {0, 0}; // the player relative to the town centre at the last build, cm
	int32 RebasesAlConstruir = -1;         // the game mode's origin moves at the last build
	bool ConstruidoDeLejos = false;
	int64 CentroDelMunicipio[2] = {0, 0};  // mm
	int64 RadioDelMunicipio = 0;           // mm
	int32 NumeroDeSenales = 0;

	// Runs the traffic lights of its lenses.
	void Tick(float DeltaSeconds) override;

private:
	TObjectPtr<UProceduralMeshComponent> Senales = nullptr;
	TObjectPtr<UProceduralMeshComponent> Asfalto = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> Lentes;
	TObjectPtr<UMaterialInstanceDynamic> MaterialAsfalto = nullptr;
	TObjectPtr<UProceduralMeshComponent> Cerca = nullptr;
	TObjectPtr<UProceduralMeshComponent> Lejos = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulos = nullptr;
	TObjectPtr<UProceduralMeshComponent> Pintura = nullptr;
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Coches;
};
