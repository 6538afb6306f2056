// The bowling panel while a game is on: its lines in the panel of lines, and the aim line drawn
// on the lane in front of the player.
#include "MulvoHudPrimeraEscena.h"

#include "Framework/Canvas.h"
#include "Hogar/MulvoPlayerController.h"

void AMulvoHudPrimeraEscena::DibujarBolos(float W, float H, AMulvoPlayerController& PC)
{
	TArray<FString> Lineas;
	PC.TextoDeBolos(Lineas);
	if (Lineas.IsEmpty()) return;
	DibujarPanelDeLineas(Canvas, W, H, Lineas, 620, 0.1f, FLinearColor(0.95f, 0.95f, 1.f, 1.f));
	FVector Inicio, Fin;
	if (!Canvas || !PC.LineaDeTiroDeBolos(Inicio, Fin)) return;
	const FVector A = Project(Inicio), B = Project(Fin);
	if (A.Z <= 0.0 || B.Z <= 0.0) return;
	Canvas->DrawLine(FVector2D(A.X, A.Y), FVector2D(B.X, B.Y), FLinearColor(1.f, 0.85f, 0.2f, 0.9f), 3.f);
}
