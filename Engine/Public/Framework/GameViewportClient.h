#pragma once
// The game viewport: the widgets shown over the game, drawn by Z-order (also headless,
// where they are painted over the HUD in pictures).
#include "Core/Delegates.h"
#include "Objects/Object.h"

class SWidget;
class FPointerEvent;
class UCanvas;

class UGameViewportClient : public UObject
{
	MULVO_CLASS(UGameViewportClient, UObject)
public:
	// A widget already shown moves to the new Z-order.
	void AddViewportWidgetContent(TSharedRef<SWidget> Widget, int32 ZOrder = 0);
	void RemoveViewportWidgetContent(const TSharedRef<SWidget>& Widget);
	void RemoveAllViewportWidgets() { Contenido.Reset(); }
	bool TieneWidget(const TSharedPtr<SWidget>& Widget) const;
	// The widgets shown, lowest Z-order first (equal ones in the order added).
	TArray<TSharedPtr<SWidget>> Widgets() const;
	// Lays them out over the viewport's size and adds their drawing to the canvas.
	void PintarWidgets(UCanvas& Lienzo, double Tiempo) const;
	// A mouse button pressed at a point: the widgets, topmost first, laid out as last painted, until
	// one takes it. False when none did (the click goes on to the HUD and the game).
	bool PulsarEn(const FPointerEvent& Evento);
	// Handlers of a screenshot handed over instead of written to a file, called at the end
	// of the frame that asked for it: (width, height, pixels as B, G, R, A rows top to bottom).
	TMulticastDelegate<int32, int32, const TArray<uint8>&>& OnScreenshotCaptured() { return AlCapturarPantalla; }

private:
	struct FEntrada { TSharedPtr<SWidget> Widget; int32 Z = 0; int64 Orden = 0; };
	TArray<FEntrada> Contenido;
	int64 Siguiente = 0;
	mutable float AnchoPintado = 0, AltoPintado = 0;
	TMulticastDelegate<int32, int32, const TArray<uint8>&> AlCapturarPantalla;
};
