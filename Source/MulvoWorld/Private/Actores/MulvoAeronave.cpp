#include "Actores/MulvoAeronave.h"

#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoAeronave, "MulvoAeronave")

AMulvoAeronave::AMulvoAeronave()
{
	PrimaryActorTick.bCanEverTick = true;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

void AMulvoAeronave::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Tiempo += DeltaSeconds;
	const float T = Tiempo;
	// The fourth value swings between 0 and 30, since the sine is raised by one before it is
	// scaled by 15.
	if (EnExposicion)
		MoverSuperficies(std::sin(1.3f * T), std::sin(0.9f * T), std::cos(0.7f * T), 15.f * (std::sin(1.3f * T) + 1.f), 1.f, 0.35f);
	// Two turns a second at idle, 27 at full throttle. Kept within one turn: an ever-growing
	// float would soon step by whole degrees.
	AnguloDeHelice = std::fmod(AnguloDeHelice + (Regimen * 25.f + 2.f) * DeltaSeconds * 360.f, 360.f);
	if (AnguloDeHelice < 0.f) AnguloDeHelice += 360.f;
	for (int32 I = 0; I < Piezas.Num() && I < TiposDePieza.Num(); ++I)
	{
		if (TiposDePieza[I] != 7 || !Piezas[I]) continue;
		// A missing or zero axis leaves the part unturned, as no rotation can be built from it.
		const FVector Eje = EjesDePieza.IsValidIndex(I) ? EjesDePieza[I].GetSafeNormal() : FVector();
		if (Eje.IsNearlyZero()) continue;
		Piezas[I]->SetRelativeRotation(FQuat(Eje, FMath::DegreesToRadians(double(AnguloDeHelice))));
	}
	// Type 3 is lit for the first 0.12 s of each second; type 4 flashes twice in each 1.2 s, at 0
	// to 0.05 and 0.15 to 0.2.
	const float Destello = std::fmod(T, 1.f), Estrobo = std::fmod(T, 1.2f);
	for (int32 I = 0; I < Luces.Num() && I < TiposDeLuz.Num(); ++I)
	{
		if (!Luces[I]) continue;
		if (TiposDeLuz[I] == 3) Luces[I]->SetIntensity(Destello < 0.12f ? 400.f : 0.f);
		else if (TiposDeLuz[I] == 4) Luces[I]->SetIntensity(Estrobo < 0.05f || (Estrobo > 0.15f && Estrobo < 0.2f) ? 2000.f : 0.f);
	}
}

void AMulvoAeronave::MostrarCabina(bool bDentro)
{
	for (int32 I = 0; I < Piezas.Num() && I < TiposDePieza.Num(); ++I)
		if (TiposDePieza[I] == 0 && Piezas[I]) Piezas[I]->SetVisibility(!bDentro, true);
	for (USceneComponent* C : {static_cast<USceneComponent*>(Cabina), static_cast<USceneComponent*>(Esferas)})
		if (C) C->SetVisibility(bDentro, true);
	for (const TArray<TObjectPtr<USceneComponent>>* Lista : {&PivotesPalanca, &PiezasDeMando})
		for (USceneComponent* C : *Lista)
			if (C) C->SetVisibility(bDentro, true);
}

void AMulvoAeronave::MoverSuperficies(float, float, float, float, float, float)
{
	// The moving surfaces come with the aircraft's builder.
}

AMulvoAeronave::~AMulvoAeronave() = default;
