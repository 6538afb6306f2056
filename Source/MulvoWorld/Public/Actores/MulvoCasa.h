#pragma once
// The player's house and the neighbours' houses.
#include "Framework/Actor.h"

class UBoxComponent;
class UPointLightComponent;
class UProceduralMeshComponent;

class AMulvoCasa : public AActor
{
	MULVO_CLASS(AMulvoCasa, AActor)
public:
	AMulvoCasa();
	~AMulvoCasa() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaPuerta = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaEscalera = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaMuebles = nullptr;
	TObjectPtr<UBoxComponent> Rampa = nullptr;
	TObjectPtr<UPointLightComponent> LuzInterior = nullptr;
};
