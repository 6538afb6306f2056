// A frame broken down by kind of mesh says what each kind drew: calls, triangles and the pixels
// that passed the depth test, overdraw included; a draw of few triangles over much of the screen
// drawn into depth first shades only its nearest surface, and looks the same.
#include "escena_de_dibujo.h"

#include "../Private/Render/EscalaPorCarga.h"
#include "../Private/Render/EsperaDelRelleno.h"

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

namespace
{
	// Two red squares 12 and 10 m ahead in that order, the nearer smaller, each in N x N quads: one section.
	FProcMeshSection DosCuadrosEnRejilla(int32 N)
	{
		FProcMeshSection S;
		for (const auto& [X, Medio] : {std::pair(1200.0, 900.0), std::pair(1000.0, 600.0)})
		{
			const int32 Base = S.Posiciones.Num();
			for (int32 J = 0; J <= N; ++J)
				for (int32 I = 0; I <= N; ++I)
				{
					S.Posiciones.Add(FVector(X, Medio * (2.0 * I / N - 1.0), Medio * (2.0 * J / N - 1.0)));
					S.Normales.Add(FVector(-1, 0, 0));
					S.Colores.Add(FLinearColor(0.8f, 0.01f, 0.01f));
				}
			for (int32 J = 0; J < N; ++J)
				for (int32 I = 0; I < N; ++I)
				{
					const int32 A = Base + J * (N + 1) + I;
					for (const int32 K : {A, A + 1, A + N + 2, A, A + N + 2, A + N + 1}) S.Indices.Add(K);
				}
		}
		return S;
	}
}

TEST(RenderTest, WhileTheFramesWaitForTheRasteriserDrawsOfLargeTrianglesGoIntoDepthFirstAndThePictureStays)
{
	NECESITA_DIBUJO();
	FCalidadDeDibujo& Calidad = FRenderizador::Get().Calidad();
	const FCalidadDeDibujo Antes = Calidad;
	Calidad.PixelesPorTrianguloDelPrepaso = 0.f;
	FEscena E;
	UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
	UMaterial* UnaCara = NewObject<UMaterial>();
	UnaCara->bDosCaras = false;
	struct FCaso
	{
		const char* Nombre;
		bool bLento;
		float PorTriangulo;
		bool bDosCaras;
		int32 Lado; // quads a side of each square
		int32 Prepasos;
	};
	// 1,024 triangles over most of the view at 160 x 120: some 15 pixels a triangle.
	const FCaso Casos[] = {
		{"esperando, dos caras", true, 8.f, true, 16, 1},
		{"sin esperar", false, 8.f, true, 16, 0},
		{"esperando, apagado", true, 0.f, true, 16, 0},
		{"esperando, una cara", true, 8.f, false, 16, 1},
		{"esperando, triangulos pequenos", true, 64.f, true, 16, 0},
		{"esperando, una cara, triangulos pequenos", true, 64.f, false, 16, 0},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		P->SetMaterial(0, K.bDosCaras ? UMaterial::GetVertexColorMaterial() : UnaCara);
		P->CrearSeccion(0, DosCuadrosEnRejilla(K.Lado));
		FRenderizador::Get().PonerLlenadoLento(false);
		FImagenBGRA Img, SinPrepaso;
		ASSERT_TRUE(E.Dibujar(SinPrepaso));
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Prepasos, 0);
		Calidad.PixelesPorTrianguloSiLlenaLento = K.PorTriangulo;
		FRenderizador::Get().PonerLlenadoLento(K.bLento);
		FRenderizador::Get().DesglosarPorClase(true);
		ASSERT_TRUE(E.Dibujar(Img));
		FRenderizador::Get().DesglosarPorClase(false);
		EXPECT_EQ(FRenderizador::Get().Estadisticas().Prepasos, K.Prepasos);
		EXPECT_EQ(Img.Pixeles, SinPrepaso.Pixeles);
		// Into depth first, the farther square drawn first is not shaded where the nearer hides it: the
		// squares shade the pixels the sky does not, each once.
		int64 DelCielo = -1, DelCuadro = -1;
		for (const FRenderizador::FCosteDeClase& C : FRenderizador::Get().Desglose())
		{
			if (C.Clase == "Cielo") DelCielo = C.Fragmentos;
			else if (C.Triangulos > 0) DelCuadro = C.Fragmentos;
		}
		const int64 Cubiertos = int64(Ancho) * Alto - DelCielo;
		ASSERT_GT(DelCielo, 0);
		if (K.Prepasos)
		{
			EXPECT_EQ(DelCuadro, Cubiertos);
		}
		else
		{
			EXPECT_GT(DelCuadro, Cubiertos);
		}
	}
	FRenderizador::Get().PonerLlenadoLento(false);
	Calidad = Antes;
}

TEST(RenderTest, TheWindowTriesDrawingIntoDepthFirstWhereItWaitsForTheFillAndKeepsTheFasterWay)
{
	// A made-up place: its frames' gap and wait each way (ms), from frame Desde on; and the way most of
	// the frames from 2,000 to 4,000 should take.
	struct FLugar
	{
		double HuecoSin, EsperaSin, HuecoCon, EsperaCon;
	};
	struct FCaso
	{
		const char* Nombre;
		FLugar Antes, Despues;
		bool bLentoAlFinal;
		bool bSubidas = false;  // every 50th frame drawn into depth first takes 400 ms (uploads)
		double Asienta = 0.0;   // ms each of the first 600 frames is faster than the one before
	};
	const FCaso Casos[] = {
		{"sin esperar no se prueba", {20, 0.8, 15, 0.1}, {20, 0.8, 15, 0.1}, false},
		{"esperando y mas rapido", {23, 6, 20, 2.5}, {23, 6, 20, 2.5}, true},
		{"esperando pero mas lento", {20, 2.5, 22, 1}, {20, 2.5, 22, 1}, false},
		{"apenas mas rapido", {23, 6, 22.8, 2.5}, {23, 6, 22.8, 2.5}, false},
		{"se deja donde deja de ganar", {23, 6, 20, 2.5}, {20, 2.5, 22, 1}, false},
		{"largos de subidas aparte", {23, 6, 20, 2.5}, {23, 6, 20, 2.5}, true, true},
		{"mientras se asienta, mas lento", {20, 2.5, 21, 1}, {20, 2.5, 21, 1}, false, false, 0.032},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEsperaDelRelleno E;
		bool bLento = false;
		int32 Lentos = 0, LentosAlPrincipio = 0;
		for (int32 F = 0; F < 4000; ++F)
		{
			const FLugar& L = F < 1000 ? K.Antes : K.Despues;
			double Hueco = bLento ? L.HuecoCon : L.HuecoSin;
			Hueco += K.Asienta * std::max(0, 600 - F);
			// A frame of uploads every 50 alone would make any way look slow.
			if (K.bSubidas && F % 50 == 0 && bLento) Hueco = 400;
			bLento = E.Anotar(Hueco, bLento ? L.EsperaCon : L.EsperaSin);
			if (F >= 2000) Lentos += bLento;
			if (F < 1000) LentosAlPrincipio += bLento;
		}
		// Tries come seldom: the frames take the chosen way five sixths of the time or more.
		if (K.bLentoAlFinal) EXPECT_GT(Lentos, 1700);
		else EXPECT_LT(Lentos, 300);
		EXPECT_LE(E.Pruebas, 12);
		// Frames getting faster by themselves make no way look faster than it is.
		if (!K.bLentoAlFinal && K.Antes.HuecoCon > K.Antes.HuecoSin * 0.96)
		{
			EXPECT_LT(LentosAlPrincipio, 150);
		}
	}
}

TEST(RenderTest, TheWindowDrawsItsWorldSmallerOnlyWhileTheMachineIsBusyAndItsFramesAreSlow)
{
	// A made-up frame: a fixed part and a part that grows with the world's area (ms at full size), for
	// 1,200 frames a phase; the share the world is drawn at after each phase, and how often it may
	// still change over the phase's last 600 frames.
	struct FFase
	{
		bool bOcupada;
		double Fijo, Area;
		float Escala;
	};
	struct FCaso
	{
		const char* Nombre;
		TArray<FFase> Fases;
	};
	const double Ritmo = 1000.0 / 60.0;
	const FCaso Casos[] = {
		{"quieta y lenta: entera", {{false, 10, 20, 1.f}}},
		{"ocupada pero a tiempo: entera", {{true, 5, 9, 1.f}}},
		{"ocupada y lenta: se achica hasta llegar", {{true, 8, 25, 0.6f}}},
		{"ni a la menor llega: la menor", {{true, 30, 40, FEscalaPorCarga::Escalas[FEscalaPorCarga::Pasos - 1]}}},
		{"vuelve entera al quedar quieta", {{true, 8, 25, 0.6f}, {false, 8, 25, 1.f}}},
		{"crece al aliviarse la carga", {{true, 8, 25, 0.6f}, {true, 4, 11, 1.f}}},
		{"largos de subidas aparte", {{true, 8, 400, 1.f}}},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEscalaPorCarga E;
		for (const FFase& F : K.Fases)
		{
			int32 Cambios = 0;
			for (int32 I = 0; I < 1200; ++I)
			{
				const float Antes = E.Escala();
				const double Hueco = F.Fijo + F.Area * double(Antes) * Antes;
				const float Despues = E.Anotar(Hueco, Ritmo, [&] { return F.bOcupada; });
				if (I >= 600 && Despues != Antes) ++Cambios;
			}
			EXPECT_EQ(E.Escala(), F.Escala);
			EXPECT_EQ(Cambios, 0);
		}
	}
	// The counts the window's log gives.
	FEscalaPorCarga E;
	for (int32 I = 0; I < 600; ++I) E.Anotar(40.0, Ritmo, [] { return true; });
	EXPECT_EQ(E.Menor, FEscalaPorCarga::Escalas[FEscalaPorCarga::Pasos - 1]);
	EXPECT_GT(E.Reducidos, 500);
}
