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
