// Building the static world actors: a plant, a person and a box object, the house
// on flat ground, each once per iteration on a fresh actor.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/plataforma_de_casa.h"

#include "Framework/World.h"

#include <benchmark/benchmark.h>

namespace
{
	// Times only Construir: spawning the actor beforehand and removing it afterwards happen with
	// the clock stopped, so each iteration builds on a new actor in the same world.
	void ConstruirObjeto(benchmark::State& Estado, EMulvoObjetoTipo Tipo)
	{
		UWorld* W = NewObject<UWorld>();
		for (auto _ : Estado)
		{
			Estado.PauseTiming();
			AMulvoObjetoMundo* O = W->SpawnActor<AMulvoObjetoMundo>(FVector(150, 0, 0), FRotator());
			Estado.ResumeTiming();
			O->Construir(Tipo, "Abuela", 3, "texto", 9);
			Estado.PauseTiming();
			O->Destroy();
			W->Tick(0.f);
			purgar_puntos_de_uso();
			// The clock must be running again when the iteration ends, because the next one begins
			// by pausing it.
			Estado.ResumeTiming();
		}
		delete W;
	}

	void BM_ConstruirArbol(benchmark::State& E) { ConstruirObjeto(E, EMulvoObjetoTipo::Arbol); }
	void BM_ConstruirFamiliar(benchmark::State& E) { ConstruirObjeto(E, EMulvoObjetoTipo::Familiar); }
	void BM_ConstruirParadaDeAutobus(benchmark::State& E) { ConstruirObjeto(E, EMulvoObjetoTipo::ParadaAutobus); }

	// Here one actor is spawned before the loop and built again in every iteration, so no pauses
	// are needed.
	void BM_ConstruirCasa(benchmark::State& Estado)
	{
		UWorld* W = NewObject<UWorld>();
		AMulvoCasa* C = W->SpawnActor<AMulvoCasa>(FTransform());
		const mulvo::escena::FichaDeCasa Ficha;
		// Ground height as a gently tilted plane: at X = 100, Y = 100 it gives 5 - 2 = 3.
		const auto Suelo = [](float X, float Y) { return 0.05f * X - 0.02f * Y; };
		for (auto _ : Estado) C->Construir(Ficha, 0, true, Suelo);
		delete W;
	}
}

BENCHMARK(BM_ConstruirArbol)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruirFamiliar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruirParadaDeAutobus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruirCasa)->Unit(benchmark::kMicrosecond);
