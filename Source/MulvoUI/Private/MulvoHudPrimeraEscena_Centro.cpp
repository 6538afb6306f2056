// The centre of the world overlay: the placing verdict, the throw's charge and the walker's breath.
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoHudPrimeraEscena.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	FLinearColor PanelOscuro(float Alfa) { return FLinearColor(0.045f, 0.06f, 0.085f, Alfa); }
}

// Three independent notices, each shown when it has something to tell; an open menu hides them
// all.
void AMulvoHudPrimeraEscena::DibujarCentro(float W, float H, AMulvoPlayerController& PC)
{
	if (PC.MenuAbierto) return;
	const float M = H * 0.5f;
	if (const FString Colocar = PC.TextoDeColocar(); !Colocar.IsEmpty())
	{
		// The refusal is recognised by the opening words of the controller's text, so rewording
		// that text also changes the dot's colour.
		const bool bRojo = Colocar.StartsWith("Ahi no", ESearchCase::IgnoreCase);
		// The 46 px are 30 before the text, where the dot sits, and 16 after it.
		const float E = AnchoDeTexto(Canvas, Colocar, 0.92f) + 46.f, X = (W - E) * 0.5f;
		CajaRedondeada(Canvas, X, M - 66.f, E, 30.f, 15.f, PanelOscuro(0.84f));
		CajaRedondeada(Canvas, X + 12.f, M - 56.f, 10.f, 10.f, 5.f, bRojo ? FLinearColor(0.95f, 0.35f, 0.25f, 1.f) : ColorHecho);
		TextoConSombra(X + 30.f, M - 60.f, Colocar, ColorCrema, 0.92f);
	}
	// A negative charge means no throw is being prepared; zero already shows the empty box.
	if (const float K = PC.CargaDelLanzamiento(); K >= 0.f)
	{
		const float X = (W - 140.f) * 0.5f;
		CajaRedondeada(Canvas, X - 3.f, M + 23.f, 146.f, 11.f, 5.5f, PanelOscuro(0.84f));
		BarraDeNivel(Canvas, X, M + 26.f, K * 140.f, 5.f, 0.f, K, 1.f);
	}
	const AMulvoExplorador* E = Cast<AMulvoExplorador>(PC.GetPawn());
	// Hidden while driving, with practically full breath, or when the pawn is not a walker and the
	// cast gives null.
	if (E && !PC.Conduciendo && E->Aguante < 0.999)
	{
		const float X = (W - 200.f) * 0.5f, S = float(std::clamp(E->Aguante, 0.0, 1.0));
		CajaRedondeada(Canvas, X - 3.f, H - 107.f, 206.f, 12.f, 6.f, PanelOscuro(0.84f));
		if (E->SinAliento) CajaRedondeada(Canvas, X, H - 104.f, S * 200.f, 6.f, 3.f, FLinearColor(0.9f, 0.3f, 0.2f, 0.95f));
		else BarraDeNivel(Canvas, X, H - 104.f, S * 200.f, 6.f, 0.f, 0.35f, 1.f);
	}
}
