// The picture's walk measures its components against the view on the pool, in runs of components,
// before it asks the occlusion about them in order: the frames are those it draws measuring them
// one by one on the drawing thread, to the pixel and the count.
#include "Console/ConsoleManager.h"

#include "escena_de_dibujo.h"
#include "Render/InstancedStaticMeshComponent.h"

namespace
{
	struct FFotograma
	{
		decltype(FImagenBGRA::Pixeles) Pixeles;
		int32 Llamadas = 0, Ocultos = 0;
		int64 Triangulos = 0, Instancias = 0;
	};

	// Some hundreds of components of each kind around the camera, walls that hide some of them from
	// some of the views, and the frames from those views, in turn, each held for a few frames (what the
	// occlusion learnt in one leaves out components in the next).
	std::vector<FFotograma> Fotogramas()
	{
		FEscena E;
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		Malla->AnadirLOD(LODDeCaja(FVector(40, 40, 40)));
		Malla->AnadirLOD(LODDeCaja(FVector(40, 40, 40)));
		Malla->SetScreenSize(1, 0.05f);
		for (int32 X = 0; X < 18; ++X)
			for (int32 Y = 0; Y < 18; ++Y)
			{
				const FVector Donde(-4000 + X * 500, -4000 + Y * 500, (X * 7 + Y * 3) % 5 * 60.0);
				if ((X + Y) % 2)
					CajaDeColorEn(E.Mundo, Donde, FVector(60 + (X % 3) * 40, 60, 80 + (Y % 4) * 30), FLinearColor(0.1f * (X % 10), 0.05f * (Y % 20), 0.6f));
				else
					ComponenteEn<UStaticMeshComponent>(E.Mundo, Donde)->SetStaticMesh(Malla);
			}
		TArray<FTransform> Instancias;
		for (int32 K = 0; K < 300; ++K) Instancias.Add(FTransform(FRotator(0, K * 37.0, 0), FVector(-3800 + (K % 20) * 400, -3900 + (K / 20) * 520, -200)));
		UInstancedStaticMeshComponent* Campo = ComponenteEn<UInstancedStaticMeshComponent>(E.Mundo, FVector());
		Campo->SetStaticMesh(Malla);
		Campo->AddInstances(Instancias, false);
		for (const FVector& Muro : {FVector(700, 0, 0), FVector(-1200, 600, 0), FVector(0, -1500, 0)})
			CajaDeColorEn(E.Mundo, Muro, FVector(20, 900, 700), FLinearColor(0.8f, 0.01f, 0.01f));

		struct FVista { FVector Posicion; FRotator Rotacion; };
		const FVista Vistas[] = {{FVector(0, 0, 100), FRotator(0, 0, 0)}, {FVector(-3000, -2000, 900), FRotator(-20, 35, 0)},
		                         {FVector(1000, 1000, 150), FRotator(-5, 200, 0)}, {FVector(-1700, -1500, 60), FRotator(0, 90, 0)}};
		std::vector<FFotograma> Salida;
		for (int32 Vuelta = 0; Vuelta < 2; ++Vuelta)
			for (const FVista& V : Vistas)
			{
				E.Vista.Posicion = V.Posicion;
				E.Vista.Rotacion = V.Rotacion;
				// A box that showed is tested again within a few frames, on a turn its key sets (another in
				// each world): the last of those frames is compared, where every box's test is in.
				FImagenBGRA Img;
				for (int32 F = 0; F < 6; ++F)
					if (!E.Dibujar(Img)) return {};
				const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
				Salida.push_back({Img.Pixeles, S.Llamadas, S.Ocultos, S.Triangulos, S.Instancias});
			}
		return Salida;
	}
}

TEST(RenderTest, ComponentsMeasuredOnThePoolDrawTheFramesMeasuredOneByOneDraw)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& EnElPool = *IConsoleManager::Get().FindConsoleVariable("r.MedirEnElPool");
	ASSERT_EQ(EnElPool.GetInt(), 1);
	ASSERT_EQ(IConsoleManager::Get().FindConsoleVariable("r.Oclusion")->GetInt(), 1);
	EnElPool.Set(0);
	const std::vector<FFotograma> UnoAUno = Fotogramas();
	EnElPool.Set(1);
	const std::vector<FFotograma> EnTramos = Fotogramas();
	ASSERT_EQ(UnoAUno.size(), 8u);
	ASSERT_EQ(EnTramos.size(), UnoAUno.size());
	int32 ConOcultos = 0;
	for (size_t I = 0; I < UnoAUno.size(); ++I)
	{
		SCOPED_TRACE(I);
		const FFotograma &A = UnoAUno[I], &B = EnTramos[I];
		EXPECT_EQ(A.Llamadas, B.Llamadas);
		EXPECT_EQ(A.Ocultos, B.Ocultos);
		EXPECT_EQ(A.Triangulos, B.Triangulos);
		EXPECT_EQ(A.Instancias, B.Instancias);
		EXPECT_TRUE(A.Pixeles == B.Pixeles);
		ConOcultos += A.Ocultos > 0;
	}
	// The walls hide something in some of the frames, and the measures decide what is asked about.
	EXPECT_GT(ConOcultos, 0);
}
