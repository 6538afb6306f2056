// The minimap and the map sheet as the HUD draws them in the start village, on a recording
// canvas. The minimap frame in town (roads, markers, rim) and in open country (with relief
// from a warm cache); the sheet at 1920 x 1080 while panning, with 40,000 explored cells so
// that the fog is rebuilt every frame. Targets: a minimap frame under 0.5 ms, a sheet frame
// under 4 ms. The label placement of a dense zoom (600 candidates, under 1 ms) and a messages
// tab frame with a full history of 120 entries (under 0.5 ms). The controller's place step in the
// start village filled to 300 buildings and 500 nearby road pieces (its 0.25 s reading under
// 0.5 ms), the map-and-route step of a frame with a three-stop route (under 20 us), and the first
// marking of a visited town: the home village as it is, and the largest rank (about 3,000 cells,
// under 2 ms).
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/objetivos_del_dia.h"
#include "MulvoHudPrimeraEscena.h"
#include "Platform/Time.h"
#include "Actores/MulvoEdificio.h"
#include "Modelos/montajes_de_edificios.h"
#include "Terreno/poblamiento.h"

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

namespace
{
	// The start village with buildings and road pieces added around the player up to 300 and 500.
	void BM_ActualizarLugar(benchmark::State& S)
	{
		FEscena& E = Escena();
		auto* Modo = Cast<AMulvoPrimeraEscenaGameMode>(E.Mundo->GetAuthGameMode());
		APawn* Peon = E.PC->GetPawn<APawn>();
		if (!Modo || !Peon)
		{
			S.SkipWithError("sin modo o sin peon");
			return;
		}
		const FVector P = Peon->GetActorLocation();
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(P, Modo->Origen);
		static bool bHecho = false;
		if (!bHecho)
		{
			bHecho = true;
			mulvo::escena::MontajeDeEdificio M;
			mulvo::escena::montaje_de_edificio(M, 1, 17, 1000);
			for (int32 I = Modo->Edificios.Num() + Modo->CasasVecinas.Num() + 1; I < 300; ++I)
			{
				// A street grid of 30 m plots around the player, none under him.
				const FVector Donde = P + FVector(double(I % 20 - 10) * 3000.0 + 1500.0, double(I / 20 - 7) * 3000.0 + 1500.0, 0);
				AMulvoEdificio* B = E.Mundo->SpawnActor<AMulvoEdificio>(Donde, FRotator(0, double(I % 4) * 90.0, 0));
				ConstruirConAlturas(*B, M, {});
				B->ClaseDeEdificio = 1;
				Modo->Edificios.Add(B);
			}
		}
		const auto Tramos = Modo->TramosCercanos;
		for (int32 I = int32(Modo->TramosCercanos.size()); I < 500; ++I)
		{
			const double X = double(G.XMm) + double(I % 25 - 12) * 60000.0, Y = double(G.YMm) + double(I / 25 - 10) * 60000.0;
			Modo->TramosCercanos.push_back({{X, Y, X + 55000.0, Y + 20000.0, uint8(I % 6)}});
		}
		// Out in the street between the plots, so that every building, the houses and the road pieces are tried.
		Peon->SetActorLocation(P + FVector(3000, 0, 0));
		for (auto _ : S)
		{
			E.PC->TiempoDeLugar = 0.f;
			E.PC->ActualizarLugar(0.016f);
		}
		S.counters["metros_a_la_via"] = E.PC->DistanciaACamino;
		Peon->SetActorLocation(P);
		S.counters["edificios"] = double(Modo->Edificios.Num() + Modo->CasasVecinas.Num() + 1);
		S.counters["tramos"] = double(Modo->TramosCercanos.size());
		Modo->TramosCercanos = Tramos;
	}

	// A frame of the map-and-route step with a three-stop route worked out: the part ahead and the checks.
	void BM_ActualizarCartaYRuta(benchmark::State& S)
	{
		FEscena& E = Escena();
		auto* Modo = Cast<AMulvoPrimeraEscenaGameMode>(E.Mundo->GetAuthGameMode());
		APawn* Peon = E.PC->GetPawn<APawn>();
		if (!Modo || !Peon)
		{
			S.SkipWithError("sin modo o sin peon");
			return;
		}
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
		const double X = double(G.XMm), Y = double(G.YMm);
		E.PC->PuntosDeRuta = {{X + 2e6, Y}, {X + 2e6, Y + 3e6}, {X - 1e6, Y + 4e6}};
		E.PC->RutaSucia = true;
		E.PC->HoraDeLaRuta = -1e12;
		E.PC->ActualizarCartaYRuta();
		for (auto _ : S) E.PC->ActualizarCartaYRuta();
		S.counters["puntos"] = double(E.PC->TrazadoDeRuta.size());
		E.PC->PuntosDeRuta.clear();
	}

	// A first marking: the home village's zone as the game has it (arg 0), the largest town rank (arg 1).
	void BM_MarcarMunicipio(benchmark::State& S)
	{
		FEscena& E = Escena();
		auto* Modo = Cast<AMulvoPrimeraEscenaGameMode>(E.Mundo->GetAuthGameMode());
		APawn* Peon = E.PC->GetPawn<APawn>();
		if (!Modo || !Peon)
		{
			S.SkipWithError("sin modo o sin peon");
			return;
		}
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
		const auto Guardado = E.PC->Vida.Explorado;
		const int64 ZonaX = G.XMm >= 0 ? G.XMm / 32000000 : -((-G.XMm + 31999999) / 32000000);
		const int64 ZonaY = G.YMm >= 0 ? G.YMm / 32000000 : -((-G.YMm + 31999999) / 32000000);
		for (auto _ : S)
		{
			E.PC->Vida.Explorado.clear();
			if (S.range(0) == 0) E.PC->MarcarExplorado(ZonaX, ZonaY);
			else mulvo::escena::marcar_celdas_exploradas(E.PC->Vida.Explorado, G.XMm, G.YMm, 450000 + 26 * 100000);
		}
		S.counters["celdas"] = double(E.PC->Vida.Explorado.size());
		E.PC->Vida.Explorado = Guardado;
	}
}

BENCHMARK(BM_ActualizarLugar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActualizarCartaYRuta)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarcarMunicipio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_MinimapaEnElPueblo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapaEnElMonte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CartaPanoramica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColocarRotulos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaginaDeMensajes)->Unit(benchmark::kMicrosecond);
