// Every stock row's train drawn by the engine's renderer from a front
// three-quarter view, one picture per train in the temporary folder (or the
// folder MULVO_CAPTURA_TRENES names). The same train drawn twice gives the same bytes.
#include "Escena/dibujo_de_prueba.h"
#include "Ferrocarril/formacion_de_prueba.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/cuerpos.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <cstdlib>
#include <string>

using namespace mulvo::escena;

namespace
{
	void mostrar(UWorld* Mundo, const geo::MallaGeo& Malla)
	{
		AActor* A = Mundo->SpawnActor<AActor>();
		USceneComponent* Raiz = NewObject<USceneComponent>(A);
		A->AnotarComponente(Raiz);
		A->SetRootComponent(Raiz);
		Raiz->RegisterComponent();
		UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(A);
		A->AnotarComponente(C);
		C->SetupAttachment(Raiz);
		C->RegisterComponent();
		CrearSeccionDesdeMallaGeo(C, 0, Malla, 1.f, false);
		C->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	}

	// The train's front two cars, its head at x = 0, seen from ahead and to the side.
	FImagenBGRA dibujar(const MaterialRodante& R)
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		ADirectionalLight* Sol = Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-45, 40, 0));
		Sol->GetLightComponent()->SetIntensity(8.f);
		Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);
		geo::MallaGeo Suelo;
		Suelo.Caja({-8000, -4000, -20}, {4000, 4000, 0}, geo::color_lineal(120, 122, 118));
		mostrar(Mundo, Suelo);

		const FormacionDeTren F = mulvo::prueba::formacion_de_prueba(R);
		DescripcionDeCuerpo D;
		malla_de_tren(D, F, "Leon", "Zamora", 1, 0, 2);
		geo::MallaGeo Tren = D.Partes.at(0).Geometria;
		for (geo::Vector3f& P : Tren.Posiciones) P.X -= D.LargoDeTren / 2.f;
		mostrar(Mundo, Tren);

		FVistaDeCamara Vista;
		Vista.Posicion = FVector(1500, 1300, 450);
		Vista.Rotacion = RotadorDesdeDireccion(FVector(-1600, 0, 200) - Vista.Posicion);
		Vista.CampoDeVision = 70.f;
		FImagenBGRA Img;
		EXPECT_TRUE(FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 480, 270, Img));
		delete Mundo;
		return Img;
	}
}

TEST(VistaDeTrenesTest, EveryStockRowFromTheFront)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	const char* Carpeta = std::getenv("MULVO_CAPTURA_TRENES");
	const std::string Destino = Carpeta && *Carpeta ? std::string(Carpeta) + "/" : testing::TempDir();
	for (const MaterialRodante& R : materiales_rodantes())
	{
		const FImagenBGRA Img = dibujar(R);
		ASSERT_GT(Img.Ancho, 0) << R.id;
		EXPECT_TRUE(FPng::Guardar(FString(Destino + "tren_" + std::string(R.id) + ".png"), Img.Pixeles.GetData(), Img.Ancho, Img.Alto));
		// The body fills the middle of the picture: many pixels there differ from the ground's grey.
		int32_t Distintos = 0, Total = 0;
		const FColor Suelo = Img.Pixel(Img.Ancho / 2, Img.Alto - 2);
		for (int32_t Y = Img.Alto / 4; Y < Img.Alto * 3 / 4; Y += 3)
			for (int32_t X = Img.Ancho / 4; X < Img.Ancho * 3 / 4; X += 3)
			{
				const FColor C = Img.Pixel(X, Y);
				Distintos += std::abs(int32_t(C.R) - Suelo.R) + std::abs(int32_t(C.G) - Suelo.G) + std::abs(int32_t(C.B) - Suelo.B) > 30;
				++Total;
			}
		EXPECT_GT(Distintos, Total / 5) << R.id;
	}
	const MaterialRodante& Primero = materiales_rodantes()[11];
	EXPECT_TRUE(dibujar(Primero).Pixeles == dibujar(Primero).Pixeles);
}
