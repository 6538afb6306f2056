// The possessions panel's lines as the HUD builds them every frame while it is open: a register of 150
// goods (the house, the car, car parts) and 300 keys, in the running game of the start point.
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

static void BM_LineasDeBienes(benchmark::State& State)
{
	FPartidaDeBanco P;
	RegistroDeBienes& R = P.PC->Vida.Registro;
	P.PC->EntregarPiezasPedidas();
	const uint64 Casa = P.PC->PrimerBienDelJugador(BienCasa);
	const uint64 Coche = R.Crear(TitularJugador, BienVehiculo, 4, 900000).Id;
	R.Buscar(Coche)->Bombin = 1;
	while (R.Bienes.size() < 450)
	{
		const uint32 N = uint32(R.Bienes.size());
		if (N % 3 == 0) R.Crear(TitularJugador, BienPieza, N % 4, 12500);
		else R.HacerLlave(N % 2 ? TitularJugador : TitularFamilia, N % 5 ? Casa : Coche, 1 + N % 2);
	}
	P.PC->FilaDeBienes = 0;
	for (auto _ : State) benchmark::DoNotOptimize(P.PC->LineasDeBienes());
	State.counters["bienes"] = double(R.Bienes.size());
}
BENCHMARK(BM_LineasDeBienes)->Unit(benchmark::kMicrosecond);
