// The minimap and the map sheet as the HUD draws them in the start village, on a recording
// canvas. The minimap frame in town (roads, markers, rim) and in open country (with relief
// from a warm cache); the sheet at 1920 x 1080 while panning, with 40,000 explored cells so
// that the fog is rebuilt every frame. Targets: a minimap frame under 0.5 ms, a sheet frame
// under 4 ms. The label placement of a dense zoom (600 candidates, under 1 ms) and a messages
// tab frame with a full history of 120 entries (under 0.5 ms).
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/objetivos_del_dia.h"
#include "MulvoHudPrimeraEscena.h"
#include "Platform/Time.h"

#include "comun/hud_de_banco.h"
#include "rotulos_de_la_carta.h"

#include <benchmark/benchmark.h>

namespace
{
	struct FEscena : FHudDeBanco
	{
		FEscena() { PasarLaPreparacion(); }
	};

	FEscena& Escena()
	{
		static FEscena E;
		return E;
	}

	void Minimapa(benchmark::State& S, uint8 Situacion)
	{
		FEscena& E = Escena();
		E.PC->SituacionDelHud = Situacion;
		E.Lienzo->Init(1280, 720);
		E.Hud->Canvas = E.Lienzo;
		for (auto _ : S)
		{
			E.Lienzo->EmpezarFotograma();
			E.Hud->DibujarMinimapa(1280, 720, *E.PC);
		}
		S.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		S.counters["tramos"] = double(Cast<AMulvoPrimeraEscenaGameMode>(E.Mundo->GetAuthGameMode())->TramosCercanos.size());
		E.PC->SituacionDelHud = 0;
	}

	void BM_MinimapaEnElPueblo(benchmark::State& S) { Minimapa(S, 0); }
	void BM_MinimapaEnElMonte(benchmark::State& S) { Minimapa(S, 1); }

	void BM_CartaPanoramica(benchmark::State& S)
	{
		FEscena& E = Escena();
		auto* Modo = Cast<AMulvoPrimeraEscenaGameMode>(E.Mundo->GetAuthGameMode());
		auto* Peon = Cast<AMulvoExplorador>(E.PC->GetPawn());
		if (!Modo || !Peon)
		{
			S.SkipWithError("sin modo o sin explorador");
			return;
		}
		const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
		auto Guardado = E.PC->Vida.Explorado;
		E.PC->Vida.Explorado.clear();
		for (int64 I = 0; I < 200; ++I)
			for (int64 J = 0; J < 200; ++J) E.PC->Vida.Explorado.insert(mulvo::escena::clave_de_celda_explorada(P.XMm / 100000 - 100 + I, P.YMm / 100000 - 100 + J));
		E.PC->ZoomDeLaCarta = 5;
		E.Lienzo->Init(1920, 1080);
		E.Hud->Canvas = E.Lienzo;
		double Paso = 0;
		for (auto _ : S)
		{
			// Panning: a new centre each frame, so the fog is built again.
			E.PC->CentroDeLaCarta[0] = double(P.XMm) + Paso;
			E.PC->CentroDeLaCarta[1] = double(P.YMm);
			Paso += 5000;
			E.Lienzo->EmpezarFotograma();
			E.Hud->DibujarCarta(1920, 1080, *E.PC, *Modo, *Peon);
		}
		S.counters["explorados"] = double(E.PC->Vida.Explorado.size());
		E.PC->Vida.Explorado = std::move(Guardado);
	}
}

namespace
{
	// Candidates as a dense zoom gives them: a third centred, sizes of real names, importance in steps.
	void BM_ColocarRotulos(benchmark::State& S)
	{
		std::vector<mulvo::ui::CandidatoDeRotulo> C;
		for (int32 I = 0; I < 600; ++I)
			C.push_back({double((I * 397) % 1920), double((I * 211) % 1080), 40.0 + I % 90, 18, int32(I % 9) * 100, 0, I % 3 == 0, uint64(I), 9});
		const std::vector<mulvo::ui::CajaDeCarta> Reservas = mulvo::ui::reservas_de_la_carta(1920, 1080);
		size_t Colocados = 0;
		for (auto _ : S)
		{
			const std::vector<mulvo::ui::RotuloColocado> R = mulvo::ui::colocar_rotulos(C, 1920, 1080, Reservas, 3);
			Colocados = R.size();
			benchmark::DoNotOptimize(R.data());
		}
		S.counters["colocados"] = double(Colocados);
	}

	// The messages tab drawn over the sheet: the darkening, the wrapped boxes that fit and the bar.
	void BM_PaginaDeMensajes(benchmark::State& S)
	{
		FEscena& E = Escena();
		FeedDeAvisos& F = E.PC->Avisos;
		const auto Guardado = F.Historial;
		F.Historial.clear();
		for (int32 I = 0; I < 120; ++I)
			F.Historial.push_back({I, CategoriaDeAviso(I % 7), "Llegas a Villanueva del Campo: 1.234 vecinos, fiestas en agosto y mercado los jueves " + std::to_string(I),
			                       12, 600 + I, 1 + I % 3});
		E.PC->PestanaDeCarta = 1;
		E.Lienzo->Init(1280, 720);
		E.Hud->Canvas = E.Lienzo;
		for (auto _ : S)
		{
			E.Lienzo->EmpezarFotograma();
			E.Hud->DibujarMensajes(1280, 720, *E.PC);
			E.Hud->DibujarBarraDeCarta(1280, 720, *E.PC);
		}
		S.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		E.PC->PestanaDeCarta = 0;
		F.Historial = Guardado;
	}
}

BENCHMARK(BM_MinimapaEnElPueblo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapaEnElMonte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CartaPanoramica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColocarRotulos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaginaDeMensajes)->Unit(benchmark::kMicrosecond);
