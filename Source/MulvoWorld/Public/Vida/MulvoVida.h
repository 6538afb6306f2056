#pragma once
// Village life: villagers, their cars and vans, benches and footpaths.
#include "Framework/Actor.h"
#include "Vida/vecinos.h"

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
	// The footpath between the nodes of two village places (indices in the place list), in walking
	// order, engine units; empty when either has no node or no route joins them.
	void CaminoEntre(TArray<FVector>& Camino, int32 Desde, int32 Hasta) const;

	// The villagers whose body lies within the radius (cm, across the ground) of the point.
	struct FVecinoCercano { int32 Indice = -1; AActor* Cuerpo = nullptr; };
	void VecinosCerca(double X, double Y, double Radio, TArray<FVecinoCercano>& Salida) const;
	// "Name Surname (role, age)", or "Name (role)" without a surname; empty for an index outside the village.
	FString DescribirVecino(int32 Indice) const;
	// The villager's body turns to the point for that long (while it has a body).
	void MirarA(int32 Indice, const FVector& Punto, float Segundos);

	// The village's population of the day: its households and footpaths (mm, the engine frame).
	mulvo::escena::PoblacionDelPueblo Poblacion;

private:
	TArray<TObjectPtr<UStaticMeshComponent>> MallasDeBancos;
	TArray<TObjectPtr<UProceduralMeshComponent>> AsideroDeBancos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposSeres;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposVehiculos;
	TArray<TObjectPtr<AMulvoCuerpo>> CuerposFurgonetas;
	TObjectPtr<UProceduralMeshComponent> Sendas = nullptr;
};
