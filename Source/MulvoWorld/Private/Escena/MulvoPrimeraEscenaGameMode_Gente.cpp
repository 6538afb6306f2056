// The walkers and cars of the towns around the player: pooled bodies (160 walkers, 50 cars for
// every town together) placed each frame where the towns' closed-form traffic puts them.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/eleccion_de_vehiculo.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Municipios/simulacion_municipal.h"
#include "Aldea/trafico_del_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

#include <memory>
#include <optional>
#include <vector>

namespace
{
	using mulvo::escena::DescripcionDeCuerpo;

	constexpr int32 NuevosPorFotograma = 8;

	// The seed of the pool's body at that place: the same body whatever the frame it is made on.
	uint64 semilla_de_cuerpo(int32 Lugar, bool bCoche) { return (uint64(Lugar) + 1) * 0x9E3779B97F4A7C15ull ^ (bCoche ? 3237u : 2535u); }

	DescripcionDeCuerpo describir(bool bCoche, uint64 Semilla, int32 Dia)
	{
		return bCoche ? mulvo::escena::elegir_vehiculo(0, Semilla, mulvo::escena::ano_fraccionario_de_la_partida(Dia)) : mulvo::escena::cuerpo_de_persona(Semilla);
	}

	// The next bodies of a pool, described ahead on a worker: a description depends only on the
	// body's place in the pool and, for a car, the day, so the frame that adds them only makes
	// their components. One a missing or stale batch would have held is described there, alike.
	struct FCuerposAdelantados
	{
		struct FLote
		{
			int32 Desde = 0, Dia = 0;
			TResultadoDeFondo<std::vector<std::optional<DescripcionDeCuerpo>>> Cuerpos; // each taken once
		};
		std::shared_ptr<FLote> Lote[2]; // people, cars

		// Two frames' bodies from Desde on, unless a batch under way or one holding the next frame's is there.
		void Pedir(bool bCoche, int32 Desde, int32 Dia)
		{
			std::shared_ptr<FLote>& L = Lote[bCoche];
			if (L && !L->Cuerpos.Hecho) return;
			if (L && L->Desde <= Desde && Desde + NuevosPorFotograma <= L->Desde + int32(L->Cuerpos.Valor.size()) && (!bCoche || L->Dia == Dia) &&
			    L->Cuerpos.Valor[size_t(Desde - L->Desde)])
				return;
			L = std::make_shared<FLote>();
			L->Desde = Desde, L->Dia = Dia;
			UE::Tasks::Launch("CuerposDelMunicipio", [L, bCoche] {
				for (int32 I = 0; I < 2 * NuevosPorFotograma; ++I) L->Cuerpos.Valor.push_back(describir(bCoche, semilla_de_cuerpo(L->Desde + I, bCoche), L->Dia));
				L->Cuerpos.Hecho = true;
			});
		}

		DescripcionDeCuerpo Tomar(bool bCoche, int32 Lugar, int32 Dia)
		{
			const std::shared_ptr<FLote>& L = Lote[bCoche];
			if (L && L->Cuerpos.Hecho && Lugar >= L->Desde && Lugar < L->Desde + int32(L->Cuerpos.Valor.size()) && (!bCoche || L->Dia == Dia))
				if (std::optional<DescripcionDeCuerpo>& D = L->Cuerpos.Valor[size_t(Lugar - L->Desde)])
				{
					DescripcionDeCuerpo Hecha = std::move(*D);
					D.reset();
					return Hecha;
				}
			return describir(bCoche, semilla_de_cuerpo(Lugar, bCoche), Dia);
		}
	};

	FCuerposAdelantados& adelantados()
	{
		static FCuerposAdelantados A;
		return A;
	}
}

void AMulvoPrimeraEscenaGameMode::MoverGenteDeMunicipios(float Delta)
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
				if (NuevosEsteFotograma >= NuevosPorFotograma) continue;
				++NuevosEsteFotograma;
				FActorSpawnParameters Siempre;
				Siempre.bAlwaysSpawn = true;
				AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
				if (!C) continue;
				const uint64 F = semilla_de_cuerpo(Pool.Num(), bCoche);
				C->Construir(adelantados().Tomar(bCoche, Pool.Num(), Dia), !bCoche, F, 0, {});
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
	// While a town is near and a pool still grows, its next bodies are described ahead.
	if (!MunicipiosPresentes.IsEmpty())
	{
		if (GenteDeMunicipio.Num() < 160) adelantados().Pedir(false, GenteDeMunicipio.Num(), Dia);
		if (CochesDeMunicipio.Num() < 50) adelantados().Pedir(true, CochesDeMunicipio.Num(), Dia);
	}
	for (int32 I = Caminantes; I < GenteDeMunicipio.Num(); ++I)
		if (GenteDeMunicipio[I]) GenteDeMunicipio[I]->SetActorHiddenInGame(true);
	for (int32 I = Coches; I < CochesDeMunicipio.Num(); ++I)
		if (CochesDeMunicipio[I]) CochesDeMunicipio[I]->SetActorHiddenInGame(true);
}

void AMulvoPrimeraEscenaGameMode::ActualizarGenteDelMunicipio(float Delta) { MoverGenteDeMunicipios(Delta); }
