#pragma once
// A life-milestone marker: a post with a light on top.
#include "Framework/Actor.h"

struct FProcMeshSection;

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
	// Shapes and lights the post for its kind; a kind outside the four gets a green post.
	void FijarTipo(EMulvoHitoTipo Tipo);
	// A square post of width Ancho, Alto high, standing on the actor's origin; no bottom face.
	void ConstruirPoste(const FLinearColor& Color, float Alto, float Ancho);

	EMulvoHitoTipo TipoDeHito = EMulvoHitoTipo::Via;

	// Four corners with one normal and colour; the two triangles face the normal.
	static void AnadirCara(FProcMeshSection& Seccion, const FVector (&Esquinas)[4], const FVector& Normal, const FLinearColor& Color);

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UPointLightComponent> Luz = nullptr;
};
