/*
 * Drives one capture object through three rounds on a single viewport, the test itself playing the
 * renderer: it takes or drops the screenshot request and broadcasts the pixels. Times are passed
 * in, so nothing really waits. Each round ends with Terminar, since Empezar refuses while one is
 * pending.
 */
#include "Hogar/captura_de_miniatura.h"
#include "Framework/GameViewportClient.h"
#include "Platform/Png.h"
#include "Render/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace mulvo::escena;

TEST(CapturaDeMiniaturaTest, WaitsForThePictureOrGivesUpAfterThreeQuartersOfASecond)
{
	UGameViewportClient* Vista = NewObject<UGameViewportClient>();
	const FString Ruta = FString((std::filesystem::temp_directory_path() / ("mulvo_captura_" + std::to_string(::getpid()) + ".png")).string());
	CapturaDeMiniatura C;
	EXPECT_FALSE(C.Empezar(nullptr, 0.0));

	// A picture that arrives: written at 384 x 216, the binding gone.
	ASSERT_TRUE(C.Empezar(Vista, 10.0));
	EXPECT_FALSE(C.Empezar(Vista, 10.0)) << "refused while pending";
	FPeticionDeCaptura P;
	ASSERT_TRUE(FScreenshotRequest::Tomar(P));
	EXPECT_FALSE(P.bConInterfaz);
	EXPECT_TRUE(P.Ruta.IsEmpty());
	EXPECT_FALSE(C.Lista(10.5));
	TArray<uint8> Pixeles;
	Pixeles.SetNum(1920 * 1080 * 4);
	Vista->OnScreenshotCaptured().Broadcast(1920, 1080, Pixeles);
	// Only 0.01 s after the start, so the picture, not the time limit, makes it ready.
	EXPECT_TRUE(C.Lista(10.01));
	EXPECT_TRUE(C.Terminar(Ruta));
	EXPECT_FALSE(Vista->OnScreenshotCaptured().IsBound());
	EXPECT_EQ(C.Version(), 1);
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Cargar(Ruta, Img));
	EXPECT_EQ(Img.Ancho, 384);
	EXPECT_EQ(Img.Alto, 216);

	// One that never comes: ready only after 0.75 s, no thumbnail.
	ASSERT_TRUE(C.Empezar(Vista, 20.0));
	FScreenshotRequest::Reset();
	// Exactly 0.75 s after the start is still waiting; the limit must be passed.
	EXPECT_FALSE(C.Lista(20.75));
	EXPECT_TRUE(C.Lista(20.76));
	EXPECT_FALSE(C.Terminar(Ruta));
	EXPECT_EQ(C.Version(), 1);
	EXPECT_FALSE(C.Pendiente());

	// Sizes that disagree with the pixels give no thumbnail either.
	ASSERT_TRUE(C.Empezar(Vista, 30.0));
	FScreenshotRequest::Reset();
	// 100 x 100 x 4 is 40,000 bytes, but the buffer still holds 8,294,400.
	Vista->OnScreenshotCaptured().Broadcast(100, 100, Pixeles);
	EXPECT_FALSE(C.Terminar(Ruta));
	std::filesystem::remove(Ruta.Utf8());
}
