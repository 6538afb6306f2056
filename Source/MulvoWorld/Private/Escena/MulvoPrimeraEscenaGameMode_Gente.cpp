// The walkers and cars of the towns around the player: pooled bodies (160 walkers, 50 cars for
// every town together) placed each frame where the towns' closed-form traffic puts them.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/eleccion_de_vehiculo.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Municipios/simulacion_municipal.h"
#include "Municipios/trafico_del_municipio.h"
#include "Platform/EtapasDelFotograma.h"

void AMulvoPrimeraEscenaGameMode::ActualizarGenteDelMunicipio(float Delta)
{
	using namespace mulvo::escena;
	MULVO_ETAPA("gente del municipio");
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon) return;
	const FMulvoGlobalCoord Jugador = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	int32 Caminantes = 0, Coches = 0;
	// New bodies are built a few a frame: arriving at a busy town at noon would otherwise build
	// more than a hundred in one frame. The others wait for the next frames.
	int32 NuevosEsteFotograma = 0;
	std::vector<MovilDeCalle> Moviles;
	for (const Bloque& Celda : MunicipiosPresentes)
	{
		const Municipio* M = MunicipioEn(Celda.first, Celda.second);
		if (!M) continue;
		const SimulacionMunicipal& S = EstadoDe(*M);
		const float Lx = float(double(Jugador.XMm - M->NodoX * 1000000) * 0.1), Ly = float(double(Jugador.YMm - M->NodoY * 1000000) * 0.1);
		trafico_del_municipio(Moviles, *M, S.Plan, S.Estado, HoraDelDia, W->GetTimeSeconds(), Lx, Ly, 25000.f);
		for (const MovilDeCalle& Mv : Moviles)
		{
			const bool bCoche = Mv.Clase == 1;
			TArray<AMulvoCuerpo*>& Pool = bCoche ? CochesDeMunicipio : GenteDeMunicipio;
			int32& N = bCoche ? Coches : Caminantes;
			if (N >= (bCoche ? 50 : 160)) continue;
			if (N >= Pool.Num())
			{
				if (NuevosEsteFotograma >= 8) continue;
				++NuevosEsteFotograma;
				FActorSpawnParameters Siempre;
				Siempre.bAlwaysSpawn = true;
				AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
				if (!C) continue;
				const uint64 F = (uint64(Pool.Num()) + 1) * 0x9E3779B97F4A7C15ull ^ (bCoche ? 3237u : 2535u);
				C->Construir(bCoche ? elegir_vehiculo(0, F, (double(Dia) + 208.0) / 365.25 + 1996.0) : cuerpo_de_persona(F), !bCoche, F, 0, {});
				if (bCoche) C->AjustarCajaDeChoque();
				Pool.Add(C);
			}
			AMulvoCuerpo* C = Pool[N];
			const int64 Gx = M->NodoX * 1000000 + int64(Mv.X * 10.f), Gy = M->NodoY * 1000000 + int64(Mv.Y * 10.f);
			FVector P = FMulvoGlobalCoord(Gx, Gy, 0).AVectorLocal(Origen);
			P.Z = double(AlturaDelTerreno(double(Gx), double(Gy))) + (bCoche ? 12.0 : 15.0);
			C->SetActorLocationAndRotation(P, FRotator(0.0, double(Mv.Rumbo) * 57.295776, 0.0));
			C->SetActorHiddenInGame(false);
			C->Animar(Delta, Mv.Velocidad, 1);
			++N;
		}
	}
	for (int32 I = Caminantes; I < GenteDeMunicipio.Num(); ++I)
		if (GenteDeMunicipio[I]) GenteDeMunicipio[I]->SetActorHiddenInGame(true);
	for (int32 I = Coches; I < CochesDeMunicipio.Num(); ++I)
		if (CochesDeMunicipio[I]) CochesDeMunicipio[I]->SetActorHiddenInGame(true);
}
