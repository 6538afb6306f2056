// The own car: one frame of the driving step in the running game (a moving car: 10
// substeps of the mechanics, the ground probes, the sweep against the world and the
// chase camera), and one step of the mechanics alone.
#include "Cuerpos/MulvoCuerpo.h"
#include "Vehiculos/arranque_del_coche.h"
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// The compact car driven at about 50 km/h round the start, its step at 10 fps (10 substeps):
// target median under 0.3 ms.
static void BM_PasoDelCoche(benchmark::State& S)
{
	static FPartidaDeBanco P;
	AMulvoPlayerController* PC = P.PC;
	PC->MenuAbierto = false;
	PC->Vida.Vehiculo = 4;
	PC->Vida.CombustibleDelVehiculo = 40000;
	PC->SubirAlCoche(true);
	if (!PC->Conduciendo || !PC->Mecanica)
	{
		S.SkipWithError("no car at the house");
		return;
	}
	MecanicaDelCoche& M = *PC->Mecanica;
	M.EnMarcha = true;
	M.Rpm = 2500.0;
	PC->Entradas.Llave = 1;
	PC->Entradas.FrenoDeManoPuesto = false;
	PC->Entradas.MarchaMetida = 3;
	const FVector Inicio = PC->CocheDelJugador()->GetActorLocation();
	int64 I = 0;
	for (auto _ : S)
	{
		// Round and round within 60 m of the house, so the world around stays the same.
		if ((++I & 31) == 0)
		{
			PC->DesplazarCoche(Inicio - PC->CocheDelJugador()->GetActorLocation());
			M.Velocidad = 14000.0;
		}
		PC->EntradaDelCoche(0.4, 0.3);
		PC->PasoDelCoche(0.1f);
		benchmark::DoNotOptimize(M.X);
	}
	S.counters["kmh"] = std::fabs(M.Velocidad) * 0.0036;
}
BENCHMARK(BM_PasoDelCoche)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One 10 ms step of a running car in third with the driving keys: target under 2 µs.
static void BM_MecanicaDelCocheAvanzar(benchmark::State& S)
{
	MecanicaDelCoche M(*vehiculo_de_catalogo(4), 1'000'000'000, -1.0, 0.0);
	M.EnMarcha = true;
	M.Rpm = 2500.0;
	M.Velocidad = 14000.0;
	EntradasDelCoche E;
	E.Llave = 1;
	E.MarchaMetida = 3;
	MandosDelCoche D;
	for (auto _ : S)
	{
		D.Conducir({0.5, 0.0, 0.3}, M, E, 0.01);
		M.Avanzar(E, 0.01);
		if (M.Velocidad > 20000.0) M.Velocidad = 14000.0;
		benchmark::DoNotOptimize(M.X);
	}
}
BENCHMARK(BM_MecanicaDelCocheAvanzar)->Unit(benchmark::kNanosecond);
