/*
 * Loads the brand pictures and the version once at start-up, then builds a widget tree and hands
 * it to the movie player. The tree is prepared at start-up and again before a map load, unless a
 * screen is still playing. Each preparation resets Inicio, and the tip is a bound text that
 * measures the time from it, so one tree shows changing tips. Without a movie player nothing is
 * loaded or bound.
 */
#include "MulvoCargaModule.h"

#include "Objects/CoreUObjectDelegates.h"
#include "Platform/Config.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Time.h"
#include "Slate/MoviePlayer.h"

#include <algorithm>
#include <cmath>

namespace
{
	const char* Titulo = "MULVO \u2019" "96";
	const char* Subtitulo = "VIVE LA ESPA\u00d1A DE 1996";
	const char* Estado = "Preparando el mundo\u2026";
	const char* UnionDeVersion = "  v";
	// The count of eight is repeated in IndiceDeConsejo, as the mask 7 and the divisor 8; change
	// them together.
	const char* Consejos[8] = {
		"Pulsa G para ver la guia de lo que puedes hacer ahora.",
		"La E sirve para todo: usar, hablar, coger y abrir.",
		"Con C abres la carta del mundo; la rueda del raton acerca y aleja.",
		"El telefono fijo de casa y las cabinas de la carretera llaman a tu agenda.",
		"Las pesetas no caen del cielo: con T abres el panel de trabajo.",
		"Tab abre el menu de acciones de lo que tienes delante.",
		"Esc vuelve al menu y guarda la partida.",
		"Lo duro no se atraviesa. Lo blando se coge o se rompe con E.",
	};

	// These are linear values of the sRGB colours named beside them: 0x0B is 11/255 = 0.0431, and
	// ((0.0431 + 0.055) / 1.055)^2.4 = 0.00335.
	constexpr FLinearColor ColorDeFondo(0.0033465356f, 0.0047769533f, 0.0069954102f, 1.f); // #0B0F14
	constexpr FLinearColor ColorDelTitulo(0.9215819f, 0.5520114f, 0.0865005f, 1.f);       // #F6C453
	constexpr FLinearColor ColorDelSubtitulo(1.f, 0.9046612f, 0.6866853f, 1.f);           // #FFF4D8
	constexpr FLinearColor ColorDelEstado(0.7f, 0.78f, 0.75f, 1.f);

	FText Texto(const char* S) { return FText::FromString(S); }

	// A box of height H holding 24 equal bands that shade from alpha A at the top to B.
	TSharedRef<SWidget> BandaDeSombra(float H, float A, float B)
	{
		auto Pila = MakeShared<SVerticalBox>();
		const FSlateBrush* Blanco = FCoreStyle::Get().GetBrush("WhiteBrush");
		// Equal fill weights split the fixed height evenly, so a box 300 high has bands of 12.5.
		// The 24 here must match the divisor in AlfaDeBanda.
		for (int32 I = 0; I < 24; ++I)
			*Pila + SVerticalBox::Slot().FillHeight(1.f)[SNew(SBorder).BorderImage(Blanco).BorderBackgroundColor(FLinearColor(0, 0, 0, FMulvoCargaModule::AlfaDeBanda(I, A, B)))];
		return SNew(SBox).HeightOverride(H)[*Pila];
	}
}

FMulvoCargaModule::~FMulvoCargaModule()
{
	PincelDePortada.reset();
	PincelDeLogo.reset();
	TextoDeVersion.Empty();
}

void FMulvoCargaModule::StartupModule()
{
	// Returning here leaves both brushes null, the version empty and the delegate unbound.
	if (!IsMoviePlayerEnabled() || !GetMoviePlayer()) return;
	// The pictures and the version are read before PrepararPantalla, because ConstruirPantalla
	// puts them into the tree as it builds it.
	PincelDePortada = CargarPincel("portada.png");
	PincelDeLogo = CargarPincel("logo.png");
	GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", TextoDeVersion, GGameIni());
	PrepararPantalla();
	// AddRaw keeps a bare pointer to this module, and the destructor does not unbind it:
	// ShutdownModule must run while the module still exists.
	FCoreUObjectDelegates::PreLoadMap.AddRaw(this, &FMulvoCargaModule::AntesDeCargarMapa);
}

void FMulvoCargaModule::ShutdownModule() { FCoreUObjectDelegates::PreLoadMap.RemoveAll(this); }

void FMulvoCargaModule::AntesDeCargarMapa(const FString&)
{
	// A screen that is still playing keeps its tree and its Inicio, so a second map does not send
	// the tips back to the first one.
	if (IGameMoviePlayer* R = GetMoviePlayer(); R && !R->IsMovieCurrentlyPlaying()) PrepararPantalla();
}

void FMulvoCargaModule::PrepararPantalla()
{
	Inicio = FPlatformTime::Seconds();
	FLoadingScreenAttributes A;
	A.WidgetLoadingScreen = ConstruirPantalla();
	// With no minimum time, automatic completion and no manual stop, the screen goes when loading
	// ends; the player cannot skip it.
	A.MinimumLoadingScreenDisplayTime = 0.f;
	A.bAutoCompleteWhenLoadingCompletes = true;
	A.bMoviesAreSkippable = false;
	A.bWaitForManualStop = false;
	A.bAllowInEarlyStartup = false;
	A.bAllowEngineTick = false;
	A.PlaybackType = EMoviePlaybackType::MT_Normal;
	GetMoviePlayer()->SetupLoadingScreen(A);
}

TSharedPtr<FSlateDynamicImageBrush> FMulvoCargaModule::CargarPincel(const FString& Fichero)
{
	TArray<uint8> Datos;
	FImagenBGRA Imagen;
	const FString Ruta = FPaths::Combine(FPaths::ProjectContentDir(), "Marca", Fichero);
	// A missing file and one that does not decode both give a null brush, which ConstruirPantalla
	// handles by leaving out the cover or writing the title as text.
	if (!FFileHelper::LoadFileToArray(Datos, *Ruta) || !FPng::Decodificar(Datos, Imagen)) return nullptr;
	// The product is taken in 64 bits so that it cannot wrap before the test. At four bytes a
	// pixel, 23170 x 23170 is 2147395600 bytes and passes; 23171 x 23171 reaches the 2^31 limit
	// and is refused.
	if (int64(Imagen.Ancho) * Imagen.Alto * 4 >= (int64(1) << 31)) return nullptr;
	// The file name is part of the resource name, so the cover and the logo get different names.
	return FSlateDynamicImageBrush::CreateWithImageData(FName(*FString::Printf("MulvoCarga_%s", *Fichero)), FVector2D(Imagen.Ancho, Imagen.Alto), Imagen.Pixeles);
}

uint32 FMulvoCargaModule::IndiceDeConsejo(double Transcurrido)
{
	// Negative time counts as 0. For 36.5 s the result is 9.125, cut to 9, and 9 & 7 gives tip 1.
	const float Cuartos = std::max(float(Transcurrido), 0.f) * 0.25f;
	// Past the unsigned range the truncation would be undefined; the cycle of eight is the same.
	return Cuartos < 4294967296.f ? uint32(Cuartos) & 7u : uint32(std::fmod(Cuartos, 8.f));
}

FString FMulvoCargaModule::LineaDeVersion(const FString& Version) { return FString(Titulo) + UnionDeVersion + (Version.IsEmpty() ? FString("?") : Version); }

// Each band takes the alpha at its middle, so neither A nor B is reached exactly: from 0.55 to 0,
// band 0 gets 0.5385 and band 23 gets 0.0115.
float FMulvoCargaModule::AlfaDeBanda(int32 I, float A, float B) { return A + (B - A) * (float(I) + 0.5f) / 24.f; }

FText FMulvoCargaModule::TextoDelConsejo() const { return Texto(Consejos[IndiceDeConsejo(FPlatformTime::Seconds() - Inicio)]); }

TSharedRef<SWidget> FMulvoCargaModule::ConstruirPantalla() const
{
	const FSlateBrush* Blanco = FCoreStyle::Get().GetBrush("WhiteBrush");
	const FSlateFontInfo Titular = FCoreStyle::GetDefaultFontStyle("Bold", 48);
	// Later overlay slots are drawn over earlier ones, so the order must stay: plain background,
	// cover, the two shades, then the brand and the foot texts.
	auto Pantalla = MakeShared<SOverlay>();
	*Pantalla + SOverlay::Slot()[SNew(SBorder).BorderImage(Blanco).BorderBackgroundColor(ColorDeFondo)];
	// ScaleToFill covers the whole screen and keeps the picture's proportions, cutting off what
	// overflows. Without a cover the plain background shows.
	if (PincelDePortada) *Pantalla + SOverlay::Slot()[SNew(SScaleBox).Stretch(EStretch::ScaleToFill)[SNew(SImage).Image(PincelDePortada.get())]];
	*Pantalla + SOverlay::Slot().VAlign(VAlign_Top).HAlign(HAlign_Fill)[*BandaDeSombra(300, 0.55f, 0.f)];
	*Pantalla + SOverlay::Slot().VAlign(VAlign_Bottom).HAlign(HAlign_Fill)[*BandaDeSombra(280, 0.f, 0.85f)];

	// The two branches make different widget types, so each is converted to TSharedRef<SWidget> to
	// give the conditional one type.
	TSharedRef<SWidget> Marca = PincelDeLogo
		? TSharedRef<SWidget>(SNew(SBox).MaxDesiredWidth(900).MaxDesiredHeight(170)[SNew(SScaleBox).Stretch(EStretch::ScaleToFit)[SNew(SImage).Image(PincelDeLogo.get())]])
		: TSharedRef<SWidget>(SNew(STextBlock).Text(Texto(Titulo)).Font(Titular).ColorAndOpacity(ColorDelTitulo));
	*Pantalla + SOverlay::Slot().VAlign(VAlign_Top).HAlign(HAlign_Center).Padding(FMargin(0, 60, 0, 0))
		[SNew(SVerticalBox)
		 + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Center)[*Marca]
		 + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Center).Padding(FMargin(0, 14, 0, 0))
			   [SNew(STextBlock).Text(Texto(Subtitulo)).Font(FCoreStyle::GetDefaultFontStyle("Bold", 20)).ColorAndOpacity(ColorDelSubtitulo).ShadowOffset(FVector2D(1, 1))]];

	// The status and version below are fixed when the tree is built, while Text_Raw asks
	// TextoDelConsejo for the tip each time. It holds a bare this, so the module must outlive any
	// use of the tree.
	const FSlateFontInfo Pie = FCoreStyle::GetDefaultFontStyle("Regular", 13);
	*Pantalla + SOverlay::Slot().VAlign(VAlign_Bottom).HAlign(HAlign_Center).Padding(FMargin(40, 0, 40, 48))
		[SNew(SBox).WidthOverride(640)
			 [SNew(SVerticalBox)
			  + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Center).Padding(FMargin(0, 0, 0, 22))
					[SNew(STextBlock).Text_Raw(this, &FMulvoCargaModule::TextoDelConsejo).Font(FCoreStyle::GetDefaultFontStyle("Regular", 16)).ColorAndOpacity(ColorDelSubtitulo).ShadowOffset(FVector2D(1, 1))]
			  + SVerticalBox::Slot().AutoHeight()
					[SNew(SHorizontalBox)
					 + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0, 0, 10, 0))[SNew(SCircularThrobber).Radius(10.f)]
					 + SHorizontalBox::Slot().FillWidth(1.f).VAlign(VAlign_Center)[SNew(STextBlock).Text(Texto(Estado)).Font(Pie).ColorAndOpacity(ColorDelEstado)]
					 + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[SNew(STextBlock).Text(FText::FromString(LineaDeVersion(TextoDeVersion))).Font(Pie).ColorAndOpacity(ColorDelEstado)]]]];
	return Pantalla;
}

namespace mulvo
{
	void RegistrarModuloMulvoCarga()
	{
		FModuleManager::Get().RegistrarModulo("MulvoCarga", [] { return std::make_unique<FMulvoCargaModule>(); });
		FRegistroDeArranque::Anotar("modulo MulvoCarga");
	}
}
