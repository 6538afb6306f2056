// A frame broken down by kind of mesh says what each kind drew: calls, triangles and the pixels
// that passed the depth test, overdraw included; a draw of few triangles over much of the screen
// drawn into depth first shades only its nearest surface, and looks the same.
#include "escena_de_dibujo.h"

namespace
{
	// A red square facing the camera at X, across part of the view.
	FProcMeshSection Cuadro(double Medio, double X)
	{
		FProcMeshSection S;
		for (int32 K = 0; K < 4; ++K)
		{
			S.Posiciones.Add(FVector(X, (K & 1) ? Medio : -Medio, (K & 2) ? Medio : -Medio));
			S.Normales.Add(FVector(-1, 0, 0));
			S.Colores.Add(FLinearColor(0.8f, 0.01f, 0.01f));
		}
		for (int32 I : {0, 1, 3, 0, 3, 2}) S.Indices.Add(I);
		return S;
	}
}

TEST(RenderTest, TheBreakdownCountsThePixelsEachKindDrawsAndADepthFirstDrawShadesOnlyItsNearest)
{
	NECESITA_DIBUJO();
	float& Prepaso = FRenderizador::Get().Calidad().PixelesPorTrianguloDelPrepaso;
	const float Antes = Prepaso;
	constexpr float Con = 256.f;
	FEscena E;
	// Squares 10 and 12 m ahead in one section, in the order drawn: the nearer first hides the
	// farther, which then adds nothing; the farther first is drawn and then drawn over, unless the
	// draw (two squares over much of the view) goes into depth first.
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
	P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
	int64 Solo[2] = {}; // the pixels of each square drawn alone: near, far
	struct FCaso
	{
		const char* Nombre;
		TArray<double> Distancias;
	};
	const FCaso Casos[] = {{"cerca", {1000}}, {"lejos", {1200}}, {"el lejano despues", {1000, 1200}}, {"el lejano antes", {1200, 1000}}};
	for (const bool bPrepaso : {false, true})
		for (const FCaso& K : Casos)
		{
			SCOPED_TRACE(testing::Message() << K.Nombre << (bPrepaso ? ", profundidad antes" : ""));
			FProcMeshSection S;
			for (const double X : K.Distancias)
			{
				const FProcMeshSection C = Cuadro(200, X);
				const int32 Base = S.Posiciones.Num();
				S.Posiciones.Append(C.Posiciones);
				S.Normales.Append(C.Normales);
				S.Colores.Append(C.Colores);
				for (int32 I : C.Indices) S.Indices.Add(Base + I);
			}
			P->CrearSeccion(0, std::move(S));
			FImagenBGRA Img, SinPrepaso;
			Prepaso = 0.f;
			ASSERT_TRUE(E.Dibujar(SinPrepaso));
			EXPECT_EQ(FRenderizador::Get().Estadisticas().Prepasos, 0);
			Prepaso = bPrepaso ? Con : 0.f;
			FRenderizador::Get().DesglosarPorClase(true);
			ASSERT_TRUE(E.Dibujar(Img));
			FRenderizador::Get().DesglosarPorClase(false);
			EXPECT_EQ(FRenderizador::Get().Estadisticas().Prepasos, bPrepaso ? 1 : 0);
			EXPECT_EQ(Img.Pixeles, SinPrepaso.Pixeles);
			int64 Rojos = 0;
			for (int32 Y = 0; Y < Alto; ++Y)
				for (int32 X = 0; X < Ancho; ++X) Rojos += Rojizo(Img.Pixel(X, Y));
			ASSERT_GT(Rojos, 0);
			ASSERT_LT(Rojos, int64(Ancho) * Alto);
			int64 DelCuadro = -1, DelCielo = -1;
			for (const FRenderizador::FCosteDeClase& C : FRenderizador::Get().Desglose())
			{
				if (C.Clase == "Cielo") DelCielo = C.Fragmentos;
				else if (C.Triangulos > 0) DelCuadro = C.Fragmentos;
			}
			EXPECT_EQ(DelCielo, int64(Ancho) * Alto - Rojos);
			if (K.Distancias.Num() == 1) Solo[K.Distancias[0] > 1100] = Rojos;
			const bool bSobreDibujado = !bPrepaso && K.Distancias.Num() == 2 && K.Distancias[0] > K.Distancias[1];
			EXPECT_EQ(DelCuadro, K.Distancias.Num() == 1 ? Rojos : bSobreDibujado ? Solo[0] + Solo[1] : Solo[0]);
		}
	Prepaso = Antes;
}
