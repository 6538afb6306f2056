// The towns pass at the start of a game: the two towns near the start point are new, so
// both are spawned and their meshes built (on the workers, waited for); then the same
// pass once a second with nothing due.
#include "Actores/MulvoMunicipio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Platform/Tasks.h"

#include <benchmark/benchmark.h>

namespace
{
	struct Mundo
	{
		UWorld* W = nullptr;
		AMulvoPrimeraEscenaGameMode* Modo = nullptr;
		Mundo()
		{
			FLog::SilenciarSalida(true);
			W = NewObject<UWorld>();
			W->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
			Modo = W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		}
		~Mundo()
		{
			FPoolDeTareas::Get().EsperarTodas();
			W->TerminarJuego();
			delete W;
		}
		FMulvoGlobalCoord Jugador() const
		{
			return FMulvoGlobalCoord::DesdeVectorLocal(W->GetFirstPlayerController()->GetPawn()->GetActorLocation(), Modo->Origen);
		}
		// Drops the towns so that the next pass finds them new.
		void Olvidar()
		{
			for (auto& [Clave, A] : Modo->MunicipiosVistos)
				if (A) A->Destroy();
			Modo->MunicipiosVistos.clear();
			Modo->AlturasPorMunicipio.clear();
			W->Tick(0.f);
		}
	};
}

static void BM_MunicipiosAlEmpezar(benchmark::State& S)
{
	Mundo M;
	const FMulvoGlobalCoord P = M.Jugador();
	int32 Montados = 0;
	for (auto _ : S)
	{
		M.Modo->ActualizarMunicipios(P);
		M.Modo->InstalarMunicipiosConstruidos(true);
		S.PauseTiming();
		Montados = M.Modo->MunicipiosVistos.Num();
		M.Olvidar();
		S.ResumeTiming();
	}
	S.counters["municipios"] = double(Montados);
}
BENCHMARK(BM_MunicipiosAlEmpezar)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game thread's share of the same pass: the builds are left running on the workers.
static void BM_MunicipiosAlEmpezarEnElHiloDeJuego(benchmark::State& S)
{
	Mundo M;
	const FMulvoGlobalCoord P = M.Jugador();
	for (auto _ : S)
	{
		M.Modo->ActualizarMunicipios(P);
		S.PauseTiming();
		M.Modo->InstalarMunicipiosConstruidos(true);
		M.Olvidar();
		S.ResumeTiming();
	}
}
BENCHMARK(BM_MunicipiosAlEmpezarEnElHiloDeJuego)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_MunicipiosSinNadaPendiente(benchmark::State& S)
{
	Mundo M;
	const FMulvoGlobalCoord P = M.Jugador();
	M.Modo->ActualizarMunicipios(P);
	M.Modo->InstalarMunicipiosConstruidos(true);
	for (auto _ : S)
	{
		M.Modo->ActualizarMunicipios(P);
		M.Modo->InstalarMunicipiosConstruidos(false);
	}
	S.counters["municipios"] = double(M.Modo->MunicipiosVistos.Num());
}
BENCHMARK(BM_MunicipiosSinNadaPendiente)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
