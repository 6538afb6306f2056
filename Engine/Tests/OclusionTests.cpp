// What the last frame's depth hid whole is left out of the next, and the picture stays the same;
// read from the statistics and the pixels.
#include "Console/ConsoleManager.h"

#include "escena_de_dibujo.h"

namespace
{
	bool Verdoso(const FColor& C) { return C.G > 60 && C.G > C.R + 30 && C.G > C.B + 30; }
}

TEST(RenderTest, AMeshTheLastFrameHidWholeIsLeftOutUntilItShows)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	ASSERT_EQ(Ajuste.GetInt(), 1);
	FEscena E;
	// A red wall 10 m ahead fills the view; a green box 30 m ahead stands behind it.
	UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1000, 0, 0));
	Muro->CrearSeccion(0, Caja(FVector(10, 2000, 2000), FLinearColor(0.8f, 0.01f, 0.01f)));
	UProceduralMeshComponent* Detras = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
	Detras->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.1f, 0.8f, 0.1f)));
	for (UProceduralMeshComponent* P : {Muro, Detras}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	auto Centro = [](const FImagenBGRA& Img) { return Img.Pixel(Ancho / 2, Alto / 2); };

	// The first frame draws both; the next leaves the box out and is the same picture.
	FImagenBGRA Primera, Img;
	ASSERT_TRUE(E.Dibujar(Primera));
	EXPECT_EQ(Stats().Ocultos, 0);
	const int64 Todos = Stats().Triangulos;
	EXPECT_TRUE(Rojizo(Centro(Primera)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Stats().Ocultos, 1);
	EXPECT_EQ(Stats().Triangulos, Todos - 12);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	// The setting at 0 draws everything in view.
	Ajuste.Set(0);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Stats().Ocultos, 0);
	EXPECT_EQ(Stats().Triangulos, Todos);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	Ajuste.Set(1);

	// A picture read back shows what the wall no longer hides, in the very frame it goes.
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_EQ(Stats().Ocultos, 1);
	Muro->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Verdoso(Centro(Img)));
	EXPECT_EQ(Stats().Ocultos, 0);

	// A window's frame does not wait for the test: the box is back the frame after.
	Muro->SetVisibility(true);
	auto ComoLaVentana = [&](FImagenBGRA& Salida) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Salida, false); };
	for (int32 K = 0; K < 3; ++K) ASSERT_TRUE(ComoLaVentana(Img));
	ASSERT_EQ(Stats().Ocultos, 1);
	Muro->SetVisibility(false);
	ASSERT_TRUE(ComoLaVentana(Img));
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_TRUE(Verdoso(Centro(Img)));
	EXPECT_EQ(Stats().Ocultos, 0);
}

TEST(RenderTest, AMeshTheCameraStandsNearIsNeverLeftOut)
{
	NECESITA_DIBUJO();
	FEscena E;
	// The camera inside a room: a test of its box, all behind its walls, would show nothing, and a
	// window's next frame would lose the room. Its walls are drawn every frame.
	UProceduralMeshComponent* Sala = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, 0));
	Sala->CrearSeccion(0, Caja(FVector(300, 300, 300), FLinearColor(0.8f, 0.01f, 0.01f)));
	Sala->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	FImagenBGRA Img;
	for (int32 K = 0; K < 3; ++K)
	{
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Triangulos, 1 + 12) << K; // and the sky
	}
}
