#pragma once
// A crate or sack holding a load: a box that simulates, with the load's mesh on it.
#include "Framework/Actor.h"

class UBoxComponent;
class UProceduralMeshComponent;

struct FLinearColor;
extern const FLinearColor ColorDePrevisualizacionValida, ColorDePrevisualizacionInvalida;

class AMulvoBulto : public AActor
{
	MULVO_CLASS(AMulvoBulto, AActor)
public:
	AMulvoBulto();
	~AMulvoBulto() override;

	UBoxComponent* GetCajaFisica() const { return CajaFisica; }
	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// Colours the placement preview: green where it can go, red where it cannot.
	void MarcarColocacion(bool bValida);
	// Up to three items side by side across, in layers of three; a simulating crate weighs its load.
	void PonerCarga(uint8 Tipo, int32 Numero, bool bSimular);
	// 0 or less removes the crate; otherwise rebuilds it where it stands.
	void FijarCantidad(int32 Numero);

	uint8 TipoDeCarga = 0;
	int32 Cantidad = 0;

private:
	TObjectPtr<UBoxComponent> CajaFisica = nullptr;
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
