// The counter panel's work every frame it is open: the year's offers of the largest trade and the stock
// left of each, against 200 purchase records. Target: under 0.2 ms.
#include "Jugador/mostrador.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
	void BM_OfertasYQuedan(benchmark::State& Estado)
	{
		using namespace mulvo::escena;
		// The largest trade by its number of articles.
		uint8_t Mayor = 0;
		for (uint8_t T = 0; T < TiposDeLocal; ++T)
			if (catalogo_de_tipo(T).size() > catalogo_de_tipo(Mayor).size()) Mayor = T;
		std::vector<CompraLocal> Compras;
		for (int32_t I = 0; I < 200; ++I) Compras.push_back({uint64_t(I % 3), id_de_articulo(Mayor, uint16_t(I % 12)), 400 + I % 7});
		int32_t Suma = 0;
		for (auto _ : Estado)
		{
			for (const OfertaDelMostrador& O : ofertas_del_mostrador(Mayor, 1997)) Suma += quedan_en_el_mostrador(O.Id, 1, 405, 900.0, Compras);
			benchmark::DoNotOptimize(Suma);
		}
		Estado.counters["articulos"] = double(catalogo_de_tipo(Mayor).size());
	}
	BENCHMARK(BM_OfertasYQuedan)->Unit(benchmark::kMicrosecond);
}
