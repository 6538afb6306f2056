// The town mesh of the town nearest the start, Caberrubia de la Vega, at month 0:
// built from its centre and from 2 km away, on flat ground and on its own ground (the
// procedural height, as the game samples it), and loaded into its actor.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Actores/malla_de_edificio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Platform/Tasks.h"
#include "Framework/World.h"
#include "Modelos/montaje_de_edificio.h"
#include "Modelos/montajes_de_edificios.h"
#include "Municipios/construir_malla_de_municipio.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/montar_rotulos.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace mulvo::escena;

namespace
{
	struct Pueblo
	{
		Municipio M;
		PlanMunicipal Plan;
		EstadoMunicipio Estado;
		MuestreoDelSuelo Suelo;
	};

	const Pueblo& caberrubia()
	{
		static const Pueblo P = [] {
			Pueblo R;
			R.M = *municipio_de_zona(20, 21);
			plan_de_la_simulacion(R.Plan, R.M);
			SimulacionMunicipal S(R.M, R.Plan, 0, {}, {});
			R.Estado = S.AvanzarHasta(0);
			const int64_t X0 = R.M.NodoX * 1000000, Y0 = R.M.NodoY * 1000000;
			const double Base = altura_procedural(X0, Y0);
			R.Suelo = [=](float X, float Y) { return float((altura_procedural(X0 + int64_t(X * 10.f), Y0 + int64_t(Y * 10.f)) - Base) * 0.1); };
			return R;
		}();
		return P;
	}

	MallaMunicipio construir(const Pueblo& P, bool Terreno, float JugadorY)
	{
		static const MuestreoDelSuelo Llano;
		return malla_de_municipio(P.M, P.Plan, P.Estado, Terreno ? P.Suelo : Llano, 0, JugadorY, 80000, 40000, 1, {}, {}, nullptr);
	}
}

// First arg: 0 from the centre, 1 from 2 km south. Second arg: 1 the town's own ground, 0 flat.
static void BM_MallaDeMunicipio(benchmark::State& S)
{
	const Pueblo& P = caberrubia();
	const float Y = S.range(0) != 0 ? -200000.f : 0.f;
	size_t Vertices = 0;
	for (auto _ : S)
	{
		MallaMunicipio M = construir(P, S.range(1) != 0, Y);
		Vertices = M.Cerca.Posiciones.size() + M.Lejos.Posiciones.size() + M.Asfalto.Posiciones.size() + M.Pintura.Posiciones.size();
		benchmark::DoNotOptimize(M);
	}
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_MallaDeMunicipio)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// Loading the mesh built from the centre (flat ground) into the town's actor.
static void BM_ConstruirMunicipio(benchmark::State& S)
{
	const MallaMunicipio M = construir(caberrubia(), false, S.range(0) != 0 ? -200000.f : 0.f);
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(AGameModeBase::StaticClass());
	AMulvoMunicipio* A = Mundo->SpawnActor<AMulvoMunicipio>(FVector(0, 0, 0), FRotator());
	for (auto _ : S) A->Construir(M);
	delete Mundo;
}
BENCHMARK(BM_ConstruirMunicipio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The signboards of the town's mesh (built from its centre): montar_rotulos on the game thread
// (target under 4 ms), and apart the pool job it starts, the atlas painted with its mip chain.
static void BM_RotulosDelPueblo(benchmark::State& S)
{
	const MallaMunicipio M = construir(caberrubia(), false, 0.f);
	UWorld* Mundo = NewObject<UWorld>();
	AActor* A = Mundo->SpawnActor<AActor>(FTransform());
	UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(A);
	int32 Caras = 0;
	for (auto _ : S)
	{
		Caras = montar_rotulos(C, M.Rotulos);
		S.PauseTiming();
		FPoolDeTareas::Get().EsperarTodas();
		FPoolDeTareas::Get().EjecutarColaDelHiloDeJuego();
		S.ResumeTiming();
	}
	AtlasDeRotulos Atlas;
	for (const RotuloDeTexto& R : M.Rotulos) indice_de_rotulo(Atlas, R.Ficha);
	Atlas.Empaquetar();
	const auto T0 = std::chrono::steady_clock::now();
	constexpr int32 Veces = 3;
	for (int32 I = 0; I < Veces; ++I) benchmark::DoNotOptimize(cadena_de_mips(Atlas.Pintar(), Atlas.Lado));
	S.counters["trabajo_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count() / Veces;
	S.counters["rotulos"] = double(M.Rotulos.size());
	S.counters["caras"] = double(Caras);
	S.counters["disenos"] = double(Atlas.Disenos.size());
	S.counters["lado"] = double(Atlas.Lado);
	delete Mundo;
}
BENCHMARK(BM_RotulosDelPueblo)->Unit(benchmark::kMillisecond);

// The home village of a started world (the real start point, its cells and the course the
// controller began): the day's set-up, and the services build, first as a day step meets it
// (the service objects gone) and then idle, when they all stand.
namespace
{
	struct MundoDelPueblo
	{
		UWorld* Mundo = nullptr;
		AMulvoPrimeraEscenaGameMode* Modo = nullptr;
		MundoDelPueblo()
		{
			FLog::SilenciarSalida(true);
			FPoolDeTareas::Get().SetEnLinea(true);
			Mundo = NewObject<UWorld>();
			Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
			Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		}
		~MundoDelPueblo()
		{
			FPoolDeTareas::Get().EsperarTodas();
			Mundo->TerminarJuego();
			delete Mundo;
			FPoolDeTareas::Get().SetEnLinea(false);
		}
	};
}

static void BM_PrepararElDia(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	size_t Objetos = 0;
	for (auto _ : S)
	{
		G.PrepararElDia(G.Semilla, G.Dia, G.ObjetosQuitados);
		Objetos = size_t(G.Entorno.Num());
	}
	S.counters["entorno"] = double(Objetos);
	S.counters["lugares"] = double(G.Negocios.size());
}
BENCHMARK(BM_PrepararElDia)->Unit(benchmark::kMillisecond);

// Arg 0: the container and bus stop are placed again; 1: idle, everything stands.
static void BM_MontarServiciosDelPueblo(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	const bool bQuitar = S.range(0) == 0;
	for (auto _ : S)
	{
		if (bQuitar)
		{
			S.PauseTiming();
			for (TWeakObjectPtr<AActor>* W : {&G.ContenedorDelPueblo, &G.ParadaDelPueblo})
				if (AActor* A = W->Get())
				{
					G.QuitarDelMundo(static_cast<AMulvoObjetoMundo*>(A));
					*W = nullptr;
				}
			S.ResumeTiming();
		}
		G.MontarServiciosDelPueblo();
	}
	S.counters["lugares"] = double(G.Negocios.size());
}
BENCHMARK(BM_MontarServiciosDelPueblo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The block's site brought from day 0 to day 200 (minute by minute while busy, then at once).
static void BM_AvanzarHasta(benchmark::State& S)
{
	for (auto _ : S)
	{
		ObraDelPueblo O;
		O.Semilla = 7;
		O.AvanzarHasta(200, 0);
		benchmark::DoNotOptimize(O.DiaDeTerminacion);
	}
}
BENCHMARK(BM_AvanzarHasta)->Unit(benchmark::kMillisecond);

// The village works raised on day 400 in the real start village: the day clear first (untimed),
// then all 21 works, their buildings and ground clearing.
static void BM_LevantarObrasDelPueblo(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.PrepararElDia(G.Semilla, 400, G.ObjetosQuitados);
	for (auto _ : S)
	{
		S.PauseTiming();
		for (AMulvoCasa* C : G.CasasVecinas)
			if (C) C->Destroy();
		G.CasasVecinas.Reset();
		for (AMulvoEdificio* E : G.Edificios)
			if (E) E->Destroy();
		G.Edificios.Reset();
		G.ObrasConstruidas = 0;
		P.Mundo->RecogerDestruidos();
		S.ResumeTiming();
		G.LevantarObrasDelPueblo(400, false);
	}
	S.counters["edificios"] = double(G.Edificios.Num());
	S.counters["casas"] = double(G.CasasVecinas.Num());
}
BENCHMARK(BM_LevantarObrasDelPueblo)->Unit(benchmark::kMillisecond);

// One frame's village steps in the real start village on a working morning of day 3, the clock
// moving one game minute a frame: the site, the street works and the extension, with the village
// mesh asked on the last frame installed and the next one launched (the pool runs inline here, so
// the worker's half of a launched mesh is timed too; bench_modo shows the frame with a real pool).
static void BM_PasosDeLaObra(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.HoraDelDia = 9.0;
	G.PrepararElDia(G.Semilla, 3, G.ObjetosQuitados);
	for (auto _ : S)
	{
		G.HoraDelDia = std::min(G.HoraDelDia + 1.0 / 60.0, 17.5);
		G.InstalarMallaDelPueblo();
		G.ActualizarObra();
		G.ActualizarUrbanizacion();
		G.AvanzarEnsanche();
		G.LanzarMallaDelPueblo();
	}
	S.counters["avance"] = G.Obra ? G.Obra->Avance : 0.0;
	S.counters["edificios_del_ensanche"] = double(G.EdificiosCiudad.Num());
}
BENCHMARK(BM_PasosDeLaObra)->Iterations(400)->Unit(benchmark::kMillisecond);


// One extension building's mesh at half progress in the real start village (a block of flats on
// day 400): Arg 0 the worker's half (assembly fitted to the works' ground, box sections made),
// Arg 1 the game thread's half (sections taken, pivots set), Arg 2 both through the direct build.
static void BM_MallaDeEdificio(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.HoraDelDia = 12.0;
	G.PrepararElDia(G.Semilla, 400, G.ObjetosQuitados);
	int32 K = 0;
	while (K < G.EdificiosCiudad.Num() && !G.EdificiosCiudad[K]) ++K;
	if (K >= G.EdificiosCiudad.Num() || !G.Ensanche)
	{
		S.SkipWithError("no extension building");
		return;
	}
	AMulvoEdificio& E = *G.EdificiosCiudad[K];
	const EdificioDelEnsanche& B = G.Ensanche->Edificios[size_t(K)];
	MontajeDeEdificio M;
	montaje_de_edificio(M, B.Tipo, B.Semilla, 500);
	const auto Altura = G.AlturasDeLasObrasDesde(E.GetActorLocation(), E.GetActorRotation());
	const std::array<bool, 256> ConModelo = muebles_con_modelo_real(M);
	for (auto _ : S)
	{
		if (S.range(0) == 0)
			benchmark::DoNotOptimize(preparar_malla_de_edificio(M, Altura, &ConModelo));
		else if (S.range(0) == 1)
		{
			S.PauseTiming();
			FMallaDeEdificio H = preparar_malla_de_edificio(M, Altura, &ConModelo);
			S.ResumeTiming();
			InstalarMallaDeEdificio(E, std::move(H));
		}
		else
			ConstruirConAlturas(E, M, Altura);
	}
	S.counters["cajas"] = double(M.Cajas.Cajas.size());
}
BENCHMARK(BM_MallaDeEdificio)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One frame of the dealership, the morning rounds and the prices steps on the opening day at 10:54
// (the yard filling, the transporter unloading its third car, the tanker gone), with the tick's
// steps as the game runs them; and a hit of the speed-profile cache.
static void BM_PasosDelConcesionario(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.IrAlDia(11);
	G.PonerHora(10.9);
	G.MontarServiciosDelPueblo();
	G.ActualizarConcesionario();
	G.ActualizarCisterna();
	G.ActualizarPrecios();
	for (auto _ : S)
	{
		G.ActualizarConcesionario();
		G.ActualizarCisterna();
		G.ActualizarPrecios();
	}
	S.counters["explanada"] = double(G.CochesEnExplanada.Num());
	S.counters["en_camion"] = double(G.CochesEnPortacoches.Num());
}
BENCHMARK(BM_PasosDelConcesionario)->Unit(benchmark::kMicrosecond);

static void BM_PerfilDeMarchaGuardado(benchmark::State& S)
{
	MundoDelPueblo P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	DinamicaDeTren T;
	T.Masa = 80000;
	T.MasaAdherente = 40000;
	T.Potencia = 800000;
	T.FuerzaMaxima = 100000;
	T.VelocidadMaxima = 30;
	T.ResistenciaA = 1000;
	G.PerfilDeMarchaGuardado(T, 2000, 120, 20);
	for (auto _ : S) benchmark::DoNotOptimize(&G.PerfilDeMarchaGuardado(T, 2000, 120, 20));
}
BENCHMARK(BM_PerfilDeMarchaGuardado)->Unit(benchmark::kNanosecond);
