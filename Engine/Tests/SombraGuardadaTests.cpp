// The sun's depth map stays from one frame to the next only while the frame would draw the very
// same into it; read from the statistics and the pixels.
#include "Console/ConsoleManager.h"

#include "escena_de_dibujo.h"

TEST(RenderTest, TheSunsMapIsKeptOnlyWhileNothingDrawnIntoItChanges)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	// Looking down on a box on the ground; the sun is the scene's, 60 degrees up. Each change is
	// one a kept map would miss: the next picture must be the one drawn with the map made afresh.
	struct FCaso
	{
		const char* Nombre;
		void (*Cambiar)(FEscena&, UProceduralMeshComponent* Bloque);
	};
	const FCaso Casos[] = {
		{"la caja se mueve", [](FEscena&, UProceduralMeshComponent* B) { B->SetWorldLocation(FVector(80, 40, 50)); }},
		{"la caja cambia de forma", [](FEscena&, UProceduralMeshComponent* B) { B->CrearSeccion(0, Caja(FVector(50, 50, 120), FLinearColor::White)); }},
		{"la caja se oculta", [](FEscena&, UProceduralMeshComponent* B) { B->SetVisibility(false); }},
		{"la camara se mueve", [](FEscena& E, UProceduralMeshComponent*) { E.Vista.Posicion += FVector(40, 0, 0); }},
		{"el sol gira",
		 [](FEscena& E, UProceduralMeshComponent*) {
			 for (AActor* A : E.Mundo->GetActors())
				 if (ADirectionalLight* Sol = Cast<ADirectionalLight>(A)) Sol->SetActorRotation(FRotator(-45, 30, 0));
		 }},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEscena E;
		E.Vista.Posicion = FVector(0, 0, 600);
		E.Vista.Rotacion = FRotator(-89.9, 0, 0);
		UProceduralMeshComponent* Suelo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, -1));
		Suelo->CrearSeccion(0, Caja(FVector(2000, 2000, 1), FLinearColor(0.6f, 0.6f, 0.6f)));
		UProceduralMeshComponent* Bloque = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, 50));
		Bloque->CrearSeccion(0, Caja(FVector(50, 50, 50), FLinearColor(0.8f, 0.05f, 0.03f)));
		for (UProceduralMeshComponent* P : {Suelo, Bloque}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		auto Stats = [] { return FRenderizador::Get().Estadisticas(); };

		FImagenBGRA Primera, Img, Fresca;
		ASSERT_TRUE(E.Dibujar(Primera));
		EXPECT_FALSE(Stats().bSombraGuardada);
		const int64 Triangulos = Stats().TriangulosDeSombra;
		ASSERT_GT(Triangulos, 0);
		// Nothing changed: the map stays, and says what it holds.
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_TRUE(Stats().bSombraGuardada);
		EXPECT_EQ(Stats().TriangulosDeSombra, Triangulos);
		EXPECT_EQ(Img.Pixeles, Primera.Pixeles);

		K.Cambiar(E, Bloque);
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_FALSE(Stats().bSombraGuardada);
		EXPECT_NE(Img.Pixeles, Primera.Pixeles);
		Guardar.Set(0);
		ASSERT_TRUE(E.Dibujar(Fresca));
		EXPECT_FALSE(Stats().bSombraGuardada);
		Guardar.Set(1);
		EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	}
}

// The casters that keep still are drawn into a map of their own, kept while they do; each frame
// it is copied and the moving casters are drawn over it. Read from the statistics; the pictures
// are the ones the map drawn whole gives.
TEST(RenderTest, TheSunsMapOfStillCastersIsDrawnAgainOnlyWhenOneOfThemChanges)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	FEscena E;
	E.Vista.Posicion = FVector(0, 0, 900);
	E.Vista.Rotacion = FRotator(-89.9, 0, 0);
	UProceduralMeshComponent* Suelo = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(0, 0, -1));
	Suelo->CrearSeccion(0, Caja(FVector(2000, 2000, 1), FLinearColor(0.6f, 0.6f, 0.6f)));
	UProceduralMeshComponent* Quieto = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(-150, 0, 50));
	Quieto->CrearSeccion(0, Caja(FVector(50, 50, 50), FLinearColor(0.8f, 0.05f, 0.03f)));
	// The mover passes into the still box's shadow and out of it, so the two overlap in the map.
	UProceduralMeshComponent* Movil = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(150, 0, 80));
	Movil->CrearSeccion(0, Caja(FVector(30, 30, 30), FLinearColor(0.05f, 0.2f, 0.8f)));
	for (UProceduralMeshComponent* P : {Suelo, Quieto, Movil}) P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	auto Stats = [] { return FRenderizador::Get().Estadisticas(); };
	int32 Paso = 0;
	auto Mover = [&] {
		++Paso;
		Movil->SetWorldLocation(FVector(150 - 12.0 * (Paso % 30), 20.0 * std::sin(Paso * 0.4), 80));
	};
	// The picture this frame with the map drawn whole, and back to keeping it.
	auto Entera = [&](FImagenBGRA& Img) {
		Guardar.Set(0);
		const bool bHecho = E.Dibujar(Img);
		EXPECT_FALSE(Stats().bSombraPartida);
		Guardar.Set(1);
		return bHecho;
	};

	FImagenBGRA Img, Fresca;
	// New casters join the still map in a batch after a while; until then the map is drawn whole.
	for (int32 K = 0; K < 40; ++K)
	{
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
	}
	ASSERT_TRUE(Stats().bSombraPartida);
	const int32 Quietas = Stats().SombrasQuietas;
	EXPECT_GE(Quietas, 1);
	const int64 Todos = Stats().TriangulosDeSombra;
	EXPECT_EQ(Stats().TriangulosDeSombraMoviles, 12); // the mover's box alone over the copy
	EXPECT_GT(Todos, Stats().TriangulosDeSombraMoviles);

	// Only the mover moves: the still map stays, and each picture is the one the whole map gives.
	for (int32 K = 0; K < 8; ++K)
	{
		SCOPED_TRACE(K);
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_TRUE(Stats().bSombraPartida);
		EXPECT_FALSE(Stats().bSombraGuardada);
		EXPECT_EQ(Stats().SombrasQuietas, Quietas);
		EXPECT_EQ(Stats().TriangulosDeSombra, Todos);
		if (K % 4 == 0)
		{
			ASSERT_TRUE(Entera(Fresca));
			EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
			// The whole map's frame was a new start: the next one is drawn whole again, then split.
			Mover();
			ASSERT_TRUE(E.Dibujar(Img));
		}
	}

	// A still caster changes: the still map is drawn again (the changed one now moving), the picture as the whole map's.
	struct FCaso
	{
		const char* Nombre;
		void (*Cambiar)(UProceduralMeshComponent* Quieto);
	};
	const FCaso Casos[] = {
		{"la caja quieta se mueve", [](UProceduralMeshComponent* Q) { Q->SetWorldLocation(FVector(-150, 60, 50)); }},
		{"la caja quieta cambia de forma", [](UProceduralMeshComponent* Q) { Q->CrearSeccion(0, Caja(FVector(50, 50, 120), FLinearColor::White)); }},
		{"la caja quieta se oculta", [](UProceduralMeshComponent* Q) { Q->SetVisibility(false); }},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		// Long enough for the last case's changed caster to keep still again and join the still map.
		for (int32 I = 0; I < 320; ++I)
		{
			Mover();
			ASSERT_TRUE(E.Dibujar(Img));
		}
		ASSERT_TRUE(Stats().bSombraPartida);
		const int32 Antes = Stats().SombrasQuietas;
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Stats().SombrasQuietas, Antes);
		K.Cambiar(Quieto);
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Stats().SombrasQuietas, Antes + 1);
		ASSERT_TRUE(Entera(Fresca));
		EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	}
}
