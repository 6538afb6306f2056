// The own car's dashboard while driving: its text lines in a box over the
// gauges, with bars for the engine speed up to the red line, the tank and the
// traction battery.
#include "MulvoHudPrimeraEscena.h"

#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	constexpr float EscalaDelSalpicadero = 0.85f, PasoDelSalpicadero = 19.f;
}

mulvo::ui::CajaDelHud AMulvoHudPrimeraEscena::MedidaDelSalpicadero(float W, AMulvoPlayerController& PC)
{
	const TArray<FString> Lineas = PC.TextoDelSalpicadero();
	if (!Canvas || Lineas.IsEmpty()) return {};
	float Ancho = 300.f;
	for (const FString& T : Lineas) Ancho = std::max(Ancho, AnchoDeTexto(Canvas, T, EscalaDelSalpicadero) + 36.f);
	const float Barras = 3.f * 12.f;
	return {0, 0, std::min(Ancho, W - 48.f), float(Lineas.Num()) * PasoDelSalpicadero + Barras + 28.f};
}

void AMulvoHudPrimeraEscena::DibujarLineasDelSalpicadero(const mulvo::ui::CajaDelHud& Caja, AMulvoPlayerController& PC)
{
	if (!Canvas || Caja.Vacia()) return;
	const TArray<FString> Lineas = PC.TextoDelSalpicadero();
	if (Lineas.IsEmpty()) return;
	const mulvo::escena::LecturaDelSalpicadero L = PC.LeerSalpicadero();
	const float Escala = EscalaDelSalpicadero, Paso = PasoDelSalpicadero;
	const float X0 = Caja.X, Y0 = Caja.Y, Ancho = Caja.Ancho, Alto = Caja.Alto;
	Rectangulo(Canvas, X0, Y0, Ancho, Alto, FLinearColor(0.01f, 0.015f, 0.022f, 0.8f));
	Rectangulo(Canvas, X0, Y0, Ancho, 3, ColorAmbar);
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X0 + 18.f, Y0 + 12.f + Paso * float(I), PC.TextoParaElMando(Lineas[I]), I == 0 ? ColorAmbar : FLinearColor(0.93f, 0.95f, 1.f, 1.f),
		               Escala);
	// Bars: revs (red past 85 % of the red line), fuel and battery (absent ones stay empty).
	const float BX = X0 + 18.f, BW = Ancho - 36.f;
	float BY = Y0 + 18.f + Paso * float(Lineas.Num());
	auto Barra = [&](float Fraccion, const FLinearColor& Color) {
		Rectangulo(Canvas, BX, BY, BW, 6.f, FLinearColor(1.f, 1.f, 1.f, 0.12f));
		if (Fraccion > 0.f) Rectangulo(Canvas, BX, BY, BW * std::min(Fraccion, 1.f), 6.f, Color);
		BY += 12.f;
	};
	const float Vueltas = float(L.Rpm) / float(std::max(L.RpmDeCorte, 1));
	Barra(Vueltas, Vueltas > 0.85f ? FLinearColor(0.9f, 0.2f, 0.12f, 1.f) : FLinearColor(0.95f, 0.75f, 0.3f, 1.f));
	Barra(L.Combustible, FLinearColor(0.4f, 0.8f, 0.45f, 1.f));
	Barra(L.Bateria, FLinearColor(0.35f, 0.65f, 1.f, 1.f));
}
