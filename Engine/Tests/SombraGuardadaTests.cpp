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
