// A real person's pose goes onto its skeleton every frame for every person near the
// player: one call should stay under 20 us. Also the pose of the moment with its blend.
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"

#include "../Source/MulvoWorld/Tests/Cuerpos/activos_de_cuerpos_de_prueba.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	struct Persona
	{
		UWorld* W = NewObject<UWorld>();
		AMulvoCuerpo* C = nullptr;
		Persona()
		{
			OlvidarActivosDeCuerpos();
			for (const char* N : {"hombre_joven_a", "hombre_joven_b", "hombre_medio_a", "hombre_medio_b", "hombre_mayor", "mujer_joven_a",
			                      "mujer_joven_b", "mujer_media_a", "mujer_media_b", "mujer_mayor"})
				FActivos::Montar(prueba::RutaDePersona(N), prueba::PersonaDePrueba());
			C = W->SpawnActor<AMulvoCuerpo>(FTransform());
			C->Construir(cuerpo_de_persona(9), true, 5, 40, "Antonio");
		}
		~Persona() { delete W; }
	};

	void aplicar_postura(benchmark::State& S)
	{
		Persona P;
		AMulvoCuerpo::Postura Q;
		postura_de_gesto(Q, GestoAndar, P.C->Fisico, 0.3f, 1.3f);
		for (auto _ : S)
		{
			P.C->AplicarPostura(Q);
			benchmark::ClobberMemory();
		}
	}
	BENCHMARK(aplicar_postura)->Unit(benchmark::kMicrosecond);

	// The whole frame of a walking real person: gait, pose of the moment, bones.
	void animar_persona_real(benchmark::State& S)
	{
		Persona P;
		int32 F = 0;
		for (auto _ : S)
		{
			P.C->SetActorLocation(FVector(++F * 130.0 / 60.0, 0, 0));
			P.C->AnimarGesto(1.f / 60.f, (F / 120) % 2 ? GestoAndar : GestoCharlando, 1.3f, -1.f);
			benchmark::ClobberMemory();
		}
	}
	BENCHMARK(animar_persona_real)->Unit(benchmark::kMicrosecond);
}
