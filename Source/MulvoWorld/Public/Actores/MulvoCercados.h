#pragma once
// The fences around the home village, all in one mesh.
#include "Framework/Actor.h"

class UProceduralMeshComponent;
namespace mulvo::escena::geo { struct MallaGeo; }

class AMulvoCercados : public AActor
{
	MULVO_CLASS(AMulvoCercados, AActor)
public:
	AMulvoCercados();
	~AMulvoCercados() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// Stone, weathered wood, galvanised and dark metal, one section each; only the stone collides.
	void Construir(const mulvo::escena::geo::MallaGeo& Piedra, const mulvo::escena::geo::MallaGeo& Madera,
	               const mulvo::escena::geo::MallaGeo& Galvanizado, const mulvo::escena::geo::MallaGeo& Oscuro);

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
