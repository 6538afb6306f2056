#include "../Private/Render/ContextoGL.h"

#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Console/ConsoleManager.h"
#include "Render/CameraComponent.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/Screenshot.h"
#include "Render/SkyRecords.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"

#include "escena_de_dibujo.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>

namespace
{
	// A pixel of the picture and the colour it must have (within 2 a channel), and what it shows.
	struct FColorEn
	{
		int32 X, Y;
		FColor Color;
		const char* Que;
	};
	template <size_t N> void EsperarColores(const FImagenBGRA& Img, const FColorEn (&Casos)[N])
	{
		for (const FColorEn& C : Casos)
		{
			const FColor P = Img.Pixel(C.X, C.Y);
			EXPECT_NEAR(P.R, C.Color.R, 2) << C.Que;
			EXPECT_NEAR(P.G, C.Color.G, 2) << C.Que;
			EXPECT_NEAR(P.B, C.Color.B, 2) << C.Que;
		}
	}
}

TEST(RenderTest, BoxInFrontOfTheCameraUnderTheSkyWithALineOfText)
{
	NECESITA_DIBUJO();
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(1, 1, 1)));
	P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)));
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(320, 240); // drawn at half size: canvas pixels are scaled to the picture
	Lienzo->DrawText("Mulvo 1996", FLinearColor::White, 8, 8, 2.f);

	// Through the screenshot request and the PNG file, as the runner writes it.
	const FString Ruta = FString(testing::TempDir()) + "render_prueba.png";
	FScreenshotRequest::RequestScreenshot(Ruta, true, false, Ancho, Alto);
	FPeticionDeCaptura Pet;
	ASSERT_TRUE(FScreenshotRequest::Tomar(Pet));
	UWorld* Mundo = E.Mundo;
	// The camera is the first player's controller here: no pawn.
	Mundo->GetFirstPlayerController()->SetControlRotation(FRotator(0, 0, 0));
	ASSERT_TRUE(FRenderizador::Get().Capturar(Mundo, Lienzo, Pet));
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Cargar(Ruta, Img));
	ASSERT_EQ(Img.Ancho, Ancho);
	ASSERT_EQ(Img.Alto, Alto);

	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60))) << "box";
	// The side of the box facing the sun is lit well beyond what the sky light alone gives (about 64).
	EXPECT_GT(Img.Pixel(80, 60).R, 120);
	EXPECT_TRUE(Celeste(Img.Pixel(150, 5))) << "sky";
	EXPECT_TRUE(Celeste(Img.Pixel(80, 110))) << "empty world below the horizon shows the sky colour";
	// The text: white pixels inside its line, none just below it.
	int32 Blancos = 0, BlancosDebajo = 0;
	for (int32 Y = 4; Y < 22; ++Y)
		for (int32 X = 4; X < 80; ++X)
		{
			const FColor C = Img.Pixel(X, Y);
			const bool bBlanco = C.R > 220 && C.G > 220 && C.B > 220;
			Blancos += bBlanco;
		}
	for (int32 Y = 24; Y < 40; ++Y)
		for (int32 X = 4; X < 80; ++X)
		{
			const FColor C = Img.Pixel(X, Y);
			BlancosDebajo += C.R > 220 && C.G > 220 && C.B > 220;
		}
	EXPECT_GT(Blancos, 30);
	EXPECT_EQ(BlancosDebajo, 0);
}

TEST(RenderTest, APictureAfterAnotherContextCameAndWentOnTheThreadIsDrawnAsBefore)
{
	NECESITA_DIBUJO();
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(1, 1, 1)));
	P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)));
	FImagenBGRA Antes, Despues;
	ASSERT_TRUE(E.Dibujar(Antes));
	ASSERT_TRUE(Rojizo(Antes.Pixel(80, 60))) << "box";
	{
		// Another context made current on this thread and let go, which leaves none current.
		FContextoGL Otro;
		FString Motivo;
		if (!Otro.Iniciar(FString((std::filesystem::temp_directory_path() / "mulvo_otro_contexto").string().c_str()), Motivo))
			MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	}
	ASSERT_TRUE(E.Dibujar(Despues));
	ASSERT_EQ(Despues.Pixeles.Num(), Antes.Pixeles.Num());
	int32 Distintos = 0;
	for (int32 I = 0; I < Antes.Pixeles.Num(); ++I) Distintos += Antes.Pixeles[I] != Despues.Pixeles[I];
	EXPECT_EQ(Distintos, 0);
}

TEST(RenderTest, MeshesAreUploadedOnceAndAgainOnlyWhenTheyChange)
{
	NECESITA_DIBUJO();
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.9f, 0.02f, 0.02f)));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	const int32 Antes = FRenderizador::Get().Estadisticas().Subidas;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Antes);
	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));

	// A new section is uploaded again and drawn with its new colour.
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.02f, 0.9f, 0.02f)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Antes + 1);
	EXPECT_GT(Img.Pixel(80, 60).G, 100);
	EXPECT_LT(Img.Pixel(80, 60).R, 40);

	// Hidden, it is not drawn and its buffers are let go.
	P->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Celeste(Img.Pixel(80, 60)));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Mallas, 0);
}

// Two components holding the same shared sections: one upload, both drawn where they stand; one that
// changes its section gets an upload of its own.
TEST(RenderTest, SharedSectionsAreUploadedOnceForAllTheirHolders)
{
	NECESITA_DIBUJO();
	FEscena E;
	TArray<FProcMeshSection> Lista;
	Lista.Add(Caja(FVector(60, 60, 60), FLinearColor(0.9f, 0.02f, 0.02f)));
	auto Datos = std::make_shared<const FSeccionesCompartidas>(std::move(Lista));
	UProceduralMeshComponent* Izquierda = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, -150, 0));
	UProceduralMeshComponent* Derecha = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 150, 0));
	for (UProceduralMeshComponent* P : {Izquierda, Derecha})
	{
		P->CompartirSecciones(Datos);
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	}
	FImagenBGRA Img;
	const int32 Antes = FRenderizador::Get().Estadisticas().Subidas;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Antes + 1);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Mallas, 1);
	const int32 Xi = Ancho / 2 - 30, Xd = Ancho / 2 + 30;
	EXPECT_TRUE(Rojizo(Img.Pixel(Xi, Alto / 2))) << "left holder";
	EXPECT_TRUE(Rojizo(Img.Pixel(Xd, Alto / 2))) << "right holder";
	EXPECT_TRUE(Celeste(Img.Pixel(Ancho / 2, Alto / 2))) << "between them";

	Derecha->CrearSeccion(0, Caja(FVector(60, 60, 60), FLinearColor(0.02f, 0.9f, 0.02f)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Antes + 2);
	EXPECT_TRUE(Rojizo(Img.Pixel(Xi, Alto / 2)));
	EXPECT_GT(Img.Pixel(Xd, Alto / 2).G, 100);
}

TEST(RenderTest, AComponentMadeAtRunTimeIsDrawnOnceRegistered)
{
	NECESITA_DIBUJO();
	FEscena E;
	AActor* A = E.Mundo->SpawnActor<AActor>();
	UProceduralMeshComponent* P = NewObject<UProceduralMeshComponent>(A);
	P->SetRelativeLocation(FVector(500, 0, 0));
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.9f, 0.02f, 0.02f)));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Celeste(Img.Pixel(80, 60))) << "not yet one of the actor's components";
	P->RegisterComponent();
	P->RegisterComponent();
	EXPECT_EQ(A->GetComponents().Num(), 1);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
}

TEST(RenderTest, AOneSidedMaterialShowsItsOuterFacesAndNothingFromInside)
{
	NECESITA_DIBUJO();
	// The camera sits inside one box and looks at another: both are drawn on both faces by
	// default; with one face only, the box around the camera vanishes and the far one stays.
	// Seen from outside, a closed box looks the same either way, its shadow on the ground too.
	TArray<uint8> DesdeFuera[2];
	for (const bool bDosCaras : {true, false})
	{
		FEscena E;
		UMaterialInstanceDynamic* M = MaterialDeColor(FLinearColor(0.9f, 0.02f, 0.02f));
		M->bDosCaras = bDosCaras;
		UProceduralMeshComponent* Alrededor = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, 0));
		// Wound with the front faces outward: (C - A) x (B - A) along the normal.
		auto Volteada = [](FProcMeshSection S) {
			for (int32 I = 0; I + 2 < S.Indices.Num(); I += 3) std::swap(S.Indices[I + 1], S.Indices[I + 2]);
			return S;
		};
		Alrededor->CrearSeccion(0, Volteada(Caja(FVector(50, 50, 50), FLinearColor::White)));
		Alrededor->SetMaterial(0, M);
		UProceduralMeshComponent* Lejos = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
		Lejos->CrearSeccion(0, Volteada(Caja(FVector(20, 200, 20), FLinearColor::White)));
		Lejos->SetMaterial(0, M);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		// Both faces: the inside of the box around the camera (in its own shade) hides everything;
		// one face: the far box in the sun and the sky around it.
		EXPECT_EQ(Rojizo(Img.Pixel(80, 60)), !bDosCaras) << bDosCaras;
		EXPECT_EQ(Celeste(Img.Pixel(80, 100)), !bDosCaras) << bDosCaras;
		EXPECT_FALSE(bDosCaras && Celeste(Img.Pixel(80, 60)));

		Alrededor->SetVisibility(false);
		UProceduralMeshComponent* Suelo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, -120));
		Suelo->CrearSeccion(0, Volteada(Caja(FVector(400, 400, 10), FLinearColor(0.3f, 0.6f, 0.3f))));
		Suelo->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		Lejos->SetRelativeRotation(FRotator(20, 35, 10));
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_FALSE(Celeste(Img.Pixel(80, 60))) << bDosCaras;
		DesdeFuera[bDosCaras] = Img.Pixeles;
	}
	EXPECT_TRUE(DesdeFuera[0] == DesdeFuera[1]);
}

TEST(RenderTest, InstancedMeshesDrawEveryInstanceUpToTheirCullDistance)
{
	NECESITA_DIBUJO();
	FEscena E;
	UStaticMesh* Malla = NewObject<UStaticMesh>();
	Malla->AnadirLOD(LODDeCaja(FVector(40, 40, 40)));
	Malla->StaticMaterials.Add(FStaticMaterial(MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)), FName("Cuerpo")));
	UHierarchicalInstancedStaticMeshComponent* I = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	I->SetStaticMesh(Malla);
	I->AddInstance(FTransform(FVector(500, -150, 0)), true);
	I->AddInstance(FTransform(FQuat::Identity(), FVector(500, 150, 0), FVector(1.5, 1.5, 1.5)), true);
	I->AddInstance(FTransform(FVector(5000, 0, 0)), true);
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	// Left, right (at 1.5 times the size) and the far one in the middle.
	EXPECT_TRUE(Rojizo(Img.Pixel(56, 60)));
	EXPECT_TRUE(Rojizo(Img.Pixel(104, 60)));
	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
	EXPECT_TRUE(Celeste(Img.Pixel(80, 20)));

	I->SetCullDistances(0, 2000);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Rojizo(Img.Pixel(56, 60)));
	EXPECT_TRUE(Celeste(Img.Pixel(80, 60))) << "the instance 50 m away is past the cull distance";

	// A per-component material wins over the mesh's slot.
	I->SetMaterial(0, MaterialDeColor(FLinearColor(0.03f, 0.05f, 0.8f)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_GT(Img.Pixel(56, 60).B, 100);
	EXPECT_LT(Img.Pixel(56, 60).R, 40);
}

// A near and a far version of one shape in one component take turns at one distance of its box,
// in the picture and in the sun's map: never both, never neither.
TEST(RenderTest, SectionsBoundedByDistanceTakeTurns)
{
	NECESITA_DIBUJO();
	struct FCaso
	{
		double X;       // the box's centre along the view; its near face 100 closer
		bool bLejana;   // the far version, not the near one, is drawn
	};
	const FCaso Casos[] = {{1000, false}, {2050, false}, {2150, true}, {6000, true}};
	for (const FCaso& C : Casos)
	{
		FEscena E;
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(C.X, 0, 0));
		FProcMeshSection Cerca = Caja(FVector(100, 100, 100), FLinearColor(0.9f, 0.02f, 0.02f));
		Cerca.DibujadaHasta = 2000.f;
		FProcMeshSection Lejana = Caja(FVector(90, 90, 90), FLinearColor(0.02f, 0.05f, 0.9f));
		Lejana.DibujadaDesde = 2000.f;
		P->CrearSeccion(0, std::move(Cerca));
		P->CrearSeccion(1, std::move(Lejana));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		P->SetMaterial(1, UMaterial::GetVertexColorMaterial());
		FImagenBGRA Img;
		P->SetVisibility(false);
		ASSERT_TRUE(E.Dibujar(Img));
		const int64 SinCaja = FRenderizador::Get().Estadisticas().Triangulos; // the sky's
		P->SetVisibility(true);
		ASSERT_TRUE(E.Dibujar(Img));
		const FColor Centro = Img.Pixel(Ancho / 2, Alto / 2);
		EXPECT_EQ(Rojizo(Centro), !C.bLejana) << C.X;
		EXPECT_EQ(Centro.B > 100 && Centro.R < 60, C.bLejana) << C.X;
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		EXPECT_EQ(S.Triangulos - SinCaja, 12) << "one box of the two at " << C.X;
		EXPECT_LE(S.TriangulosDeSombra, 12) << "nor both into the sun's map at " << C.X;
	}
}

TEST(RenderTest, FogTurnsFarMeshesIntoTheSkyColour)
{
	NECESITA_DIBUJO();
	FEscena E;
	AExponentialHeightFog* Niebla = E.Mundo->SpawnActor<AExponentialHeightFog>(FVector(), FRotator());
	Niebla->GetComponent()->SetFogHeightFalloff(0.f);
	Niebla->GetComponent()->SetFogInscatteringColor(FLinearColor(0.5f, 0.5f, 0.5f));
	struct FCaso { double Distancia; float Densidad; bool bSeVe; };
	const FCaso Casos[] = {{500, 0.0035f, true}, {200000, 0.0035f, false}, {200000, 0.00001f, true}};
	for (const FCaso& C : Casos)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(C.Distancia, 0, 0));
		P->CrearSeccion(0, Caja(FVector(C.Distancia * 0.2), FLinearColor(0.9f, 0.02f, 0.02f)));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		Niebla->GetComponent()->SetFogDensity(C.Densidad);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		const FColor Centro = Img.Pixel(80, 60), Cielo = Img.Pixel(2, 60); // the sky at the horizon
		EXPECT_EQ(Rojizo(Centro), C.bSeVe) << C.Distancia << " " << C.Densidad;
		if (!C.bSeVe)
		{
			EXPECT_NEAR(Centro.R, Cielo.R, 6) << C.Distancia;
		}
		P->GetOwner()->Destroy();
		P->SetVisibility(false);
	}
}

TEST(RenderTest, CanvasTilesTexturesLinesAndTrianglesLandWhereTheHudPutThem)
{
	NECESITA_DIBUJO();
	FEscena E;
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(320, 240); // twice the picture: every position is halved
	UTexture2D* T = UTexture2D::CreateTransient(2, 1, PF_B8G8R8A8);
	T->SRGB = true;
	T->Filter = TF_Nearest;
	const uint8 Pixeles[8] = {0, 0, 255, 255, 255, 0, 0, 255}; // red, blue (BGRA)
	T->ActualizarRegion(0, 0, 2, 1, Pixeles, 8);
	Lienzo->DrawTile(0, 0, 40, 40, FLinearColor(0, 1, 0, 0.2f), false);  // opaque: its alpha is ignored
	Lienzo->DrawTexture(T, 200, 0, 80, 40, 0, 0, 1, 1, FLinearColor::White);
	Lienzo->DrawLine(FVector2D(0, 120), FVector2D(320, 120), FLinearColor(1, 1, 0), 4.f);
	Lienzo->DrawTriangle(FVector2D(100, 200), FVector2D(200, 200), FVector2D(150, 160), FLinearColor(1, 0, 1));
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img, Lienzo));
	const FColorEn Casos[] = {
		{10, 10, FColor(0, 255, 0), "tile"},        {110, 10, FColor(255, 0, 0), "texture, left texel"},
		{130, 10, FColor(0, 0, 255), "texture, right texel"}, {80, 60, FColor(255, 255, 0), "line"},
		{75, 95, FColor(255, 0, 255), "triangle"},
	};
	EsperarColores(Img, Casos);
	EXPECT_TRUE(Celeste(Img.Pixel(80, 66))) << "below the line";
}

// Tiles, lines, text and white triangle lists share one draw, and a textured call starts another:
// where they overlap, each still covers what came before it and lies under what came after.
TEST(RenderTest, CanvasCallsBatchedTogetherStillCoverOneAnotherInTheirOrder)
{
	NECESITA_DIBUJO();
	FEscena E;
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(320, 240); // every position is halved in the picture
	UTexture2D* T = UTexture2D::CreateTransient(1, 1, PF_B8G8R8A8);
	T->Filter = TF_Nearest;
	const uint8 Azul[4] = {255, 0, 0, 255};
	T->ActualizarRegion(0, 0, 1, 1, Azul, 4);
	auto Tiras = [](float X0, float Y0, float X1, float Y1, const FLinearColor& C) {
		FCanvasUVTri A, B;
		A.V0_Pos = FVector2D(X0, Y0), A.V1_Pos = FVector2D(X1, Y0), A.V2_Pos = FVector2D(X1, Y1);
		B.V0_Pos = FVector2D(X0, Y0), B.V1_Pos = FVector2D(X1, Y1), B.V2_Pos = FVector2D(X0, Y1);
		for (FCanvasUVTri* V : {&A, &B}) V->V0_Color = V->V1_Color = V->V2_Color = C;
		return FCanvasTriangleItem(TArray<FCanvasUVTri>{A, B}, GetWhiteTexture());
	};
	// One spot: a red tile, a green white-texture list over its middle, a black tile over the list's
	// middle, text over all three; then the texture, a tile over half of it, and text after.
	Lienzo->DrawTile(0, 0, 120, 120, FLinearColor(1, 0, 0), false);
	Lienzo->DrawItem(Tiras(20, 20, 100, 100, FLinearColor(0, 1, 0)));
	Lienzo->DrawTile(40, 40, 40, 40, FLinearColor(0, 0, 0), false);
	Lienzo->DrawText("MMMMMM", FLinearColor::White, 0, 60, 2.f);
	Lienzo->DrawTexture(T, 160, 0, 120, 120, 0, 0, 1, 1, FLinearColor::White);
	Lienzo->DrawTile(220, 0, 60, 120, FLinearColor(1, 1, 0), false);
	Lienzo->DrawText("MMMM", FLinearColor::White, 160, 160, 2.f);
	FImagenBGRA Sin, Img;
	ASSERT_TRUE(E.Dibujar(Sin));
	const int32 DelMundo = FRenderizador::Get().Estadisticas().Llamadas;
	ASSERT_TRUE(E.Dibujar(Img, Lienzo));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas - DelMundo, 3) << "the colours and the first text, the texture and its tile, the last text";
	const FColorEn Casos[] = {
		{3, 3, FColor(255, 0, 0), "the red tile"},         {12, 12, FColor(0, 255, 0), "the list over the tile"},
		{30, 23, FColor(0, 0, 0), "the black tile over the list"}, {100, 10, FColor(0, 0, 255), "the texture"},
		{130, 10, FColor(255, 255, 0), "the tile over the texture"},
	};
	EsperarColores(Img, Casos);
	// The text lies over the three colours of the first spot, and over the picture below the texture.
	auto Blancos = [&](int32 X0, int32 X1, int32 Y0, int32 Y1) {
		int32 N = 0;
		for (int32 Y = Y0; Y < Y1; ++Y)
			for (int32 X = X0; X < X1; ++X)
			{
				const FColor P = Img.Pixel(X, Y);
				N += P.R > 200 && P.G > 200 && P.B > 200;
			}
		return N;
	};
	EXPECT_GT(Blancos(0, 9, 28, 48), 0) << "on the red tile";
	EXPECT_GT(Blancos(11, 19, 28, 48), 0) << "on the list";
	EXPECT_GT(Blancos(21, 39, 28, 40), 0) << "on the black tile";
	EXPECT_GT(Blancos(80, 140, 80, 100), 0) << "below the texture";
}

TEST(RenderTest, ThePlayersViewComesFromItsCameraElseItsPawnOrController)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	APlayerController* PC = Mundo->GetFirstPlayerController();
	ASSERT_NE(PC, nullptr);
	PC->SetControlRotation(FRotator(-10, 90, 0));
	FVistaDeCamara V = FRenderizador::VistaDelJugador(Mundo);
	EXPECT_TRUE(V.Rotacion.Equals(FRotator(-10, 90, 0)));

	APawn* Peon = Mundo->SpawnActor<APawn>();
	USceneComponent* Raiz = NewObject<USceneComponent>(Peon);
	Peon->AnotarComponente(Raiz);
	Peon->SetRootComponent(Raiz);
	Peon->SetActorLocation(FVector(100, 200, 300));
	PC->Possess(Peon);
	V = FRenderizador::VistaDelJugador(Mundo);
	EXPECT_TRUE(V.Posicion.Equals(FVector(100, 200, 300)));
	EXPECT_TRUE(V.Rotacion.Equals(FRotator(-10, 90, 0)));

	UCameraComponent* Camara = NewObject<UCameraComponent>(Peon);
	Peon->AnotarComponente(Camara);
	Camara->SetupAttachment(Raiz);
	Camara->SetRelativeLocation(FVector(0, 0, 60));
	Camara->SetRelativeRotation(FRotator(-30, 0, 0));
	Camara->SetFieldOfView(70.f);
	V = FRenderizador::VistaDelJugador(Mundo);
	EXPECT_TRUE(V.Posicion.Equals(FVector(100, 200, 360)));
	EXPECT_TRUE(V.Rotacion.Equals(FRotator(-30, 0, 0)));
	EXPECT_FLOAT_EQ(V.CampoDeVision, 70.f);
	Camara->bUsePawnControlRotation = true;
	EXPECT_TRUE(FRenderizador::VistaDelJugador(Mundo).Rotacion.Equals(FRotator(-10, 90, 0)));
	delete Mundo;
}

TEST(ScreenshotTest, RequestsResolveAgainstTheSavedFolderAndAreTakenOnce)
{
	const FString Guardado = FPaths::ProjectSavedDir();
	FPaths::SetProjectSavedDir(FString(testing::TempDir()) + "capturas/");
	FPeticionDeCaptura P;
	EXPECT_FALSE(FScreenshotRequest::Tomar(P));
	FScreenshotRequest::RequestScreenshot("a.png", true, false);
	FScreenshotRequest::RequestScreenshot("vista.png", false, false); // the later one wins
	EXPECT_TRUE(FScreenshotRequest::IsScreenshotRequested());
	EXPECT_EQ(FScreenshotRequest::GetFilename(), FPaths::ProjectSavedDir() + "vista.png");
	ASSERT_TRUE(FScreenshotRequest::Tomar(P));
	EXPECT_FALSE(P.bConInterfaz);
	EXPECT_EQ(P.Ancho, 0);
	EXPECT_FALSE(FScreenshotRequest::Tomar(P));

	FScreenshotRequest::RequestScreenshot("/tmp/x/y.png", true, false);
	ASSERT_TRUE(FScreenshotRequest::Tomar(P));
	EXPECT_EQ(P.Ruta, FString("/tmp/x/y.png"));

	// With the suffix, the first number whose file is free.
	const FString Base = FPaths::ProjectSavedDir() + "serie";
	ASSERT_TRUE(FFileHelper::SaveStringToFile("x", *(Base + "_00000.png")));
	FScreenshotRequest::RequestScreenshot("serie.png", true, true);
	ASSERT_TRUE(FScreenshotRequest::Tomar(P));
	EXPECT_EQ(P.Ruta, Base + "_00001.png");
	FPaths::SetProjectSavedDir(Guardado);
}

TEST(ScreenshotTest, AnUnwritablePathIsLoggedAndNothingIsWritten)
{
	NECESITA_DIBUJO();
	FEscena E;
	TArray<FString> Lineas;
	const int32 Id = FLog::AnadirObservador([&](const FString& L) { Lineas.Add(L); });
	FPeticionDeCaptura P;
	P.Ruta = "/proc/no/se/puede.png";
	P.Ancho = 32;
	P.Alto = 16;
	EXPECT_FALSE(FRenderizador::Get().Capturar(E.Mundo, nullptr, P));
	FLog::QuitarObservador(Id);
	ASSERT_EQ(Lineas.Num(), 1);
	EXPECT_TRUE(Lineas[0].Contains("No se puede escribir la captura en /proc/no/se/puede.png")) << *Lineas[0];
}

TEST(RenderDeathTest, WithoutEGLRenderingSaysSoOnceAndStaysOff)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/no/hay/egl.json", 1);
			int32 Avisos = 0;
			FLog::AnadirObservador([&](const FString& L) { Avisos += L.Contains("No se puede dibujar en esta maquina"); });
			const bool bPrimera = FRenderizador::Get().Disponible();
			const bool bSegunda = FRenderizador::Get().Disponible();
			FImagenBGRA Img;
			const bool bDibujo = FRenderizador::Get().Dibujar(nullptr, FVistaDeCamara(), nullptr, 8, 8, Img);
			std::exit(!bPrimera && !bSegunda && !bDibujo && Avisos == 1 ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}

TEST(RenderTest, ClustersOutOfViewOrPastTheCullDistanceAreNotDrawn)
{
	NECESITA_DIBUJO();
	FEscena E;
	UStaticMesh* Malla = NewObject<UStaticMesh>();
	Malla->AnadirLOD(LODDeCaja(FVector(10, 10, 10)));
	// Four groups of 32 along the view: behind the camera, two in front, one 60 m away.
	TArray<FTransform> Instancias;
	for (double X0 : {-1500.0, 500.0, 1500.0, 6000.0})
		for (int32 K = 0; K < 32; ++K) Instancias.Add(FTransform(FVector(X0 + (K % 4) * 60, -140 + (K / 4) * 40, 0)));
	UHierarchicalInstancedStaticMeshComponent* Jerarquico = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	UInstancedStaticMeshComponent* Simple = ComponenteEn<UInstancedStaticMeshComponent>(E.Mundo, FVector());
	for (UInstancedStaticMeshComponent* C : {static_cast<UInstancedStaticMeshComponent*>(Jerarquico), Simple})
	{
		C->SetStaticMesh(Malla);
		C->AddInstances(Instancias, false, true);
	}
	FImagenBGRA Img;
	struct FCaso { bool bJerarquico; int32 Fin; int64 Dibujadas; };
	const FCaso Casos[] = {
		{true, 0, 96},     // the group behind is left out
		{true, 3000, 64},  // and the far one too
		// A plain component is one cluster, across the view and the distance: its instances are
		// tested one by one, and those behind the camera or past the distance are left out as well.
		{false, 0, 96},
		{false, 3000, 64},
	};
	for (const FCaso& C : Casos)
	{
		Jerarquico->SetVisibility(C.bJerarquico);
		Simple->SetVisibility(!C.bJerarquico);
		(C.bJerarquico ? static_cast<UInstancedStaticMeshComponent*>(Jerarquico) : Simple)->SetCullDistances(0, C.Fin);
		ASSERT_TRUE(E.Dibujar(Img));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		EXPECT_EQ(S.Instancias, C.Dibujadas) << (C.bJerarquico ? "jerarquico" : "simple") << ", corte " << C.Fin;
		EXPECT_EQ(S.Triangulos, 1 + 12 * C.Dibujadas) << "the sky and twelve triangles a box";
	}
	// Both draw the same picture.
	Jerarquico->SetVisibility(true);
	Simple->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	const TArray<uint8> DelJerarquico = Img.Pixeles;
	Jerarquico->SetVisibility(false);
	Simple->SetVisibility(true);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Img.Pixeles == DelJerarquico);
}

TEST(RenderTest, InstancesOutOfViewAreNotSentAndThoseAcrossItsSideAre)
{
	NECESITA_DIBUJO();
	FEscena E;
	// The view's left side passes 5 m ahead at 5 m to the left. In the component's order: one ahead,
	// one behind the camera, one across the left side, one wholly left of it, one ahead to the right.
	const FVector Donde[] = {{500, 0, 0}, {-500, 0, 0}, {520, -480, 0}, {500, -800, 0}, {600, 150, 0}};
	// A box, and the box thirty times over in one mesh, whose instances cost far more than a draw.
	FStaticMeshLOD Caja = LODDeCaja(FVector(40, 40, 40)), Pesada;
	for (int32 K = 0; K < 30; ++K)
	{
		const uint32 Base = uint32(Pesada.Posiciones.Num());
		Pesada.Posiciones.Append(Caja.Posiciones);
		Pesada.Normales.Append(Caja.Normales);
		for (uint32 I : Caja.Indices) Pesada.Indices.Add(Base + I);
	}
	struct FCaso { const FStaticMeshLOD* LOD; int64 Instancias; };
	const FCaso Casos[] = {
		{&Pesada, 3}, // the three in view, each one left out between them costs its triangles
		{&Caja, 5},   // the two left out cost less than the draws they save: one draw of all five
	};
	FImagenBGRA Img;
	for (const FCaso& C : Casos)
	{
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		Malla->AnadirLOD(FStaticMeshLOD(*C.LOD));
		Malla->StaticMaterials.Add(FStaticMaterial(MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)), FName("Cuerpo")));
		UInstancedStaticMeshComponent* I = ComponenteEn<UInstancedStaticMeshComponent>(E.Mundo, FVector());
		I->SetStaticMesh(Malla);
		for (const FVector& P : Donde) I->AddInstance(FTransform(P), true);
		ASSERT_TRUE(E.Dibujar(Img));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		const int64 Triangulos = C.LOD->Indices.Num() / 3;
		EXPECT_EQ(S.Instancias, C.Instancias) << Triangulos << " triangles an instance";
		EXPECT_EQ(S.Triangulos, 1 + Triangulos * C.Instancias) << "the sky and the instances sent";
		EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
		EXPECT_TRUE(Rojizo(Img.Pixel(0, 60))) << "the one across the side shows at the picture's edge";
		EXPECT_TRUE(Rojizo(Img.Pixel(104, 60)));
		I->SetVisibility(false);
	}
}

TEST(RenderTest, StaticMeshesDrawTheLODTheirScreenSizeAsksFor)
{
	NECESITA_DIBUJO();
	FEscena E;
	UStaticMesh* Malla = NewObject<UStaticMesh>();
	Malla->AnadirLOD(LODDeCaja(FVector(20, 20, 20)));
	FStaticMeshLOD Basto; // one square facing the camera
	for (const FVector3f P : {FVector3f(0, -20, -20), FVector3f(0, 20, -20), FVector3f(0, 20, 20), FVector3f(0, -20, 20)}) Basto.Posiciones.Add(P);
	for (uint32 I : {0u, 1u, 2u, 0u, 2u, 3u}) Basto.Indices.Add(I);
	Malla->AnadirLOD(std::move(Basto));
	Malla->SetScreenSize(1, 0.1f);
	UStaticMeshComponent* C = ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(200, 0, 0));
	C->SetStaticMesh(Malla);
	// The box's sphere (35 cm) covers 0.23 of the picture at 2 m and 0.046 at 10 m.
	struct FCaso { double X; int64 Triangulos; };
	for (const FCaso& K : {FCaso{200, 12}, FCaso{1000, 2}})
	{
		C->SetRelativeLocation(FVector(K.X, 0, 0));
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Triangulos, 1 + K.Triangulos) << K.X;
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas, 2);
	}
}

TEST(RenderTest, ALargeSectionIsCulledPieceByPieceAndLooksTheSame)
{
	NECESITA_DIBUJO();
	FEscena E;
	E.Vista.Posicion = FVector(0, 0, 300);
	E.Vista.Rotacion = FRotator(-10, 0, 0);
	// 2 km of ground around the camera in 100 x 100 squares: 20,000 triangles in one section.
	FProcMeshSection Suelo;
	const int32 N = 100;
	for (int32 J = 0; J <= N; ++J)
		for (int32 I = 0; I <= N; ++I)
		{
			const double X = -100000 + I * 2000.0, Y = -100000 + J * 2000.0;
			Suelo.Posiciones.Add(FVector(X, Y, 400 * std::sin(X * 0.0003) * std::cos(Y * 0.0004)));
			Suelo.Colores.Add(FLinearColor(0.1f + 0.3f * float((I + J) % 2), 0.3f, 0.1f));
		}
	for (int32 J = 0; J < N; ++J)
		for (int32 I = 0; I < N; ++I)
		{
			const int32 A = J * (N + 1) + I;
			for (int32 K : {A, A + 1, A + N + 2, A, A + N + 2, A + N + 1}) Suelo.Indices.Add(K);
		}
	UProceduralMeshComponent* Grande = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
	Grande->CrearSeccion(0, FProcMeshSection(Suelo));
	Grande->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	FImagenBGRA EnTrozos, Entera;
	ASSERT_TRUE(E.Dibujar(EnTrozos));
	const int64 Dibujados = FRenderizador::Get().Estadisticas().Triangulos - 1;
	EXPECT_LT(Dibujados, 2 * N * N * 3 / 4) << "the pieces behind the camera are not sent";
	EXPECT_GT(Dibujados, 0);
	// The pieces in view go to the driver together: in one draw without the sun's map (with it, the
	// pieces that read it apart from those beyond it), but for those drawn into depth first, each of
	// which goes alone between two such draws (and the sky's).
	{
		FCalidadDeDibujo& Calidad = FRenderizador::Get().Calidad();
		const FCalidadDeDibujo Antes = Calidad;
		Calidad.DistanciaDeSombra = 0.f;
		FImagenBGRA SinMapa;
		ASSERT_TRUE(E.Dibujar(SinMapa));
		Calidad = Antes;
		const FRenderizador::FEstadisticas Piezas = FRenderizador::Get().Estadisticas();
		EXPECT_LE(Piezas.Llamadas, 2 + 2 * Piezas.Prepasos);
	}
	// The same ground in sections too small to split, one per row of squares, draws the same picture.
	Grande->SetVisibility(false);
	UProceduralMeshComponent* Filas = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
	for (int32 J = 0; J < N; ++J)
	{
		FProcMeshSection S = Suelo;
		S.Indices.Reset();
		for (int32 I = 0; I < N; ++I)
		{
			const int32 A = J * (N + 1) + I;
			for (int32 K : {A, A + 1, A + N + 2, A, A + N + 2, A + N + 1}) S.Indices.Add(K);
		}
		Filas->CrearSeccion(J, std::move(S));
		Filas->SetMaterial(J, UMaterial::GetVertexColorMaterial());
	}
	ASSERT_TRUE(E.Dibujar(Entera));
	EXPECT_TRUE(EnTrozos.Pixeles == Entera.Pixeles);
}

// Components that never move are drawn merged: one draw for all the boxes whose materials differ only
// in their colour, the same picture; one that moves, changes colour or hides shows as it is now.
TEST(RenderTest, StillComponentsAreDrawnMergedAndShowEveryChange)
{
	NECESITA_DIBUJO();
	FEscena E;
	// Within one square of the ground the batches are made by.
	E.Vista.Posicion = FVector(0, 12500, 0);
	E.Vista.Rotacion = FRotator(-20, 0, 0);
	TArray<UProceduralMeshComponent*> Cajas;
	for (int32 K = 0; K < 8; ++K)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(600 + 150 * (K / 4), 12200 + 200 * (K % 4), -150));
		P->CrearSeccion(0, Caja(FVector(50, 50, 50), FLinearColor(1, 1, 1)));
		P->SetMaterial(0, MaterialDeColor(FLinearColor(0.1f + 0.1f * float(K), 0.8f - 0.1f * float(K), 0.3f)));
		Cajas.Add(P);
	}
	auto Dibujo = [&](bool bQuietas) { return DibujoQuietasOSueltas(E, Cajas, bQuietas); };
	const FImagenBGRA Sueltas = Dibujo(false);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas, 1 + 8);
	const FImagenBGRA Juntas = Dibujo(true);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas, 1 + 1);
	EXPECT_LE(FRenderizador::Get().Estadisticas().LlamadasDeSombra, 1);
	EXPECT_TRUE(Sueltas.Pixeles == Juntas.Pixeles);

	// Each change shows at once, as the same boxes drawn one by one show it.
	struct FCambio
	{
		const char* Que;
		std::function<void()> Hacer;
	};
	const FCambio Cambios[] = {
		{"moved", [&] { Cajas[1]->SetRelativeLocation(FVector(600, 12400, -60)); }},
		{"recoloured", [&] { Cajas[2]->SetMaterial(0, MaterialDeColor(FLinearColor(0.9f, 0.05f, 0.05f))); }},
		{"hidden", [&] { Cajas[5]->SetVisibility(false); }},
		{"rebuilt", [&] { Cajas[6]->CrearSeccion(0, Caja(FVector(30, 80, 70), FLinearColor(1, 1, 1))); }},
		// The same material object, read again each frame: nothing tells the renderer it changed.
		{"its material's colour set", [&] {
			 static_cast<UMaterialInstanceDynamic*>(Cajas[3]->GetMaterial(0))->SetVectorParameterValue(FName("Color"), FLinearColor(0.05f, 0.05f, 0.9f));
		 }},
		{"nearer than its cull distance no more", [&] { Cajas[0]->SetCullDistance(100.f); }},
		{"removed", [&] {
			 Cajas[7]->GetOwner()->Destroy();
			 Cajas.Pop();
		 }},
	};
	FImagenBGRA Antes = Juntas;
	for (const FCambio& C : Cambios)
	{
		C.Hacer();
		const FImagenBGRA Ahora = Dibujo(true);
		EXPECT_FALSE(Ahora.Pixeles == Antes.Pixeles) << C.Que;
		EXPECT_TRUE(Ahora.Pixeles == Dibujo(false).Pixeles) << C.Que;
		Antes = Ahora;
	}
}

namespace
{
	// A small tree of 56 triangles: a square trunk and a 24-sided cone of leaves, the leaves
	// in the second material slot, the vertex colour brown and green as the foliage's are.
	UStaticMesh* Arbolito()
	{
		FStaticMeshLOD L;
		const FLinearColor Tronco(0.2f, 0.1f, 0.04f), Hoja(0.05f, 0.3f, 0.06f);
		for (int32 K = 0; K < 8; ++K)
		{
			const double A = K / 2 * PI / 2;
			L.Posiciones.Add(FVector3f(float(15 * std::cos(A)), float(15 * std::sin(A)), (K & 1) ? 150.f : 0.f));
			L.Normales.Add(FVector3f(float(std::cos(A)), float(std::sin(A)), 0));
			L.Colores.Add(Tronco);
		}
		for (uint32 K = 0; K < 4; ++K)
		{
			const uint32 A = K * 2, B = (K * 2 + 2) % 8;
			for (uint32 I : {A, B, B + 1, A, B + 1, A + 1}) L.Indices.Add(I);
		}
		const uint32 Copa = uint32(L.Posiciones.Num()), Lados = 24;
		for (uint32 K = 0; K < Lados; ++K)
		{
			const double A = K * 2 * PI / Lados;
			L.Posiciones.Add(FVector3f(float(120 * std::cos(A)), float(120 * std::sin(A)), 120.f));
			L.Normales.Add(FVector3f(float(std::cos(A)), float(std::sin(A)), 0.5f));
			L.Colores.Add(Hoja);
		}
		for (const FVector3f P : {FVector3f(0, 0, 500), FVector3f(0, 0, 110)})
		{
			L.Posiciones.Add(P);
			L.Normales.Add(FVector3f(0, 0, P.Z > 200 ? 1.f : -1.f));
			L.Colores.Add(Hoja);
		}
		const int32 PrimeraHoja = L.Indices.Num();
		for (uint32 K = 0; K < Lados; ++K)
			for (uint32 I : {Copa + K, Copa + (K + 1) % Lados, Copa + Lados, Copa + K, Copa + Lados + 1, Copa + (K + 1) % Lados}) L.Indices.Add(I);
		L.Secciones.Add({0, PrimeraHoja / 3, 0});
		L.Secciones.Add({PrimeraHoja, (L.Indices.Num() - PrimeraHoja) / 3, 1});
		UStaticMesh* M = NewObject<UStaticMesh>();
		M->AnadirLOD(std::move(L));
		M->StaticMaterials.Add(FStaticMaterial(UMaterial::GetVertexColorMaterial(), FName("Madera")));
		M->StaticMaterials.Add(FStaticMaterial(UMaterial::GetVertexColorMaterial(), FName("Hoja")));
		return M;
	}

	IConsoleVariable& Impostores()
	{
		FRenderizador::RegistrarVariables();
		return *IConsoleManager::Get().FindConsoleVariable("r.Impostores");
	}

	// Puts the setting back whichever way the test ends.
	struct FConImpostores
	{
		float Antes = Impostores().GetFloat();
		explicit FConImpostores(float V) { Impostores().Set(V); }
		~FConImpostores() { Impostores().Set(Antes); }
	};
}

TEST(RenderTest, FarInstancesOfADetailedMeshAreCardsAndNearOnesMeshes)
{
	NECESITA_DIBUJO();
	FEscena E;
	UStaticMesh* Arbol = Arbolito();
	const int32 Triangulos = Arbol->GetLOD(0)->NumTriangulos();
	ASSERT_GE(Triangulos, 48);
	UStaticMesh* Caja = NewObject<UStaticMesh>();
	Caja->AnadirLOD(LODDeCaja(FVector(100, 100, 100)));
	// A cluster of 32 trees 10 m ahead and one of 32 at 400 m; the same with boxes, too plain for cards.
	TArray<FTransform> Instancias;
	for (double X0 : {1000.0, 40000.0})
		for (int32 K = 0; K < 32; ++K) Instancias.Add(FTransform(FRotator(0, K * 40.0, 0), FVector(X0 + (K % 4) * 300, -600 + (K / 4) * 150, -300)));
	UHierarchicalInstancedStaticMeshComponent* Arboles = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	UHierarchicalInstancedStaticMeshComponent* Cajas = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	Arboles->SetStaticMesh(Arbol);
	Cajas->SetStaticMesh(Caja);
	Arboles->AddInstances(Instancias, false, true);
	Cajas->AddInstances(Instancias, false, true);
	struct FCaso { bool bArboles; float Ajuste; int64 Tarjetas; int64 Triangulos; };
	const FCaso Casos[] = {
		{true, 0.03f, 32, 1 + 32 * Triangulos + 32 * 2}, // near ones meshes, far ones two triangles each
		{true, 0.f, 0, 1 + 64 * Triangulos},             // the setting at 0: no card
		{true, 0.5f, 64, 1 + 64 * 2},                    // a switch past the near ones' size: all cards
		{false, 0.03f, 0, 1 + 64 * 12},                  // boxes stay boxes
	};
	for (const FCaso& K : Casos)
	{
		FConImpostores Ajuste(K.Ajuste);
		Arboles->SetVisibility(K.bArboles);
		Cajas->SetVisibility(!K.bArboles);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		const char* Que = K.bArboles ? "arboles" : "cajas";
		EXPECT_EQ(S.Instancias, 64) << Que << " " << K.Ajuste;
		EXPECT_EQ(S.Tarjetas, K.Tarjetas) << Que << " " << K.Ajuste;
		EXPECT_EQ(S.Triangulos, K.Triangulos) << Que << " " << K.Ajuste;
	}
}

TEST(RenderTest, AForestOfCardsLooksLikeTheForestOfMeshesAndTheSameEveryTime)
{
	NECESITA_DIBUJO();
	FEscena E;
	E.Vista.Posicion = FVector(0, 0, 200);
	UStaticMesh* Arbol = Arbolito();
	UHierarchicalInstancedStaticMeshComponent* Bosque = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	Bosque->SetStaticMesh(Arbol);
	Bosque->SetMaterial(1, MaterialDeColor(FLinearColor(0.6f, 0.9f, 0.5f)));
	// Rows of trees from 300 m to 2 km, turned every way.
	TArray<FTransform> Instancias;
	for (int32 K = 0; K < 4000; ++K)
	{
		const double X = 30000 + (K / 40) * 1700.0, Y = -0.7 * X + (K % 40) * 0.035 * X + std::fmod(K * 97.0, 600.0);
		Instancias.Add(FTransform(FRotator(0, K * 47.0, 0), FVector(X, Y, 0), FVector(0.8 + std::fmod(K * 0.37, 0.6))));
	}
	Bosque->AddInstances(Instancias, false, true);
	const int32 W = 320, H = 192;
	FImagenBGRA ConMallas, ConTarjetas, OtraVez;
	{
		FConImpostores Ajuste(0.f);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, ConMallas));
	}
	ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, ConTarjetas));
	EXPECT_GT(FRenderizador::Get().Estadisticas().Tarjetas, 3000);
	// Mean absolute difference per channel over the picture and in every 64 x 64 tile.
	double Total[3] = {};
	double PeorTesela = 0;
	for (int32 TY = 0; TY < H; TY += 64)
		for (int32 TX = 0; TX < W; TX += 64)
		{
			double Tesela[3] = {};
			for (int32 Y = TY; Y < TY + 64; ++Y)
				for (int32 X = TX; X < TX + 64; ++X)
					for (int32 C = 0; C < 3; ++C)
					{
						const size_t I = (size_t(Y) * W + X) * 4 + C;
						Tesela[C] += std::abs(int32(ConMallas.Pixeles[I]) - int32(ConTarjetas.Pixeles[I]));
					}
			for (int32 C = 0; C < 3; ++C)
			{
				Total[C] += Tesela[C];
				PeorTesela = std::max(PeorTesela, Tesela[C] / (64 * 64));
			}
		}
	for (int32 C = 0; C < 3; ++C) EXPECT_LE(Total[C] / (W * H), 2.0) << "channel " << C;
	EXPECT_LE(PeorTesela, 12.0);
	EXPECT_FALSE(ConMallas.Pixeles == ConTarjetas.Pixeles) << "the cards were drawn";
	// The atlas is baked once; the same frame again is the same picture.
	ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, OtraVez));
	EXPECT_TRUE(OtraVez.Pixeles == ConTarjetas.Pixeles);
}

TEST(RenderTest, CardsAWallHidesOrOutOfViewAreLeftOutAndThePictureStaysTheSame)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Oclusion = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	ASSERT_EQ(Oclusion.GetInt(), 1);
	UStaticMesh* Arbol = Arbolito();
	const FVector Grandes(3);
	auto Dibujar = [](FEscena& E, FImagenBGRA& Img) { return E.Dibujar(Img); };
	auto Tarjetas = [] { return FRenderizador::Get().Estadisticas().Tarjetas; };

	// 128 large trees 200 m ahead in four rows across the view, one cluster (four leaves of 32 by
	// their place across); a red wall 10 m ahead hides the left half of the view. From the second
	// frame on, the two leaves behind the wall send no card, and the picture is the one drawn whole.
	{
		FEscena E;
		UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1000, -650, 0));
		Muro->CrearSeccion(0, Caja(FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f)));
		Muro->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		TArray<FTransform> Instancias;
		for (int32 Fila = 0; Fila < 4; ++Fila)
			for (int32 K = 0; K < 32; ++K)
				Instancias.Add(FTransform(FRotator(0, K * 41.0, 0), FVector(20000 + Fila * 500, -13950 + K * 900, -300), Grandes));
		UHierarchicalInstancedStaticMeshComponent* Bosque = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
		Bosque->SetStaticMesh(Arbol);
		Bosque->AddInstances(Instancias, false, true);
		ASSERT_EQ(Bosque->GetGrupos().Nodos[0].Numero, 128);
		FImagenBGRA Entera, Img;
		Oclusion.Set(0);
		ASSERT_TRUE(Dibujar(E, Entera));
		Oclusion.Set(1);
		EXPECT_EQ(Tarjetas(), 128);
		for (int32 F = 0; F < 3; ++F)
		{
			ASSERT_TRUE(Dibujar(E, Img));
			if (F > 0) { EXPECT_EQ(Tarjetas(), 64) << F; }
			EXPECT_TRUE(Img.Pixeles == Entera.Pixeles) << F;
		}
		// Without the wall the hidden leaves' cards show in the very frame.
		Muro->SetVisibility(false);
		ASSERT_TRUE(Dibujar(E, Img));
		EXPECT_EQ(Tarjetas(), 128);
		FImagenBGRA SinMuro;
		Oclusion.Set(0);
		ASSERT_TRUE(Dibujar(E, SinMuro));
		Oclusion.Set(1);
		EXPECT_TRUE(Img.Pixeles == SinMuro.Pixeles);
	}

	// 32 trees in one leaf along a line 200 m ahead, twice as wide as the view: the cards wholly out of
	// view are not sent, and the picture is the one of the same trees each in a component of its own,
	// whose card is drawn when its component is in view.
	{
		TArray<FTransform> Instancias;
		for (int32 K = 0; K < 32; ++K) Instancias.Add(FTransform(FRotator(0, K * 41.0, 0), FVector(20000, -40000 + K * 2580, -300), Grandes));
		FImagenBGRA Juntos, Sueltos;
		FEscena E;
		UHierarchicalInstancedStaticMeshComponent* Fila = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
		Fila->SetStaticMesh(Arbol);
		Fila->AddInstances(Instancias, false, true);
		ASSERT_EQ(Fila->GetGrupos().Nodos.Num(), 1);
		ASSERT_TRUE(Dibujar(E, Juntos));
		const int64 EnVista = Tarjetas();
		EXPECT_GT(EnVista, 8);
		EXPECT_LT(EnVista, 24);
		FEscena Otra;
		for (const FTransform& I : Instancias)
		{
			UHierarchicalInstancedStaticMeshComponent* Uno = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(Otra.Mundo, FVector());
			Uno->SetStaticMesh(Arbol);
			Uno->AddInstances({I}, false, true);
		}
		ASSERT_TRUE(Dibujar(Otra, Sueltos));
		EXPECT_LE(Tarjetas(), EnVista); // a card is kept while the box round its sphere reaches into view
		EXPECT_TRUE(Juntos.Pixeles == Sueltos.Pixeles);
	}
}

TEST(RenderTest, CardsOfAClusterPartlyBehindAWallAreLeftOutByGroupsAndThePictureStaysTheSame)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Oclusion = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	ASSERT_EQ(Oclusion.GetInt(), 1);
	UStaticMesh* Arbol = Arbolito();
	// 32 large trees in one leaf, in a band 200 m ahead across the view and past its sides; a red wall
	// 10 m ahead hides the left half of the view.
	FEscena E;
	UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1000, -650, 0));
	Muro->CrearSeccion(0, Caja(FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f)));
	Muro->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Banda = [](double Y0) {
		TArray<FTransform> Instancias;
		for (int32 K = 0; K < 32; ++K)
			Instancias.Add(FTransform(FRotator(0, K * 41.0, 0), FVector(20000 + (K % 3) * 400, Y0 + K * 950, -300), FVector(3)));
		return Instancias;
	};
	UHierarchicalInstancedStaticMeshComponent* Bosque = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
	Bosque->SetStaticMesh(Arbol);
	Bosque->AddInstances(Banda(-16000), false, true);
	ASSERT_EQ(Bosque->GetGrupos().Nodos.Num(), 1);
	auto Tarjetas = [] { return FRenderizador::Get().Estadisticas().Tarjetas; };

	// Each case from the one before; in each the picture is the one drawn with everything in view sent,
	// from its first frame on, and the cards sent settle to those of the groups that show.
	struct FCaso
	{
		const char* Que;
		std::function<void()> Hacer;
		// Fewer cards sent than are in view, all of them, or either (trees seen along their band hide others).
		enum { Menos, Todas, Cualquiera } Cuantas;
	};
	const FCaso Casos[] = {
		{"behind a wall", [] {}, FCaso::Menos},
		{"the wall gone", [&] { Muro->SetVisibility(false); }, FCaso::Todas},
		{"the wall back", [&] { Muro->SetVisibility(true); }, FCaso::Menos},
		{"the view turned left, the band's right end out of it", [&] { E.Vista.Rotacion = FRotator(0, -25, 0); }, FCaso::Menos},
		{"the view turned right, the wall out of it", [&] { E.Vista.Rotacion = FRotator(0, 40, 0); }, FCaso::Cualquiera},
		{"the view back", [&] { E.Vista.Rotacion = FRotator(); }, FCaso::Menos},
		{"the trees moved right, out from behind the wall", [&] {
			 Bosque->ClearInstances();
			 Bosque->AddInstances(Banda(-4000), false, true);
		 }, FCaso::Todas},
		{"the trees moved back", [&] {
			 Bosque->ClearInstances();
			 Bosque->AddInstances(Banda(-16000), false, true);
		 }, FCaso::Menos},
	};
	for (const FCaso& K : Casos)
	{
		K.Hacer();
		FImagenBGRA Entera, Img;
		Oclusion.Set(0);
		ASSERT_TRUE(E.Dibujar(Entera));
		const int64 EnVista = Tarjetas();
		Oclusion.Set(1);
		EXPECT_GT(EnVista, 8) << K.Que;
		int64 Enviadas = 0;
		for (int32 F = 0; F < 4; ++F)
		{
			ASSERT_TRUE(E.Dibujar(Img));
			Enviadas = Tarjetas();
			EXPECT_LE(Enviadas, EnVista) << K.Que << " " << F;
			EXPECT_TRUE(Img.Pixeles == Entera.Pixeles) << K.Que << " " << F;
		}
		if (K.Cuantas == FCaso::Menos)
		{
			EXPECT_LE(Enviadas, EnVista - 8) << K.Que;
		}
		if (K.Cuantas == FCaso::Todas)
		{
			EXPECT_EQ(Enviadas, EnVista) << K.Que;
		}
	}
}

TEST(RenderTest, FarSingleMeshesAreCardsBatchedByMeshAndMaterialsInTheirTexturesColour)
{
	NECESITA_DIBUJO();
	FEscena E;
	E.Vista.Posicion = FVector(0, 0, 200);
	UStaticMesh* Arbol = Arbolito();
	const int32 Triangulos = Arbol->GetLOD(0)->NumTriangulos();
	// The leaves' texture is one colour: seen far, a mesh shows it and so must its card.
	UTexture2D* Azul = UTexture2D::CreateTransient(4, 4);
	uint8* D = Azul->LockMip0();
	for (int32 I = 0; I < 16; ++I) D[I * 4 + 0] = 200, D[I * 4 + 1] = 40, D[I * 4 + 2] = 30, D[I * 4 + 3] = 255;
	Azul->UnlockMip0();
	UMaterialInstanceDynamic* Hojas = MaterialDeColor(FLinearColor(0.9f, 0.9f, 0.9f));
	Hojas->SetTextureParameterValue(FName("Textura"), Azul);
	UMaterialInstanceDynamic* Otras = MaterialDeColor(FLinearColor(0.5f, 0.9f, 0.4f));
	// One tree 10 m ahead; 60 across the view from 100 m on, a third with other leaves.
	ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(1000, 0, -200))->SetStaticMesh(Arbol);
	TArray<UStaticMeshComponent*> Lejos;
	for (int32 K = 0; K < 60; ++K)
	{
		UStaticMeshComponent* C = ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(10000 + (K % 6) * 800, -3000 + (K / 6) * 600, -200));
		C->SetStaticMesh(Arbol);
		C->SetWorldRotation(FRotator(0, K * 37.0, 0));
		C->SetMaterial(1, K % 3 == 0 ? Otras : Hojas);
		Lejos.Add(C);
	}
	const int32 W = 320, H = 192;
	FImagenBGRA SinLejos, ConMallas, ConTarjetas, OtraVez;
	for (UStaticMeshComponent* C : Lejos) C->SetVisibility(false);
	ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, SinLejos));
	for (UStaticMeshComponent* C : Lejos) C->SetVisibility(true);
	{
		FConImpostores Ajuste(0.f);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, ConMallas));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		EXPECT_EQ(S.Tarjetas, 0);
		// (a first picture read back leaves out what the trees nearer hide whole)
		EXPECT_EQ(S.Llamadas, 1 + (61 - S.Ocultos) * 2);
	}
	{
		FConImpostores Ajuste(0.05f);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, ConTarjetas));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		// The near one a mesh of two sections; the far ones two batches, one per set of materials.
		EXPECT_EQ(S.Tarjetas, 60);
		EXPECT_EQ(S.Llamadas, 1 + 2 + 2);
		EXPECT_EQ(S.Triangulos, 1 + Triangulos + 60 * 2);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, W, H, OtraVez));
	}
	// The far trees' mean colour, over the pixels either picture changes, is the same within a few steps.
	double Suma[2][3] = {};
	int64 Pixeles = 0;
	for (size_t I = 0; I < SinLejos.Pixeles.size(); I += 4)
	{
		bool bArbol = false;
		for (int32 C = 0; C < 3; ++C)
			bArbol = bArbol || ConMallas.Pixeles[I + C] != SinLejos.Pixeles[I + C] || ConTarjetas.Pixeles[I + C] != SinLejos.Pixeles[I + C];
		if (!bArbol) continue;
		++Pixeles;
		for (int32 C = 0; C < 3; ++C)
		{
			Suma[0][C] += ConMallas.Pixeles[I + C];
			Suma[1][C] += ConTarjetas.Pixeles[I + C];
		}
	}
	ASSERT_GT(Pixeles, 200);
	for (int32 C = 0; C < 3; ++C) EXPECT_NEAR(Suma[0][C] / Pixeles, Suma[1][C] / Pixeles, 6.0) << "channel " << C;
	EXPECT_FALSE(ConMallas.Pixeles == ConTarjetas.Pixeles) << "the cards were drawn";
	EXPECT_TRUE(OtraVez.Pixeles == ConTarjetas.Pixeles);
}

TEST(ScreenshotTest, APictureWithoutAFileGoesToTheViewportsHandlers)
{
	NECESITA_DIBUJO();
	FEscena E;
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(64, 32);
	FScreenshotRequest::RequestScreenshot("", false, false, 64, 32);
	FPeticionDeCaptura Pet;
	ASSERT_TRUE(FScreenshotRequest::Tomar(Pet));
	int32 W = 0, H = 0, Llamadas = 0;
	size_t Bytes = 0;
	int Dueno = 0;
	E.Mundo->GetGameViewport()->OnScreenshotCaptured().AddLambda(&Dueno, [&](int32 A, int32 B, const TArray<uint8>& P) { W = A; H = B; Bytes = P.size(); ++Llamadas; });
	EXPECT_TRUE(FRenderizador::Get().Capturar(E.Mundo, Lienzo, Pet));
	EXPECT_EQ(Llamadas, 1);
	EXPECT_EQ(W, 64);
	EXPECT_EQ(H, 32);
	EXPECT_EQ(Bytes, size_t(64 * 32 * 4));
	// Unbound, the picture has nowhere to go.
	E.Mundo->GetGameViewport()->OnScreenshotCaptured().RemoveAll(&Dueno);
	EXPECT_FALSE(FRenderizador::Get().Capturar(E.Mundo, Lienzo, Pet));
	EXPECT_EQ(Llamadas, 1);
}

TEST(RenderTest, AProjectedPointLandsWhereThePictureShowsIt)
{
	NECESITA_DIBUJO();
	FEscena E;
	// A small box up and to the right of the view's middle, seen from the first player's view.
	const FVector Donde(500, 120, 80);
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, Donde);
	P->CrearSeccion(0, Caja(FVector(12, 12, 12), FLinearColor(1, 1, 1)));
	P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)));
	APlayerController* PC = E.Mundo->GetFirstPlayerController();
	PC->SetControlRotation(FRotator(0, 0, 0));
	AHUD* Hud = E.Mundo->SpawnActor<AHUD>();
	EXPECT_EQ(Hud->Project(Donde), FVector(0, 0, 0)); // no canvas yet
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(Ancho, Alto);
	Hud->Canvas = Lienzo;
	const FVector S = Hud->Project(Donde);
	EXPECT_GT(S.X, Ancho * 0.5);
	EXPECT_LT(S.Y, Alto * 0.5);
	EXPECT_NEAR(S.Z, 500, 1e-6);
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, FRenderizador::VistaDelJugador(E.Mundo), nullptr, Ancho, Alto, Img));
	EXPECT_TRUE(Rojizo(Img.Pixel(int32(S.X), int32(S.Y)))) << S.X << " " << S.Y;
	EXPECT_FALSE(Rojizo(Img.Pixel(int32(Ancho - S.X), int32(S.Y))));
	EXPECT_FALSE(Rojizo(Img.Pixel(int32(S.X), int32(Alto - S.Y))));
	// Straight ahead is the middle; behind the camera the depth is negative.
	EXPECT_TRUE(Hud->Project(FVector(300, 0, 0)).Equals(FVector(Ancho * 0.5, Alto * 0.5, 300), 1e-6));
	EXPECT_LT(Hud->Project(FVector(-300, 20, 0)).Z, 0);
	// A horizontal field of 90 degrees: 45 degrees to the right is the right edge.
	EXPECT_NEAR(Hud->Project(FVector(300, 300, 0)).X, Ancho, 1e-6);
}

// The renderer made ready on a worker thread (which also draws every program once) and handed to
// the drawing thread draws the very picture of one made on the drawing thread. Each is made in a
// process of its own; the first leaves its picture in a file for the second.
TEST(RenderDeathTest, ARendererMadeReadyOnAWorkerDrawsWhatOneMadeHereDraws)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Not removed before the first process: the second runs this test again from its start.
	const std::string Ruta = testing::TempDir() + "dibujo_preparado_aqui.bgra";
	auto Escena = [](FImagenBGRA& Img) {
		FEscena E;
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
		P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(1, 1, 1)));
		P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)));
		UProceduralMeshComponent* Q = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(700, 150, -50));
		Q->CrearSeccion(0, Caja(FVector(60, 60, 60), FLinearColor(0.2f, 0.9f, 0.3f)));
		return E.Dibujar(Img);
	};
	EXPECT_EXIT(
		{
			FImagenBGRA Img;
			if (!Escena(Img))
			{
				std::remove(Ruta.c_str());
				std::exit(3);
			}
			FILE* F = std::fopen(Ruta.c_str(), "wb");
			const bool bEscrito = F && std::fwrite(Img.Pixeles.GetData(), 1, size_t(Img.Pixeles.Num()), F) == size_t(Img.Pixeles.Num());
			if (F) std::fclose(F);
			std::exit(bEscrito ? 0 : 1);
		},
		[](int Estado) { return WIFEXITED(Estado) && (WEXITSTATUS(Estado) == 0 || WEXITSTATUS(Estado) == 3); }, "");
	FILE* F = std::fopen(Ruta.c_str(), "rb");
	if (!F) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	std::fclose(F);
	EXPECT_EXIT(
		{
			int32 Avisos = 0;
			FLog::AnadirObservador([&](const FString& L) { Avisos += L.Contains("Dibujo preparado en segundo plano"); });
			FRenderizador::Get().PrepararEnSegundoPlano();
			// The worker gets through some of the programs before the picture wants the context.
			std::this_thread::sleep_for(std::chrono::milliseconds(500));
			FImagenBGRA Img;
			if (!Escena(Img)) std::exit(2);
			std::vector<uint8> Aqui(size_t(Img.Pixeles.Num()));
			FILE* G = std::fopen(Ruta.c_str(), "rb");
			const bool bLeido = G && std::fread(Aqui.data(), 1, Aqui.size(), G) == Aqui.size();
			if (G) std::fclose(G);
			std::exit(bLeido && Avisos == 1 && std::memcmp(Aqui.data(), Img.Pixeles.GetData(), Aqui.size()) == 0 ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
	std::remove(Ruta.c_str());
}

TEST(RenderTest, TheWarmUpTakesMoreContextsOnlyForTheThreadsTheLoadLeavesIdle)
{
	struct FCaso { int32 Hilos; double Carga; int32 Ayudantes; };
	const FCaso Casos[] = {
		{15, 0.3, 7},  // a quiet machine: half of the idle threads
		{15, 6.0, 4},  // half of the nine left
		{15, 30.0, 3}, // a busy one keeps a quarter of its threads
		{32, 0.0, 8},  // at most eight
		{4, 0.0, 2},   {4, 3.5, 1}, {2, 0.0, 1}, {1, 0.0, 0},
		{15, -1.0, 7}, // a load average below nought counts as none
	};
	for (const FCaso& C : Casos)
		EXPECT_EQ(FRenderizador::AyudantesDeLaPreparacion(C.Hilos, C.Carga), C.Ayudantes) << C.Hilos << " hilos, carga " << C.Carga;
}
