// The hands' per-frame work in the start village of a running game: the use key's prompt
// (TextoDeAccionCercana) and the stove's step (ActualizarEstufa, the stove lit so its light flickers).
// Arg 0: nothing looked at, the field hint as the frames between its refreshes read it (five a second);
// 1: the house's stove looked at (the home fittings' hint); 2: the field hint traced again every frame,
// the worst frame. Mean and 99th percentile of one frame's pair, microseconds. Target: under 20 us.
#include "Actores/MulvoObjetoMundo.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include "comun/muestras_de_banco.h"
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
	void BM_ManosPorFotograma(benchmark::State& Estado)
	{
		static FPartidaDeBanco P;
		AMulvoPlayerController* PC = P.PC;
		if (PC->MenuAbierto) PC->ReanudarPartida();
		PC->Foco = {};
		AMulvoObjetoMundo* Estufa = nullptr;
		for (AMulvoObjetoMundo* O : P.Modo->Objetos)
			if (O && O->Tipo == uint8(EMulvoObjetoTipo::Estufa)) Estufa = O;
		if (Estado.range(0) == 1 && Estufa)
		{
			PC->Foco.HayFoco = true;
			PC->Foco.Tipo = TipoDeFoco::Cosa;
			PC->Foco.Objeto = Estufa;
		}
		PC->Vida.LenaEnLaEstufa = 8000;
		PC->Vida.EstufaEncendida = true;
		PC->ActualizarEstufa();
		std::vector<double> Muestras;
		Muestras.reserve(1 << 16);
		for (auto _ : Estado)
		{
			if (Estado.range(0) == 2) PC->HoraDePistaDelCampo = -1e12;
			const auto T0 = std::chrono::steady_clock::now();
			benchmark::DoNotOptimize(PC->TextoDeAccionCercana());
			PC->ActualizarEstufa();
			const auto T1 = std::chrono::steady_clock::now();
			if (Muestras.size() < Muestras.capacity()) Muestras.push_back(std::chrono::duration<double, std::micro>(T1 - T0).count());
		}
		anotar_media_y_p99(Estado, Muestras);
		Estado.counters["estufa"] = Estufa ? 1.0 : 0.0;
		Estado.counters["objetos"] = double(P.Modo->Objetos.Num());
	}
	BENCHMARK(BM_ManosPorFotograma)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}
