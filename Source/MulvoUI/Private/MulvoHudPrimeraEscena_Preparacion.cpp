// Three small layers of the frame: the world-preparation overlay shown while the cells around
// a started or loaded game are built, the crosshair with the brackets round the thing looked
// at, and the boxed list of lines the information panels are drawn with.
#include "MulvoHudPrimeraEscena.h"

#include "Core/Utf8.h"
#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	const FLinearColor ColorOscuro(0.0033465356f, 0.0047769533f, 0.00699541f, 1.f);

	FLinearColor ConAlfa(FLinearColor C, float A)
	{
		C.A = A;
		return C;
	}
}

void AMulvoHudPrimeraEscena::DibujarPreparacion(float W, float H, AMulvoPlayerController& PC)
{
	const float C = OpacidadPreparacion, T = TranscurridoPreparacion;
	if (!bPreparacionActiva || !(C > 0.f)) return;
	const FLinearColor Negro(0, 0, 0, 1);
	Rectangulo(Canvas, 0, 0, W, H, ConAlfa(ColorOscuro, C));
	// The backdrop slides a little during the first ten seconds.
	DibujarFondo(W, H, 0.5f + 0.08f * std::min(T * 0.1f, 1.f), C);
	// Each band reaches down to the next one's top: a band a fraction of a pixel short or long of
	// it left a bright or dark line across the screen where the rows fell between or on both.
	auto Arriba = [H](int32 I) { return H * 0.3f * (float(I) * 0.06666667f); };
	auto Abajo = [H](int32 I) { return (0.62f + 0.38f * (float(I) * 0.06666667f)) * H; };
	for (int32 I = 0; I < 16; ++I)
	{
		const float G = float(I) * 0.06666667f;
		const bool bUltima = I == 15;
		Rectangulo(Canvas, 0, Arriba(I), W, bUltima ? H * 0.3f * 0.0625f + 1.f : Arriba(I + 1) - Arriba(I), ConAlfa(Negro, (1.f - G) * 0.55f * C));
		Rectangulo(Canvas, 0, Abajo(I), W, bUltima ? H * 0.02375f + 1.f : Abajo(I + 1) - Abajo(I), ConAlfa(Negro, G * 0.85f * C));
	}
	const float Alto = DibujarLogo(W * 0.5f, H * 0.08f, std::min(W * 0.62f, 900.f), H * 0.2f, C);
	TextoCentrado(Canvas, W * 0.5f, H * 0.08f + Alto + 14.f, lema_de_portada(), ConAlfa(ColorCrema, C), 1.1f);
	TextoCentrado(Canvas, W * 0.5f, H - 142.f, FString(consejo_de_preparacion(indice_de_consejo(T, PC.Vida.Semilla))), ConAlfa(ColorCrema, 0.9f * C), 1.f);

	const float A = std::min(W - 80.f, 640.f), X0 = (W - A) * 0.5f, P = std::clamp(ProgresoPreparacion, 0.f, 1.f);
	Rectangulo(Canvas, X0 - 2.f, H - 86.f, A + 4.f, 14.f, ConAlfa(ColorAmbar, 0.5f * C));
	Rectangulo(Canvas, X0, H - 84.f, A, 10.f, ConAlfa(ColorOscuro, 0.95f * C));
	Rectangulo(Canvas, X0, H - 84.f, A * P, 10.f, ConAlfa(ColorAlerta, C));
	Rectangulo(Canvas, X0, H - 84.f, A * P, 4.f, ConAlfa(ColorAmbar, C));
	TextoConSombra(X0, H - 64.f, FString(texto_de_preparacion(ProgresoPreparacion)), ConAlfa(ColorSecundario, C), 0.9f);

	// The version, its right end on the bar's.
	const FString Version = TituloDelJuego() + "  v" + VersionDelProyecto();
	const UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
	const float K = Fuente && Canvas ? AnchoDeTextoConFuente(Canvas, Fuente, Version, 0.85f) : float(NumeroDeCaracteres(Version.Utf8())) * 6.8f;
	TextoConSombra(X0 + A - K, H - 64.f, Version, ConAlfa(ColorSecundario, C), 0.85f);
}

void AMulvoHudPrimeraEscena::DibujarMira(float W, float H, AMulvoPlayerController& PC)
{
	if (PC.MenuAbierto || PC.CartaAbierta || PC.Conduciendo) return;
	Rectangulo(Canvas, W * 0.5f - 2.f, H * 0.5f - 2.f, 4, 4, FLinearColor(1, 1, 1, 0.75f));
	FBox Caja;
	if (!PC.CajaDelFoco(Caja)) return;
	DibujarCorchetes(W, H, Caja);
}

void AMulvoHudPrimeraEscena::DibujarCorchetes(float W, float H, const FBox& Caja)
{
	FVector Esquinas[8];
	for (int32 I = 0; I < 8; ++I)
		Esquinas[I] = Project(FVector((I & 1) ? Caja.Max.X : Caja.Min.X, (I & 2) ? Caja.Max.Y : Caja.Min.Y, (I & 4) ? Caja.Max.Z : Caja.Min.Z));
	const CorchetesDelFoco C = corchetes_del_foco(Esquinas, W, H);
	if (!C.bVisibles) return;
	const FLinearColor Color = ConAlfa(ColorAmbar, 0.95f);
	const float L = C.Izquierda, R = C.Derecha, T = C.Arriba, B = C.Abajo, U = C.Lado;
	Rectangulo(Canvas, L, T, U, 3, Color);
	Rectangulo(Canvas, L, T, 3, U, Color);
	Rectangulo(Canvas, R - U, T, U, 3, Color);
	Rectangulo(Canvas, R - 3, T, 3, U, Color);
	Rectangulo(Canvas, L, B - 3, U, 3, Color);
	Rectangulo(Canvas, L, B - U, 3, U, Color);
	Rectangulo(Canvas, R - U, B - 3, U, 3, Color);
	Rectangulo(Canvas, R - 3, B - U, 3, U, Color);
}

void AMulvoHudPrimeraEscena::DibujarPanelDeLineas(UCanvas* Lienzo, float W, float H, const TArray<FString>& Lineas, float AnchoMaximo, float Fraccion,
                                                  const FLinearColor& Color)
{
	const float Alto = float(Lineas.Num()) * 22.f + 28.f;
	const float Y0 = std::max((H - Alto) * Fraccion, 90.f), Ancho = std::min(W - 60.f, AnchoMaximo), X0 = (W - Ancho) * 0.5f;
	if (Lienzo)
	{
		PanelesDeEsteFotograma.push_back({X0, Y0, Ancho, Alto});
		Rectangulo(Lienzo, X0, Y0, Ancho, Alto, FLinearColor(0.01f, 0.015f, 0.022f, 0.86f));
		Rectangulo(Lienzo, X0, Y0, Ancho, 3, ConAlfa(ColorAmbar, 0.9f));
	}
	const AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetOwningPlayerController());
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X0 + 22.f, Y0 + 14.f + 22.f * float(I), PC ? PC->TextoParaElMando(Lineas[I]) : Lineas[I], I == 0 ? ColorAmbar : Color, 1.f);
}
