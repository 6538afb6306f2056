// The dealership's offers of a day (with a running game's course), the panel text the HUD asks for
// each frame while it is open (target under 50 us), and the body of every catalogue row (under 2 ms each).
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
		const auto& Fila = mulvo::escena::catalogo_de_vehiculos[size_t(Estado.range(0))];
		mulvo::escena::DescripcionDeCuerpo D;
		for (auto _ : Estado) benchmark::DoNotOptimize(mulvo::escena::malla_de_coche(D, Fila, 77));
	}
	BENCHMARK(BM_MallaDeCoche)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);
}
