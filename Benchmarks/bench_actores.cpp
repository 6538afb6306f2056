// The ground and vegetation of the 7 x 7 cells around a point, as the cell
// streaming loads them: how long a cell takes, and how the pending vegetation
// work spreads over frames against its 6 ms budget. Also the actors that move by
// themselves: a swinging house door, rebuilt every frame, and the furnishing of a
// dwelling's storey.
#include "../Source/MulvoWorld/Tests/Vegetacion/celdas_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Actores/montar_muebles.h"
#include "Activos/puntos_de_uso.h"
#include "Modelos/cajas_de_interior.h"
#include "Render/ProceduralMeshComponent.h"

#include "Framework/World.h"
#include "Platform/Time.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Terreno/ruido.h"
#include "Terreno/suelo_de_celda.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Plantas/plantas_de_celda.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	const FMulvoGlobalCoord Origen{OrigenDeTierra.X, OrigenDeTierra.Y, OrigenDeTierra.Z};
	const FMulvoGlobalCoord Jugador{CeldaDeTierraX * 1000000 + 531250, CeldaDeTierraY * 1000000 + 531250, 0};

	// Full detail within one cell of the player, then coarser with distance.
	const std::vector<MallaCelda>& Celdas()
	{
		static const std::vector<MallaCelda> Lista = [] {
			std::vector<MallaCelda> L;
			for (int64_t Dx = -3; Dx <= 3; ++Dx)
				for (int64_t Dy = -3; Dy <= 3; ++Dy)
				{
					const int64_t D = std::max(std::llabs(Dx), std::llabs(Dy));
					const int64_t X = CeldaDeTierraX + Dx, Y = CeldaDeTierraY + Dy;
					if (D <= 1)
					{
						MallaCelda M;
						alturas_de_celda(M, X, Y, OrigenDeTierra);
						L.push_back(std::move(M));
					}
					else L.push_back(celda_gruesa(X, Y, OrigenDeTierra, uint8_t(D - 2)));
				}
			return L;
		}();
		return Lista;
	}
}

static void BM_CargarCeldas7x7(benchmark::State& S)
{
	const std::vector<MallaCelda>& Lista = Celdas();
	double Suelo = 0, Vegetal = 0;
	int64_t Vueltas = 0;
	for (auto _ : S)
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoTerrenoActor* T = Mundo->SpawnActor<AMulvoTerrenoActor>();
		AMulvoVegetacion* V = Mundo->SpawnActor<AMulvoVegetacion>();
		V->SeguirAlJugador(Jugador, Origen, T);
		const double A = FPlatformTime::Seconds();
		for (const MallaCelda& M : Lista) T->CargarCelda(M, false);
		const double B = FPlatformTime::Seconds();
		// The plant lists are computed inside, as when the streaming prepared none.
		for (const MallaCelda& M : Lista) V->CargarCelda(M, Origen, {});
		while (!V->GetPendientes().IsEmpty()) V->ProcesarPendientes(1e9);
		const double C = FPlatformTime::Seconds();
		Suelo += B - A;
		Vegetal += C - B;
		++Vueltas;
		S.PauseTiming();
		delete Mundo;
		S.ResumeTiming();
	}
	const double Celdas = double(Lista.size()) * double(Vueltas);
	S.counters["suelo_ms_por_celda"] = Suelo * 1000.0 / Celdas;
	S.counters["vegetacion_ms_por_celda"] = Vegetal * 1000.0 / Celdas;
}
BENCHMARK(BM_CargarCeldas7x7)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_PendientesPorFotograma(benchmark::State& S)
{
	const std::vector<MallaCelda>& Lista = Celdas();
	// Plant lists prepared beforehand, as the background builds hand them over.
	static const std::vector<std::vector<PlantaColocada>> Plantas = [&] {
		std::vector<std::vector<PlantaColocada>> P;
		for (const MallaCelda& M : Lista) P.push_back(plantas_de_celda(M, semilla_fija(), {}, {}));
		return P;
	}();
	double Peor = 0, Fotogramas = 0;
	for (auto _ : S)
	{
		S.PauseTiming();
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoVegetacion* V = Mundo->SpawnActor<AMulvoVegetacion>();
		V->SeguirAlJugador(Jugador, Origen, nullptr);
		for (size_t I = 0; I < Lista.size(); ++I) V->CargarCelda(Lista[I], Origen, {}, &Plantas[I]);
		S.ResumeTiming();
		Fotogramas = 0;
		Peor = 0;
		while (!V->GetPendientes().IsEmpty())
		{
			const double A = FPlatformTime::Seconds();
			V->ProcesarPendientes(6.0);
			Peor = std::max(Peor, FPlatformTime::Seconds() - A);
			++Fotogramas;
		}
		S.PauseTiming();
		delete Mundo;
		S.ResumeTiming();
	}
	S.counters["peor_fotograma_ms"] = Peor * 1000.0;
	S.counters["presupuesto_ms"] = 6.0;
	S.counters["fotogramas"] = Fotogramas;
}
BENCHMARK(BM_PendientesPorFotograma)->Unit(benchmark::kMillisecond)->Iterations(3);

// A door kept swinging between shut and open: every frame moves it and rebuilds its mesh.
// The time per iteration is the time per frame; the target is under 0.1 ms.
static void BM_PuertaQueGira(benchmark::State& S)
{
	UWorld* Mundo = NewObject<UWorld>();
	AMulvoCasa* Casa = Mundo->SpawnActor<AMulvoCasa>();
	Casa->AbrirPuerta();
	for (auto _ : S)
	{
		if (!Casa->IsActorTickEnabled())
		{
			if (Casa->AnguloObjetivo > 1.f) Casa->CerrarPuerta();
			else Casa->AbrirPuerta();
		}
		Casa->Tick(1.f / 60.f);
	}
	benchmark::DoNotOptimize(Casa->GetMallaPuerta()->GetVersion());
	delete Mundo;
}
BENCHMARK(BM_PuertaQueGira)->Unit(benchmark::kMicrosecond);

// The player's dwelling (8 x 6 m, 25 cm walls, 2.8 m high) furnished as the house does it, with
// the imported models switched on but none present, as in a run without imported content.
static void BM_MontarMueblesDeVivienda(benchmark::State& S)
{
	const CajasDeInterior Cajas = cajas_de_vivienda(4000, 3000, 250, 2800);
	UWorld* Mundo = NewObject<UWorld>();
	AMulvoCasa* Casa = Mundo->SpawnActor<AMulvoCasa>();
	UProceduralMeshComponent* Malla = Casa->GetMalla();
	FMueblesReales Reales;
	const FAlturaDeCaja Suelo = [](const CajaDeInterior&) { return 140.f; };
	for (auto _ : S) benchmark::DoNotOptimize(montar_muebles(Malla, Cajas, 0, FVector(), Suelo, Reales));
	S.counters["cajas"] = double(Cajas.Cajas.size());
	S.counters["puntos_de_uso"] = double(puntos_de_uso().Num());
	delete Mundo;
}
BENCHMARK(BM_MontarMueblesDeVivienda)->Unit(benchmark::kMicrosecond);
