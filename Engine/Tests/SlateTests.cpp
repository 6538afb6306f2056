/*
 * Checks the widget layer and two core services it leans on, delegates and the config reader,
 * without a window or a GPU. Widget trees are laid out and painted into a canvas that only records
 * its calls, so the tests compare rectangles, colours and texture coordinates instead of pixels.
 * Clicks run the same layout again to find their target, and the loading screen is driven by
 * broadcasting the map-load events by hand. The movie player, the delegates it listens to and the
 * project directory are global, so the tests that touch them put them back before they end.
 */
#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Objects/CoreUObjectDelegates.h"
#include "Platform/Config.h"
#include "Platform/Paths.h"
#include "Slate/MoviePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
	// A fixed-size block that records where it was painted.
	class SBloque : public SWidget
	{
	public:
		SBloque(float W, float H) : Tam(W, H) {}
		const char* Tipo() const override { return "SBloque"; }
		FVector2D ComputeDesiredSize() const override { return Tam; }
		// Draws nothing: it keeps the rectangle the parent assigned, which the tests read once the
		// tree is painted.
		void Pintar(const FGeometria& G, FPintura&) const override { Donde = G; }
		FVector2D Tam;
		// Mutable because Pintar is const; it holds the last paint only.
		mutable FGeometria Donde;
	};

	// Compares as floats within a few units of rounding, since the layout divides and scales.
	void EsperarGeometria(const FGeometria& G, float X, float Y, float W, float H)
	{
		EXPECT_FLOAT_EQ(G.X, X);
		EXPECT_FLOAT_EQ(G.Y, Y);
		EXPECT_FLOAT_EQ(G.W, W);
		EXPECT_FLOAT_EQ(G.H, H);
	}
}

TEST(SlateTest, SlotsAlignPadAndShareTheirBox)
{
	// The handles are kept after the blocks go into the tree: the slots refer to these same
	// objects, so each Donde can be read back from here.
	auto A = MakeShared<SBloque>(100, 20), B = MakeShared<SBloque>(50, 30), C = MakeShared<SBloque>(10, 10), D = MakeShared<SBloque>(40, 40);
	TSharedRef<SWidget> Arbol = SNew(SOverlay)
		+ SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Bottom).Padding(FMargin(0, 0, 0, 48))
			  [SNew(SBox).WidthOverride(400)
				   [SNew(SVerticalBox)
					+ SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Center).Padding(FMargin(0, 0, 0, 22))[*A]
					+ SVerticalBox::Slot().AutoHeight()
						  [SNew(SHorizontalBox)
						   + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0, 0, 10, 0))[*C]
						   + SHorizontalBox::Slot().FillWidth(1)[*B]]]]
		+ SOverlay::Slot()[SNew(SScaleBox).Stretch(EStretch::ScaleToFit)[*D]];
	UCanvas* Lienzo = NewObject<UCanvas>();
	// The box is centred at x = (1000 - 400) / 2 = 300 and its top is at 500 - 48 - 72 = 380. A,
	// 100 wide, is centred in the 400 and lands at 300 + 150 = 450.
	Arbol->PintarVentana(1000, 500, *Lienzo, 0);
	// The box is 400 wide, as high as its content (20 + 22 + 30), centred at the foot.
	EsperarGeometria(A->Donde, 450, 500 - 48 - 72, 100, 20);
	// The row is as high as B, 30, so C, 10 high, is centred 10 below the row's top.
	EsperarGeometria(C->Donde, 300, 500 - 48 - 30 + 10, 10, 10);
	// B fills what the automatic slot leaves: C's 10 and its right padding of 10 put B at 320 with
	// 400 - 20 = 380 of width.
	EsperarGeometria(B->Donde, 320, 500 - 48 - 30, 380, 30);
	// Fitting keeps the shape: the 40 x 40 block grows to 500 x 500 in the middle.
	EsperarGeometria(D->Donde, 250, 0, 500, 500);
	// The overlay asks for its largest slot, padding included: 400 x (72 + 48), against 40 x 40
	// for the scaled block.
	EXPECT_EQ(Arbol->ComputeDesiredSize(), FVector2D(400, 48 + 72));
	EXPECT_NE(Arbol->Volcado().Find("SBox ancho=400"), INDEX_NONE);
}

TEST(SlateTest, AClickPressesTheButtonUnderItAsLaidOut)
{
	int32 Uno = 0, Dos = 0;
	TSharedPtr<SButton> A = MakeShared<SButton>(), B = MakeShared<SButton>();
	A->OnClicked([&Uno] { ++Uno; return FReply::Handled(); });
	B->Text(FText::FromString("Dos")).OnClicked([&Dos] { ++Dos; return FReply::Handled(); });
	auto Bloque = MakeShared<SBloque>(80, 30);
	(*A)[*Bloque];
	// Two buttons side by side, centred in a 600 x 400 window: A at 220-300, B to its right.
	TSharedRef<SWidget> Arbol = SNew(SOverlay)
		+ SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)
			  [SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth()[*A] + SHorizontalBox::Slot().AutoWidth()[*B]];
	// The sizes are asked for, not written down, because B's width depends on how its text
	// measures and A's on the button's own rim.
	const FVector2D DeA = A->ComputeDesiredSize(), DeB = B->ComputeDesiredSize();
	const float X0 = (600.f - float(DeA.X + DeB.X)) * 0.5f, Y0 = (400.f - float(std::max(DeA.Y, DeB.Y))) * 0.5f;
	// PulsarEn is given the window size and lays the tree out itself, so these clicks need no
	// paint beforehand.
	auto Clic = [&](double X, double Y, const char* Boton = "LeftMouseButton") { return Arbol->PulsarEn(600, 400, FPointerEvent(FVector2D(X, Y), FKey(Boton))); };
	struct Caso
	{
		const char* Que;
		double X, Y;
		const char* Boton;
		bool bTomado;
		// Running totals after this click, not its own effect, so the order of the cases matters.
		int32 Uno, Dos;
	};
	const Caso Casos[] = {
		{"on A's content", X0 + 20, Y0 + 10, "LeftMouseButton", true, 1, 0},
		{"on A's rim", X0 + 1, Y0 + 1, "LeftMouseButton", true, 2, 0},
		{"on B", X0 + DeA.X + 5, Y0 + 5, "LeftMouseButton", true, 2, 1},
		{"beside both", X0 - 1, Y0 + 5, "LeftMouseButton", false, 2, 1},
		{"below both", X0 + 5, 399, "LeftMouseButton", false, 2, 1},
		{"the right button", X0 + 20, Y0 + 10, "RightMouseButton", false, 2, 1},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(Clic(C.X, C.Y, C.Boton), C.bTomado) << C.Que;
		EXPECT_EQ(Uno, C.Uno) << C.Que;
		EXPECT_EQ(Dos, C.Dos) << C.Que;
	}

	// The viewport offers the click to its widgets as last painted, topmost first.
	UGameViewportClient* Vista = NewObject<UGameViewportClient>();
	int32 Encima = 0;
	TSharedPtr<SButton> Tapa = MakeShared<SButton>();
	Tapa->OnClicked([&Encima] { ++Encima; return FReply::Handled(); });
	auto Relleno = MakeShared<SBloque>(600, 400);
	(*Tapa)[*Relleno];
	Vista->AddViewportWidgetContent(Arbol, 5);
	const FPointerEvent EnA(FVector2D(X0 + 20, Y0 + 10), FKey("LeftMouseButton"));
	EXPECT_FALSE(Vista->PulsarEn(EnA)); // nothing painted yet
	UCanvas* Lienzo = NewObject<UCanvas>();
	// PintarWidgets takes no size of its own, so the canvas must have one first; it matches the
	// 600 x 400 the positions were worked out for.
	Lienzo->Init(600, 400);
	Vista->PintarWidgets(*Lienzo, 0);
	EXPECT_TRUE(Vista->PulsarEn(EnA));
	EXPECT_EQ(Uno, 3);
	// Order 9 puts it above the tree at 5. It covers the whole window and handles the click, so A
	// underneath must not count it: Uno stays at 3. No new paint is needed, as the viewport
	// already has its size.
	Vista->AddViewportWidgetContent(Tapa->shared_from_this(), 9);
	EXPECT_TRUE(Vista->PulsarEn(EnA));
	EXPECT_EQ(Encima, 1);
	EXPECT_EQ(Uno, 3);
}

TEST(SlateTest, TextIsMeasuredAndPaintedWithItsFaceAndShadow)
{
	int32 Lecturas = 0;
	auto T = MakeShared<STextBlock>();
	T->Text(TAttribute<FText>::Create([&] { ++Lecturas; return FText::FromString("Hola"); }))
		.Font(FCoreStyle::GetDefaultFontStyle("Bold", 48))
		.ColorAndOpacity(FLinearColor(1, 0.5f, 0, 1))
		.ShadowOffset(FVector2D(1, 1));
	// The font's size is in points at 96 to the inch: 48 * 96 / 72 gives the 64 pixels expected
	// below.
	const FVector2D Tam = T->ComputeDesiredSize();
	EXPECT_GT(Tam.X, 64.0 * 2); // four letters of a 64-pixel em
	EXPECT_GT(Tam.Y, 64.0);
	EXPECT_GT(MedirTexto("Hola", FCoreStyle::GetDefaultFontStyle("Bold", 48)).X, MedirTexto("Hola", FCoreStyle::GetDefaultFontStyle("Regular", 48)).X);
	UCanvas* Lienzo = NewObject<UCanvas>();
	// Measuring may already have read the attribute, so the count is taken afresh just before
	// painting.
	const int32 Antes = Lecturas;
	T->PintarVentana(800, 200, *Lienzo, 0);
	EXPECT_GT(Lecturas, Antes); // the attribute is read at each draw
	// The shadow must come first, or it would cover the letters; it is the same text moved by the
	// offset.
	ASSERT_EQ(Lienzo->Llamadas().Num(), 2);
	const FLlamadaDeCanvas& Sombra = Lienzo->Llamadas()[0];
	const FLlamadaDeCanvas& Letra = Lienzo->Llamadas()[1];
	EXPECT_EQ(Sombra.Color, FLinearColor::Black);
	EXPECT_EQ(Sombra.Posicion, FVector2D(1, 1));
	EXPECT_EQ(Letra.Texto, FString("Hola"));
	EXPECT_TRUE(Letra.bNegrita);
	EXPECT_FLOAT_EQ(Letra.PixelesDeFuente, 64.f);
	// The final word of the dump tells a text bound to a function from a fixed one.
	EXPECT_EQ(T->Volcado(), FString("STextBlock \"Hola\" Bold 48 color=(1.000,0.500,0.000,1.000) sombra=(1,1) atributo\n"));
}

TEST(SlateTest, ImagesOfDynamicBrushesAreCroppedWhenFilling)
{
	TArray<uint8> Pixeles;
	// Four bytes a pixel for 4 x 2, that is 32. The 4 x 3 brush below would need 48, so its
	// creation returns null.
	Pixeles.SetNumZeroed(4 * 2 * 4);
	EXPECT_EQ(FSlateDynamicImageBrush::CreateWithImageData(FName("x"), FVector2D(4, 3), Pixeles), nullptr);
	TSharedPtr<FSlateDynamicImageBrush> P = FSlateDynamicImageBrush::CreateWithImageData(FName("Prueba_portada.png"), FVector2D(4, 2), Pixeles);
	ASSERT_NE(P, nullptr);
	EXPECT_EQ(P->ImageSize, FVector2D(4, 2));
	EXPECT_EQ(P->TintColor, FLinearColor::White);
	// The image gets a plain pointer that shares no ownership, so P has to outlive the painting
	// and the dump.
	TSharedRef<SWidget> Arbol = SNew(SScaleBox).Stretch(EStretch::ScaleToFill)[SNew(SImage).Image(P.get())];
	UCanvas* Lienzo = NewObject<UCanvas>();
	Arbol->PintarVentana(100, 100, *Lienzo, 0);
	ASSERT_EQ(Lienzo->Llamadas().Num(), 1);
	// 4 x 2 scaled to cover 100 x 100 is 200 x 100: the middle half shows.
	const FLlamadaDeCanvas& L = Lienzo->Llamadas()[0];
	EXPECT_EQ(L.Textura, P->Textura);
	EXPECT_EQ(L.Posicion, FVector2D(0, 0));
	EXPECT_EQ(L.Tamano, FVector2D(100, 100));
	// Covering takes the larger scale, 100 / 2 = 50, not 100 / 4 = 25. Of the 200 pixels of width,
	// 50 are cut from each side, and 50 / 200 = 0.25.
	EXPECT_FLOAT_EQ(float(L.UV0.X), 0.25f);
	EXPECT_FLOAT_EQ(float(L.UV1.X), 0.75f);
	EXPECT_EQ(Arbol->Volcado(), FString("SScaleBox llenar\n  SImage Prueba_portada.png 4x2\n"));
}

TEST(SlateTest, TheMoviePlayerShowsTheScreenDuringALoad)
{
	EXPECT_FALSE(IsMoviePlayerEnabled());
	CrearReproductorDePeliculas();
	IGameMoviePlayer* R = GetMoviePlayer();
	ASSERT_TRUE(R);
	FLoadingScreenAttributes A;
	A.WidgetLoadingScreen = SNew(SCircularThrobber).Radius(10);
	// With no minimum time the screen can go as soon as the load ends, which the check right after
	// the post-load event relies on.
	A.MinimumLoadingScreenDisplayTime = 0;
	R->SetupLoadingScreen(A);
	EXPECT_FALSE(R->IsMovieCurrentlyPlaying());
	FCoreUObjectDelegates::PreLoadMap.Broadcast("Mapa");
	EXPECT_TRUE(R->IsMovieCurrentlyPlaying());
	UCanvas* Lienzo = NewObject<UCanvas>();
	EXPECT_TRUE(R->DibujarPantalla(1280, 720, *Lienzo));
	EXPECT_EQ(Lienzo->Llamadas().Num(), 6 * 16); // six pieces of sixteen triangles
	FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
	EXPECT_FALSE(R->IsMovieCurrentlyPlaying());
	// The player lets go of its widget when the load ends; A still holds the throbber, so it can
	// be set up again below.
	EXPECT_EQ(R->Atributos().WidgetLoadingScreen, nullptr);
	// A screen set up from the pre-load event after the player heard it still shows.
	FCoreUObjectDelegates::PreLoadMap.Broadcast("Otro");
	R->SetupLoadingScreen(A);
	EXPECT_TRUE(R->IsMovieCurrentlyPlaying());
	// One that waits for a manual stop outlives the load.
	A.bWaitForManualStop = true;
	R->SetupLoadingScreen(A);
	FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
	EXPECT_TRUE(R->IsMovieCurrentlyPlaying());
	DestruirReproductorDePeliculas();
	// Destroying the player must take its listeners off the global delegates, or a later broadcast
	// would call into a destroyed object. This also expects nothing else to be bound to the event.
	EXPECT_FALSE(FCoreUObjectDelegates::PreLoadMap.IsBound());
}

TEST(SlateTest, DelegatesAreRemovedByOwner)
{
	TMulticastDelegate<int32> D;
	int32 Suma = 0;
	// Only the addresses of these two matter, as owner keys; their values are not used.
	int32 Dueno1 = 0, Dueno2 = 0;
	D.AddLambda(&Dueno1, [&](int32 V) { Suma += V; });
	D.AddLambda(&Dueno2, [&](int32 V) { Suma += 10 * V; });
	D.Broadcast(1);
	EXPECT_EQ(Suma, 11);
	D.RemoveAll(&Dueno1);
	EXPECT_FALSE(D.IsBoundToObject(&Dueno1));
	EXPECT_TRUE(D.IsBoundToObject(&Dueno2));
	D.Broadcast(1);
	// 11 from the first broadcast plus 10 from the second owner alone; had the first stayed, it
	// would be 22.
	EXPECT_EQ(Suma, 21);
}

TEST(ConfigTest, ReadsAStringBySectionAndKey)
{
	// The process id keeps test runs going on at the same time out of each other's directory.
	const std::string Dir = "/tmp/mulvo_config_" + std::to_string(getpid());
	std::filesystem::create_directories(Dir + "/Config");
	// The same key stands in an earlier section with another value, so a search that ignored
	// sections would return 9. The wanted line has spaces around the key and the value, and
	// quotes, all of which must be dropped.
	FFileHelper::SaveStringToFile("; comentario\n[Otra]\nProjectVersion=9\n[/Script/EngineSettings.GeneralProjectSettings]\n  ProjectVersion = \"1.4.2\" \nVacia=\n",
	                              (Dir + "/Config/DefaultGame.ini").c_str());
	// The project directory is shared by the whole process; it is restored at the end so that
	// later tests find their own files.
	const FString Antes = FPaths::ProjectDir();
	FPaths::SetProjectDir(FString(Dir));
	FString V;
	EXPECT_TRUE(GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", V, GGameIni()));
	EXPECT_EQ(V, FString("1.4.2"));
	// A key present with nothing after the equals sign counts as found and gives an empty string,
	// unlike a missing key.
	EXPECT_TRUE(GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "Vacia", V, GGameIni()));
	EXPECT_EQ(V, FString());
	// A marker: the failed lookups below, for a missing key, section or file, must leave the
	// caller's value untouched.
	V = "x";
	EXPECT_FALSE(GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "Falta", V, GGameIni()));
	EXPECT_FALSE(GConfig->GetString("Nada", "ProjectVersion", V, GGameIni()));
	EXPECT_FALSE(GConfig->GetString("Otra", "ProjectVersion", V, FString(Dir + "/no.ini")));
	EXPECT_EQ(V, FString("x"));
	FPaths::SetProjectDir(Antes);
	std::filesystem::remove_all(Dir);
}
