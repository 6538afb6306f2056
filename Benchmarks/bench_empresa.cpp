// The longest catch-up of the company in one call: 400 days of a company with 20 businesses
// and 120 employees, in the fixed towns used without a running world. And the opening tab's
// work of a frame: the plans of the 19 kinds in 40 towns, in made-up towns and in the towns
// around the start of the running game.
#include "comun/partida_de_banco.h"
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"

#include <benchmark/benchmark.h>


using namespace mulvo::escena;

namespace
{
	Empresa empresa_grande()
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.FormaJuridica = 1;
		E.Caja = 200000000;
		E.UltimoDiaProcesado = 2999;
		E.AnioDelEjercicio = 2004;
		E.TieneSede = true;
		E.Sede.Estado = 2;
		E.Sede.MetrosCuadrados = 900;
		const TipoDeLocal Tipos[] = {6, 7, 2, 5, 1, 11, 14, 19, 20, 22};
		for (uint32_t I = 1; I <= 20; ++I)
		{
			NegocioDeEmpresa N;
			N.Id = I;
			N.Tipo = Tipos[I % 10];
			N.Estado = 2;
			N.Municipio = I % 12;
			N.Alquiler = 90000;
			N.MetrosCuadrados = 90;
			E.Negocios.push_back(N);
		}
		for (uint64_t K = 0; K < 120; ++K)
		{
			EmpleadoDeEmpresa P;
			P.Id = 1000 + K;
			P.Oficio = uint8_t(K < 10 ? 4 + K % 3 : K % 4);
			P.Negocio = K < 10 ? 0 : uint32_t(1 + K % 20);
			P.Salario = 150000;
			P.Talento = P.Actitud = 60;
			P.Satisfaccion = 70;
			E.Empleados.push_back(P);
		}
		return E;
	}
}

static void BM_Empresa400Dias(benchmark::State& State)
{
	const EntornoDeEmpresa Entorno = entorno_de_prueba(1);
	const Empresa Inicial = empresa_grande();
	for (auto _ : State)
	{
		State.PauseTiming();
		Empresa E = Inicial;
		State.ResumeTiming();
		size_t Sucesos = 0;
		for (int32_t D = 3000; D < 3400; ++D) Sucesos += E.AvanzarDia(Entorno, D).size();
		benchmark::DoNotOptimize(Sucesos);
		benchmark::DoNotOptimize(E.Caja);
	}
}
BENCHMARK(BM_Empresa400Dias)->Unit(benchmark::kMillisecond);

namespace
{
	// Every plan of the opening tab: each kind in each town.
	size_t estudios_de_todo(const Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia)
	{
		size_t Viables = 0;
		for (const FichaDeNegocio& F : fichas_de_negocio())
			for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M) Viables += estudio_de_negocio(E, Entorno, F.Tipo, M, Dia).Viable;
		return Viables;
	}

	// The fixed twelve towns and 28 more of other sizes.
	EntornoDeEmpresa cuarenta_pueblos()
	{
		EntornoDeEmpresa Entorno = entorno_de_prueba(1);
		for (int32_t I = 0; Entorno.Plazas.size() < 40; ++I)
		{
			PlazaDeEmpresa P = Entorno.Plazas[size_t(I) % 12];
			P.Nombre += " " + std::to_string(I);
			P.Poblacion *= 0.6 + 0.1 * double(I % 9);
			Entorno.Plazas.push_back(P);
		}
		return Entorno;
	}
}

static void BM_EstudiosDeNegocio40Pueblos(benchmark::State& State)
{
	const EntornoDeEmpresa Entorno = cuarenta_pueblos();
	const Empresa E = empresa_grande();
	for (auto _ : State) benchmark::DoNotOptimize(estudios_de_todo(E, Entorno, 3000));
}
BENCHMARK(BM_EstudiosDeNegocio40Pueblos)->Unit(benchmark::kMillisecond);

// The running game's surroundings: the home village and the towns of the zones around it,
// as if the player had visited them (40 towns in all, or as many as the zones hold).
static void BM_EstudiosDeNegocioDelMundo(benchmark::State& State)
{
	FPartidaDeBanco P;
	if (!P.VisitarLosMunicipiosDeAlrededor())
	{
		State.SkipWithError("sin aldea");
		return;
	}
	const EntornoDeEmpresa Entorno = P.PC->EntornoDeLaEmpresa();
	const Empresa E = empresa_grande();
	const int32_t Dia = P.PC->DiaDeJuego();
	for (auto _ : State) benchmark::DoNotOptimize(estudios_de_todo(E, Entorno, Dia));
	State.counters["pueblos"] = double(Entorno.Plazas.size());
	State.counters["visitados"] = double(P.PC->MunicipiosVisitados.Num());
}
BENCHMARK(BM_EstudiosDeNegocioDelMundo)->Unit(benchmark::kMillisecond);

// The controller's catch-up in the running game: the company of 20 businesses has been away 1,000 days
// and each frame closes 400 of them (with the save that follows). Target: each frame under 8 ms.
static void BM_AvanzarEmpresaMilDias(benchmark::State& State)
{
	FPartidaDeBanco P;
	if (!P.VisitarLosMunicipiosDeAlrededor())
	{
		State.SkipWithError("sin aldea");
		return;
	}
	Empresa Inicial = empresa_grande();
	for (NegocioDeEmpresa& N : Inicial.Negocios) N.Municipio %= 12;
	Inicial.UltimoDiaProcesado = P.Modo->Dia;
	// Cash for the three years away, so it is not wound up half way.
	Inicial.Caja = 5000000000;
	const int32 Hoy = P.Modo->Dia + 1000;
	// The towns' own simulations are built as the player visits them, not in the catch-up.
	P.PC->EntornoDeLaEmpresa();
	int32 Fotograma = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		// Three frames close the 1,000 days; then it starts over.
		if (Fotograma % 3 == 0)
		{
			P.PC->Vida.Empresa = Inicial;
			P.Modo->Dia = Hoy;
		}
		++Fotograma;
		State.ResumeTiming();
		P.PC->AvanzarEmpresa();
		benchmark::DoNotOptimize(P.PC->Vida.Empresa.Caja);
	}
	State.counters["dia"] = double(P.PC->Vida.Empresa.UltimoDiaProcesado - Inicial.UltimoDiaProcesado);
}
BENCHMARK(BM_AvanzarEmpresaMilDias)->Unit(benchmark::kMillisecond)->Iterations(30);

// The HUD's company lines, asked once a frame, in the running game with 40 known towns. Target: under 20 µs.
static void BM_ResumenDeEmpresa(benchmark::State& State)
{
	FPartidaDeBanco P;
	if (!P.VisitarLosMunicipiosDeAlrededor())
	{
		State.SkipWithError("sin aldea");
		return;
	}
	P.PC->Vida.Empresa = empresa_grande();
	for (NegocioDeEmpresa& N : P.PC->Vida.Empresa.Negocios) N.Municipio %= 12;
	P.PC->EntornoDeLaEmpresa();
	for (auto _ : State) benchmark::DoNotOptimize(P.PC->ResumenDeEmpresa());
}
BENCHMARK(BM_ResumenDeEmpresa)->Unit(benchmark::kMicrosecond);
