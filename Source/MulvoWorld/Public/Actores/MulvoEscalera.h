#pragma once
// A ladder: a box the player climbs by, which the walker itself passes through, and its mesh.
#include "Framework/Actor.h"

class UBoxComponent;
class UProceduralMeshComponent;

class AMulvoEscalera : public AActor
{
	MULVO_CLASS(AMulvoEscalera, AActor)
public:
	AMulvoEscalera();
	~AMulvoEscalera() override;

	UBoxComponent* GetCaja() const { return Caja; }
	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// Colours the placement preview: green where it can go, red where it cannot.
	void MarcarColocacion(bool bValida);

	float Longitud = 200.f; // cm, until the builder sets it
	bool bSinColision = false;

private:
	TObjectPtr<UBoxComponent> Caja = nullptr;
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
