#pragma once
// A trace left in the world: a dug hole, a tree stump or a weather situation mark.
// Only the look-at trace finds it; the walker passes over it.
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"

class UBoxComponent;
class UProceduralMeshComponent;

enum class EMulvoHuella : uint8 { Hoyo, Tocon, Situacion };

class AMulvoHuella : public AActor
{
	MULVO_CLASS(AMulvoHuella, AActor)
public:
	AMulvoHuella();
	~AMulvoHuella() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UBoxComponent* GetBloqueo() const { return Bloqueo; }

	FMulvoGlobalCoord PosicionGlobal;
	int32 IdDeSituacion = 0;
	EMulvoHuella TipoDeHuella = EMulvoHuella::Hoyo;

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UBoxComponent> Bloqueo = nullptr;
};
