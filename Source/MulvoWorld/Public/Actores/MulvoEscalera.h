#pragma once
// A ladder: a box the player climbs by, which the walker itself passes through, and its mesh.
#include "Framework/Actor.h"

class UBoxComponent;
class UProceduralMeshComponent;
struct FProcMeshSection;

class AMulvoEscalera : public AActor
{
	MULVO_CLASS(AMulvoEscalera, AActor)
public:
	AMulvoEscalera();
	~AMulvoEscalera() override;

	UBoxComponent* GetCaja() const { return Caja; }
	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// Colours the placement preview: green where it can go, red where it cannot.
	void MarcarValida(bool bValida);
	// Shapes a ladder of length L leaning 0.268 L forward; the actor's origin is the centre of its bounds.
	void Construir(float L, bool bSinColisionAlgo);
	// Kicked over once: it becomes a 7 kg physics body pushed away from the side it faces.
	void Caer(const FVector& Empuje);
	// Where a climber starts: in front of the foot, on the ground.
	FVector PuntoDeSubida() const;
	// A bar of square cross-section Ancho from P to Q.
	static void AnadirBarra(FProcMeshSection& Seccion, const FVector& P, const FVector& Q, float Ancho, const FLinearColor& Color);

	float Longitud = 200.f; // cm, until the builder sets it
	bool bSinColision = false;
	bool bCaida = false;

private:
	TObjectPtr<UBoxComponent> Caja = nullptr;
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
