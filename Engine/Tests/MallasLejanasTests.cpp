// What far meshes are sent as: procedural pieces merged to what the screen can show, and the
// instances of one cluster that spans LODs each at its own LOD. Read from the statistics.
#include "Console/ConsoleManager.h"
#include "Platform/Tasks.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Texture.h"

#include "escena_de_dibujo.h"
#include "trabajadores_retenidos.h"

namespace
{
	IConsoleVariable& Variable(const char* Nombre)
	{
		FRenderizador::RegistrarVariables();
		return *IConsoleManager::Get().FindConsoleVariable(Nombre);
	}

	// Puts a setting back whichever way the test ends.
	struct FConAjuste
	{
		IConsoleVariable& V;
		float Antes;
		FConAjuste(const char* Nombre, float Valor) : V(Variable(Nombre)), Antes(V.GetFloat()) { V.Set(Valor); }
		~FConAjuste() { V.Set(Antes); }
	};

	// Pictures without occlusion; the renderer's settings come back whichever way the test ends.
	struct FSinOclusion
	{
		FConAjuste SinOclusion{"r.Oclusion", 0.f};
		FCalidadDeDibujo& Calidad = FRenderizador::Get().Calidad();
		const FCalidadDeDibujo Antes = Calidad;
		~FSinOclusion() { Calidad = Antes; }
	};

	// A square wall facing the camera (along -X), N x N quads of Paso cm, centred on the component.
	FProcMeshSection Pared(int32 N, double Paso)
	{
		FProcMeshSection S;
		const double Medio = N * Paso / 2;
		for (int32 J = 0; J <= N; ++J)
			for (int32 I = 0; I <= N; ++I)
			{
				S.Posiciones.Add(FVector(0, I * Paso - Medio, J * Paso - Medio));
				S.Normales.Add(FVector(-1, 0, 0));
				S.Colores.Add(FLinearColor(0.8f, 0.1f, 0.1f));
			}
		for (int32 J = 0; J < N; ++J)
			for (int32 I = 0; I < N; ++I)
			{
				const int32 A = J * (N + 1) + I;
				for (int32 K : {A, A + 1, A + N + 2, A, A + N + 2, A + N + 1}) S.Indices.Add(K);
			}
		return S;
	}

	// A flat square of N x N quads across 2 m, standing up to face the camera.
	FStaticMeshLOD LODDeRejilla(int32 N) { return LODDeSeccion(Pared(N, 200.0 / N)); }

	int32 PixelesNoCeleste(const FImagenBGRA& Img)
	{
		int32 N = 0;
		for (int32 Y = 0; Y < Img.Alto; ++Y)
			for (int32 X = 0; X < Img.Ancho; ++X) N += !Celeste(Img.Pixel(X, Y));
		return N;
	}

	// Window frames of a scene without far versions or occlusion (every mesh in view drawn whole), with
	// nothing worked out ahead on workers; the settings come back at the end.
	struct FVentanaSinAdelantar
	{
		FEscena& E;
		FConAjuste SinLejanas{"r.VersionesLejanas", 0.f};
		FConAjuste SinOclusion{"r.Oclusion", 0.f};
		FCalidadDeDibujo& Calidad = FRenderizador::Get().Calidad();
		const FCalidadDeDibujo Antes = Calidad;
		explicit FVentanaSinAdelantar(FEscena& Escena) : E(Escena) { Calidad.VerticesAdelantados = 0; }
		~FVentanaSinAdelantar() { Calidad = Antes; }
		bool Dibujar()
		{
			FImagenBGRA Img;
			return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false);
		}
		// N frames, each adding what Contador grew by to Total and keeping the most in one frame.
		template <typename FContador> void Fotogramas(int32 N, FContador&& Contador, int32& MasEnUnFotograma, int32& Total)
		{
			for (int32 F = 0; F < N; ++F)
			{
				const int32 Antes = int32(Contador());
				ASSERT_TRUE(Dibujar());
				MasEnUnFotograma = std::max(MasEnUnFotograma, int32(Contador()) - Antes);
				Total += int32(Contador()) - Antes;
			}
		}
		// The window's picture is what a picture read back shows.
		void ComoLaLeida()
		{
			FImagenBGRA EnVentana, Leida;
			ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, EnVentana, false));
			ASSERT_TRUE(E.Dibujar(Leida));
			EXPECT_TRUE(EnVentana.Pixeles == Leida.Pixeles);
		}
	};
}

TEST(RenderTest, FarPiecesOfProceduralMeshesAreSentMergedAndNearOnesWhole)
{
	NECESITA_DIBUJO();
	FEscena E;
	// What is sent is counted without leaving out what the last frame hid (the runs of a far
	// piece that fall between the pixels' centres among them).
	FConAjuste SinOclusion("r.Oclusion", 0.f);
	// 12,800 triangles 25 cm apart, drawn in pieces: a 20 m wall 6 m ahead or 150 m ahead.
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(600, 0, 0));
	P->CrearSeccion(0, Pared(80, 25.0));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	const int64 Entera = 1 + 80 * 80 * 2; // and the sky
	struct FCaso { double X; float Ajuste; bool bEntera; };
	const FCaso Casos[] = {{600, 1.f, true}, {15000, 1.f, false}, {15000, 0.f, true}};
	int32 PixelesDeLejos[2] = {0, 0};
	for (const FCaso& K : Casos)
	{
		FConAjuste Ajuste("r.VersionesLejanas", K.Ajuste);
		P->SetRelativeLocation(FVector(K.X, 0, 0));
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		const int64 Triangulos = FRenderizador::Get().Estadisticas().Triangulos;
		if (K.bEntera)
		{
			// Near, every piece in view is sent whole: what the setting at 0 sends (the pieces out of
			// view left out either way).
			FConAjuste SinLejanas("r.VersionesLejanas", 0.f);
			FImagenBGRA Todas;
			ASSERT_TRUE(E.Dibujar(Todas));
			EXPECT_EQ(Triangulos, FRenderizador::Get().Estadisticas().Triangulos) << K.X << " " << K.Ajuste;
			EXPECT_GT(Triangulos, Entera / 3) << K.X << " " << K.Ajuste;
			if (K.X > 1000) { EXPECT_EQ(Triangulos, Entera); }
		}
		else
		{
			// Some seven vertices to a pixel: merged to far fewer, never to nothing.
			EXPECT_LT(Triangulos, Entera / 4) << K.X;
			EXPECT_GT(Triangulos, 1) << K.X;
			// The frame repeats.
			FImagenBGRA Otra;
			ASSERT_TRUE(E.Dibujar(Otra));
			EXPECT_EQ(Otra.Pixeles, Img.Pixeles);
		}
		if (K.X > 1000) PixelesDeLejos[K.Ajuste > 0 ? 0 : 1] = PixelesNoCeleste(Img);
	}
	// The far wall covers the same pixels, give or take its edge: its pieces still meet.
	EXPECT_GT(PixelesDeLejos[1], 80);
	EXPECT_NEAR(PixelesDeLejos[0], PixelesDeLejos[1], 8);
}

TEST(RenderTest, FarVersionsBuiltOnAWorkerArriveAndDrawWhatTheInlineBuildDraws)
{
	NECESITA_DIBUJO();
	FEscena E;
	// The wall above, 150 m ahead: a picture read back builds its far versions at once.
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(15000, 0, 0));
	P->CrearSeccion(0, Pared(80, 25.0));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	const int64 Entera = 1 + 80 * 80 * 2;
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	auto EnCurso = [] { return FRenderizador::Get().Estadisticas().LejanasEnCurso; };
	FImagenBGRA EnLinea;
	ASSERT_TRUE(E.Dibujar(EnLinea));
	const int64 Lejana = Triangulos();
	ASSERT_LT(Lejana, Entera / 4);
	EXPECT_EQ(EnCurso(), 0);
	// As a window draws: the versions go to a worker and the frame is not held for them.
	auto ComoLaVentana = [&](FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false); };
	for (const bool bCaptura : {false, true})
	{
		P->CrearSeccion(0, Pared(80, 25.0)); // uploaded again
		FImagenBGRA Img;
		ASSERT_TRUE(ComoLaVentana(Img));
		EXPECT_EQ(Triangulos(), Entera) << bCaptura;
		EXPECT_EQ(EnCurso(), 1) << bCaptura;
		// Taken by a later frame once built; a picture read back waits for them.
		if (bCaptura) { ASSERT_TRUE(E.Dibujar(Img)); }
		else
		{
			FPoolDeTareas::Get().EsperarTodas();
			ASSERT_TRUE(ComoLaVentana(Img));
		}
		EXPECT_EQ(EnCurso(), 0) << bCaptura;
		EXPECT_EQ(Triangulos(), Lejana) << bCaptura;
		EXPECT_EQ(Img.Pixeles, EnLinea.Pixeles) << bCaptura;
	}
	// A mesh changed while its versions are on their way takes the new mesh's, as the inline build does.
	FImagenBGRA Img;
	ASSERT_TRUE(ComoLaVentana(Img));
	P->CrearSeccion(0, Pared(40, 50.0));
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_EQ(Triangulos(), 1 + 40 * 40 * 2);
	FPoolDeTareas::Get().EsperarTodas();
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_EQ(EnCurso(), 0);
	const int64 Cambiada = Triangulos();
	EXPECT_LT(Cambiada, 1 + 40 * 40 * 2);
	P->CrearSeccion(0, Pared(40, 50.0));
	FImagenBGRA Otra;
	ASSERT_TRUE(E.Dibujar(Otra));
	EXPECT_EQ(Triangulos(), Cambiada);
	EXPECT_EQ(Otra.Pixeles, Img.Pixeles);
}

TEST(RenderTest, AWindowsFrameSpreadsTheMeshesDrawnWholeAndTakesALargeOneOnlyWithItsFarVersionsOneAFrame)
{
	NECESITA_DIBUJO();
	FEscena E;
	FSinOclusion Ajustes;
	FCalidadDeDibujo& Calidad = Ajustes.Calidad;
	// Two of the wall above side by side, 150 m ahead.
	constexpr int64 Entera = 80 * 80 * 2;
	UProceduralMeshComponent* Paredes[2];
	for (int32 K = 0; K < 2; ++K)
	{
		Paredes[K] = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(15000, -1200 + K * 2400, 0));
		Paredes[K]->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		Paredes[K]->CrearSeccion(0, Pared(80, 25.0));
	}
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	auto EnCurso = [] { return FRenderizador::Get().Estadisticas().LejanasEnCurso; };
	FImagenBGRA Leida;
	ASSERT_TRUE(E.Dibujar(Leida));
	const int64 Lejanas = Triangulos(); // both far, and the sky
	ASSERT_LT(Lejanas, Entera / 2);
	auto ComoLaVentana = [&](FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false); };
	auto Asentar = [&](FImagenBGRA& Img) {
		for (int32 F = 0; F < 3; ++F)
		{
			FPoolDeTareas::Get().EsperarTodas();
			ASSERT_TRUE(ComoLaVentana(Img));
		}
	};
	// Room for one wall drawn whole a frame: the other waits a frame, drawing what it had.
	Calidad.TriangulosEnterosPorFotograma = Entera + Entera / 2;
	for (UProceduralMeshComponent* P : Paredes) P->CrearSeccion(0, Pared(80, 25.0));
	FImagenBGRA Img;
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_EQ(EnCurso(), 1);
	EXPECT_LT(Triangulos(), Lejanas + Entera);
	Asentar(Img);
	EXPECT_EQ(EnCurso(), 0);
	EXPECT_EQ(Triangulos(), Lejanas);
	EXPECT_EQ(Img.Pixeles, Leida.Pixeles);
	// Over the bound alone a wall is never drawn whole: its last upload stays until a worker has built
	// its far versions, then it goes up with them; a new one is unseen until then.
	Calidad.TriangulosEnterosPorFotograma = Entera / 2;
	for (const bool bNueva : {false, true})
	{
		if (bNueva)
		{
			Paredes[1]->SetVisibility(false);
			FPoolDeTareas::Get().EsperarTodas();
			ASSERT_TRUE(ComoLaVentana(Img));
			Paredes[1]->SetVisibility(true);
		}
		const int64 Antes = Triangulos();
		{
			// The workers held through the frame that starts the far versions: none is done before it ends.
			FTrabajadoresRetenidos Retenidos;
			Paredes[0]->CrearSeccion(0, Pared(80, 25.0));
			Paredes[1]->CrearSeccion(0, Pared(80, 25.0));
			ASSERT_TRUE(ComoLaVentana(Img));
		}
		EXPECT_EQ(EnCurso(), 0) << bNueva;
		EXPECT_LE(Triangulos(), Antes) << bNueva;
		// Built, they go up one a frame against the bound: a frame's first picture of one draws all of it in view.
		const int32 Subidas = FRenderizador::Get().Estadisticas().Subidas;
		for (int32 F = 1; F <= 2; ++F)
		{
			FPoolDeTareas::Get().EsperarTodas();
			ASSERT_TRUE(ComoLaVentana(Img));
			EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Subidas + F) << bNueva;
		}
		Asentar(Img);
		EXPECT_EQ(Triangulos(), Lejanas) << bNueva;
		EXPECT_EQ(Img.Pixeles, Leida.Pixeles) << bNueva;
	}
	// A small mesh changed every frame, drawn whole, does not hold them back: each frame takes it and one wall.
	UProceduralMeshComponent* Pequena = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(15000, 0, 2500));
	Pequena->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	{
		FTrabajadoresRetenidos Retenidos;
		for (UProceduralMeshComponent* P : Paredes) P->CrearSeccion(0, Pared(80, 25.0));
		Pequena->CrearSeccion(0, Pared(4, 25.0));
		ASSERT_TRUE(ComoLaVentana(Img));
	}
	const int32 Subidas = FRenderizador::Get().Estadisticas().Subidas;
	for (int32 F = 1; F <= 2; ++F)
	{
		FPoolDeTareas::Get().EsperarTodas();
		Pequena->CrearSeccion(0, Pared(4, 25.0));
		ASSERT_TRUE(ComoLaVentana(Img));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Subidas, Subidas + 2 * F);
	}
}

TEST(RenderTest, AWindowsFrameDrawsTheProceduralMeshesThatChangedAsAPictureReadBackDoes)
{
	NECESITA_DIBUJO();
	FEscena E;
	// Without far versions and without leaving out what the last frame hid, the two draw the same.
	FConAjuste SinLejanas("r.VersionesLejanas", 0.f);
	FConAjuste SinOclusion("r.Oclusion", 0.f);
	// A row of walls of different grids, the last two holding one set of shared sections, two textured.
	TArray<UProceduralMeshComponent*> Paredes;
	UMaterialInstanceDynamic* Pintada = MaterialDeColor(FLinearColor(0.9f, 0.9f, 0.9f));
	for (int32 K = 0; K < 8; ++K)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1500, -700 + K * 200, -100 + K * 30));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		Paredes.Add(P);
	}
	for (int32 K : {0, 3}) Paredes[K]->SetMaterial(0, Pintada);
	auto Cambiar = [&](int32 Fotograma) {
		// A new texture each time, of the frame's colour.
		UTexture2D* T = UTexture2D::CreateTransient(64, 64);
		uint8* D = T->LockMip0();
		for (int32 I = 0; I < 64 * 64; ++I) D[I * 4 + 0] = uint8(40 + 50 * Fotograma), D[I * 4 + 1] = 200, D[I * 4 + 2] = 90, D[I * 4 + 3] = 255;
		T->UnlockMip0();
		Pintada->SetTextureParameterValue(FName("Textura"), T);
		for (int32 K = 0; K < 6; ++K)
			if ((K + Fotograma) % 3 != 0) Paredes[K]->CrearSeccion(0, Pared(4 + (K + Fotograma) % 5 * 8, 25.0));
		FProcMeshSection S = Pared(10 + Fotograma, 12.0);
		UProceduralMeshComponent::PrepararSeccion(S);
		TArray<FProcMeshSection> Lista;
		Lista.Add(std::move(S));
		const auto Datos = std::make_shared<const FSeccionesCompartidas>(std::move(Lista));
		for (int32 K : {6, 7}) Paredes[K]->CompartirSecciones(Datos);
	};
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	for (int32 Fotograma = 0; Fotograma < 4; ++Fotograma)
	{
		// The picture read back uploads what changed as it meets it; the window's frame, after the same
		// changes again, takes what the workers worked out as it began.
		Cambiar(Fotograma);
		FImagenBGRA Leida, Ventana;
		ASSERT_TRUE(E.Dibujar(Leida));
		const int64 DeLaLeida = Triangulos();
		Cambiar(Fotograma);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Ventana, false));
		EXPECT_EQ(Triangulos(), DeLaLeida) << Fotograma;
		EXPECT_EQ(Ventana.Pixeles, Leida.Pixeles) << Fotograma;
	}
}

TEST(RenderTest, AWindowsFrameUploadsChangedMeshesWithinItsBoundAndKeepsTheOldUploadMeanwhile)
{
	NECESITA_DIBUJO();
	FEscena E;
	// A bound any one mesh spends: one upload a window's frame, until a change has waited four frames.
	FVentanaSinAdelantar Ventana(E);
	Ventana.Calidad.VerticesAquiPorFotograma = 1;
	constexpr int32 N = 6;
	TArray<UProceduralMeshComponent*> Paredes;
	for (int32 K = 0; K < N; ++K)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1500, -1000 + K * 400, 0));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		P->CrearSeccion(0, Pared(20, 10.0));
		Paredes.Add(P);
	}
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	auto Aplazadas = [] { return FRenderizador::Get().Estadisticas().SubidasAplazadas; };
	constexpr int64 Fina = 20 * 20 * 2, Gruesa = 10 * 10 * 2;
	// Frames 1 to 4 take one more each; the fifth, the two put off since the first.
	auto Subidas = [](int32 F) { return F < 5 ? F : N; };
	// New walls come in one a frame, unseen until then (the sky is one triangle).
	const int64 AplazadasAntes = Aplazadas();
	for (int32 F = 1; F <= 5; ++F)
	{
		ASSERT_TRUE(Ventana.Dibujar());
		EXPECT_EQ(Triangulos(), 1 + Subidas(F) * Fina) << F;
	}
	EXPECT_GT(Aplazadas(), AplazadasAntes);
	const int64 Todas = Aplazadas();
	ASSERT_TRUE(Ventana.Dibujar());
	EXPECT_EQ(Aplazadas(), Todas);
	// Changed walls: one takes its new mesh, the others draw what they had until their turn.
	for (UProceduralMeshComponent* P : Paredes) P->CrearSeccion(0, Pared(10, 20.0));
	for (int32 F = 1; F <= 5; ++F)
	{
		ASSERT_TRUE(Ventana.Dibujar());
		EXPECT_EQ(Triangulos(), 1 + Subidas(F) * Gruesa + (N - Subidas(F)) * Fina) << F;
	}
	// A picture read back takes every change at once, whatever the bound.
	for (UProceduralMeshComponent* P : Paredes) P->CrearSeccion(0, Pared(20, 10.0));
	const int64 AntesDeLaLeida = Aplazadas();
	FImagenBGRA Leida;
	ASSERT_TRUE(E.Dibujar(Leida));
	EXPECT_EQ(Triangulos(), 1 + N * Fina);
	EXPECT_EQ(Aplazadas(), AntesDeLaLeida);
}

TEST(RenderTest, AWindowsFrameTakesNewMeshesWhoseTexturesAreNotUpThatFitItsBoundOnTexels)
{
	NECESITA_DIBUJO();
	FEscena E;
	// A bound any one texture spends.
	FVentanaSinAdelantar Ventana(E);
	Ventana.Calidad.TexelesPorFotograma = 1;
	// Three walls, each with a texture of its own; then three more sharing the first's, already up.
	auto Textura = [] {
		UTexture2D* T = UTexture2D::CreateTransient(64, 64);
		uint8* D = T->LockMip0();
		for (int32 I = 0; I < 64 * 64; ++I) D[I * 4 + 0] = 90, D[I * 4 + 1] = 200, D[I * 4 + 2] = 90, D[I * 4 + 3] = 255;
		T->UnlockMip0();
		return T;
	};
	auto Pared20 = [&](int32 K, UMaterialInstanceDynamic* M) {
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1500, -1000 + K * 400, 0));
		P->SetMaterial(0, M);
		P->CrearSeccion(0, Pared(20, 10.0));
	};
	TArray<UMaterialInstanceDynamic*> Propios;
	for (int32 K = 0; K < 3; ++K)
	{
		UMaterialInstanceDynamic* M = MaterialDeColor(FLinearColor(0.9f, 0.9f, 0.9f));
		M->SetTextureParameterValue(FName("Textura"), Textura());
		Propios.Add(M);
		Pared20(K, M);
	}
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	constexpr int64 Fina = 20 * 20 * 2;
	for (int32 F = 1; F <= 3; ++F)
	{
		ASSERT_TRUE(Ventana.Dibujar());
		EXPECT_EQ(Triangulos(), 1 + F * Fina) << F;
	}
	// Textures already up cost nothing: of two new walls with new textures and two over the first's,
	// a frame takes one of the first two and both of the others.
	for (int32 K = 3; K < 5; ++K)
	{
		UMaterialInstanceDynamic* Nuevo = MaterialDeColor(FLinearColor(0.9f, 0.9f, 0.9f));
		Nuevo->SetTextureParameterValue(FName("Textura"), Textura());
		Pared20(K, Nuevo);
	}
	for (int32 K = 5; K < 7; ++K) Pared20(K, Propios[0]);
	ASSERT_TRUE(Ventana.Dibujar());
	EXPECT_EQ(Triangulos(), 1 + 6 * Fina);
	ASSERT_TRUE(Ventana.Dibujar());
	EXPECT_EQ(Triangulos(), 1 + 7 * Fina);
}

// Still components merged into a batch: the textures not up yet of its members in view go up under a
// window's frame's bound on texels before the batch is made (its first picture would upload them all),
// its members drawn on their own meanwhile; the frame that shows them uploads none.
TEST(RenderTest, AStillComponentsBatchTakesItsMembersNewTexturesUnderAWindowsFrameBoundBeforeItShowsThem)
{
	NECESITA_DIBUJO();
	FEscena E;
	FVentanaSinAdelantar Ventana(E);
	Ventana.Calidad.TexelesPorFotograma = 1; // any one texture spends it
	// Three of them, each a box ahead and a wall 40 m to its left with a texture of its own: out of view
	// as the camera looks ahead, so drawn on their own they upload none.
	auto Textura = [](uint8 Verde) {
		UTexture2D* T = UTexture2D::CreateTransient(64, 64);
		uint8* D = T->LockMip0();
		for (int32 I = 0; I < 64 * 64; ++I) D[I * 4 + 0] = 40, D[I * 4 + 1] = Verde, D[I * 4 + 2] = 200, D[I * 4 + 3] = 255;
		T->UnlockMip0();
		return T;
	};
	for (int32 K = 0; K < 3; ++K)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1500 + 300 * K, 300 + 300 * K, 0));
		P->CrearSeccion(0, Caja(FVector(50, 50, 50), FLinearColor::White));
		P->SetMaterial(0, MaterialDeColor(FLinearColor(0.8f, 0.7f, 0.2f)));
		FProcMeshSection S = Pared(4, 100.0);
		for (FVector& V : S.Posiciones)
		{
			S.UV0.Add(FVector2D(V.Y / 400.0 + 0.5, 0.5 - V.Z / 400.0));
			V.Y -= 4000;
		}
		P->CrearSeccion(1, std::move(S));
		UMaterialInstanceDynamic* M = MaterialDeColor(FLinearColor::White);
		M->SetTextureParameterValue(FName("Textura"), Textura(uint8(60 + 60 * K)));
		P->SetMaterial(1, M);
		P->SetMobility(EComponentMobility::Static);
	}
	auto Subidas = [] { return FRenderizador::Get().Estadisticas().SubidasDeTexturas; };
	int32 MasEnUnFotograma = 0, Total = 0;
	auto Fotogramas = [&](int32 N) { Ventana.Fotogramas(N, Subidas, MasEnUnFotograma, Total); };
	// Long enough for the members to settle into their batch, then turned to the walls.
	Fotogramas(40);
	EXPECT_EQ(Total, 3);
	EXPECT_LE(FRenderizador::Get().Estadisticas().Llamadas, 1 + 2) << "the batch is made";
	E.Vista.Rotacion = FRotator(0, -60, 0);
	Fotogramas(2);
	EXPECT_EQ(Total, 3);
	EXPECT_EQ(MasEnUnFotograma, 1);
	// As a picture read back shows them.
	Ventana.ComoLaLeida();
}

TEST(RenderTest, AWindowsFrameMakesASecondBatchOfStillComponentsOnlyWhereItFitsInWhatIsLeftOfItsBoundOnVertices)
{
	NECESITA_DIBUJO();
	FEscena E;
	FVentanaSinAdelantar Ventana(E);
	// Two squares of ground ahead, each with two still boxes (48 vertices a batch): either batch alone fits
	// in the bound, both together do not.
	Ventana.Calidad.VerticesAquiPorFotograma = 60;
	for (const double X : {1500.0, 26000.0})
		for (int32 K = 0; K < 2; ++K)
		{
			UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(X + 300 * K, 300 + 300 * K, 0));
			P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor::White));
			P->SetMaterial(0, MaterialDeColor(FLinearColor(0.2f, 0.7f, 0.3f)));
			P->SetMobility(EComponentMobility::Static);
		}
	auto Subidas = [] { return FRenderizador::Get().Estadisticas().Subidas; };
	// The boxes go up on their own in the first frames; after that each upload is a batch made.
	for (int32 F = 0; F < 5; ++F) ASSERT_TRUE(Ventana.Dibujar());
	int32 MasEnUnFotograma = 0, Hechos = 0;
	Ventana.Fotogramas(60, Subidas, MasEnUnFotograma, Hechos);
	EXPECT_EQ(Hechos, 2);
	EXPECT_EQ(MasEnUnFotograma, 1) << "the second batch waits for the next frame";
	EXPECT_LE(FRenderizador::Get().Estadisticas().Llamadas, 2 + 1) << "both batches are made";
	Ventana.ComoLaLeida();
}

// A batch of many vertices is laid out on the pool, each member's part of its buffers on its own: it
// draws what its members drawn one by one draw.
TEST(RenderTest, ALargeBatchOfStillComponentsDrawsWhatItsMembersDrawnOneByOneDraw)
{
	NECESITA_DIBUJO();
	FEscena E;
	FSinOclusion SinOclusion;
	E.Vista.Posicion = FVector(0, 12500, 0);
	TArray<UProceduralMeshComponent*> Paredes;
	for (int32 K = 0; K < 8; ++K)
	{
		// 32 x 32 vertices each, 8,192 in all; each its own colour, which the batch lays into its vertices.
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(900 + 40 * K, 11900 + 170 * K, -60 + 15 * K));
		P->CrearSeccion(0, Pared(31, 150.0 / 31));
		P->SetMaterial(0, MaterialDeColor(FLinearColor(0.1f + 0.1f * float(K), 0.8f - 0.1f * float(K), 0.3f)));
		Paredes.Add(P);
	}
	const FImagenBGRA Sueltas = DibujoQuietasOSueltas(E, Paredes, false);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas, 1 + 8);
	const FImagenBGRA Juntas = DibujoQuietasOSueltas(E, Paredes, true);
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Llamadas, 1 + 1);
	EXPECT_TRUE(Sueltas.Pixeles == Juntas.Pixeles);
	EXPECT_GT(PixelesNoCeleste(Juntas), Ancho * Alto / 40);
}

TEST(RenderTest, AWindowsFramesSendALargeNewTextureInPartsAndItsMeshShowsWithAllOfItOnceTheLastIsIn)
{
	NECESITA_DIBUJO();
	FEscena E;
	FVentanaSinAdelantar Ventana(E);
	// A 64² texture of coloured stripes, in parts of 16 rows: four bands, then its levels (a worker's).
	Ventana.Calidad.TexelesPorFotograma = 1;
	auto Textura = [] {
		UTexture2D* T = UTexture2D::CreateTransient(64, 64);
		uint8* D = T->LockMip0();
		for (int32 Y = 0; Y < 64; ++Y)
			for (int32 X = 0; X < 64; ++X)
			{
				uint8* P = D + (Y * 64 + X) * 4;
				P[0] = uint8(X * 4), P[1] = uint8(Y * 4), P[2] = (X / 4 + Y / 8) % 2 ? 230 : 20, P[3] = 255;
			}
		T->UnlockMip0();
		return T;
	};
	// A wall 2 m across 6 m ahead, its texture once across it; each time a new one, with a texture of its own.
	UProceduralMeshComponent* Anterior = nullptr;
	auto Pared = [&] {
		if (Anterior) Anterior->SetVisibility(false);
		FProcMeshSection S = ::Pared(8, 25.0);
		for (const FVector& P : S.Posiciones) S.UV0.Add(FVector2D(P.Y / 200.0 + 0.5, 0.5 - P.Z / 200.0));
		UProceduralMeshComponent* C = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(600, 0, 0));
		UMaterialInstanceDynamic* M = MaterialDeColor(FLinearColor::White);
		M->SetTextureParameterValue(FName("Textura"), Textura());
		C->SetMaterial(0, M);
		C->CrearSeccion(0, std::move(S));
		Anterior = C;
	};
	auto Triangulos = [] { return FRenderizador::Get().Estadisticas().Triangulos; };
	auto Ventanas = [&](int32 N, FImagenBGRA& Ultima) {
		for (int32 F = 0; F < N; ++F) ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Ultima, false));
	};
	// Sent whole (no parts): what the window shows, and a picture read back.
	FImagenBGRA Entera, Leida;
	Ventana.Calidad.TexelesPorParte = 0;
	Pared();
	Ventanas(3, Entera);
	ASSERT_EQ(Triangulos(), 1 + 8 * 8 * 2);
	ASSERT_TRUE(E.Dibujar(Leida));
	// In parts: nothing of the wall until the last part is in (one a frame, and the worker's levels), then
	// the same picture.
	Ventana.Calidad.TexelesPorParte = 64 * 16;
	Pared();
	FImagenBGRA Img;
	int32 Fotogramas = 0;
	for (; Fotogramas < 60; ++Fotogramas)
	{
		Ventanas(1, Img);
		if (Triangulos() > 1) break;
	}
	EXPECT_GE(Fotogramas, 5); // the frames before the sixth part sent nothing of it
	EXPECT_LT(Fotogramas, 60);
	Ventanas(2, Img);
	EXPECT_TRUE(Img.Pixeles == Entera.Pixeles);
	// A picture read back halfway takes the rest at once.
	Pared();
	Ventanas(2, Img);
	EXPECT_EQ(Triangulos(), 1);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Triangulos(), 1 + 8 * 8 * 2);
	EXPECT_TRUE(Img.Pixeles == Leida.Pixeles);
	// Its storage made ahead (its side and kind): no frame makes one, and the picture is the same. Without,
	// the first part's frame made it (and cleared its memory: 16 ms for 2048²).
	auto Almacenes = [] { return FRenderizador::Get().Estadisticas().AlmacenesAlSubir; };
	for (const bool bAdelantado : {false, true})
	{
		Ventana.Calidad.AlmacenesAdelantados = bAdelantado ? 1 : 0;
		Ventana.Calidad.LadoDeAlmacen = 64;
		const int32 Antes = Almacenes();
		Pared();
		for (int32 F = 0; F < 60; ++F)
		{
			Ventanas(1, Img);
			if (Triangulos() > 1) break;
		}
		Ventanas(2, Img);
		EXPECT_EQ(Triangulos(), 1 + 8 * 8 * 2) << bAdelantado;
		EXPECT_EQ(Almacenes() - Antes, bAdelantado ? 0 : 1);
		EXPECT_TRUE(Img.Pixeles == Entera.Pixeles) << bAdelantado;
	}
}

TEST(RenderTest, ALastClusterSpanningLODsGivesEachLargeInstanceItsOwnLOD)
{
	NECESITA_DIBUJO();
	FConAjuste SinTarjetas("r.Impostores", 0.f);
	FEscena E;
	// One cluster (32 instances at most): 16 at 3 m, 16 at 300 m.
	TArray<FTransform> Instancias;
	for (int32 K = 0; K < 16; ++K) Instancias.Add(FTransform(FVector(300, -300 + K * 40, 0)));
	for (int32 K = 0; K < 16; ++K) Instancias.Add(FTransform(FVector(30000, -300 + K * 40, 0)));
	struct FCaso { int32 Lado; bool bPropio; };
	// A detailed mesh (1,250 triangles) and a plain one (200), each with two coarser LODs.
	for (const FCaso& K : {FCaso{25, true}, FCaso{10, false}})
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		M->AnadirLOD(LODDeRejilla(K.Lado));
		M->AnadirLOD(LODDeRejilla(4));
		M->AnadirLOD(LODDeRejilla(1));
		M->SetScreenSize(1, 0.3f);
		M->SetScreenSize(2, 0.1f);
		M->StaticMaterials.Add(FStaticMaterial(UMaterial::GetVertexColorMaterial(), FName("Rejilla")));
		UHierarchicalInstancedStaticMeshComponent* C = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
		C->SetStaticMesh(M);
		C->AddInstances(Instancias, false, true);
		ASSERT_EQ(C->GetGrupos().Nodos.Num(), 1);
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		const FRenderizador::FEstadisticas S = FRenderizador::Get().Estadisticas();
		const int64 Cerca = 16 * int64(K.Lado * K.Lado * 2);
		// Near ones at LOD 0 either way; the far ones at their LOD 2 (2 triangles), or with the cluster's nearest.
		EXPECT_EQ(S.Triangulos, 1 + Cerca + (K.bPropio ? 16 * 2 : Cerca)) << K.Lado;
		EXPECT_EQ(S.Instancias, 32) << K.Lado;
		C->SetVisibility(false);
	}
}

TEST(RenderTest, AWindowsFrameMakesALargeMeshsBuffersWithinItsBoundOnBytesAndDrawsTheLastUploadUntilTheLastIsIn)
{
	NECESITA_DIBUJO();
	FEscena E;
	FSinOclusion Ajustes;
	FCalidadDeDibujo& Calidad = Ajustes.Calidad;
	// A wall 150 m ahead, over the bound on triangles drawn whole: uploaded with its far versions. Each
	// change below gives it the other of two colours.
	constexpr int32 Lado = 80;
	Calidad.TriangulosEnterosPorFotograma = Lado * Lado;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(15000, 0, 0));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	bool bVerde = false;
	auto Cambiar = [&] {
		bVerde = !bVerde;
		FProcMeshSection S = Pared(Lado, 25.0);
		for (FLinearColor& C : S.Colores) C = bVerde ? FLinearColor(0.1f, 0.7f, 0.1f) : FLinearColor(0.8f, 0.1f, 0.1f);
		P->CrearSeccion(0, std::move(S));
	};
	auto ComoLaVentana = [&](FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false); };
	auto Subidas = [] { return FRenderizador::Get().Estadisticas().Subidas; };
	auto Hechos = [] { return FRenderizador::Get().Estadisticas().BytesDeMallasConLejanas; };
	// What a picture read back draws of each colour (red, green) in one buffer.
	FImagenBGRA Leidas[2];
	Calidad.BytesDeMallaPorFotograma = 0;
	for (int32 K = 0; K < 2; ++K)
	{
		Cambiar();
		ASSERT_TRUE(E.Dibujar(Leidas[bVerde ? 1 : 0]));
	}
	ASSERT_NE(Leidas[0].Pixeles, Leidas[1].Pixeles);
	// Changed under a bound (0: none) and drawn as a window's frames: the frames that make its buffers, each
	// at most the bound's bytes, the last of which shows it changed as a picture read back in one buffer does.
	// Returns how many frames and the bytes of all.
	auto Frames = [&](int64 Tope, int64& Suma) {
		Calidad.BytesDeMallaPorFotograma = Tope;
		FImagenBGRA Img, Anterior;
		for (int32 F = 0; F < 3; ++F)
		{
			FPoolDeTareas::Get().EsperarTodas();
			EXPECT_TRUE(ComoLaVentana(Anterior));
		}
		{
			// Its versions worked out while the workers are held: none is in within the frame.
			FTrabajadoresRetenidos Retenidos;
			Cambiar();
			EXPECT_TRUE(ComoLaVentana(Img));
		}
		EXPECT_EQ(Img.Pixeles, Anterior.Pixeles);
		const int32 Desde = Subidas();
		int32 Fotogramas = 0;
		Suma = 0;
		while (Subidas() == Desde && Fotogramas < 40)
		{
			FPoolDeTareas::Get().EsperarTodas();
			EXPECT_TRUE(ComoLaVentana(Img));
			++Fotogramas;
			Suma += Hechos();
			if (Tope > 0)
			{
				EXPECT_LE(Hechos(), Tope);
			}
			EXPECT_GT(Hechos(), 0);
			if (Subidas() == Desde)
			{
				EXPECT_EQ(Img.Pixeles, Anterior.Pixeles) << "the last upload, drawn while the new one goes in";
			}
		}
		EXPECT_EQ(Img.Pixeles, Leidas[bVerde ? 1 : 0].Pixeles);
		// A picture read back lays it out in buffers under the same bound, and draws the same.
		FImagenBGRA Leida;
		EXPECT_TRUE(E.Dibujar(Leida));
		EXPECT_EQ(Leida.Pixeles, Img.Pixeles);
		return Fotogramas;
	};
	int64 Entero = 0;
	ASSERT_EQ(Frames(0, Entero), 1);
	ASSERT_GT(Entero, 100000);
	// The bound, at and over the whole and in parts of it -> at least as many frames as the parts (the
	// vertices shared between two buffers go in both).
	const struct { int64 Tope; int32 Minimo, Maximo; } Casos[] = {
		{Entero * 2, 1, 1}, {Entero, 1, 1}, {Entero / 2, 2, 3}, {Entero / 5, 5, 7},
	};
	for (const auto& C : Casos)
	{
		SCOPED_TRACE(C.Tope);
		int64 Suma = 0;
		const int32 F = Frames(C.Tope, Suma);
		EXPECT_GE(F, C.Minimo);
		EXPECT_LE(F, C.Maximo);
		EXPECT_GE(Suma, Entero);
	}
}

TEST(RenderTest, FarVersionsWorkedOutAheadDrawWhatThePicturesOwnBuildDraws)
{
	NECESITA_DIBUJO();
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(15000, 0, 0));
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Estadisticas = [] { return FRenderizador::Get().Estadisticas(); };
	// Queued as a run's frames queue it (a look every few calls), and made on its thread.
	auto Adelantar = [&] {
		const int32 Antes = Estadisticas().LejanasAdelantadasHechas;
		for (int32 I = 0; I < 8; ++I) FRenderizador::Get().AdelantarLaUltima(E.Mundo, nullptr);
		for (int32 Ms = 0; Ms < 20000 && Estadisticas().LejanasAdelantadasHechas == Antes; ++Ms)
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		return Estadisticas().LejanasAdelantadasHechas > Antes;
	};
	struct FCaso
	{
		int32 Lado;
		double Paso;
		bool bCambiadaTrasAnotar; // changed once queued: the picture builds the new one's itself
	} Casos[] = {{80, 25.0, false}, {40, 50.0, false}, {80, 25.0, true}};
	for (const FCaso& K : Casos)
	{
		P->CrearSeccion(0, Pared(K.Lado, K.Paso));
		FImagenBGRA Propia, Adelantada;
		ASSERT_TRUE(E.Dibujar(Propia));
		const int64 Triangulos = Estadisticas().Triangulos;
		EXPECT_EQ(Estadisticas().LejanasAdelantadas, 0);
		P->CrearSeccion(0, Pared(K.bCambiadaTrasAnotar ? 40 : K.Lado, K.bCambiadaTrasAnotar ? 50.0 : K.Paso));
		ASSERT_TRUE(Adelantar()) << K.Lado;
		if (K.bCambiadaTrasAnotar) P->CrearSeccion(0, Pared(K.Lado, K.Paso));
		ASSERT_TRUE(E.Dibujar(Adelantada));
		EXPECT_EQ(Estadisticas().LejanasAdelantadas, K.bCambiadaTrasAnotar ? 0 : 1) << K.Lado;
		EXPECT_EQ(Estadisticas().Triangulos, Triangulos) << K.Lado;
		EXPECT_EQ(Adelantada.Pixeles, Propia.Pixeles) << K.Lado;
	}
}
