// The player controller's frame step (PlayerTick) in a running game: the new game's
// course with the first-day guide being followed, and a timed hand action always under
// way (restarted when it ends). Median and 99th percentile of one step, in microseconds.
// Target: both under 50 us. The same step with the pause menu open and with the map sheet
// open, each followed by the input-mode refresh the core ticker runs every frame.
#include "Platform/Ticker.h"
#include "Platform/Time.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
	void BM_PasoDelControlador(benchmark::State& Estado)
	{
		static FPartidaDeBanco P;
		AMulvoPlayerController* PC = P.PC;
		std::vector<double> Muestras;
		Muestras.reserve(1 << 16);
		for (auto _ : Estado)
		{
			if (!PC->bAccionEnCurso)
				PC->EmpezarAccion(2, [](VidaDelJugador& V) { V.Existencias[0] += 1; }, nullptr, [] {}, 3);
			const auto T0 = std::chrono::steady_clock::now();
			PC->PlayerTick(1.f / 60.f);
			const auto T1 = std::chrono::steady_clock::now();
			if (Muestras.size() < Muestras.capacity()) Muestras.push_back(std::chrono::duration<double, std::micro>(T1 - T0).count());
			PC->Vida.Existencias[0] = 0;
		}
		if (!Muestras.empty())
		{
			std::vector<double> Copia = Muestras;
			Estado.counters["mediana_us"] = mulvo::escena::percentil(Copia, 50.0);
			Estado.counters["p99_us"] = mulvo::escena::percentil(Muestras, 99.0);
		}
		Estado.counters["guia"] = PC->ObjetivoActual() ? 1.0 : 0.0;
	}
	BENCHMARK(BM_PasoDelControlador)->Unit(benchmark::kMicrosecond);

	// Arg 0: the pause menu open on its main page; 1: the map sheet open over the game.
	void BM_PasoConMenuOCarta(benchmark::State& Estado)
	{
		static FPartidaDeBanco P;
		AMulvoPlayerController* PC = P.PC;
		if (PC->CapturaPendiente) PC->TerminarCaptura();
		if (Estado.range(0) == 0)
		{
			PC->CartaAbierta = false;
			if (!PC->MenuAbierto) PC->AbrirMenu();
		}
		else
		{
			if (PC->MenuAbierto) PC->ReanudarPartida();
			if (!PC->CartaAbierta) PC->AlternarCarta();
		}
		std::vector<double> Muestras;
		Muestras.reserve(1 << 16);
		for (auto _ : Estado)
		{
			const auto T0 = std::chrono::steady_clock::now();
			PC->PlayerTick(1.f / 60.f);
			FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
			const auto T1 = std::chrono::steady_clock::now();
			if (Muestras.size() < Muestras.capacity()) Muestras.push_back(std::chrono::duration<double, std::micro>(T1 - T0).count());
		}
		if (!Muestras.empty())
		{
			std::vector<double> Copia = Muestras;
			Estado.counters["mediana_us"] = mulvo::escena::percentil(Copia, 50.0);
			Estado.counters["p99_us"] = mulvo::escena::percentil(Muestras, 99.0);
		}
		Estado.counters["bits"] = double(PC->BitsDeEntrada);
	}
	BENCHMARK(BM_PasoConMenuOCarta)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}
