#pragma once
// The fonts text is drawn and measured with: DejaVu Sans, regular and bold.
#include "CoreMinimal.h"

struct FSlateFontInfo;

// The size of a line of text in pixels, measured as the renderer draws it (an estimate of
// 0.6 em a character when the fonts are not installed).
FVector2D MedirTexto(const FString& Texto, const FSlateFontInfo& Fuente);
// A line of canvas text at scale 1 (16 pixels high) in the regular face, as the renderer
// draws it; 8 pixels a character when the font is not installed.
FVector2D MedirTextoDelLienzo(const FString& Texto);
// The DejaVu Sans font file of the style; empty when it is not installed.
const FString& RutaDeFuente(bool bNegrita);
