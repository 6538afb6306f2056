#pragma once
// The local lights a frame lights with: the point lights whose reach (their attenuation
// radius) touches the view, the nearest to the camera first, up to a fixed number.
#include "VistaDelMundo.h"

class UPointLightComponent;

struct FLucesLocales
{
	static constexpr int32 Maximo = 8; // what the mesh shader holds
	int32 Num = 0;
	float Posicion[Maximo * 3] = {}; // cm, relative to the camera
	float Color[Maximo * 3] = {};    // candela times the light's colour
	float Radio[Maximo] = {};        // cm
};

// The world's point lights shown, nearest first (ties in distance keep the list's order): at most
// Limite (clamped to 0..Maximo) of them, and besides those, below Maximo, every room's own lamp
// (bLuzPropia) that fits.
FLucesLocales LucesLocales(const TArray<const UPointLightComponent*>& Puntuales, const FCamaraDeDibujo& C, int32 Limite);
