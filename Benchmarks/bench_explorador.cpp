// The walking player: one step of the walker (its movement against the collision of the
// 7 x 7 start cells, ground and vegetation, and its own per-frame work) while it runs
// across the start area, median and worst; and one probe of an obstacle in front.
#include "Explorador/MulvoExplorador.h"
#include "Cuerpos/comandos_de_actores.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Platform/Tasks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace
{
	struct FMundo
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoExplorador* Explorador = nullptr;
		FMundo()
		{
			FLog::SilenciarSalida(true);
			Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
			FPoolDeTareas::Get().EsperarTodas();
			Explorador = Cast<AMulvoExplorador>(static_cast<UObject*>(Mundo->GetFirstPlayerController()->GetPawn()));
			// Down on the ground first.
			for (int32 I = 0; I < 120; ++I) Mundo->Tick(1.f / 60.f);
		}
		~FMundo()
		{
			FPoolDeTareas::Get().EsperarTodas();
			Mundo->TerminarJuego();
			delete Mundo;
		}
		void Comando(const char* Nombre, std::initializer_list<const char*> Args)
		{
			TArray<FString> A;
			for (const char* P : Args) A.Add(P);
			for (const auto& F : mulvo::consola::ComandosDeActores())
				if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(A, Mundo);
		}
	};
}

// One walker step per iteration: running forward at 650 cm/s over the real ground.
static void BM_PasoDelExplorador(benchmark::State& S)
{
	FMundo M;
	M.Explorador->CarreraForzada = 1e6f;
	const FVector Inicio = M.Explorador->GetActorLocation();
	std::vector<double> Tiempos;
	Tiempos.reserve(size_t(S.max_iterations));
	for (auto _ : S)
	{
		const auto T0 = std::chrono::steady_clock::now();
		M.Explorador->Tick(1.f / 60.f);
		Tiempos.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count());
	}
	std::sort(Tiempos.begin(), Tiempos.end());
	if (!Tiempos.empty())
	{
		S.counters["mediana_ms"] = Tiempos[Tiempos.size() / 2];
		S.counters["max_ms"] = Tiempos.back();
	}
	S.counters["recorrido_m"] = FVector::Dist2D(M.Explorador->GetActorLocation(), Inicio) / 100.0;
	S.counters["andando"] = M.Explorador->GetCharacterMovement()->IsMovingOnGround() ? 1 : 0;
}
// 1,200 steps: 20 s of running, about 130 m.
BENCHMARK(BM_PasoDelExplorador)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// A step standing still, for the floor checks alone.
static void BM_PasoDelExploradorQuieto(benchmark::State& S)
{
	FMundo M;
	for (auto _ : S) M.Explorador->Tick(1.f / 60.f);
}
BENCHMARK(BM_PasoDelExploradorQuieto)->Unit(benchmark::kMicrosecond);

// The obstacle probe before a vault: a block 100 cm high in front, on the start ground.
static void BM_ProbarObstaculo(benchmark::State& S)
{
	FMundo M;
	M.Comando("mulvo.Obstaculo", {"100", "15"});
	mulvo::escena::MedidaDeObstaculo Medida;
	FVector Borde, Delante;
	for (auto _ : S) benchmark::DoNotOptimize(M.Explorador->ProbarObstaculo(Medida, Borde, Delante));
	S.counters["alto_cm"] = Medida.Alto;
}
BENCHMARK(BM_ProbarObstaculo)->Unit(benchmark::kMicrosecond);
