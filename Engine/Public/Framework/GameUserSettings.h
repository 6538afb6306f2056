#pragma once
// The player's engine settings: overall scalability, window mode and resolution, vertical
// sync and frame-rate limit. Set values wait until applied; the applied ones are what a
// window (when the runner opens one) and the frame pacing honour. They live in memory:
// saving only marks them as kept for this run.
#include "CoreMinimal.h"

namespace EWindowMode
{
	enum Type : uint8 { Fullscreen = 0, WindowedFullscreen = 1, Windowed = 2 };
}

struct FIntPoint
{
	int32 X = 0, Y = 0;
	FIntPoint() = default;
	FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	bool operator==(const FIntPoint& O) const { return X == O.X && Y == O.Y; }
};

class UGameUserSettings
{
public:
	// -1 when the quality groups are not all at one level.
	int32 GetOverallScalabilityLevel() const { return Escalabilidad; }
	void SetOverallScalabilityLevel(int32 Nivel);

	void SetFullscreenMode(EWindowMode::Type Modo) { ModoPedido = Modo; }
	EWindowMode::Type GetFullscreenMode() const { return ModoPedido; }
	// The mode the window is in now (the last applied one).
	EWindowMode::Type GetLastConfirmedFullscreenMode() const { return ModoAplicado; }

	FIntPoint GetDesktopResolution() const { return Escritorio; }
	void SetScreenResolution(FIntPoint Resolucion) { ResolucionPedida = Resolucion; }
	FIntPoint GetScreenResolution() const { return ResolucionPedida; }
	FIntPoint GetLastConfirmedScreenResolution() const { return ResolucionAplicada; }

	void SetVSyncEnabled(bool bSi) { bVsync = bSi; }
	bool IsVSyncEnabled() const { return bVsync; }
	// Frames per second, 0 for no limit.
	void SetFrameRateLimit(float Limite) { LimiteFps = Limite > 0.f ? Limite : 0.f; }
	float GetFrameRateLimit() const { return LimiteFps; }

	// The window mode and resolution take effect.
	void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	// Everything else takes effect (scalability, vertical sync, frame-rate limit). A scalability level
	// other than the one applied last sets its group of drawing settings (AplicarNivelDeCalidad); the
	// same level again leaves them, and any set by hand since, as they are.
	void ApplyNonResolutionSettings();
	// The level whose drawing settings were set last (3, the drawing's defaults, until one is applied).
	int32 EscalabilidadAplicada() const { return EscalabilidadDelDibujo; }
	void SaveSettings() { ++Guardados; }

	// ---- What the window and the runner read.
	// Each grows when its part is applied, and a window compares it with the one it last honoured: the
	// screen's (mode and resolution) only by ApplyResolutionSettings, the rest's (vertical sync, frame-rate
	// limit, scalability) only by ApplyNonResolutionSettings, so a quality level never touches the screen.
	uint32 VersionDeLaPantalla() const { return VersionDePantalla; }
	uint32 VersionDelResto() const { return VersionDeLoDemas; }
	// The window the program opened: its mode and size are the ones in force (set and applied), with no
	// new version, since that is what the screen already shows.
	void FijarPantallaAbierta(EWindowMode::Type Modo, FIntPoint Tamano);
	// A window is open: its mode is the screen's, and only the player changes it.
	bool HayPantalla() const { return bHayPantalla; }
	bool VsyncAplicada() const { return bVsyncAplicada; }
	float LimiteAplicado() const { return LimiteAplicadoFps; }
	int32 Guardados = 0;
	// The display the window opens on; headless it is 1920 x 1080.
	void FijarResolucionDelEscritorio(FIntPoint Resolucion);
	// Back to a fresh install's values (tests), the drawing's settings too when another level was applied.
	void Restablecer();

private:
	int32 Escalabilidad = 3;
	int32 EscalabilidadDelDibujo = 3;
	EWindowMode::Type ModoPedido = EWindowMode::WindowedFullscreen, ModoAplicado = EWindowMode::WindowedFullscreen;
	FIntPoint Escritorio{1920, 1080}, ResolucionPedida{1920, 1080}, ResolucionAplicada{1920, 1080};
	bool bVsync = true, bVsyncAplicada = true;
	float LimiteFps = 0.f, LimiteAplicadoFps = 0.f;
	uint32 VersionDePantalla = 0, VersionDeLoDemas = 0;
	bool bHayPantalla = false;
};
