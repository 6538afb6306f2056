// Train bodies: the mesh of each stock row's whole train (one is built per train
// entering view; the worst case is a 14-car train), the gallery's 30 trains of a
// year as the console command forms them, and the make-up of a freight train.
#include "../Source/MulvoWorld/Tests/Ferrocarril/formacion_de_prueba.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/mercancias.h"
#include "Ferrocarril/sonido_de_tren.h"
#include "Modelos/cuerpos.h"
#include "Terreno/aritmetica.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	FormacionDeTren formacion_de_fila(size_t Fila) { return mulvo::prueba::formacion_de_prueba(materiales_rodantes()[Fila]); }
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
		muestras_de_tren(Bloque, Voz, Sonido, 22050, 2205);
		benchmark::DoNotOptimize(Bloque.data());
	}
}
BENCHMARK(BM_MuestrasDeTren)->Unit(benchmark::kMicrosecond);
