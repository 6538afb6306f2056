/*
 * Checks the loading screen against a throwaway project folder, which the fixture fills and makes
 * the current project before the module starts. The layout is checked by searching a text dump of
 * the widget tree held by the movie player. The timing test draws the screen to a canvas under a
 * virtual clock and drives the map-load delegates by hand. Paths, movie player, clock and
 * delegates are shared by the whole process, so each test has to leave them as the next one
 * expects.
 */
#include "MulvoCargaModule.h"

#include "Framework/Canvas.h"
#include "Objects/CoreUObjectDelegates.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Time.h"
#include "Slate/MoviePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
	// A project folder of its own: Content/Marca with the given pictures, Config with the version.
	struct FProyectoDePrueba
	{
		// The process id keeps simultaneous runs apart. Tests in one process share the name, so
		// the constructor clears the folder first.
		std::string Dir = "/tmp/mulvo_carga_" + std::to_string(getpid());
		FProyectoDePrueba(const char* Version, bool bConMarca)
		{
			std::filesystem::remove_all(Dir);
			std::filesystem::create_directories(Dir + "/Content");
			// A null Version writes no settings file, which leads to the "v?" line.
			if (Version)
				FFileHelper::SaveStringToFile(FString("[/Script/EngineSettings.GeneralProjectSettings]\nProjectVersion=") + Version + "\n",
				                              (Dir + "/Config/DefaultGame.ini").c_str());
			if (bConMarca)
			{
				std::filesystem::create_directories(Dir + "/Content/Marca");
				// 6 x 3 pixels of four bytes make 72 zero bytes; the 3 x 1 logo uses the first 12
				// of the same buffer.
				TArray<uint8> Pixeles;
				Pixeles.SetNumZeroed(6 * 3 * 4);
				FPng::Guardar(FString(Dir + "/Content/Marca/portada.png"), Pixeles.GetData(), 6, 3);
				FPng::Guardar(FString(Dir + "/Content/Marca/logo.png"), Pixeles.GetData(), 3, 1);
			}
			FPaths::SetProjectDir(FString(Dir));
			FPaths::SetProjectContentDir(FString(Dir + "/Content"));
			// StartupModule returns early without a movie player, so one must exist before the
			// module starts.
			CrearReproductorDePeliculas();
		}
		~FProyectoDePrueba()
		{
			// The tests declare the project before the module, so the module is destroyed first
			// and the player and folder outlast it.
			DestruirReproductorDePeliculas();
			std::filesystem::remove_all(Dir);
		}
	};

	FString VolcadoDeLaPantalla()
	{
		const TSharedPtr<SWidget>& W = GetMoviePlayer()->Atributos().WidgetLoadingScreen;
		return W ? W->Volcado() : FString();
	}
}

TEST(PantallaDeCargaTest, TipsVersionAndShades)
{
	struct Caso { double Segundos; uint32 Consejo; };
	// The cases stand on both sides of the 4 s change and the 32 s wrap. 1e30 takes the fmod path:
	// a float that large is a multiple of 8, so the tip is 0.
	const Caso Casos[] = {{0, 0}, {3.9, 0}, {4.0, 1}, {31.9, 7}, {32.0, 0}, {-5, 0}, {36.5, 1}, {1e30, 0}};
	for (const Caso& C : Casos) EXPECT_EQ(FMulvoCargaModule::IndiceDeConsejo(C.Segundos), C.Consejo) << C.Segundos;
	EXPECT_EQ(FMulvoCargaModule::LineaDeVersion("1.4.2"), FString("MULVO \u2019" "96  v1.4.2"));
	EXPECT_EQ(FMulvoCargaModule::LineaDeVersion(""), FString("MULVO \u2019" "96  v?"));
	EXPECT_NEAR(FMulvoCargaModule::AlfaDeBanda(0, 0.55f, 0.f), 0.55 - 0.55 * 0.5 / 24, 1e-6);
	EXPECT_NEAR(FMulvoCargaModule::AlfaDeBanda(0, 0.55f, 0.f), 0.539, 0.001);
	EXPECT_NEAR(FMulvoCargaModule::AlfaDeBanda(23, 0.55f, 0.f), 0.011, 0.001);
	// The lower shade darkens downwards: 0.85 x 23.5 / 24 = 0.832.
	EXPECT_NEAR(FMulvoCargaModule::AlfaDeBanda(23, 0.f, 0.85f), 0.832, 0.001);
}

TEST(PantallaDeCargaTest, WithoutMarcaTheTitleIsGoldText)
{
	FProyectoDePrueba P("1.4.2", false);
	FMulvoCargaModule M;
	M.StartupModule();
	EXPECT_EQ(M.Portada(), nullptr);
	EXPECT_EQ(M.Logo(), nullptr);
	EXPECT_EQ(M.Version(), FString("1.4.2"));
	EXPECT_TRUE(FCoreUObjectDelegates::PreLoadMap.IsBoundToObject(&M));
	const FString V = VolcadoDeLaPantalla();
	// Each fragment is looked up separately, so a failure names the part that is missing, but the
	// order between fragments is not checked. Alphas 0.539 and 0.011 are the first and last bands
	// of the upper shade, and 0.832 is the last of the lower one.
	const char* Lineas[] = {
		"SOverlay\n  ranura llenar/llenar\n    SBorder fondo=(0.003,0.005,0.007,1.000)\n  ranura llenar/arriba\n    SBox alto=300\n",
		"      SVerticalBox\n        ranura llenar/llenar parte=1\n          SBorder fondo=(0.000,0.000,0.000,0.539)\n",
		"SBorder fondo=(0.000,0.000,0.000,0.011)\n  ranura llenar/abajo\n    SBox alto=280\n",
		"SBorder fondo=(0.000,0.000,0.000,0.832)\n  ranura centro/arriba relleno=(0,60,0,0)\n",
		"STextBlock \"MULVO \u2019" "96\" Bold 48 color=(0.922,0.552,0.087,1.000)\n",
		"ranura centro/llenar relleno=(0,14,0,0) auto\n        STextBlock \"VIVE LA ESPA\u00d1A DE 1996\" Bold 20 color=(1.000,0.905,0.687,1.000) sombra=(1,1)\n",
		"ranura centro/abajo relleno=(40,0,40,48)\n    SBox ancho=640\n",
		"STextBlock \"Pulsa G para ver la guia de lo que puedes hacer ahora.\" Regular 16 color=(1.000,0.905,0.687,1.000) sombra=(1,1) atributo\n",
		"SCircularThrobber radio=10 piezas=6 periodo=0.75\n",
		"STextBlock \"Preparando el mundo\u2026\" Regular 13 color=(0.700,0.780,0.750,1.000)\n",
		"STextBlock \"MULVO \u2019" "96  v1.4.2\" Regular 13",
	};
	for (const char* L : Lineas) EXPECT_NE(V.Find(L, ESearchCase::CaseSensitive), INDEX_NONE) << L << "\n" << *V;
	// With neither picture present, no image widget may be built at all, not even an empty one.
	EXPECT_EQ(V.Find("SImage"), INDEX_NONE);
	M.ShutdownModule();
	EXPECT_FALSE(FCoreUObjectDelegates::PreLoadMap.IsBoundToObject(&M));
}

TEST(PantallaDeCargaTest, TheBrandPicturesAndAMissingVersion)
{
	FProyectoDePrueba P(nullptr, true);
	FMulvoCargaModule M;
	M.StartupModule();
	ASSERT_NE(M.Portada(), nullptr);
	EXPECT_EQ(M.Portada()->ResourceName, FName("MulvoCarga_portada.png"));
	EXPECT_EQ(M.Portada()->ImageSize, FVector2D(6, 3));
	ASSERT_NE(M.Logo(), nullptr);
	const FString V = VolcadoDeLaPantalla();
	EXPECT_NE(V.Find("SScaleBox llenar\n      SImage MulvoCarga_portada.png 6x3\n", ESearchCase::CaseSensitive), INDEX_NONE) << *V;
	EXPECT_NE(V.Find("SBox maximo=900x170\n          SScaleBox ajustar\n            SImage MulvoCarga_logo.png 3x1", ESearchCase::CaseSensitive), INDEX_NONE) << *V;
	// Only the title text uses Bold 48, so its absence shows that the logo took its place.
	EXPECT_EQ(V.Find("Bold 48"), INDEX_NONE);
	EXPECT_NE(V.Find("v?\" Regular 13"), INDEX_NONE);
	// A picture that is not a PNG gives no brush.
	FFileHelper::SaveStringToFile("no es una imagen", (P.Dir + "/Content/Marca/logo.png").c_str());
	// CargarPincel reads the file on every call, so it meets the overwritten logo although M still
	// holds the brush loaded earlier.
	EXPECT_EQ(FMulvoCargaModule::CargarPincel("logo.png"), nullptr);
	EXPECT_EQ(FMulvoCargaModule::CargarPincel("no_esta.png"), nullptr);
	M.ShutdownModule();
}

TEST(PantallaDeCargaTest, WithoutAMoviePlayerNothingIsLoaded)
{
	FProyectoDePrueba P("1.4.2", true);
	// The pictures and the version are on disk, so the empty results below can only come from the
	// early return in StartupModule.
	DestruirReproductorDePeliculas();
	FMulvoCargaModule M;
	M.StartupModule();
	EXPECT_EQ(M.Portada(), nullptr);
	EXPECT_EQ(M.Logo(), nullptr);
	EXPECT_TRUE(M.Version().IsEmpty());
	// IsBound looks for any listener, so this also needs the earlier tests to have unbound their
	// modules.
	EXPECT_FALSE(FCoreUObjectDelegates::PreLoadMap.IsBound());
}

TEST(PantallaDeCargaTest, TheTipTurnsWithTimeAndEachLoadStartsAgain)
{
	FProyectoDePrueba P("1.4.2", false);
	// The clock is set before StartupModule reads it into Inicio. Starting at 100 tells elapsed
	// time from absolute time: 100 s taken as elapsed would give 25 & 7 = tip 1, not tip 0.
	FRelojDePlataforma::UsarVirtual(100.0, 0.0);
	FMulvoCargaModule M;
	M.StartupModule();
	IGameMoviePlayer* R = GetMoviePlayer();
	FCoreUObjectDelegates::PreLoadMap.Broadcast("PrimeraEscena");
	ASSERT_TRUE(R->IsMovieCurrentlyPlaying());
	auto Consejo = [&] {
		UCanvas* Lienzo = NewObject<UCanvas>();
		R->DibujarPantalla(1280, 720, *Lienzo);
		// The tip is the only text set at 16 points, and 16 x 96 / 72 = 21.33 pixels picks it out
		// from the 48, 20 and 13 point texts.
		for (const FLlamadaDeCanvas& L : Lienzo->Llamadas())
			if (L.PixelesDeFuente == 16.f * 96.f / 72.f) return L.Texto;
		return FString();
	};
	EXPECT_EQ(Consejo(), FString("Pulsa G para ver la guia de lo que puedes hacer ahora."));
	FRelojDePlataforma::AvanzarVirtual(4.0);
	EXPECT_EQ(Consejo(), FString("La E sirve para todo: usar, hablar, coger y abrir."));
	// Another map while this screen plays keeps it; after the load a new one starts at tip 0.
	FCoreUObjectDelegates::PreLoadMap.Broadcast("Otro");
	// The clock is at 104 and Inicio still 100, so tip 1 stays; a rebuilt screen would be back at
	// tip 0.
	EXPECT_EQ(M.TextoDelConsejo().ToString(), FString("La E sirve para todo: usar, hablar, coger y abrir."));
	FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
	EXPECT_FALSE(R->IsMovieCurrentlyPlaying());
	// At 112 an unchanged Inicio would give 12 s and tip 3, so tip 0 below proves that the new
	// load reset it.
	FRelojDePlataforma::AvanzarVirtual(8.0);
	FCoreUObjectDelegates::PreLoadMap.Broadcast("Otro");
	EXPECT_TRUE(R->IsMovieCurrentlyPlaying());
	EXPECT_EQ(Consejo(), FString("Pulsa G para ver la guia de lo que puedes hacer ahora."));
	M.ShutdownModule();
	// The virtual clock is process-wide and would otherwise stay on for later tests.
	FRelojDePlataforma::UsarReal();
}
