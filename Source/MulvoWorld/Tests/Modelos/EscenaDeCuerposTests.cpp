// People of several seeds (some of them walking), the loads, five catalogue
// cars, every generic vehicle class and the coach, each part a procedural
// section hung at its pivot, drawn by the engine's renderer. The picture goes to
// the temporary folder, or to MULVO_CAPTURA_CUERPOS when that names a file.
#include "Escena/dibujo_de_prueba.h"
#include "Modelos/cargas.h"
#include "Modelos/cuerpos.h"
#include "Modelos/gestos_de_persona.h"
#include "Modelos/luces_y_ruedas.h"
#include "Modelos/vehiculos.h"

#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Platform/Png.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/SkyRecords.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <algorithm>
#include <cstdlib>

using namespace mulvo::escena;

namespace
{
	UProceduralMeshComponent* componente(AActor* A, USceneComponent* Padre)
	{
		UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(A);
		A->AnotarComponente(C);
		if (Padre) C->SetupAttachment(Padre);
		else A->SetRootComponent(C);
		C->RegisterComponent();
		return C;
	}

	void seccion(UProceduralMeshComponent* C, int32 Indice, const geo::MallaGeo& M)
	{
		CrearSeccionDesdeMallaGeo(C, Indice, M, 1.f, false);
		C->SetMaterial(Indice, UMaterial::GetVertexColorMaterial());
	}

	// A body at a place: each part at its pivot, limbs swung by the pose's thigh and upper-arm
	// bends, the vehicle body split into its lamp sections.
	void colocar(UWorld* Mundo, const DescripcionDeCuerpo& D, const FVector& Donde, double Rumbo, const PosturaDePersona* Postura = nullptr)
	{
		AActor* A = Mundo->SpawnActor<AActor>();
		UProceduralMeshComponent* Raiz = componente(A, nullptr);
		for (const ParteDeCuerpo& P : D.Partes)
		{
			UProceduralMeshComponent* C = componente(A, Raiz);
			C->SetRelativeLocation(FVector(P.Posicion.X, P.Posicion.Y, P.Posicion.Z));
			if (Postura)
			{
				const auto& J = Postura->Articulaciones;
				double Flexion = 0;
				if (P.Pivote == PivotePiernaIzquierda) Flexion = J[ArtMusloIzquierdo].Flexion;
				if (P.Pivote == PivotePiernaDerecha) Flexion = J[ArtMusloDerecho].Flexion;
				if (P.Pivote == PivoteBrazoIzquierdo) Flexion = J[ArtBrazoIzquierdo].Flexion;
				if (P.Pivote == PivoteBrazoDerecho) Flexion = J[ArtBrazoDerecho].Flexion;
				C->SetRelativeRotation(FRotator(Flexion, 0, 0));
			}
			if (P.Pivote == PivoteFijo && D.RadioDeRueda > 0)
			{
				const auto Secciones = separar_luces(P.Geometria);
				for (int32 K = 0; K < 4; ++K) seccion(C, K, Secciones[size_t(K)]);
			}
			else seccion(C, 0, P.Geometria);
		}
		A->SetActorLocationAndRotation(Donde, FRotator(0, Rumbo, 0));
	}

	void colocar_malla(UWorld* Mundo, const geo::MallaGeo& M, const FVector& Donde, double Rumbo)
	{
		AActor* A = Mundo->SpawnActor<AActor>();
		seccion(componente(A, nullptr), 0, M);
		A->SetActorLocationAndRotation(Donde, FRotator(0, Rumbo, 0));
	}
}

TEST(EscenaDeCuerposTest, PeopleVehiclesAndLoads)
{
	if (!HayDibujoDePrueba()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-45, 35, 0))->GetLightComponent()->SetIntensity(8.f);
	Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.f);

	geo::MallaGeo Suelo;
	Suelo.Caja({-3000, -6000, -4}, {9000, 6000, 0}, geo::color_lineal(120, 125, 110));
	colocar_malla(Mundo, Suelo, FVector(0, 0, 0), 0);

	// Eight people facing the camera; every other one walking.
	for (int32 I = 0; I < 8; ++I)
	{
		const DescripcionDeCuerpo D = cuerpo_de_persona(uint64_t(I) * 7919u + 3u);
		FisicoDePersona F;
		F.AlturaCm = D.Tamano;
		F.Semilla = uint64_t(I);
		PosturaDePersona P;
		postura_de_gesto(P, I % 2 ? GestoAndar : GestoQuieto, F, 0.35f * float(I), 1.4f);
		colocar(Mundo, D, FVector(0, -385 + 110 * I, 0), 180, &P);
	}
	// The five loads at full arms, the villagers' things and a few tools, on the ground in front.
	for (CosaDeCarga C = 1; C <= 5; ++C)
		colocar_malla(Mundo, geo::malla_de_carga(C, capacidad_de_carga(C), C), FVector(-260, -330 + 95 * (C - 1), C == 2 || C == 5 ? 40 : 2), 0);
	for (uint8_t C = 2; C <= 7; ++C) colocar_malla(Mundo, geo::malla_de_cosa(C, C), FVector(-300, 150 + 60 * (C - 2), 20), 0);
	// Five catalogue cars of the 1990s, broadside.
	const char* Coches[5] = {"ibera_nerja_2", "loira_brin", "donau_achat_2", "javel_cabas", "neckar_grand"};
	for (int32 I = 0; I < 5; ++I)
		for (const ModeloDeCoche& M : modelos_de_coche)
			if (M.Id == Coches[I]) colocar(Mundo, cuerpo_de_coche(M, uint64_t(I) * 5 + 2), FVector(900, -1300 + 650 * I, 0), 90);
	// Every generic class, the lorry twice (box and flatbed), and the coach behind.
	colocar(Mundo, cuerpo_de_vehiculo(VehiculoTurismo, 1, false), FVector(2000, -2200, 0), 90);
	colocar(Mundo, cuerpo_de_vehiculo(VehiculoFurgoneta, 2, false), FVector(2000, -1400, 0), 90);
	colocar(Mundo, cuerpo_de_vehiculo(VehiculoCamion, 3, false), FVector(2000, -300, 0), 90);
	colocar(Mundo, cuerpo_de_vehiculo(VehiculoCamion, 4, true), FVector(2000, 700, 0), 90);
	colocar(Mundo, cuerpo_de_vehiculo(VehiculoTractor, 6, false), FVector(2000, 1700, 0), 60);
	colocar(Mundo, cuerpo_de_autocar(2), FVector(3400, -300, 0), 90);
	colocar(Mundo, cuerpo_de_autocar(3), FVector(3400, 1300, 0), 90);

	// The whole line-up, then a close look at two people and a car's front.
	const FString Base = RutaDeCaptura("MULVO_CAPTURA_CUERPOS", "cuerpos.png");
	struct Vista { FVector Posicion; FRotator Rotacion; float Campo; const char* Sufijo; };
	const Vista Vistas[2] = {{FVector(-900, 0, 420), FRotator(-12, 0, 0), 80.f, ""}, {FVector(-180, 230, 160), FRotator(-8, -15, 0), 60.f, "_cerca"}};
	for (const Vista& V : Vistas)
	{
		FVistaDeCamara Camara;
		Camara.Posicion = V.Posicion;
		Camara.Rotacion = V.Rotacion;
		Camara.CampoDeVision = V.Campo;
		FImagenBGRA Img;
		ASSERT_TRUE(FRenderizador::Get().Dibujar(Mundo, Camara, nullptr, 1280, 720, Img));
		FString Ruta = Base;
		if (*V.Sufijo) Ruta = Ruta.Replace(".png", (std::string(V.Sufijo) + ".png").c_str());
		EXPECT_TRUE(FPng::Guardar(Ruta, Img.Pixeles.GetData(), Img.Ancho, Img.Alto));

		// Something stands on the ground: the lower part holds many colours, not the ground's grey alone.
		int32 Vivos = 0, Total = 0;
		for (int32 Y = Img.Alto / 3; Y < Img.Alto; Y += 4)
			for (int32 X = 0; X < Img.Ancho; X += 4)
			{
				const FColor C = Img.Pixel(X, Y);
				Vivos += std::max({C.R, C.G, C.B}) - std::min({C.R, C.G, C.B}) > 40;
				++Total;
			}
		EXPECT_GT(Vivos, Total / 20) << V.Sufijo;
	}
	delete Mundo;
}
