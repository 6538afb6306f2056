#pragma once
// A camera: where the player's view is drawn from. Data only; the renderer reads it.
#include "Framework/Components.h"

class UCameraComponent : public USceneComponent
{
	MULVO_CLASS(UCameraComponent, USceneComponent)
public:
	// Horizontal field of view in degrees.
	float FieldOfView = 90.f;
	// Look along the owning pawn's control rotation instead of the component's own.
	bool bUsePawnControlRotation = false;
	void SetFieldOfView(float Grados) { FieldOfView = Grados; }
};
