// The ten aircraft models standing on a flat apron, each piece's mesh at its
// pivot as the aircraft actor places them, drawn by the engine's renderer. The
// picture goes to the temporary folder, or to MULVO_CAPTURA_AVIONES when that
// names a file.
#include "Escena/dibujo_de_prueba.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <cstdlib>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	UProceduralMeshComponent* Seccion(AActor* Actor, USceneComponent* Raiz, const geo::MallaGeo& Malla, const FVector& Donde)
	{
		UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(Actor);
		Actor->AnotarComponente(C);
		C->SetupAttachment(Raiz);
		C->SetRelativeLocation(Donde);
		C->RegisterComponent();
		CrearSeccionDesdeMallaGeo(C, 0, Malla, 1.f, false);
		C->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		return C;
	}

	void Colocar(UWorld* Mundo, const ModeloDeAvion& Modelo, const FVector& Donde, double Giro)
	{
		AActor* A = Mundo->SpawnActor<AActor>();
		USceneComponent* Raiz = NewObject<USceneComponent>(A);
		A->AnotarComponente(Raiz);
		A->SetRootComponent(Raiz);
		Raiz->RegisterComponent();
		for (const PiezaDeAvion& P : Modelo.Piezas) Seccion(A, Raiz, P.Malla, FVector(P.Posicion.X, P.Posicion.Y, P.Posicion.Z));
		// The origin stands AlturaDeTren above the ground on the wheels.
		A->SetActorLocationAndRotation(Donde + FVector(0, 0, Modelo.AlturaDeTrenCm), FRotator(0, Giro, 0));
	}
}

TEST(VistaDeAvionesTest, TheTenModelsOnTheGround)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	ADirectionalLight* Sol = Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-45, 40, 0));
	Sol->GetLightComponent()->SetIntensity(8.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);

	// Apron.
	{
		geo::MallaGeo Suelo;
		Suelo.Caja({-20000, -20000, -50}, {20000, 20000, 0}, geo::color_lineal(120, 122, 118));
		AActor* A = Mundo->SpawnActor<AActor>();
		USceneComponent* Raiz = NewObject<USceneComponent>(A);
		A->AnotarComponente(Raiz);
		A->SetRootComponent(Raiz);
		Seccion(A, Raiz, Suelo, FVector());
	}

	// The seven light types in a front row, the three airliners behind, noses to the camera.
	const auto Catalogo = catalogo_de_aviones();
	double YDelantera = -54, YTrasera = -64;
	for (size_t I = 0; I < Catalogo.size(); ++I)
	{
		const TipoDeAvion& T = Catalogo[I];
		FormaDeAvion Forma = forma_de_avion(T.Id);
		ModeloDeAvion M;
		modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
		const bool bTrasera = I >= 7;
		double& Y = bTrasera ? YTrasera : YDelantera;
		Y += T.Envergadura / 2;
		Colocar(Mundo, M, FVector(bTrasera ? -5000 : 0, Y * 100, 0), 30);
		Y += T.Envergadura / 2 + (bTrasera ? 4 : 3);
	}

	FVistaDeCamara Vista;
	Vista.Posicion = FVector(6200, 0, 3000);
	Vista.Rotacion = FRotator(-24, 180, 0);
	Vista.CampoDeVision = 88.f;
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 1280, 720, Img));
	const FString Ruta = RutaDeCaptura("MULVO_CAPTURA_AVIONES", "aviones.png");
	EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));

	// White airframes stand out of the grey apron in the middle band of the picture.
	int32 Claros = 0, Total = 0;
	for (int32 Y = Img.Alto / 3; Y < Img.Alto * 3 / 4; Y += 4)
		for (int32 X = 0; X < Img.Ancho; X += 4)
		{
			const FColor C = Img.Pixel(X, Y);
			Claros += C.R > 170 && C.G > 170 && C.B > 170;
			++Total;
		}
	EXPECT_GT(Claros, Total / 100);
	delete Mundo;
}
