// The picture handed to the rasteriser in parts is the very picture handed over whole.
#include "Console/ConsoleManager.h"

#include "escena_de_dibujo.h"

TEST(RenderTest, APictureHandedOverInPartsIsThePictureHandedOverWhole)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Partes = *IConsoleManager::Get().FindConsoleVariable("r.PartesDeLaImagen");
	const int32 Antes = Partes.GetInt();
	// Boxes one behind another across the view, so that later parts draw over and behind what the
	// earlier ones left in the depth buffer.
	FEscena E;
	for (int32 K = 0; K < 12; ++K)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector(600 + K * 150, -500 + K * 90, (K % 3 - 1) * 120));
		P->CrearSeccion(0, Caja(FVector(60, 200, 60), FLinearColor(0.1f + 0.07f * K, 0.8f - 0.05f * K, 0.2f)));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	}
	FImagenBGRA Entera, Img;
	Partes.Set(1);
	ASSERT_TRUE(E.Dibujar(Entera));
	ASSERT_TRUE(E.Dibujar(Entera));
	for (const int32 N : {2, 5, 16})
	{
		SCOPED_TRACE(N);
		Partes.Set(N);
		// The first frame sizes the parts by the one before; the second is drawn in them.
		ASSERT_TRUE(E.Dibujar(Img));
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Img.Pixeles, Entera.Pixeles);
	}
	Partes.Set(Antes);
}
