// The flight model runs in every sub-step of every aircraft flown near the player:
// 240 sub-steps a second for the player's aircraft and, at worst, for the fourteen
// traffic flights around it. Targets: 5 us a step, under 0.3 ms for the whole
// traffic of a 60 Hz frame. Building an aircraft and its reference speeds happens
// at each launch.
#include "Aviacion/equilibrio.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/velocidades.h"
#include "Aviacion/MulvoAeronave.h"
#include "Consola/MulvoVariables.h"
#include "Escena/vuelo_vivo.h"
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string_view>
#include <vector>

using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Dt = 1.0 / 240;

	const TipoDeAvion& Tipo(std::string_view Id) { return *modelo_de_avion_por_clave(Id); }

	// An aerodrome's ground: a runway with a gentle longitudinal profile.
	Entorno EntornoDePista()
	{
		Entorno En;
		En.altura_del_suelo = [](double X, double Y) { return 650 + 0.002 * X + 0.5 * std::sin(Y * 0.001); };
		return En;
	}

	struct Vuelo
	{
		Avion A;
		Mandos M;
		Entorno En;
		Avion Inicio;
		LeyDeMando Ley;
	};

	// Trimmed level at a height and speed, or at rest on the runway with a little throttle.
	Vuelo Preparar(std::string_view Id, double Altitud, double Velocidad)
	{
		const TipoDeAvion& T = Tipo(Id);
		Vuelo V{Avion(T), {}, {}, Avion(T), {}};
		Configuracion C;
		C.combustible = std::min(T.CombustibleMaximo, (T.MasaMaxima - T.MasaVacia) / 2);
		C.carga = T.MasaMaxima - T.MasaVacia - C.combustible;
		if (Velocidad <= 0)
		{
			V.En = EntornoDePista();
			V.A.ColocarEnTierra(0, 0, 1.2, V.En, C.combustible, C.carga);
			V.M.gases = 0.3;
			V.M.tren_abajo = 1;
			V.M.direccion = 0.2;
		}
		else
		{
			const Equilibrio E = equilibrar(V.A, C, Altitud, Velocidad, 0);
			V.A.ColocarEnElAire(0, 0, -Altitud, 0.7, Velocidad, E.incidencia, C.combustible, C.carga);
			V.A.gases = E.gases > 0 ? E.gases : 0;
			V.M.profundidad = E.profundidad;
			V.M.gases = V.A.gases;
		}
		V.Inicio = V.A;
		V.Ley.modo_vertical = 2;
		V.Ley.altitud = Altitud;
		V.Ley.modo_lateral = 2;
		V.Ley.rumbo = 1.5;
		V.Ley.autogases = 1;
		V.Ley.velocidad = Velocidad;
		return V;
	}

	struct Caso { std::string_view Nombre, Id; double Altitud, Velocidad; };
	const Caso Casos[] = {{"helice", "monomotor_ala_alta", 1000, 55},
	                      {"reactor", "pasillo_unico", 10668, 231},
	                      {"planeador", "planeador_biplaza", 1000, 30},
	                      {"en_ruedas", "monomotor_ala_alta", 0, 0}};
}

static void BM_Paso(benchmark::State& S)
{
	const Caso& C = Casos[S.range(0)];
	Vuelo V = Preparar(C.Id, C.Altitud, C.Velocidad);
	int Pasos = 0;
	for (auto _ : S)
	{
		V.A.Paso(V.M, V.En, Dt);
		benchmark::DoNotOptimize(V.A.posicion);
		if (++Pasos == 240 * 60)
		{
			Pasos = 0;
			V.A = V.Inicio; // a minute of flight, then from the start again
		}
	}
	S.SetLabel(std::string(C.Nombre));
}
BENCHMARK(BM_Paso)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// The player's aircraft and fourteen traffic flights, all at 240 Hz: four sub-steps
// each in a 60 Hz frame, the traffic steered once a frame through the control law.
static void BM_TraficoPorFotograma(benchmark::State& S)
{
	std::vector<Vuelo> Vuelos;
	Vuelos.push_back(Preparar("monomotor_ala_alta", 1000, 55));
	const Caso Trafico[] = {{"", "monomotor_ala_alta", 900, 50},  {"", "biplaza_de_escuela", 800, 45}, {"", "ultraligero", 700, 35},
	                        {"", "planeador_biplaza", 1200, 30},  {"", "bimotor_piston", 1500, 80},    {"", "utilitario_turbohelice", 1500, 70},
	                        {"", "reactor_ejecutivo", 3000, 120}, {"", "turbohelice_regional", 2000, 100}, {"", "pasillo_unico", 3000, 130},
	                        {"", "pasillo_unico", 10668, 231},   {"", "fuselaje_ancho", 11000, 250},     {"", "monomotor_ala_alta", 0, 0},
	                        {"", "pasillo_unico", 0, 0},          {"", "turbohelice_regional", 0, 0}};
	for (const Caso& C : Trafico) Vuelos.push_back(Preparar(C.Id, C.Altitud, C.Velocidad));
	int Fotogramas = 0;
	for (auto _ : S)
	{
		for (size_t I = 0; I < Vuelos.size(); ++I)
		{
			Vuelo& V = Vuelos[I];
			const Mandos M = I == 0 || V.A.en_tierra ? V.M : ley_de_mando(V.Ley, V.A, V.En, 1.0 / 60, V.M);
			for (int K = 0; K < 4; ++K) V.A.Paso(M, V.En, Dt);
			benchmark::DoNotOptimize(V.A.posicion);
		}
		if (++Fotogramas == 60 * 60)
		{
			Fotogramas = 0;
			for (Vuelo& V : Vuelos) V.A = V.Inicio;
		}
	}
	S.counters["vuelos"] = double(Vuelos.size());
}
BENCHMARK(BM_TraficoPorFotograma)->Unit(benchmark::kMicrosecond);

static void BM_ConstruirAvion(benchmark::State& S)
{
	const TipoDeAvion& T = *modelo_de_avion_por_clave(catalogo_de_aviones()[size_t(S.range(0))].Id);
	for (auto _ : S)
	{
		Avion A(T);
		benchmark::DoNotOptimize(A.perdida_por_flaps);
	}
	S.SetLabel(std::string(T.Id));
}
BENCHMARK(BM_ConstruirAvion)->Arg(0)->Arg(3)->Arg(8)->Unit(benchmark::kNanosecond);

// A type whose lift curves were never asked for: the stall-incidence searches run.
static void BM_ConstruirAvionDeTipoNuevo(benchmark::State& S)
{
	TipoDeAvion T = Tipo("pasillo_unico");
	double Variacion = 0;
	for (auto _ : S)
	{
		T.CL0 = 0.2 + (Variacion += 1e-9);
		Avion A(T);
		benchmark::DoNotOptimize(A.perdida_por_flaps);
	}
}
BENCHMARK(BM_ConstruirAvionDeTipoNuevo)->Unit(benchmark::kMillisecond);

static void BM_VelocidadesParaMasa(benchmark::State& S)
{
	const TipoDeAvion& T = *modelo_de_avion_por_clave(catalogo_de_aviones()[size_t(S.range(0))].Id);
	for (auto _ : S) benchmark::DoNotOptimize(velocidades_para_masa(T, T.MasaMaxima));
	S.SetLabel(std::string(T.Id));
}
BENCHMARK(BM_VelocidadesParaMasa)->Arg(0)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

// The layout of an aerodrome and of the largest airport, built when its meshes are made and at each launch there.
static void BM_PlanoDeAerodromo(benchmark::State& S)
{
	Aerodromo A;
	A.Clase = Categoria::InternacionalMayor;
	A.X = 171000000;
	A.Y = 252000000;
	A.Rumbo = 87;
	A.Elevacion = 640;
	A.Pendiente = 0.004;
	A.Designador = 9;
	for (auto _ : S) benchmark::DoNotOptimize(plano_de_aerodromo(A, uint8_t(S.range(0)), 1.0));
}
BENCHMARK(BM_PlanoDeAerodromo)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// The cockpit's readings, once a frame of the flight the player is aboard.
static void BM_ActualizarInstrumentos(benchmark::State& S)
{
	Vuelo V = Preparar("monomotor_ala_alta", 1000, 55);
	Instrumentos I;
	I.tipo = V.A.tipo;
	I.ils = 1;
	I.longitud_de_pista = 1000;
	for (auto _ : S)
	{
		actualizar_instrumentos(I, V.A, V.En, 1.0 / 60);
		benchmark::DoNotOptimize(I.lecturas);
	}
}
BENCHMARK(BM_ActualizarInstrumentos)->Unit(benchmark::kNanosecond);

// ---- The traffic in the running game: the launches and every live flight's frame.
namespace
{
	// The game at its start with the nearest open aerodrome (not a heliport) within 60 km.
	struct FTraficoDeBanco
	{
		FPartidaDeBanco Partida;
		AMulvoPrimeraEscenaGameMode& G = *Partida.Modo;
		FMulvoGlobalCoord Jugador;
		Aerodromo A;
		Categoria Clase = Categoria::Ultraligeros;
		bool Hay = false;
		FTraficoDeBanco()
		{
			G.PosicionDelJugador(Jugador);
			for (const Aerodromo& B : G.AerodromosCerca(Jugador.XMm, Jugador.YMm, 60))
				if (const FaseDeAerodromo F = G.EtapaDeAerodromo(B); F.HayAbierta && F.ClaseAbierta != 4)
				{
					A = B, Clase = Categoria(F.ClaseAbierta), Hay = true;
					break;
				}
		}
		void Vaciar()
		{
			for (auto& V : G.Vuelos)
				if (AMulvoAeronave* Actor = V->actor.Get()) Actor->Destroy();
			G.Vuelos.clear();
			G.GetWorld()->RecogerDestruidos();
		}
		~FTraficoDeBanco() { Vaciar(); }
	};

	VueloPrevisto Plan(std::string_view Id, int32 Categoria)
	{
		VueloPrevisto P;
		P.ClaveDeAvion = Id;
		P.Categoria = Categoria;
		P.Altitud = 10668;
		P.Rumbo = 90;
		P.Semilla = 1999;
		return P;
	}
}

// One whole launch, made at the call (as the console makes it): the plan, the trim, the model and
// the actor. Arg: 0 a light circuit, 1 an airliner's arrival, 2 an airliner's overflight.
static void BM_LanzarVuelo(benchmark::State& S)
{
	FTraficoDeBanco B;
	if (!B.Hay)
	{
		S.SkipWithError("no open aerodrome near the start");
		return;
	}
	const int64 Caso = S.range(0);
	for (auto _ : S)
	{
		const bool Hecho = Caso == 2 ? B.G.LanzarDePaso(Plan("pasillo_unico", 3), B.Jugador)
		                             : B.G.LanzarVuelo(B.A, B.Clase, Plan(Caso == 0 ? "monomotor_ala_alta" : "pasillo_unico", Caso == 0 ? 0 : 2), false);
		if (!Hecho)
		{
			S.SkipWithError("launch failed");
			break;
		}
		S.PauseTiming();
		B.Vaciar();
		S.ResumeTiming();
	}
}
BENCHMARK(BM_LanzarVuelo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The game thread's part of a launch made ready on a worker: the actor spawned and built from the
// prepared pieces. Arg as BM_LanzarVuelo. The label gives the worker's part, made untimed.
static void BM_PonerEnElAire(benchmark::State& S)
{
	FTraficoDeBanco B;
	if (!B.Hay)
	{
		S.SkipWithError("no open aerodrome near the start");
		return;
	}
	const int64 Caso = S.range(0);
	const TipoDeAvion& T = Tipo(Caso == 0 ? "monomotor_ala_alta" : "pasillo_unico");
	double Preparando = 0;
	int64 N = 0;
	for (auto _ : S)
	{
		S.PauseTiming();
		const auto Desde = std::chrono::steady_clock::now();
		std::unique_ptr<FVueloPreparado> Hecho = Caso == 2 ? preparar_vuelo_de_paso(T, Plan("pasillo_unico", 3), B.Jugador.XMm, B.Jugador.YMm)
		                                                   : preparar_vuelo(B.A, B.Clase, T, Plan(T.Id, Caso == 0 ? 0 : 2));
		Preparando += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Desde).count();
		++N;
		S.ResumeTiming();
		if (!Hecho || !B.G.PonerEnElAire(*Hecho))
		{
			S.SkipWithError("launch failed");
			break;
		}
		S.PauseTiming();
		Hecho.reset();
		B.Vaciar();
		S.ResumeTiming();
	}
	S.counters["preparar_ms"] = N ? Preparando / double(N) : 0.0;
}
BENCHMARK(BM_PonerEnElAire)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Every live flight's frame at 1/60 s with fourteen flights at the aerodrome the player stands on
// (all at 240 Hz while within 4 km): circuits of the light types, departures of the larger ones.
// The launch pass is switched off; 60 s of flying, the same each repetition.
static void BM_ActualizarAviacion(benchmark::State& S)
{
	FTraficoDeBanco B;
	if (!B.Hay)
	{
		S.SkipWithError("no open aerodrome near the start");
		return;
	}
	mulvo::consola::CVarTraficoAereo.Registrar();
	mulvo::consola::CVarTraficoAereo.AsVariable()->Set(0);
	const std::string_view Tipos[] = {"monomotor_ala_alta", "biplaza_de_escuela", "ultraligero", "planeador_biplaza", "bimotor_piston",
	                                  "utilitario_turbohelice", "reactor_ejecutivo"};
	const auto lanzar_todos = [&] {
		B.Vaciar();
		for (int32 I = 0; I < 14; ++I) B.G.LanzarVuelo(B.A, B.Clase, Plan(Tipos[I % 7], I < 7 ? 0 : 1), false);
	};
	APawn* Peon = B.Partida.PC->GetPawn();
	Peon->SetActorLocation(FMulvoGlobalCoord(int64(B.A.X), int64(B.A.Y), int64(1000 * B.A.Elevacion + 2000)).AVectorLocal(B.G.Origen));
	lanzar_todos();
	int32 Fotogramas = 0;
	for (auto _ : S)
	{
		B.G.ActualizarAviacion(1.f / 60.f);
		if (++Fotogramas == 60 * 60)
		{
			S.PauseTiming();
			Fotogramas = 0;
			lanzar_todos();
			S.ResumeTiming();
		}
	}
	S.counters["vuelos"] = double(B.G.Vuelos.size());
	mulvo::consola::CVarTraficoAereo.AsVariable()->Set(1);
}
BENCHMARK(BM_ActualizarAviacion)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The launch pass at the start, every due flight due again (the day's keys forgotten): the game
// thread's part, the pass and the flight put in the air; the worker's part untimed.
static void BM_PasadaDeTrafico(benchmark::State& S)
{
	FTraficoDeBanco B;
	FPoolDeTareas::Get().SetEnLinea(false);
	int64 Lanzados = 0;
	for (auto _ : S)
	{
		B.G.PasadaDeTrafico(B.Jugador);
		S.PauseTiming();
		B.G.TareaDeLanzamiento.Wait();
		S.ResumeTiming();
		B.G.TomarLanzamiento();
		S.PauseTiming();
		Lanzados += int64(B.G.Vuelos.size());
		B.Vaciar();
		B.G.VuelosLanzados.clear();
		FPoolDeTareas::Get().EsperarTodas();
		S.ResumeTiming();
	}
	FPoolDeTareas::Get().SetEnLinea(true);
	S.counters["lanzados"] = benchmark::Counter(double(Lanzados), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PasadaDeTrafico)->Unit(benchmark::kMillisecond);
