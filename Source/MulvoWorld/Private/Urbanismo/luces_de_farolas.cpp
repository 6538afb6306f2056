/*
 * Lights the street lamps nearest to a point with a small fixed pool of point lights. The pool is
 * created once, dark and hidden; each later call moves its lights onto the nearest lamps and sets
 * their strength by the hour. Farolas and Punto must share the space of the lights' parent, since
 * positions are set as relative ones.
 */
#include "Urbanismo/luces_de_farolas.h"

#include "Framework/Actor.h"
#include "Render/LightComponent.h"
#include "Urbanismo/alumbrado.h"

#include <string>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Candelas = 800.f;
	}

	TArray<TObjectPtr<UPointLightComponent>> crear_luces_de_farolas(AActor* Dueno, USceneComponent* Padre)
	{
		TArray<TObjectPtr<UPointLightComponent>> Luces;
		for (int32 I = 0; I < LucesPorPoolDeFarolas; ++I)
		{
			UPointLightComponent* L = Dueno->CreateDefaultSubobject<UPointLightComponent>(FName(("Farola" + std::to_string(I)).c_str()));
			L->SetupAttachment(Padre);
			L->SetLightColor(FLinearColor(1.f, 0.72f, 0.42f, 1.f), true);
			L->SetAttenuationRadius(1800.f);
			L->SetCastShadows(false);
			L->SetIntensity(0.f);
			L->SetVisibility(false, false);
			Luces.Add(L);
		}
		return Luces;
	}

	void encender_luces_de_farolas(const TArray<TObjectPtr<UPointLightComponent>>& Luces, const std::vector<geo::Vector3f>& Farolas,
	                               double Hora, const geo::Vector3f& Punto)
	{
		const double Factor = Farolas.empty() ? 0.0 : factor_de_alumbrado(Hora);
		std::vector<size_t> Cercanas;
		if (Factor > 0.0) Cercanas = farolas_mas_cercanas(Farolas, Punto, size_t(Luces.Num()));
		for (int32 I = 0; I < Luces.Num(); ++I)
		{
			UPointLightComponent* L = Luces[I];
			if (!L) continue;
			// By day, or without lamps, Cercanas is empty and the whole pool is hidden. With three
			// lamps found, lights 0 to 2 shine and the rest go dark.
			if (size_t(I) < Cercanas.size())
			{
				const geo::Vector3f& F = Farolas[Cercanas[size_t(I)]];
				L->SetRelativeLocation(FVector(F.X, F.Y, F.Z));
				L->SetIntensity(Candelas * float(Factor));
				if (!L->IsVisible()) L->SetVisibility(true, false);
			}
			else if (L->IsVisible())
				L->SetVisibility(false, false);
		}
	}
}
