// The information panels of the world overlay: the one panel open at a time,
// drawn as a titled box of text lines in the middle of the screen.
#include "MulvoHudPrimeraEscena.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

void AMulvoHudPrimeraEscena::DibujarPaneles(float W, float H, AMulvoPlayerController& PC)
{
	// The owner panels, one open at a time, in the table's order; each owner writes its lines.
	const auto Panel = [&](const TArray<FString>& Lineas, float Ancho, float Fraccion, FLinearColor Color) {
		DibujarPanelDeLineas(Canvas, W, H, Lineas, Ancho, Fraccion, Color);
	};
	TArray<FString> Lineas;
	if (PC.bVentasDePisosAbierto) DibujarVentasDePisos(W, H, PC);
	else if (PC.bConcesionarioAbierto) DibujarConcesionario(W, H, PC);
	else if (PC.bFerreteriaAbierta)
	{
		PC.TextoDeFerreteria(Lineas);
		Panel(Lineas, 1040, 0.3f, FLinearColor(0.93f, 1.f, 0.93f, 1.f));
	}
	else if (PC.JugandoALosBolos) DibujarBolos(W, H, PC);
	else if (PC.bMostradorAbierto) Panel(PC.LineasDeMostrador(), 900, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	else if (PC.bCatastroAbierto) Panel(PC.LineasDeCatastro(), 1000, 0.3f, FLinearColor(1.f, 0.98f, 0.92f, 1.f));
	else if (PC.bContenedoresAbierto) Panel(PC.LineasDeContenedor(), 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	else if (PC.bCobertizoAbierto)
	{
		PC.TextoDelCobertizo(Lineas);
		Panel(Lineas, 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	}
	else if (PC.bBienesAbierto) Panel(PC.LineasDeBienes(), 1000, 0.3f, FLinearColor(0.95f, 1.f, 0.95f, 1.f));
	else if (PC.bAyuntamientoAbierto || PC.PanelDelAyuntamiento)
	{
		UWorld* Mundo = GetWorld();
		if (AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr)
			Panel(Modo->TextoDelAyuntamiento(), 1040, 0.3f, FLinearColor(0.95f, 0.95f, 1.f, 1.f));
	}
	else if (PC.bTrabajoAbierto) Panel(PC.LineasDeTrabajo(), 1060, 0.3f, FLinearColor(1.f, 0.97f, 0.92f, 1.f));
	else if (PC.bEmpresaAbierta) DibujarPanelDeEmpresa(W, H, PC);
	if (PC.bGuiaAbierta && PC.Curso())
	{
		TArray<FString> G;
		G.Add("Guia — tu primer dia");
		G.Add("");
		G.Add("Naces en tu casa, junto a la carretera. Todo lo de hoy esta a menos de");
		G.Add("150 m salvo el mirador. Los objetivos de ir se cumplen llegando; los");
		G.Add("demas, con la E delante del objeto (telefono, buzon, lena, pozo, familia).");
		G.Add("Lo que coges va a tus manos y pesa; Q lo guarda en la mochila. Los vecinos");
		G.Add("te hacen encargos: llevaselo y dale con E, te lo pagan.");
		G.Add("El pueblo crece solo con los dias: mira los avisos de arriba.");
		G.Add("");
		G.Add("Paso actual:  " + PC.TextoDeObjetivosDelDia());
		G.Add(PC.TextoDeGuia());
		G.Add("");
		G.Add(FString::Printf("Consejo: mantén %s para mirar al objetivo. %s o %s cierra.", *PC.TeclaDeAccion("orientar"), *PC.TeclaDeAccion("guia"),
		                      *PC.TeclaDeAccion("pausa")));
		Panel(G, 640, 0.32f, ColorBlanco);
	}
}

void AMulvoHudPrimeraEscena::DibujarPanelDeMochila(float W, float H, AMulvoPlayerController& PC)
{
	DibujarCinturonYRueda(W, H, PC);
	if (!PC.bMochilaAbierta) return;
	const TArray<FString> Lineas = PC.LineasDeMochila();
	DibujarPanelDeLineas(Canvas, W, H, Lineas, 760, 0.3f, FLinearColor(0.95f, 0.95f, 1.f, 1.f));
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
