// The railway network of the start region, built once on the game thread: the
// whole build (lines, km), and apart its corridors, profiles and infrastructure.
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Celdas/modelo_de_escena.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	const ModeloDeEscena& escena()
	{
		static const ModeloDeEscena M(652, 672, true, 0);
		return M;
	}

	const RedFerroviaria& red()
	{
		static const RedFerroviaria R = []
		{
			CacheDeCarreteras Cache;
			return construir_red_ferroviaria(double(escena().Via.X), double(escena().Via.Y), Cache);
		}();
		return R;
	}
}

// The game mode's build on first need: a fresh road cache, as at the start of a game.
static void BM_RedFerroviaria(benchmark::State& S)
{
	size_t Lineas = 0;
	double Km = 0.0;
	escena();
	for (auto _ : S)
	{
		CacheDeCarreteras Cache;
		const RedFerroviaria R = construir_red_ferroviaria(double(escena().Via.X), double(escena().Via.Y), Cache);
		Lineas = R.Lineas.size();
		Km = 0.0;
		for (const LineaDeTransporte& L : R.Lineas) Km += L.LongitudKm;
		benchmark::DoNotOptimize(R);
	}
	S.counters["lineas"] = double(Lineas);
	S.counters["km"] = Km;
}
BENCHMARK(BM_RedFerroviaria)->Unit(benchmark::kMillisecond);

// The corridors of every line between its station points, over the region's ground.
static void BM_CorredoresDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	std::vector<std::pair<PuntoXY, PuntoXY>> Pares;
	for (const LineaDeTransporte& L : R.Lineas)
	{
		const Municipio* A = municipio_por_nombre(R.Municipios, L.NombreDeOrigen);
		const Municipio* B = municipio_por_nombre(R.Municipios, L.NombreDeDestino);
		const auto [P, Q] = estaciones_del_par(*A, *B, R.Marcadas.count(L.Id) ? -100000.0 : 40000.0);
		Pares.push_back({{P.X, P.Y}, {Q.X, Q.Y}});
	}
	const AlturaDelSuelo Suelo = suelo_de_la_region();
	for (auto _ : S)
		for (size_t I = 0; I < Pares.size(); ++I)
		{
			const uint8_t C = clase_de_linea(R.EstadoDeLinea(R.Lineas[I]));
			benchmark::DoNotOptimize(corredor_de_linea(Pares[I].first, Pares[I].second, parametros_de_trazado(C, R.Lineas[I].tren_abierto != 0),
				R.Marcadas.count(R.Lineas[I].Id) ? -1.0 : 1.0, R.Marcadas.count(R.Lineas[I].Id) ? 100000.0 : 40000.0, Suelo));
		}
	S.counters["lineas"] = double(Pares.size());
}
BENCHMARK(BM_CorredoresDeLaRed)->Unit(benchmark::kMillisecond);

// The profiles of every axis, with the road crossings from a warm road cache.
static void BM_PerfilesDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	CacheDeCarreteras Cache;
	std::vector<std::vector<EjeVia>> Carreteras;
	for (const LineaDeTransporte& L : R.Lineas) Carreteras.push_back(carreteras_del_eje(R.Ejes.at(L.Id), Cache));
	const AlturaDelSuelo Suelo = suelo_de_la_region();
	for (auto _ : S)
		for (size_t I = 0; I < R.Lineas.size(); ++I)
		{
			const LineaDeTransporte& L = R.Lineas[I];
			EjeFerroviario E = R.Ejes.at(L.Id);
			const DisposicionDeVia& D = R.Disposiciones.at(L.Id);
			const EjeFerroviario* Padre = D.LineaCompartida ? &R.Ejes.at(D.LineaCompartida) : nullptr;
			perfilar_eje(E, clase_de_linea(R.EstadoDeLinea(L)), L.tren_abierto != 0, L.Paradas, Padre, D.TramoCompartido, Carreteras[I], Suelo);
			benchmark::DoNotOptimize(E);
		}
}
BENCHMARK(BM_PerfilesDeLaRed)->Unit(benchmark::kMillisecond);

static void BM_InfraestructurasDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	for (auto _ : S)
		benchmark::DoNotOptimize(construir_infraestructuras(R.Lineas, R.Ejes, R.Disposiciones,
			[&R](const LineaDeTransporte& L) { return R.EstadoDeLinea(L); }, R.Municipios));
}
BENCHMARK(BM_InfraestructurasDeLaRed)->Unit(benchmark::kMillisecond);

static void BM_CorredoresReservados(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	for (auto _ : S)
		benchmark::DoNotOptimize(corredores_ferroviarios(R.Lineas, R.Ejes, R.Disposiciones,
			[&R](const LineaDeTransporte& L) { return R.EstadoDeLinea(L); }, 0, 0.0, 0.0, 0.0));
}
BENCHMARK(BM_CorredoresReservados)->Unit(benchmark::kMillisecond);
