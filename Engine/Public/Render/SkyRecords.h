#pragma once
// The rest of the sky as data: height fog, the sky atmosphere and the
// post-process volume that holds the exposure settings.
#include "Framework/Actor.h"

// Fog whose density falls off with height above the component.
class UExponentialHeightFogComponent : public USceneComponent
{
	MULVO_CLASS(UExponentialHeightFogComponent, USceneComponent)
public:
	// Extinction per metre at the component's height; it halves every 10 m / FogHeightFalloff above it.
	float FogDensity = 0.02f;
	FLinearColor FogInscatteringColor{0.447f, 0.638f, 1.0f, 1.0f};
	float FogHeightFalloff = 0.2f;
	void SetFogDensity(float D) { FogDensity = D; }
	void SetFogInscatteringColor(const FLinearColor& C) { FogInscatteringColor = C; }
	void SetFogHeightFalloff(float F) { FogHeightFalloff = F; }
};

class AExponentialHeightFog : public AActor
{
	MULVO_CLASS(AExponentialHeightFog, AActor)
public:
	AExponentialHeightFog();
	UExponentialHeightFogComponent* GetComponent() const { return Componente; }

private:
	UExponentialHeightFogComponent* Componente = nullptr;
};

class USkyAtmosphereComponent : public USceneComponent
{
	MULVO_CLASS(USkyAtmosphereComponent, USceneComponent)
};

class ASkyAtmosphere : public AActor
{
	MULVO_CLASS(ASkyAtmosphere, AActor)
public:
	ASkyAtmosphere();
	USkyAtmosphereComponent* GetComponent() const { return Componente; }

private:
	USkyAtmosphereComponent* Componente = nullptr;
};

struct FPostProcessSettings
{
	// Lowest exposure the automatic exposure may choose, in EV100: higher keeps nights darker.
	bool bOverride_AutoExposureMinBrightness = false;
	float AutoExposureMinBrightness = -10.f;
	// Highest exposure it may choose, in EV100: a room lit by its own lamps keeps one exposure whatever the sky.
	bool bOverride_AutoExposureMaxBrightness = false;
	float AutoExposureMaxBrightness = 20.f;
};

class APostProcessVolume : public AActor
{
	MULVO_CLASS(APostProcessVolume, AActor)
public:
	FPostProcessSettings Settings;
	bool bUnbound = false; // applies everywhere, not only inside the volume
	bool bEnabled = true;
};
