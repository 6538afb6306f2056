/*
 * Keeps the widgets laid over the game view in drawing order, paints them from lowest to highest
 * and offers pointer presses in the opposite order. Presses use the size of the last painting, so
 * PintarWidgets must run before PulsarEn can reach a widget.
 */
#include "Framework/GameViewportClient.h"

#include "Framework/Canvas.h"
#include "Slate/Widgets.h"

#include <algorithm>

IMPLEMENT_MULVO_CLASS(UGameViewportClient, "GameViewportClient")

void UGameViewportClient::AddViewportWidgetContent(TSharedRef<SWidget> Widget, int32 ZOrder)
{
	if (!Widget) return;
	// Adding a widget again moves it: it takes the new ZOrder and goes above those already there
	// with the same one.
	RemoveViewportWidgetContent(Widget);
	Contenido.Add({std::move(Widget), ZOrder, Siguiente++});
	std::stable_sort(Contenido.begin(), Contenido.end(), [](const FEntrada& A, const FEntrada& B) { return A.Z != B.Z ? A.Z < B.Z : A.Orden < B.Orden; });
}

void UGameViewportClient::RemoveViewportWidgetContent(const TSharedRef<SWidget>& Widget)
{
	Contenido.erase(std::remove_if(Contenido.begin(), Contenido.end(), [&](const FEntrada& E) { return E.Widget == Widget; }), Contenido.end());
}

bool UGameViewportClient::TieneWidget(const TSharedPtr<SWidget>& Widget) const
{
	return std::any_of(Contenido.begin(), Contenido.end(), [&](const FEntrada& E) { return E.Widget == Widget; });
}

TArray<TSharedPtr<SWidget>> UGameViewportClient::Widgets() const
{
	TArray<TSharedPtr<SWidget>> R;
	for (const FEntrada& E : Contenido) R.Add(E.Widget);
	return R;
}

void UGameViewportClient::PintarWidgets(UCanvas& Lienzo, double Tiempo) const
{
	AnchoPintado = float(Lienzo.SizeX), AltoPintado = float(Lienzo.SizeY);
	for (const FEntrada& E : Contenido) E.Widget->PintarEncima(float(Lienzo.SizeX), float(Lienzo.SizeY), Lienzo, Tiempo);
}

bool UGameViewportClient::PulsarEn(const FPointerEvent& Evento)
{
	if (!(AnchoPintado > 0) || !(AltoPintado > 0)) return false;
	// A handler may change the content: walk a copy, topmost first.
	const TArray<TSharedPtr<SWidget>> Lista = Widgets();
	// The first widget to return true ends the walk. The copy's shared pointers keep alive a
	// widget that a handler removes.
	for (int32 I = Lista.Num() - 1; I >= 0; --I)
		if (Lista[I]->PulsarEn(AnchoPintado, AltoPintado, Evento)) return true;
	return false;
}
