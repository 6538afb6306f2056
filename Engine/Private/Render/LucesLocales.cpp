#include "LucesLocales.h"

#include "Render/LightComponent.h"

#include <algorithm>

FLucesLocales LucesLocales(const TArray<const UPointLightComponent*>& Puntuales, const FCamaraDeDibujo& C, int32 Limite)
{
	FLucesLocales L;
	Limite = std::clamp(Limite, 0, FLucesLocales::Maximo);
	if (Limite == 0) return L;
	struct FCandidata { double Distancia; int32 Orden; const UPointLightComponent* Luz; FVector Donde; };
	TArray<FCandidata> Candidatas;
	for (const UPointLightComponent* P : Puntuales)
	{
		const float R = P->AttenuationRadius;
		const FLinearColor Color = P->LightColor * P->IntensidadEnCandelas();
		if (R <= 0.f || Color.R + Color.G + Color.B <= 0.f) continue;
		const FVector Donde = P->GetComponentLocation() - C.Posicion;
		// Culled by its reach: a light whose sphere lies wholly outside the view lights nothing seen.
		if (FueraDeVista(FBox(Donde - FVector(R), Donde + FVector(R)), C)) continue;
		Candidatas.Add({Donde.Size(), Candidatas.Num(), P, Donde});
	}
	std::sort(Candidatas.begin(), Candidatas.end(),
	          [](const FCandidata& A, const FCandidata& B) { return A.Distancia != B.Distancia ? A.Distancia < B.Distancia : A.Orden < B.Orden; });
	for (const FCandidata& K : Candidatas)
	{
		if (L.Num == Limite) break;
		const FLinearColor Color = K.Luz->LightColor * K.Luz->IntensidadEnCandelas();
		for (int32 I = 0; I < 3; ++I) L.Posicion[L.Num * 3 + I] = float(K.Donde[I]);
		L.Color[L.Num * 3 + 0] = Color.R;
		L.Color[L.Num * 3 + 1] = Color.G;
		L.Color[L.Num * 3 + 2] = Color.B;
		L.Radio[L.Num] = K.Luz->AttenuationRadius;
		++L.Num;
	}
	return L;
}
