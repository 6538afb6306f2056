#pragma once
// Village life: villagers, their cars and vans, benches and footpaths.
#include "Framework/Actor.h"

class AMulvoCuerpo;
class UProceduralMeshComponent;
class UStaticMeshComponent;

class AMulvoVida : public AActor
{
	MULVO_CLASS(AMulvoVida, AActor)
public:
	AMulvoVida();
	~AMulvoVida() override;
	// Shares the game mode's hour with the bodies' lamps.
	void Tick(float DeltaSeconds) override;
	// Destroys the villagers', cars' and vans' bodies and empties their lists.
	void VaciarCuerpos();

private:
	TArray<TObjectPtr<UStaticMeshComponent>> MallasDeBancos;
	TArray<TObjectPtr<UProceduralMeshComponent>> AsideroDeBancos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposSeres;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposVehiculos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposFurgonetas;
	TObjectPtr<UProceduralMeshComponent> Sendas = nullptr;
};
