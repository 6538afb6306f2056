// The game mode: how long the world takes to start (up to its first complete cell
// pass), and the frame time while the player drives at 120 km/h with the cells
// streaming around them on the worker threads.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Platform/Tasks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
	UWorld* Arrancar()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		return Mundo;
	}

	void Cerrar(UWorld* Mundo)
	{
		FPoolDeTareas::Get().EsperarTodas();
		Mundo->TerminarJuego();
		delete Mundo;
	}
}

static void BM_ArranqueDelMundo(benchmark::State& S)
{
	FLog::SilenciarSalida(true);
	for (auto _ : S)
	{
		UWorld* Mundo = Arrancar();
		S.PauseTiming();
		Cerrar(Mundo);
		S.ResumeTiming();
	}
}
BENCHMARK(BM_ArranqueDelMundo)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of 1/60 s per iteration; the pawn keeps 33.33 m/s eastwards.
static void BM_FotogramaA120(benchmark::State& S)
{
	FLog::SilenciarSalida(true);
	UWorld* Mundo = Arrancar();
	auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	APawn* Peon = Mundo->GetFirstPlayerController()->GetPawn();
	constexpr float Paso = 1.f / 60.f;
	constexpr double Velocidad = 3333.3; // engine units per second
	// Carried by the benchmark, as a vehicle carries it: the walker's own movement stands still.
	UCharacterMovementComponent* Movimiento = Cast<ACharacter>(Peon)->GetCharacterMovement();
	Movimiento->SetMovementMode(MOVE_None);
	Movimiento->Velocity = FVector(Velocidad, 0, 0);
	std::vector<double> Tiempos;
	Tiempos.reserve(size_t(S.max_iterations));
	float RelojDePasada = 0.f;
	// The first frame places the grass around the start point: part of the start, behind the loading screen.
	Mundo->Tick(Paso);
	for (auto _ : S)
	{
		const auto T0 = std::chrono::steady_clock::now();
		Peon->SetActorLocation(Peon->GetActorLocation() + FVector(Velocidad * Paso, 0, 0));
		Mundo->Tick(Paso);
		// Without the ground actor the frame does not stream by itself: run the pass it would run.
		RelojDePasada += Paso;
		if (!Modo->Terreno && RelojDePasada >= 0.25f)
		{
			RelojDePasada = 0.f;
			const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
			Modo->ActualizarCeldasAlrededor(P, 33333, 0, Peon);
		}
		Tiempos.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count());
	}
	std::sort(Tiempos.begin(), Tiempos.end());
	if (!Tiempos.empty())
	{
		S.counters["mediana_ms"] = Tiempos[Tiempos.size() / 2];
		S.counters["p99_ms"] = Tiempos[std::min(Tiempos.size() - 1, Tiempos.size() * 99 / 100)];
		S.counters["max_ms"] = Tiempos.back();
	}
	S.counters["rebases"] = Modo->Rebases;
	Cerrar(Mundo);
}
// 7,200 frames: two minutes of driving, 4 km, across the first origin move.
BENCHMARK(BM_FotogramaA120)->Unit(benchmark::kMillisecond)->Iterations(7200);
