// What the walking player looks at (ActualizarMirada) once per frame in the start village of a running
// game: its own world objects and houses, plus 40 loose bundles and 20 people standing within 6 m,
// and the posters of five towns (50 each, ten of them within 15 m). Village-life bodies are not
// spawned by the game yet, so the 20 people are the world's person objects, which cost the same:
// one box and one visibility trace each. Mean and 99th percentile of one update, microseconds.
// Target: under 300 us.
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include "comun/muestras_de_banco.h"
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
	// Arg 0: the start village as it is; 1: with the bundles, people and posters added.
	void BM_ActualizarMirada(benchmark::State& Estado)
	{
		static FPartidaDeBanco P;
		AMulvoPlayerController* PC = P.PC;
		if (PC->MenuAbierto) PC->ReanudarPartida();
		static bool bPoblado = false;
		if (Estado.range(0) == 1 && !bPoblado)
		{
			bPoblado = true;
			const FVector C = PC->GetPawn()->GetActorLocation();
			for (int32 I = 0; I < 40; ++I)
			{
				const double A = I * 0.7, R = 80.0 + 12.0 * I;
				PC->CrearBulto(uint8(1 + I % 5), 1 + I % 3, FTransform(FRotator(), C + FVector(R * std::cos(A), R * std::sin(A), -40.0)), true);
			}
			for (int32 I = 0; I < 20; ++I)
			{
				const double A = I * 1.3 + 0.2, R = 120.0 + 20.0 * I;
				if (AMulvoObjetoMundo* O = P.Modo->GenerarObjeto(C + FVector(R * std::cos(A), R * std::sin(A), -90.0), FRotator(),
				                                                   EMulvoObjetoTipo::Familiar, FString::Printf("Vecino %d", I), 0, FString(), 9))
					P.Modo->Objetos.Add(O);
			}
			for (int32 M = 0; M < 5; ++M)
			{
				AMulvoMunicipio* A = P.Mundo->SpawnActor<AMulvoMunicipio>(FTransform(FRotator(), C));
				for (int32 K = 0; K < 50; ++K)
				{
					CartelDeMunicipio Cartel;
					const double R = K < 2 ? 400.0 + 300.0 * K : 5000.0 + 800.0 * K, Ang = K * 0.9 + M;
					Cartel.Posicion[0] = C.X + R * std::cos(Ang), Cartel.Posicion[1] = C.Y + R * std::sin(Ang), Cartel.Posicion[2] = C.Z;
					Cartel.Titulo = "Fiestas";
					A->Carteles.Add(std::move(Cartel));
				}
				P.Modo->MunicipiosVistos.Add(0xBA5E0000ull + uint64(M), A);
			}
		}
		std::vector<double> Muestras;
		Muestras.reserve(1 << 16);
		double Yaw = 0.0;
		for (auto _ : Estado)
		{
			PC->SetControlRotation(FRotator(-8.0, Yaw, 0.0));
			Yaw += 7.0;
			const auto T0 = std::chrono::steady_clock::now();
			benchmark::DoNotOptimize(PC->ActualizarMirada());
			const auto T1 = std::chrono::steady_clock::now();
			if (Muestras.size() < Muestras.capacity()) Muestras.push_back(std::chrono::duration<double, std::micro>(T1 - T0).count());
		}
		anotar_media_y_p99(Estado, Muestras);
		Estado.counters["objetos"] = double(P.Modo->Objetos.Num());
		Estado.counters["bultos"] = double(PC->BultosSueltos.Num());
		Estado.counters["municipios"] = double(P.Modo->ListaDeMunicipiosVistos().Num());
	}
	BENCHMARK(BM_ActualizarMirada)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

	// For scale: one visibility trace of 3 m from the walker's eye in the same world.
	void BM_UnTrazoDeVisibilidad(benchmark::State& Estado)
	{
		static FPartidaDeBanco P;
		FVector Ojo;
		FRotator Giro;
		P.PC->PuntoDeVista(Ojo, Giro);
		FCollisionQueryParams Q(FName("MulvoMirada"), false, P.PC->GetPawn());
		for (auto _ : Estado)
		{
			FHitResult Golpe;
			benchmark::DoNotOptimize(P.Mundo->LineTraceSingleByChannel(Golpe, Ojo, Ojo + FVector(300, 0, -50), ECollisionChannel::Visibility, Q));
		}
		Estado.counters["actores"] = double(P.Mundo->GetActors().Num());
	}
	BENCHMARK(BM_UnTrazoDeVisibilidad)->Unit(benchmark::kMicrosecond);
}
