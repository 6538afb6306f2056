// The overall quality levels: what each asks of the drawing, the lights a room keeps, and how a
// level and a console variable set by hand give way to each other.
#include "Console/ConsoleManager.h"
#include "Framework/Canvas.h"
#include "Framework/GameUserSettings.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Renderer.h"

#include "escena_de_dibujo.h"

#include <gtest/gtest.h>

namespace
{
	IConsoleVariable* Variable(const char* Nombre)
	{
		IConsoleVariable* V = IConsoleManager::Get().FindConsoleVariable(Nombre);
		EXPECT_NE(V, nullptr) << Nombre;
		return V;
	}

	struct FRegistradas
	{
		FRegistradas()
		{
			FRenderizador::RegistrarVariables();
			RegistrarVariablesDeDibujo();
		}
		// Whatever a test left, the drawing's defaults after it.
		~FRegistradas() { AplicarNivelDeCalidad(NivelDeCalidadPorOmision); }
	};

	UPointLightComponent* LuzEn(UWorld* Mundo, const FVector& Donde, bool bPropia)
	{
		APointLight* L = Mundo->SpawnActor<APointLight>(Donde, FRotator());
		L->PointLightComponent->SetIntensity(20.f);
		L->PointLightComponent->SetAttenuationRadius(400.f);
		L->PointLightComponent->bLuzPropia = bPropia;
		return L->PointLightComponent;
	}
}

// The default level is the settings' own defaults, so its picture is the one drawn before levels existed.
TEST(NivelesDeCalidadTest, TheDefaultLevelIsTheDrawingsDefaults)
{
	FRegistradas R;
	AplicarNivelDeCalidad(0);
	AplicarNivelDeCalidad(NivelDeCalidadPorOmision);
	for (const char* Nombre : {"r.Sombras.Distancia", "r.Sombras.Resolucion", "r.Sombras.Muestras", "r.LucesLocales", "r.VersionesLejanas",
	                           "r.Impostores", "r.Hierba.Densidad", "r.Hierba.Distancia", "r.Plantas.Distancia", "r.Plantas.Hasta",
	                           "r.EscalaDelMundo", "r.Celdas.Finas"})
		if (IConsoleVariable* V = Variable(Nombre))
		{
			EXPECT_EQ(V->GetFloat(), float(V->ValorPorDefecto())) << Nombre;
		}
	// The world builds its finest ground as far as the level says: fewer cells at the lighter levels.
	int32 Fino = 0;
	for (int32 Nivel = 0; Nivel < NivelesDeCalidad; ++Nivel)
	{
		AplicarNivelDeCalidad(Nivel);
		EXPECT_GE(AlcanceDeLasCeldasFinas(), Fino) << "level " << Nivel;
		Fino = AlcanceDeLasCeldasFinas();
		if (Nivel == 0)
		{
			EXPECT_EQ(Fino, 1) << "3 x 3 cells";
		}
		if (Nivel == NivelDeCalidadPorOmision)
		{
			EXPECT_EQ(Fino, 2) << "5 x 5 cells";
		}
	}
	AplicarNivelDeCalidad(NivelDeCalidadPorOmision);
	EXPECT_STREQ(NivelDeCalidad(0).Nombre, "Baja");
	EXPECT_STREQ(NivelDeCalidad(4).Nombre, "Cine");
	EXPECT_STREQ(NivelDeCalidad(9).Nombre, "Cine");
}

// The engine's level sets its group when it changes; a variable set by hand holds through the other
// settings applied (vertical sync, the same level again) until the level changes.
TEST(NivelesDeCalidadTest, AHandSetVariableHoldsUntilTheLevelChanges)
{
	FRegistradas R;
	UGameUserSettings* A = GEngine->GetGameUserSettings();
	A->Restablecer();
	IConsoleVariable* Luces = Variable("r.LucesLocales");
	ASSERT_NE(Luces, nullptr);
	A->SetOverallScalabilityLevel(0);
	A->ApplyNonResolutionSettings();
	EXPECT_EQ(Luces->GetInt(), NivelDeCalidad(0).LucesLocales);
	EXPECT_EQ(A->EscalabilidadAplicada(), 0);
	Luces->Set(5);
	A->SetVSyncEnabled(false);
	A->ApplyNonResolutionSettings();
	A->SetOverallScalabilityLevel(0);
	A->ApplyNonResolutionSettings();
	EXPECT_EQ(Luces->GetInt(), 5);
	A->SetOverallScalabilityLevel(1);
	A->ApplyNonResolutionSettings();
	EXPECT_EQ(Luces->GetInt(), NivelDeCalidad(1).LucesLocales);
	// A fresh install's settings bring the drawing's defaults back.
	A->Restablecer();
	EXPECT_EQ(Luces->GetInt(), NivelDeCalidad(NivelDeCalidadPorOmision).LucesLocales);
	EXPECT_EQ(A->EscalabilidadAplicada(), NivelDeCalidadPorOmision);
}

// On one fixed view with something of every kind a level thins (a caster in the sun, near and far grass,
// shrubs and far trees, local lights), no level asks for more draws, triangles, shadow work or lights than
// the one above it, the lightest asks for less than the default, and a room's lamp is lit at every level.
TEST(NivelesDeCalidadTest, ALowerLevelNeverAsksForMoreDrawingThanTheOneAbove)
{
	NECESITA_DIBUJO();
	FRegistradas R;
	FEscena E;
	E.Vista.Posicion = FVector(0, 0, 300);
	E.Vista.Rotacion = FRotator(-8, 0, 0);
	// The ground, and a box that casts on it.
	UProceduralMeshComponent* Suelo = CajaDeColorEn(E.Mundo, FVector(200000, 0, -10), FVector(200000, 20000, 10), FLinearColor(0.3f, 0.5f, 0.2f));
	Suelo->SetCastShadow(false);
	CajaDeColorEn(E.Mundo, FVector(1500, 200, 100), FVector(100, 100, 100), FLinearColor::White);
	UStaticMesh* Mata = NewObject<UStaticMesh>();
	Mata->AnadirLOD(LODDeCaja(FVector(10, 10, 20)));
	UStaticMesh* Arbol = NewObject<UStaticMesh>();
	Arbol->AnadirLOD(LODDeCaja(FVector(150, 150, 400)));
	struct FPlantas { UStaticMesh* Malla; UInstancedStaticMeshComponent::EDetalle Detalle; int32 Corte; double Desde, Paso; int32 Filas; };
	const FPlantas Plantas[] = {
		{Mata, UInstancedStaticMeshComponent::EDetalle::Hierba, 7000, 300, 150, 60},      // grass, 3 to 90 m
		{Mata, UInstancedStaticMeshComponent::EDetalle::Plantas, 38000, 2000, 1500, 40},  // shrubs, 20 to 600 m
		{Arbol, UInstancedStaticMeshComponent::EDetalle::Plantas, 0, 10000, 10000, 40},   // trees, 100 m to 4 km
		{Mata, UInstancedStaticMeshComponent::EDetalle::Fijo, 0, 3000, 3000, 40},         // anything else: never thinned
	};
	for (const FPlantas& P : Plantas)
	{
		TArray<FTransform> Instancias;
		for (int32 F = 0; F < P.Filas; ++F)
			for (int32 K = 0; K < 5; ++K) Instancias.Add(FTransform(FVector(P.Desde + P.Paso * F, (K - 2) * (P.Paso * 0.3 + 40.0), 0)));
		UHierarchicalInstancedStaticMeshComponent* C = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
		C->SetStaticMesh(P.Malla);
		C->SetCullDistances(0, P.Corte);
		C->Detalle = P.Detalle;
		C->AddInstances(Instancias, false, true);
	}
	for (int32 K = 0; K < 10; ++K) LuzEn(E.Mundo, FVector(600 + 150 * K, 0, 150), false);
	LuzEn(E.Mundo, FVector(2400, -100, 150), true);

	FRenderizador::FEstadisticas Arriba;
	FImagenBGRA Img;
	for (int32 Nivel = NivelesDeCalidad - 1; Nivel >= 0; --Nivel)
	{
		AplicarNivelDeCalidad(Nivel);
		ASSERT_TRUE(E.Dibujar(Img));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		EXPECT_GE(S.Luces, 1) << "the room's lamp, level " << Nivel;
		if (Nivel < NivelesDeCalidad - 1)
		{
			EXPECT_LE(S.Llamadas, Arriba.Llamadas) << "level " << Nivel;
			EXPECT_LE(S.Triangulos, Arriba.Triangulos) << "level " << Nivel;
			EXPECT_LE(S.Instancias, Arriba.Instancias) << "level " << Nivel;
			EXPECT_LE(S.LlamadasDeSombra, Arriba.LlamadasDeSombra) << "level " << Nivel;
			EXPECT_LE(S.TriangulosDeSombra, Arriba.TriangulosDeSombra) << "level " << Nivel;
			EXPECT_LE(S.Luces, Arriba.Luces) << "level " << Nivel;
			EXPECT_LE(S.PixelesDelMundo, Arriba.PixelesDelMundo) << "level " << Nivel;
		}
		if (Nivel == NivelDeCalidadPorOmision)
		{
			EXPECT_EQ(S.Luces, 8);
			EXPECT_EQ(S.PixelesDelMundo, int64(Img.Ancho) * Img.Alto) << "the world at the picture's size";
		}
		if (Nivel == 0)
		{
			EXPECT_EQ(S.Luces, 1) << "no optional light, the room's own";
			EXPECT_EQ(S.TriangulosDeSombra, 0);
		}
		Arriba = S;
	}
	AplicarNivelDeCalidad(NivelDeCalidadPorOmision);
	ASSERT_TRUE(E.Dibujar(Img));
	const FRenderizador::FEstadisticas Defecto = FRenderizador::Get().Estadisticas();
	EXPECT_LT(Arriba.Triangulos, Defecto.Triangulos);
	EXPECT_LT(Arriba.Instancias, Defecto.Instancias);
	EXPECT_LT(Arriba.PixelesDelMundo, Defecto.PixelesDelMundo);
}

// The world drawn smaller is scaled up over the whole picture, and the canvas over it keeps its own
// pixels: a one-pixel line is as sharp at any scale.
TEST(NivelesDeCalidadTest, AtAReducedScaleTheWorldFillsThePictureUnderAFullSizeCanvas)
{
	NECESITA_DIBUJO();
	FRegistradas R;
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(500, 0, 0));
	P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(1, 1, 1)));
	P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f)));
	UCanvas* Lienzo = NewObject<UCanvas>();
	Lienzo->Init(Ancho, Alto);
	Lienzo->DrawTile(37, 0, 1, Alto, FLinearColor::White, false);
	IConsoleVariable* Escala = Variable("r.EscalaDelMundo");
	auto Rojos = [](const FImagenBGRA& Img) {
		int32 N = 0;
		for (int32 Y = 0; Y < Img.Alto; ++Y)
			for (int32 X = 0; X < Img.Ancho; ++X) N += Rojizo(Img.Pixel(X, Y));
		return N;
	};
	FImagenBGRA Entera, Mitad;
	Escala->Set(1.f);
	ASSERT_TRUE(E.Dibujar(Entera, Lienzo));
	// A green picture left in the target: none of it may show through the scaled one.
	UCanvas* Verde = NewObject<UCanvas>();
	Verde->Init(Ancho, Alto);
	Verde->DrawTile(0, 0, Ancho, Alto, FLinearColor(0, 1, 0), false);
	ASSERT_TRUE(E.Dibujar(Mitad, Verde));
	Escala->Set(0.5f);
	ASSERT_TRUE(E.Dibujar(Mitad, Lienzo));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().PixelesDelMundo, int64(Ancho / 2) * (Alto / 2));
	ASSERT_EQ(Mitad.Ancho, Ancho);
	ASSERT_EQ(Mitad.Alto, Alto);
	for (const FImagenBGRA* Img : {&Entera, &Mitad})
	{
		EXPECT_EQ(Img->Pixel(37, 60), FColor(255, 255, 255)) << "the line";
		EXPECT_FALSE(Img->Pixel(36, 60) == FColor(255, 255, 255)) << "left of the line";
		EXPECT_FALSE(Img->Pixel(38, 60) == FColor(255, 255, 255)) << "right of the line";
		EXPECT_TRUE(Rojizo(Img->Pixel(80, 60))) << "the box, amid the picture";
		EXPECT_TRUE(Celeste(Img->Pixel(Ancho - 2, 2))) << "the sky, up to the far corner";
		EXPECT_TRUE(Celeste(Img->Pixel(Ancho - 2, Alto - 2)));
	}
	// The box covers about as much of the picture at either scale.
	EXPECT_NEAR(double(Rojos(Mitad)), double(Rojos(Entera)), 0.1 * double(Rojos(Entera)));
	// Any scale out of range draws at the nearest one allowed.
	Escala->Set(4.f);
	ASSERT_TRUE(E.Dibujar(Mitad, Lienzo));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().PixelesDelMundo, int64(Ancho) * Alto);
}

// With every light allowed the nearest eight are lit, whatever they are (the picture as it always was);
// with fewer, a room's lamps go in besides those allowed, nearest first, as long as there is room.
TEST(NivelesDeCalidadTest, ARoomsLampsAreLitBesidesTheLightsAllowed)
{
	NECESITA_DIBUJO();
	FRegistradas R;
	FEscena E;
	CajaDeColorEn(E.Mundo, FVector(1500, 0, 0), FVector(50, 2000, 500), FLinearColor::White);
	for (int32 K = 0; K < 9; ++K) LuzEn(E.Mundo, FVector(300 + 100 * K, 0, 0), false);
	for (int32 K = 0; K < 3; ++K) LuzEn(E.Mundo, FVector(1300, -200 + 200 * K, 0), true);
	IConsoleVariable* Luces = Variable("r.LucesLocales");
	ASSERT_NE(Luces, nullptr);
	struct FCaso { int32 Permitidas, Encendidas; };
	for (const FCaso& C : {FCaso{8, 8}, FCaso{0, 3}, FCaso{2, 5}, FCaso{6, 8}})
	{
		Luces->Set(C.Permitidas);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Luces, C.Encendidas) << C.Permitidas << " allowed";
	}
}
