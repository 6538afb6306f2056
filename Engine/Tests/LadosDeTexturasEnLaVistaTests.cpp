// The textures a run's last picture will upload whose storages are made ahead: the square sRGB mipmapped
// ones of what the view shows, counted once each by side.
#include "../Private/Render/DibujoDelMundo.h"
#include "escena_de_dibujo.h"

TEST(LadosDeTexturasEnLaVista, CountsEachSquareSrgbMipmappedTextureShownOnceBySide)
{
	FEscena E; // the camera at the origin looking along +X
	auto Textura = [](int32 W, int32 H, bool bSRGB = true, TextureFilter Filtro = TF_Default) {
		UTexture2D* T = UTexture2D::CreateTransient(W, H);
		T->SRGB = bSRGB;
		T->Filter = Filtro;
		return T;
	};
	auto CajaCon = [&](const FVector& Donde, UTexture2D* T) {
		UProceduralMeshComponent* P = CajaDeColorEn(E.Mundo, Donde, FVector(50, 50, 50), FLinearColor::White);
		UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(UMaterial::GetDefaultMaterial(), nullptr);
		M->SetTextureParameterValue(FName("Textura"), T);
		P->SetMaterial(0, M);
		return P;
	};
	UTexture2D* Comun = Textura(64, 64);
	struct FCaso
	{
		const char* Que;
		FVector Donde;
		UTexture2D* T;
		int32 Lado;   // the side it adds to (0: none)
	} Casos[] = {
		{"in view", {1000, 0, 0}, Comun, 64},
		{"the same texture again", {1000, 300, 0}, Comun, 0},
		{"another of that side", {1000, -300, 0}, Textura(64, 64), 64},
		{"another side", {1500, 0, 0}, Textura(128, 128), 128},
		{"behind the camera", {-1000, 0, 0}, Textura(256, 256), 0},
		{"not sRGB", {1000, 0, 300}, Textura(32, 32, false), 0},
		{"not square", {1000, 0, -300}, Textura(64, 32), 0},
		{"unfiltered", {1200, 200, 200}, Textura(16, 16, true, TF_Nearest), 0},
	};
	TMap<int32, int32> Esperados;
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Que);
		CajaCon(K.Donde, K.T);
		if (K.Lado) ++Esperados.FindOrAdd(K.Lado);
		EXPECT_EQ(FDibujoDelMundo::LadosDeTexturasEnLaVista(E.Mundo, E.Vista, Ancho, Alto), Esperados);
	}
}
