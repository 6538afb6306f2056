#pragma once
// The HUD of the main scene: the display, the map sheet, the minimap, notices,
// panels and the pause menu, drawn on the canvas every frame.
#include "Framework/Canvas.h"

class UTexture2D;

class AMulvoHudPrimeraEscena : public AHUD
{
	MULVO_CLASS(AMulvoHudPrimeraEscena, AHUD)
public:
	AMulvoHudPrimeraEscena();
	~AMulvoHudPrimeraEscena() override;

private:
	TObjectPtr<UTexture2D> TexturaCarta = nullptr;
	TObjectPtr<UTexture2D> TexturaNiebla = nullptr;
	TMap<FString, TObjectPtr<UTexture2D>> Miniaturas;
	TObjectPtr<UTexture2D> TexturaLogo = nullptr;
	TObjectPtr<UTexture2D> TexturaEmblema = nullptr;
	TObjectPtr<UTexture2D> TexturaPortada = nullptr;
};
