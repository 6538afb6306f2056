// The village's daily population build on a village of 30 houses and 15 other
// places, with its two parts reported apart (the footpath graph, and the
// residents' and outsiders' days walked over it), and the families of the
// village on the last day the course is worked out; the village-life actor's
// pure build and its frame with the player in the square.
#include "../Source/MulvoWorld/Tests/Vida/pueblo_de_prueba.h"
#include "comun/partida_de_banco.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Vida/MulvoVida.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/pueblo_del_dia.h"
#include "Vida/dias_del_curso.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/poblacion_del_dia.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const std::vector<SitioDelPueblo>& Pueblo()
	{
		static const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(30);
		return S;
	}
	const RegistroDelCurso CursoDeBanco{12345, 0, {}};
	const std::vector<int32_t> Entregas = {660, 750};
	const std::vector<TramoDeAcera> Aceras = {{-20000, 30000, 0, 30000}, {0, 30000, 20000, 30000}};
	constexpr int32_t Martes = 8;
}

// The daily build as the village-life actor asks for it.
static void BM_PoblacionDelDia(benchmark::State& St)
{
	size_t Seres = 0;
	for (auto _ : St)
	{
		const PoblacionDelPueblo P = poblacion_del_dia(Pueblo(), Martes, 0x51da, 1.0, Entregas, Aceras, &CursoDeBanco);
		Seres = P.Vecinos.size();
		benchmark::DoNotOptimize(P.Vecinos.data());
	}
	St.counters["seres"] = double(Seres);
}
BENCHMARK(BM_PoblacionDelDia)->Unit(benchmark::kMillisecond);

static void BM_RedDeSendas(benchmark::State& St)
{
	size_t Tramos = 0;
	for (auto _ : St)
	{
		const RedDeSendas R = red_de_sendas(Pueblo(), Aceras);
		Tramos = R.Tramos.size();
		benchmark::DoNotOptimize(R.Tramos.data());
	}
	St.counters["tramos"] = double(Tramos);
}
BENCHMARK(BM_RedDeSendas)->Unit(benchmark::kMillisecond);

// The beings' days over a graph and households built once.
static void BM_JornadasYCaminos(benchmark::State& St)
{
	PoblacionDelPueblo Base;
	Base.Red = red_de_sendas(Pueblo(), Aceras);
	Base.Hogares = familias_del_pueblo(Pueblo(), Martes, 0x51da, &CursoDeBanco);
	for (auto _ : St)
	{
		PoblacionDelPueblo P;
		P.Red = Base.Red;
		P.Hogares = Base.Hogares;
		vecinos_del_dia(P, Pueblo(), Martes, 0x51da, 1.0, Entregas);
		benchmark::DoNotOptimize(P.Vecinos.data());
	}
}
BENCHMARK(BM_JornadasYCaminos)->Unit(benchmark::kMillisecond);

static void BM_FamiliasDelPuebloDia36524(benchmark::State& St)
{
	size_t Hogares = 0;
	for (auto _ : St)
	{
		const std::vector<Hogar> H = familias_del_pueblo(Pueblo(), DiaMaximoDelCurso, 0x51da, &CursoDeBanco);
		Hogares = H.size();
		benchmark::DoNotOptimize(H.data());
	}
	St.counters["hogares"] = double(Hogares);
}
BENCHMARK(BM_FamiliasDelPuebloDia36524)->Unit(benchmark::kMillisecond);

namespace
{
	FPartidaDeBanco& PartidaConVida()
	{
		static FPartidaDeBanco P;
		return P;
	}
	// The start village's roads and centre, as the game's first build had them.
	struct PuebloDeInicio
	{
		std::vector<EjeVia> Ejes;
		int64_t X = 0, Y = 0;
	};
	const PuebloDeInicio& Inicio()
	{
		static const PuebloDeInicio I = [] {
			const AMulvoVida* V = PartidaConVida().Modo->Vida;
			return PuebloDeInicio{V->Carreteras, V->CentroDelTraficoX, V->CentroDelTraficoY};
		}();
		return I;
	}
}

// What the village-life actor runs on its worker: population, workers, benches and footpaths.
static void BM_PuebloDelDiaPuro(benchmark::State& St)
{
	EncargoDelPueblo E;
	E.Sitios = Pueblo();
	E.Dia = Martes;
	E.Semilla = 0x51da;
	E.Entregas = Entregas;
	E.Aceras = Aceras;
	E.Curso = CursoDeBanco;
	size_t Bancos = 0;
	for (auto _ : St)
	{
		const PuebloDelDia P = pueblo_del_dia(E);
		Bancos = P.Bancos.size();
		benchmark::DoNotOptimize(P.Poblacion.Vecinos.data());
	}
	St.counters["bancos"] = double(Bancos);
}
BENCHMARK(BM_PuebloDelDiaPuro)->Unit(benchmark::kMillisecond);

// The fixture village's beings placed at the start game's origin, with the player in the
// square at 11:00.
static AMulvoVida* VidaConElJugadorEnLaPlaza()
{
	FPartidaDeBanco& Partida = PartidaConVida();
	Inicio();
	AMulvoVida* V = Partida.Modo->Vida;
	V->PoblarPueblo(Pueblo(), {}, {}, Partida.Modo->Origen, 0, 0, Martes, 0x51da, Entregas, Aceras, {}, &CursoDeBanco);
	V->TerminarPoblacion();
	Partida.Modo->HoraDelDia = 11.0;
	Partida.PC->GetPawn()->SetActorLocation(FVector(0.0, 0.0, 200.0));
	return V;
}

// One frame of the actor: the fixture village's beings placed at the start game's origin, with
// the player in the square at 11:00 (every body visible and walked, doors checked, the standing
// people kept apart). The real game's start village is beside it in the started world.
static void BM_TickDeLaVida(benchmark::State& St)
{
	AMulvoVida* V = VidaConElJugadorEnLaPlaza();
	// The first frames search every body's height from scratch, a few a frame: let them settle.
	for (int32 F = 0; F < 600; ++F) V->Tick(1.f / 60.f);
	for (auto _ : St) V->Tick(1.f / 60.f);
	int32 Vistos = 0;
	for (const AMulvoCuerpo* C : V->GetCuerposSeres()) Vistos += C && !C->IsHidden();
	St.counters["seres"] = double(V->Poblacion.Vecinos.size());
	St.counters["vistos"] = double(Vistos);
	int32 Andan = 0;
	for (const EstadoDeSer& E : V->EstadosDeSer) Andan += !E.Llegado;
	St.counters["andan"] = double(Andan);
}
BENCHMARK(BM_TickDeLaVida)->Unit(benchmark::kMillisecond);

// The same frame with 40 villagers out on their plans (half to the square, half out of the
// village), without (0) and with (1) the audit of the bodies running (target under 3 ms).
static void BM_TickDeLaVidaConSalidasYAuditoria(benchmark::State& St)
{
	AMulvoVida* V = VidaConElJugadorEnLaPlaza();
	// Due a minute from now, so every one of them is on its way whatever its walking time.
	std::vector<PlanDeOcioDelDia> Planes;
	for (int32_t I = 0; I < int32_t(V->Poblacion.Vecinos.size()) && Planes.size() < 40; ++I)
		if (V->Poblacion.Vecinos[size_t(I)].Clase == 0) Planes.push_back({I, LugarDeOcio(Planes.size() % 2 ? 2 : 0), 11.0 + 1.0 / 60.0, 60});
	V->AplicarPlanesDeOcio(Planes, true);
	for (int32 F = 0; F < 600; ++F) V->Tick(1.f / 60.f);
	V->EmpezarAuditoria(St.range(0) ? 1e9f : 0.f);
	for (auto _ : St) V->Tick(1.f / 60.f);
	int32 Fuera = 0;
	for (const SalidaDeOcio& S : V->PlanesDeVecino) Fuera += S.EnCurso;
	St.counters["salidas"] = double(Fuera);
	St.counters["auditados"] = double(V->SeresAuditados) / double(std::max<int64_t>(St.iterations(), 1));
	V->EmpezarAuditoria(0.f);
	V->AplicarPlanesDeOcio({}, true);
}
BENCHMARK(BM_TickDeLaVidaConSalidasYAuditoria)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame on which 40 villagers' outings fall due together: each one setting out searches its
// route along the footpaths, BusquedasPorFotograma of them a frame (0: the game's budget; 1: no
// budget, all on the one frame). "salen" is how many set out on it.
static void BM_FotogramaDeLaPartida(benchmark::State& St)
{
	AMulvoVida* V = VidaConElJugadorEnLaPlaza();
	std::vector<PlanDeOcioDelDia> Planes;
	for (int32_t I = 0; I < int32_t(V->Poblacion.Vecinos.size()) && Planes.size() < 40; ++I)
		if (V->Poblacion.Vecinos[size_t(I)].Clase == 0) Planes.push_back({I, LugarDeOcio(Planes.size() % 2 ? 2 : 0), 11.0 + 1.0 / 60.0, 60});
	const int32 Presupuesto = V->BusquedasPorFotograma;
	if (St.range(0)) V->BusquedasPorFotograma = 1000;
	int32 Salen = 0;
	for (auto _ : St)
	{
		St.PauseTiming();
		V->AplicarPlanesDeOcio(Planes, true);
		St.ResumeTiming();
		V->Tick(1.f / 60.f);
		St.PauseTiming();
		Salen = 0;
		for (const SalidaDeOcio& S : V->PlanesDeVecino) Salen += S.EnCurso;
		St.ResumeTiming();
	}
	St.counters["salen"] = double(Salen);
	V->BusquedasPorFotograma = Presupuesto;
	V->AplicarPlanesDeOcio({}, true);
}
BENCHMARK(BM_FotogramaDeLaPartida)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Spawning and building the day's bodies in the game thread, all at once (the actor spreads them
// over frames, CuerposPorFotograma a frame).
static void BM_CuerposDelPueblo(benchmark::State& St)
{
	FPartidaDeBanco& Partida = PartidaConVida();
	Inicio();
	AMulvoVida* V = Partida.Modo->Vida;
	for (auto _ : St)
	{
		V->PoblarPueblo(Pueblo(), {}, {}, Partida.Modo->Origen, 0, 0, Martes, 0x51da, Entregas, Aceras, {}, &CursoDeBanco);
		V->TerminarPoblacion();
		Partida.Mundo->RecogerDestruidos();
	}
	St.counters["seres"] = double(V->Poblacion.Vecinos.size());
}
BENCHMARK(BM_CuerposDelPueblo)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start village's traffic, built once a game day over the roads around it.
static void BM_TraficoDelPuebloDeInicio(benchmark::State& St)
{
	const std::vector<EjeVia>& Ejes = Inicio().Ejes;
	size_t N = 0;
	for (auto _ : St)
	{
		const std::vector<RecorridoDeTrafico> T = trafico_del_pueblo(Ejes, Inicio().X, Inicio().Y, 1500000, 0x51da ^ 0x7af1c0, 8);
		N = T.size();
		benchmark::DoNotOptimize(T.data());
	}
	St.counters["ejes"] = double(Ejes.size());
	St.counters["vehiculos"] = double(N);
}
BENCHMARK(BM_TraficoDelPuebloDeInicio)->Unit(benchmark::kMillisecond);

// Where each vehicle is, once per vehicle per frame (target 2 us).
static void BM_RecorridoDeSer(benchmark::State& St)
{
	const std::vector<RecorridoDeTrafico> Circuitos = trafico_del_pueblo(Inicio().Ejes, Inicio().X, Inicio().Y, 1500000, 0x51da ^ 0x7af1c0, 8);
	const std::vector<RecorridoDeSer> T(Circuitos.begin(), Circuitos.end());
	if (T.empty())
	{
		St.SkipWithError("no traffic around the start village");
		return;
	}
	double Tiempo = 0.0;
	size_t K = 0;
	for (auto _ : St)
	{
		benchmark::DoNotOptimize(recorrido_de_ser(T[K], Tiempo));
		K = (K + 1) % T.size();
		Tiempo += 1.0 / 60.0;
	}
	St.counters["puntos"] = double(T[0].Puntos.size());
}
BENCHMARK(BM_RecorridoDeSer);

// The village street works planned and linked to the road, once a game day: for the start village
// as the game's first build had it (its places, roads, start point and the extension's street), and
// for the fixture village on no roads.
static void ObrasDeCalle(benchmark::State& St, const std::vector<SitioDelPueblo>& Sitios, const std::vector<EjeVia>& Ejes, PuntoDelPueblo Arranque,
	const std::vector<ObraDeCalle>& Planeadas)
{
	size_t N = 0;
	for (auto _ : St)
	{
		int64_t A[2] = {Arranque.X, Arranque.Y};
		ObrasDelPueblo Plan = obras_de_calles_del_pueblo(Sitios, A, 1, Planeadas, Ejes);
		enlazar_con_la_red(Plan, Ejes, Sitios);
		N = Plan.Obras.size();
		benchmark::DoNotOptimize(Plan.Obras.data());
	}
	St.counters["sitios"] = double(Sitios.size());
	St.counters["obras"] = double(N);
}

static void BM_ObrasDeCallesDelPuebloDeInicio(benchmark::State& St)
{
	const AMulvoPrimeraEscenaGameMode& M = *PartidaConVida().Modo;
	if (!M.ObrasDeCalle)
	{
		St.SkipWithError("the start village has no street plan");
		return;
	}
	std::vector<ObraDeCalle> Planeadas;
	for (const ObraDeCalle& O : M.ObrasDeCalle->Obras)
		if (O.Sitio < 0 && !O.Enlace && O.SemiAncho > 3000) Planeadas.push_back(O); // the extension's street
	ObrasDeCalle(St, M.Vida->Sitios, M.Vida->Carreteras, M.ObrasDeCalle->Arranque, Planeadas);
}
BENCHMARK(BM_ObrasDeCallesDelPuebloDeInicio)->Unit(benchmark::kMillisecond);

static void BM_ObrasDeCallesDelPuebloDePrueba(benchmark::State& St) { ObrasDeCalle(St, Pueblo(), {}, {0, 0}, {}); }
BENCHMARK(BM_ObrasDeCallesDelPuebloDePrueba)->Unit(benchmark::kMillisecond);
