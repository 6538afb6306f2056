// The information panels of the world overlay: the one panel open at a time,
// drawn as a titled box of text lines in the middle of the screen.
#include "MulvoHudPrimeraEscena.h"

#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

void AMulvoHudPrimeraEscena::DibujarPaneles(float W, float H, AMulvoPlayerController& PC)
{
	if (PC.bEmpresaAbierta) return DibujarPanelDeEmpresa(W, H, PC);
	if (PC.JugandoALosBolos) return DibujarBolos(W, H, PC);
	// The store and the shed: title first, key legend last.
	TArray<FString> Lineas;
	if (PC.bFerreteriaAbierta)
	{
		PC.TextoDeFerreteria(Lineas);
		return DibujarPanelDeLineas(Canvas, W, H, Lineas, 1040, 0.3f, FLinearColor(0.93f, 1.f, 0.93f, 1.f));
	}
	if (PC.bCobertizoAbierto)
	{
		PC.TextoDelCobertizo(Lineas);
		return DibujarPanelDeLineas(Canvas, W, H, Lineas, 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	}
	if (PC.bMostradorAbierto)
	{
		Lineas = PC.LineasDeMostrador();
		return DibujarPanelDeLineas(Canvas, W, H, Lineas, 900, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	}
	if (PC.bContenedoresAbierto)
	{
		Lineas = PC.LineasDeContenedor();
		return DibujarPanelDeLineas(Canvas, W, H, Lineas, 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	}
	if (PC.bTrabajoAbierto)
	{
		Lineas = PC.LineasDeTrabajo();
		return DibujarPanelDeLineas(Canvas, W, H, Lineas, 1100, 0.3f, FLinearColor(0.93f, 0.96f, 1.f, 1.f));
	}
	if (PC.bConcesionarioAbierto) return DibujarConcesionario(W, H, PC);
	if (PC.bVentasDePisosAbierto) DibujarVentasDePisos(W, H, PC);
}

void AMulvoHudPrimeraEscena::DibujarPanelDeMochila(float W, float H, AMulvoPlayerController& PC)
{
	DibujarCinturonYRueda(W, H, PC);
	if (!PC.bMochilaAbierta) return;
	const TArray<FString> Lineas = PC.LineasDeMochila();
	DibujarPanelDeLineas(Canvas, W, H, Lineas, 720, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
}

// The flat sales of the village's block.
void AMulvoHudPrimeraEscena::DibujarVentasDePisos(float W, float H, AMulvoPlayerController& PC)
{
	const TArray<FString> Lineas = PC.TextoDeVentasDePisos();
	if (Lineas.Num() == 0) return;
	const float Ancho = std::min(W - 48.f, 880.f), Alto = 52.f + 20.f * float(Lineas.Num());
	const float X = (W - Ancho) * 0.5f, Y = std::max(24.f, (H - Alto) * 0.5f);
	DibujarFondoDePanel(X, Y, Ancho, Alto, ColorAmbar);
	TextoConSombra(X + 22, Y + 12, "PISOS EN VENTA", ColorAmbar, 0.78f);
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X + 22, Y + 40 + 20.f * float(I), Lineas[I], I == 0 ? ColorCrema : ColorSecundario, 0.8f);
}

// The dealership: its 23 offer and accessory lines and the selected one's terms, in smaller type to fit.
void AMulvoHudPrimeraEscena::DibujarConcesionario(float W, float H, AMulvoPlayerController& PC)
{
	const TArray<FString> Lineas = PC.TextoDelConcesionario();
	if (Lineas.Num() == 0) return;
	const float Paso = std::clamp((H - 60.f) / float(Lineas.Num() + 1), 10.f, 20.f), Escala = std::min(0.8f, Paso / 22.f);
	const float Ancho = std::min(W - 48.f, 1000.f), Alto = 24.f + Paso * float(Lineas.Num());
	const float X = (W - Ancho) * 0.5f, Y = std::max(8.f, (H - Alto) * 0.5f);
	DibujarFondoDePanel(X, Y, Ancho, Alto, ColorAmbar);
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X + 22, Y + 12 + Paso * float(I), PC.TextoParaElMando(Lineas[I]), I == 0 ? ColorAmbar : ColorCrema, Escala);
}
