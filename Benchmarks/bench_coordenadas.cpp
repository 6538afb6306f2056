// Coordinate conversions: called many times per frame by the game mode and the actors.
#include "MulvoGlobalCoord.h"

#include <benchmark/benchmark.h>

static void BM_AVectorLocal(benchmark::State& S)
{
	FMulvoGlobalCoord P(123456789, -987654321, 4321), O(120000000, -980000000, 0);
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(P.AVectorLocal(O));
		// Moving the point 7 units each pass gives the conversion a new input, so it cannot be
		// computed once and reused.
		P.XMm += 7;
	}
}
BENCHMARK(BM_AVectorLocal);

static void BM_DesdeVectorLocal(benchmark::State& S)
{
	FVector V(12345.67, -8910.11, 250.05);
	FMulvoGlobalCoord O(120000000, -980000000, 0);
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(FMulvoGlobalCoord::DesdeVectorLocal(V, O));
		// The fractional step varies the input's decimals as well as its whole part.
		V.X += 0.3;
	}
}
BENCHMARK(BM_DesdeVectorLocal);

static void BM_IdaYVuelta(benchmark::State& S)
{
	FMulvoGlobalCoord P(123456789, -987654321, 4321), O(120000000, -980000000, 0);
	for (auto _ : S)
	{
		// Each pass starts from the previous result, so the two conversions run as a dependent
		// chain and the time covers both.
		P = FMulvoGlobalCoord::DesdeVectorLocal(P.AVectorLocal(O), O);
		benchmark::DoNotOptimize(P);
	}
}
BENCHMARK(BM_IdaYVuelta);

static void BM_ToString(benchmark::State& S)
{
	// The one negative coordinate makes formatting handle a sign too.
	FMulvoGlobalCoord P(1500000, -1, 2000);
	for (auto _ : S) benchmark::DoNotOptimize(P.ToString());
}
BENCHMARK(BM_ToString);
