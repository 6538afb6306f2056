// Around the home and in the towns: one frame of the towns' walkers and cars (160 and 50 pooled
// bodies) in the real town nearest the start at noon, the minimap's roads within 1.6 km of the
// player, the closed-form traffic of that town alone, and the fences of the real parcel
// boundaries within 400 m of the home.
#include "Campo/lindes_de_fincas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Campo/cercados_y_puertas.h"
#include "Aldea/trafico_del_municipio.h"

#include "comun/partida_de_banco.h"
#include "../Source/MulvoWorld/Tests/Municipios/pueblo_cercano_de_prueba.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	// A running game standing in the town's street at noon, its bodies already pooled.
	FPartidaDeBanco& partida_en_el_pueblo()
	{
		static FPartidaDeBanco* P = [] {
			FPartidaDeBanco* R = new FPartidaDeBanco();
			R->Modo->IrAMunicipio(0, 300000);
			R->Modo->PonerHora(12.0);
			R->Modo->IrALaPuertaDelAyuntamiento();
			for (int32 I = 0; I < 60; ++I) R->Mundo->Tick(1.f / 60.f);
			return R;
		}();
		return *P;
	}
}

static void BM_GenteYCochesDelPueblo(benchmark::State& S)
{
	FPartidaDeBanco& P = partida_en_el_pueblo();
	for (auto _ : S) P.Modo->ActualizarGenteDelMunicipio(1.f / 60.f);
	int32 Vistos = 0;
	for (const AMulvoCuerpo* C : P.Modo->GenteDeMunicipio) Vistos += C && !C->IsHidden();
	for (const AMulvoCuerpo* C : P.Modo->CochesDeMunicipio) Vistos += C && !C->IsHidden();
	S.counters["cuerpos"] = double(Vistos);
}
BENCHMARK(BM_GenteYCochesDelPueblo)->Unit(benchmark::kMicrosecond);

static void BM_TramosCercanos(benchmark::State& S)
{
	FPartidaDeBanco& P = partida_en_el_pueblo();
	const FMulvoGlobalCoord Donde = FMulvoGlobalCoord::DesdeVectorLocal(P.PC->GetPawn()->GetActorLocation(), P.Modo->Origen);
	for (auto _ : S) P.Modo->ActualizarTramosCercanos(Donde);
	S.counters["tramos"] = double(P.Modo->TramosCercanos.size());
}
BENCHMARK(BM_TramosCercanos)->Unit(benchmark::kMicrosecond);

static void BM_TraficoDeUnPueblo(benchmark::State& S)
{
	const prueba::PuebloDePrueba& T = prueba::caberrubia();
	std::vector<MovilDeCalle> L;
	double Segundos = 0.0;
	for (auto _ : S)
	{
		trafico_del_municipio(L, T.M, T.Plan, T.Estado, 12.0, Segundos, 0.f, 0.f, 25000.f);
		Segundos += 1.0 / 60.0;
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["moviles"] = double(L.size());
}
BENCHMARK(BM_TraficoDeUnPueblo)->Unit(benchmark::kMicrosecond);

static void BM_CercadoDeCuatrocientosMetros(benchmark::State& S)
{
	const std::vector<LindeDeFinca> Lindes = lindes_de_fincas(0x1996, 400000, 1996, {});
	const MuestreoDeCercado Suelo = [](double X, double Y) { return 40.0 * std::sin(X * 0.0001) + 30.0 * std::cos(Y * 0.00013); };
	size_t Triangulos = 0;
	for (auto _ : S)
	{
		MallasDeCercado M;
		cercado_con_puertas(M, Lindes, Suelo, 1996);
		Triangulos = M.Piedra.NumTriangulos() + M.Madera.NumTriangulos() + M.Galvanizado.NumTriangulos() + M.Liso.NumTriangulos();
	}
	S.counters["lindes"] = double(Lindes.size());
	S.counters["triangulos"] = double(Triangulos);
}
BENCHMARK(BM_CercadoDeCuatrocientosMetros)->Unit(benchmark::kMillisecond);
