#pragma once
// The player's twelve settings, with the values a fresh install starts from.
#include <cstdint>

struct AjustesDelJuego
{
	float Sensibilidad = 1.0f;  // mouse, 0.25-3.0
	int32_t InvertirY = 0;      // 0/1
	int32_t CampoDeVision = 90; // 60-110
	int32_t Calidad = 3;        // 0-4
	int32_t ModoDePantalla = 1; // 0 full screen, 1 windowed full screen, 2 windowed
	int32_t SincroniaVertical = 1;
	int32_t LimiteDeFotogramas = 0; // index into 0, 30, 60, 120, 144
	int32_t Minimapa = 1;
	int32_t Interfaz = 0;     // 0 contextual, 1 complete, 2 minimal
	int32_t TamanoAvisos = 0; // 0 "Normales", 1 "Grandes", 2 "Muy grandes"
	int32_t RitmoDelDia = 0;  // 0-1
	int32_t CambioManual = 0; // 0/1
};
