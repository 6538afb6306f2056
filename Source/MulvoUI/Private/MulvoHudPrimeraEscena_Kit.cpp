// The drawing kit every HUD layer uses: shadowed text, measuring and wrapping, rounded
// boxes, level bars, tiles and rings of dots, all under the HUD-wide opacity.
#include "MulvoHudPrimeraEscena.h"

#include "Core/Utf8.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::ui;

namespace
{
	// Works on a copy and multiplies the colour's own alpha, so a half-transparent colour stays so
	// in proportion as the HUD fades.
	FLinearColor ConOpacidad(FLinearColor C, float Factor = 1.f)
	{
		C.A *= OpacidadDelHud * Factor;
		return C;
	}
}

// Draws the text twice, the black copy first so that it lies underneath. The shadow's alpha
// follows the text's, so both fade together.
void AMulvoHudPrimeraEscena::TextoConSombra(float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala)
{
	if (!Canvas) return;
	UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
	DrawText(Texto, FLinearColor(0, 0, 0, OpacidadDelHud * Color.A * 0.9f), X + 1, Y + 1, Fuente, Escala);
	DrawText(Texto, ConOpacidad(Color), X, Y, Fuente, Escala);
}

void AMulvoHudPrimeraEscena::TextoConSombraFuerte(UFont* Fuente, float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala)
{
	if (!Canvas) return;
	DrawText(Texto, FLinearColor(0, 0, 0, OpacidadDelHud * Color.A * 0.75f), X + 1.5f, Y + 1.5f, Fuente, Escala);
	DrawText(Texto, ConOpacidad(Color), X, Y, Fuente, Escala);
}

// Lienzo only serves to measure; the drawing goes through TextoConSombra to the HUD's own Canvas.
void AMulvoHudPrimeraEscena::TextoCentrado(UCanvas* Lienzo, float X, float Y, const FString& Texto, const FLinearColor& Color, float Escala)
{
	TextoConSombra(X - AnchoDeTexto(Lienzo, Texto, Escala) * 0.5f, Y, Texto, Color, Escala);
}

// Measures with the same medium font TextoConSombra draws with, which is what makes centring and
// right alignment come out; the two have to keep the same font. Without a font or canvas it
// estimates 8 units a character, counting characters rather than bytes.
float AMulvoHudPrimeraEscena::AnchoDeTexto(const UCanvas* Lienzo, const FString& Texto, float Escala)
{
	const UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
	if (!Fuente || !Lienzo) return float(NumeroDeCaracteres(Texto.Utf8())) * 8.f * Escala;
	float W = 0, H = 0;
	Lienzo->StrLen(Fuente, Texto, W, H);
	return W * Escala;
}

// For text drawn in a given font. Without a font or canvas it gives 0, not the estimate
// AnchoDeTexto makes.
float AMulvoHudPrimeraEscena::AnchoDeTextoConFuente(const UCanvas* Lienzo, const UFont* Fuente, const FString& Texto, float Escala)
{
	if (!Fuente || !Lienzo) return 0.f;
	float W = 0, H = 0;
	Lienzo->StrLen(Fuente, Texto, W, H);
	return W * Escala;
}

float AMulvoHudPrimeraEscena::AltoDeLinea(const UCanvas* Lienzo, const UFont* Fuente, float Escala)
{
	if (!Fuente || !Lienzo) return 0.f;
	float W = 0, H = 0;
	Lienzo->StrLen(Fuente, FString("0"), W, H);
	return H * Escala;
}

// Fills each line with words until the next would pass AnchoMaximo. With a limit of 100, words of
// 40, 50 and 30 and a space of 5, the first two share a line (95) and the third starts another.
// Lines are added to what Lineas already holds, so a caller reusing the array empties it first.
// Blank text adds none.
void AMulvoHudPrimeraEscena::PartirEnLineas(TArray<FString>& Lineas, const UCanvas* Lienzo, const FString& Texto, float AnchoMaximo, float Escala)
{
	TArray<FString> Palabras;
	Texto.ParseIntoArray(Palabras, " ", true);
	FString Actual;
	for (const FString& P : Palabras)
	{
		const FString Candidata = Actual.IsEmpty() ? P : Actual + " " + P;
		// A word wider than the limit on its own is not split: the test for an empty line lets it
		// stand alone, past the limit.
		if (!Actual.IsEmpty() && AnchoMaximo < AnchoDeTexto(Lienzo, Candidata, 1.f) * Escala)
		{
			Lineas.Add(Actual);
			Actual = P;
		}
		else Actual = Candidata;
	}
	if (!Actual.IsEmpty()) Lineas.Add(Actual);
}

// Adds the box to Lote without drawing it. Three rectangles and four corner fans meet without
// overlapping, so a translucent colour is not blended twice anywhere inside.
void AMulvoHudPrimeraEscena::AnadirCajaRedondeada(float X, float Y, float W, float H, float Radio, const FLinearColor& Color)
{
	// The radius is held to half the shorter side, so the corners cannot cross: a box of 16 x 10
	// asked for 12 gets 5. A square with a radius of half its side comes out as a circle.
	const float R = std::min(std::min(W, H) * 0.5f, Radio);
	const FLinearColor C = ConOpacidad(Color);
	Lote.Rectangulo(X + R, Y, W - 2 * R, H, C);
	Lote.Rectangulo(X, Y + R, R, H - 2 * R, C);
	Lote.Rectangulo(X + W - R, Y + R, R, H - 2 * R, C);
	struct Esquina { float CX, CY; double Desde; };
	const double Pi = std::numbers::pi;
	// Screen Y grows downwards, so the angles from Pi to 1.5 Pi cover the top left corner. Each
	// corner is a quarter turn in six slices of 15 degrees.
	for (const Esquina E : {Esquina{X + R, Y + R, Pi}, Esquina{X + W - R, Y + R, 1.5 * Pi}, Esquina{X + W - R, Y + H - R, 0.0}, Esquina{X + R, Y + H - R, 0.5 * Pi}})
		for (int32 K = 0; K < 6; ++K)
		{
			const double A0 = E.Desde + K * Pi / 12, A1 = E.Desde + (K + 1) * Pi / 12;
			Lote.Triangulo({E.CX, E.CY}, {E.CX + R * std::cos(A0), E.CY + R * std::sin(A0)}, {E.CX + R * std::cos(A1), E.CY + R * std::sin(A1)}, C);
		}
}

void AMulvoHudPrimeraEscena::CajaRedondeada(UCanvas* Lienzo, float X, float Y, float W, float H, float Radio, const FLinearColor& Color)
{
	// Written as a negated comparison so that a NaN size is turned away along with zero and
	// negative ones.
	if (!Lienzo || !(W > 0) || !(H > 0)) return;
	// Lote is shared by the whole object and is emptied before and after, so boxes gathered in it
	// with AnadirCajaRedondeada but not yet drawn would be lost by a call here.
	Lote.Vaciar();
	AnadirCajaRedondeada(X, Y, W, H, Radio, Color);
	Lienzo->DrawItem(item_de_triangulos(Lote, GetWhiteTexture()));
	Lote.Vaciar();
}

void AMulvoHudPrimeraEscena::BarraDeNivel(UCanvas* Lienzo, float X, float Y, float W, float H, float NivelIzquierdo, float NivelDerecho, float Alfa)
{
	if (!Lienzo || !(W > 0)) return;
	// The two levels choose only the end colours; their alpha is replaced by Alfa times the HUD
	// opacity.
	FLinearColor I = color_de_nivel(NivelIzquierdo), D = color_de_nivel(NivelDerecho);
	I.A = D.A = Alfa * OpacidadDelHud;
	FCanvasUVTri A, B;
	// Two triangles share the diagonal. Vertices on the left edge take the left colour and those
	// on the right edge the right one, so the blend runs purely sideways.
	A.V0_Pos = {X, Y}, A.V1_Pos = {X + W, Y}, A.V2_Pos = {X + W, Y + H};
	A.V0_Color = I, A.V1_Color = D, A.V2_Color = D;
	B.V0_Pos = {X, Y}, B.V1_Pos = {X + W, Y + H}, B.V2_Pos = {X, Y + H};
	B.V0_Color = I, B.V1_Color = D, B.V2_Color = I;
	FCanvasTriangleItem Item(TArray<FCanvasUVTri>{A, B}, GetWhiteTexture());
	Item.BlendMode = SE_BLEND_Translucent;
	Lienzo->DrawItem(Item);
}

void AMulvoHudPrimeraEscena::Rectangulo(UCanvas* Lienzo, float X, float Y, float W, float H, const FLinearColor& Color)
{
	if (!Lienzo) return;
	FCanvasTileItem Baldosa(FVector2D(X, Y), FVector2D(W, H), ConOpacidad(Color));
	Baldosa.BlendMode = SE_BLEND_Translucent;
	Lienzo->DrawItem(Baldosa);
}

void AMulvoHudPrimeraEscena::AnilloDePuntos(UCanvas* Lienzo, float X, float Y, float Radio, const FLinearColor& Color, int32 Cuenta, float MedioLado)
{
	if (!Lienzo) return;
	for (int32 I = 0; I < Cuenta; ++I)
	{
		// Dots are spaced evenly over a full turn, 32 of them 11.25 degrees apart. Each is a
		// square of twice MedioLado centred on the circle, and a count of zero draws nothing.
		const double T = I * 2 * std::numbers::pi / Cuenta;
		Lienzo->DrawTile(X + float(std::cos(T)) * Radio - MedioLado, Y + float(std::sin(T)) * Radio - MedioLado, 2 * MedioLado, 2 * MedioLado, ConOpacidad(Color), true);
	}
}

void AMulvoHudPrimeraEscena::DibujarFondoDePanel(float X, float Y, float W, float H, const FLinearColor& Acento)
{
	// The panel background: a dark rounded box with an accent strip down its left side.
	CajaRedondeada(Canvas, X, Y, W, H, 12, FLinearColor(0.045f, 0.06f, 0.085f, 0.78f));
	// The strip stops 12 short of the top and bottom, but never gets shorter than 8 in a low
	// panel.
	CajaRedondeada(Canvas, X + 8, Y + 12, 3, std::max(H - 24, 8.f), 1.5f, Acento);
}
