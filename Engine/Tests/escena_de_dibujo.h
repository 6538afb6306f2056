#pragma once
// What the tests that draw small scenes share: boxes and quads as mesh data, a component
// spawned where wanted, a world under the sun and sky, colour checks and the skip when
// this machine cannot draw.
#include "Framework/World.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/StaticMesh.h"
#include "Platform/Png.h"
#include "falta_en_la_maquina.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Compiled shaders are kept between runs in the temporary folder, never in the user's saved folder.
struct FEntornoDeDibujo : testing::Environment
{
	void SetUp() override
	{
		if (!std::getenv("MESA_SHADER_CACHE_DIR")) setenv("MESA_SHADER_CACHE_DIR", (testing::TempDir() + "mulvo_shader_cache").c_str(), 1);
	}
};
// Once for the whole test program, whichever files include this.
inline testing::Environment* const EntornoDeDibujo = testing::AddGlobalTestEnvironment(new FEntornoDeDibujo);

inline constexpr int32 Ancho = 160, Alto = 120;

// A box of the given half-size as one procedural section, with per-face normals.
inline FProcMeshSection Caja(const FVector& Medio, const FLinearColor& Color)
{
	FProcMeshSection S;
	const FVector N[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
	for (const FVector& Normal : N)
	{
		// Two axes across the face.
		const FVector U = std::abs(Normal.Z) > 0.5 ? FVector(1, 0, 0) : FVector(0, 0, 1);
		const FVector V = Normal.Cross(U);
		const int32 Base = S.Posiciones.Num();
		for (int32 K = 0; K < 4; ++K)
		{
			const double A = (K & 1) ? 1 : -1, B = (K & 2) ? 1 : -1;
			S.Posiciones.Add((Normal + U * A + V * B) * Medio);
			S.Normales.Add(Normal);
			S.Colores.Add(Color);
		}
		for (int32 I : {0, 1, 3, 0, 3, 2}) S.Indices.Add(Base + I);
	}
	return S;
}

// A static mesh level with a procedural section's positions, normals and triangles.
inline FStaticMeshLOD LODDeSeccion(const FProcMeshSection& S)
{
	FStaticMeshLOD L;
	for (int32 I = 0; I < S.Posiciones.Num(); ++I)
	{
		L.Posiciones.Add(FVector3f(S.Posiciones[I]));
		L.Normales.Add(FVector3f(S.Normales[I]));
	}
	for (int32 I : S.Indices) L.Indices.Add(uint32(I));
	return L;
}

inline FStaticMeshLOD LODDeCaja(const FVector& Medio) { return LODDeSeccion(Caja(Medio, FLinearColor::White)); }

template <typename T> T* ComponenteEn(UWorld* Mundo, const FVector& Donde)
{
	AActor* A = Mundo->SpawnActor<AActor>();
	T* C = NewObject<T>(A);
	A->AnotarComponente(C);
	A->SetRootComponent(C);
	C->SetRelativeLocation(Donde);
	C->RegisterComponent();
	return C;
}

// A box of that half size and colour at the place, drawn with its vertex colours.
inline UProceduralMeshComponent* CajaDeColorEn(UWorld* Mundo, const FVector& Donde, const FVector& Medio, const FLinearColor& Color)
{
	UProceduralMeshComponent* C = ComponenteEn<UProceduralMeshComponent>(Mundo, Donde);
	C->CrearSeccion(0, Caja(Medio, Color));
	C->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	return C;
}

inline UMaterialInstanceDynamic* MaterialDeColor(const FLinearColor& C)
{
	UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(UMaterial::GetVertexColorMaterial(), nullptr);
	M->SetVectorParameterValue(FName("Color"), C);
	return M;
}

// A world that has begun play, with the sun high behind the camera and a sky light.
struct FEscena
{
	UWorld* Mundo = NewObject<UWorld>();
	FVistaDeCamara Vista; // at the origin looking along +X
	FEscena()
	{
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		ADirectionalLight* Sol = Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-60, 0, 0));
		Sol->GetLightComponent()->SetIntensity(8.f);
		ASkyLight* Cielo = Mundo->SpawnActor<ASkyLight>();
		Cielo->GetLightComponent()->SetIntensity(2.f);
	}
	~FEscena() { delete Mundo; }
	bool Dibujar(FImagenBGRA& Img, const UCanvas* Lienzo = nullptr)
	{
		return FRenderizador::Get().Dibujar(Mundo, Vista, Lienzo, Ancho, Alto, Img);
	}
};

// The components still (merged into batches) or movable (drawn one by one), and the scene's picture then.
inline FImagenBGRA DibujoQuietasOSueltas(FEscena& E, const TArray<UProceduralMeshComponent*>& Componentes, bool bQuietas)
{
	for (UProceduralMeshComponent* P : Componentes) P->SetMobility(bQuietas ? EComponentMobility::Static : EComponentMobility::Movable);
	FImagenBGRA Img;
	EXPECT_TRUE(E.Dibujar(Img));
	return Img;
}


inline bool Rojizo(const FColor& C) { return C.R > 100 && C.G < 40 && C.B < 40; }
inline bool Celeste(const FColor& C) { return C.B > 150 && C.B > C.R + 30; }

#define NECESITA_DIBUJO() \
if (!FRenderizador::Get().Disponible()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina")
