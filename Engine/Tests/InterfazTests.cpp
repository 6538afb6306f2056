// The engine's interface input: keyboard focus and pre-processors, the editable text
// box, the game viewport's widgets, HUD hit boxes, triangle lists and text measuring.
#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Slate/Aplicacion.h"
#include "Slate/Fuentes.h"
#include "Slate/Widgets.h"

#include <gtest/gtest.h>

namespace
{
	struct FProcesador : IInputProcessor
	{
		bool bToma = false;
		TArray<FString> Vistas;
		bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& E) override
		{
			Vistas.Add(E.GetKey().GetFName().ToString() + (E.IsRepeat() ? "+" : ""));
			return bToma;
		}
	};

	void Teclear(const char* Texto)
	{
		for (const char* P = Texto; *P; ++P) FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(uint8(*P)));
	}
}

TEST(InterfazTest, PreProcessorsSeeKeysBeforeTheFocusedWidgetAndTheGame)
{
	FSlateApplication::Create();
	FSlateApplication& App = FSlateApplication::Get();
	auto P = MakeShared<FProcesador>();
	App.RegisterInputPreProcessor(P);
	auto Caja = MakeShared<SEditableTextBox>();
	int32 Confirmados = 0;
	Caja->OnTextCommitted([&](const FText& T, ETextCommit::Type Tipo) { Confirmados += Tipo == ETextCommit::OnEnter && T.ToString() == "ab"; });
	// No focus: the game gets the key.
	EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Enter)));
	App.SetKeyboardFocus(Caja);
	Teclear("ab");
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Enter, true)));
	EXPECT_EQ(Confirmados, 1);
	// A pre-processor that takes a key keeps it from the widget.
	P->bToma = true;
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Enter)));
	EXPECT_EQ(Confirmados, 1);
	EXPECT_EQ(P->Vistas, (TArray<FString>{"Enter", "Enter+", "Enter"}));
	App.SetAllUserFocusToGameViewport();
	EXPECT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
	App.UnregisterInputPreProcessor(P);
	EXPECT_EQ(App.NumPreprocesadores(), 0);
}

TEST(InterfazTest, TheTextBoxTypesDeletesAndKeepsItsCaretOnWholeCharacters)
{
	auto Caja = MakeShared<SEditableTextBox>();
	Caja->HintText(FText::FromString("mulvo.Dia 7"));
	TArray<FString> Cambios;
	Caja->OnTextChanged([&](const FText& T) { Cambios.Add(T.ToString()); });
	Caja->OnKeyChar(FCharacterEvent('a'));
	Caja->OnKeyChar(FCharacterEvent(0xF1)); // ñ, two bytes
	Caja->OnKeyChar(FCharacterEvent('o'));
	EXPECT_EQ(Caja->GetText().ToString(), FString("a\xC3\xB1o"));
	EXPECT_EQ(Caja->GetCaret(), 4);
	Caja->OnKeyDown(FKeyEvent(EKeys::Left));
	EXPECT_EQ(Caja->GetCaret(), 3);
	Caja->OnKeyDown(FKeyEvent(EKeys::BackSpace)); // the whole ñ goes
	EXPECT_EQ(Caja->GetText().ToString(), FString("ao"));
	EXPECT_EQ(Caja->GetCaret(), 1);
	// The keys that type are the box's, so the game behind it does not walk or jump; the others it leaves.
	for (const char* T : {"S", "SpaceBar", "Four", "Period", "NumPadZero"}) EXPECT_TRUE(Caja->OnKeyDown(FKeyEvent(FKey(T))).IsEventHandled()) << T;
	for (const char* T : {"Escape", "F1", "Tab", "LeftShift"}) EXPECT_FALSE(Caja->OnKeyDown(FKeyEvent(FKey(T))).IsEventHandled()) << T;
	EXPECT_EQ(Caja->GetText().ToString(), FString("ao"));
	// Control characters are keys, not text; Backspace at the start does nothing.
	EXPECT_FALSE(Caja->OnKeyChar(FCharacterEvent('\n')).IsEventHandled());
	Caja->OnKeyDown(FKeyEvent(EKeys::Home));
	Caja->OnKeyDown(FKeyEvent(EKeys::BackSpace));
	EXPECT_EQ(Cambios, (TArray<FString>{"a", "a\xC3\xB1", "a\xC3\xB1o", "ao"}));
	// Set by the program: no change event, the caret kept within the text.
	Caja->SetText(FText::FromString("x"));
	Caja->GoToEnd();
	EXPECT_EQ(Caja->GetCaret(), 1);
	EXPECT_EQ(Cambios.Num(), 4);
	EXPECT_EQ(Caja->GetHintText().ToString(), FString("mulvo.Dia 7"));
}

TEST(InterfazTest, ViewportWidgetsPaintByZOrderOverWhatTheCanvasHolds)
{
	UWorld* Mundo = NewObject<UWorld>();
	UGameViewportClient* V = Mundo->GetGameViewport();
	ASSERT_NE(V, nullptr);
	auto Arriba = MakeShared<STextBlock>(), Abajo = MakeShared<STextBlock>();
	Arriba->Text(FText::FromString("arriba"));
	Abajo->Text(FText::FromString("abajo"));
	V->AddViewportWidgetContent(Arriba, 1000);
	V->AddViewportWidgetContent(Abajo, 50);
	UCanvas* L = NewObject<UCanvas>();
	L->DrawTile(0, 0, 1, 1, FLinearColor::White); // the HUD's frame
	V->PintarWidgets(*L, 0);
	ASSERT_EQ(L->Llamadas().Num(), 3);
	EXPECT_EQ(L->Llamadas()[1].Texto, FString("abajo"));
	EXPECT_EQ(L->Llamadas()[2].Texto, FString("arriba"));
	V->RemoveViewportWidgetContent(Arriba);
	EXPECT_FALSE(V->TieneWidget(Arriba));
	EXPECT_EQ(V->Widgets().Num(), 1);
	delete Mundo;
}

namespace
{
	class AHudDePrueba : public AHUD
	{
	public:
		TArray<FString> Eventos;
		void DrawHUD() override
		{
			AddHitBox({0, 0}, {100, 50}, FName("menu_1"), true);
			AddHitBox({100, 0}, {100, 50}, FName("menu_2"), true);
		}
		void NotifyHitBoxClick(FName N) override { Eventos.Add("clic " + N.ToString()); }
		void NotifyHitBoxBeginCursorOver(FName N) override { Eventos.Add("entra " + N.ToString()); }
		void NotifyHitBoxEndCursorOver(FName N) override { Eventos.Add("sale " + N.ToString()); }
	};
}

TEST(InterfazTest, HitBoxesLiveOneFrameAndRaiseOverAndClick)
{
	AHudDePrueba H;
	UCanvas* L = NewObject<UCanvas>();
	H.MoverCursor({10, 10}); // no frame drawn yet: no boxes
	EXPECT_TRUE(H.Eventos.IsEmpty());
	H.DibujarFotograma(L);
	EXPECT_EQ(H.CajasDeClic().Num(), 2);
	H.MoverCursor({150, 10});
	H.Clic();
	H.MoverCursor({150, 80});
	EXPECT_EQ(H.Eventos, (TArray<FString>{"entra menu_1", "entra menu_2", "sale menu_1", "clic menu_2", "sale menu_2"}));
}

TEST(InterfazTest, ATriangleListIsOneCallWithItsOwnColours)
{
	UCanvas* L = NewObject<UCanvas>();
	L->DrawItem(FCanvasTriangleItem(TArray<FCanvasUVTri>(), GetWhiteTexture()));
	EXPECT_TRUE(L->Llamadas().IsEmpty());
	FCanvasUVTri T;
	T.V0_Color = FLinearColor(1, 0, 0, 1);
	T.V2_Color = FLinearColor(0, 0, 1, 0.5f);
	FCanvasTriangleItem Item(TArray<FCanvasUVTri>{T, T}, GetWhiteTexture());
	Item.BlendMode = SE_BLEND_Translucent;
	L->DrawItem(Item);
	ASSERT_EQ(L->Llamadas().Num(), 1);
	const FLlamadaDeCanvas& C = L->Llamadas()[0];
	EXPECT_EQ(C.Tipo, FLlamadaDeCanvas::ETipo::ListaDeTriangulos);
	EXPECT_EQ(C.Triangulos.size(), 2u);
	EXPECT_EQ(C.Triangulos[1].V2_Color.A, 0.5f);
	EXPECT_TRUE(C.bTranslucido);
	EXPECT_EQ(C.Textura, GetWhiteTexture());
}

TEST(InterfazTest, CanvasTextIsMeasuredInTheRenderersFont)
{
	UCanvas* L = NewObject<UCanvas>();
	float W = 0, H = 0;
	L->StrLen(nullptr, "MMMM", W, H);
	EXPECT_EQ(W, 32.f); // no font asked for: the headless 8 pixels a character
	L->StrLen(GEngine->GetMediumFont(), "ii", W, H);
	const float Estrecho = W;
	L->StrLen(GEngine->GetMediumFont(), "MM", W, H);
	EXPECT_EQ(H, 16.f);
	if (RutaDeFuente(false).IsEmpty()) EXPECT_EQ(W, 16.f);
	else EXPECT_GT(W, Estrecho); // proportional once the font is there
}
