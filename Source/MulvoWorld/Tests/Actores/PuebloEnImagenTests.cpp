// The town nearest the start loaded into its actor and drawn from 150 m above its
// centre by the engine's renderer. The picture goes to the temporary folder, or to
// MULVO_CAPTURA_PUEBLO when that names a file.
#include "Escena/dibujo_de_prueba.h"
#include "Actores/MulvoMunicipio.h"
#include "Municipios/construir_malla_de_municipio.h"
#include "Municipios/pueblo_cercano_de_prueba.h"

#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <cstdlib>

using namespace mulvo::escena;

namespace
{
	struct Cuentas
	{
		int32 Asfalto = 0, Pintura = 0, Teja = 0, Ocre = 0, Total = 0;
	};

	Cuentas contar(const FImagenBGRA& Img)
	{
		Cuentas C;
		for (int32 Y = 0; Y < Img.Alto; ++Y)
			for (int32 X = 0; X < Img.Ancho; ++X)
			{
				const FColor P = Img.Pixel(X, Y);
				const int32 R = P.R, G = P.G, B = P.B;
				const int32 Mayor = std::max({R, G, B}), Menor = std::min({R, G, B});
				++C.Total;
				// Under the bluish sky light: asphalt dark grey, paint white turned pale blue,
				// tiles (166, 82, 52) dark red-brown, the town hall's ochre (214, 168, 96) brown-gold.
				if (Mayor - Menor < 16 && Mayor >= 25 && Mayor <= 100) ++C.Asfalto;
				else if (Menor >= 150 && B >= R && Mayor - Menor < 35) ++C.Pintura;
				else if (R > G + 40 && G > B && R >= 90 && G < 80) ++C.Teja;
				else if (R > B + 40 && G > B + 25 && R > G + 10 && R - G < 40 && G >= 70) ++C.Ocre;
			}
		return C;
	}
}

TEST(PuebloEnImagenTest, TheTownFromAbove)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-60, 35, 0))->GetLightComponent()->SetIntensity(6.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);

	// Flat ground around the town, just under its plots' ground.
	AActor* Suelo = Mundo->SpawnActor<AActor>();
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(Suelo);
	Suelo->AnotarComponente(C);
	Suelo->SetRootComponent(C);
	C->RegisterComponent();
	geo::MallaGeo Campo;
	Campo.Caja({-300000, -300000, -20}, {300000, 300000, 0}, geo::color_lineal(110, 120, 80));
	CrearSeccionDesdeMallaGeo(C, 0, Campo, 1.f, false);
	C->SetMaterial(0, UMaterial::GetVertexColorMaterial());

	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	const MallaMunicipio Malla = malla_de_municipio(T.M, T.Plan, T.Estado, {}, 0, 0, 80000, 40000, 1, {}, {}, nullptr);
	AMulvoMunicipio* Pueblo = Mundo->SpawnActor<AMulvoMunicipio>(FVector(0, 0, 0), FRotator());
	Pueblo->Construir(Malla);

	const FString Ruta = RutaDeCaptura("MULVO_CAPTURA_PUEBLO", "pueblo.png");
	FVistaDeCamara Camara;
	Camara.Posicion = FVector(0, 0, 15000);
	Camara.Rotacion = FRotator(-89.9, 0, 0);
	Camara.CampoDeVision = 90.f;
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Camara, nullptr, 1280, 720, Img));
	EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));
	const Cuentas K = contar(Img);
	EXPECT_GT(K.Asfalto, K.Total / 20);
	EXPECT_GT(K.Pintura, 1000);
	EXPECT_GT(K.Teja, 5000);
	EXPECT_GT(K.Ocre, 1000);
	delete Mundo;
}
