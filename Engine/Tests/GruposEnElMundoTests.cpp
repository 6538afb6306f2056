// The walk over an instanced mesh's clusters gives the same runs, and asks about the same boxes,
// whether it keeps their boxes in the world between calls or takes them into the world every time;
// so does the sun's walk over them, which takes the boxes the view's keeps.
#include "../Private/Render/Sombras.h"
#include "../Private/Render/VistaDelMundo.h"
#include "escena_de_dibujo.h"

#include "Framework/World.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// A box of that half size as one LOD of 12 triangles, each given that many times.
	FStaticMeshLOD LODDeCubo(double Medio, int32 Veces = 1)
	{
		FStaticMeshLOD L;
		for (int32 K = 0; K < 8; ++K)
			L.Posiciones.Add(FVector3f((K & 1 ? 1 : -1) * Medio, (K & 2 ? 1 : -1) * Medio, (K & 4 ? 1 : -1) * Medio));
		for (int32 K = 0; K < 8; ++K) L.Normales.Add(FVector3f(0, 0, 1));
		for (int32 V = 0; V < Veces; ++V)
			for (uint32 I : {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3})
				L.Indices.Add(I);
		return L;
	}

	struct FPaso
	{
		const char* Nombre;
		FVector Camara;
		FRotator Mirada;
		FTransform Componente;
		double Tarjeta;
		bool bInstanciaNueva = false; // one more instance before the walk
		bool bInstanciaQuitada = false; // one fewer
	};
	// A field of 30 x 30 boxes 4 m apart, turned and sized a little each, of a mesh of two LODs.
	struct FCampo
	{
		UWorld* W = NewObject<UWorld>();
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		UHierarchicalInstancedStaticMeshComponent* C = nullptr;
		explicit FCampo(int32 Veces)
		{
			Malla->AnadirLOD(LODDeCubo(50, Veces));
			Malla->AnadirLOD(LODDeCubo(50, (Veces + 15) / 16));
			Malla->SetScreenSize(1, 0.3f);
			C = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(W, FVector());
			C->SetStaticMesh(Malla);
			for (int32 X = 0; X < 30; ++X)
				for (int32 Y = 0; Y < 30; ++Y)
					C->AddInstance(FTransform(FRotator(0, X * 7.0 + Y, 0), FVector(X * 400.0, Y * 400.0, (X * Y) % 5 * 20.0), FVector(0.8 + 0.02 * ((X + Y) % 10))));
		}
		// The step's instances, and its camera.
		FCamaraDeDibujo Poner(const FPaso& P)
		{
			if (P.bInstanciaNueva) C->AddInstance(FTransform(FVector(-800, 300, 0)));
			if (P.bInstanciaQuitada) C->RemoveInstance(40);
			FVistaDeCamara V;
			V.Posicion = P.Camara;
			V.Rotacion = P.Mirada;
			return HacerCamara(V, 320, 200);
		}
	};

	void MismosTramos(const TArray<FTramoDeInstancias>& A, const TArray<FTramoDeInstancias>& B)
	{
		ASSERT_EQ(A.Num(), B.Num());
		for (int32 I = 0; I < A.Num(); ++I)
		{
			EXPECT_EQ(A[I].Primera, B[I].Primera);
			EXPECT_EQ(A[I].Numero, B[I].Numero);
			EXPECT_EQ(A[I].LOD, B[I].LOD);
		}
	}

	// The walks' steps: the camera and the component moved, cards on and off, an instance added and one taken away.
	TArray<FPaso> Pasos()
	{
		const FTransform Quieto(FRotator(0, 10, 0), FVector(1000, -2000, 0));
		return {
			{"de lejos, todo a la vista", FVector(-12000, 4000, 3000), FRotator(-5, 10, 0), Quieto, 0},
			{"la camara se mueve", FVector(-3000, 4000, 500), FRotator(-5, 20, 0), Quieto, 0},
			{"desde dentro, hacia un borde", FVector(5000, 5000, 300), FRotator(0, 60, 0), Quieto, 0},
			{"con tarjetas", FVector(5000, 5000, 300), FRotator(0, 60, 0), Quieto, 0.05},
			{"el componente se mueve", FVector(5000, 5000, 300), FRotator(0, 60, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0)), 0.05},
			{"y se escala", FVector(5000, 5000, 300), FRotator(0, 60, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0.05},
			{"sin tarjetas otra vez", FVector(5000, 5000, 300), FRotator(0, 100, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0},
			{"una instancia mas", FVector(5000, 5000, 300), FRotator(0, 100, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0, true},
			{"una instancia menos", FVector(5000, 5000, 300), FRotator(0, 100, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0, false, true},
			{"la camara se mueve poco", FVector(5010, 4990, 300), FRotator(0, 101, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0},
			{"con tarjetas, de cerca", FVector(5010, 4990, 300), FRotator(0, 101, 0), FTransform(FRotator(0, 10, 0), FVector(1500, -2000, 0), FVector(1.5)), 0.05},
		};
	}
}

// Of a mesh of few triangles, instances are tested one by one only where their cluster straddles a side
// of the view or the distance; of one of many, each is also asked about, and a last cluster that spans
// LODs gives each instance its own.
class GruposEnElMundo : public ::testing::TestWithParam<int32>
{
};

TEST_P(GruposEnElMundo, KeptBoxesGiveTheRunsAndQuestionsOfBoxesMadeEachTime)
{
	FCampo F(GetParam());
	UHierarchicalInstancedStaticMeshComponent* C = F.C;
	UStaticMesh* Malla = F.Malla;
	FCajasDeGruposEnElMundo Guardadas;
	for (const FPaso& P : Pasos())
	{
		SCOPED_TRACE(P.Nombre);
		const FCamaraDeDibujo Cam = F.Poner(P);
		const uint64 Llave = C->GetVersion() ^ (Malla->GetVersion() << 32);
		// Twice with the boxes kept: made in the first walk, read in the second.
		for (int32 Vez = 0; Vez < 2; ++Vez)
		{
			TArray<FTramoDeInstancias> Cada, Guardando;
			TArray<std::pair<int32, FBox>> Preguntas[2];
			// Every third cluster asked about is left out.
			auto Pregunta = [&](int32 K) {
				return std::function<bool(int32, const FBox&)>([&Preguntas, K](int32 Nodo, const FBox& Caja) {
					Preguntas[K].Add({Nodo, Caja});
					return Preguntas[K].Num() % 3 == 0;
				});
			};
			TramosVisibles(C->GetGrupos(), P.Componente, Cam, 20000, *Malla, Cada, P.Tarjeta, &C->GetInstances(), Pregunta(0));
			TramosVisibles(C->GetGrupos(), P.Componente, Cam, 20000, *Malla, Guardando, P.Tarjeta, &C->GetInstances(), Pregunta(1), &Guardadas, Llave);
			MismosTramos(Cada, Guardando);
			ASSERT_EQ(Preguntas[0].Num(), Preguntas[1].Num());
			for (int32 I = 0; I < Preguntas[0].Num(); ++I)
			{
				EXPECT_EQ(Preguntas[0][I].first, Preguntas[1][I].first);
				EXPECT_EQ(std::memcmp(&Preguntas[0][I].second.Min, &Preguntas[1][I].second.Min, sizeof(FVector)), 0);
				EXPECT_EQ(std::memcmp(&Preguntas[0][I].second.Max, &Preguntas[1][I].second.Max, sizeof(FVector)), 0);
			}
			EXPECT_FALSE(Cada.IsEmpty());
			EXPECT_FALSE(Preguntas[0].IsEmpty());
		}
	}
}

// The sun's walk and the view's, one after the other in either order on the same kept boxes, give the
// runs each gives with boxes made each time.
TEST_P(GruposEnElMundo, TheSunsWalkAndTheViewsShareTheKeptBoxes)
{
	NECESITA_DIBUJO();
	FCampo F(GetParam());
	UHierarchicalInstancedStaticMeshComponent* C = F.C;
	FCajasDeGruposEnElMundo Guardadas;
	FSombraDelSol Sombra;
	int32 Paso = 0;
	for (const FPaso& P : Pasos())
	{
		SCOPED_TRACE(P.Nombre);
		const FCamaraDeDibujo Cam = F.Poner(P);
		ASSERT_TRUE(Sombra.Preparar(FVector(0.3, -0.4, 0.8), Cam, 30000.f, 512, false));
		const uint64 Llave = C->GetVersion() ^ (F.Malla->GetVersion() << 32);
		TArray<FTramoDeInstancias> Vista, VistaGuardando, DelSol, DelSolGuardando;
		TramosVisibles(C->GetGrupos(), P.Componente, Cam, 20000, *F.Malla, Vista, P.Tarjeta, &C->GetInstances());
		TramosEnSombra(C->GetGrupos(), P.Componente, Sombra, Cam, 20000, *F.Malla, DelSol, &C->GetInstances());
		// The sun's walk first on odd steps, the view's first on even ones; then both once more, on what they kept.
		for (int32 Vez = 0; Vez < 2; ++Vez)
		{
			for (int32 K = 0; K < 2; ++K)
				if ((K == 0) == (Paso % 2 == 1))
					TramosEnSombra(C->GetGrupos(), P.Componente, Sombra, Cam, 20000, *F.Malla, DelSolGuardando, &C->GetInstances(), &Guardadas, Llave);
				else
					TramosVisibles(C->GetGrupos(), P.Componente, Cam, 20000, *F.Malla, VistaGuardando, P.Tarjeta, &C->GetInstances(), {}, &Guardadas, Llave);
			MismosTramos(Vista, VistaGuardando);
			MismosTramos(DelSol, DelSolGuardando);
		}
		EXPECT_FALSE(DelSol.IsEmpty());
		++Paso;
	}
	Sombra.Terminar();
}

// A cube of 12 triangles; one of 1,200 (its far LOD 84).
INSTANTIATE_TEST_SUITE_P(Mallas, GruposEnElMundo, ::testing::Values(1, 100));
