#pragma once
// Street and roadside dressing: roadway, sidewalks, furniture, works, signage and fences.
#include "Framework/Actor.h"

class UHierarchicalInstancedStaticMeshComponent;
class UMaterialInstanceDynamic;
class UProceduralMeshComponent;

class AMulvoUrbanismo : public AActor
{
	MULVO_CLASS(AMulvoUrbanismo, AActor)
public:
	AMulvoUrbanismo();
	~AMulvoUrbanismo() override;

private:
	TObjectPtr<UProceduralMeshComponent> Calzada = nullptr;
	TObjectPtr<UProceduralMeshComponent> Aceras = nullptr;
	TObjectPtr<UProceduralMeshComponent> Mobiliario = nullptr;
	TObjectPtr<UProceduralMeshComponent> Obra = nullptr;
	TObjectPtr<UProceduralMeshComponent> Apisonadora = nullptr;
	TObjectPtr<UProceduralMeshComponent> Senalizacion = nullptr;
	TObjectPtr<UProceduralMeshComponent> Vallas = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> LentesDeSemaforo;
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Reales;
};
