// The cockpits as the player sees them from the pilot's seat: built by the builder the
// shape asks for, handed to the aircraft actor with its panel picture, drawn by the
// engine's renderer. The pictures go to the temporary folder, or to the folder
// MULVO_CAPTURA_CABINAS names.
#include "Escena/dibujo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/Texture.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(VistaDeCabinaTest, FromThePilotsSeat)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	struct Caso
	{
		const char* Id;
		double Ano;
	};
	for (const Caso& C : {Caso{"bimotor_piston", 1996}, Caso{"planeador_biplaza", 1996}, Caso{"monomotor_ala_alta", 2006}, Caso{"pasillo_unico", 1996}})
	{
		SCOPED_TRACE(C.Id);
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-50, 30, 0))->GetLightComponent()->SetIntensity(8.f);
		Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);

		const TipoDeAvion& T = *modelo_de_avion_por_clave(C.Id);
		FormaDeAvion Forma = forma_de_avion(T.Id);
		ModeloDeAvion M;
		modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
		const PanelAnalogico Panel(T, configuracion_de_panel(T.Id, C.Ano));
		const CabinaDeAvion K = cabina_para_tipo(T, M, Panel);
		ASSERT_TRUE(K.Construida);

		AMulvoAeronave* A = Mundo->SpawnActor<AMulvoAeronave>(FTransform());
		A->Construir(M);
		A->PonerCabinaConPanel(K);
		A->MostrarCabina(true);
		// The glass panel is filled with one whole cycle, then uploaded whole.
		PantallasDeCabina Cristal;
		if (K.PanelDePantallas)
		{
			for (int I = 0; I < 10; ++I) Cristal.PintarSiguiente(EstadoDePantallas{});
			A->ActualizarTexturaPanel(Cristal.imagen, {});
		}
		else A->ActualizarTexturaPanel(Panel.Imagen, {});
		ASSERT_NE(A->GetTexturaPanel(), nullptr);
		const double Mandos[6] = {0, 0, 0, 0, 0, 0.5};
		A->ColocarMandos(Mandos, 0);

		FVistaDeCamara Vista;
		Vista.Posicion = FVector(K.OjoPiloto.X, K.OjoPiloto.Y, K.OjoPiloto.Z);
		Vista.Rotacion = FRotator(-18, 0, 0);
		Vista.CampoDeVision = 90.f;
		FImagenBGRA Img;
		ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 960, 540, Img));
		const char* Carpeta = std::getenv("MULVO_CAPTURA_CABINAS");
		const FString Ruta = (Carpeta && *Carpeta ? FString(Carpeta) + "/" : FString(testing::TempDir())) + "cabina_" + C.Id + ".png";
		EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));

		// The panel fills the lower middle of the view: dark, not the sky.
		int32 Oscuros = 0, Total = 0;
		for (int32 Y = Img.Alto * 3 / 4; Y < Img.Alto; Y += 4)
			for (int32 X = Img.Ancho / 4; X < Img.Ancho * 3 / 4; X += 4)
			{
				const FColor P = Img.Pixel(X, Y);
				Oscuros += P.R < 90 && P.G < 90 && P.B < 90;
				++Total;
			}
		EXPECT_GT(Oscuros, Total / 3);
		delete Mundo;
	}
}

TEST(VistaDeCabinaTest, TheActorPutsEveryControlOnItsPivot)
{
	struct Caso
	{
		const char* Id;
		int32 Pivotes; // sticks or yokes, throttles, pedals, yaw string
		int32 AnchoDeTextura;
	};
	for (const Caso& C : {Caso{"planeador_biplaza", 2 + 1 + 4 + 1, 1024}, Caso{"pasillo_unico", 2 + 2 + 4, 1536}})
	{
		SCOPED_TRACE(C.Id);
		UWorld* Mundo = NewObject<UWorld>();
		const TipoDeAvion& T = *modelo_de_avion_por_clave(C.Id);
		FormaDeAvion Forma = forma_de_avion(T.Id);
		ModeloDeAvion M;
		modelo_de_avion(M, T, Forma, colores_de_avion(T.Id));
		const CabinaDeAvion K = cabina_para_tipo(T, M, PanelAnalogico(T, configuracion_de_panel(T.Id, 1996)));
		AMulvoAeronave* A = Mundo->SpawnActor<AMulvoAeronave>(FTransform());
		A->PonerCabinaConPanel(K);
		A->PonerCabinaConPanel(K); // boarding again replaces the pivots
		int32 Pivotes = 0;
		for (USceneComponent* S : A->GetRaiz()->GetAttachChildren())
			if (S && !Cast<UPrimitiveComponent>(static_cast<UObject*>(S))) ++Pivotes;
		EXPECT_EQ(Pivotes, C.Pivotes);
		EXPECT_EQ(A->GetTexturaPanel()->GetSizeX(), C.AnchoDeTextura);
		delete Mundo;
	}
}
