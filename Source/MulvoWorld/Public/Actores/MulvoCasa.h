#pragma once
// The player's house and the neighbours' houses.
#include "Framework/Actor.h"

class UBoxComponent;
class UMaterialInstanceDynamic;
class UPointLightComponent;
class UProceduralMeshComponent;

class AMulvoCasa : public AActor
{
	MULVO_CLASS(AMulvoCasa, AActor)
public:
	AMulvoCasa();
	~AMulvoCasa() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	UProceduralMeshComponent* GetMallaPuerta() const { return MallaPuerta; }
	// Collision cooked at once, so that what the house's build makes is solid when it returns.
	void MallaSinCocinadoAsincrono();

	// The house's measures (cm) and its door.
	float Ancho = 800.f, Fondo = 600.f, AltoDeMuro = 280.f, AnchoDePuerta = 160.f, AltoDePuerta = 210.f, NivelDelSuelo = 140.f,
	      GrosorDeMuro = 25.f, FinDeEscalera = 600.f;
	int32 IndiceDeCasa = 0;
	bool TieneFamilia = true;
	bool PuertaCerrada = false;
	float AnguloDePuerta = 0.f;
	float AnguloObjetivo = 0.f;

	// Door commands: each wakes the tick, which swings the door there and sleeps again.
	void AbrirPuerta();
	// Ajar when shut, shut when ajar.
	void EntornarPuerta();
	void CerrarPuerta();
	// The door leaf and handle at the current angle; the door blocks only when nearly shut.
	void ActualizarPuerta();
	void Tick(float DeltaSeconds) override;

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaPuerta = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaEscalera = nullptr;
	TObjectPtr<UProceduralMeshComponent> MallaMuebles = nullptr;
	TObjectPtr<UBoxComponent> Rampa = nullptr;
	TObjectPtr<UPointLightComponent> LuzInterior = nullptr;
	// Made once: the door is rebuilt every frame while it swings.
	UMaterialInstanceDynamic* MaterialPuerta = nullptr;
};
