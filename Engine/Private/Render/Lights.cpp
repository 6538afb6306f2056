/*
 * Gives the light, fog and sky actors their components and converts a point light's intensity to
 * candelas. Each actor constructor makes one named default subobject and then sets it as the root,
 * so the component has to exist before that assignment.
 */
#include "Render/LightComponent.h"
#include "Render/SkyRecords.h"

IMPLEMENT_MULVO_CLASS(ULightComponentBase, "LightComponentBase")
IMPLEMENT_MULVO_CLASS(ULightComponent, "LightComponent")
IMPLEMENT_MULVO_CLASS(UDirectionalLightComponent, "DirectionalLightComponent")
IMPLEMENT_MULVO_CLASS(UPointLightComponent, "PointLightComponent")
IMPLEMENT_MULVO_CLASS(USkyLightComponent, "SkyLightComponent")
IMPLEMENT_MULVO_CLASS(ALight, "Light")
IMPLEMENT_MULVO_CLASS(ADirectionalLight, "DirectionalLight")
IMPLEMENT_MULVO_CLASS(APointLight, "PointLight")
IMPLEMENT_MULVO_CLASS(ASkyLight, "SkyLight")
IMPLEMENT_MULVO_CLASS(UExponentialHeightFogComponent, "ExponentialHeightFogComponent")
IMPLEMENT_MULVO_CLASS(AExponentialHeightFog, "ExponentialHeightFog")
IMPLEMENT_MULVO_CLASS(USkyAtmosphereComponent, "SkyAtmosphereComponent")
IMPLEMENT_MULVO_CLASS(ASkyAtmosphere, "SkyAtmosphere")
IMPLEMENT_MULVO_CLASS(APostProcessVolume, "PostProcessVolume")

ADirectionalLight::ADirectionalLight()
{
	LightComponent = CreateDefaultSubobject<UDirectionalLightComponent>(FName("LightComponent0"));
	RootComponent = LightComponent;
}

APointLight::APointLight()
{
	PointLightComponent = CreateDefaultSubobject<UPointLightComponent>(FName("LightComponent0"));
	// Both pointers refer to the same single component: one keeps the point light type, the other
	// serves code that handles lights in general.
	LightComponent = PointLightComponent;
	RootComponent = LightComponent;
}

ASkyLight::ASkyLight()
{
	LightComponent = CreateDefaultSubobject<USkyLightComponent>(FName("SkyLightComponent0"));
	RootComponent = LightComponent;
}

AExponentialHeightFog::AExponentialHeightFog()
{
	Componente = CreateDefaultSubobject<UExponentialHeightFogComponent>(FName("HeightFogComponent0"));
	RootComponent = Componente;
}

ASkyAtmosphere::ASkyAtmosphere()
{
	// Unlike the other subobject names here, this one has no trailing 0.
	Componente = CreateDefaultSubobject<USkyAtmosphereComponent>(FName("SkyAtmosphereComponent"));
	RootComponent = Componente;
}

float UPointLightComponent::IntensidadEnCandelas() const
{
	// Lumens are spread evenly over the full sphere of 4π steradians, so 1000 lumens give about
	// 79.6 candelas; a value in any other unit is returned unchanged.
	return IntensityUnits == ELightUnits::Lumens ? Intensity / (4.f * 3.14159265358979f) : Intensity;
}
