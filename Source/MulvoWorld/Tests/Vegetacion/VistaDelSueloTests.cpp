// The ground and vegetation of the 7 x 7 cells around a land point, drawn by the
// engine's renderer from a point above the player. The picture goes to the
// temporary folder, or to MULVO_CAPTURA_SUELO when that names a file.
#include "Escena/dibujo_de_prueba.h"
#include "Vegetacion/MulvoVegetacion.h"

#include "Framework/World.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Renderer.h"
#include "Render/SkyRecords.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Terreno/suelo_de_celda.h"
#include "celdas_de_prueba.h"
#include "cobertura_de_prueba.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <algorithm>
#include <cstdlib>

using namespace mulvo::escena;
using namespace mulvo::prueba;

TEST(VistaDelSueloTest, GroundAndVegetationAroundALandPoint)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	ADirectionalLight* Sol = Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-40, 60, 0));
	Sol->GetLightComponent()->SetIntensity(8.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);
	AMulvoTerrenoActor* Terreno = Mundo->SpawnActor<AMulvoTerrenoActor>();
	AMulvoVegetacion* Vegetacion = Mundo->SpawnActor<AMulvoVegetacion>();

	const FMulvoGlobalCoord Origen{OrigenDeTierra.X, OrigenDeTierra.Y, OrigenDeTierra.Z};
	const FMulvoGlobalCoord Jugador{CeldaDeTierraX * 1000000 + 531250, CeldaDeTierraY * 1000000 + 531250, 0};
	Vegetacion->SeguirAlJugador(Jugador, Origen, nullptr);
	for (int64_t Dx = -3; Dx <= 3; ++Dx)
		for (int64_t Dy = -3; Dy <= 3; ++Dy)
		{
			// Rings are square: the larger of the two offsets counts, so (-3, 1) is in ring 3. The
			// inner 9 cells get full heights, ring 2 is level 0 and ring 3 level 1. The
			// subtraction is only valid from ring 2 outwards, as the level is unsigned.
			const int64_t D = std::max(std::llabs(Dx), std::llabs(Dy));
			MallaCelda M;
			if (D <= 1) alturas_de_celda(M, CeldaDeTierraX + Dx, CeldaDeTierraY + Dy, OrigenDeTierra);
			else M = celda_gruesa(CeldaDeTierraX + Dx, CeldaDeTierraY + Dy, OrigenDeTierra, uint8_t(D - 2));
			Terreno->CargarCelda(M, D > 0);
			// The player's position was set before loading, so the centre cell is finished here
			// and the others are queued. The loop below drains that queue before drawing; a pass
			// makes at least one group even when its budget is spent, so it ends.
			Vegetacion->CargarCelda(M, Origen, {});
		}
	while (!Vegetacion->GetPendientes().IsEmpty()) Vegetacion->ProcesarPendientes(6.0);
	// Cover needs the loaded ground, so the player is followed again, now with the terrain.
	// asentar_cobertura must get this same point.
	Vegetacion->SeguirAlJugador(FMulvoGlobalCoord{Jugador.XMm, Jugador.YMm + 1, 0}, Origen, Terreno);
	mulvo::prueba::asentar_cobertura(Vegetacion, FMulvoGlobalCoord{Jugador.XMm, Jugador.YMm + 1, 0}, Origen, Terreno);
	EXPECT_GT(Vegetacion->GetInstanciasCercanas(), 0);

	MuestraDeTerreno Suelo;
	int32 Nivel;
	ASSERT_TRUE(Terreno->MuestraCargada(Jugador, Suelo, Nivel));
	FVistaDeCamara Vista;
	// Millimetres become centimetres, and the camera stands 25 m above the sampled ground.
	Vista.Posicion = FVector((Jugador.XMm - Origen.XMm) * 0.1, (Jugador.YMm - Origen.YMm) * 0.1, Suelo.Z * 0.1 + 2500.0);
	Vista.Rotacion = FRotator(-14, 30, 0);
	Vista.CampoDeVision = 80.f;
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 960, 540, Img));
	// Saved before the colour checks, so a run that fails them still leaves its picture.
	const FString Ruta = RutaDeCaptura("MULVO_CAPTURA_SUELO", "suelo.png");
	EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));

	// The lower half is ground and plants, not sky; green dominates it.
	int32 Cielo = 0, Verdes = 0, Total = 0;
	// The camera looks 14 degrees down, which puts the horizon above the middle row. Every fourth
	// pixel both ways gives 68 rows of 240, or 16320 samples, of which more than 8160 must be
	// green.
	for (int32 Y = Img.Alto / 2; Y < Img.Alto; Y += 4)
		for (int32 X = 0; X < Img.Ancho; X += 4)
		{
			const FColor C = Img.Pixel(X, Y);
			Cielo += C.B > 150 && C.B > C.R + 30;
			Verdes += C.G > C.R && C.G > C.B;
			++Total;
		}
	EXPECT_EQ(Cielo, 0);
	EXPECT_GT(Verdes, Total / 2);
	delete Mundo;
}
