// Frame time of the offscreen renderer at 1280 x 720: rolling ground in procedural
// sections and a few thousand instanced trees under the sun, sky light and fog; and
// the real thing, the game's views at noon once their cells are in: the start, the motorway
// before its first junction and the entrance of the nearest town, with every feature at its
// default and with the costly ones turned off.
#include "Console/ConsoleManager.h"
#include "arranque.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/Canvas.h"
#include "Framework/Tickable.h"
#include "Framework/World.h"
#include "Objects/Registry.h"
#include "Platform/EstadisticasDeFotograma.h"
#include "Platform/Png.h"
#include "Platform/Tasks.h"
#include "Platform/Ticker.h"
#include "Platform/Time.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Renderer.h"
#include "Render/SkyRecords.h"
#include "Render/StaticMesh.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "../Engine/Private/Render/Sombras.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
	double Altura(double X, double Y) { return 800.0 * std::sin(X * 0.0011) * std::cos(Y * 0.0013) + 300.0 * std::sin((X + Y) * 0.004); }

	// One square of ground, N x N quads of Paso cm, with normals from the height function.
	FProcMeshSection Suelo(double X0, double Y0, int32 N, double Paso)
	{
		FProcMeshSection S;
		for (int32 J = 0; J <= N; ++J)
			for (int32 I = 0; I <= N; ++I)
			{
				const double X = X0 + I * Paso, Y = Y0 + J * Paso;
				S.Posiciones.Add({X, Y, Altura(X, Y)});
				S.Normales.Add(FVector(Altura(X - 50, Y) - Altura(X + 50, Y), Altura(X, Y - 50) - Altura(X, Y + 50), 100).GetSafeNormal());
				const float V = float(0.5 + 0.5 * std::sin(X * 0.01) * std::sin(Y * 0.012));
				S.Colores.Add(FLinearColor(0.07f + 0.05f * V, 0.2f, 0.06f, 0.8f));
			}
		for (int32 J = 0; J < N; ++J)
			for (int32 I = 0; I < N; ++I)
			{
				const int32 A = J * (N + 1) + I;
				for (int32 K : {A, A + 1, A + N + 2, A, A + N + 2, A + N + 1}) S.Indices.Add(K);
			}
		return S;
	}

	// A tree of 48 triangles: an eight-sided trunk and an eight-sided cone of leaves.
	UStaticMesh* Arbol()
	{
		FStaticMeshLOD L;
		auto Anillo = [&](double Radio, double Z, const FLinearColor& C) {
			for (int32 K = 0; K < 8; ++K)
			{
				const double A = K * PI / 4;
				L.Posiciones.Add(FVector3f(float(Radio * std::cos(A)), float(Radio * std::sin(A)), float(Z)));
				L.Normales.Add(FVector3f(float(std::cos(A)), float(std::sin(A)), 0.3f));
				L.Colores.Add(C);
			}
		};
		const FLinearColor Tronco(0.12f, 0.07f, 0.03f), Copa(0.03f, 0.12f, 0.03f);
		Anillo(25, 0, Tronco);
		Anillo(25, 300, Tronco);
		Anillo(250, 250, Copa);
		L.Posiciones.Add(FVector3f(0, 0, 1000));
		L.Normales.Add(FVector3f(0, 0, 1));
		L.Colores.Add(Copa);
		for (uint32 K = 0; K < 8; ++K)
		{
			const uint32 S = (K + 1) % 8;
			for (uint32 I : {K, S, 8 + S, K, 8 + S, 8 + K}) L.Indices.Add(I);     // trunk
			for (uint32 I : {16 + K, 16 + S, 24u}) L.Indices.Add(I);               // cone
			for (uint32 I : {16 + K, 8 + K, 16 + S}) L.Indices.Add(I);             // under the cone
			for (uint32 I : {16 + S, 8 + K, 8 + S}) L.Indices.Add(I);
		}
		UStaticMesh* M = NewObject<UStaticMesh>();
		M->AnadirLOD(std::move(L));
		M->StaticMaterials.Add(FStaticMaterial(UMaterial::GetVertexColorMaterial(), FName("Arbol")));
		return M;
	}

	struct FEscena
	{
		UWorld* Mundo = NewObject<UWorld>();
		UCanvas* Lienzo = NewObject<UCanvas>();
		FVistaDeCamara Vista;
		int32 Triangulos = 0;
		FEscena()
		{
			Mundo->IniciarJuego(AGameModeBase::StaticClass());
			Mundo->SpawnActor<ADirectionalLight>(FVector(), FRotator(-50, 30, 0))->GetLightComponent()->SetIntensity(8.f);
			Mundo->SpawnActor<ASkyLight>()->GetLightComponent()->SetIntensity(2.5f);
			AExponentialHeightFog* Niebla = Mundo->SpawnActor<AExponentialHeightFog>();
			Niebla->GetComponent()->SetFogDensity(0.0003f);
			Niebla->GetComponent()->SetFogInscatteringColor(FLinearColor(0.42f, 0.52f, 0.68f));

			// 4 x 4 sections of 100 x 100 quads, 2.4 km across: 320,000 triangles.
			AActor* A = Mundo->SpawnActor<AActor>();
			UProceduralMeshComponent* P = NewObject<UProceduralMeshComponent>(A);
			A->AnotarComponente(P);
			A->SetRootComponent(P);
			P->RegisterComponent();
			P->SetMaterial(0, UMaterial::GetVertexColorMaterial());
			for (int32 K = 0; K < 16; ++K)
			{
				P->CrearSeccion(K, Suelo(-120000 + (K % 4) * 60000, -120000 + (K / 4) * 60000, 100, 600));
				P->SetMaterial(K, UMaterial::GetVertexColorMaterial());
				Triangulos += P->GetProcMeshSection(K)->Indices.Num() / 3;
			}

			// 4,000 trees on a jittered grid in front of the camera.
			UHierarchicalInstancedStaticMeshComponent* I = NewObject<UHierarchicalInstancedStaticMeshComponent>(A);
			A->AnotarComponente(I);
			I->SetupAttachment(P);
			I->RegisterComponent();
			UStaticMesh* M = Arbol();
			I->SetStaticMesh(M);
			for (int32 K = 0; K < 4000; ++K)
			{
				const double X = 2000 + (K % 50) * 1600 + std::fmod(K * 733.0, 900.0), Y = -40000 + (K / 50) * 1000 + std::fmod(K * 377.0, 700.0);
				I->AddInstance(FTransform(FRotator(0, K * 37.0, 0), FVector(X, Y, Altura(X, Y)), FVector(0.8 + std::fmod(K * 0.13, 0.5))), true);
			}
			Triangulos += I->GetInstanceCount() * M->GetLOD(0)->NumTriangulos();

			Vista.Posicion = FVector(0, 0, Altura(0, 0) + 3000);
			Vista.Rotacion = FRotator(-12, 0, 0);
			Lienzo->Init(1280, 720);
			Lienzo->DrawTile(20, 20, 400, 60, FLinearColor(0, 0, 0, 0.5f));
			Lienzo->DrawText("Mulvo, 3 de junio de 1996, 12:00", FLinearColor::White, 32, 32, 1.5f, true);
		}
		~FEscena() { delete Mundo; }
	};

	void BM_FotogramaDe1280x720(benchmark::State& State)
	{
		if (!FRenderizador::Get().Disponible())
		{
			State.SkipWithError("no se puede dibujar en esta maquina");
			return;
		}
		FEscena E;
		FImagenBGRA Img;
		FRenderizador::Get().Dibujar(E.Mundo, E.Vista, E.Lienzo, 1280, 720, Img); // uploads
		for (auto _ : State)
		{
			FRenderizador::Get().Dibujar(E.Mundo, E.Vista, E.Lienzo, 1280, 720, Img);
			benchmark::DoNotOptimize(Img.Pixeles.GetData());
		}
		State.counters["triangulos"] = E.Triangulos;
	}
	BENCHMARK(BM_FotogramaDe1280x720)->Unit(benchmark::kMillisecond);

	// The first frame, when everything is uploaded.
	void BM_PrimerFotograma(benchmark::State& State)
	{
		if (!FRenderizador::Get().Disponible())
		{
			State.SkipWithError("no se puede dibujar en esta maquina");
			return;
		}
		for (auto _ : State)
		{
			State.PauseTiming();
			FEscena* E = new FEscena;
			State.ResumeTiming();
			FImagenBGRA Img;
			FRenderizador::Get().Dibujar(E->Mundo, E->Vista, E->Lienzo, 1280, 720, Img);
			State.PauseTiming();
			delete E;
			State.ResumeTiming();
		}
	}
	BENCHMARK(BM_PrimerFotograma)->Unit(benchmark::kMillisecond);

	// The sun's walk over the clusters of a field of 200 x 200 instances of a box of two LODs, as the
	// map's digest walks it every frame from a still camera: Arg 0 takes every box it visits into the
	// world each time, 1 reads those the view's walk keeps in the component's entry.
	void BM_TramosEnSombraDeUnCampo(benchmark::State& State)
	{
		if (!FRenderizador::Get().Disponible())
		{
			State.SkipWithError("no se puede dibujar en esta maquina");
			return;
		}
		UWorld* Mundo = NewObject<UWorld>();
		UStaticMesh* Malla = NewObject<UStaticMesh>();
		for (const int32 Veces : {40, 3})
		{
			FStaticMeshLOD L;
			for (int32 K = 0; K < 8; ++K) L.Posiciones.Add(FVector3f((K & 1 ? 50 : -50), (K & 2 ? 50 : -50), (K & 4 ? 50 : -50)));
			for (int32 V = 0; V < Veces; ++V)
				for (uint32 I : {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3}) L.Indices.Add(I);
			Malla->AnadirLOD(std::move(L));
		}
		Malla->SetScreenSize(1, 0.05f);
		AActor* A = Mundo->SpawnActor<AActor>();
		UHierarchicalInstancedStaticMeshComponent* C = NewObject<UHierarchicalInstancedStaticMeshComponent>(A);
		A->AnotarComponente(C);
		A->SetRootComponent(C);
		C->RegisterComponent();
		C->SetStaticMesh(Malla);
		for (int32 X = 0; X < 200; ++X)
			for (int32 Y = 0; Y < 200; ++Y)
				C->AddInstance(FTransform(FRotator(0, X * 7.0 + Y, 0), FVector(X * 300.0, Y * 300.0, (X * Y) % 7 * 10.0), FVector(0.8 + 0.02 * ((X + Y) % 10))));
		FVistaDeCamara V;
		V.Posicion = FVector(30000, 30000, 400);
		V.Rotacion = FRotator(-5, 30, 0);
		const FCamaraDeDibujo Cam = HacerCamara(V, 1280, 720);
		FSombraDelSol Sombra;
		if (!Sombra.Preparar(FVector(0.3, -0.4, 0.8), Cam, 10000.f, 1024, false))
		{
			State.SkipWithError("sin mapa del sol");
			return;
		}
		const FTransform T(FVector(-1000, 500, 0));
		FCajasDeGruposEnElMundo Guardadas;
		TArray<FTramoDeInstancias> Tramos;
		const bool bGuardadas = State.range(0) == 1;
		for (auto _ : State)
		{
			TramosEnSombra(C->GetGrupos(), T, Sombra, Cam, 20000, *Malla, Tramos, &C->GetInstances(), bGuardadas ? &Guardadas : nullptr, 1);
			benchmark::DoNotOptimize(Tramos.GetData());
		}
		State.counters["tramos"] = Tramos.Num();
		Sombra.Terminar();
		delete Mundo;
	}
	BENCHMARK(BM_TramosEnSombraDeUnCampo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}

namespace
{
	// The CPU time of every thread of the process so far, in ms.
	double CpuDelProceso()
	{
		timespec T{};
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
		return double(T.tv_sec) * 1e3 + double(T.tv_nsec) * 1e-6;
	}

	// One step of the world as the runner makes it without a window: what the last one started
	// finished first, then the fixed step on the virtual clock, so that work budgets in
	// milliseconds do the same work however loaded the machine is.
	void Fotograma(UWorld* Mundo)
	{
		constexpr double Paso = 1.0 / 60.0;
		FPoolDeTareas& Pool = FPoolDeTareas::Get();
		Pool.EsperarTodas();
		FApp::SetDeltaTime(Paso);
		Pool.EjecutarColaDelHiloDeJuego();
		Mundo->Tick(float(Paso));
		FTickableGameObject::TickObjects(float(Paso));
		FTSTicker::GetCoreTicker().Tick(float(Paso));
		FRelojDePlataforma::AvanzarVirtual(Paso);
	}

	// The clocks and the C generator of a fixed-step run of the runner with its default seed,
	// for as long as the case builds its world: the same binary then draws the same world every run.
	struct FRelojDeEjecucionFija
	{
		FRelojDeEjecucionFija()
		{
			FApp::SetSemillaDeEjecucion(0);
			FRelojDePlataforma::UsarVirtual(0.0);
			std::srand(0u);
			FDateTime::FijarBaseVirtual({1996, 6, 3, 8, 0, 0});
		}
		~FRelojDeEjecucionFija() { FRelojDePlataforma::UsarReal(); }
	};

	// Frames until a streaming pass has run since the move and nothing it wanted is still on
	// its way: cells built and installed, their plants placed. Then a second more, as a player waits.
	void HastaLaPrimeraPasadaCompleta(UWorld* Mundo)
	{
		AMulvoPrimeraEscenaGameMode* G = Cast<AMulvoPrimeraEscenaGameMode>(Mundo->GetAuthGameMode());
		const int64 Pasada = G ? G->PasadasDeCeldas : 0;
		for (int32 F = 0; F < 6000 && G; ++F)
		{
			Fotograma(Mundo);
			const bool bPlantas = !G->Vegetacion || G->Vegetacion->GetPendientes().IsEmpty();
			if (G->PasadasDeCeldas > Pasada && G->CeldasPendientes == 0 && G->CeldasEnConstruccion.IsEmpty() && bPlantas) break;
		}
		for (int32 F = 0; F < 60; ++F) Fotograma(Mundo);
		FPoolDeTareas::Get().EsperarTodas();
	}

	// A digest of a picture (FNV-1a): two runs or two binaries drew the same picture when their digests agree.
	uint64 HuellaDeImagen(const FImagenBGRA& Img)
	{
		uint64 H = 14695981039346656037ull;
		for (const uint8 B : Img.Pixeles) H = (H ^ B) * 1099511628211ull;
		return H;
	}

	// What each kind of mesh costs in one more picture of the view, to the log of the run.
	void EscribirDesglose(const char* Caso, UWorld* Mundo, const FVistaDeCamara& Vista)
	{
		static TSet<FString> Escritos; // once a case, however often the library runs it
		if (Escritos.Contains(Caso)) return;
		Escritos.Add(Caso);
		FImagenBGRA Img;
		FRenderizador::Get().DesglosarPorClase(true);
		// Counting each draw's pixels makes the driver build its code for every program and state anew:
		// the first such picture pays that to the first kinds it draws, the second is the one written.
		for (int32 Vez = 0; Vez < 2; ++Vez) FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 1280, 720, Img);
		FRenderizador::Get().DesglosarPorClase(false);
		std::fprintf(stderr, "%s, por clase (ms, ms de CPU de todos los hilos, llamadas, instancias, tarjetas, triangulos, pixeles sombreados):\n", Caso);
		for (const FRenderizador::FCosteDeClase& K : FRenderizador::Get().Desglose())
			std::fprintf(stderr, "  %-34s %7.2f %7.2f %5d %7lld %7lld %9lld %9lld\n", *K.Clase, K.Milisegundos, K.MilisegundosDeCpu, K.Llamadas, (long long)K.Instancias,
			             (long long)K.Tarjetas, (long long)K.Triangulos, (long long)K.Fragmentos);
	}

	// The game mode started as the runner starts it at noon, taken where the case says, and the
	// frame of the player's view once the cells around are in. Arg 0: every feature at its
	// default; 1: without the sun's shadow; 2: without shadow and local lights; 3: the shadow
	// map at 2048 texels over 150 m instead of 1024 over 100 m; 4: its edge read with four taps instead of one;
	// 5: the sun's map drawn afresh every frame, as while the view or anything in the map moves;
	// 6: the picture handed to the rasteriser whole at its end instead of in parts; 7: draws of few large
	// triangles drawn into depth alone first (256 pixels a triangle); 8: what never moves drawn component by component, not merged; 9: the
	// picture drawn in four vertical strips at once, on four threads and contexts; 10: as a window's frames that
	// wait for the rasteriser's threads draw it (large two-sided draws into depth first).
	void VistaReal(benchmark::State& State, const char* Caso, void (*Ir)(AMulvoPrimeraEscenaGameMode&))
	{
		if (!FRenderizador::Get().Disponible())
		{
			State.SkipWithError("no se puede dibujar en esta maquina");
			return;
		}
		FCalidadDeDibujo& Calidad = FRenderizador::Get().Calidad();
		const FCalidadDeDibujo Antes = Calidad;
		if (State.range(0) == 1 || State.range(0) == 2) Calidad.DistanciaDeSombra = 0.f;
		if (State.range(0) == 2) Calidad.LucesLocales = 0;
		if (State.range(0) == 3) Calidad.ResolucionDeSombra = 2048, Calidad.DistanciaDeSombra = 15000.f;
		if (State.range(0) == 4) Calidad.MuestrasDeSombra = 4;
		if (State.range(0) == 5) Calidad.bGuardarSombra = false;
		if (State.range(0) == 6) Calidad.PartesDeLaImagen = 1;
		if (State.range(0) == 7) Calidad.PixelesPorTrianguloDelPrepaso = 256.f;
		if (State.range(0) == 8) Calidad.bJuntarFijos = false;
		if (State.range(0) == 9) Calidad.FranjasDeLaImagen = 4;
		FRenderizador::Get().PonerLlenadoLento(State.range(0) == 10);
		mulvo::arranque::RegistrarTodo();
		FLog::SilenciarSalida(true);
		const FRelojDeEjecucionFija Reloj;
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput("mulvo.Hora 12", Salida, Mundo);
		HastaLaPrimeraPasadaCompleta(Mundo);
		if (AMulvoPrimeraEscenaGameMode* G = Cast<AMulvoPrimeraEscenaGameMode>(Mundo->GetAuthGameMode()); G && Ir)
		{
			Ir(*G);
			HastaLaPrimeraPasadaCompleta(Mundo);
		}
		const FVistaDeCamara Vista = FRenderizador::VistaDelJugador(Mundo);
		FImagenBGRA Img;
		FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 1280, 720, Img); // uploads and bakes
		const double CpuAntes = CpuDelProceso();
		const int32 RedibujadasAntes = FRenderizador::Get().Estadisticas().Redibujadas;
		double Mejor = 1e30;
		double Etapas[4] = {};
		for (auto _ : State)
		{
			const auto T0 = std::chrono::steady_clock::now();
			FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 1280, 720, Img);
			benchmark::DoNotOptimize(Img.Pixeles.GetData());
			Mejor = std::min(Mejor, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count());
			const FRenderizador::FEstadisticas E = FRenderizador::Get().Estadisticas();
			Etapas[0] += E.MsAntesDeLaImagen;
			Etapas[1] += E.MsDeLaImagen;
			Etapas[2] += E.CpuDeLaImagen;
			Etapas[3] += E.MsHastaLaLectura;
		}
		// Where a frame's time goes on the drawing thread (means): the gathering and the sun's map; the
		// picture's walk, on the clock and in that thread's CPU; from the walk's end to the picture read
		// back (mostly the wait for the rasteriser's threads).
		const double Vueltas = double(std::max<int64_t>(State.iterations(), 1));
		State.counters["antes_ms"] = Etapas[0] / Vueltas;
		State.counters["imagen_ms"] = Etapas[1] / Vueltas;
		State.counters["imagen_cpu_ms"] = Etapas[2] / Vueltas;
		State.counters["hasta_la_lectura_ms"] = Etapas[3] / Vueltas;
		// The fastest frame: on a machine others load, the nearest to what the frame costs alone.
		State.counters["mejor_ms"] = Mejor;
		// Every thread's CPU a frame, the rasteriser's included: what the frame costs a loaded machine.
		State.counters["cpu_total_ms"] = (CpuDelProceso() - CpuAntes) / double(std::max<int64_t>(State.iterations(), 1));
		const FRenderizador::FEstadisticas E = FRenderizador::Get().Estadisticas();
		State.counters["llamadas"] = E.Llamadas;
		State.counters["instancias"] = double(E.Instancias);
		State.counters["tarjetas"] = double(E.Tarjetas);
		State.counters["triangulos"] = double(E.Triangulos);
		State.counters["ocultos"] = E.Ocultos;
		State.counters["prepasos"] = E.Prepasos;
		// Frames of the run drawn twice: something occlusion had left out showed after all.
		State.counters["redibujadas"] = E.Redibujadas - RedibujadasAntes;
		State.counters["sombra_llamadas"] = E.LlamadasDeSombra;
		State.counters["sombra_triangulos"] = double(E.TriangulosDeSombra);
		State.counters["sombra_guardada"] = E.bSombraGuardada ? 1 : 0; // the map was kept from the frame before
		State.counters["luces"] = E.Luces;
		State.counters["translucidas"] = E.Translucidas;
		// Case 10 draws the same picture as a window's frames draw it otherwise: the pixels that differ
		// from the same frame drawn so, to the log.
		if (State.range(0) == 10)
		{
			FImagenBGRA Otra;
			FRenderizador::Get().PonerLlenadoLento(false);
			FRenderizador::Get().Dibujar(Mundo, Vista, nullptr, 1280, 720, Otra);
			int64 Distintos = 0;
			for (int32 I = 0; I + 3 < Img.Pixeles.Num() && I + 3 < Otra.Pixeles.Num(); I += 4)
				Distintos += Img.Pixeles[I] != Otra.Pixeles[I] || Img.Pixeles[I + 1] != Otra.Pixeles[I + 1] || Img.Pixeles[I + 2] != Otra.Pixeles[I + 2];
			std::fprintf(stderr, "%s/10: %lld pixeles distintos sin esperar al relleno\n", Caso, (long long)Distintos);
			FRenderizador::Get().PonerLlenadoLento(true);
		}
		// The picture's digest and the world's size, to the log: what a before/after pair compares.
		std::fprintf(stderr, "%s/%lld: imagen %016llx, %lld instancias, %lld triangulos\n", Caso, (long long)State.range(0),
		             (unsigned long long)HuellaDeImagen(Img), (long long)E.Instancias, (long long)E.Triangulos);
		// MULVO_BANCO_IMAGENES=<folder>: the case's picture there, to look at or compare.
		if (const char* Carpeta = std::getenv("MULVO_BANCO_IMAGENES"))
		{
			FString Nombre = FString(Caso).Replace(" ", "_");
			FPng::Guardar(FString::Printf("%s/%s-%lld.png", Carpeta, *Nombre, (long long)State.range(0)), Img.Pixeles.GetData(), Img.Ancho, Img.Alto);
		}
		EscribirDesglose(Caso, Mundo, Vista);
		Mundo->TerminarJuego();
		delete Mundo;
		Calidad = Antes;
		FRenderizador::Get().PonerLlenadoLento(false);
	}

	void BM_VistaDelInicio(benchmark::State& State) { VistaReal(State, "Inicio", nullptr); }
	// As mulvo.IrAlEnlace 0 and mulvo.IrAMunicipio take the player.
	void BM_VistaDelEnlace(benchmark::State& State)
	{
		VistaReal(State, "Enlace 0", [](AMulvoPrimeraEscenaGameMode& G) { G.IrAlEnlace(0); });
	}
	void BM_VistaDelMunicipio(benchmark::State& State)
	{
		VistaReal(State, "Municipio", [](AMulvoPrimeraEscenaGameMode& G) { G.IrAMunicipio(0, 300); });
	}
	// A fixed number of frames: the library would otherwise build the world once more only to time one frame.
	BENCHMARK(BM_VistaDelInicio)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_VistaDelEnlace)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_VistaDelMunicipio)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);
}
