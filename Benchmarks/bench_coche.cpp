// The dealership's offers of a day (with a running game's course), the panel text the HUD asks for
// each frame while it is open (target under 50 us), and the body of every catalogue row (under 2 ms each).
// Driving the own car: one frame of the driving step in the running game (a moving car: 10 substeps of
// the mechanics, the ground probes, the sweep against the world and the chase camera), and one step of
// the mechanics alone.
#include "Cuerpos/MulvoCuerpo.h"
#include "Vehiculos/arranque_del_coche.h"
#include "Vehiculos/concesionario.h"
#include "Vehiculos/malla_de_coche.h"

#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	FPartidaDeBanco& Partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	void BM_OfertasDeCoches(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		const int32 Dia = int32(Estado.range(0));
		for (auto _ : Estado)
			benchmark::DoNotOptimize(mulvo::escena::ofertas_de_coches(P.Modo->SemillaDelCurso ^ 0xC0C4Eu, Dia, &P.Modo->RegistroDelCurso));
	}
	BENCHMARK(BM_OfertasDeCoches)->Arg(14)->Arg(3650)->Unit(benchmark::kMicrosecond);

	void BM_TextoDelConcesionario(benchmark::State& Estado)
	{
		FPartidaDeBanco& P = Partida();
		P.Modo->Dia = 14;
		P.PC->AbrirConcesionario();
		P.PC->SeleccionDelConcesionario = 4;
		for (auto _ : Estado) benchmark::DoNotOptimize(P.PC->TextoDelConcesionario());
	}
	BENCHMARK(BM_TextoDelConcesionario)->Unit(benchmark::kMicrosecond);

	void BM_MallaDeCoche(benchmark::State& Estado)
	{
		const auto& Fila = mulvo::escena::VehiculosDelConcesionario[size_t(Estado.range(0))];
		mulvo::escena::DescripcionDeCuerpo D;
		for (auto _ : Estado) benchmark::DoNotOptimize(mulvo::escena::malla_de_coche(D, Fila, 77));
	}
	BENCHMARK(BM_MallaDeCoche)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

	// The compact car driven at about 50 km/h round the start, its step at 10 fps (10 substeps):
	// target median under 0.3 ms.
	void BM_PasoDelCoche(benchmark::State& S)
	{
		AMulvoPlayerController* PC = Partida().PC;
		PC->MenuAbierto = false;
		PC->Vida.Vehiculo = 4;
		PC->Vida.CombustibleDelVehiculo = 40000;
		PC->SubirAlVehiculo(true);
		if (!PC->Conduciendo || !PC->Mecanica)
		{
			S.SkipWithError("no car at the house");
			return;
		}
		mulvo::escena::MecanicaDelCoche& M = *PC->Mecanica;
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
	void BM_MecanicaDelCocheAvanzar(benchmark::State& S)
	{
		mulvo::escena::MecanicaDelCoche M(*mulvo::escena::vehiculo_de_catalogo(4), 1'000'000'000, -1.0, 0.0);
		M.EnMarcha = true;
		M.Rpm = 2500.0;
		M.Velocidad = 14000.0;
		mulvo::escena::EntradasDelCoche E;
		E.Llave = 1;
		E.MarchaMetida = 3;
		mulvo::escena::MandosDelCoche D;
		for (auto _ : S)
		{
			D.Conducir({0.5, 0.0, 0.3}, M, E, 0.01);
			M.Avanzar(E, 0.01);
			if (M.Velocidad > 20000.0) M.Velocidad = 14000.0;
			benchmark::DoNotOptimize(M.X);
		}
	}
	BENCHMARK(BM_MecanicaDelCocheAvanzar)->Unit(benchmark::kNanosecond);
}
