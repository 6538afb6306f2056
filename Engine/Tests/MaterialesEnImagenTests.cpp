// What the world renderer makes of materials, lights and the sun's shadow, read off the
// pixels of small scenes: textures, cut-outs, translucency, glow, lamps and shadows.
#include "Objects/Activos.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/StaticMeshComponent.h"
#include "Render/Texture.h"

#include "escena_de_dibujo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
	// A quad O +- U +- V facing -(U x V)... both faces are drawn; texture u runs along U, v against V
	// (row 0 at +V), as an image hung the right way up when U points right and V up.
	FProcMeshSection Cuadro(const FVector& U, const FVector& V)
	{
		FProcMeshSection S;
		const FVector N = V.Cross(U).GetSafeNormal();
		const double A[4] = {-1, 1, 1, -1}, B[4] = {-1, -1, 1, 1};
		for (int32 K = 0; K < 4; ++K)
		{
			S.Posiciones.Add(U * A[K] + V * B[K]);
			S.Normales.Add(N);
			S.Colores.Add(FLinearColor::White);
			S.UV0.Add(FVector2D((A[K] + 1) * 0.5, (1 - B[K]) * 0.5));
		}
		for (int32 I : {0, 1, 2, 0, 2, 3}) S.Indices.Add(I);
		return S;
	}

	// A wall across the view at X, facing the camera at the origin.
	UProceduralMeshComponent* Muro(FEscena& E, double X, double Medio, UMaterialInterface* M)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(X, 0, 0));
		P->CrearSeccion(0, Cuadro(FVector(0, Medio, 0), FVector(0, 0, Medio)));
		P->SetMaterial(0, M);
		return P;
	}

	// A texture of W x H from a function of (x, y) giving BGRA bytes.
	template <typename F> UTexture2D* Textura(int32 W, int32 H, F&& Pixel)
	{
		UTexture2D* T = UTexture2D::CreateTransient(W, H);
		uint8* D = T->LockMip0();
		for (int32 Y = 0; Y < H; ++Y)
			for (int32 X = 0; X < W; ++X)
			{
				const FColor C = Pixel(X, Y);
				uint8* P = D + (size_t(Y) * W + X) * 4;
				P[0] = C.B, P[1] = C.G, P[2] = C.R, P[3] = C.A;
			}
		T->UnlockMip0();
		return T;
	}

	UMaterialInstanceDynamic* Material(const FLinearColor& Color, EBlendMode Modo = BLEND_Opaque, UTexture2D* T = nullptr)
	{
		UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(UMaterial::GetDefaultMaterial(), nullptr);
		M->BlendMode = Modo;
		M->SetVectorParameterValue(FName("Color"), Color);
		if (T) M->SetTextureParameterValue(FName("Textura"), T);
		return M;
	}

	int32 Brillo(const FColor& C) { return C.R + C.G + C.B; }

	// With MULVO_CAPTURA_MATERIALES naming a folder, each scene's picture is written there to be looked at.
	void Guardar(const FImagenBGRA& Img, const char* Nombre)
	{
		const char* Carpeta = std::getenv("MULVO_CAPTURA_MATERIALES");
		if (Carpeta && *Carpeta) FPng::Guardar(FString(Carpeta) + "/" + Nombre + ".png", Img.Pixeles.GetData(), Img.Ancho, Img.Alto);
	}

	// The camera 6 m over a grey ground, looking straight down: up the picture is +X, 7.5 cm a pixel.
	void SueloVistoDesdeArriba(FEscena& E)
	{
		E.Vista.Posicion = FVector(0, 0, 600);
		E.Vista.Rotacion = FRotator(-89.9, 0, 0);
		UProceduralMeshComponent* Suelo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
		Suelo->CrearSeccion(0, Cuadro(FVector(0, 2000, 0), FVector(2000, 0, 0)));
		Suelo->SetMaterial(0, Material(FLinearColor(0.7f, 0.7f, 0.7f, 1)));
	}

	// The sun gone and the sky black: only glows and lamps light the picture.
	void Noche(FEscena& E)
	{
		for (AActor* A : E.Mundo->GetActors())
			for (UActorComponent* C : A->GetComponents())
				if (ULightComponentBase* L = Cast<ULightComponentBase>(C))
					if (!Cast<UPointLightComponent>(L)) L->SetIntensity(0.f);
	}
}

TEST(MaterialesEnImagenTest, TexturesCutOutsAndTranslucencyComeOutAsTheMaterialSays)
{
	NECESITA_DIBUJO();
	const FColor Blanco(255, 255, 255, 255), Negro(0, 0, 0, 255);
	struct FCaso
	{
		const char* Nombre;
		const char* Fichero;
		std::function<void(FEscena&)> Montar;
		std::function<void(const FImagenBGRA&)> Comprobar;
	};
	const FCaso Casos[] = {
		{"a 2 x 2 checkerboard on a quad comes out as a checkerboard", "damero",
		 [&](FEscena& E) {
			 UTexture2D* T = Textura(2, 2, [&](int32 X, int32 Y) { return (X + Y) % 2 ? Negro : Blanco; });
			 T->Filter = TF_Nearest;
			 Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Opaque, T));
		 },
		 [](const FImagenBGRA& I) {
			 // The wall spans pixels 53..107 across and 44..76 down; quarters at +-12 from the centre.
			 EXPECT_GT(Brillo(I.Pixel(68, 52)), 300) << "top left white";
			 EXPECT_LT(Brillo(I.Pixel(92, 52)), 60) << "top right black";
			 EXPECT_LT(Brillo(I.Pixel(68, 68)), 60) << "bottom left black";
			 EXPECT_GT(Brillo(I.Pixel(92, 68)), 300) << "bottom right white";
		 }},
		{"the same on a static mesh, with its LOD's UVs", "damero_estatico",
		 [&](FEscena& E) {
			 UTexture2D* T = Textura(2, 2, [&](int32 X, int32 Y) { return (X + Y) % 2 ? Negro : Blanco; });
			 T->Filter = TF_Nearest;
			 const FProcMeshSection S = Cuadro(FVector(0, 100, 0), FVector(0, 0, 100));
			 FStaticMeshLOD L;
			 for (int32 I = 0; I < S.Posiciones.Num(); ++I)
			 {
				 L.Posiciones.Add(FVector3f(S.Posiciones[I]));
				 L.Normales.Add(FVector3f(S.Normales[I]));
				 L.UVs.Add(FVector2f(float(S.UV0[I].X), float(S.UV0[I].Y)));
			 }
			 for (int32 I : S.Indices) L.Indices.Add(uint32(I));
			 UStaticMesh* Malla = NewObject<UStaticMesh>();
			 Malla->AnadirLOD(std::move(L));
			 Malla->StaticMaterials.Add(FStaticMaterial(Material(FLinearColor::White, BLEND_Opaque, T), FName("Cara")));
			 ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(300, 0, 0))->SetStaticMesh(Malla);
		 },
		 [](const FImagenBGRA& I) {
			 EXPECT_GT(Brillo(I.Pixel(68, 52)), 300);
			 EXPECT_LT(Brillo(I.Pixel(92, 52)), 60);
			 EXPECT_LT(Brillo(I.Pixel(68, 68)), 60);
			 EXPECT_GT(Brillo(I.Pixel(92, 68)), 300);
		 }},
		{"a fine checkerboard seen small is its mean grey: the mips are built", "damero_fino",
		 [&](FEscena& E) {
			 UTexture2D* T = Textura(256, 256, [&](int32 X, int32 Y) { return (X + Y) % 2 ? Negro : Blanco; });
			 Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Opaque, T));
		 },
		 [](const FImagenBGRA& I) {
			 int32 Min = 1000, Max = 0;
			 for (int32 Y = 50; Y < 70; ++Y)
				 for (int32 X = 60; X < 100; ++X) Min = std::min(Min, Brillo(I.Pixel(X, Y))), Max = std::max(Max, Brillo(I.Pixel(X, Y)));
			 EXPECT_LT(Max - Min, 40);
			 EXPECT_GT(Min, 150);
		 }},
		{"a masked quad has holes where its alpha is under the clip value", "recorte",
		 [&](FEscena& E) {
			 UTexture2D* T = Textura(2, 1, [&](int32 X, int32) { return FColor(230, 20, 20, X == 0 ? 40 : 255); });
			 T->Filter = TF_Nearest;
			 Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Masked, T));
		 },
		 [](const FImagenBGRA& I) {
			 EXPECT_TRUE(Celeste(I.Pixel(68, 60))) << "the left half is cut out: the sky shows";
			 EXPECT_TRUE(Rojizo(I.Pixel(92, 60))) << "the right half stays";
		 }},
		{"the same quad opaque keeps its whole face", "recorte_opaco",
		 [&](FEscena& E) {
			 UTexture2D* T = Textura(2, 1, [&](int32 X, int32) { return FColor(230, 20, 20, X == 0 ? 40 : 255); });
			 Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Opaque, T));
		 },
		 [](const FImagenBGRA& I) { EXPECT_TRUE(Rojizo(I.Pixel(68, 60))); }},
		{"a translucent red quad in front of a blue one gives purple, whichever is spawned first", "translucido",
		 [&](FEscena& E) {
			 Muro(E, 300, 100, Material(FLinearColor(1, 0, 0, 0.5f), BLEND_Translucent));
			 Muro(E, 600, 300, Material(FLinearColor(0, 0, 1, 1)));
		 },
		 [](const FImagenBGRA& I) {
			 const FColor C = I.Pixel(80, 60);
			 EXPECT_GT(C.R, 70) << "red";
			 EXPECT_GT(C.B, 70) << "blue";
			 EXPECT_LT(C.G, 30);
			 const FColor Solo = I.Pixel(80, 25);
			 EXPECT_GT(Solo.B, 100) << "the blue wall above the red quad";
			 EXPECT_LT(Solo.R, 30);
		 }},
		{"two translucent quads are laid farthest first", "dos_translucidos",
		 [&](FEscena& E) {
			 Muro(E, 300, 100, Material(FLinearColor(1, 0, 0, 0.8f), BLEND_Translucent));
			 Muro(E, 400, 200, Material(FLinearColor(0, 0, 1, 0.8f), BLEND_Translucent));
		 },
		 [](const FImagenBGRA& I) {
			 const FColor C = I.Pixel(80, 60);
			 EXPECT_GT(C.R, C.B) << "the near red one over the far blue one";
		 }},
	};
	for (const FCaso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		FEscena E;
		C.Montar(E);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		Guardar(Img, C.Fichero);
		C.Comprobar(Img);
	}
}

TEST(MaterialesEnImagenTest, AGlowIsAsBrightAtNightAsAtNoonAndALightThatIsOffDoesNotGlow)
{
	NECESITA_DIBUJO();
	struct FCaso { const char* Nombre; bool bColorEmisivo; float Intensidad; bool bBrilla; };
	const FCaso Casos[] = {
		{"an emissive colour", true, -1.f, true},
		{"a lamp lens switched on", false, 4.f, true},
		{"a lamp lens switched off", false, 0.f, false},
	};
	for (const FCaso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		FColor Visto[2];
		for (int32 bNoche = 0; bNoche < 2; ++bNoche)
		{
			FEscena E;
			UMaterialInstanceDynamic* M = Material(C.bColorEmisivo ? FLinearColor::Black : FLinearColor(1.f, 0.45f, 0.f, 1.f));
			if (C.bColorEmisivo) M->SetVectorParameterValue(FName("ColorEmisivo"), FLinearColor(0.5f, 0.4f, 0.1f, 1.f));
			if (C.Intensidad >= 0.f) M->SetScalarParameterValue(FName("Intensidad"), C.Intensidad);
			Muro(E, 300, 100, M);
			if (bNoche) Noche(E);
			FImagenBGRA Img;
			ASSERT_TRUE(E.Dibujar(Img));
			Visto[bNoche] = Img.Pixel(80, 60);
		}
		if (C.bBrilla)
		{
			EXPECT_EQ(Visto[0], Visto[1]);
			EXPECT_GT(Brillo(Visto[1]), 250);
		}
		else EXPECT_LT(Brillo(Visto[1]), 10) << "dark at night";
	}
}

TEST(MaterialesEnImagenTest, APointLightLightsAWallWithinItsRadiusAndNotBeyond)
{
	NECESITA_DIBUJO();
	FEscena E;
	Noche(E);
	Muro(E, 500, 400, Material(FLinearColor(0.8f, 0.8f, 0.8f, 1)));
	APointLight* Luz = E.Mundo->SpawnActor<APointLight>(FVector(450, -150, 0), FRotator());
	Luz->PointLightComponent->SetIntensity(50.f);
	Luz->PointLightComponent->SetAttenuationRadius(200.f);
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	// The wall at Y -150 lies 50 cm from the lamp, at Y +150 some 300 cm: past its radius.
	Guardar(Img, "luz_puntual");
	EXPECT_GT(Brillo(Img.Pixel(56, 60)), 150) << "within the radius";
	EXPECT_LT(Brillo(Img.Pixel(104, 60)), 6) << "beyond it";
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Luces, 1);

	// Behind the camera and out of reach of anything in view, it is left out.
	Luz->SetActorLocation(FVector(-1000, 0, 0));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Luces, 0);
	EXPECT_LT(Brillo(Img.Pixel(56, 60)), 6);
}

// Each wall is drawn with the lamps that reach it and no other, whatever number the one drawn
// before it took: two, none, one, and again with a lamp gone.
TEST(MaterialesEnImagenTest, EachMeshTakesTheLampsThatReachItWhateverTheirNumber)
{
	NECESITA_DIBUJO();
	FEscena E;
	Noche(E);
	for (const double Y : {-300.0, 0.0, 300.0})
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, Y, 0));
		P->CrearSeccion(0, Cuadro(FVector(0, 100, 0), FVector(0, 0, 100)));
		P->SetMaterial(0, Material(FLinearColor(0.8f, 0.8f, 0.8f, 1)));
	}
	auto Lampara = [&](const FVector& Donde, const FLinearColor& Color) {
		APointLight* L = E.Mundo->SpawnActor<APointLight>(Donde, FRotator());
		L->PointLightComponent->SetIntensity(50.f);
		L->PointLightComponent->SetAttenuationRadius(150.f);
		L->PointLightComponent->SetLightColor(Color);
		return L;
	};
	APointLight* Roja = Lampara(FVector(450, -330, 0), FLinearColor(1, 0, 0));
	Lampara(FVector(450, -270, 0), FLinearColor(0, 1, 0));
	Lampara(FVector(450, 300, 0), FLinearColor(0, 0, 1));
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	Guardar(Img, "luces_por_muro");
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Luces, 3);
	const FColor Izquierda = Img.Pixel(32, 60), Centro = Img.Pixel(80, 60), Derecha = Img.Pixel(128, 60);
	EXPECT_GT(Izquierda.R, 40) << "the red lamp on the left wall";
	EXPECT_GT(Izquierda.G, 40) << "the green lamp on the left wall";
	EXPECT_LT(Izquierda.B, 3);
	EXPECT_LT(Brillo(Centro), 6) << "no lamp reaches the middle wall";
	EXPECT_GT(Derecha.B, 40) << "the blue lamp on the right wall";
	EXPECT_LT(Derecha.R + Derecha.G, 6);

	Roja->Destroy();
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Luces, 2);
	EXPECT_LT(Img.Pixel(32, 60).R, 3) << "the red lamp is gone";
	EXPECT_GT(Img.Pixel(32, 60).G, 40);
	EXPECT_GT(Img.Pixel(128, 60).B, 40);
}

TEST(MaterialesEnImagenTest, ABoxCastsItsShadowOnTheSideAwayFromTheSunAndNoneWithCastingOff)
{
	NECESITA_DIBUJO();
	// The sun is the scene's: 60 degrees up, shining towards +X. The camera looks down on the box.
	for (const bool bSombra : {true, false})
	{
		SCOPED_TRACE(bSombra ? "casting" : "casting off");
		FEscena E;
		SueloVistoDesdeArriba(E);
		UProceduralMeshComponent* Bloque = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, 50));
		Bloque->CrearSeccion(0, Caja(FVector(50, 50, 50), FLinearColor::White));
		Bloque->SetMaterial(0, Material(FLinearColor(0.8f, 0.05f, 0.03f, 1)));
		Bloque->SetCastShadow(bSombra);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		Guardar(Img, bSombra ? "sombra" : "sin_sombra");
		// Up the picture is +X: the ground 90 cm beyond the box on the far side from the sun, and on its sunny side.
		const FColor Sombra = Img.Pixel(80, 48), Sol = Img.Pixel(80, 72);
		if (bSombra)
		{
			EXPECT_LT(Brillo(Sombra) * 10, Brillo(Sol) * 7) << "the shaded ground is darker";
			EXPECT_GT(FRenderizador::Get().Estadisticas().LlamadasDeSombra, 0);
		}
		else EXPECT_EQ(Sombra, Sol);
	}
}

TEST(MaterialesEnImagenTest, TheSunsMapCutsAMaskedCastersHolesAndKeepsEachCasterWhereItIsWhicheverKindComesFirst)
{
	NECESITA_DIBUJO();
	// The camera looks down on the ground from 6 m; two roofs hang at 7 m, behind it, each in two halves
	// along X, 4.04 m towards the sun from where their shadows fall (the sun is 60 degrees up, towards +X).
	// The first roof's halves are masked and wholly cut out, then solid; the second's solid, then masked
	// and whole: the map's draws take turns between its two kinds of caster, each where its roof is.
	FEscena E;
	SueloVistoDesdeArriba(E);
	UTexture2D* Hueco = Textura(1, 1, [](int32, int32) { return FColor(255, 255, 255, 40); });
	UTexture2D* Lleno = Textura(1, 1, [](int32, int32) { return FColor(255, 255, 255, 255); });
	const double Sombra = 700.0 / std::tan(60.0 * 3.14159265358979 / 180.0);
	auto Tejado = [&](double Y, UMaterialInterface* Primera, UMaterialInterface* Segunda) {
		UProceduralMeshComponent* T = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(-Sombra, Y, 700));
		for (int32 I = 0; I < 2; ++I)
		{
			FProcMeshSection S = Cuadro(FVector(0, 100, 0), FVector(30, 0, 0));
			for (FVector& P : S.Posiciones) P.X += I == 0 ? -30.0 : 30.0;
			T->CrearSeccion(I, std::move(S));
			T->SetMaterial(I, I == 0 ? Primera : Segunda);
		}
	};
	Tejado(-150, Material(FLinearColor::White, BLEND_Masked, Hueco), Material(FLinearColor::White));
	Tejado(150, Material(FLinearColor::White), Material(FLinearColor::White, BLEND_Masked, Lleno));
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	Guardar(Img, "sombra_de_recortes");
	// Up the picture is +X, 7.5 cm a pixel: the halves' shadows at X -30 (row 64) and +30 (row 56), the
	// roofs' at columns 60 and 100 (one each side); the open ground at row 100.
	const int32 Sol = Brillo(Img.Pixel(80, 100));
	auto Sombreado = [&](int32 X, int32 Y) { return Brillo(Img.Pixel(X, Y)) * 10 < Sol * 7; };
	int32 Lado[2] = {60, 100};
	// Which column is the first roof's (Y -150) depends on the view's handedness: it is the one lit at row 64.
	if (Sombreado(Lado[0], 64)) std::swap(Lado[0], Lado[1]);
	EXPECT_FALSE(Sombreado(Lado[0], 64)) << "the cut-out half lets the sun through";
	EXPECT_TRUE(Sombreado(Lado[0], 56)) << "the first roof's solid half";
	EXPECT_TRUE(Sombreado(Lado[1], 64)) << "the second roof's solid half";
	EXPECT_TRUE(Sombreado(Lado[1], 56)) << "the second roof's masked half, where it is";
	EXPECT_FALSE(Sombreado(80, 60)) << "nothing between the roofs' shadows";
}

TEST(MaterialesEnImagenTest, ATextureRedrawnBetweenTwoFramesShowsItsNewPixels)
{
	NECESITA_DIBUJO();
	FEscena E;
	UTexture2D* T = Textura(4, 4, [](int32, int32) { return FColor(230, 20, 20, 255); });
	Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Opaque, T));
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
	const int32 Subidas = FRenderizador::Get().Estadisticas().SubidasDeTexturas;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().SubidasDeTexturas, Subidas) << "unchanged, not uploaded again";

	uint8* D = T->LockMip0();
	for (int32 I = 0; I < 16; ++I) D[I * 4 + 0] = 20, D[I * 4 + 1] = 200, D[I * 4 + 2] = 20;
	T->UnlockMip0();
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().SubidasDeTexturas, Subidas + 1);
	const FColor C = Img.Pixel(80, 60);
	EXPECT_GT(C.G, 100);
	EXPECT_LT(C.R, 60);

	// A region repainted (a panel's tile) goes up alone: only its rows, and the wall shows it.
	const int64 Filas = FRenderizador::Get().Estadisticas().FilasSubidasDeTexturas;
	const uint8 Azul[4 * 4 * 4] = {230, 20, 20, 255, 230, 20, 20, 255, 230, 20, 20, 255, 230, 20, 20, 255,
	                               230, 20, 20, 255, 230, 20, 20, 255, 230, 20, 20, 255, 230, 20, 20, 255};
	T->ActualizarRegion(0, 1, 4, 2, Azul, 16);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().SubidasDeTexturas, Subidas + 2);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().FilasSubidasDeTexturas, Filas + 2);
	const FColor M = Img.Pixel(80, 60);
	EXPECT_GT(M.B, 100);
	EXPECT_LT(M.G, 60);
}

TEST(MaterialesEnImagenTest, AMaterialChangedBetweenTwoFramesDrawsAsItIsNow)
{
	NECESITA_DIBUJO();
	// Set on the wall's own material, or on the parent it takes the value from; each frame drawn twice
	// (the renderer keeps its record of the material from one frame to the next).
	struct FCaso { const char* Nombre; bool bEnElPadre; };
	for (const FCaso C : {FCaso{"its own parameter", false}, FCaso{"its parent's", true}})
	{
		SCOPED_TRACE(C.Nombre);
		FEscena E;
		UMaterialInstanceDynamic* Padre = Material(FLinearColor(0.9f, 0.05f, 0.05f, 1.f));
		UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Padre, nullptr);
		if (!C.bEnElPadre) M->SetVectorParameterValue(FName("Color"), FLinearColor(0.9f, 0.05f, 0.05f, 1.f));
		Muro(E, 300, 100, M);
		FImagenBGRA Img;
		for (int32 I = 0; I < 2; ++I) ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
		(C.bEnElPadre ? Padre : M)->SetVectorParameterValue(FName("Color"), FLinearColor(0.05f, 0.05f, 0.9f, 1.f));
		for (int32 I = 0; I < 2; ++I) ASSERT_TRUE(E.Dibujar(Img));
		const FColor Azul = Img.Pixel(80, 60);
		EXPECT_GT(Azul.B, 100);
		EXPECT_LT(Azul.R, 60);
		// A lamp lens switched on, then off.
		M->SetScalarParameterValue(FName("Intensidad"), 4.f);
		Noche(E);
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_GT(Brillo(Img.Pixel(80, 60)), 120);
		M->SetScalarParameterValue(FName("Intensidad"), 0.f);
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_LT(Brillo(Img.Pixel(80, 60)), 10) << "dark once off";
	}
}

TEST(MaterialesEnImagenTest, ATextureOutOfAFewFramesIsKeptAndOneWhoseTextureIsGoneIsLetGo)
{
	NECESITA_DIBUJO();
	FEscena E;
	UTexture2D* T = Textura(4, 4, [](int32, int32) { return FColor(230, 20, 20, 255); });
	UProceduralMeshComponent* P = Muro(E, 300, 100, Material(FLinearColor::White, BLEND_Opaque, T));
	FImagenBGRA Img;
	ASSERT_TRUE(E.Dibujar(Img));
	const int32 Subidas = FRenderizador::Get().Estadisticas().SubidasDeTexturas;
	const int32 Tenidas = FRenderizador::Get().Estadisticas().TexturasDeMallas;
	// Hidden for two frames (left out, out of view): back, it is drawn with what was uploaded.
	P->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_TRUE(E.Dibujar(Img));
	P->SetVisibility(true);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().SubidasDeTexturas, Subidas) << "not uploaded again";
	EXPECT_TRUE(Rojizo(Img.Pixel(80, 60)));
	// The texture destroyed: what it had uploaded goes at the next frame.
	P->SetMaterial(0, Material(FLinearColor::White));
	T->MarkAsGarbage();
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().TexturasDeMallas, Tenidas - 1);
}

TEST(MaterialesEnImagenTest, TheSurfaceMastersTintTileAndShadeTheirTextures)
{
	NECESITA_DIBUJO();
	const FColor Blanco(255, 255, 255, 255), Negro(0, 0, 0, 255);
	UMaterialInterface* Props = CargarActivo<UMaterialInterface>("/Game/Materiales/M_Props.M_Props");
	UMaterialInterface* Terreno = CargarActivo<UMaterialInterface>("/Game/Materiales/M_Terreno.M_Terreno");
	ASSERT_NE(Props, nullptr);
	ASSERT_NE(Terreno, nullptr);
	UTexture2D* Damero = Textura(2, 2, [&](int32 X, int32 Y) { return (X + Y) % 2 ? Negro : Blanco; });
	Damero->Filter = TF_Nearest;
	const struct
	{
		const char* Nombre;
		std::function<UMaterialInterface*()> Material;
		std::function<void(const FImagenBGRA&)> Comprobar;
	} Casos[] = {
		{"tiling 2 repeats the checkerboard twice across the wall",
		 [&] {
			 UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Props, nullptr);
			 M->SetTextureParameterValue(FName("Albedo"), Damero);
			 M->SetScalarParameterValue(FName("Tiling"), 2.f);
			 return M;
		 },
		 [](const FImagenBGRA& I) {
			 // The wall spans pixels 53..107 both ways: its top-left quarter holds a whole checkerboard.
			 EXPECT_GT(Brillo(I.Pixel(60, 40)), 300);
			 EXPECT_LT(Brillo(I.Pixel(73, 40)), 60);
			 EXPECT_LT(Brillo(I.Pixel(60, 53)), 60);
			 EXPECT_GT(Brillo(I.Pixel(73, 53)), 300);
		 }},
		{"the tint colours the texture",
		 [&] {
			 UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Props, nullptr);
			 M->SetTextureParameterValue(FName("Albedo"), Damero);
			 M->SetVectorParameterValue(FName("Tinte"), FLinearColor(1.f, 0.f, 0.f, 1.f));
			 return M;
		 },
		 [](const FImagenBGRA& I) {
			 EXPECT_TRUE(Rojizo(I.Pixel(68, 52)));
			 EXPECT_LT(Brillo(I.Pixel(92, 52)), 60);
		 }},
		{"the ground's detail shades the vertex colour by its luminance, not its hue",
		 [&] {
			 UTexture2D* Verde = Textura(2, 2, [&](int32 X, int32) { return X ? FColor(0, 255, 0, 255) : FColor(0, 40, 0, 255); });
			 Verde->Filter = TF_Nearest;
			 UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Terreno, nullptr);
			 M->SetTextureParameterValue(FName("AlbedoDetalle"), Verde);
			 M->SetScalarParameterValue(FName("MediaHierba"), 0.5f);
			 M->SetVectorParameterValue(FName("Color"), FLinearColor(1.f, 0.f, 0.f, 1.f));
			 return M;
		 },
		 [](const FImagenBGRA& I) {
			 const FColor Claro = I.Pixel(92, 60), Oscuro = I.Pixel(68, 60);
			 EXPECT_TRUE(Rojizo(Claro));
			 EXPECT_GT(Claro.R, Oscuro.R + 40);
		 }},
	};
	for (const auto& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		FEscena E;
		Muro(E, 300, 100, C.Material());
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		Guardar(Img, C.Nombre);
		C.Comprobar(Img);
	}
}

TEST(MaterialesEnImagenTest, TheGroundsCoverLiesOnLevelFacesOnly)
{
	NECESITA_DIBUJO();
	// A dark green ground seen from above, and a wall across the view, both under a full snow cover.
	UMaterialInterface* Terreno = CargarActivo<UMaterialInterface>("/Game/Materiales/M_Terreno.M_Terreno");
	ASSERT_NE(Terreno, nullptr);
	for (const float Cubierta : {0.f, 1.f})
	{
		SCOPED_TRACE(Cubierta);
		UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Terreno, nullptr);
		M->SetVectorParameterValue(FName("Color"), FLinearColor(0.05f, 0.2f, 0.05f, 1.f));
		M->SetScalarParameterValue(FName("Cubierta"), Cubierta);
		M->SetVectorParameterValue(FName("AlbedoCubierta"), FLinearColor(0.8f, 0.82f, 0.85f, 1.f));
		FEscena Arriba;
		Arriba.Vista.Posicion = FVector(0, 0, 600);
		Arriba.Vista.Rotacion = FRotator(-89.9, 0, 0);
		UProceduralMeshComponent* Suelo = ComponenteEn<UProceduralMeshComponent>(Arriba.Mundo, FVector());
		Suelo->CrearSeccion(0, Cuadro(FVector(0, 2000, 0), FVector(2000, 0, 0)));
		Suelo->SetMaterial(0, M);
		FImagenBGRA Img;
		ASSERT_TRUE(Arriba.Dibujar(Img));
		const FColor C = Img.Pixel(80, 60);
		if (Cubierta > 0.f) { EXPECT_GT(C.R, 150); EXPECT_GT(C.B, 150); }
		else { EXPECT_LT(C.R, 80); }

		FEscena Frente;
		Muro(Frente, 300, 100, M);
		ASSERT_TRUE(Frente.Dibujar(Img));
		EXPECT_LT(Img.Pixel(80, 60).R, 80) << "a wall keeps its own colour";
	}
}
