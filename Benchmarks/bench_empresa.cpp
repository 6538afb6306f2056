// The longest catch-up of the company in one call: 400 days of a company with 20 businesses
// and 120 employees, in the fixed towns used without a running world.
#include "Empresas/empresa.h"
#include "Empresas/entorno_de_empresa.h"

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
