// The sun's depth map stays from one frame to the next only while the frame would draw the very
// same into it; read from the statistics and the pixels.
#include "Console/ConsoleManager.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMeshComponent.h"

#include "escena_de_dibujo.h"

namespace
{
	// A box of vertex colour at that place, of those half sizes.
	UProceduralMeshComponent* CajaEn(FEscena& E, const FVector& Donde, const FVector& Medio, const FLinearColor& Color)
	{
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, Donde);
		P->CrearSeccion(0, Caja(Medio, Color));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		return P;
	}

	// The camera that height over a wide grey ground, looking down.
	void SueloDesdeArriba(FEscena& E, double Altura)
	{
		E.Vista.Posicion = FVector(0, 0, Altura);
		E.Vista.Rotacion = FRotator(-89.9, 0, 0);
		CajaEn(E, FVector(0, 0, -1), FVector(2000, 2000, 1), FLinearColor(0.6f, 0.6f, 0.6f));
	}

	// A box that keeps still and one that moves each step, passing into the still one's shadow and
	// out of it, so that the two overlap in the map; the sun's map kept while nothing changes. Before
	// the two, in the world's list, that many small boxes that cast no shadow.
	struct FQuietoYMovil
	{
		FEscena E;
		UProceduralMeshComponent* Quieto = nullptr;
		UProceduralMeshComponent* Movil = nullptr;
		TArray<UProceduralMeshComponent*> SinSombra;
		int32 Paso = 0;
		explicit FQuietoYMovil(int32 NumSinSombra = 0)
		{
			RegistrarVariablesDeDibujo();
			SueloDesdeArriba(E, 900);
			for (int32 K = 0; K < NumSinSombra; ++K)
			{
				SinSombra.Add(CajaEn(E, FVector(-300 + 15.0 * (K % 40), 250 + 15.0 * (K / 40), 5), FVector(5, 5, 5), FLinearColor::White));
				SinSombra.Last()->SetCastShadow(false);
			}
			Quieto = CajaEn(E, FVector(-150, 0, 50), FVector(50, 50, 50), FLinearColor(0.8f, 0.05f, 0.03f));
			Movil = CajaEn(E, FVector(150, 0, 80), FVector(30, 30, 30), FLinearColor(0.05f, 0.2f, 0.8f));
		}
		void Mover()
		{
			++Paso;
			Movil->SetWorldLocation(FVector(150 - 12.0 * (Paso % 30), 20.0 * std::sin(Paso * 0.4), 80));
		}
		// That many steps, each drawn; false when a picture could not be drawn.
		bool Pasos(int32 N, FImagenBGRA& Img)
		{
			for (int32 K = 0; K < N; ++K)
			{
				Mover();
				if (!E.Dibujar(Img)) return false;
			}
			return true;
		}
	};
	FRenderizador::FEstadisticas Stats() { return FRenderizador::Get().Estadisticas(); }

	// A static mesh of one box of those half sizes, in a material of that colour.
	UStaticMesh* MallaDeCaja(const FVector& Medio, const FLinearColor& Color)
	{
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		Malla->AnadirLOD(LODDeCaja(Medio));
		Malla->StaticMaterials.Add(FStaticMaterial(MaterialDeColor(Color), FName("Cuerpo")));
		return Malla;
	}
}

TEST(RenderTest, TheSunsMapIsKeptOnlyWhileNothingDrawnIntoItChanges)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	// Looking down on a box on the ground (a procedural one, a static mesh or an instance of one, in a
	// material of its own); the sun is the scene's, 60 degrees up. Each change is one a kept map would
	// miss: the next picture must be the one drawn with the map made afresh.
	enum EBloque { Procedural, Estatico, Instanciado };
	struct FCaso
	{
		const char* Nombre;
		EBloque Bloque;
		void (*Cambiar)(FEscena&, UPrimitiveComponent* Bloque);
	};
	const FCaso Casos[] = {
		{"la caja se mueve", Procedural, [](FEscena&, UPrimitiveComponent* B) { B->SetWorldLocation(FVector(80, 40, 50)); }},
		{"la caja cambia de forma", Procedural,
		 [](FEscena&, UPrimitiveComponent* B) { static_cast<UProceduralMeshComponent*>(B)->CrearSeccion(0, Caja(FVector(50, 50, 120), FLinearColor::White)); }},
		{"la caja se oculta", Procedural, [](FEscena&, UPrimitiveComponent* B) { B->SetVisibility(false); }},
		{"la camara se mueve", Procedural, [](FEscena& E, UPrimitiveComponent*) { E.Vista.Posicion += FVector(40, 0, 0); }},
		{"el sol gira", Procedural,
		 [](FEscena& E, UPrimitiveComponent*) {
			 for (AActor* A : E.Mundo->GetActors())
				 if (ADirectionalLight* Sol = Cast<ADirectionalLight>(A)) Sol->SetActorRotation(FRotator(-45, 30, 0));
		 }},
		{"su material se vuelve translucido", Procedural,
		 [](FEscena&, UPrimitiveComponent* B) { Cast<UMaterialInstanceDynamic>(B->GetMaterial(0))->BlendMode = BLEND_Translucent; }},
		{"toma un material translucido", Procedural,
		 [](FEscena&, UPrimitiveComponent* B) {
			 UMaterialInstanceDynamic* M = MaterialDeColor(FLinearColor(0.8f, 0.05f, 0.03f, 0.5f));
			 M->BlendMode = BLEND_Translucent;
			 B->SetMaterial(0, M);
		 }},
		{"la malla estatica cambia", Estatico,
		 [](FEscena&, UPrimitiveComponent* B) {
			 UStaticMesh* Malla = static_cast<UStaticMeshComponent*>(B)->GetStaticMesh();
			 Malla->VaciarLODs();
			 Malla->AnadirLOD(LODDeCaja(FVector(50, 50, 120)));
		 }},
		{"se anade una instancia", Instanciado,
		 [](FEscena&, UPrimitiveComponent* B) { static_cast<UInstancedStaticMeshComponent*>(B)->AddInstance(FTransform(FVector(120, -120, 50)), true); }},
		{"las instancias se cortan antes", Instanciado,
		 [](FEscena&, UPrimitiveComponent* B) { static_cast<UInstancedStaticMeshComponent*>(B)->SetCullDistances(0, 300); }},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FEscena E;
		SueloDesdeArriba(E, 600);
		const FLinearColor Rojo(0.8f, 0.05f, 0.03f);
		UPrimitiveComponent* Bloque = nullptr;
		if (K.Bloque == Procedural)
		{
			Bloque = CajaEn(E, FVector(0, 0, 50), FVector(50, 50, 50), Rojo);
			Bloque->SetMaterial(0, MaterialDeColor(FLinearColor::White));
		}
		else
		{
			UStaticMesh* Malla = MallaDeCaja(FVector(50, 50, 50), Rojo);
			if (K.Bloque == Estatico) Bloque = ComponenteEn<UStaticMeshComponent>(E.Mundo, FVector(0, 0, 50));
			else
			{
				UInstancedStaticMeshComponent* I = ComponenteEn<UInstancedStaticMeshComponent>(E.Mundo, FVector());
				I->AddInstance(FTransform(FVector(0, 0, 50)), true);
				Bloque = I;
			}
			static_cast<UStaticMeshComponent*>(Bloque)->SetStaticMesh(Malla);
		}

		FImagenBGRA Primera, Img, Fresca;
		ASSERT_TRUE(E.Dibujar(Primera));
		EXPECT_FALSE(Stats().bSombraGuardada);
		const int64 Triangulos = Stats().TriangulosDeSombra;
		ASSERT_GT(Triangulos, 0);
		// Nothing changed: the map stays, and says what it holds, frame after frame.
		for (int32 Vez = 0; Vez < 2; ++Vez)
		{
			ASSERT_TRUE(E.Dibujar(Img));
			EXPECT_TRUE(Stats().bSombraGuardada);
			EXPECT_EQ(Stats().TriangulosDeSombra, Triangulos);
			EXPECT_EQ(Img.Pixeles, Primera.Pixeles);
		}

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
	FQuietoYMovil Q;
	FEscena& E = Q.E;
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	auto Mover = [&] { Q.Mover(); };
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
	ASSERT_TRUE(Q.Pasos(40, Img));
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
		ASSERT_TRUE(Q.Pasos(320, Img));
		ASSERT_TRUE(Stats().bSombraPartida);
		const int32 Antes = Stats().SombrasQuietas;
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Stats().SombrasQuietas, Antes);
		K.Cambiar(Q.Quieto);
		Mover();
		ASSERT_TRUE(E.Dibujar(Img));
		EXPECT_EQ(Stats().SombrasQuietas, Antes + 1);
		ASSERT_TRUE(Entera(Fresca));
		EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	}
}

// Each frame's map holds the still casters' map copied in (ahead of the frame, once the picture
// before is read back) and the moving ones over it: a mover jumping between three spots (so that
// neither of the two frame maps sees it at one spot only) throws its shadow only where it is, and a
// still caster that moves leaves no shadow where it stood.
TEST(RenderTest, AMoverDrawnOverTheStillMapShadowsOnlyWhereItIsNow)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	FEscena E;
	SueloDesdeArriba(E, 700);
	UProceduralMeshComponent* Quieto = CajaEn(E, FVector(), FVector(50, 50, 50), FLinearColor(0.8f, 0.05f, 0.03f));
	UProceduralMeshComponent* Movil = CajaEn(E, FVector(), FVector(40, 40, 40), FLinearColor(0.05f, 0.2f, 0.8f));
	const FVector Quietos[2] = {FVector(-150, 250, 50), FVector(200, 250, 50)};
	const FVector Moviles[3] = {FVector(-250, -200, 120), FVector(0, -200, 120), FVector(250, -200, 120)};
	auto Poner = [&](int32 Q, int32 M) {
		Quieto->SetWorldLocation(Quietos[Q]);
		Movil->SetWorldLocation(Moviles[M]);
	};
	// Each picture drawn with the map drawn whole.
	FImagenBGRA Debidas[2][3];
	Guardar.Set(0);
	for (int32 Q = 0; Q < 2; ++Q)
		for (int32 M = 0; M < 3; ++M)
		{
			Poner(Q, M);
			ASSERT_TRUE(E.Dibujar(Debidas[Q][M]));
		}
	Guardar.Set(1);
	ASSERT_NE(Debidas[0][0].Pixeles, Debidas[0][1].Pixeles);
	ASSERT_NE(Debidas[0][0].Pixeles, Debidas[1][0].Pixeles);

	FImagenBGRA Img;
	int32 Partidas = 0;
	for (int32 F = 0; F < 90; ++F)
	{
		// The still caster moves once, when the map has long been split.
		const int32 Q = F < 60 ? 0 : 1, M = F % 3;
		Poner(Q, M);
		ASSERT_TRUE(E.Dibujar(Img));
		if (!FRenderizador::Get().Estadisticas().bSombraPartida) continue;
		++Partidas;
		EXPECT_EQ(Img.Pixeles, Debidas[Q][M].Pixeles) << "frame " << F;
	}
	EXPECT_GE(Partidas, 40);
}

// The frame's map is the still map's copy with the movers drawn over it: where a mover stood the frame
// before, it is the still map again. Movers of each kind step from place to place, in pictures read back
// and in a window's frames, each frame's picture the one the map drawn whole gives.
TEST(RenderTest, TheFramesMapIsTheStillOneAgainWhereverAMoverOfAnyKindStoodBefore)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	enum EMovil { Procedural, UnaInstancia, Instancias };
	for (const EMovil Tipo : {Procedural, UnaInstancia, Instancias})
	{
		SCOPED_TRACE(int32(Tipo));
		FEscena E;
		SueloDesdeArriba(E, 700);
		CajaEn(E, FVector(-150, 250, 50), FVector(50, 50, 50), FLinearColor(0.8f, 0.05f, 0.03f));
		const FVector Sitios[3] = {FVector(-250, -200, 120), FVector(0, -150, 120), FVector(250, -200, 120)};
		UProceduralMeshComponent* Caja = nullptr;
		UInstancedStaticMeshComponent* Inst = nullptr;
		if (Tipo == Procedural) Caja = CajaEn(E, Sitios[0], FVector(40, 40, 40), FLinearColor(0.05f, 0.2f, 0.8f));
		else
		{
			UStaticMesh* Malla = MallaDeCaja(FVector(40, 40, 40), FLinearColor(0.05f, 0.2f, 0.8f));
			Inst = ComponenteEn<UInstancedStaticMeshComponent>(E.Mundo, FVector());
			Inst->SetStaticMesh(Malla);
		}
		// The procedural box and the whole instanced component move; or one of two instances does.
		auto Poner = [&](int32 M) {
			if (Caja) return Caja->SetWorldLocation(Sitios[M]);
			if (Tipo == Instancias) return Inst->SetWorldLocation(Sitios[M] - Sitios[0]);
			Inst->ClearInstances();
			Inst->AddInstance(FTransform(FVector(200, 300, 60)), true);
			Inst->AddInstance(FTransform(Sitios[M]), true);
		};
		if (Tipo == Instancias)
		{
			Inst->AddInstance(FTransform(Sitios[0]), true);
			Inst->AddInstance(FTransform(Sitios[0] + FVector(0, 120, 0)), true);
		}
		FImagenBGRA Debidas[3];
		Guardar.Set(0);
		for (int32 M = 0; M < 3; ++M)
		{
			Poner(M);
			ASSERT_TRUE(E.Dibujar(Debidas[M]));
		}
		Guardar.Set(1);
		ASSERT_NE(Debidas[0].Pixeles, Debidas[1].Pixeles);
		FImagenBGRA Img;
		// Pictures read back, then a window's frames (their map's copy made ahead).
		int32 Partidas[2] = {};
		for (int32 F = 0; F < 180; ++F)
		{
			// Back and forth, and now and then twice in one place.
			const int32 M = (F / (F % 7 == 0 ? 1 : 2)) % 3;
			Poner(M);
			ASSERT_TRUE(FRenderizador::Get().Dibujar(E.Mundo, E.Vista, nullptr, Ancho, Alto, Img, F < 90));
			if (!FRenderizador::Get().Estadisticas().bSombraPartida) continue;
			++Partidas[F >= 90];
			EXPECT_EQ(Img.Pixeles, Debidas[M].Pixeles) << "frame " << F;
		}
		EXPECT_GE(Partidas[0], 30);
		EXPECT_GE(Partidas[1], 30);
	}
}

// A caster new to the still map, once it joins it, is drawn over the map as it is, the rest left
// alone: the map keeps the nearest depth, so the picture is the one of the map drawn whole. One of
// the map's casters that changes draws it whole again.
TEST(RenderTest, ACasterJoiningTheStillMapIsDrawnOverItAlone)
{
	NECESITA_DIBUJO();
	FQuietoYMovil Q;
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	FImagenBGRA Img, Fresca;
	ASSERT_TRUE(Q.Pasos(40, Img));
	ASSERT_TRUE(Stats().bSombraPartida);
	const int32 Enteras = Stats().SombrasQuietas, Anadidas = Stats().SombrasQuietasAnadidas;
	const int64 Todos = Stats().TriangulosDeSombra;

	// A new box where its shadow falls over the still one's and over open ground.
	CajaEn(Q.E, FVector(-200, 60, 70), FVector(40, 40, 70), FLinearColor(0.2f, 0.7f, 0.1f));
	for (int32 Frames = 0; Stats().SombrasQuietasAnadidas == Anadidas && Frames < 120; ++Frames) ASSERT_TRUE(Q.Pasos(1, Img));
	EXPECT_EQ(Stats().SombrasQuietasAnadidas, Anadidas + 1);
	EXPECT_EQ(Stats().SombrasQuietas, Enteras);
	EXPECT_TRUE(Stats().bSombraPartida);
	EXPECT_EQ(Stats().TriangulosDeSombra, Todos + 12); // the joined box's twelve triangles, counted with the still map's
	Guardar.Set(0);
	ASSERT_TRUE(Q.E.Dibujar(Fresca));
	Guardar.Set(1);
	EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);

	// One that was in the map before moves: drawn whole again.
	ASSERT_TRUE(Q.Pasos(3, Img));
	const int32 Antes = Stats().SombrasQuietas;
	Q.Quieto->SetWorldLocation(FVector(-150, -80, 50));
	ASSERT_TRUE(Q.Pasos(1, Img));
	EXPECT_EQ(Stats().SombrasQuietas, Antes + 1);
	EXPECT_EQ(Stats().SombrasQuietasAnadidas, Anadidas + 1);
	Guardar.Set(0);
	ASSERT_TRUE(Q.E.Dibujar(Fresca));
	Guardar.Set(1);
	EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
}

// What the frame keeps of each component is found again when many of those before it in the world's
// list leave at once: the still caster stays in the still map, which is not drawn again, and only the
// mover is drawn over its copy.
TEST(RenderTest, TheStillMapKeepsItsCastersWhenComponentsBeforeThemLeave)
{
	NECESITA_DIBUJO();
	for (const int32 Salen : {1, 40})
	{
		SCOPED_TRACE(Salen);
		FQuietoYMovil Q(40);
		FImagenBGRA Img;
		ASSERT_TRUE(Q.Pasos(40, Img));
		ASSERT_TRUE(Stats().bSombraPartida);
		const int32 Quietas = Stats().SombrasQuietas;
		for (int32 K = 0; K < Salen; ++K) Q.SinSombra[K]->GetOwner()->Destroy();
		for (int32 K = 0; K < 3; ++K)
		{
			SCOPED_TRACE(K);
			ASSERT_TRUE(Q.Pasos(1, Img));
			EXPECT_TRUE(Stats().bSombraPartida);
			EXPECT_EQ(Stats().SombrasQuietas, Quietas);
			EXPECT_EQ(Stats().TriangulosDeSombraMoviles, 12);
		}
	}
}

// A mesh too small for pieces but cut into runs (a row of posts, one section) sends into the sun's
// map only the runs that may shadow what the camera sees, as a whole piece is culled: those over
// the map's square, not the row; and the picture is the one of the posts near the camera alone.
TEST(RenderTest, TheSunsMapLeavesOutTheRunsOfAMeshWhoseShadowCannotBeSeen)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	// Posts 1 m high every 3.75 m, 300 m to either side of the camera over the origin (all of them,
	// or those within 30 m), in one section of under 2,048 triangles.
	auto Hilera = [](double Hasta) {
		FProcMeshSection S;
		for (int32 K = 0; K < 160; ++K)
		{
			const double Y = -30000.0 + K * 375.0;
			if (std::abs(Y) > Hasta) continue;
			FProcMeshSection Poste = Caja(FVector(10, 10, 50), FLinearColor(0.8f, 0.05f, 0.03f));
			const int32 Base = S.Posiciones.Num();
			for (const FVector& P : Poste.Posiciones) S.Posiciones.Add(P + FVector(120, Y, 50));
			S.Normales.Append(Poste.Normales);
			S.Colores.Append(Poste.Colores);
			for (const int32 I : Poste.Indices) S.Indices.Add(Base + I);
		}
		return S;
	};
	FImagenBGRA Cerca, Toda;
	for (const double Hasta : {3000.0, 1e9})
	{
		FEscena E;
		SueloDesdeArriba(E, 900);
		UProceduralMeshComponent* P = ComponenteEn<UProceduralMeshComponent>(E.Mundo, FVector());
		FProcMeshSection S = Hilera(Hasta);
		const int32 Triangulos = S.Indices.Num() / 3;
		P->CrearSeccion(0, std::move(S));
		P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
		const bool bToda = Hasta > 1e8;
		ASSERT_TRUE(E.Dibujar(bToda ? Toda : Cerca));
		if (!bToda) continue;
		ASSERT_EQ(Triangulos, 160 * 12);
		// The square is 120 m across: a fifth of the row, give or take the runs across its edges.
		EXPECT_LT(Stats().TriangulosDeSombra, Triangulos / 3) << "the runs off the map's square are left out";
		EXPECT_GE(Stats().TriangulosDeSombra, 12 + 12 * 32) << "those over it are not";
	}
	EXPECT_EQ(Toda.Pixeles, Cerca.Pixeles);
	int64 Rojos = 0;
	for (int32 Y = 0; Y < Alto; ++Y)
		for (int32 X = 0; X < Ancho; ++X) Rojos += Rojizo(Toda.Pixel(X, Y));
	EXPECT_GT(Rojos, 0) << "the posts under the camera are in the picture";
}

// A window's frame (a picture not read back as the one the world settles to) that draws the still map
// again draws its own map whole: the still map is copied into a frame's map only once its copy was made
// ahead, after the picture, so no frame waits for the rasteriser to fill in the still map first. The
// pictures are the ones of the map drawn whole all along.
TEST(RenderTest, AWindowsFrameUsesTheStillMapOnlyOnceItsCopyIsMadeAhead)
{
	NECESITA_DIBUJO();
	FQuietoYMovil Q;
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	ASSERT_EQ(Guardar.GetInt(), 1);
	auto Ventana = [&](FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(Q.E.Mundo, Q.E.Vista, nullptr, Ancho, Alto, Img, false); };
	auto Entera = [&](FImagenBGRA& Img) {
		Guardar.Set(0);
		const bool bHecho = Ventana(Img);
		Guardar.Set(1);
		return bHecho;
	};
	FImagenBGRA Img, Fresca;
	for (int32 K = 0; K < 60; ++K)
	{
		Q.Mover();
		ASSERT_TRUE(Ventana(Img));
	}
	ASSERT_TRUE(Stats().bSombraPartida);
	const int32 Quietas = Stats().SombrasQuietas;
	const int64 Todos = Stats().TriangulosDeSombra;

	// A still caster moves: the new still map is drawn into the other one, and no map whole: this frame's
	// is the copy of the one in use with each caster it does not hold as it is now drawn over it (the
	// moved box and the mover; the moved box still shadows where it stood too, this frame).
	const int32 Enteras = Stats().SombrasEnteras, Sobre = Stats().SombrasSobreLaAnterior;
	Q.Quieto->SetWorldLocation(FVector(-150, 60, 50));
	Q.Mover();
	ASSERT_TRUE(Ventana(Img));
	EXPECT_EQ(Stats().SombrasQuietas, Quietas + 1);
	EXPECT_TRUE(Stats().bSombraPartida);
	EXPECT_EQ(Stats().SombrasSobreLaAnterior, Sobre + 1);
	EXPECT_EQ(Stats().TriangulosDeSombraMoviles, 24);
	// The next frame's binds a copy of the new one (made as the picture was read back): the new one is used
	// from then on, the picture the whole map's.
	Q.Mover();
	ASSERT_TRUE(Ventana(Img));
	EXPECT_TRUE(Stats().bSombraPartida);
	EXPECT_EQ(Stats().SombrasSobreLaAnterior, Sobre + 1);
	EXPECT_EQ(Stats().SombrasEnteras, Enteras);
	EXPECT_EQ(Stats().TriangulosDeSombra, Todos) << "each caster counted once";
	ASSERT_TRUE(Entera(Fresca));
	EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	// Its copy made ahead, the next frames' maps are split over it again, with the same pictures. The whole
	// map's frame is a new start: the next is drawn whole (a new view), and the one after it whole too, as
	// no frame split its map to have the copy made ahead.
	auto Siguientes = [&](bool bPartida) {
		Q.Mover();
		ASSERT_TRUE(Ventana(Img));
		EXPECT_EQ(Stats().bSombraPartida, bPartida);
	};
	for (int32 K = 0; K < 3; ++K)
	{
		SCOPED_TRACE(K);
		Siguientes(false);
		Siguientes(false);
		Siguientes(true);
		EXPECT_EQ(Stats().SombrasQuietas, Quietas + 1);
		Siguientes(true);
		ASSERT_TRUE(Entera(Fresca));
		EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	}
}

// A window's step of the sun, its map split or kept: the still map of the new direction is drawn ahead
// into the other one (in parts, one a frame, where it is large), the frames keeping the direction before,
// and the frame after its last part takes the new one over a copy of it; no frame draws its map whole, and
// the picture is the whole map's. A still caster that moves meanwhile draws the still map again, and the
// step comes after it, still without a map drawn whole.
TEST(RenderTest, AWindowsStepOfTheSunKeepsItsMapSplit)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	IConsoleVariable& PorFotograma = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.QuietoPorFotograma");
	const int32 PorDefecto = PorFotograma.GetInt();
	auto Nada = [](FQuietoYMovil&) {};
	auto MoverLaQuieta = [](FQuietoYMovil& Q) { Q.Quieto->SetWorldLocation(FVector(-150, 60, 50)); };
	struct FCaso
	{
		const char* Nombre;
		void (*Cambiar)(FQuietoYMovil&);
		bool bMovil;         // one box moves every frame: the map is split; else it is kept
		int32 Triangulos;    // of the still map a frame (1: each of the two casters in a part of its own)
		int32 Fotogramas;    // drawn after the step before the picture compared
	};
	const FCaso Casos[] = {
		{"nada mas cambia", Nada, true, PorDefecto, 2},
		{"la caja quieta se mueve con el paso", MoverLaQuieta, true, PorDefecto, 12},
		{"en partes", Nada, true, 1, 7},
		{"en partes, la caja quieta se mueve con el paso", MoverLaQuieta, true, 1, 20},
		{"nada se mueve", Nada, false, PorDefecto, 2},
		{"nada se mueve, en partes", Nada, false, 1, 7},
	};
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Nombre);
		FQuietoYMovil Q;
		ASSERT_EQ(Guardar.GetInt(), 1);
		PorFotograma.Set(K.Triangulos);
		auto Ventana = [&](FImagenBGRA& Img) {
			if (K.bMovil) Q.Mover();
			return FRenderizador::Get().Dibujar(Q.E.Mundo, Q.E.Vista, nullptr, Ancho, Alto, Img, false);
		};
		FImagenBGRA Img, Fresca;
		auto Girar = [&](const FRotator& R) {
			for (AActor* A : Q.E.Mundo->GetActors())
				if (ADirectionalLight* Sol = Cast<ADirectionalLight>(A)) Sol->SetActorRotation(R);
		};
		for (int32 F = 0; F < 60; ++F) ASSERT_TRUE(Ventana(Img));
		// A map kept as it was has its casters join the still ones with a step of the sun: one before.
		if (!K.bMovil)
		{
			Girar(FRotator(-55, 10, 0));
			for (int32 F = 0; F < 10; ++F) ASSERT_TRUE(Ventana(Img));
		}
		ASSERT_TRUE(K.bMovil ? Stats().bSombraPartida : Stats().bSombraGuardada);
		const int32 Enteras = Stats().SombrasEnteras, Quietas = Stats().SombrasQuietas;
		Girar(FRotator(-50, 20, 0));
		K.Cambiar(Q);
		for (int32 F = 0; F < K.Fotogramas; ++F)
		{
			SCOPED_TRACE(F);
			ASSERT_TRUE(Ventana(Img));
			EXPECT_TRUE(Stats().bSombraPartida || Stats().bSombraGuardada);
			EXPECT_EQ(Stats().SombrasEnteras, Enteras);
			// In six parts, one a frame: not all in while a map in one would have been taken already.
			if (K.Triangulos == 1 && K.Cambiar == +Nada && F < 5) { EXPECT_EQ(Stats().SombrasQuietas, Quietas); }
		}
		EXPECT_GT(Stats().SombrasQuietas, Quietas);
		// Nothing moving, the map is kept from then on.
		if (!K.bMovil)
		{
			const FImagenBGRA Tomada = Img;
			ASSERT_TRUE(Ventana(Img));
			EXPECT_TRUE(Stats().bSombraGuardada);
			EXPECT_EQ(Img.Pixeles, Tomada.Pixeles);
		}
		Guardar.Set(0);
		ASSERT_TRUE(FRenderizador::Get().Dibujar(Q.E.Mundo, Q.E.Vista, nullptr, Ancho, Alto, Fresca, false));
		Guardar.Set(1);
		EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
	}
	PorFotograma.Set(PorDefecto);
}

// A caster that stopped moving joins the still ones with a step of the sun: steps closer together than the
// wait between two batches of casters joining kept it drawn over the still map, as a mover, for good.
TEST(RenderTest, ACasterThatStoppedJoinsTheStillOnesWithAStepOfTheSun)
{
	NECESITA_DIBUJO();
	RegistrarVariablesDeDibujo();
	FQuietoYMovil Q;
	auto Ventana = [&](FImagenBGRA& Img) { return FRenderizador::Get().Dibujar(Q.E.Mundo, Q.E.Vista, nullptr, Ancho, Alto, Img, false); };
	FImagenBGRA Img, Fresca;
	for (int32 F = 0; F < 60; ++F)
	{
		Q.Mover();
		ASSERT_TRUE(Ventana(Img));
	}
	ASSERT_TRUE(Stats().bSombraPartida);
	ASSERT_GT(Stats().TriangulosDeSombraMoviles, 0);
	// It stops; the sun steps every 20 frames, past the frames it counts as moving. The frame that takes the
	// last step draws no mover over the copy of the still map, and the map is kept after it.
	int64 Moviles = -1;
	for (int32 F = 0; F < 400; ++F)
	{
		if (F % 20 == 0)
			for (AActor* A : Q.E.Mundo->GetActors())
				if (ADirectionalLight* Sol = Cast<ADirectionalLight>(A)) Sol->SetActorRotation(FRotator(-50 - F / 20.0, 20, 0));
		ASSERT_TRUE(Ventana(Img));
		if (F > 380 && Moviles < 0 && Stats().bSombraPartida) Moviles = Stats().TriangulosDeSombraMoviles;
	}
	EXPECT_EQ(Moviles, 0);
	EXPECT_TRUE(Stats().bSombraGuardada);
	IConsoleVariable& Guardar = *IConsoleManager::Get().FindConsoleVariable("r.Sombras.Guardar");
	Guardar.Set(0);
	ASSERT_TRUE(Ventana(Fresca));
	Guardar.Set(1);
	EXPECT_EQ(Img.Pixeles, Fresca.Pixeles);
}
