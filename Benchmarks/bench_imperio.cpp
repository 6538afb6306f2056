// Years of a company run by its management: ten and forty years of days in the fixed towns
// used without a running world, and the whole empire command in the running game (the towns
// around home made known, forty years of business, the world moved to the last day and saved).
#include "comun/partida_de_banco.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/gestion_de_empresa.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	void contar(benchmark::State& State, const GestionDeEmpresa& G, const Empresa& E)
	{
		State.counters["sucesos"] = double(G.Sucesos.size());
		State.counters["abiertos"] = double(E.NegociosAbiertos());
		State.counters["negocios"] = double(E.Negocios.size());
		State.counters["empleados"] = double(E.Empleados.size());
	}

	void gestionar(benchmark::State& State, EstiloDeGestion Estilo, int32_t Dias)
	{
		const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
		GestionDeEmpresa G;
		Empresa E;
		for (auto _ : State)
		{
			G = GestionDeEmpresa{};
			G.Estilo = Estilo;
			G.Ahorros = 20000000;
			E = Empresa{};
			for (int32_t D = 3; D < 3 + Dias; ++D) G.GestionarDia(E, Entorno, D);
			benchmark::DoNotOptimize(E.Caja);
		}
		contar(State, G, E);
	}
}

// Target: under 0.5 s.
static void BM_GestionarDiezAnosAmbicioso(benchmark::State& State) { gestionar(State, GestionAmbiciosa, 3653); }
BENCHMARK(BM_GestionarDiezAnosAmbicioso)->Unit(benchmark::kMillisecond);

static void BM_GestionarCuarentaAnos(benchmark::State& State) { gestionar(State, EstiloDeGestion(State.range(0)), 14610); }
BENCHMARK(BM_GestionarCuarentaAnos)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The running game: the towns within 60 km of home discovered, then "jugar ambicioso 40".
static void BM_JugarImperioCuarentaAnos(benchmark::State& State)
{
	FPartidaDeBanco P;
	if (!P.Modo->AldeaDelJugador)
	{
		State.SkipWithError("sin aldea");
		return;
	}
	P.Modo->DescubrirMunicipios(60);
	const VidaDelJugador Inicial = P.PC->Vida;
	const int32 Hoy = P.Modo->Dia;
	AMulvoPlayerController::FPartidaDelImperio R;
	for (auto _ : State)
	{
		State.PauseTiming();
		P.PC->Vida = Inicial;
		P.PC->Vida.Dinero = 20000000;
		P.Modo->IrAlDia(Hoy);
		State.ResumeTiming();
		R = P.PC->JugarImperio(GestionAmbiciosa, 40.f);
	}
	State.counters["pueblos"] = double(P.PC->EntornoDeLaEmpresa().Plazas.size());
	State.counters["dias"] = double(R.Hasta - R.Desde + 1);
	State.counters["sucesos"] = double(R.Sucesos);
	State.counters["abiertos"] = double(R.Abiertos);
}
BENCHMARK(BM_JugarImperioCuarentaAnos)->Unit(benchmark::kMillisecond)->Iterations(2);
