// One frame of the HUD's world overlay on a recording canvas at 1280 x 720: the clock
// with a game in course (date, money, the stock column), three notice cards and the
// arrival banner; and the same frame with the console box open over it, as the runner
// draws it. Target: an overlay frame under 0.5 ms.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoCajaDeTrucos.h"
#include "MulvoHudPrimeraEscena.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "Slate/Aplicacion.h"
#include "Vida/curso.h"
#include "arranque.h"

#include "comun/hud_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	struct FEscena : FHudDeBanco
	{
		FEscena()
		{
			PasarLaPreparacion();
			PC->Dinero = 1234567;
			for (int32 I = 0; I < 5; ++I) PC->Existencias[I] = 3 * I + 1;
			PC->AvisarConCategoria("Cortas lena: 4 troncos para la estufa");
			PC->AvisarConCategoria("Cobras 3.500 pts por el encargo de la panaderia");
			PC->AvisarEnFeed("El ayuntamiento arregla la fuente de la plaza", CategoriaDeAviso::ElPueblo);
			PC->AvisarConCategoria("Llegas a Ronda (Malaga)");
			for (int32 I = 0; I < 30; ++I)
			{
				Mundo->Tick(1.f / 60.f);
				Hud->DibujarFotograma(Lienzo);
			}
		}
	};

	FEscena& Escena()
	{
		static FEscena E;
		return E;
	}

	void BM_MarcoDelHud(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		for (auto _ : Estado)
		{
			E.Hud->DibujarFotograma(E.Lienzo);
			benchmark::DoNotOptimize(E.Lienzo->Llamadas().Num());
		}
		Estado.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		Estado.counters["tarjetas"] = double(E.PC->Avisos.EnPantalla.size());
	}
	BENCHMARK(BM_MarcoDelHud)->Unit(benchmark::kMicrosecond);

	// The runner's frame: the HUD, then the console box over it with its suggestions listed.
	void BM_MarcoConLaCajaDeTrucos(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		TSharedPtr<MulvoCajaDeTrucos> Caja = E.Hud->CajaDeTrucos();
		if (!Caja)
		{
			Estado.SkipWithError("sin caja de trucos");
			return;
		}
		Caja->Abrir();
		Caja->Ejecutar("mulvo.Hora 12");
		for (auto _ : Estado)
		{
			E.Hud->DibujarFotograma(E.Lienzo);
			E.Mundo->GetGameViewport()->PintarWidgets(*E.Lienzo, 0);
			benchmark::DoNotOptimize(E.Lienzo->Llamadas().Num());
		}
		Caja->Cerrar();
		Estado.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
	}
	BENCHMARK(BM_MarcoConLaCajaDeTrucos)->Unit(benchmark::kMicrosecond);
}
