// Every body in view is animated every frame: vehicles spin and steer their wheels and
// light their lamps, people swing their limbs for what they are doing. The frame of 100
// vehicles and 100 people should cost well under 1 ms.
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Objects/Activos.h"
#include "Render/Material.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace mulvo::escena;

namespace
{
	struct Gente
	{
		UWorld* W = NewObject<UWorld>();
		std::vector<AMulvoCuerpo*> Vehiculos, Personas;
		Gente()
		{
			FActivos::Montar("/Game/Real/M_Luz.M_Luz", NewObject<UMaterial>());
			for (int32 I = 0; I < 100; ++I)
			{
				AMulvoCuerpo* V = W->SpawnActor<AMulvoCuerpo>(FTransform(FVector(I * 600.0, 0, 0)));
				V->Construir(cuerpo_de_coche(modelos_de_coche[size_t(I) % modelos_de_coche.size()], uint64(I)), false, 0, 0, {});
				Vehiculos.push_back(V);
				AMulvoCuerpo* P = W->SpawnActor<AMulvoCuerpo>(FTransform(FVector(I * 200.0, 800, 0)));
				P->Construir(cuerpo_de_persona(uint64(I) + 1), true, 0, 35, {});
				Personas.push_back(P);
			}
		}
		~Gente()
		{
			FActivos::Desmontar("/Game/Real/M_Luz.M_Luz");
			delete W;
		}
	};

	void un_fotograma(benchmark::State& S)
	{
		Gente G;
		const float Dt = 1.f / 60.f;
		int32 F = 0;
		HoraParaCuerpos() = 21.f;
		for (auto _ : S)
		{
			++F;
			for (size_t I = 0; I < G.Vehiculos.size(); ++I)
			{
				AMulvoCuerpo* V = G.Vehiculos[I];
				// Turning and changing speed, so that lamps and steering have work to do.
				V->SetActorRotation(FRotator(0, std::fmod(F * 0.7 + double(I), 360.0), 0));
				V->Animar(Dt, 800.f + 300.f * std::sin(F * 0.05f + float(I)), 1);
			}
			for (size_t I = 0; I < G.Personas.size(); ++I)
				G.Personas[I]->AnimarGesto(Dt, GestoDePersona(I % NumGestos), 1.3f, -1.f);
			benchmark::ClobberMemory();
		}
		S.counters["cuerpos"] = 200;
	}
	BENCHMARK(un_fotograma)->Unit(benchmark::kMicrosecond);
}
