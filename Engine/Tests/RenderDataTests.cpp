#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Tasks.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

TEST(PngTest, EncodesAndDecodesBgraPixels)
{
	const int32 W = 5, H = 3;
	TArray<uint8> P(W * H * 4);
	for (int32 I = 0; I < W * H; ++I)
	{
		P[I * 4 + 0] = uint8(I * 10);     // B
		P[I * 4 + 1] = uint8(255 - I);    // G
		P[I * 4 + 2] = uint8(I * 3);      // R
		P[I * 4 + 3] = uint8(128 + I);    // A
	}
	TArray<uint8> Bytes;
	ASSERT_TRUE(FPng::Codificar(P.GetData(), W, H, Bytes));
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Decodificar(Bytes, Img));
	EXPECT_EQ(Img.Ancho, W);
	EXPECT_EQ(Img.Alto, H);
	EXPECT_EQ(Img.Pixeles, P);
	EXPECT_EQ(Img.Pixel(1, 0), FColor(3, 254, 10, 129));
	EXPECT_FALSE(FPng::Codificar(P.GetData(), 0, H, Bytes));
	TArray<uint8> Basura = {1, 2, 3, 4, 5};
	EXPECT_FALSE(FPng::Decodificar(Basura, Img));
}

// Pictures from one pixel to ones encoded in bands of rows, hundreds of rows a band or two, the
// last band shorter. Each row differs from the one above, patches of noise lie
// across the band joins and the alpha climbs from 0 at the top to 255 at the bottom, so a band
// filtered against the wrong row, joined at the wrong place or summed wrong decodes to other pixels
// or not at all. The same pixels give the same bytes again, and on one thread as on the pool.
TEST(PngTest, PicturesInBandsDecodeToTheirPixelsAndTheSameBytes)
{
	struct FCaso
	{
		int32 Ancho, Alto;
	};
	for (const FCaso C : {FCaso{1, 1}, FCaso{3, 2}, FCaso{1280, 720}, FCaso{600, 301}, FCaso{64, 2500}, FCaso{16000, 5}})
	{
		SCOPED_TRACE(testing::Message() << C.Ancho << " x " << C.Alto);
		TArray<uint8> P(size_t(C.Ancho) * C.Alto * 4);
		uint32 Ruido = 12345;
		for (int32 Y = 0; Y < C.Alto; ++Y)
			for (int32 X = 0; X < C.Ancho; ++X)
			{
				uint8* Q = P.GetData() + (size_t(Y) * C.Ancho + X) * 4;
				Ruido = Ruido * 1664525u + 1013904223u;
				const bool bRuido = (X / 8 + Y / 8) % 3 == 0;
				Q[0] = bRuido ? uint8(Ruido >> 24) : uint8(X * 5 + Y);
				Q[1] = uint8((X ^ Y) * 3);
				Q[2] = bRuido ? uint8(Ruido >> 16) : uint8(Y * 37 + X / 16);
				Q[3] = uint8(C.Alto > 1 ? Y * 255 / (C.Alto - 1) : 255);
			}
		TArray<uint8> Bytes, Otra, EnLinea;
		ASSERT_TRUE(FPng::Codificar(P.GetData(), C.Ancho, C.Alto, Bytes));
		FImagenBGRA Img;
		ASSERT_TRUE(FPng::Decodificar(Bytes, Img));
		EXPECT_EQ(Img.Ancho, C.Ancho);
		EXPECT_EQ(Img.Alto, C.Alto);
		EXPECT_TRUE(Img.Pixeles == P);
		ASSERT_TRUE(FPng::Codificar(P.GetData(), C.Ancho, C.Alto, Otra));
		FPoolDeTareas::Get().SetEnLinea(true);
		const bool bCodificada = FPng::Codificar(P.GetData(), C.Ancho, C.Alto, EnLinea);
		FPoolDeTareas::Get().SetEnLinea(false);
		ASSERT_TRUE(bCodificada);
		EXPECT_TRUE(Otra == Bytes);
		EXPECT_TRUE(EnLinea == Bytes);
	}
}

TEST(PngTest, APictureReplacesOnlyAPicture)
{
	const std::string Carpeta = testing::TempDir() + "png_sustituye_" + std::to_string(::getpid()) + "/";
	std::filesystem::create_directories(Carpeta + "carpeta.png");
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("mis notas"), (Carpeta + "notas.txt").c_str()));
	const uint8 Pixel[4] = {1, 2, 3, 255};
	EXPECT_TRUE(FPng::Guardar(FString(Carpeta + "nueva.png"), Pixel, 1, 1));
	EXPECT_TRUE(FPng::Guardar(FString(Carpeta + "nueva.png"), Pixel, 1, 1)); // a picture over a picture
	EXPECT_FALSE(FPng::Guardar(FString(Carpeta + "notas.txt"), Pixel, 1, 1));
	EXPECT_FALSE(FPng::Guardar(FString(Carpeta + "carpeta.png"), Pixel, 1, 1));
	FString Notas;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Notas, (Carpeta + "notas.txt").c_str()));
	EXPECT_EQ(Notas, FString("mis notas"));
	EXPECT_EQ(FPng::MotivoParaNoEscribir(FString(Carpeta + "notas.txt")), FString("ya existe y no es una imagen PNG"));
	EXPECT_EQ(FPng::MotivoParaNoEscribir(FString(Carpeta + "otra.png")), FString());
}

TEST(TextureTest, TransientTextureAndRegionUpdates)
{
	UTexture2D* T = UTexture2D::CreateTransient(4, 4);
	ASSERT_NE(T, nullptr);
	EXPECT_EQ(T->Mip0().Num(), 64);
	EXPECT_EQ(UTexture2D::CreateTransient(0, 4), nullptr);
	// Pixels filled beforehand are taken over whole; a buffer of the wrong size is refused.
	TArray<uint8> Llenos(64, 7);
	const UTexture2D* Hecha = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, NAME_None, std::move(Llenos));
	ASSERT_NE(Hecha, nullptr);
	EXPECT_EQ(Hecha->Mip0(), TArray<uint8>(64, 7));
	EXPECT_EQ(UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, NAME_None, TArray<uint8>(63, 7)), nullptr);
	// Mip 0 swapped for a filled buffer hands the old pixels back and counts as a change; a wrong size changes nothing.
	UTexture2D* Cambiada = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, NAME_None, TArray<uint8>(64, 7));
	const uint64 Antes = Cambiada->GetVersion();
	TArray<uint8> Corto(60, 9), Otros(64, 9);
	EXPECT_FALSE(Cambiada->CambiarMip0(Corto));
	EXPECT_EQ(Cambiada->GetVersion(), Antes);
	EXPECT_EQ(Corto, TArray<uint8>(60, 9));
	EXPECT_TRUE(Cambiada->CambiarMip0(Otros));
	EXPECT_EQ(Cambiada->Mip0(), TArray<uint8>(64, 9));
	EXPECT_EQ(Otros, TArray<uint8>(64, 7));
	EXPECT_GT(Cambiada->GetVersion(), Antes);
	// Likewise a level after the first: one of the wrong size is refused and leaves the chain as it was.
	UTexture2D* ConNiveles = UTexture2D::CreateTransient(4, 4);
	EXPECT_FALSE(ConNiveles->AnadirMip(2, TArray<uint8>(15, 1)));
	EXPECT_TRUE(ConNiveles->AnadirMip(2, TArray<uint8>(16, 1)));
	EXPECT_EQ(ConNiveles->GetNumMips(), 2);
	EXPECT_EQ(ConNiveles->Mip(1), TArray<uint8>(16, 1));
	const uint8 Rojo[8] = {0, 0, 255, 255, 0, 0, 255, 255};
	const uint64 V = T->GetVersion();
	T->ActualizarRegion(3, 3, 2, 1, Rojo, 8); // half outside: clipped
	EXPECT_GT(T->GetVersion(), V);
	EXPECT_EQ(T->Mip0()[(3 * 4 + 3) * 4 + 2], 255);
	EXPECT_EQ(T->Mip0()[(3 * 4 + 2) * 4 + 2], 0);
	// Regions whose ends lie past the int32 range are clipped away like any other.
	const uint64 W = T->GetVersion();
	T->ActualizarRegion(INT32_MAX - 1, 0, 4, 1, Rojo, 8);
	T->ActualizarRegion(0, INT32_MAX - 1, 1, 4, Rojo, 8);
	EXPECT_EQ(T->GetVersion(), W);
}

TEST(TextureTest, TheRowsChangedSinceACopyWhileOnlyRegionsChanged)
{
	UTexture2D* T = UTexture2D::CreateTransient(8, 64);
	ASSERT_NE(T, nullptr);
	const uint8 P[16] = {};
	int32 A = -1, B = -1;
	const uint64 Copia = T->GetVersion();
	EXPECT_FALSE(T->FilasCambiadasDesde(Copia, A, B)) << "nothing changed";
	T->ActualizarRegion(0, 10, 2, 3, P, 8);
	T->ActualizarRegion(4, 40, 2, 2, P, 8);
	ASSERT_TRUE(T->FilasCambiadasDesde(Copia, A, B));
	EXPECT_EQ(A, 10);
	EXPECT_EQ(B, 42);
	const uint64 Media = T->GetVersion();
	T->ActualizarRegion(0, 60, 2, 9, P, 8); // clipped at the last row
	ASSERT_TRUE(T->FilasCambiadasDesde(Media, A, B));
	EXPECT_EQ(A, 60);
	EXPECT_EQ(B, 64);
	// A whole change, or more regions than the record keeps, sends a copy back to whole.
	T->UpdateResource();
	EXPECT_FALSE(T->FilasCambiadasDesde(Media, A, B));
	const uint64 Entera = T->GetVersion();
	for (int32 I = 0; I < 40; ++I) T->ActualizarRegion(0, I, 1, 1, P, 8);
	EXPECT_FALSE(T->FilasCambiadasDesde(Entera, A, B));
	ASSERT_TRUE(T->FilasCambiadasDesde(T->GetVersion() - 2, A, B));
	EXPECT_EQ(A, 38);
	EXPECT_EQ(B, 40);
}

TEST(TextureTest, AMipChainIsFilteredAcrossThenDownRoundingEachStep)
{
	// A 4 x 2 image, one texel's four bytes alike but for alpha: levels of 2 x 1 and 1 x 1.
	const uint8 Colores[2][4] = {{10, 13, 200, 0}, {11, 14, 255, 255}};
	const uint8 Alfas[2][4] = {{10, 20, 0, 255}, {30, 40, 255, 255}};
	TArray<uint8> Nivel0;
	for (int32 Y = 0; Y < 2; ++Y)
		for (int32 X = 0; X < 4; ++X)
			for (int32 K = 0; K < 4; ++K) Nivel0.Add(K < 3 ? Colores[Y][X] : Alfas[Y][X]);
	const FConversionSRGB C = FConversionSRGB::DeLasFormulas();
	struct FCaso { bool bSRGB; uint8 Color[2], Alfa[2], Ultimo, UltimoAlfa; const char* Que; };
	const FCaso Casos[] = {
		// Each step halfway, rounded up: 10,13 -> 12 and 11,14 -> 13, then 13 (the mean is 12); 200,0 -> 100 and 255, then 178.
		{false, {13, 178}, {25, 192}, 96, 109, "linear: rounded at each step"},
		// The light of the codes, not the codes, averaged (200,0 / 255,255 is 210, not 178); alpha in floats, rounded once.
		{true, {12, 210}, {25, 191}, 154, 108, "sRGB: colour through linear light"},
	};
	for (const FCaso& K : Casos)
	{
		TArray<TArray<uint8>> Niveles;
		CadenaDeMips(Nivel0.GetData(), 4, 2, K.bSRGB, C, Niveles);
		ASSERT_EQ(Niveles.Num(), 2) << K.Que;
		ASSERT_EQ(Niveles[0].Num(), 2 * 1 * 4) << K.Que;
		ASSERT_EQ(Niveles[1].Num(), 4) << K.Que;
		for (int32 X = 0; X < 2; ++X)
		{
			for (int32 Canal = 0; Canal < 3; ++Canal) EXPECT_EQ(Niveles[0][X * 4 + Canal], K.Color[X]) << K.Que << ", texel " << X;
			EXPECT_EQ(Niveles[0][X * 4 + 3], K.Alfa[X]) << K.Que << ", texel " << X;
		}
		EXPECT_EQ(Niveles[1][0], K.Ultimo) << K.Que << ": the last level, a row of two";
		EXPECT_EQ(Niveles[1][3], K.UltimoAlfa) << K.Que;
	}
	// The conversion's steps: each code's own light comes back as that code, and light halfway between two
	// codes' is written as the nearer.
	for (int32 I = 0; I < 256; ++I) EXPECT_EQ(C.ASRGB(C.ALineal[I]), I);
	EXPECT_EQ(C.ASRGB(0.5f), 188);
	EXPECT_EQ(C.ASRGB(-1.f), 0);
	EXPECT_EQ(C.ASRGB(2.f), 255);

	struct FLados { int32 W, H; bool bMitades; };
	for (const FLados& L : {FLados{512, 512, true}, FLados{512, 64, true}, FLados{1, 1, true}, FLados{1, 8, true}, FLados{3, 4, false},
	                         FLados{96, 96, false}, FLados{0, 4, false}})
		EXPECT_EQ(MipsPorMitades(L.W, L.H), L.bMitades) << L.W << " x " << L.H;
}

TEST(RenderDataTest, TheIndexedSrgbLookupWritesWhatTheSearchWrites)
{
	// The formulas' steps, and an approximate conversion's: steps that go back down and thresholds repeated.
	FConversionSRGB Formulas = FConversionSRGB::DeLasFormulas();
	FConversionSRGB Aproximada = Formulas;
	for (int32 I = 10; I + 1 < Aproximada.Cambios; I += 37)
	{
		Aproximada.Umbral[I + 1] = Aproximada.Umbral[I];
		Aproximada.Codigo[I] = uint8(Aproximada.Codigo[I] - 2);
	}
	for (FConversionSRGB* C : {&Formulas, &Aproximada})
	{
		FConversionSRGB Indexada = *C;
		Indexada.Indexar();
		TArray<float> Valores = {0.f, -0.f, 1.f, -1e-30f, 1.0000001f, 2.f, -1.f, std::nanf(""), 1e-40f};
		for (int32 I = 0; I < C->Cambios; ++I)
			for (const float V : {C->Umbral[I], std::nextafter(C->Umbral[I], 0.f), std::nextafter(C->Umbral[I], 2.f)}) Valores.Add(V);
		for (int32 K = 0; K <= FConversionSRGB::Tramos; ++K)
		{
			const float Inicio = float(K) / float(FConversionSRGB::Tramos);
			for (const float V : {Inicio, std::nextafter(Inicio, 0.f), std::nextafter(Inicio, 2.f)}) Valores.Add(V);
		}
		for (int32 I = 0; I < (1 << 20); ++I) Valores.Add(float(I) / float(1 << 20));
		int32 Distintos = 0;
		for (const float V : Valores) Distintos += C->ASRGB(V) != Indexada.ASRGB(V);
		EXPECT_EQ(Distintos, 0) << (C == &Formulas ? "the formulas' steps" : "an approximate conversion's steps");
	}
}

TEST(ProceduralMeshTest, SectionsAreKeptReplacedAndCleared)
{
	UProceduralMeshComponent* M = NewObject<UProceduralMeshComponent>();
	TArray<FVector> P = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
	M->CreateMeshSection_LinearColor(2, P, {0, 1, 2, 0, 1, 7}, {}, {}, {}, {}, true);
	EXPECT_EQ(M->GetNumSections(), 3);
	ASSERT_NE(M->GetProcMeshSection(2), nullptr);
	EXPECT_EQ(M->GetProcMeshSection(2)->Indices.Num(), 3); // the triangle naming vertex 7 is dropped
	M->CreateMeshSection_LinearColor(1, P, {2, 1, 0, 0, 1}, {}, {}, {}, {}, false);
	EXPECT_EQ(M->GetProcMeshSection(1)->Indices, (TArray<int32>{2, 1, 0})); // and so is an unfinished last one
	M->ClearMeshSection(1);
	EXPECT_TRUE(M->GetProcMeshSection(2)->bColision);
	EXPECT_TRUE(M->GetProcMeshSection(0)->IsEmpty());
	EXPECT_DOUBLE_EQ(M->LimitesLocales().Max.X, 100.0);
	M->SetMeshSectionVisible(2, false);
	EXPECT_FALSE(M->IsMeshSectionVisible(2));
	M->ClearMeshSection(2);
	EXPECT_TRUE(M->GetProcMeshSection(2)->IsEmpty());
	M->ClearAllMeshSections();
	EXPECT_EQ(M->GetNumSections(), 0);
}

TEST(MaterialTest, DynamicInstancesReadTheirParentsParameters)
{
	UMaterial* Base = NewObject<UMaterial>();
	Base->Escalares.Add(FName("Humedad"), 0.2f);
	UMaterialInstanceDynamic* D = UMaterialInstanceDynamic::Create(Base, nullptr);
	float V = 0;
	ASSERT_TRUE(D->GetScalarParameterValue(FName("humedad"), V));
	EXPECT_FLOAT_EQ(V, 0.2f);
	D->SetScalarParameterValue(FName("Humedad"), 0.9f);
	D->GetScalarParameterValue(FName("Humedad"), V);
	EXPECT_FLOAT_EQ(V, 0.9f);
	FLinearColor C;
	EXPECT_FALSE(D->GetVectorParameterValue(FName("Color"), C));
	EXPECT_EQ(D->GetBaseMaterial(), Base);
}

TEST(LightTest, APointLightsIntensityInLumensIsSpreadOverTheSphere)
{
	UPointLightComponent* L = NewObject<UPointLightComponent>();
	EXPECT_EQ(L->IntensityUnits, ELightUnits::Candelas);
	L->SetIntensity(6000.f);
	EXPECT_FLOAT_EQ(L->IntensidadEnCandelas(), 6000.f);
	L->SetIntensityUnits(ELightUnits::Lumens);
	EXPECT_NEAR(L->IntensidadEnCandelas(), 477.46f, 0.01f);
	L->SetIntensityUnits(ELightUnits::Unitless);
	EXPECT_FLOAT_EQ(L->IntensidadEnCandelas(), 6000.f);
}
