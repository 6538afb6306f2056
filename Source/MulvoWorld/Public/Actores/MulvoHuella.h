#pragma once
// A trace left in the world: a dug hole, a tree stump or a weather situation mark.
// Only the look-at trace finds it; the walker passes over it.
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"

class UBoxComponent;
class UProceduralMeshComponent;
namespace mulvo::escena::geo { struct MallaGeo; }

enum class EMulvoHuella : uint8 { Hoyo, Tocon, Situacion };

class AMulvoHuella : public AActor
{
	MULVO_CLASS(AMulvoHuella, AActor)
public:
	AMulvoHuella();
	~AMulvoHuella() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UBoxComponent* GetBloqueo() const { return Bloqueo; }
	// Shows the mark. A situation's box wraps its mesh for the look-at trace; a hole of radius
	// above 0 blocks the walker only; anything else has no blocking box.
	void Construir(EMulvoHuella Tipo, const mulvo::escena::geo::MallaGeo& Forma, float Radio);

	FMulvoGlobalCoord PosicionGlobal;
	int64 ClaveDeHoyo[2] = {0, 0};
	int64 IdDeTocon = 0;
	int32 IdDeSituacion = 0;
	EMulvoHuella TipoDeHuella = EMulvoHuella::Hoyo;

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UBoxComponent> Bloqueo = nullptr;
};
