// The resident memory of a long trip: the game as the headless runner steps it (modules, Slate,
// the first-scene game mode, its controller and HUD drawn on a canvas each frame, the workers
// waited for between frames), the player taken every 60 frames 0.5 to 10 km on into new ground
// (mostly eastwards, so the trip does not come back over its own track). Reports the resident
// memory (VmRSS) at frame 4,000 and at the end, its growth between them, and the peak (VmHWM), in
// MiB; the heap's live data at those frames, and its trend from frame 4,000 on in KiB a jump (read
// just before each jump); lists the resident memory and the live data every 1,000 frames on
// standard error. A bounded world keeps the
// end within a few percent of frame 4,000 however long the trip.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/Canvas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/GameFramework.h"
#include "Framework/Tickable.h"
#include "Framework/World.h"
#include "Objects/Registry.h"
#include "Platform/Memoria.h"
#include "Platform/Tasks.h"
#include "Platform/Ticker.h"
#include "Platform/Time.h"
#include "Slate/Aplicacion.h"
#include "Slate/MoviePlayer.h"
#include "arranque.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
	double Mib(int64 Bytes) { return double(Bytes) / (1024.0 * 1024.0); }

	// The least-squares slope of V over its index; 0 for fewer than two values.
	double Pendiente(const std::vector<double>& V)
	{
		const double N = double(V.size());
		if (V.size() < 2) return 0.0;
		double Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
		for (size_t I = 0; I < V.size(); ++I) Sx += double(I), Sy += V[I], Sxx += double(I) * double(I), Sxy += double(I) * V[I];
		return (N * Sxy - Sx * Sy) / (N * Sxx - Sx * Sx);
	}

	// A fixed sequence of jumps: 0.5 to 10 km, within 70 degrees either side of east.
	struct FSaltos
	{
		uint64 Estado = 0x9e3779b97f4a7c15ull;
		double Siguiente()
		{
			Estado = Estado * 6364136223846793005ull + 1442695040888963407ull;
			return double(Estado >> 11) / double(1ull << 53);
		}
		void Salto(double& Dx, double& Dy)
		{
			const double D = 500000.0 + Siguiente() * 9500000.0, A = (Siguiente() * 2.0 - 1.0) * 70.0 * 3.14159265358979 / 180.0;
			Dx = D * std::cos(A), Dy = D * std::sin(A);
		}
	};
}

static void BM_ViajeLargo(benchmark::State& S)
{
	const int64 Fotogramas = S.range(0);
	mulvo::arranque::RegistrarTodo();
	FLog::SilenciarSalida(true);
	FRelojDePlataforma::UsarVirtual(0.0);
	FDateTime::FijarBaseVirtual({1996, 6, 3, 8, 0, 0});
	CrearReproductorDePeliculas();
	FModuleManager::Get().CargarTodos();
	FSlateApplication::Create();
	for (auto _ : S)
	{
		UWorld* Mundo = NewObject<UWorld>(nullptr, FName("PrimeraEscena"));
		Mundo->IniciarJuego(LoadClassPorRuta("/Script/MulvoWorld.MulvoPrimeraEscenaGameMode", AGameModeBase::StaticClass()));
		auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		APlayerController* PC = Mundo->GetFirstPlayerController();
		UCanvas* Lienzo = NewObject<UCanvas>();
		FPoolDeTareas& Pool = FPoolDeTareas::Get();
		const float Paso = 1.f / 60.f;
		FSaltos Saltos;
		FMulvoGlobalCoord Destino = FMulvoGlobalCoord::DesdeVectorLocal(PC->GetPawn()->GetActorLocation(), Modo->Origen);
		double En4000 = 0.0;
		double EnUso4000 = 0.0;
		// The live data just before each jump from frame 4,000 on, for its trend per jump.
		std::vector<double> AntesDelSalto;
		std::fprintf(stderr, "BM_ViajeLargo/%lld: resident MiB (and of it the heap's live data) every 1,000 frames:", (long long)Fotogramas);
		for (int64 F = 0; F < Fotogramas; ++F)
		{
			Pool.EsperarTodas();
			if (F >= 4000 && F % 60 == 0) AntesDelSalto.push_back(Mib(FMemoriaDelProceso::Monton().EnUso));
			if (F > 0 && F % 60 == 0)
				if (APawn* Peon = PC->GetPawn())
				{
					double Dx = 0, Dy = 0;
					Saltos.Salto(Dx, Dy);
					Destino = FMulvoGlobalCoord(Destino.XMm + int64(std::llround(Dx)), Destino.YMm + int64(std::llround(Dy)), Destino.ZMm);
					const FVector L = Destino.AVectorLocal(Modo->Origen);
					FVector P(L.X, L.Y, 0.0);
					P.Z = Modo->AlturaDelSuelo(P) + 120.0;
					Peon->SetActorLocation(P);
				}
			Pool.EjecutarColaDelHiloDeJuego();
			Mundo->Tick(Paso);
			FTickableGameObject::TickObjects(Paso);
			FTSTicker::GetCoreTicker().Tick(Paso);
			if (AHUD* Hud = PC->GetHUD()) Hud->DibujarFotograma(Lienzo);
			FRelojDePlataforma::AvanzarVirtual(Paso);
			if ((F + 1) % 1000 == 0)
			{
				const double Rss = Mib(FMemoriaDelProceso::Residente()), EnUso = Mib(FMemoriaDelProceso::Monton().EnUso);
				if (F + 1 == 4000) En4000 = Rss, EnUso4000 = EnUso;
				std::fprintf(stderr, " %.0f (%.0f)", Rss, EnUso);
			}
		}
		std::fprintf(stderr, "\n");
		Pool.EsperarTodas();
		const double Fin = Mib(FMemoriaDelProceso::Residente());
		S.counters["rss_4000_mib"] = En4000;
		S.counters["rss_fin_mib"] = Fin;
		S.counters["crecimiento_desde_4000"] = En4000 > 0.0 ? Fin / En4000 - 1.0 : 0.0;
		S.counters["en_uso_4000_mib"] = EnUso4000;
		S.counters["en_uso_fin_mib"] = Mib(FMemoriaDelProceso::Monton().EnUso);
		S.counters["en_uso_kib_por_salto"] = 1024.0 * Pendiente(AntesDelSalto);
		S.counters["rss_pico_mib"] = Mib(FMemoriaDelProceso::PicoResidente());
		S.counters["rebases"] = Modo->Rebases;
		// For a heap profiler: end here, so that what the trip held is what it reports as not freed.
		if (std::getenv("VIAJE_SIN_CIERRE")) std::exit(0);
		Mundo->TerminarJuego();
		delete Mundo;
	}
}
// The long trip (333 jumps) and the short one whose peak is what a player meets in the first minute.
BENCHMARK(BM_ViajeLargo)->Arg(1200)->Arg(3000)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);
