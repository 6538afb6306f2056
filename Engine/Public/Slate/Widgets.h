#pragma once
// Widgets under the engine's names, built the engine's way:
//   SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Center)[ SNew(STextBlock).Text(T) ]
// A tree is laid out in a window and painted as canvas calls, which the renderer
// draws; Volcado() writes the tree as indented text for tests.
#include "Slate/Eventos.h"
#include "Slate/Fuentes.h"
#include "Slate/SlateCore.h"

#include <memory>

class UCanvas;
class SWidget;

struct FGeometria
{
	float X = 0, Y = 0, W = 0, H = 0;
};

// Where a tree paints: the canvas calls, a clip rectangle and the time of the frame.
struct FPintura
{
	UCanvas* Lienzo = nullptr;
	float Clip[4] = {-1e30f, -1e30f, 1e30f, 1e30f}; // x0, y0, x1, y1
	double Tiempo = 0;
	// A layout pass without a canvas that looks for what a click at the point would press:
	// the innermost widget that takes clicks under it, with its rectangle.
	const FVector2D* Sondeo = nullptr;
	SWidget* Pulsado = nullptr;
	FGeometria GeometriaPulsada;
	bool Dentro(const FGeometria& G) const;

	void Caja(const FGeometria& G, const FLinearColor& Color);
	void Imagen(const FGeometria& G, const FSlateBrush& Pincel, const FLinearColor& Color);
	void Texto(float X, float Y, const FString& Texto, const FSlateFontInfo& Fuente, const FLinearColor& Color);
	void Disco(float CX, float CY, float Radio, const FLinearColor& Color);
};

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
	virtual ~SWidget() = default;
	virtual const char* Tipo() const = 0;
	virtual FVector2D ComputeDesiredSize() const = 0;
	virtual void Pintar(const FGeometria& G, FPintura& P) const = 0;
	// One line for the widget (its type and settings), then its children one level deeper.
	virtual void Describir(FString& Salida, int32 Nivel) const;
	FString Volcado() const;
	// Lays the tree out over a window of that size and records its drawing in the canvas.
	void PintarVentana(float Ancho, float Alto, UCanvas& Lienzo, double Tiempo) const;
	// The same, adding to what the canvas already holds (widgets over the HUD).
	void PintarEncima(float Ancho, float Alto, UCanvas& Lienzo, double Tiempo) const;

	// Keyboard: a widget that takes the focus gets the keys and the typed characters.
	virtual bool SupportsKeyboardFocus() const { return false; }
	virtual FReply OnKeyDown(const FKeyEvent& Evento) { (void)Evento; return FReply::Unhandled(); }
	virtual FReply OnKeyChar(const FCharacterEvent& Evento) { (void)Evento; return FReply::Unhandled(); }
	// Mouse: a button pressed over the widget, with the widget's rectangle.
	virtual FReply OnMouseButtonDown(const FGeometria& G, const FPointerEvent& Evento) { (void)G, (void)Evento; return FReply::Unhandled(); }
	// Lays the tree out over a window of that size and hands the press to the widget under the
	// cursor that takes clicks; false when none is there or it did not take it.
	bool PulsarEn(float Ancho, float Alto, const FPointerEvent& Evento);

	operator TSharedRef<SWidget>() { return shared_from_this(); }

protected:
	virtual FString Ajustes() const { return FString(); }
};

#define SNew(T) (*MakeShared<T>())

// A child's place in its parent: padding, alignment and, in the boxes, its share.
struct FRanura
{
	TSharedPtr<SWidget> Hijo;
	FMargin Relleno;
	EHorizontalAlignment HA = HAlign_Fill;
	EVerticalAlignment VA = VAlign_Fill;
	bool bAuto = false; // boxes: the child's own size, else a share of what is left
	float Peso = 1.f;

	// The child's rectangle inside the area, by its padding and alignment.
	FGeometria Colocar(const FGeometria& Area) const;
	FString Describir() const;
};

template <typename D> struct TRanura : FRanura
{
	D& HAlign(EHorizontalAlignment A) { HA = A; return Yo(); }
	D& VAlign(EVerticalAlignment A) { VA = A; return Yo(); }
	D& Padding(const FMargin& M) { Relleno = M; return Yo(); }
	D& operator[](SWidget& W) { Hijo = W.shared_from_this(); return Yo(); }

private:
	D& Yo() { return static_cast<D&>(*this); }
};

// A widget with one child.
template <typename D> class TConContenido : public SWidget
{
public:
	D& operator[](SWidget& W) { Ranura.Hijo = W.shared_from_this(); return Yo(); }
	D& Padding(const FMargin& M) { Ranura.Relleno = M; return Yo(); }
	D& HAlign(EHorizontalAlignment A) { Ranura.HA = A; return Yo(); }
	D& VAlign(EVerticalAlignment A) { Ranura.VA = A; return Yo(); }
	void Describir(FString& Salida, int32 Nivel) const override
	{
		SWidget::Describir(Salida, Nivel);
		if (Ranura.Hijo) Ranura.Hijo->Describir(Salida, Nivel + 1);
	}

protected:
	D& Yo() { return static_cast<D&>(*this); }
	FVector2D DeseadoDelContenido() const;
	void PintarContenido(const FGeometria& G, FPintura& P) const;
	FRanura Ranura;
};

class SOverlay : public SWidget
{
public:
	struct FSlot : TRanura<FSlot> {};
	static FSlot Slot() { return FSlot(); }
	SOverlay& operator+(const FSlot& S) { Ranuras.Add(S); return *this; }
	FSlot& AddSlot() { Ranuras.Add(FSlot()); return Ranuras.Last(); }
	const char* Tipo() const override { return "SOverlay"; }
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override;
	void Describir(FString& Salida, int32 Nivel) const override;

private:
	TArray<FSlot> Ranuras;
};

// Vertical and horizontal boxes share their arrangement along one axis.
class SCajaLineal : public SWidget
{
public:
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override;
	void Describir(FString& Salida, int32 Nivel) const override;

protected:
	explicit SCajaLineal(bool bVertical) : bVertical(bVertical) {}
	TArray<FRanura> Ranuras;

private:
	bool bVertical;
};

class SVerticalBox : public SCajaLineal
{
public:
	struct FSlot : TRanura<FSlot>
	{
		FSlot& AutoHeight() { bAuto = true; return *this; }
		FSlot& FillHeight(float W) { bAuto = false; Peso = W; return *this; }
	};
	SVerticalBox() : SCajaLineal(true) {}
	static FSlot Slot() { return FSlot(); }
	SVerticalBox& operator+(const FSlot& S) { Ranuras.Add(S); return *this; }
	const char* Tipo() const override { return "SVerticalBox"; }
};

class SHorizontalBox : public SCajaLineal
{
public:
	struct FSlot : TRanura<FSlot>
	{
		FSlot& AutoWidth() { bAuto = true; return *this; }
		FSlot& FillWidth(float W) { bAuto = false; Peso = W; return *this; }
	};
	SHorizontalBox() : SCajaLineal(false) {}
	static FSlot Slot() { return FSlot(); }
	SHorizontalBox& operator+(const FSlot& S) { Ranuras.Add(S); return *this; }
	const char* Tipo() const override { return "SHorizontalBox"; }
};

class SBorder : public TConContenido<SBorder>
{
public:
	SBorder() { Ranura.Relleno = FMargin(2.f); }
	SBorder& BorderImage(const FSlateBrush* B) { Pincel = B; return *this; }
	SBorder& BorderBackgroundColor(const FLinearColor& C) { Fondo = C; return *this; }
	const FLinearColor& GetBorderBackgroundColor() const { return Fondo; }
	const char* Tipo() const override { return "SBorder"; }
	FVector2D ComputeDesiredSize() const override { return DeseadoDelContenido(); }
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	const FSlateBrush* Pincel = nullptr;
	FLinearColor Fondo = FLinearColor::White;
};

class SBox : public TConContenido<SBox>
{
public:
	SBox& WidthOverride(float V) { Ancho = V; return *this; }
	SBox& HeightOverride(float V) { Alto = V; return *this; }
	SBox& MaxDesiredWidth(float V) { AnchoMaximo = V; return *this; }
	SBox& MaxDesiredHeight(float V) { AltoMaximo = V; return *this; }
	const char* Tipo() const override { return "SBox"; }
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override { PintarContenido(G, P); }

protected:
	FString Ajustes() const override;

private:
	float Ancho = -1, Alto = -1, AnchoMaximo = -1, AltoMaximo = -1; // below 0: not set
};

class SScaleBox : public TConContenido<SScaleBox>
{
public:
	SScaleBox() { Ranura.HA = HAlign_Center; Ranura.VA = VAlign_Center; }
	SScaleBox& Stretch(EStretch::Type S) { Modo = S; return *this; }
	const char* Tipo() const override { return "SScaleBox"; }
	FVector2D ComputeDesiredSize() const override { return DeseadoDelContenido(); }
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	EStretch::Type Modo = EStretch::ScaleToFit;
};

class SImage : public SWidget
{
public:
	SImage& Image(const FSlateBrush* B) { Pincel = B; return *this; }
	SImage& ColorAndOpacity(const FLinearColor& C) { Color = C; return *this; }
	const char* Tipo() const override { return "SImage"; }
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	const FSlateBrush* Pincel = nullptr;
	FLinearColor Color = FLinearColor::White;
};

class STextBlock : public SWidget
{
public:
	STextBlock& Text(const TAttribute<FText>& T) { Texto = T; return *this; }
	STextBlock& Text(const FText& T) { Texto = TAttribute<FText>(T); return *this; }
	template <typename T> STextBlock& Text_Raw(const T* Objeto, FText (T::*Metodo)() const)
	{
		Texto = TAttribute<FText>::Create([Objeto, Metodo] { return (Objeto->*Metodo)(); });
		return *this;
	}
	STextBlock& Font(const FSlateFontInfo& F) { Fuente = F; return *this; }
	STextBlock& ColorAndOpacity(const FLinearColor& C) { Color = C; return *this; }
	STextBlock& ShadowOffset(const FVector2D& O) { Sombra = O; return *this; }
	STextBlock& ShadowColorAndOpacity(const FLinearColor& C) { ColorDeSombra = C; return *this; }
	STextBlock& AutoWrapText(bool B) { bPartir = B; return *this; }
	void SetText(const FText& T) { Texto = TAttribute<FText>(T); }
	void SetColorAndOpacity(const FLinearColor& C) { Color = C; }
	const FLinearColor& GetColorAndOpacity() const { return Color; }
	FText GetText() const { return Texto.Get(); }
	const char* Tipo() const override { return "STextBlock"; }
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	TAttribute<FText> Texto;
	FSlateFontInfo Fuente;
	FLinearColor Color = FLinearColor::White;
	FVector2D Sombra{0, 0};
	FLinearColor ColorDeSombra = FLinearColor::Black;
	bool bPartir = false; // wraps at the width it is given
	mutable float AnchoDePartir = 0; // the width of the last painting
};

// A widget made of other widgets: a subclass builds its tree into the child slot.
class SCompoundWidget : public TConContenido<SCompoundWidget>
{
public:
	const char* Tipo() const override { return "SCompoundWidget"; }
	FVector2D ComputeDesiredSize() const override { return DeseadoDelContenido(); }
	void Pintar(const FGeometria& G, FPintura& P) const override { PintarContenido(G, P); }

protected:
	FRanura& ChildSlot() { return Ranura; }
};

// A button: a label (or any content) on a dark fill with a thin frame; Click() is what a
// press does, the on-click handler's answer; a left click on it presses it.
class SButton : public TConContenido<SButton>
{
public:
	using FOnClicked = std::function<FReply()>;
	SButton();
	SButton& Text(const FText& T);
	SButton& ContentPadding(const FMargin& M) { Ranura.Relleno = M; return *this; }
	SButton& OnClicked(FOnClicked F) { AlPulsar = std::move(F); return *this; }
	FReply Click() const { return AlPulsar ? AlPulsar() : FReply::Unhandled(); }
	FReply OnMouseButtonDown(const FGeometria& G, const FPointerEvent& Evento) override;
	const char* Tipo() const override { return "SButton"; }
	FVector2D ComputeDesiredSize() const override { return DeseadoDelContenido(); }
	void Pintar(const FGeometria& G, FPintura& P) const override;

private:
	FOnClicked AlPulsar;
};

namespace ETextCommit
{
	enum Type : uint8 { Default, OnEnter, OnUserMovedFocus, OnCleared };
}

// One line of editable text: a caret, typing, Backspace and Delete, Home and End, and
// Enter, which commits. A hint shows while it is empty.
class SEditableTextBox : public SWidget
{
public:
	using FOnTextChanged = std::function<void(const FText&)>;
	using FOnTextCommitted = std::function<void(const FText&, ETextCommit::Type)>;

	SEditableTextBox& Font(const FSlateFontInfo& F) { Fuente = F; return *this; }
	SEditableTextBox& HintText(const FText& T) { Pista = T; return *this; }
	SEditableTextBox& Text(const FText& T) { Contenido = T.ToString(); Cursor = Contenido.Len(); return *this; }
	SEditableTextBox& OnTextChanged(FOnTextChanged F) { AlCambiar = std::move(F); return *this; }
	SEditableTextBox& OnTextCommitted(FOnTextCommitted F) { AlConfirmar = std::move(F); return *this; }

	FText GetText() const { return FText::FromString(Contenido); }
	FText GetHintText() const { return Pista; }
	// Sets the text as a program does: the caret stays where it was (within the text), no change event.
	void SetText(const FText& T);
	// The caret as a byte offset into the UTF-8 text, always at a character's start.
	int32 GetCaret() const { return Cursor; }
	void GoTo(int32 Byte);
	void GoToEnd() { Cursor = Contenido.Len(); }

	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnKeyDown(const FKeyEvent& Evento) override;
	FReply OnKeyChar(const FCharacterEvent& Evento) override;

	const char* Tipo() const override { return "SEditableTextBox"; }
	FVector2D ComputeDesiredSize() const override;
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	void Cambiado();
	FSlateFontInfo Fuente;
	FText Pista;
	FString Contenido;
	int32 Cursor = 0;
	FOnTextChanged AlCambiar;
	FOnTextCommitted AlConfirmar;
};

// Pieces around a circle, their brightness running round once a period.
class SCircularThrobber : public SWidget
{
public:
	SCircularThrobber& Radius(float R) { Radio = R; return *this; }
	SCircularThrobber& NumPieces(int32 N) { Piezas = N; return *this; }
	SCircularThrobber& Period(float S) { Periodo = S; return *this; }
	SCircularThrobber& PieceImage(const FSlateBrush* B) { Pincel = B; return *this; }
	const char* Tipo() const override { return "SCircularThrobber"; }
	FVector2D ComputeDesiredSize() const override { return {2.0 * Radio, 2.0 * Radio}; }
	void Pintar(const FGeometria& G, FPintura& P) const override;

protected:
	FString Ajustes() const override;

private:
	float Radio = 16.f;
	int32 Piezas = 6;
	float Periodo = 0.75f;
	const FSlateBrush* Pincel = nullptr;
};
