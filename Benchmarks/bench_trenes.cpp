// Train bodies: the mesh of each stock row's whole train (one is built per train
// entering view; the worst case is a 14-car train), the gallery's 30 trains of a
// year as the console command forms them, the make-up of a freight train, a block of a train's
// sound, the level crossings of the start region's lines and the signals of its longest line.
#include "../Source/MulvoWorld/Tests/Ferrocarril/formacion_de_prueba.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/mercancias.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Ferrocarril/senales_y_pasos.h"
#include "Ferrocarril/sonido_de_tren.h"
#include "Celdas/modelo_de_escena.h"
#include "Terreno/carreteras.h"
#include "Modelos/cuerpos.h"
#include "Geo/aritmetica.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <set>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The tracers over the region, each town built out to 100 m per unit of its nominal radius.
	const TrazadoDeLaRed& trazado_de_banco()
	{
		static const TrazadoDeLaRed T = trazado_de_la_region([](const Municipio& M) { return M.Radio * 100000; });
		return T;
	}

	FormacionDeTren formacion_de_fila(size_t Fila) { return mulvo::prueba::formacion_de_prueba(materiales_rodantes()[Fila]); }

	// The railway network around the start village, built once.
	const RedFerroviaria& red_de_inicio()
	{
		static const RedFerroviaria Red = []
		{
			const ModeloDeEscena M(652, 672, true, 0);
			CacheDeCarreteras Cache;
			return construir_red_ferroviaria(double(M.Via.X), double(M.Via.Y), Cache, trazado_de_banco());
		}();
		return Red;
	}
}

static void BM_MallaDeTren(benchmark::State& S)
{
	const FormacionDeTren F = formacion_de_fila(size_t(S.range(0)));
	for (auto _ : S)
	{
		DescripcionDeCuerpo D;
		malla_de_tren(D, F, "Leon", "Zamora", 1, 0, -1);
		benchmark::DoNotOptimize(D.Partes.data());
	}
	S.SetLabel(std::string(F.material->id));
}
BENCHMARK(BM_MallaDeTren)->DenseRange(0, 33)->Unit(benchmark::kMillisecond);

// The 30 long-distance trains of 1996 the gallery lines up.
static void BM_GaleriaDe1996(benchmark::State& S)
{
	for (auto _ : S)
		for (int32_t I = 0; I < 30; ++I)
		{
			PeticionDeTren P;
			P.ano = 1996;
			P.servicio = 3;
			P.via = {0, 1, uint64_t(1996 * 31 + I)};
			P.semilla = splitmix64(uint64_t(1996 + I * 7919));
			DescripcionDeCuerpo D;
			malla_de_tren(D, formar_tren(P), "Leon", "Zamora", 1, 0, -1);
			benchmark::DoNotOptimize(D.Partes.data());
		}
}
BENCHMARK(BM_GaleriaDe1996)->Unit(benchmark::kMillisecond);

static void BM_ComponerMercancias(benchmark::State& S)
{
	const MaterialRodante& Loco = *material_rodante("electrica-251");
	int32_t Ano = 1960;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(componer_mercancias(uint8_t(Ano % 6), Loco, Ano, 15.0, Ano % 2 == 0));
		Ano = Ano >= 2030 ? 1960 : Ano + 1;
	}
}
BENCHMARK(BM_ComponerMercancias);

// One tenth of a second of a train's sound, per audible train ten times a second: an electric
// train at 30 m/s over jointed track with both whines, braking, its horn on, 200 m away.
static void BM_MuestrasDeTren(benchmark::State& S)
{
	using namespace mulvo::escena::ferrovia;
	const SonidoDeTren Sonido{2, true, 30.0, 0.6, 0.4, true, true, 200.0, 10.0, false};
	VozDeTren Voz;
	std::vector<int16_t> Bloque;
	for (auto _ : S)
	{
		sonido_de_tren(Bloque, Voz, Sonido, 22050, 2205);
		benchmark::DoNotOptimize(Bloque.data());
	}
}
BENCHMARK(BM_MuestrasDeTren)->Unit(benchmark::kMicrosecond);

// Both searches the railway builder makes over every line of the network around the start village
// (major roads with no clearance, the others with 150 m) against the road links near the line.
static void BM_CrucesConCarreteras(benchmark::State& S)
{
	const RedFerroviaria& Red = red_de_inicio();
	static const std::vector<std::vector<TramoDeCarretera>> Cercanas = [&Red]
	{
		CacheDeCarreteras Cache;
		std::vector<std::vector<TramoDeCarretera>> R;
		for (const LineaDeTransporte& L : Red.Lineas)
		{
			std::vector<TramoDeCarretera> Tramos;
			std::set<std::tuple<int64_t, int64_t, int64_t, int64_t>> Vistos;
			for (const PuntoPlano& P : L.Trazado)
				for (const TramoDeCarretera& T : carreteras_cercanas(Cache, int64_t(std::floor(P.X / 1e6)), int64_t(std::floor(P.Y / 1e6))))
					if (Vistos.insert({T.X0, T.Y0, T.X1, T.Y1}).second) Tramos.push_back(T);
			R.push_back(std::move(Tramos));
		}
		return R;
	}();
	size_t Cruces = 0;
	for (auto _ : S)
	{
		Cruces = 0;
		for (size_t I = 0; I < Red.Lineas.size(); ++I)
		{
			Cruces += cruces_con_carreteras(Red.Lineas[I].Trazado, Cercanas[I], true, 0.0).size();
			Cruces += cruces_con_carreteras(Red.Lineas[I].Trazado, Cercanas[I], false, 150000.0).size();
		}
		benchmark::DoNotOptimize(Cruces);
	}
	S.counters["lineas"] = double(Red.Lineas.size());
	S.counters["cruces"] = double(Cruces);
}
BENCHMARK(BM_CrucesConCarreteras)->Unit(benchmark::kMillisecond);

// The signals of the network's longest line, with its stops and 400 m stations.
static void BM_SenalesDeLinea(benchmark::State& S)
{
	const RedFerroviaria& Red = red_de_inicio();
	const LineaDeTransporte* Larga = &Red.Lineas.front();
	for (const LineaDeTransporte& L : Red.Lineas)
		if (L.LongitudKm > Larga->LongitudKm) Larga = &L;
	size_t N = 0;
	for (auto _ : S)
	{
		N = senales_de_linea(Larga->LongitudKm * 1000.0, Larga->Paradas, 400.0).size();
		benchmark::DoNotOptimize(N);
	}
	S.counters["km"] = Larga->LongitudKm;
	S.counters["senales"] = double(N);
}
BENCHMARK(BM_SenalesDeLinea)->Unit(benchmark::kMicrosecond);
