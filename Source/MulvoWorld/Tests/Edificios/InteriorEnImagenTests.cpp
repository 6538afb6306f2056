// The rooms of a bar, a grocery and the bowling alley drawn by the engine's renderer, to look at
// their counters, shelves and lanes. The pictures go to the temporary folder, or to the files
// named by MULVO_CAPTURA_BAR, MULVO_CAPTURA_TIENDA and MULVO_CAPTURA_BOLERA.
#include "Escena/dibujo_de_prueba.h"
#include "Edificios/interior_de_local.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

using namespace mulvo::escena;

TEST(InteriorEnImagenTest, BarGroceryAndBowlingAlley)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	const struct
	{
		TipoDeLocal Tipo;
		const char* Variable;
		const char* Fichero;
	} Casos[] = {{6, "MULVO_CAPTURA_BAR", "interior_bar.png"}, {1, "MULVO_CAPTURA_TIENDA", "interior_tienda.png"},
	             {40, "MULVO_CAPTURA_BOLERA", "interior_bolera.png"}};
	for (const auto& C : Casos)
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-60, 35, 0))->GetLightComponent()->SetIntensity(3.f);
		Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(3.f);
		Local L;
		L.tipo = C.Tipo, L.ano_de_apertura = 1990, L.ano_de_reforma = 1990, L.semilla = 5, L.nombre = "Prueba";
		InteriorDeLocal I;
		interior_de_local(I, L, 1996);
		// Without its ceiling, so that the camera above the door sees the room.
		geo::MallaGeo Sin;
		const geo::MallaGeo& M = I.malla;
		for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
		{
			const uint32_t A = M.Indices[T], B = M.Indices[T + 1], D = M.Indices[T + 2];
			if (M.Posiciones[A].Z >= 299 && M.Posiciones[B].Z >= 299 && M.Posiciones[D].Z >= 299) continue;
			const uint32_t V = Sin.NumVertices();
			for (const uint32_t K : {A, B, D}) Sin.Vertice(M.Posiciones[K], {0, 0}, M.Colores[K]);
			Sin.Triangulo(V, V + 1, V + 2, M.Normales[A]);
		}
		AActor* Sala = Mundo->SpawnActor<AActor>();
		UProceduralMeshComponent* P = NewObject<UProceduralMeshComponent>(Sala);
		Sala->AnotarComponente(P);
		Sala->SetRootComponent(P);
		P->RegisterComponent();
		CrearSeccionDesdeMallaGeo(P, 0, Sin, 1.f, false);
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());

		FVistaDeCamara Camara;
		Camara.Posicion = FVector(0, -440, 290);
		Camara.Rotacion = FRotator(-30, 90, 0);
		Camara.CampoDeVision = 90.f;
		FImagenBGRA Img;
		ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Camara, nullptr, 1280, 720, Img));
		EXPECT_TRUE(FPng::Guardar(RutaDeCaptura(C.Variable, C.Fichero), Img.Pixeles.GetData(), Img.Ancho, Img.Alto));
		// The room fills the view: few pixels are the clear background.
		int32 Oscuros = 0;
		for (int32 Y = 0; Y < Img.Alto; ++Y)
			for (int32 X = 0; X < Img.Ancho; ++X)
			{
				const FColor Px = Img.Pixel(X, Y);
				Oscuros += std::max({Px.R, Px.G, Px.B}) < 200;
			}
		EXPECT_GT(Oscuros, 1280 * 720 / 4) << C.Fichero;
		delete Mundo;
	}
}
