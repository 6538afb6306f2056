// The road structure builders that a cell load runs once per piece: barriers,
// screens, bridges, portals, roundabout islands and the cell's waters. Every
// line is in engine units, built the way the cell loader prepares it.
#include "RedVial/aguas_de_celda.h"
#include "RedVial/barrera_y_pantalla.h"
#include "RedVial/boquilla.h"
#include "RedVial/isletas.h"
#include "RedVial/malla_de_aguas.h"
#include "RedVial/puente.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;

namespace
{
	// A gentle curve of Largo cm in Paso cm segments, rising slowly like a road.
	LineaGeo linea(float Largo, float Paso, float Z)
	{
		LineaGeo L;
		for (float S = 0; S <= Largo + 0.5f; S += Paso)
			L.push_back({S, 20000.f * (1.f - std::cos(S / 40000.f)), Z + 0.01f * S});
		return L;
	}

	GlorietaEnCelda glorieta()
	{
		GlorietaEnCelda G{.X = 120000, .Y = 80000, .Z = 3100, .Radio = 9000, .CX = 120000, .CY = 80000, .CZ = 3150, .Contorno = {}};
		for (int K = 0; K < 24; ++K)
		{
			const double A = K * 3.14159265358979 / 12;
			G.Contorno.push_back({int32_t(120000 + 16000 * std::cos(A)), int32_t(80000 + 16000 * std::sin(A)), int32_t(3100 + 200 * std::cos(A))});
		}
		return G;
	}

	// The first cell along the coast by the start area that is coastal and holds a river and a
	// lake, or the one that comes nearest to that.
	const AguasDeCelda& celda_real(int64_t& CX, int64_t& CY)
	{
		static int64_t X = 0, Y = 0;
		static const AguasDeCelda Aguas = [] {
			AguasDeCelda Mejor;
			int Puntos = -1;
			for (int64_t J = 640; J < 704 && Puntos < 3; ++J)
				for (int64_t I = 640; I < 672 && Puntos < 3; ++I)
				{
					AguasDeCelda A = aguas_de_celda(I, J);
					const int P = int(A.JuntoAlMar) + int(!A.Rios.empty()) + int(!A.Lagos.empty());
					if (P > Puntos)
					{
						Puntos = P;
						Mejor = std::move(A);
						X = I;
						Y = J;
					}
				}
			return Mejor;
		}();
		CX = X;
		CY = Y;
		return Aguas;
	}
}

static void BM_BarreraDe1km(benchmark::State& S)
{
	const LineaGeo L = linea(100000, 1000, 18);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_barrera_rigida(L));
}
BENCHMARK(BM_BarreraDe1km)->Unit(benchmark::kMicrosecond);

static void BM_PantallaDe1km(benchmark::State& S)
{
	const LineaGeo L = linea(100000, 1000, 18);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_pantalla_acustica(L));
}
BENCHMARK(BM_PantallaDe1km)->Unit(benchmark::kMicrosecond);

// A 300 m run 12 m over the ground, closed into the concrete and collision batches.
static void BM_PuenteDe300m(benchmark::State& S)
{
	const LineaGeo L = linea(30000, 1000, 1218);
	for (auto _ : S)
	{
		PuenteAbierto P{L, std::vector<float>(L.size(), 1218.f), 600.0};
		MallaGeo Hormigon, Colision;
		cerrar_puente(P, Hormigon, Colision);
		benchmark::DoNotOptimize(Hormigon.Posiciones.data());
		benchmark::DoNotOptimize(Colision.Posiciones.data());
	}
}
BENCHMARK(BM_PuenteDe300m)->Unit(benchmark::kMicrosecond);

static void BM_Boquilla(benchmark::State& S)
{
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_boquilla(525.f));
}
BENCHMARK(BM_Boquilla)->Unit(benchmark::kMicrosecond);

static void BM_IsletaEntera(benchmark::State& S)
{
	const GlorietaEnCelda G = glorieta();
	const AlturaDeIsleta F = altura_de_isleta(G);
	for (auto _ : S) benchmark::DoNotOptimize(isleta_de_glorieta(float(G.Radio) * 0.1f, F));
}
BENCHMARK(BM_IsletaEntera)->Unit(benchmark::kMicrosecond);

static void BM_IsletaPartida(benchmark::State& S)
{
	const GlorietaEnCelda G = glorieta();
	const AlturaDeIsleta F = altura_de_isleta(G);
	for (auto _ : S) benchmark::DoNotOptimize(isleta_partida(float(G.Radio) * 0.1f, 400.f, 0.8f, 0.6f, F));
}
BENCHMARK(BM_IsletaPartida)->Unit(benchmark::kMicrosecond);

// A coastal cell with one river of 13 points and one lake.
static void BM_AguasDeCeldaCosteraConRioYLago(benchmark::State& S)
{
	AguasDeCelda A;
	A.JuntoAlMar = true;
	TramoDeRio R;
	for (int K = 0; K < 13; ++K) R.Puntos.push_back({5000000.0 + 40000.0 * K, 7000000.0 + 9000.0 * std::sin(K * 0.7), 4000.0 - 150.0 * K});
	R.MedioAncho = 3500;
	A.Rios.push_back(R);
	A.Lagos.push_back(Lago{5400000, 7500000, 90000, 2500, 4000, false, 11});
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_aguas(A, 5000000, 7000000, 0, 31250, 31250, 1000000));
}
BENCHMARK(BM_AguasDeCeldaCosteraConRioYLago)->Unit(benchmark::kMicrosecond);

// The waters of a real cell of the region (the block data built before timing).
static void BM_AguasDeCeldaReal(benchmark::State& S)
{
	int64_t CX = 0, CY = 0;
	const AguasDeCelda& A = celda_real(CX, CY);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_aguas(A, CX * 1000000.0, CY * 1000000.0, 0, 31250, 31250, 1000000));
	S.counters["celda_x"] = double(CX);
	S.counters["celda_y"] = double(CY);
	S.counters["mar"] = A.JuntoAlMar;
	S.counters["rios"] = double(A.Rios.size());
	S.counters["lagos"] = double(A.Lagos.size());
}
BENCHMARK(BM_AguasDeCeldaReal)->Unit(benchmark::kMicrosecond);
