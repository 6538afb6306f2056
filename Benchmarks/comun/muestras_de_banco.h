#pragma once
// The mean and 99th percentile of a case's timed samples (microseconds) as its counters.
#include "Urbanismo/texturas_y_perfiles.h"

#include <benchmark/benchmark.h>

#include <vector>

inline void anotar_media_y_p99(benchmark::State& Estado, std::vector<double>& Muestras)
{
	if (Muestras.empty()) return;
	double Suma = 0.0;
	for (double M : Muestras) Suma += M;
	Estado.counters["media_us"] = Suma / double(Muestras.size());
	Estado.counters["p99_us"] = mulvo::escena::percentil(Muestras, 99.0);
}
