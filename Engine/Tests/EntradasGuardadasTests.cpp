// What the world renderer keeps of each component between frames (its mesh's entry, its clusters'
// bounds) shows the picture a world built afresh in the same state shows, however the state got there.
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include "escena_de_dibujo.h"

#include <gtest/gtest.h>

namespace
{
	// Three boxes to choose from, each of its own colour and size.
	UStaticMesh* MallaDeCaja(int32 Cual)
	{
		const FVector Medio[3] = {FVector(40), FVector(70, 30, 50), FVector(25)};
		const FLinearColor Color[3] = {FLinearColor(0.8f, 0.05f, 0.03f), FLinearColor(0.05f, 0.7f, 0.1f), FLinearColor(0.05f, 0.1f, 0.8f)};
		UStaticMesh* M = NewObject<UStaticMesh>();
		M->AnadirLOD(LODDeCaja(Medio[Cual]));
		M->StaticMaterials.Add(FStaticMaterial(MaterialDeColor(Color[Cual]), FName("Cuerpo")));
		return M;
	}

	struct FEstado
	{
		const char* Nombre;
		int32 MallaSuelta, MallaInstanciada; // which box each draws
		FVector DondeSuelta;
		int32 Instancias; // of the instanced one, in a row
		FVector Camara;
	};

	// The world as the state says: a wall, a static mesh and an instanced one, of boxes of its own.
	struct FMontado
	{
		FEscena Escena;
		UStaticMesh* Mallas[3] = {};
		UStaticMeshComponent* Suelta = nullptr;
		UHierarchicalInstancedStaticMeshComponent* Instanciada = nullptr;
		FMontado()
		{
			for (int32 K = 0; K < 3; ++K) Mallas[K] = MallaDeCaja(K);
			Suelta = ComponenteEn<UStaticMeshComponent>(Escena.Mundo, FVector());
			Instanciada = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(Escena.Mundo, FVector());
			CajaDeColorEn(Escena.Mundo, FVector(400, 0, 0), FVector(10, 100, 100), FLinearColor(0.6f, 0.6f, 0.6f));
		}
		void Poner(const FEstado& E)
		{
			Suelta->SetStaticMesh(Mallas[E.MallaSuelta]);
			Suelta->SetRelativeLocation(E.DondeSuelta);
			Instanciada->SetStaticMesh(Mallas[E.MallaInstanciada]);
			while (Instanciada->GetInstanceCount() > E.Instancias) Instanciada->RemoveInstance(Instanciada->GetInstanceCount() - 1);
			while (Instanciada->GetInstanceCount() < E.Instancias)
				Instanciada->AddInstance(FTransform(FVector(700, 300.0 * Instanciada->GetInstanceCount(), -60)), true);
			Escena.Vista.Posicion = E.Camara;
		}
	};
}

TEST(EntradasGuardadasTest, EachStepShowsWhatAWorldBuiltAfreshInItsStateShows)
{
	NECESITA_DIBUJO();
	// The first instance stands behind a wall, the others beside it.
	const FEstado Estados[] = {
	    {"al empezar", 0, 1, FVector(600, -300, 40), 1, FVector()},
	    {"quieto", 0, 1, FVector(600, -300, 40), 1, FVector()},
	    {"una instancia mas", 0, 1, FVector(600, -300, 40), 2, FVector()},
	    {"la camara se mueve", 0, 1, FVector(600, -300, 40), 2, FVector(60, 20, 10)},
	    {"la suelta toma otra malla", 2, 1, FVector(600, -300, 40), 2, FVector(60, 20, 10)},
	    {"y se mueve", 2, 1, FVector(650, -250, 40), 2, FVector(60, 20, 10)},
	    // The first box, drawn by none a frame, was let go: it comes back.
	    {"la instanciada toma la primera", 2, 0, FVector(650, -250, 40), 2, FVector(60, 20, 10)},
	    {"otra mas", 2, 0, FVector(650, -250, 40), 3, FVector(60, 20, 10)},
	    {"solo la de detras", 2, 0, FVector(650, -250, 40), 1, FVector(60, 20, 10)},
	    {"las dos la misma", 0, 0, FVector(650, -250, 40), 2, FVector()},
	};
	FMontado Guardado;
	for (const FEstado& E : Estados)
	{
		SCOPED_TRACE(E.Nombre);
		FImagenBGRA Fresca;
		{
			FMontado Nuevo;
			Nuevo.Poner(E);
			ASSERT_TRUE(Nuevo.Escena.Dibujar(Fresca));
		}
		// The kept world as it was, twice: the fresh one's entries are let go in the first.
		FImagenBGRA Img;
		for (int32 Vez = 0; Vez < 2; ++Vez) ASSERT_TRUE(Guardado.Escena.Dibujar(Img));
		Guardado.Poner(E);
		ASSERT_TRUE(Guardado.Escena.Dibujar(Img));
		ASSERT_EQ(Img.Pixeles.Num(), Fresca.Pixeles.Num());
		int32 Distintos = 0;
		for (int32 I = 0; I < Img.Pixeles.Num(); ++I) Distintos += Img.Pixeles[I] != Fresca.Pixeles[I];
		EXPECT_EQ(Distintos, 0);
	}
}
