// The household's day in a running game: the comarca's supply chain ten years in (made once
// a game day; target under 20 ms), booking the family's accounts over a 365-day jump (under
// 5 ms), and the frame's household steps on a day with nothing due (needs, accounts and the
// flat contract; under 5 us).
#include "Campo/cadena_de_precios.h"

#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	FPartidaDeBanco& Partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	void BM_CadenaDePrecios(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		const int32 Dia = int32(Estado.range(0));
		for (auto _ : Estado)
			benchmark::DoNotOptimize(mulvo::escena::cadena_de_precios(P.Modo->RegistroDelCurso, Dia, P.Modo->HabitantesDelPueblo()));
	}
	BENCHMARK(BM_CadenaDePrecios)->Arg(0)->Arg(3650)->Unit(benchmark::kMillisecond);

	void BM_LlevarLasCuentasUnAno(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		P.Modo->Dia = 3650;
		P.Modo->ActualizarPrecios(); // the day's chain, kept as the running game keeps it
		for (auto _ : Estado)
		{
			P.PC->Vida.DiaDeLasCuentas = 3650 - 365;
			benchmark::DoNotOptimize(P.PC->LlevarLasCuentas(3650));
		}
	}
	BENCHMARK(BM_LlevarLasCuentasUnAno)->Unit(benchmark::kMicrosecond);

	void BM_PasosDelHogarSinNadaPendiente(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		AMulvoPlayerController* PC = P.PC;
		PC->Vida.Dinero = 20000000;
		PC->Ventas(1); // a reserved flat: its step looks at the day and finds it done
		PC->ActualizarPiso();
		PC->ActualizarCasa();
		PC->ActualizarNecesidades();
		for (auto _ : Estado)
		{
			PC->ActualizarPiso();
			PC->ActualizarCasa();
			PC->ActualizarNecesidades();
		}
	}
	BENCHMARK(BM_PasosDelHogarSinNadaPendiente)->Unit(benchmark::kNanosecond);
}
