// What the last frame's depth hid whole is left out of the next, and the picture stays the same;
// read from the statistics and the pixels.
#include "Console/ConsoleManager.h"

#include "escena_de_dibujo.h"
#include "Render/InstancedStaticMeshComponent.h"

namespace
{
	bool Verdoso(const FColor& C) { return C.G > 60 && C.G > C.R + 30 && C.G > C.B + 30; }

	// A window's frame: it does not wait for the tests.
	bool DeLaVentana(FEscena& E, FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false); }

	// The picture read back with every component in view drawn (what occlusion knew is forgotten).
	bool SinOclusion(FEscena& E, FImagenBGRA& Img)
	{
		FRenderizador::RegistrarVariables();
		IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
		Ajuste.Set(0);
		const bool bHecha = E.Dibujar(Img);
		Ajuste.Set(1);
		return bHecha;
	}

	// A green wall of NY x NZ quads 60 m wide and 50 m high facing the camera, its triangles in rows
	// (or columns): enough of them to be drawn in pieces.
	FProcMeshSection MuroDeCuadros(int32 NY, int32 NZ, bool bPorColumnas)
	{
		FProcMeshSection S;
		for (int32 Z = 0; Z <= NZ; ++Z)
			for (int32 Y = 0; Y <= NY; ++Y)
			{
				S.Posiciones.Add(FVector(0, -3000 + Y * 6000.0 / NY, -2500 + Z * 5000.0 / NZ));
				S.Normales.Add(FVector(-1, 0, 0));
				S.Colores.Add(FLinearColor(0.1f, 0.8f, 0.1f));
			}
		for (int32 Fuera = 0; Fuera < (bPorColumnas ? NY : NZ); ++Fuera)
			for (int32 Dentro = 0; Dentro < (bPorColumnas ? NZ : NY); ++Dentro)
			{
				const int32 Z = bPorColumnas ? Dentro : Fuera, Y = bPorColumnas ? Fuera : Dentro;
				const int32 A = Z * (NY + 1) + Y, B = A + 1, C = A + NY + 1, D = C + 1;
				for (int32 I : {A, B, D, A, D, C}) S.Indices.Add(I);
			}
		return S;
	}

	// A red box of that half size at the place, drawn with its vertex colours: a wall, facing the camera.
	UProceduralMeshComponent* MuroRojo(UWorld* Mundo, const FVector& Donde, const FVector& Medio)
	{
		UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(Mundo, Donde);
		Muro->CrearSeccion(0, Caja(Medio, FLinearColor(0.8f, 0.01f, 0.01f)));
		Muro->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		return Muro;
	}

	// 8 x 4 quads across a 2 m square facing the camera: enough triangles to take cards far away, and
	// for each instance of it to be tested on its own.
	FStaticMeshLOD LODDetallado()
	{
		FProcMeshSection S;
		for (int32 Z = 0; Z <= 4; ++Z)
			for (int32 Y = 0; Y <= 8; ++Y)
			{
				S.Posiciones.Add(FVector(0, -100 + Y * 25, -100 + Z * 50));
				S.Normales.Add(FVector(-1, 0, 0));
			}
		for (int32 Z = 0; Z < 4; ++Z)
			for (int32 Y = 0; Y < 8; ++Y)
			{
				const int32 A = Z * 9 + Y, B = A + 1, C = A + 9, D = C + 1;
				for (int32 I : {A, B, D, A, D, C}) S.Indices.Add(I);
			}
		return LODDeSeccion(S);
	}
}

TEST(RenderTest, AMeshTheLastFrameHidWholeIsLeftOutUntilItShows)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	ASSERT_EQ(Ajuste.GetInt(), 1);
	FEscena E;
	// A red wall 10 m ahead fills the view; a green box 30 m ahead stands behind it.
	UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1000, 0, 0));
	Muro->CrearSeccion(0, Caja(FVector(10, 2000, 2000), FLinearColor(0.8f, 0.01f, 0.01f)));
	UProceduralMeshComponent* Detras = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
	Detras->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.1f, 0.8f, 0.1f)));
	for (UProceduralMeshComponent* P : {Muro, Detras}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	auto Centro = [](const FImagenBGRA& Img) { return Img.Pixel(Ancho / 2, Alto / 2); };

	// The first frame draws both; the next leaves the box out and is the same picture.
	FImagenBGRA Primera, Img;
	ASSERT_TRUE(E.Dibujar(Primera));
	EXPECT_EQ(Stats().Ocultos, 0);
	const int64 Todos = Stats().Triangulos;
	EXPECT_TRUE(Rojizo(Centro(Primera)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Stats().Ocultos, 1);
	EXPECT_EQ(Stats().Triangulos, Todos - 12);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	// The setting at 0 draws everything in view.
	Ajuste.Set(0);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Stats().Ocultos, 0);
	EXPECT_EQ(Stats().Triangulos, Todos);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	Ajuste.Set(1);

	// A picture read back shows what the wall no longer hides, in the very frame it goes.
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_EQ(Stats().Ocultos, 1);
	Muro->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Verdoso(Centro(Img)));
	EXPECT_EQ(Stats().Ocultos, 0);

	// A window's frame does not wait for the test: the box is back the frame after.
	Muro->SetVisibility(true);
	auto ComoLaVentana = [&](FImagenBGRA& Salida) { return FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Salida, false); };
	// (a box that showed is tested again within a few rounds, not every one)
	for (int32 K = 0; K < 8; ++K) ASSERT_TRUE(ComoLaVentana(Img));
	ASSERT_EQ(Stats().Ocultos, 1);
	Muro->SetVisibility(false);
	ASSERT_TRUE(ComoLaVentana(Img));
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_TRUE(Verdoso(Centro(Img)));
	EXPECT_EQ(Stats().Ocultos, 0);
}

TEST(RenderTest, AFirstPictureReadBackLeavesOutWhatItsNearestComponentsHide)
{
	NECESITA_DIBUJO();
	FEscena E;
	// A red wall 10 m ahead over the view's left half; 48 boxes 30 to 55 m ahead, 6 rows of 8 across the
	// view: the 4 of each row left of its middle stand behind the wall.
	MuroRojo(E.Mundo, FVector(1000, -1000, 0), FVector(10, 1000, 2000));
	UStaticMesh* Cubo = NewObject<UStaticMesh>();
	Cubo->AnadirLOD(LODDeCaja(FVector(50, 50, 50)));
	for (int32 K = 0; K < 48; ++K)
		ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(3000 + (K / 8) * 500, -2000 + (K % 8) * 550, 0))->SetStaticMesh(Cubo);
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	const int32 RedibujadasAntes = Stats().Redibujadas;
	// What every component in view draws; the picture with occlusion off forgets what it knew, and the
	// next picture read back is a first one again: it leaves out the boxes behind the wall and is the same.
	FImagenBGRA Todo, Img;
	ASSERT_TRUE(SinOclusion(E, Todo));
	const int64 Triangulos = Stats().Triangulos;
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Stats().Ocultos, 24);
	EXPECT_EQ(Stats().Triangulos, Triangulos - 24 * 12);
	EXPECT_EQ(Img.Pixeles, Todo.Pixeles);
	EXPECT_EQ(Stats().Redibujadas, RedibujadasAntes);
	// A window's first frame waits for no test: it draws them all.
	ASSERT_TRUE(SinOclusion(E, Todo));
	ASSERT_TRUE(DeLaVentana(E, Img));
	EXPECT_EQ(Stats().Ocultos, 0);
	EXPECT_EQ(Stats().Triangulos, Triangulos);
}

TEST(RenderTest, BoxesOverMuchOfTheScreenAreTestedAsTheSmallOnesAre)
{
	NECESITA_DIBUJO();
	FEscena E;
	// The wall ahead fills the view and a wide box behind it covers half of it: both boxes are large
	// ones, tested apart from the small box beside the wide one, hidden as well.
	UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(1000, 0, 0));
	Muro->CrearSeccion(0, Caja(FVector(10, 2000, 2000), FLinearColor(0.8f, 0.01f, 0.01f)));
	UProceduralMeshComponent* Ancha = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
	Ancha->CrearSeccion(0, Caja(FVector(100, 4000, 4000), FLinearColor(0.1f, 0.8f, 0.1f)));
	UProceduralMeshComponent* Pequena = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(5000, 0, 0));
	Pequena->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.1f, 0.1f, 0.8f)));
	for (UProceduralMeshComponent* P : {Muro, Ancha, Pequena}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Centro = [](const FImagenBGRA& Img) { return Img.Pixel(Ancho / 2, Alto / 2); };
	FImagenBGRA Primera, Img;
	ASSERT_TRUE(E.Dibujar(Primera));
	ASSERT_TRUE(Rojizo(Centro(Primera)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Ocultos, 2);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	// Without the wall the wide box shows in the very frame, and hides the small one.
	Muro->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_TRUE(Verdoso(Centro(Img)));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(FRenderizador::Get().Estadisticas().Ocultos, 1);
	EXPECT_TRUE(Verdoso(Centro(Img)));
}

TEST(RenderTest, BoxesWithinTheScreenOverItsSidesAndOverMuchOfItAreEachTestedOnTheirOwn)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	// A wall hides the left half of the view. Behind it and in the right half stand one box of each
	// kind the tests draw apart: within the screen, out over its side, and over much of it. Only the
	// three behind the wall are left out, however their tests are ordered, and the picture is the whole one.
	FEscena E;
	UProceduralMeshComponent* Muro = CajaDeColorEn(E.Mundo, FVector(1000, -650, 0), FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f));
	struct FCaja { FVector Donde, Medio; };
	const FCaja Cajas[] = {
		{FVector(3000, -1500, 0), FVector(100, 100, 100)},   {FVector(3000, -3000, 0), FVector(100, 300, 100)},
		{FVector(4000, -2000, 0), FVector(100, 1900, 1900)}, {FVector(3000, 1500, 0), FVector(100, 100, 100)},
		{FVector(3000, 3000, 0), FVector(100, 300, 100)},    {FVector(5000, 2500, 0), FVector(100, 2400, 2400)},
	};
	for (const FCaja& C : Cajas) CajaDeColorEn(E.Mundo, C.Donde, C.Medio, FLinearColor(0.1f, 0.8f, 0.1f));
	auto Ocultos = [] { return FRenderizador::Get().Estadisticas().Ocultos; };
	FImagenBGRA Todo, Img;
	Ajuste.Set(0);
	ASSERT_TRUE(E.Dibujar(Todo));
	Ajuste.Set(1);
	for (int32 K = 0; K < 3; ++K)
	{
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Img.Pixeles, Todo.Pixeles) << K;
	}
	EXPECT_EQ(Ocultos(), 3);
	for (int32 K = 0; K < 3; ++K) ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false));
	EXPECT_EQ(Ocultos(), 3);
	EXPECT_EQ(Img.Pixeles, Todo.Pixeles);
	// Without the wall all six show in the very frame.
	Muro->SetVisibility(false);
	Ajuste.Set(0);
	ASSERT_TRUE(E.Dibujar(Todo));
	Ajuste.Set(1);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Ocultos(), 0);
	EXPECT_EQ(Img.Pixeles, Todo.Pixeles);
}

TEST(RenderTest, AFrameWithManyMoreBoxesThanTheLastTestsThemAllAsItDidTheFew)
{
	NECESITA_DIBUJO();
	FEscena E;
	// A wall ahead, one box behind it; then twelve hundred more behind it, whose corners and faces
	// need a larger buffer than the first tests took, and a window's frame after them.
	UProceduralMeshComponent* Muro = CajaDeColorEn(E.Mundo, FVector(1000, 0, 0), FVector(10, 2000, 2000), FLinearColor(0.8f, 0.01f, 0.01f));
	auto Detras = [&](const FVector& Donde) { CajaDeColorEn(E.Mundo, Donde, FVector(20, 20, 20), FLinearColor(0.1f, 0.8f, 0.1f)); };
	Detras(FVector(3000, 0, 0));
	auto Ocultos = [] { return FRenderizador::Get().Estadisticas().Ocultos; };
	FImagenBGRA Primera, Img;
	ASSERT_TRUE(E.Dibujar(Primera));
	ASSERT_TRUE(E.Dibujar(Img));
	ASSERT_EQ(Ocultos(), 1);
	for (int32 Y = 0; Y < 40; ++Y)
		for (int32 Z = 0; Z < 30; ++Z) Detras(FVector(3000 + 10 * Z, -1500 + 75 * Y, -1500 + 100 * Z));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Ocultos(), 1201);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	for (int32 K = 0; K < 3; ++K) ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false));
	EXPECT_EQ(Ocultos(), 1201);
	EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
	// Without the wall every box shows in the very frame.
	Muro->SetVisibility(false);
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Ocultos(), 0);
	int32 Verdes = 0;
	for (int32 Y = 0; Y < Alto; ++Y)
		for (int32 X = 0; X < Ancho; ++X) Verdes += Verdoso(Img.Pixel(X, Y));
	EXPECT_GT(Verdes, 1000);
}

TEST(RenderTest, AMeshTheCameraStandsNearIsNeverLeftOut)
{
	NECESITA_DIBUJO();
	FEscena E;
	// The camera inside a room: a test of its box, all behind its walls, would show nothing, and a
	// window's next frame would lose the room. Its walls are drawn every frame.
	UProceduralMeshComponent* Sala = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, 0));
	Sala->CrearSeccion(0, Caja(FVector(300, 300, 300), FLinearColor(0.8f, 0.01f, 0.01f)));
	Sala->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	FImagenBGRA Img;
	for (int32 K = 0; K < 3; ++K)
	{
		ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Triangulos, 1 + 12) << K; // and the sky
	}
}

TEST(RenderTest, HiddenPiecesOfALargeMeshAndHiddenClustersOfInstancesAreLeftOut)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	// A wall 10 m ahead hides the left half of the view; 30 m ahead, across the whole view, stands
	// either one large mesh drawn in pieces or a hierarchical component of many boxes. Only the
	// pieces or clusters behind the wall are left out, and the picture stays the same. The smaller
	// mesh, of a fence's or a house's size, is drawn in pieces too; one too small for pieces, its
	// triangles in columns, leaves out the runs of them behind the wall.
	enum class EForma { Piezas, Grupos };
	struct FCaso { EForma Forma; int32 NY, NZ; const char* Nombre; bool bPorColumnas = false; };
	for (const FCaso& K : {FCaso{EForma::Piezas, 96, 48, "piezas"}, FCaso{EForma::Piezas, 48, 24, "piezas de una malla pequena"},
	                       FCaso{EForma::Piezas, 24, 40, "una pieza en tramos", true}, FCaso{EForma::Grupos, 0, 0, "grupos"}})
	{
		SCOPED_TRACE(K.Nombre);
		const EForma Forma = K.Forma;
		FEscena E;
		UProceduralMeshComponent* Muro = MuroRojo(E.Mundo, FVector(1000, -650, 0), FVector(10, 750, 1000));
		UStaticMesh* Cubo = NewObject<UStaticMesh>();
		Cubo->AnadirLOD(LODDeCaja(FVector(20, 20, 20)));
		if (Forma == EForma::Piezas)
		{
			UProceduralMeshComponent* Fondo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
			Fondo->CrearSeccion(0, MuroDeCuadros(K.NY, K.NZ, K.bPorColumnas));
			Fondo->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		}
		else
		{
			TArray<FTransform> Instancias;
			for (int32 Z = 0; Z < 12; ++Z)
				for (int32 Y = 0; Y < 24; ++Y) Instancias.Add(FTransform(FVector(3000, -2875 + Y * 250, -1375 + Z * 250)));
			UHierarchicalInstancedStaticMeshComponent* Grupos = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
			Grupos->SetStaticMesh(Cubo);
			Grupos->AddInstances(Instancias, false, true);
		}
		auto Stats = [] { return FRenderizador::Get().Estadisticas(); };

		FImagenBGRA Primera, Img;
		ASSERT_TRUE(E.Dibujar(Primera));
		const int64 Todos = Stats().Triangulos;
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_GT(Stats().Ocultos, 0);
		EXPECT_LT(Stats().Triangulos, Todos * 3 / 4) << "the half behind the wall is not sent";
		EXPECT_GT(Stats().Triangulos, Todos / 4) << "the half in view is";
		EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
		Ajuste.Set(0);
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Stats().Triangulos, Todos);
		Ajuste.Set(1);

		// Without the wall, the read-back picture shows the whole mesh the very frame it goes.
		ASSERT_TRUE(E.Dibujar(Img));
		Muro->SetVisibility(false);
		ASSERT_TRUE(E.Dibujar(Img));
		FImagenBGRA SinMuro;
		Ajuste.Set(0);
		ASSERT_TRUE(E.Dibujar(SinMuro));
		Ajuste.Set(1);
		EXPECT_EQ(Img.Pixeles, SinMuro.Pixeles);
		EXPECT_FALSE(Rojizo(Img.Pixel(Ancho / 4, Alto / 2)));
	}
}

// A window's frame knows nothing yet of what the depth hides of a mesh it uploads for the first time:
// that frame only tests its pieces and runs, and the frames after send those in view. A mesh that
// changes is drawn as it became in the very frame, and a picture read back draws a new mesh at once.
TEST(RenderTest, AMeshsFirstWindowFrameTestsItsPiecesAndTheNextSendsThoseInView)
{
	NECESITA_DIBUJO();
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	struct FCaso { int32 NY, NZ; bool bPorColumnas; const char* Nombre; };
	for (const FCaso& K : {FCaso{96, 48, false, "piezas"}, FCaso{24, 40, true, "una pieza en tramos"}})
	{
		SCOPED_TRACE(K.Nombre);
		FEscena E;
		// A red wall 10 m ahead hides the left half of the view.
		MuroRojo(E.Mundo, FVector(1000, -650, 0), FVector(10, 750, 1000));
		FImagenBGRA Img;
		for (int32 F = 0; F < 3; ++F) ASSERT_TRUE(DeLaVentana(E, Img));
		const int64 SoloElMuro = Stats().Triangulos;

		// A green wall across the view 30 m ahead comes in.
		const FProcMeshSection Verde = MuroDeCuadros(K.NY, K.NZ, K.bPorColumnas);
		const int64 DelFondo = Verde.Indices.Num() / 3;
		UProceduralMeshComponent* Fondo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
		Fondo->CrearSeccion(0, FProcMeshSection(Verde));
		Fondo->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		const int32 DerechaX = Ancho * 3 / 4, MedioY = Alto / 2;
		ASSERT_TRUE(DeLaVentana(E, Img));
		EXPECT_EQ(Stats().Triangulos, SoloElMuro) << "its first frame sends none of it";
		EXPECT_FALSE(Verdoso(Img.Pixel(DerechaX, MedioY)));
		ASSERT_TRUE(DeLaVentana(E, Img));
		EXPECT_TRUE(Verdoso(Img.Pixel(DerechaX, MedioY))) << "the next shows it";
		EXPECT_LT(Stats().Triangulos, SoloElMuro + DelFondo * 3 / 4) << "and sends only the half in view";
		EXPECT_GT(Stats().Triangulos, SoloElMuro + DelFondo / 4);
		EXPECT_TRUE(Rojizo(Img.Pixel(Ancho / 4, Alto / 2)));

		// Made again in blue, it shows so in the frame it changes.
		FProcMeshSection Azul = Verde;
		for (FLinearColor& C : Azul.Colores) C = FLinearColor(0.1f, 0.1f, 0.8f);
		Fondo->CrearSeccion(0, FProcMeshSection(Azul));
		ASSERT_TRUE(DeLaVentana(E, Img));
		const FColor Nuevo = Img.Pixel(DerechaX, MedioY);
		EXPECT_TRUE(Nuevo.B > 100 && Nuevo.B > Nuevo.G + 30) << int(Nuevo.R) << " " << int(Nuevo.G) << " " << int(Nuevo.B);

		// A picture read back draws a new one the frame it comes in.
		UProceduralMeshComponent* Otro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(2000, 300, 0));
		Otro->CrearSeccion(0, MuroDeCuadros(K.NY, K.NZ, K.bPorColumnas));
		Otro->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_TRUE(Verdoso(Img.Pixel(DerechaX, MedioY)));
	}
}

TEST(RenderTest, AMeshSeenThroughTheNearFacesOfItsBoxIsNotLeftOut)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	IConsoleVariable& Ajuste = *IConsoleManager::Get().FindConsoleVariable("r.Oclusion");
	// A green mesh partly in view, each time where a test that drew the wrong faces of its box would
	// find it hidden: the box's far faces lie behind the red wall, or the camera stands inside the
	// grown box (a hundredth of its size larger) of a long mesh that starts 85 cm ahead.
	// Some frames on, the picture is still the one drawn whole.
	struct FCaso
	{
		const char* Nombre;
		FVector Camara, Verde, MedioVerde, Muro, MedioMuro;
	};
	const FCaso Casos[] = {
		{"de frente, el muro pegado detras", FVector(), FVector(2000, 0, 0), FVector(50, 50, 50), FVector(2056, 0, 0), FVector(5, 2000, 2000)},
		{"de lado, asomando tras el muro", FVector(0, 0, 0), FVector(2000, 400, 0), FVector(50, 50, 50), FVector(1000, 0, 0), FVector(5, 200, 2000)},
		{"la camara dentro de la caja crecida", FVector(), FVector(5085, 0, 0), FVector(5000, 20, 20), FVector(30000, 0, 0), FVector(5, 30000, 30000)},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEscena E;
		E.Vista.Posicion = K.Camara;
		UProceduralMeshComponent* Verde = ComponenteEn<UProceduralMeshComponent>(E.Mundo, K.Verde);
		Verde->CrearSeccion(0, Caja(K.MedioVerde, FLinearColor(0.1f, 0.8f, 0.1f)));
		UProceduralMeshComponent* Muro = ComponenteEn<UProceduralMeshComponent>(E.Mundo, K.Muro);
		Muro->CrearSeccion(0, Caja(K.MedioMuro, FLinearColor(0.8f, 0.01f, 0.01f)));
		for (UProceduralMeshComponent* P : {Verde, Muro}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		FImagenBGRA Todo, Img;
		Ajuste.Set(0);
		ASSERT_TRUE(E.Dibujar(Todo));
		Ajuste.Set(1);
		int32 Verdes = 0;
		for (int32 Y = 0; Y < Alto; ++Y)
			for (int32 X = 0; X < Ancho; ++X) Verdes += Verdoso(Todo.Pixel(X, Y));
		ASSERT_GT(Verdes, 0) << "the green mesh is in view";
		for (int32 F = 0; F < 3; ++F) ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, false));
		EXPECT_EQ(Img.Pixeles, Todo.Pixeles);
	}
}

TEST(RenderTest, AMeshLeftOutKeepsWhatItUploadedUntilItShowsAgain)
{
	NECESITA_DIBUJO();
	// A green mesh that casts no shadow (nothing else uses it in the frame) hidden by a red wall,
	// as a procedural mesh, a static mesh and instances of a mesh detailed enough for cards. Left
	// out frame after frame, it is never uploaded again, nor once the wall goes and it shows.
	const FStaticMeshLOD Detallada = LODDetallado();
	enum class EForma { Procedural, Estatica, Instancias };
	for (const EForma Forma : {EForma::Procedural, EForma::Estatica, EForma::Instancias})
	{
		SCOPED_TRACE(Forma == EForma::Procedural ? "procedural" : Forma == EForma::Estatica ? "estatica" : "instancias");
		FEscena E;
		UProceduralMeshComponent* Muro = MuroRojo(E.Mundo, FVector(1000, 0, 0), FVector(10, 2000, 2000));
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		Malla->AnadirLOD(FStaticMeshLOD(Detallada));
		UPrimitiveComponent* Detras = nullptr;
		if (Forma == EForma::Procedural)
		{
			UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
			P->CrearSeccion(0, Caja(FVector(100, 100, 100), FLinearColor(0.1f, 0.8f, 0.1f)));
			Detras = P;
		}
		else if (Forma == EForma::Estatica)
		{
			UStaticMeshComponent* S = ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(3000, 0, 0));
			S->SetStaticMesh(Malla);
			Detras = S;
		}
		else
		{
			UHierarchicalInstancedStaticMeshComponent* I = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
			I->SetStaticMesh(Malla);
			I->AddInstances({FTransform(FVector(3000, 0, 0)), FTransform(FVector(3000, 300, 0))}, false, true);
			Detras = I;
		}
		Detras->SetCastShadow(false);
		Detras->SetMaterial(0, MaterialDeColor(FLinearColor(0.1f, 0.8f, 0.1f)));
		auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
		FImagenBGRA Img;
		ASSERT_TRUE(E.Dibujar(Img));
		const int32 Subidas = Stats().Subidas;
		for (int32 F = 0; F < 4; ++F)
		{
			ASSERT_TRUE(E.Dibujar(Img));
			EXPECT_GE(Stats().Ocultos, 1) << F;
			EXPECT_EQ(Stats().Subidas, Subidas) << F;
		}
		Muro->SetVisibility(false);
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_TRUE(Verdoso(Img.Pixel(Ancho / 2, Alto / 2)));
		EXPECT_EQ(Stats().Subidas, Subidas);
	}
}

// The walk keeps each component's bounds in the world from frame to frame: one that moves out from
// behind a wall, one whose sections grow over it, and one that stands where others went before it in
// the world's list, are drawn as in a world made so from the start, frames after as well.
TEST(RenderTest, WhatTheWalkKeepsOfAComponentFollowsItsChanges)
{
	NECESITA_DIBUJO();
	auto Poner = [](UWorld* Mundo, const FVector& Donde, const FProcMeshSection& S) {
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(Mundo, Donde);
		P->CrearSeccion(0, FProcMeshSection(S));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		return P;
	};
	// A red wall 10 m ahead hides a row of boxes behind it but for the last two.
	const FProcMeshSection Muro = Caja(FVector(10, 600, 600), FLinearColor(0.8f, 0.01f, 0.01f));
	auto DeLaFila = [](int32 I) { return Caja(FVector(60, 60, 60 + 10 * I), FLinearColor(0.1f + 0.06f * I, 0.3f, 0.9f - 0.06f * I)); };
	auto EnLaFila = [](int32 I) { return FVector(2000, -1100 + 200 * I, 0); };
	const FProcMeshSection Pequena = Caja(FVector(50, 50, 50), FLinearColor(0.9f, 0.9f, 0.1f));
	const FProcMeshSection Alta = Caja(FVector(50, 50, 1500), FLinearColor(0.01f, 0.8f, 0.01f)); // over the wall
	const FVector Detras(2000, 200, 0), Delante(500, 0, 0), DeLaQueCrece(2000, -300, 0), DeLaAlta(2500, 300, 0);
	const FVector AlLado(2000, -3000, 0), ALaVista(700, -500, 0); // out of the view, and into it
	// The world as it is at each step, made at once (first: the renderer keeps what it measured only of
	// the components it keeps drawing).
	auto Hecho = [&](int32 PrimeraDeLaFila, const FVector& DelMovil, const FVector& DelOtro, const FProcMeshSection& LaQueCrece) {
		FEscena Asi;
		Poner(Asi.Mundo, FVector(1000, 0, 0), Muro);
		for (int32 I = PrimeraDeLaFila; I < PrimeraDeLaFila + 12; ++I) Poner(Asi.Mundo, EnLaFila(I), DeLaFila(I));
		Poner(Asi.Mundo, DelMovil, Pequena);
		Poner(Asi.Mundo, DelOtro, Pequena);
		Poner(Asi.Mundo, DeLaQueCrece, LaQueCrece);
		Poner(Asi.Mundo, DeLaAlta, Alta);
		FImagenBGRA Suya;
		EXPECT_TRUE(Asi.Dibujar(Suya));
		return Suya.Pixeles;
	};
	const auto Quieto = Hecho(0, Detras, AlLado, Pequena), Cambiado = Hecho(0, Delante, ALaVista, Alta), SinLasPrimeras = Hecho(3, Delante, ALaVista, Alta);
	EXPECT_NE(Quieto, Cambiado);

	FEscena E;
	Poner(E.Mundo, FVector(1000, 0, 0), Muro);
	TArray<UProceduralMeshComponent*> Fila;
	for (int32 I = 0; I < 12; ++I) Fila.Add(Poner(E.Mundo, EnLaFila(I), DeLaFila(I)));
	UProceduralMeshComponent* Movil = Poner(E.Mundo, Detras, Pequena);
	UProceduralMeshComponent* Otro = Poner(E.Mundo, AlLado, Pequena);
	UProceduralMeshComponent* Crece = Poner(E.Mundo, DeLaQueCrece, Pequena);
	Poner(E.Mundo, DeLaAlta, Alta);
	FImagenBGRA Img;
	for (int32 K = 0; K < 3; ++K) ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_GT(FRenderizador::Get().Estadisticas().Ocultos, 10);
	EXPECT_EQ(Img.Pixeles, Quieto);
	// One comes out in front of the wall, one into the view, one grows over the wall.
	Movil->SetRelativeLocation(Delante);
	Otro->SetRelativeLocation(ALaVista);
	Crece->CrearSeccion(0, FProcMeshSection(Alta));
	ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Img.Pixeles, Cambiado);
	// The first three of the row go and three come after the rest: the others stand earlier in the list.
	for (int32 I = 0; I < 3; ++I) Fila[I]->GetOwner()->Destroy();
	for (int32 I = 12; I < 15; ++I) Poner(E.Mundo, EnLaFila(I), DeLaFila(I));
	for (int32 K = 0; K < 3; ++K) ASSERT_TRUE(E.Dibujar(Img));
	EXPECT_EQ(Img.Pixeles, SinLasPrimeras);
}

// Something passes in front of the whole view for one round and goes: the picture after it lacks what
// it hid (that round's test found it all hidden), and the tests of that picture see what the red wall
// hides, as nothing drawn stands in front. The round after, the wall and what shows of the instances
// are drawn, and what the wall hides is still left out: the instances of a cluster as they were before
// it was hidden, and the clusters the wall hid for long until a test against the wall says so. When
// the wall goes with it, what it hid is drawn within a few window frames, and in a picture read back
// at once.
TEST(RenderTest, WhatPassesInFrontForARoundBringsBackWhatItHidAsItWas)
{
	NECESITA_DIBUJO();
	FRenderizador::RegistrarVariables();
	// The instances drawn as meshes, each tested on its own, however small they are on the screen.
	IConsoleVariable& Tarjetas = *IConsoleManager::Get().FindConsoleVariable("r.Impostores");
	const float TarjetasAntes = Tarjetas.GetFloat();
	Tarjetas.Set(0.f);
	struct FCaso
	{
		const char* Nombre;
		bool bSeVaElMuro, bLeida;
	};
	const FCaso Casos[] = {
		{"pasa algo delante", false, false},
		{"pasa algo delante y se va el muro", true, false},
		{"pasa algo delante, leida", false, true},
		{"pasa algo delante y se va el muro, leida", true, true},
	};
	UStaticMesh* Malla = NewObject<UStaticMesh>();
	Malla->AnadirLOD(LODDetallado());
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEscena E;
		UProceduralMeshComponent* Muro = CajaDeColorEn(E.Mundo, FVector(1000, -650, 0), FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f));
		UProceduralMeshComponent* Pasa = CajaDeColorEn(E.Mundo, FVector(500, 0, 0), FVector(10, 2000, 2000), FLinearColor(0.1f, 0.1f, 0.8f));
		Pasa->SetVisibility(false);
		CajaDeColorEn(E.Mundo, FVector(3000, -1500, 0), FVector(100, 100, 100), FLinearColor(0.1f, 0.8f, 0.1f)); // wholly behind the wall
		TArray<FTransform> Instancias;
		for (int32 Z = 0; Z < 6; ++Z)
			for (int32 Y = 0; Y < 12; ++Y) Instancias.Add(FTransform(FVector(2000, -1375 + Y * 250, -625 + Z * 250)));
		UHierarchicalInstancedStaticMeshComponent* Grupos = ComponenteEn<UHierarchicalInstancedStaticMeshComponent>(E.Mundo, FVector());
		Grupos->SetStaticMesh(Malla);
		Grupos->SetMaterial(0, MaterialDeColor(FLinearColor(0.1f, 0.8f, 0.1f)));
		Grupos->AddInstances(Instancias, false, true);
		auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
		auto ComoLaVentana = [&](FImagenBGRA& Salida) { return DeLaVentana(E, Salida); };
		auto Entera = [&](FImagenBGRA& Salida) { return SinOclusion(E, Salida); };

		FImagenBGRA ConMuro, SinMuro, Img;
		Muro->SetVisibility(false);
		ASSERT_TRUE(Entera(SinMuro));
		Muro->SetVisibility(true);
		ASSERT_TRUE(Entera(ConMuro));
		const int64 Todos = Stats().Triangulos;
		for (int32 F = 0; F < 8; ++F) ASSERT_TRUE(ComoLaVentana(Img));
		const int64 Asentados = Stats().Triangulos;
		const int32 Ocultos = Stats().Ocultos;
		ASSERT_LT(Asentados, Todos * 3 / 4) << "what the wall hides is left out";
		EXPECT_EQ(Img.Pixeles, ConMuro.Pixeles);

		Pasa->SetVisibility(true);
		ASSERT_TRUE(ComoLaVentana(Img));
		Pasa->SetVisibility(false);
		if (K.bSeVaElMuro) Muro->SetVisibility(false);
		const FImagenBGRA& Despues = K.bSeVaElMuro ? SinMuro : ConMuro;
		if (K.bLeida)
		{
			ASSERT_TRUE(E.Dibujar(Img));
			EXPECT_EQ(Img.Pixeles, Despues.Pixeles);
			continue;
		}
		ASSERT_TRUE(ComoLaVentana(Img)); // without what the last round's test found hidden
		ASSERT_TRUE(ComoLaVentana(Img));
		if (!K.bSeVaElMuro)
		{
			EXPECT_EQ(Stats().Triangulos, Asentados);
			EXPECT_EQ(Stats().Ocultos, Ocultos);
			EXPECT_EQ(Img.Pixeles, ConMuro.Pixeles);
			continue;
		}
		for (int32 F = 0; F < 2 && Img.Pixeles != Despues.Pixeles; ++F) ASSERT_TRUE(ComoLaVentana(Img));
		EXPECT_EQ(Img.Pixeles, Despues.Pixeles);
	}
	Tarjetas.Set(TarjetasAntes);
}

// Still components of one square are drawn as one batch, met at one of them, whose box then holds the
// batch's. The first of the square stands behind the wall, hidden while each is drawn alone: once they
// join, the batch is left out only as a test of its own box says, and every window frame is the whole
// picture; the hidden one, a member now, is left out as it was alone.
TEST(RenderTest, ABatchOfStillComponentsIsLeftOutOnlyAsItsOwnBoxSays)
{
	NECESITA_DIBUJO();
	FEscena E;
	// Within one square of the ground the batches are made by.
	const FVector Medio(0, 12500, 0);
	E.Vista.Posicion = Medio;
	UProceduralMeshComponent* Oculta = CajaDeColorEn(E.Mundo, Medio + FVector(3000, -1500, 0), FVector(100, 100, 100), FLinearColor(0.1f, 0.8f, 0.1f));
	UProceduralMeshComponent* Vista = CajaDeColorEn(E.Mundo, Medio + FVector(3000, 1500, 0), FVector(100, 100, 100), FLinearColor(0.1f, 0.1f, 0.8f));
	for (UProceduralMeshComponent* P : {Oculta, Vista}) P->SetMobility(EComponentMobility::Static);
	CajaDeColorEn(E.Mundo, Medio + FVector(1000, -650, 0), FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f))->SetMobility(EComponentMobility::Movable);
	TArray<FImagenBGRA> Fotogramas;
	// Alone, then the frames a member waits still before it joins, and some after.
	for (int32 F = 0; F < 45; ++F)
	{
		ASSERT_TRUE(DeLaVentana(E, Fotogramas.Emplace_GetRef()));
		if (F > 0) { EXPECT_EQ(FRenderizador::Get().Estadisticas().Ocultos, 1) << F; }
	}
	FImagenBGRA Todo;
	ASSERT_TRUE(SinOclusion(E, Todo));
	for (int32 F = 0; F < Fotogramas.Num(); ++F) EXPECT_EQ(Fotogramas[F].Pixeles, Todo.Pixeles) << F;
}

// A mesh drawn in pieces, half behind the wall, made again with the same triangles (its version is new):
// a window's next frame leaves out what it left out before, as the pieces' boxes are where they were.
// Made again elsewhere, its pieces start afresh and the picture is the whole one.
TEST(RenderTest, AMeshMadeAgainKeepsWhatItsPiecesLeftOutWhereTheirBoxesStayed)
{
	NECESITA_DIBUJO();
	FEscena E;
	CajaDeColorEn(E.Mundo, FVector(1000, -650, 0), FVector(10, 750, 1000), FLinearColor(0.8f, 0.01f, 0.01f));
	UProceduralMeshComponent* Fondo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(3000, 0, 0));
	Fondo->CrearSeccion(0, MuroDeCuadros(96, 48, false));
	Fondo->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	auto ComoLaVentana = [&](FImagenBGRA& Salida) { return DeLaVentana(E, Salida); };
	auto Entera = [&](FImagenBGRA& Salida) { return SinOclusion(E, Salida); };
	FImagenBGRA Todo, Img;
	ASSERT_TRUE(Entera(Todo));
	for (int32 F = 0; F < 6; ++F) ASSERT_TRUE(ComoLaVentana(Img));
	const int64 Triangulos = Stats().Triangulos;
	const int32 Ocultos = Stats().Ocultos;
	ASSERT_GT(Ocultos, 0);
	Fondo->CrearSeccion(0, MuroDeCuadros(96, 48, false));
	ASSERT_TRUE(ComoLaVentana(Img));
	EXPECT_EQ(Stats().Ocultos, Ocultos);
	EXPECT_EQ(Stats().Triangulos, Triangulos);
	EXPECT_EQ(Img.Pixeles, Todo.Pixeles);

	Fondo->SetRelativeLocation(FVector(3500, 300, 0));
	Fondo->CrearSeccion(0, MuroDeCuadros(96, 48, false));
	FImagenBGRA Fotogramas[3], Movido;
	for (FImagenBGRA& F : Fotogramas) ASSERT_TRUE(ComoLaVentana(F));
	ASSERT_TRUE(Entera(Movido));
	for (const FImagenBGRA& F : Fotogramas) EXPECT_EQ(F.Pixeles, Movido.Pixeles);
}

// What the walk keeps of a mesh's pieces and of the runs they are cut into, in the world, follows the
// mesh as it moves: each place draws the picture a world made with it there draws.
TEST(RenderTest, TheBoxesKeptOfAMovingMeshsPiecesAndRunsFollowIt)
{
	NECESITA_DIBUJO();
	struct FCaso { int32 NY, NZ; bool bPorColumnas; const char* Nombre; };
	// Half out of the view to the right, to the left, raised, and back.
	const FVector Sitios[] = {FVector(3000, 2200, 0), FVector(3000, -2200, 0), FVector(3000, 0, 1800), FVector(3000, 2200, 0)};
	for (const FCaso& K : {FCaso{96, 48, false, "piezas"}, FCaso{24, 40, true, "una pieza en tramos"}})
	{
		SCOPED_TRACE(K.Nombre);
		auto Muro = [&](UWorld* Mundo, const FVector& Donde) {
			UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(Mundo, Donde);
			P->CrearSeccion(0, MuroDeCuadros(K.NY, K.NZ, K.bPorColumnas));
			P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
			return P;
		};
		// The pictures of the worlds made with it at each place first: the renderer keeps what it
		// measured only while it draws the same world.
		TArray<TArray<uint8>> Hechas;
		for (const FVector& Donde : Sitios)
		{
			FEscena Hecha;
			Muro(Hecha.Mundo, Donde);
			FImagenBGRA Suya;
			ASSERT_TRUE(Hecha.Dibujar(Suya));
			Hechas.Add(Suya.Pixeles);
		}
		FEscena E;
		UProceduralMeshComponent* Movil = Muro(E.Mundo, Sitios[0]);
		FImagenBGRA Img, Anterior;
		for (int32 I = 0; I < int32(std::size(Sitios)); ++I)
		{
			SCOPED_TRACE(I);
			Movil->SetRelativeLocation(Sitios[I]);
			for (int32 F = 0; F < 3; ++F) ASSERT_TRUE(E.Dibujar(Img));
			EXPECT_EQ(Img.Pixeles, Hechas[I]);
			EXPECT_NE(Img.Pixeles, Anterior.Pixeles);
			Anterior = Img;
		}
	}
}
