#include "LucesLocales.h"

#include "Render/LightComponent.h"

#include <algorithm>

FLucesLocales LucesLocales(const TArray<const UPointLightComponent*>& Puntuales, const FCamaraDeDibujo& C, int32 Limite)
{
	FLucesLocales L;
	Limite = std::clamp(Limite, 0, FLucesLocales::Maximo);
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
	// Every light allowed: the nearest that fit, whatever they are. Fewer: the rooms' own lamps all go in
	// (the nearest that fit), and of the others the nearest Limite in the room left.
	int32 Propias = 0;
	if (Limite < FLucesLocales::Maximo)
		for (const FCandidata& K : Candidatas) Propias += K.Luz->bLuzPropia ? 1 : 0;
	Propias = std::min(Propias, FLucesLocales::Maximo);
	const int32 Otras = Limite < FLucesLocales::Maximo ? std::min(Limite, FLucesLocales::Maximo - Propias) : FLucesLocales::Maximo;
	int32 PropiasTomadas = 0, OtrasTomadas = 0;
	for (const FCandidata& K : Candidatas)
	{
		if (L.Num == FLucesLocales::Maximo) break;
		if (Limite < FLucesLocales::Maximo)
		{
			int32& Tomadas = K.Luz->bLuzPropia ? PropiasTomadas : OtrasTomadas;
			if (Tomadas == (K.Luz->bLuzPropia ? Propias : Otras)) continue;
			++Tomadas;
		}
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
