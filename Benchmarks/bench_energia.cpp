// The village station and the house's energy ten years into a game: the station replayed from its
// opening to day 3,650 with 2,000 of the player's refuellings (target under 20 ms; the game mode keeps
// the days before today, so a later call that day replays only today), and the household step
// catching up a year of butane, light bills, battery ageing and the family's accounts (under 5 ms).
#include "Vehiculos/gasolinera_del_pueblo.h"

#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	FPartidaDeBanco& Partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	std::vector<Repostaje> dos_mil_repostajes()
	{
		std::vector<Repostaje> R;
		for (int32 I = 0; I < 2000; ++I) R.push_back({11 + I * 3639 / 2000, 480 + I % 700, I % 3, 30000 + I % 7 * 1000});
		return R;
	}

	void BM_EstadoDeLaGasolineraDesdeLaApertura(benchmark::State& Estado)
	{
		const std::vector<Repostaje> R = dos_mil_repostajes();
		const uint64 Semilla = Partida().Modo->Semilla;
		for (auto _ : Estado) benchmark::DoNotOptimize(mulvo::escena::estado_de_la_gasolinera(3650, 720.0, Semilla, R));
	}
	BENCHMARK(BM_EstadoDeLaGasolineraDesdeLaApertura)->Unit(benchmark::kMillisecond);

	// The running game's call: today's replay from the kept start of the day.
	void BM_EstadoDeLaGasolineraDelDia(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		P.PC->Vida.ListaDeRepostajes = dos_mil_repostajes();
		P.Modo->Dia = 3650;
		mulvo::escena::EstadoDeGasolinera E;
		P.Modo->EstadoDeLaGasolinera(E);
		for (auto _ : Estado)
		{
			P.Modo->EstadoDeLaGasolinera(E);
			benchmark::DoNotOptimize(E);
		}
		P.PC->Vida.ListaDeRepostajes.clear();
	}
	BENCHMARK(BM_EstadoDeLaGasolineraDelDia)->Unit(benchmark::kMicrosecond);

	void BM_ActualizarCasaUnAno(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		AMulvoPlayerController* PC = P.PC;
		P.Modo->Dia = 3650;
		P.Modo->PonerHora(10.0);
		P.Modo->ActualizarPrecios();
		// An electric car of nickel-cadmium on order at the dealership: its battery ages, it is not charged.
		PC->Vida.Vehiculo = 11;
		PC->Vida.DiaDelPedido = 3650;
		const int32 Bateria[7] = {1, 0, 12000, 10000, 0, 0, 0};
		for (auto _ : Estado)
		{
			Estado.PauseTiming();
			const int32 Casa[6] = {12500, 1, 3650 - 365, -1, 3650 - 365, 0};
			std::copy(std::begin(Casa), std::end(Casa), PC->Vida.Casa);
			std::copy(std::begin(Bateria), std::end(Bateria), PC->Vida.BateriaDeTraccion);
			PC->Vida.BateriaDeTraccion[6] = 3650 - 365;
			PC->Vida.DiaDeLasCuentas = 3650 - 365;
			Estado.ResumeTiming();
			PC->ActualizarCasa();
		}
		PC->Vida.Vehiculo = -1;
	}
	BENCHMARK(BM_ActualizarCasaUnAno)->Unit(benchmark::kMillisecond);
}
