#pragma once
// A life-milestone marker: a post with a light on top.
#include "Framework/Actor.h"

class UPointLightComponent;
class UProceduralMeshComponent;

enum class EMulvoHitoTipo : uint8 { Via, Asiento, Mirador, Campamento };

class AMulvoHitoVida : public AActor
{
	MULVO_CLASS(AMulvoHitoVida, AActor)
public:
	AMulvoHitoVida();
	~AMulvoHitoVida() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UPointLightComponent* GetLuz() const { return Luz; }

	EMulvoHitoTipo TipoDeHito = EMulvoHitoTipo::Via;

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UPointLightComponent> Luz = nullptr;
};
