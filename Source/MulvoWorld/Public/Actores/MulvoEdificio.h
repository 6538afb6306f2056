#pragma once
// A village or city building; on a building site also its tower crane, the
// stockpile and the delivery lorry.
#include "Framework/Actor.h"

class AMulvoCuerpo;
class UProceduralMeshComponent;

class AMulvoEdificio : public AActor
{
	MULVO_CLASS(AMulvoEdificio, AActor)
public:
	AMulvoEdificio();
	~AMulvoEdificio() override;

	UProceduralMeshComponent* GetFija() const { return Fija; }

private:
	TObjectPtr<UProceduralMeshComponent> Fija = nullptr;
	TObjectPtr<USceneComponent> PivoteGrua = nullptr;
	TObjectPtr<UProceduralMeshComponent> Pluma = nullptr;
	TObjectPtr<USceneComponent> PivoteBrazo = nullptr;
	TObjectPtr<UProceduralMeshComponent> Brazo = nullptr;
	TObjectPtr<USceneComponent> Carro = nullptr;
	TObjectPtr<UProceduralMeshComponent> Cable = nullptr;
	TObjectPtr<UProceduralMeshComponent> Gancho = nullptr;
	TObjectPtr<UProceduralMeshComponent> PaletGancho = nullptr;
	TObjectPtr<UProceduralMeshComponent> Acopio = nullptr;
	TObjectPtr<AMulvoCuerpo> Camion = nullptr;
	TObjectPtr<UProceduralMeshComponent> PaletsCamion = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulo = nullptr;
};
