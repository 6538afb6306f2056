#pragma once
// The procedural body of a person, road vehicle, train car or machine. The body
// builder adds its pivots, meshes and lamps under the root.
#include "Framework/Actor.h"

#include <vector>

class UBoxComponent;
class UMaterialInstanceDynamic;
class UPoseableMeshComponent;
class UProceduralMeshComponent;
class UStaticMeshComponent;

namespace mulvo::escena
{
	struct RotuloDeTexto;
}

class AMulvoCuerpo : public AActor
{
	MULVO_CLASS(AMulvoCuerpo, AActor)
public:
	AMulvoCuerpo();
	~AMulvoCuerpo() override;

	USceneComponent* GetRaiz() const { return Raiz; }
	UProceduralMeshComponent* GetRotulos() const { return Rotulos; }

	// The boards a vehicle carries; the sign component is made on first use and reused.
	// An empty list, or signs switched off, leaves it as it was.
	void PonerRotulos(const std::vector<mulvo::escena::RotuloDeTexto>& Lineas);

	float Altura = 0.f; // the body's height, cm (views aim at half of it)

private:
	TObjectPtr<USceneComponent> Raiz = nullptr;
	TObjectPtr<UBoxComponent> CajaDeChoque = nullptr;
	TArray<TObjectPtr<USceneComponent>> Pivotes;
	TArray<TObjectPtr<UProceduralMeshComponent>> Mallas;
	TArray<TObjectPtr<UStaticMeshComponent>> Vestido;
	TObjectPtr<UPoseableMeshComponent> Fab = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> LucesFab;
	TObjectPtr<UProceduralMeshComponent> Llevado = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulos = nullptr;
	TObjectPtr<UPoseableMeshComponent> Persona = nullptr;
	TObjectPtr<UStaticMeshComponent> EnLaMano = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> Luces;
};
