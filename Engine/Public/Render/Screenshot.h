#pragma once
// The engine's screenshot request: asked for during a frame, written at its end
// by whoever draws the frame (the runner).
#include "CoreMinimal.h"

struct FPeticionDeCaptura
{
	FString Ruta;         // absolute
	int32 Ancho = 0;      // 0: the view's own size
	int32 Alto = 0;
	bool bConInterfaz = true;
};

class FScreenshotRequest
{
public:
	// A relative file name is taken inside the saved directory. With bAddFilenameSuffix a
	// number is added before the extension so that no existing file is overwritten.
	// A later request in the same frame replaces an earlier one.
	static void RequestScreenshot(const FString& Filename, bool bShowUI, bool bAddFilenameSuffix, int32 Ancho = 0, int32 Alto = 0);
	static bool IsScreenshotRequested();
	static const FString& GetFilename();
	static bool ShouldShowUI();
	static void Reset();
	// Takes the pending request, if any, and clears it.
	static bool Tomar(FPeticionDeCaptura& Peticion);
};
