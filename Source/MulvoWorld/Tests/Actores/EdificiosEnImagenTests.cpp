// Every building kind built by the building actor from its assembly, the site's crane and
// excavator on their pivots, and the lot drawn by the engine's renderer. The picture goes to
// the temporary folder, or to MULVO_CAPTURA_EDIFICIOS when that names a file.
#include "Escena/dibujo_de_prueba.h"
#include "Actores/MulvoEdificio.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/medidas_de_la_obra.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

using namespace mulvo::escena;

namespace
{
	struct Pieza
	{
		TipoDeEdificio Tipo;
		int32_t Avance;
		FVector Donde; // cm
	};
	// A village street of them, fronts towards +x.
	const Pieza Piezas[] = {{0, 1000, {0, -6000, 0}},      {8, 1000, {0, -3000, 0}},     {1, 1000, {0, 0, 0}},       {10, 1000, {0, 1200, 0}},
	                        {2, 1000, {0, 3000, 0}},       {3, 500, {-4000, -3000, 0}},  {4, 1000, {-4000, 1000, 0}}, {5, 1000, {-4000, 4000, 0}},
	                        {6, 1000, {-8000, -2000, 0}},  {7, 1000, {-8000, 3500, 0}},  {9, 1000, {-12000, 0, 0}},   {8, 400, {-12000, 4000, 0}}};
}

TEST(EdificiosEnImagenTest, EveryKindStandsAndTheSiteKeepsItsCraneApart)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-40, 35, 0))->GetLightComponent()->SetIntensity(6.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);
	AMulvoEdificio* Obra = nullptr;
	for (const Pieza& P : Piezas)
	{
		MontajeDeEdificio M;
		montaje_de_edificio(M, P.Tipo, 17, P.Avance);
		AMulvoEdificio* E = Mundo->SpawnActor<AMulvoEdificio>(P.Donde, FRotator());
		ConstruirConAlturas(*E, M, {});
		EXPECT_GT(E->GetFija()->GetNumSections(), 0) << nombre_de_tipo_de_edificio(P.Tipo);
		FVector Centro;
		EXPECT_EQ(CentroDeLoMostrado(*E, Centro), P.Tipo == 1 || P.Tipo == 10 || P.Tipo == 4 || P.Tipo == 5) << nombre_de_tipo_de_edificio(P.Tipo);
		if (P.Tipo == 3) Obra = E;
	}
	ASSERT_NE(Obra, nullptr);
	// The jib turns about the mast's top; the hook and its cable hang from the trolley.
	const int64 H = medidas_de_la_obra(17).AltoDeGrua;
	EXPECT_NEAR(Obra->GetPivoteGrua()->GetRelativeLocation().Z, double(H) * 0.1, 1e-6);
	for (const char* Nombre : {"Pluma", "Brazo", "Gancho", "Cable"})
	{
		const UProceduralMeshComponent* C = nullptr;
		for (UActorComponent* K : Obra->GetComponents())
			if (K->GetName() == Nombre) C = Cast<UProceduralMeshComponent>(K);
		ASSERT_NE(C, nullptr) << Nombre;
		EXPECT_GT(C->GetNumSections(), 0) << Nombre;
	}

	if (!HayDibujoDePrueba())
	{
		delete Mundo;
		MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	}
	const FString Ruta = RutaDeCaptura("MULVO_CAPTURA_EDIFICIOS", "edificios.png");
	FVistaDeCamara Camara;
	Camara.Posicion = FVector(5200, -7500, 3200);
	Camara.Rotacion = FRotator(-22, 140, 0);
	Camara.CampoDeVision = 75.f;
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Camara, nullptr, 1280, 720, Img));
	EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));
	// The buildings fill much of the view against the empty sky.
	int32 Lleno = 0;
	const FColor Cielo = Img.Pixel(2, 2);
	for (int32 Y = 0; Y < Img.Alto; ++Y)
		for (int32 X = 0; X < Img.Ancho; ++X) Lleno += Img.Pixel(X, Y) != Cielo;
	EXPECT_GT(Lleno, 1280 * 720 / 5);
	purgar_puntos_de_uso();
	delete Mundo;
}
