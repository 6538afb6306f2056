// The farm's pure work: the land-registry lookup that the farm step makes 961
// times per search, the fences' boundary list, one plot's campaign replay, and the farm step of the
// running game with its day states and the labour calendars.
#include "Campo/calendario_agrario.h"
#include "Campo/campana_agronomica.h"
#include "Campo/cultivo_de_finca.h"
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"

#include <benchmark/benchmark.h>

#include <unordered_set>

using namespace mulvo::escena;

static void BM_ParcelaEn(benchmark::State& S)
{
	int64_t X = -250000, Y = 130000;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(parcela_en(X, Y, 7, false));
		X += 37013;
		Y -= 21011;
		if (X > 600000) X -= 1200000;
		if (Y < -600000) Y += 1200000;
	}
}
BENCHMARK(BM_ParcelaEn);

// The farm step's search: a 31 x 31 grid every 40 m around the player, keeping each new dry field within 600 m.
static void BM_BusquedaDeFincas31x31(benchmark::State& S)
{
	const int64_t Px = 35000, Py = -12000;
	size_t Halladas = 0;
	for (auto _ : S)
	{
		std::unordered_set<uint64_t> Vistas;
		std::vector<Parcela> Cercanas;
		for (int64_t I = -15; I <= 15; ++I)
			for (int64_t J = -15; J <= 15; ++J)
			{
				Parcela P = parcela_en(Px + I * 40000, Py + J * 40000, 7, false);
				if (P.Urbana || P.Uso != UsoLaborDeSecano || distancia_a_parcela(P, Px, Py) >= 600000.0) continue;
				if (Vistas.insert(P.Id).second) Cercanas.push_back(std::move(P));
			}
		Halladas = Cercanas.size();
		benchmark::DoNotOptimize(Cercanas.data());
	}
	S.counters["fincas"] = double(Halladas);
}
BENCHMARK(BM_BusquedaDeFincas31x31)->Unit(benchmark::kMicrosecond);

static void BM_LindesA400m(benchmark::State& S)
{
	size_t N = 0;
	// The fence builder's predicate refuses the village; here a plain ring around the home.
	const PuedeCercarse Fuera = [](const double& X, const double& Y) { return X * X + Y * Y > 90000.0 * 90000.0; };
	for (auto _ : S)
	{
		const std::vector<LindeDeFinca> L = lindes_de_fincas(7, 400000, 1996, Fuera);
		N = L.size();
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["tramos"] = double(N);
}
BENCHMARK(BM_LindesA400m)->Unit(benchmark::kMicrosecond);

// One plot over 730 days of weather with the soil and crop step: the replay each plot pays.
static void BM_FincaDe730Dias(benchmark::State& S)
{
	const int32_t Trigo = indice_de_cultivo("trigo-blando");
	for (auto _ : S)
	{
		CultivoDeFinca F;
		F.Zona = ZonaMesetaDeSecano;
		F.Cultivo = suelo_de_zona(F.Zona, 0x1234 ^ 0xa6a0);
		F.Simular(0xa6a0, -487, 242, [&](CultivoDeFinca& Finca, int32_t Dia, const TiempoDeCampo& T) {
			Cultivo& C = Finca.Cultivo;
			if (C.IndiceDeCultivo < 0 && dia_del_ano_agrario(Dia) == 300) C.Sembrar(Trigo, Dia);
			C.AvanzarDia(Dia, T, 0.0);
			if (C.Etapa == EtapaMaduro) C.Cosechar(Dia, false);
		});
		benchmark::DoNotOptimize(F.Cultivo.NitrogenoMineral);
	}
}
BENCHMARK(BM_FincaDe730Dias)->Unit(benchmark::kMicrosecond);

static void BM_CampanaAgronomica(benchmark::State& S)
{
	for (auto _ : S) benchmark::DoNotOptimize(campana_agronomica(2, "maiz", 180, true, 0, 7));
}
BENCHMARK(BM_CampanaAgronomica)->Unit(benchmark::kMicrosecond);


// The farm step in the running game, around the real start point.
#include "Campo/labores.h"
#include "Campo/paso_de_fincas.h"
#include "comun/partida_de_banco.h"

namespace
{
	FPartidaDeBanco& partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	// The player's point in the scene frame, mm.
	std::pair<int64_t, int64_t> punto_del_jugador(FPartidaDeBanco& P)
	{
		FTransform Marco;
		P.Modo->MarcoDeFincas(Marco);
		const FVector L = Marco.InverseTransformPosition(P.PC->GetPawn()->GetActorLocation()) * 10.0;
		return {int64_t(L.X), int64_t(L.Y)};
	}
}

// The search alone: 961 samples and the sort of the plots found.
static void BM_BarridoDeFincasReal(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	size_t N = 0;
	for (auto _ : S) N = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr).size();
	S.counters["fincas"] = double(N);
}
BENCHMARK(BM_BarridoDeFincasReal)->Unit(benchmark::kMicrosecond);

// A frame of the step that searches and rebuilds every plot. The pool runs inline here, so the frame also
// holds the workers' share: the search (the day states are known after the first frame) and up to four grids.
static void BM_PasoDeFincasConReconstruccion(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	P.Modo->PasoDeFincas();
	for (auto _ : S)
	{
		P.Modo->OlvidarIndicesDeLabores();
		P.Modo->EstadoDeLasLabores().HoraDelBarrido = -100.0;
		P.Modo->PasoDeFincas();
	}
	S.counters["fincas"] = double(P.Modo->EstadoDeLasLabores().Cercanas.size());
	P.Mundo->Tick(1.f / 60.f); // the destroyed surfaces are freed
}
BENCHMARK(BM_PasoDeFincasConReconstruccion)->Unit(benchmark::kMillisecond)->Iterations(40);

// A frame once every plot stands: only the stored lists are walked.
static void BM_PasoDeFincasEstable(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 400; ++I) P.Modo->PasoDeFincas();
	size_t ConLabor = 0;
	for (auto _ : S) P.Modo->PasoDeFincas();
	for (const auto& [Id, F] : P.Modo->EstadoDeLasLabores().Fincas) ConLabor += F.ConLabor;
	S.counters["fincas"] = double(P.Modo->EstadoDeLasLabores().Fincas.size());
	S.counters["con_labor"] = double(ConLabor);
}
BENCHMARK(BM_PasoDeFincasEstable)->Unit(benchmark::kMicrosecond);

// One plot's two day states, replayed from two farming years back (the real plots around the start).
static void BM_CultivosDelDiaPorFinca(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	const std::vector<Parcela> F = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr);
	const int32_t Hoy = P.Modo->DiaDelCalendario();
	size_t I = 0;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(cultivos_del_dia(F[I % F.size()].Id, 0, P.Modo->Semilla ^ 0xa6a0u, Hoy));
		++I;
	}
}
BENCHMARK(BM_CultivosDelDiaPorFinca)->Unit(benchmark::kMicrosecond);

// mulvo.IrALabor's search: 40 plots' calendars of 120 days.
static void BM_CalendariosDeIrALabor(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	const std::vector<Parcela> F = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr);
	const int32_t Hoy = P.Modo->DiaDelCalendario();
	size_t Entradas = 0;
	for (auto _ : S)
	{
		Entradas = 0;
		for (size_t K = 0; K < std::min<size_t>(F.size(), 40); ++K)
			Entradas += calendario_de_labores(F[K].Id, 0, P.Modo->Semilla ^ 0xa6a0u, Hoy + 1, 120).size();
	}
	S.counters["entradas"] = double(Entradas);
}
BENCHMARK(BM_CalendariosDeIrALabor)->Unit(benchmark::kMillisecond);
