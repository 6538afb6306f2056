// The shop fronts' history: who occupies each front of a town in one year, which
// every town build asks for each of its fronts. A large made-up town of 2,000 fronts,
// and the fronts of a real town of the region as its mesh build places them. Then the
// premises in a running game: entering, a frame of the scene inside, the prompt at the doors.
#include "Edificios/locales.h"
#include "Geo/azar.h"

#include "comun/pueblo_real_de_banco.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

// 2,000 fronts in one year; argument: the first year of the fronts' history.
static void BM_LocalEnFrenteDosMilFrentes(benchmark::State& S)
{
	const int32_t Inicial = int32_t(S.range(0));
	FechasDeTecnologia Fechas;
	Fechas.DelJuego = 1;
	int64_t Abiertos = 0;
	for (auto _ : S)
	{
		Abiertos = 0;
		Local L;
		for (uint64_t F = 0; F < 2000; ++F)
		{
			local_en_frente(L, mezcla64(F * 2654435769ull ^ 0x5eed), 2005, Inicial, 0.18, 0x1996, "Valdena", 77, &Fechas);
			Abiertos += L.estado == 0;
		}
		benchmark::DoNotOptimize(L);
	}
	S.counters["abiertos"] = double(Abiertos);
}
BENCHMARK(BM_LocalEnFrenteDosMilFrentes)->Arg(1900)->Arg(1960)->Arg(1995)->Unit(benchmark::kMillisecond);

// The real fronts of a town of the region: its mesh is built once from the centre and the
// fronts it placed are asked again, as a rebuild in the same year asks them.
static void BM_FrentesDeUnPuebloReal(benchmark::State& S)
{
	const MallaMunicipio& Malla = malla_de_pueblo_real();
	for (auto _ : S)
	{
		Local L;
		for (const LocalSituado& F : Malla.Locales)
		{
			local_en_frente(L, F.Semilla, 1996, 1950, 0.18, 0x1996, "", 77, nullptr);
			benchmark::DoNotOptimize(L);
		}
	}
	S.counters["frentes"] = double(Malla.Locales.size());
}
BENCHMARK(BM_FrentesDeUnPuebloReal)->Unit(benchmark::kMillisecond);

// ---- Inside premises, in a running game: entering the bowling alley at 19:00 (room, lamps,
// clerk, the people there and the lanes), one frame of a full bar's scene at 21:00, and the
// prompt line asked at every door of a real town.
#include "Actores/MulvoMunicipio.h"
#include "Edificios/ocupantes_de_local.h"
#include "comun/partida_de_banco.h"

namespace
{
	// A running game, its player at the test door of that trade (entered or not), and the real
	// town's doors on a town actor of the game mode.
	struct FLocalDeBanco : FPartidaDeBanco
	{
		AMulvoMunicipio* Pueblo = nullptr;
		explicit FLocalDeBanco(double Hora)
		{
			Modo->HoraDelDia = Hora;
			Pueblo = Mundo->SpawnActor<AMulvoMunicipio>(PC->GetPawn()->GetActorLocation(), FRotator());
			Pueblo->Construir(malla_de_pueblo_real());
			Modo->MunicipiosVistos.Add(0xbe9c4, Pueblo);
		}
	};
}

static void BM_EntrarEnLaBolera(benchmark::State& S)
{
	FLocalDeBanco B(19.0);
	B.Modo->LocalDePrueba("bolera");
	if (!B.Modo->EnElLocal)
	{
		S.SkipWithError("the alley does not open at 19:00");
		return;
	}
	int64_t Cuerpos = 0;
	for (auto _ : S)
	{
		S.PauseTiming();
		B.Modo->SalirDelLocal(B.PC);
		B.Mundo->Tick(1.f / 60.f);
		S.ResumeTiming();
		B.Modo->UsarLocal(B.PC);
		Cuerpos = B.Modo->Visita.Cuerpos.Num();
	}
	S.counters["cuerpos"] = double(Cuerpos);
	S.counters["luces"] = double(B.Modo->LucesDeLocal.Num());
	S.counters["pistas"] = double(B.Modo->Visita.Pistas.size());
}
BENCHMARK(BM_EntrarEnLaBolera)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_EscenaDeUnBarLleno(benchmark::State& S)
{
	FLocalDeBanco B(21.0);
	B.Modo->LocalDePrueba("bar");
	if (!B.Modo->EnElLocal)
	{
		S.SkipWithError("the bar does not open at 21:00");
		return;
	}
	// The fullest minute of the evening: the bar as full as its day gets.
	B.Modo->ActualizarEscenaDelLocal(0.f);
	int32 Mejor = 1260;
	size_t Mas = 0;
	for (int32 Mi = 1140; Mi < 1440; ++Mi)
	{
		std::vector<OcupanteEnMinuto> P;
		ocupantes_en_minuto(P, B.Modo->Visita.Interior, B.Modo->Visita.Agenda, Mi);
		if (P.size() > Mas) Mas = P.size(), Mejor = Mi;
	}
	B.Modo->HoraDelDia = double(Mejor) / 60.0 + 1e-6;
	for (int32 K = 0; K < 600; ++K) B.Modo->ActualizarEscenaDelLocal(1.f / 60.f);
	for (auto _ : S) B.Modo->ActualizarEscenaDelLocal(1.f / 60.f);
	S.counters["cuerpos"] = double(B.Modo->Visita.Cuerpos.Num());
	S.counters["minuto"] = double(Mejor);
}
BENCHMARK(BM_EscenaDeUnBarLleno)->Unit(benchmark::kMicrosecond);

static void BM_IndicacionEnTodasLasPuertas(benchmark::State& S)
{
	FLocalDeBanco B(12.0);
	const TArray<PuertaDeLocal>& Puertas = B.Pueblo->Puertas;
	if (Puertas.IsEmpty())
	{
		S.SkipWithError("the real town has no doors");
		return;
	}
	size_t K = 0, Con = 0;
	for (auto _ : S)
	{
		const PuertaDeLocal& P = Puertas[int32(K++ % size_t(Puertas.Num()))];
		const FString T = B.Modo->IndicacionDeLocal(FVector(P.Posicion[0], P.Posicion[1], P.Posicion[2]) + FVector(P.Frente[0], P.Frente[1], 0.0) * 100.0);
		Con += !T.IsEmpty();
		benchmark::DoNotOptimize(T);
	}
	S.counters["puertas"] = double(Puertas.Num());
	S.counters["con_indicacion"] = double(Con) / double(std::max<size_t>(K, 1));
}
BENCHMARK(BM_IndicacionEnTodasLasPuertas)->Unit(benchmark::kMicrosecond);
