// The house on posts on a slope, the hut, a few world objects, landmarks, a ladder and a
// crate, drawn by the engine's renderer. The picture goes to the temporary folder, or to
// MULVO_CAPTURA_CASA when that names a file.
#include "Escena/dibujo_de_prueba.h"
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Activos/puntos_de_uso.h"
#include "Geo/malla_geo.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/plataforma_de_casa.h"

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

// Ground, houses, world objects and landmarks are placed by one slope function, but several z
// values below are written out by hand, so a new slope means reworking those too. The only check
// on the picture's content is a count of pale pixels.
TEST(CasaEnImagenTest, TheHouseOnItsPostsAndTheObjectsAroundIt)
{
	// The check comes before the world is created, so leaving here has nothing to delete.
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-40, 35, 0))->GetLightComponent()->SetIntensity(6.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);

	// Ground falling 8 cm per metre towards +x.
	const SueloDeCasa Pendiente = [](float X, float) { return -0.08f * X; };
	AActor* Suelo = Mundo->SpawnActor<AActor>();
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(Suelo);
	Suelo->AnotarComponente(C);
	Suelo->SetRootComponent(C);
	C->RegisterComponent();
	geo::MallaGeo Campo;
	// The corners repeat the slope function at the field's edges: x = -5000 gives 400 and x = 5000
	// gives -400. If they differ, the posts and objects no longer meet the drawn ground.
	const uint32_t A = Campo.Vertice({-5000, -5000, 400}, {0, 0}, geo::color_lineal(110, 120, 80));
	const uint32_t B = Campo.Vertice({5000, -5000, -400}, {0, 0}, geo::color_lineal(110, 120, 80));
	const uint32_t D = Campo.Vertice({5000, 5000, -400}, {0, 0}, geo::color_lineal(110, 120, 80));
	const uint32_t E = Campo.Vertice({-5000, 5000, 400}, {0, 0}, geo::color_lineal(110, 120, 80));
	Campo.Triangulo(A, B, D, {0, 0, 1});
	Campo.Triangulo(A, D, E, {0, 0, 1});
	CrearSeccionDesdeMallaGeo(C, 0, Campo, 1.f, false);
	C->SetMaterial(0, UMaterial::GetVertexColorMaterial());

	AMulvoCasa* Casa = Mundo->SpawnActor<AMulvoCasa>(FVector(0, 0, 0), FRotator());
	Casa->Construir(FichaDeCasa(), 0, true, Pendiente);
	Casa->AnguloDePuerta = 60.f;
	Casa->ActualizarPuerta();
	FichaDeCasa Choza;
	Choza.Ancho = Choza.Fondo = 3000;
	Choza.AltoDeMuro = 1800;
	Choza.Completa = false;
	// The hut's z is the slope at its own x: -0.08 * -200 = 16.
	AMulvoCasa* Caseta = Mundo->SpawnActor<AMulvoCasa>(FVector(-200, 1400, 16), FRotator());
	// Construir asks for the ground in the house's own coordinates, so this function shifts x by
	// the hut's -200 and takes off its height of 16. Local x = 0 gives 16 - 16 = 0, and local x =
	// 100 gives 8 - 16 = -8. The first house stands at the origin and can take the slope as it is.
	Caseta->Construir(Choza, 1, false, [&](float X, float Y) { return Pendiente(X - 200, Y) - 16; });

	// Each z is -0.08 * x worked out by hand, so moving an object along x means changing its z: x
	// = 950 gives -76.
	const struct
	{
		EMulvoObjetoTipo Tipo;
		FVector Donde;
	} Objetos[] = {{EMulvoObjetoTipo::Buzon, {950, -700, -76}},   {EMulvoObjetoTipo::ParadaAutobus, {1200, -1500, -96}},
	               {EMulvoObjetoTipo::Surtidor, {1400, 900, -112}}, {EMulvoObjetoTipo::Pozo, {-900, -1300, 72}},
	               {EMulvoObjetoTipo::Lena, {-600, -900, 48}},     {EMulvoObjetoTipo::Cabina, {1700, -300, -136}}};
	for (const auto& O : Objetos) Mundo->SpawnActor<AMulvoObjetoMundo>(O.Donde, FRotator())->Construir(O.Tipo, "", 0, "", 9);
	// One landmark of each of the four kinds, 5 m apart along y; the ground at x = 2000 is at
	// -160.
	for (int32 T = 0; T < 4; ++T) Mundo->SpawnActor<AMulvoHitoVida>(FVector(2000, -1200 + 500 * T, -160), FRotator())->FijarTipo(EMulvoHitoTipo(T));
	AMulvoEscalera* Escalera = Mundo->SpawnActor<AMulvoEscalera>(FVector(-440, -100, 130), FRotator(0, 180, 0));
	Escalera->Construir(280, true);
	Mundo->SpawnActor<AMulvoBulto>(FVector(800, 500, -40), FRotator())->PonerCarga(1, 7, false);

	const FString Ruta = RutaDeCaptura("MULVO_CAPTURA_CASA", "casa.png");
	FVistaDeCamara Camara;
	// Seen from here the origin lies at a bearing of about 144 degrees, so a yaw of 145 keeps the
	// house near the middle.
	Camara.Posicion = FVector(3600, -2600, 900);
	Camara.Rotacion = FRotator(-14, 145, 0);
	Camara.CampoDeVision = 70.f;
	FImagenBGRA Img;
	ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Camara, nullptr, 1280, 720, Img));
	EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));
	// The white walls and roof fill a good part of the view.
	int32 Claros = 0;
	for (int32 Y = 0; Y < Img.Alto; ++Y)
		for (int32 X = 0; X < Img.Ancho; ++X)
		{
			const FColor P = Img.Pixel(X, Y);
			// The darkest channel decides, so a strong colour such as (255, 255, 100) does not
			// count as pale.
			Claros += std::min({P.R, P.G, P.B}) >= 150;
		}
	// One fiftieth of the 921600 pixels is 18432.
	EXPECT_GT(Claros, 1280 * 720 / 50);
	purgar_puntos_de_uso();
	delete Mundo;
}
