// People and road vehicles: a body is built when a villager or a vehicle comes
// into view, and every shown person's pose is computed each frame, so 200
// people must fit in about 1 ms (5 us a pose).
#include "Modelos/cuerpos.h"
#include "Modelos/gestos_de_persona.h"
#include "Modelos/vehiculos.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	size_t vertices(const DescripcionDeCuerpo& D)
	{
		size_t N = 0;
		for (const ParteDeCuerpo& P : D.Partes) N += P.Geometria.Posiciones.size();
		return N;
	}

	template <typename F>
	void construir(benchmark::State& S, F&& Cuerpo)
	{
		uint64_t Semilla = 0x5EED;
		size_t N = 0;
		for (auto _ : S)
		{
			N = vertices(Cuerpo(Semilla++));
			benchmark::ClobberMemory();
		}
		S.counters["vertices"] = double(N);
	}

	FisicoDePersona fisico(uint64_t Semilla)
	{
		FisicoDePersona F;
		F.AlturaCm = 160.f + float(Semilla % 25);
		F.Edad = 20 + int32_t(Semilla % 60);
		F.Semilla = Semilla;
		F.Zurdo = Semilla % 10 == 0;
		return F;
	}
}

static void BM_Persona(benchmark::State& S) { construir(S, [](uint64_t Se) { return cuerpo_de_persona(Se); }); }
static void BM_CocheDelCatalogo(benchmark::State& S)
{
	construir(S, [](uint64_t Se) { return cuerpo_de_coche(modelos_de_coche[Se % NumModelosDeCoche], Se); });
}
static void BM_Autocar(benchmark::State& S) { construir(S, [](uint64_t Se) { return cuerpo_de_autocar(uint8_t(Se)); }); }
static void BM_Camion(benchmark::State& S) { construir(S, [](uint64_t Se) { return cuerpo_de_vehiculo(VehiculoCamion, Se, Se & 1); }); }

// One gesture's pose and its limits, per call.
static void BM_PosturaDeGesto(benchmark::State& S)
{
	const GestoDePersona G = GestoDePersona(S.range(0));
	const FisicoDePersona F = fisico(1234);
	PosturaDePersona P;
	float T = 0.f;
	for (auto _ : S)
	{
		postura_de_gesto(P, G, F, T, 1.2f);
		limitar_postura(P);
		benchmark::DoNotOptimize(P);
		T += 1.f / 60.f;
	}
	S.SetLabel(std::string(nombres_de_gesto[G]));
}

// A frame of 200 people doing a mix of gestures, as a village square shows them.
static void BM_DoscientasPersonas(benchmark::State& S)
{
	std::vector<FisicoDePersona> Gente;
	for (uint64_t I = 0; I < 200; ++I) Gente.push_back(fisico(I * 7919));
	std::vector<PosturaDePersona> Posturas(200);
	float T = 0.f;
	for (auto _ : S)
	{
		for (size_t I = 0; I < 200; ++I)
		{
			postura_de_gesto(Posturas[I], GestoDePersona(I % NumGestos), Gente[I], T + float(I), 1.2f);
			limitar_postura(Posturas[I]);
		}
		benchmark::DoNotOptimize(Posturas.data());
		T += 1.f / 60.f;
	}
}

BENCHMARK(BM_Persona)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CocheDelCatalogo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Autocar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Camion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosturaDeGesto)->DenseRange(0, NumGestos - 1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DoscientasPersonas)->Unit(benchmark::kMicrosecond);
