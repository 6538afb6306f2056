/*
 * A thin actor over one procedural mesh component, which takes its geometry through PonerMalla and
 * is lent out as a plain pointer by GetMalla.
 */
#pragma once
// The open parachute's canopy.
#include "Framework/Actor.h"

class UProceduralMeshComponent;
namespace mulvo::escena::geo { struct MallaGeo; }

class AMulvoCampana : public AActor
{
	MULVO_CLASS(AMulvoCampana, AActor)
public:
	AMulvoCampana();
	~AMulvoCampana() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// The canopy's new shape.
	void PonerMalla(const mulvo::escena::geo::MallaGeo& Forma);

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
