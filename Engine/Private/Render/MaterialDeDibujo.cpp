#include "MaterialDeDibujo.h"

#include "Render/Texture.h"

#include <algorithm>

namespace
{
	// The texture parameters a base colour is read from, first found wins.
	const FName NombresDeTextura[] = {FName("Textura"), FName("Albedo"), FName("AlbedoReal"), FName("BaseColor"), FName("Atlas")};
}

FMaterialDeDibujo LeerMaterial(const UMaterialInterface* M)
{
	static const FName Color("Color"), ColorEmisivo("ColorEmisivo"), Intensidad("Intensidad"), Encendido("Encendido"), Opacidad("Opacidad");
	if (!M) M = UMaterial::GetDefaultMaterial();
	FMaterialDeDibujo D;
	D.Base = M->ColorBase;
	M->GetVectorParameterValue(Color, D.Base);
	float O = 1.f;
	if (M->GetScalarParameterValue(Opacidad, O)) D.Base.A *= O;
	D.bVertice = M->bUsaColorDeVertice;
	D.bDosCaras = M->bDosCaras;
	for (const FName& N : NombresDeTextura)
	{
		UTexture* T = nullptr;
		if (M->GetTextureParameterValue(N, T) && T)
		{
			D.Textura = Cast<UTexture2D>(T);
			if (D.Textura) break;
		}
	}
	// The surface masters' tint and tiling, and the ground's detail: its grass texture shades the
	// vertex colours, brought to a mean of 1 by the texture's own mean luminance.
	static const FName Tinte("Tinte"), Tiling("Tiling"), AlbedoDetalle("AlbedoDetalle"), MediaHierba("MediaHierba");
	FLinearColor T;
	if (M->GetVectorParameterValue(Tinte, T)) D.Base = FLinearColor(D.Base.R * T.R, D.Base.G * T.G, D.Base.B * T.B, D.Base.A);
	float Repeticion = 1.f;
	if (M->GetScalarParameterValue(Tiling, Repeticion) && Repeticion > 0.f && Repeticion < 1e6f) D.Repeticion = Repeticion;
	if (!D.Textura)
	{
		UTexture* Detalle = nullptr;
		float Media = 0.f;
		if (M->GetTextureParameterValue(AlbedoDetalle, Detalle) && Detalle && M->GetScalarParameterValue(MediaHierba, Media) && Media > 1e-4f)
			if ((D.Textura = Cast<UTexture2D>(Detalle))) D.Detalle = 1.f / Media;
	}
	// The ground's cover of snow or standing water: its colour over the level faces, by its share.
	static const FName Cubierta("Cubierta"), AlbedoCubierta("AlbedoCubierta");
	float C = 0.f;
	FLinearColor CC;
	if (M->GetScalarParameterValue(Cubierta, C) && C > 0.f && M->GetVectorParameterValue(AlbedoCubierta, CC))
	{
		D.Cubierta = std::min(C, 1.f);
		D.ColorCubierta = CC;
	}
	D.Modo = M->GetBlendMode();
	D.Corte = M->OpacityMaskClipValue;
	// A glow: its own colour when given, else the base colour; "Intensidad" (lamps, lenses) or
	// "Encendido" (lit signs and panels) scales either, and an emissive material without them
	// glows at 1. A light that is off sets its scale to 0.
	float Fuerza = 0.f;
	const bool bIntensidad = M->GetScalarParameterValue(Intensidad, Fuerza) || M->GetScalarParameterValue(Encendido, Fuerza);
	FLinearColor E;
	if (M->GetVectorParameterValue(ColorEmisivo, E))
	{
		const float F = bIntensidad ? Fuerza : 1.f;
		D.Emisivo = FLinearColor(E.R * F, E.G * F, E.B * F, 1.f);
	}
	else if (M->bEmisivo || bIntensidad)
	{
		const float F = bIntensidad ? Fuerza : 1.f;
		D.Emisivo = FLinearColor(F, F, F, 1.f);
		D.bEmisivoDeBase = true;
	}
	D.Emisivo.R = std::max(D.Emisivo.R, 0.f);
	D.Emisivo.G = std::max(D.Emisivo.G, 0.f);
	D.Emisivo.B = std::max(D.Emisivo.B, 0.f);
	return D;
}
