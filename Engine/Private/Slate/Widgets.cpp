/*
 * Lays out, paints, hit-tests and dumps a tree of widgets. Containers ask their children for a
 * desired size, slots turn that size, their padding and alignment into a rectangle, and Pintar
 * walks down the tree with one shared FPintura holding canvas, clip rectangle and time. PulsarEn
 * reuses that walk with a probe position instead of a canvas, so clicks follow the same geometry
 * as the drawing. The editable box at the end keeps its text as UTF-8 and its cursor as a byte
 * offset.
 */
#include "Slate/Widgets.h"

#include "Framework/Canvas.h"
#include "Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
	FString TextoDeColor(const FLinearColor& C) { return FString::Printf("(%.3f,%.3f,%.3f,%.3f)", C.R, C.G, C.B, C.A); }
	FString Numero(float V) { return FString::Printf("%g", double(V)); }

	// Where a child of that desired size goes inside an area along one axis.
	void Alinear(float Inicio, float Largo, float Deseado, int32 Modo, float& Pos, float& Tam)
	{
		// Modo: 0 fill, 1 start, 2 centre, 3 end.
		Tam = Modo == 0 ? Largo : std::min(Deseado, Largo);
		// Tam never exceeds Largo, so an oversized child starts at Inicio in each mode. In an area
		// from 10 with length 100, a child of 40 lands at 40 when centred and at 70 when put at
		// the end.
		Pos = Modo == 0 || Modo == 1 ? Inicio : Modo == 2 ? Inicio + (Largo - Tam) * 0.5f : Inicio + Largo - Tam;
	}

	// The lines a text block shows: split at line ends and, with a width, wrapped at spaces
	// (a word wider than the width keeps its own line).
	TArray<FString> LineasDe(const FString& Texto, const FSlateFontInfo& Fuente, float Ancho)
	{
		TArray<FString> Lineas;
		TArray<FString> Parrafos;
		Texto.ParseIntoArray(Parrafos, "\n", false);
		// An empty text still yields one empty line, so a wrapping block without text keeps the
		// height of one line.
		if (Parrafos.IsEmpty()) Parrafos.Add(FString());
		for (const FString& Parrafo : Parrafos)
		{
			// A paragraph that fits is taken untouched; a longer one is cut into words and
			// rejoined with one space between them.
			if (Ancho <= 0 || MedirTexto(Parrafo, Fuente).X <= Ancho)
			{
				Lineas.Add(Parrafo);
				continue;
			}
			TArray<FString> Palabras;
			Parrafo.ParseIntoArray(Palabras, " ", true);
			FString Actual;
			for (const FString& W : Palabras)
			{
				const FString Candidata = Actual.IsEmpty() ? W : Actual + " " + W;
				// A line is closed only once it holds a word, so an overlong first word does not
				// leave an empty line before it.
				if (!Actual.IsEmpty() && MedirTexto(Candidata, Fuente).X > Ancho)
				{
					Lineas.Add(Actual);
					Actual = W;
				}
				else Actual = Candidata;
			}
			Lineas.Add(Actual);
		}
		return Lineas;
	}

	FVector2D ConRelleno(const FRanura& R)
	{
		// Padding counts even without a child, which lets an empty slot serve as a spacer.
		if (!R.Hijo) return {R.Relleno.Ancho(), R.Relleno.Alto()};
		const FVector2D D = R.Hijo->ComputeDesiredSize();
		return {D.X + R.Relleno.Ancho(), D.Y + R.Relleno.Alto()};
	}
}

// ---- painting ----

bool FPintura::Dentro(const FGeometria& G) const
{
	// Without a probe this is a painting pass, and no widget counts as hit.
	if (!Sondeo) return false;
	const float X = float(Sondeo->X), Y = float(Sondeo->Y);
	// Left and top edges belong to the rectangle, right and bottom ones do not, so two widgets
	// side by side never both claim a point on their shared edge. The clip takes part too: what is
	// cropped away cannot be pressed.
	return X >= std::max(G.X, Clip[0]) && Y >= std::max(G.Y, Clip[1]) && X < std::min(G.X + G.W, Clip[2]) && Y < std::min(G.Y + G.H, Clip[3]);
}

void FPintura::Caja(const FGeometria& G, const FLinearColor& C)
{
	if (!Lienzo) return;
	const float X0 = std::max(G.X, Clip[0]), Y0 = std::max(G.Y, Clip[1]);
	const float X1 = std::min(G.X + G.W, Clip[2]), Y1 = std::min(G.Y + G.H, Clip[3]);
	// This also drops negative sizes, such as the inner box of a button less than 2 wide.
	if (X1 > X0 && Y1 > Y0) Lienzo->DrawTile(X0, Y0, X1 - X0, Y1 - Y0, C);
}

void FPintura::Imagen(const FGeometria& G, const FSlateBrush& Pincel, const FLinearColor& C)
{
	// The width and height divide the texture coordinates below, so empty rectangles must leave
	// here.
	if (!Lienzo || G.W <= 0 || G.H <= 0) return;
	// Cropped to the clip rectangle: the texture coordinates follow the cut.
	const float X0 = std::max(G.X, Clip[0]), Y0 = std::max(G.Y, Clip[1]);
	const float X1 = std::min(G.X + G.W, Clip[2]), Y1 = std::min(G.Y + G.H, Clip[3]);
	if (X1 <= X0 || Y1 <= Y0) return;
	const FLinearColor Tinte = C * Pincel.TintColor;
	if (!Pincel.Textura)
	{
		Lienzo->DrawTile(X0, Y0, X1 - X0, Y1 - Y0, Tinte);
		return;
	}
	// For an image at X 100 and 200 wide, a clip starting at 150 gives a left coordinate of (150 -
	// 100) / 200 = 0.25: the visible part keeps its scale instead of being squeezed.
	Lienzo->DrawTexture(Pincel.Textura, X0, Y0, X1 - X0, Y1 - Y0, (X0 - G.X) / G.W, (Y0 - G.Y) / G.H, (X1 - G.X) / G.W, (Y1 - G.Y) / G.H, Tinte);
}

void FPintura::Texto(float X, float Y, const FString& T, const FSlateFontInfo& Fuente, const FLinearColor& C)
{
	if (Lienzo) Lienzo->DibujarTexto(T, C, X, Y, Fuente.PixelesDeEm(), Fuente.EsNegrita());
}

void FPintura::Disco(float CX, float CY, float Radio, const FLinearColor& C)
{
	constexpr int32 Lados = 16;
	if (!Lienzo) return;
	for (int32 I = 0; I < Lados; ++I)
	{
		// Each triangle ends at the angle where the next begins, and the last one ends at a full
		// turn, so the fan closes without gaps.
		const double A0 = 2 * std::numbers::pi * I / Lados, A1 = 2 * std::numbers::pi * (I + 1) / Lados;
		Lienzo->DrawTriangle({CX, CY}, {CX + Radio * std::cos(A0), CY + Radio * std::sin(A0)}, {CX + Radio * std::cos(A1), CY + Radio * std::sin(A1)}, C);
	}
}

// ---- the widget base ----

void SWidget::Describir(FString& Salida, int32 Nivel) const
{
	for (int32 I = 0; I < Nivel; ++I) Salida += "  ";
	Salida += Tipo();
	const FString A = Ajustes();
	if (!A.IsEmpty()) Salida += " " + A;
	Salida += "\n";
}

FString SWidget::Volcado() const
{
	FString S;
	Describir(S, 0);
	return S;
}

void SWidget::PintarVentana(float Ancho, float Alto, UCanvas& Lienzo, double Tiempo) const
{
	// Init and EmpezarFotograma come before any drawing, so this is the call that opens a frame;
	// PintarEncima leaves both out and adds to what the canvas already holds.
	Lienzo.Init(int32(Ancho), int32(Alto));
	Lienzo.EmpezarFotograma();
	FPintura P;
	P.Lienzo = &Lienzo;
	P.Tiempo = Tiempo;
	Pintar({0, 0, Ancho, Alto}, P);
}

void SWidget::PintarEncima(float Ancho, float Alto, UCanvas& Lienzo, double Tiempo) const
{
	FPintura P;
	P.Lienzo = &Lienzo;
	P.Tiempo = Tiempo;
	Pintar({0, 0, Ancho, Alto}, P);
}

bool SWidget::PulsarEn(float Ancho, float Alto, const FPointerEvent& Evento)
{
	FPintura P;
	P.Sondeo = &Evento.GetScreenSpacePosition();
	// Each button containing the point overwrites the one recorded before it, so the last one
	// painted, the topmost, gets the click.
	Pintar({0, 0, Ancho, Alto}, P);
	// Held while it answers: the handler may take the widget off the screen.
	const TSharedPtr<SWidget> Pulsado = P.Pulsado ? P.Pulsado->shared_from_this() : TSharedPtr<SWidget>();
	return Pulsado && Pulsado->OnMouseButtonDown(P.GeometriaPulsada, Evento).IsEventHandled();
}

FGeometria FRanura::Colocar(const FGeometria& A) const
{
	// Padding larger than the area leaves a length of 0, never a negative one. In an area 100 wide
	// with 12 on each side, a centred child of 40 gets 76 to sit in and starts at 12 + 18 = 30.
	const FGeometria Dentro{A.X + Relleno.Left, A.Y + Relleno.Top, std::max(0.f, A.W - Relleno.Ancho()), std::max(0.f, A.H - Relleno.Alto())};
	const FVector2D D = Hijo ? Hijo->ComputeDesiredSize() : FVector2D(0, 0);
	FGeometria G;
	Alinear(Dentro.X, Dentro.W, float(D.X), int32(HA), G.X, G.W);
	Alinear(Dentro.Y, Dentro.H, float(D.Y), int32(VA), G.Y, G.H);
	return G;
}

FString FRanura::Describir() const
{
	// Both tables are indexed by the alignment value itself, so their order has to match the
	// enums, just as the modes of Alinear do.
	static const char* Horizontal[] = {"llenar", "izquierda", "centro", "derecha"};
	static const char* Vertical[] = {"llenar", "arriba", "centro", "abajo"};
	FString S = FString("ranura ") + Horizontal[HA] + "/" + Vertical[VA];
	if (Relleno.Ancho() != 0 || Relleno.Alto() != 0)
		S += " relleno=(" + Numero(Relleno.Left) + "," + Numero(Relleno.Top) + "," + Numero(Relleno.Right) + "," + Numero(Relleno.Bottom) + ")";
	return S;
}

template <typename D> FVector2D TConContenido<D>::DeseadoDelContenido() const { return ConRelleno(Ranura); }

template <typename D> void TConContenido<D>::PintarContenido(const FGeometria& G, FPintura& P) const
{
	if (Ranura.Hijo) Ranura.Hijo->Pintar(Ranura.Colocar(G), P);
}

// The template's member bodies live in this file, so a new widget type built on it needs its own
// line here for other translation units to link.
template class TConContenido<SBorder>;
template class TConContenido<SBox>;
template class TConContenido<SScaleBox>;
template class TConContenido<SCompoundWidget>;
template class TConContenido<SButton>;

SButton::SButton() { Ranura.Relleno = FMargin(12.f, 4.f); Ranura.HA = HAlign_Center; Ranura.VA = VAlign_Center; }

SButton& SButton::Text(const FText& T)
{
	TSharedPtr<STextBlock> Etiqueta = MakeShared<STextBlock>();
	Etiqueta->Text(T).Font(FCoreStyle::GetDefaultFontStyle("Regular", 12)).ColorAndOpacity(FLinearColor(0.92f, 0.95f, 0.93f, 1.f));
	// The label takes the button's only content slot, replacing whatever child was there.
	Ranura.Hijo = Etiqueta;
	return *this;
}

void SButton::Pintar(const FGeometria& G, FPintura& P) const
{
	// Recorded before the content is painted, so that a button nested inside this one overrides
	// it.
	if (P.Dentro(G))
	{
		// Widgets live in shared pointers and are never const objects: the probe may name it.
		P.Pulsado = const_cast<SButton*>(this);
		P.GeometriaPulsada = G;
	}
	P.Caja(G, FLinearColor(0.35f, 0.25f, 0.12f, 0.9f));
	// Inset by 1 on each side, which leaves the box painted before it visible as a thin frame.
	P.Caja(FGeometria{G.X + 1, G.Y + 1, G.W - 2, G.H - 2}, FLinearColor(0.05f, 0.06f, 0.08f, 0.95f));
	PintarContenido(G, P);
}

FReply SButton::OnMouseButtonDown(const FGeometria&, const FPointerEvent& Evento)
{
	// For other mouse buttons PulsarEn returns false; it does not go on to try a widget
	// underneath.
	if (Evento.GetEffectingButton() != FKey("LeftMouseButton")) return FReply::Unhandled();
	// A button without a handler still takes the click: nothing under it is pressed.
	return AlPulsar ? AlPulsar() : FReply::Handled();
}

// ---- overlay and boxes ----

FVector2D SOverlay::ComputeDesiredSize() const
{
	// Each axis takes its own maximum: slots wanting 100x20 and 40x60 make an overlay of 100x60.
	FVector2D M(0, 0);
	for (const FSlot& R : Ranuras)
	{
		const FVector2D D = ConRelleno(R);
		M = {std::max(M.X, D.X), std::max(M.Y, D.Y)};
	}
	return M;
}

void SOverlay::Pintar(const FGeometria& G, FPintura& P) const
{
	// Slot order is depth order: later slots cover earlier ones, and their buttons win the click
	// where they overlap.
	for (const FSlot& R : Ranuras)
		if (R.Hijo) R.Hijo->Pintar(R.Colocar(G), P);
}

void SOverlay::Describir(FString& Salida, int32 Nivel) const
{
	SWidget::Describir(Salida, Nivel);
	for (const FSlot& R : Ranuras)
	{
		// The slot line sits one level below the widget and the child two: for a widget at level
		// 0, that is 2 and 4 spaces.
		for (int32 I = 0; I <= Nivel; ++I) Salida += "  ";
		Salida += R.Describir() + "\n";
		if (R.Hijo) R.Hijo->Describir(Salida, Nivel + 2);
	}
}

FVector2D SCajaLineal::ComputeDesiredSize() const
{
	// Slots add up along the box's direction, while across it the largest one counts. Weights play
	// no part here: a weighted slot asks for its child's size like an automatic one.
	double Largo = 0, Ancho = 0;
	for (const FRanura& R : Ranuras)
	{
		const FVector2D D = ConRelleno(R);
		Largo += bVertical ? D.Y : D.X;
		Ancho = std::max(Ancho, bVertical ? D.X : D.Y);
	}
	return bVertical ? FVector2D(Ancho, Largo) : FVector2D(Largo, Ancho);
}

void SCajaLineal::Pintar(const FGeometria& G, FPintura& P) const
{
	// Automatic slots take their size; the rest of the length is shared by weight.
	const float Total = bVertical ? G.H : G.W;
	float Fijo = 0, Pesos = 0;
	for (const FRanura& R : Ranuras)
	{
		if (R.bAuto)
		{
			const FVector2D D = ConRelleno(R);
			Fijo += float(bVertical ? D.Y : D.X);
		}
		else
		{
			// The padding of a weighted slot is set aside before the sharing, so weights divide
			// content space only.
			Fijo += bVertical ? R.Relleno.Alto() : R.Relleno.Ancho();
			Pesos += R.Peso;
		}
	}
	// In a vertical box 300 high with an automatic slot of 40 and unpadded weights 1 and 3, 260
	// remain and the shares are 65 and 195. If the fixed part exceeds the total, weighted slots
	// shrink to their padding and the later ones run past the end.
	const float Libre = std::max(0.f, Total - Fijo);
	float Pos = bVertical ? G.Y : G.X;
	for (const FRanura& R : Ranuras)
	{
		float Largo;
		if (R.bAuto)
		{
			const FVector2D D = ConRelleno(R);
			Largo = float(bVertical ? D.Y : D.X);
		}
		else Largo = (bVertical ? R.Relleno.Alto() : R.Relleno.Ancho()) + (Pesos > 0 ? Libre * R.Peso / Pesos : 0.f);
		// Every slot gets the full extent across the box; Colocar then applies the alignment and
		// padding inside that part.
		const FGeometria Parte = bVertical ? FGeometria{G.X, Pos, G.W, Largo} : FGeometria{Pos, G.Y, Largo, G.H};
		if (R.Hijo) R.Hijo->Pintar(R.Colocar(Parte), P);
		Pos += Largo;
	}
}

void SCajaLineal::Describir(FString& Salida, int32 Nivel) const
{
	SWidget::Describir(Salida, Nivel);
	for (const FRanura& R : Ranuras)
	{
		for (int32 I = 0; I <= Nivel; ++I) Salida += "  ";
		Salida += R.Describir() + (R.bAuto ? " auto" : " parte=" + Numero(R.Peso)) + "\n";
		if (R.Hijo) R.Hijo->Describir(Salida, Nivel + 2);
	}
}

// ---- single-child widgets ----

void SBorder::Pintar(const FGeometria& G, FPintura& P) const
{
	if (Pincel) P.Imagen(G, *Pincel, Fondo);
	PintarContenido(G, P);
}

FString SBorder::Ajustes() const { return "fondo=" + TextoDeColor(Fondo); }

FVector2D SBox::ComputeDesiredSize() const
{
	FVector2D D = DeseadoDelContenido();
	// Negative means unset. The fixed sizes are applied after the maxima and so win over them: a
	// width of 200 with a maximum of 150 gives 200.
	if (AnchoMaximo >= 0) D.X = std::min(D.X, double(AnchoMaximo));
	if (AltoMaximo >= 0) D.Y = std::min(D.Y, double(AltoMaximo));
	if (Ancho >= 0) D.X = Ancho;
	if (Alto >= 0) D.Y = Alto;
	return D;
}

FString SBox::Ajustes() const
{
	FString S;
	if (Ancho >= 0) S += "ancho=" + Numero(Ancho) + " ";
	if (Alto >= 0) S += "alto=" + Numero(Alto) + " ";
	if (AnchoMaximo >= 0 || AltoMaximo >= 0) S += "maximo=" + Numero(AnchoMaximo) + "x" + Numero(AltoMaximo) + " ";
	return S.TrimEnd();
}

void SScaleBox::Pintar(const FGeometria& G, FPintura& P) const
{
	if (!Ranura.Hijo) return;
	const FVector2D D = Ranura.Hijo->ComputeDesiredSize();
	// The desired size divides below, so a child with an empty axis is not painted.
	if (D.X <= 0 || D.Y <= 0) return;
	const float EX = G.W / float(D.X), EY = G.H / float(D.Y);
	// A 200x100 child in a 400x400 box has ratios 2 and 4. Filling takes 4 and gives 800x400, with
	// 200 overflowing at each side; fitting takes 2 and gives 400x200, with 100 free above and
	// below.
	const float E = Modo == EStretch::ScaleToFill ? std::max(EX, EY) : std::min(EX, EY);
	const float W = float(D.X) * E, H = float(D.Y) * E;
	const FGeometria Hijo{G.X + (G.W - W) * 0.5f, G.Y + (G.H - H) * 0.5f, W, H};
	// Filling crops what overflows the box.
	const float Antes[4] = {P.Clip[0], P.Clip[1], P.Clip[2], P.Clip[3]};
	// Intersected with the current clip rather than replacing it, so a nested scale box cannot
	// paint outside the one around it.
	P.Clip[0] = std::max(P.Clip[0], G.X);
	P.Clip[1] = std::max(P.Clip[1], G.Y);
	P.Clip[2] = std::min(P.Clip[2], G.X + G.W);
	P.Clip[3] = std::min(P.Clip[3], G.Y + G.H);
	Ranura.Hijo->Pintar(Hijo, P);
	// The FPintura is shared by the whole walk; without this, widgets painted afterwards would be
	// cropped to this box too.
	std::copy(Antes, Antes + 4, P.Clip);
}

FString SScaleBox::Ajustes() const { return Modo == EStretch::ScaleToFill ? "llenar" : "ajustar"; }

FVector2D SImage::ComputeDesiredSize() const { return Pincel ? Pincel->ImageSize : FVector2D(0, 0); }

void SImage::Pintar(const FGeometria& G, FPintura& P) const
{
	if (Pincel) P.Imagen(G, *Pincel, Color);
}

FString SImage::Ajustes() const
{
	if (!Pincel) return "sin pincel";
	return FString(Pincel->ResourceName.ToString()) + " " + Numero(float(Pincel->ImageSize.X)) + "x" + Numero(float(Pincel->ImageSize.Y));
}

FVector2D STextBlock::ComputeDesiredSize() const
{
	const FString T = Texto.Get().ToString();
	if (!T.Contains("\n") && !bPartir) return MedirTexto(T, Fuente);
	// Several lines: the widest, and one line height each. A wrapping block is measured
	// at the width it was last given.
	double Ancho = 0, Alto = 0;
	for (const FString& L : LineasDe(T, Fuente, bPartir ? AnchoDePartir : 0.f))
	{
		const FVector2D D = MedirTexto(L, Fuente);
		Ancho = std::max(Ancho, D.X);
		// The height comes from a fixed sample, so blank lines take as much room as the others;
		// Pintar advances by the same amount.
		Alto += MedirTexto(FString("0"), Fuente).Y;
	}
	return {Ancho, Alto};
}

void STextBlock::Pintar(const FGeometria& G, FPintura& P) const
{
	const FString T = Texto.Get().ToString();
	// ComputeDesiredSize receives no width, so it relies on this one. A parent that measures
	// before painting therefore sees the width of the previous pass. It is stored before the
	// empty-text return so that it stays current.
	if (bPartir) AnchoDePartir = G.W;
	if (T.IsEmpty()) return;
	const float Alto = float(MedirTexto(FString("0"), Fuente).Y);
	float Y = G.Y;
	for (const FString& L : LineasDe(T, Fuente, bPartir ? G.W : 0.f))
	{
		if (!L.IsEmpty())
		{
			// The shadow goes first so that the text covers it.
			if (Sombra.X != 0 || Sombra.Y != 0) P.Texto(G.X + float(Sombra.X), Y + float(Sombra.Y), L, Fuente, ColorDeSombra);
			P.Texto(G.X, Y, L, Fuente, Color);
		}
		Y += Alto;
	}
}

FString STextBlock::Ajustes() const
{
	FString S = "\"" + Texto.Get().ToString() + "\" " + Fuente.TypefaceFontName.ToString() + " " + FString::FromInt(Fuente.Size) + " color=" + TextoDeColor(Color);
	if (Sombra.X != 0 || Sombra.Y != 0) S += " sombra=(" + Numero(float(Sombra.X)) + "," + Numero(float(Sombra.Y)) + ")";
	// Marks a bound text, since the dump shows only its value at this moment.
	if (Texto.IsBound()) S += " atributo";
	return S;
}

void SCircularThrobber::Pintar(const FGeometria& G, FPintura& P) const
{
	if (Piezas <= 0) return;
	// Piece centres sit one piece radius inside the circle, so the discs stay within it: in a
	// 48x48 area the radius is 24, the pieces 8 and the centres 16 from the middle.
	const float R = std::min(G.W, G.H) * 0.5f;
	const float Pieza = std::max(1.f, R / 3.f);
	const float CX = G.X + G.W * 0.5f, CY = G.Y + G.H * 0.5f;
	// A period of zero or less freezes the pattern with the first piece brightest.
	const double Fase = Periodo > 0 ? P.Tiempo / double(Periodo) : 0.0;
	const FLinearColor Base = Pincel ? Pincel->TintColor : FLinearColor::White;
	for (int32 I = 0; I < Piezas; ++I)
	{
		// The brightest piece runs clockwise from the top, the others fade behind it.
		const double Atras = Fase - double(I) / Piezas;
		// Subtracting the floor wraps negative distances into 0 to 1. With four pieces at phase
		// 0.25, piece 1 gets 1.0, piece 0 behind it 0.8125 and piece 2 ahead of it 0.4375.
		const float Brillo = float(0.25 + 0.75 * (1.0 - (Atras - std::floor(Atras))));
		const double Angulo = 2 * std::numbers::pi * I / Piezas - std::numbers::pi / 2;
		FLinearColor C = Base;
		C.A *= Brillo;
		P.Disco(CX + (R - Pieza) * float(std::cos(Angulo)), CY + (R - Pieza) * float(std::sin(Angulo)), Pieza, C);
	}
}

FString SCircularThrobber::Ajustes() const
{
	return "radio=" + Numero(Radio) + " piezas=" + FString::FromInt(Piezas) + " periodo=" + Numero(Periodo);
}

// ---- editable text ----

namespace
{
	// UTF-8 bytes after the first of a character have the form 10xxxxxx. The cursor and erase code
	// uses this to move by whole characters.
	bool EsContinuacion(char C) { return (uint8(C) & 0xC0) == 0x80; }

	// The keys that type a character: their text comes with its own event, the key itself is the box's too.
	bool TeclaQueEscribe(const FKey& K)
	{
		const FString Nombre = K.ToString();
		const std::string& N = Nombre.Utf8();
		if (N.size() == 1 && N[0] >= 'A' && N[0] <= 'Z') return true;
		for (const char* T : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "SpaceBar", "Equals", "Hyphen",
		                      "Comma", "Period", "Slash", "Semicolon", "Apostrophe", "LeftBracket", "RightBracket", "Backslash", "NumPadZero",
		                      "NumPadOne", "NumPadTwo", "NumPadThree", "NumPadFour", "NumPadFive", "NumPadSix", "NumPadSeven", "NumPadEight",
		                      "NumPadNine", "Multiply", "Add", "Subtract", "Decimal", "Divide"})
			if (N == T) return true;
		return false;
	}
}

void SEditableTextBox::SetText(const FText& T)
{
	Contenido = T.ToString();
	// Keeps the cursor where it was if the new text allows it, otherwise moves it to a valid
	// place. AlCambiar is not called, so a change handler may set the text without calling itself
	// again.
	GoTo(Cursor);
}

void SEditableTextBox::GoTo(int32 Byte)
{
	// In "aé", which takes 3 bytes, position 2 falls inside the second character and is moved back
	// to 1.
	Cursor = std::clamp(Byte, 0, Contenido.Len());
	while (Cursor > 0 && Cursor < Contenido.Len() && EsContinuacion(Contenido[Cursor])) --Cursor;
}

void SEditableTextBox::Cambiado()
{
	if (AlCambiar) AlCambiar(GetText());
}

FReply SEditableTextBox::OnKeyDown(const FKeyEvent& Evento)
{
	const FKey& K = Evento.GetKey();
	// A live reference into Contenido, so the erasures below change the box's text directly.
	std::string& S = Contenido.Utf8Mutable();
	if (K == EKeys::Enter)
	{
		// The handler may set the text again (the box empties its line); it gets a copy.
		if (AlConfirmar) AlConfirmar(GetText(), ETextCommit::OnEnter);
		return FReply::Handled();
	}
	if (K == EKeys::BackSpace)
	{
		// Still handled at the start of the text, so the key does not go on to the game.
		if (Cursor <= 0) return FReply::Handled();
		int32 A = Cursor - 1;
		while (A > 0 && EsContinuacion(S[size_t(A)])) --A;
		S.erase(size_t(A), size_t(Cursor - A));
		// The cursor has to fit the shortened text before Cambiado runs, because the handler may
		// read the box or set its text.
		Cursor = A;
		Cambiado();
		return FReply::Handled();
	}
	if (K == EKeys::Delete)
	{
		if (Cursor >= Contenido.Len()) return FReply::Handled();
		int32 B = Cursor + 1;
		while (B < Contenido.Len() && EsContinuacion(S[size_t(B)])) ++B;
		S.erase(size_t(Cursor), size_t(B - Cursor));
		Cambiado();
		return FReply::Handled();
	}
	if (K == EKeys::Left)
	{
		// GoTo steps back over continuation bytes, so one byte less is enough to reach the
		// previous character.
		if (Cursor > 0) GoTo(Cursor - 1);
		return FReply::Handled();
	}
	if (K == EKeys::Right)
	{
		int32 B = Cursor + 1;
		while (B < Contenido.Len() && EsContinuacion(S[size_t(B)])) ++B;
		// At the end of the text B is one past the length, and the minimum brings it back.
		Cursor = std::min(B, Contenido.Len());
		return FReply::Handled();
	}
	if (K == EKeys::Home) { Cursor = 0; return FReply::Handled(); }
	if (K == EKeys::End) { GoToEnd(); return FReply::Handled(); }
	// A letter typed into the box is not also a step or a jump of the game behind it.
	if (TeclaQueEscribe(K)) return FReply::Handled();
	return FReply::Unhandled();
}

FReply SEditableTextBox::OnKeyChar(const FCharacterEvent& Evento)
{
	const uint32 C = Evento.GetCharacter();
	// Control characters are keys, not text; a single line holds no line end.
	if (C < 0x20 || C == 0x7F || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return FReply::Unhandled();
	std::string Cod;
	// Encodes the code point as one to four UTF-8 bytes: 0xE9 becomes C3 A9, and 0x20AC becomes E2
	// 82 AC.
	if (C < 0x80) Cod.push_back(char(C));
	else if (C < 0x800) { Cod.push_back(char(0xC0 | (C >> 6))); Cod.push_back(char(0x80 | (C & 0x3F))); }
	else if (C < 0x10000) { Cod.push_back(char(0xE0 | (C >> 12))); Cod.push_back(char(0x80 | ((C >> 6) & 0x3F))); Cod.push_back(char(0x80 | (C & 0x3F))); }
	else
	{
		Cod.push_back(char(0xF0 | (C >> 18)));
		Cod.push_back(char(0x80 | ((C >> 12) & 0x3F)));
		Cod.push_back(char(0x80 | ((C >> 6) & 0x3F)));
		Cod.push_back(char(0x80 | (C & 0x3F)));
	}
	// Needs the cursor within the text and at the start of a character: past the end
	// std::string::insert throws, and inside a character the text would stop being valid UTF-8.
	Contenido.Utf8Mutable().insert(size_t(Cursor), Cod);
	Cursor += int32(Cod.size());
	Cambiado();
	return FReply::Handled();
}

FVector2D SEditableTextBox::ComputeDesiredSize() const
{
	// The engine's default style: the text's line with a padding of 4 and 2 around it.
	const FVector2D D = MedirTexto(FString("0"), Fuente);
	// An empty box is measured by its hint, so the hint fits before anything is typed.
	const double Ancho = std::max(MedirTexto(Contenido.IsEmpty() ? Pista.ToString() : Contenido, Fuente).X, 0.0);
	return {Ancho + 8.0, D.Y + 4.0};
}

void SEditableTextBox::Pintar(const FGeometria& G, FPintura& P) const
{
	P.Caja(G, FLinearColor(0.9f, 0.9f, 0.9f, 1.f));
	P.Caja({G.X + 1, G.Y + 1, std::max(0.f, G.W - 2), std::max(0.f, G.H - 2)}, FLinearColor(0.02f, 0.02f, 0.02f, 1.f));
	// The same 4 and 2 that ComputeDesiredSize reserves on each side.
	const float X = G.X + 4, Y = G.Y + 2;
	if (Contenido.IsEmpty()) P.Texto(X, Y, Pista.ToString(), Fuente, FLinearColor(0.35f, 0.35f, 0.35f, 1.f));
	else P.Texto(X, Y, Contenido, Fuente, FLinearColor(0.9f, 0.9f, 0.9f, 1.f));
	// The cursor stands after the measured width of the text before it; in an empty box that is
	// where the hint begins.
	const float XC = X + float(MedirTexto(Contenido.Left(Cursor), Fuente).X);
	const float Alto = float(MedirTexto(FString("0"), Fuente).Y);
	P.Caja({XC, Y, 1.f, Alto}, FLinearColor(0.9f, 0.9f, 0.9f, 1.f));
}

FString SEditableTextBox::Ajustes() const
{
	return "\"" + Contenido + "\" pista=\"" + Pista.ToString() + "\" " + Fuente.TypefaceFontName.ToString() + " " + FString::FromInt(Fuente.Size) +
	       " cursor=" + FString::FromInt(Cursor);
}
