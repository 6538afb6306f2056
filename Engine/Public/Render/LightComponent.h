#pragma once
// Lights as data: the sun and moon (directional), lamps (point) and the sky's
// ambient light, with the actors that carry them. The renderer reads them.
#include "Framework/Actor.h"

class ULightComponentBase : public USceneComponent
{
	MULVO_CLASS(ULightComponentBase, USceneComponent)
public:
	// Directional lights in lux, point lights in candela, the sky light as a scale of its colour.
	float Intensity = 1.f;
	FLinearColor LightColor = FLinearColor::White;
	bool CastShadows = true;
	void SetIntensity(float I) { Intensity = I; }
	// The colour is kept linear; bSRGB only says how the engine would quantise it.
	void SetLightColor(const FLinearColor& C, bool bSRGB = true) { (void)bSRGB; LightColor = C; }
	FLinearColor GetLightColor() const { return LightColor; }
	void SetCastShadows(bool b) { CastShadows = b; }
};

class ULightComponent : public ULightComponentBase
{
	MULVO_CLASS(ULightComponent, ULightComponentBase)
public:
	float ShadowAmount = 1.f;
	void SetShadowAmount(float A) { ShadowAmount = A; }
};

// Shines along the component's forward vector from infinitely far away.
class UDirectionalLightComponent : public ULightComponent
{
	MULVO_CLASS(UDirectionalLightComponent, ULightComponent)
public:
	UDirectionalLightComponent() { Intensity = 10.f; }
	float LightSourceAngle = 0.5357f;
	float LightSourceSoftAngle = 0.f;
	bool bAtmosphereSunLight = false;
	void SetLightSourceAngle(float A) { LightSourceAngle = A; }
	void SetLightSourceSoftAngle(float A) { LightSourceSoftAngle = A; }
	void SetAtmosphereSunLight(bool b) { bAtmosphereSunLight = b; }
};

// What a local light's Intensity is measured in.
enum class ELightUnits : uint8 { Unitless, Candelas, Lumens };

class UPointLightComponent : public ULightComponent
{
	MULVO_CLASS(UPointLightComponent, ULightComponent)
public:
	UPointLightComponent() { Intensity = 8.f; }
	ELightUnits IntensityUnits = ELightUnits::Candelas;
	void SetIntensityUnits(ELightUnits U) { IntensityUnits = U; }
	// The intensity as candela: a point light spreads its lumens over the whole sphere
	// (4 pi steradians); an unitless value is taken as it is.
	float IntensidadEnCandelas() const;
	float AttenuationRadius = 1000.f; // centimetres
	void SetAttenuationRadius(float R) { AttenuationRadius = R; }
	bool bUseInverseSquaredFalloff = true;
	// A room's own lamp (a house, a premises, a cockpit): always among the lights the picture lights
	// with, whatever number of other local lights the quality allows (r.LucesLocales).
	bool bLuzPropia = false;
};

// Ambient light from the sky: its colour from above, LowerHemisphereColor from below.
class USkyLightComponent : public ULightComponentBase
{
	MULVO_CLASS(USkyLightComponent, ULightComponentBase)
public:
	FLinearColor LowerHemisphereColor = FLinearColor::Black;
	bool bLowerHemisphereIsBlack = true;
	bool bRealTimeCapture = false;
	void SetLowerHemisphereColor(const FLinearColor& C) { LowerHemisphereColor = C; }
	void SetRealTimeCapture(bool b) { bRealTimeCapture = b; }
};

class ALight : public AActor
{
	MULVO_CLASS(ALight, AActor)
public:
	ULightComponent* GetLightComponent() const { return LightComponent; }

protected:
	ULightComponent* LightComponent = nullptr;
};

class ADirectionalLight : public ALight
{
	MULVO_CLASS(ADirectionalLight, ALight)
public:
	ADirectionalLight();
	UDirectionalLightComponent* GetComponent() const { return static_cast<UDirectionalLightComponent*>(LightComponent); }
};

class APointLight : public ALight
{
	MULVO_CLASS(APointLight, ALight)
public:
	APointLight();
	UPointLightComponent* PointLightComponent = nullptr;
};

class ASkyLight : public AActor
{
	MULVO_CLASS(ASkyLight, AActor)
public:
	ASkyLight();
	USkyLightComponent* GetLightComponent() const { return LightComponent; }

private:
	USkyLightComponent* LightComponent = nullptr;
};
