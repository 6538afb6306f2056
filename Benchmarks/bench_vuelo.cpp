// The flight model runs in every sub-step of every aircraft flown near the player:
// 240 sub-steps a second for the player's aircraft and, at worst, for the fourteen
// traffic flights around it. Targets: 5 us a step, under 0.3 ms for the whole
// traffic of a 60 Hz frame. Building an aircraft and its reference speeds happens
// at each launch.
#include "Aviacion/equilibrio.h"
#include "Aviacion/escuela_de_vuelo.h"
#include "Aviacion/progreso_de_licencia.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/salto_en_paracaidas.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Aviacion/velocidades.h"
#include "Helicopteros/salidas_de_helicoptero.h"
#include "Aviacion/MulvoAeronave.h"
#include "Consola/MulvoVariables.h"
#include "Partida/secciones_de_partida.h"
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
			for (auto& V : G.VuelosVivos)
				if (AMulvoAeronave* Actor = V->actor.Get()) Actor->Destroy();
			G.VuelosVivos.clear();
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
	S.counters["vuelos"] = double(B.G.VuelosVivos.size());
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
		Lanzados += int64(B.G.VuelosVivos.size());
		B.Vaciar();
		B.G.VuelosLanzados.clear();
		FPoolDeTareas::Get().EsperarTodas();
		S.ResumeTiming();
	}
	FPoolDeTareas::Get().SetEnLinea(true);
	S.counters["lanzados"] = benchmark::Counter(double(Lanzados), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PasadaDeTrafico)->Unit(benchmark::kMillisecond);

// ---- Rotorcraft: one sub-step of the flight model (target under 5 us) and the six live
// rotorcraft of a 60 Hz frame at 240 Hz, each steered once a frame (target under 0.3 ms).
// The ground is the aerodrome's: its runway plane near the axis, the generated ground beyond.

namespace
{
	struct Rotor
	{
		EstadoDeHelicoptero S;
		ConsignaDeHelicoptero O;
		PlanDeSalida Plan;
		bool bConPlan = false;
		EstadoDeHelicoptero Inicio;
		ConsignaDeHelicoptero OInicio;
		PlanDeSalida PlanInicio;
	};

	Entorno EntornoDeAerodromo()
	{
		Aerodromo A;
		A.Clase = Categoria::Aerodromo;
		A.X = 171000000;
		A.Y = 252000000;
		A.Rumbo = 87;
		A.Elevacion = 640;
		A.Designador = 9;
		Entorno En;
		En.altura_del_suelo = [A](double N, double E) { return A.AlturaDelSuelo(A.X + 1000.0 * E, A.Y - 1000.0 * N); };
		return En;
	}

	// Placed beside the runway (Este m off the axis), then flown Segundos under its order or plan.
	Rotor PrepararRotor(std::string_view Clave, const Entorno& En, double Este, bool bPlan, double Segundos, bool bRuta = false)
	{
		Rotor R;
		R.S = EstadoDeHelicoptero(*tipo_de_helicoptero(Clave));
		R.S.Colocar(0, Este, 0.5, En, 0.6 * R.S.tipo.Combustible, bPlan ? 250 : 90, false);
		R.O.modo = 0;
		R.O.altura_estacionaria = 20;
		R.O.objetivo_este = Este;
		if (bRuta)
		{
			// The gyroplane's take-off run along the field, then a climb to 300 m over the ground.
			R.O.modo = 1;
			R.O.objetivo_norte = 40000;
			R.O.altitud = 640 + 300;
			R.O.velocidad = 35;
		}
		if (bPlan)
		{
			SalidaDeHelicoptero Salida;
			Salida.Tipo = Clave;
			Salida.Direccion = 1.0;
			Salida.Distancia = 15000;
			Salida.Estancia = 300;
			R.Plan = PlanDeSalida::De(Salida, 640);
			R.Plan.OrigenEste = Este;
			R.O.memoria_de_colectivo = 0.3;
			R.bConPlan = true;
		}
		for (int I = 0; I < int(Segundos * 60); ++I)
		{
			const MandosDeHelicoptero M = R.bConPlan ? R.Plan.Avanzar(R.S, R.O, En, 1.0 / 60) : ley_de_mando_de_helicoptero(R.O, R.S, En, 1.0 / 60);
			for (int K = 0; K < 4; ++K) R.S.Avanzar(M, En, Dt);
		}
		R.Inicio = R.S;
		R.OInicio = R.O;
		R.PlanInicio = R.Plan;
		return R;
	}
}

static void BM_PasoDeHelicoptero(benchmark::State& S)
{
	const struct
	{
		const char* Clave;
		double Este;
		const char* Nombre;
	} Casos[] = {{"rx24", 80, "rx24 en estacionario junto a la pista"}, {"super_lince", 2000, "super_lince en ruta sobre el terreno"},
	             {"elo09", 80, "elo09 en ruta sobre el terreno"}};
	const auto& C = Casos[S.range(0)];
	const Entorno En = EntornoDeAerodromo();
	Rotor R = PrepararRotor(C.Clave, En, C.Este, S.range(0) == 1, 90, S.range(0) == 2);
	const MandosDeHelicoptero M = R.bConPlan ? R.Plan.Avanzar(R.S, R.O, En, 1.0 / 60) : ley_de_mando_de_helicoptero(R.O, R.S, En, 1.0 / 60);
	int Pasos = 0;
	for (auto _ : S)
	{
		R.S.Avanzar(M, En, Dt);
		benchmark::DoNotOptimize(R.S.norte);
		if (++Pasos == 240 * 10)
		{
			Pasos = 0;
			R.S = R.Inicio;
		}
	}
	S.SetLabel(C.Nombre);
}
BENCHMARK(BM_PasoDeHelicoptero)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);

static void BM_HelicopterosPorFotograma(benchmark::State& S)
{
	const Entorno En = EntornoDeAerodromo();
	std::vector<Rotor> Rotores;
	Rotores.push_back(PrepararRotor("ep138", En, 80, false, 30)); // the player's, assistance on
	for (const char* Clave : {"bk115", "super_lince", "ar360", "milano_216", "ep138"}) Rotores.push_back(PrepararRotor(Clave, En, 80, true, 90));
	int Fotogramas = 0;
	for (auto _ : S)
	{
		for (Rotor& R : Rotores)
		{
			const MandosDeHelicoptero M = R.bConPlan ? R.Plan.Avanzar(R.S, R.O, En, 1.0 / 60) : ley_de_mando_de_helicoptero(R.O, R.S, En, 1.0 / 60);
			for (int K = 0; K < 4; ++K) R.S.Avanzar(M, En, Dt);
			benchmark::DoNotOptimize(R.S.norte);
		}
		if (++Fotogramas == 60 * 60)
		{
			Fotogramas = 0;
			for (Rotor& R : Rotores)
			{
				R.S = R.Inicio;
				R.O = R.OInicio;
				R.Plan = R.PlanInicio;
			}
		}
	}
	S.counters["helicopteros"] = double(Rotores.size());
}
BENCHMARK(BM_HelicopterosPorFotograma)->Unit(benchmark::kMicrosecond);

// The guidance's controls for one frame, by phase: the take-off roll, a route point, the final
// approach and the flare (the control law included), and taxiing.
static void BM_GuiaDeVueloMandos(benchmark::State& S)
{
	static constexpr uint8_t Fases[] = {FaseDeVuelo::CarreraDeDespegue, FaseDeVuelo::EnRuta, FaseDeVuelo::Aproximacion, FaseDeVuelo::Rodaje};
	const uint8_t Fase = Fases[S.range(0)];
	const bool bEnTierra = Fase == FaseDeVuelo::CarreraDeDespegue || Fase == FaseDeVuelo::Rodaje;
	Vuelo V = Preparar("monomotor_ala_alta", bEnTierra ? 0 : 900, bEnTierra ? 0 : 45);
	GuiaDeVuelo G;
	G.avion = &V.A;
	G.pista.elevacion = 650;
	G.pista.x = 2500;
	G.velocidades = velocidades_para_masa(*V.A.tipo, V.A.Masa());
	G.ruta = circuito_de_trafico(G.pista, G.velocidades, 300, 1200, 1);
	G.puntos_de_rodaje = {{0, 0}, {200, 50}, {400, 50}};
	G.indice_de_rodaje = 1;
	G.fase = Fase;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(G.Mandos(V.En, 1.0 / 60));
		G.fase = Fase;
	}
	static constexpr const char* Nombres[] = {"despegue", "en_ruta", "aproximacion", "rodaje"};
	S.SetLabel(Nombres[S.range(0)]);
}
BENCHMARK(BM_GuiaDeVueloMandos)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// One 0.01 s physics step of a jump: free fall (with the air's density), the opening and the canopy.
static void BM_SaltoEnCursoAvanzar(benchmark::State& S)
{
	static constexpr uint8_t Fases[] = {FaseDelSalto::CaidaLibre, FaseDelSalto::Apertura, FaseDelSalto::Campana};
	SaltoEnCurso Inicio;
	Inicio.fase = Fases[S.range(0)];
	Inicio.masa = 85;
	Inicio.posicion[2] = -3000;
	Inicio.velocidad[2] = 50;
	Inicio.velocidad_de_campana = 10;
	Inicio.entorno.viento[0] = 3;
	SaltoEnCurso J = Inicio;
	int Pasos = 0;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(J.Avanzar(0.2, 0.3, J.entorno, 0.01));
		if (++Pasos == 2000)
		{
			Pasos = 0;
			J = Inicio;
		}
	}
	static constexpr const char* Nombres[] = {"caida_libre", "apertura", "campana"};
	S.SetLabel(Nombres[S.range(0)]);
}
BENCHMARK(BM_SaltoEnCursoAvanzar)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);

// The canopy mesh rebuilt when the toggles move (target 1 ms).
static void BM_MallaDeCampana(benchmark::State& S)
{
	const FLinearColor A(0.05f, 0.12f, 0.55f, 1), B(0.85f, 0.65f, 0.02f, 1);
	double L = 0;
	for (auto _ : S)
	{
		L = L > 0.9 ? 0 : L + 0.05;
		benchmark::DoNotOptimize(malla_de_campana(S.range(0), L, 0.3, A, B));
	}
}
BENCHMARK(BM_MallaDeCampana)->Arg(23)->Arg(34)->Unit(benchmark::kMicrosecond);

// The frame of the aircraft the player flies (mulvo.Pilotar at the nearest field, then put in
// cruise 300 m above the ground, autopilot engaged): a 1/60 s frame (4 sub-steps; target 0.5 ms),
// and a 2 s hitch (480 sub-steps). Arg: 0 the frame, 1 the hitch.
static void BM_VueloALosMandos(benchmark::State& S)
{
	FTraficoDeBanco B;
	if (!B.Hay || !B.G.Pilotar({}, false) || !B.G.VueloALosMandos())
	{
		S.SkipWithError("no aircraft at the player's controls");
		return;
	}
	FVueloVivo& V = *B.G.VueloALosMandos();
	Avion& A = V.avion;
	const auto en_crucero = [&] {
		const double Suelo = V.entorno.AlturaDelSuelo(A.posicion[0], A.posicion[1]);
		A.ColocarEnElAire(A.posicion[0], A.posicion[1], -(Suelo + 300.0), 1.0, 50.0, 0.03, A.combustible, A.carga);
		V.mandos_del_piloto->mandos.gases = 0.7;
		V.piloto_del_jugador->Conectar(A);
	};
	en_crucero();
	const float Dt = S.range(0) == 0 ? 1.f / 60.f : 2.f;
	int32 Fotogramas = 0;
	for (auto _ : S)
	{
		B.G.ActualizarVueloALosMandos(V, Dt);
		benchmark::DoNotOptimize(A.posicion[0]);
		if (++Fotogramas == (S.range(0) == 0 ? 600 : 10))
		{
			S.PauseTiming();
			Fotogramas = 0;
			en_crucero();
			S.ResumeTiming();
		}
	}
	S.counters["subpasos"] = double(subpasos(Dt, 240));
}
BENCHMARK(BM_VueloALosMandos)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The flying club's grading, every frame of a lesson: one step of the exercise on the school
// aircraft flown from the field nearest the real start point, in level flight at 3,000 ft above
// the ground (target under 5 us). Arg: the exercise kind (1 straight and level, 4 turn, 6 stall,
// 7 the landing's watch).
static void BM_EvaluarEjercicio(benchmark::State& S)
{
	FTraficoDeBanco B;
	TArray<FString> Tipo;
	Tipo.Add(FString("biplaza_de_escuela"));
	if (!B.Hay || !B.G.Pilotar(Tipo, true) || !B.G.VueloALosMandos())
	{
		S.SkipWithError("no school aircraft at the player's controls");
		return;
	}
	FVueloVivo& V = *B.G.VueloALosMandos();
	Avion& A = V.avion;
	const double Suelo = V.entorno.AlturaDelSuelo(A.posicion[0], A.posicion[1]);
	A.ColocarEnElAire(A.posicion[0], A.posicion[1], -(Suelo + 914.4), 1.0, 50.0, 0.03, A.combustible, A.carga);
	const double Rumbo = rumbo_en_grados(A.actitud.Rumbo());
	const uint8_t Clase = uint8_t(S.range(0));
	Ejercicio E(Clase, V.piloto.velocidades, A, Rumbo);
	int64_t N = 0;
	for (auto _ : S)
	{
		E.Evaluar(A, Rumbo + double(N & 7) * 0.1, 1.0 / 60);
		benchmark::DoNotOptimize(E.TiempoEnTolerancia);
		// The graded step, not the no-op after a verdict.
		if (++N % 3600 == 0 || E.Hecho || E.Fallado) E = Ejercicio(Clase, V.piloto.velocidades, A, Rumbo);
	}
}
BENCHMARK(BM_EvaluarEjercicio)->Arg(1)->Arg(4)->Arg(6)->Arg(7)->Unit(benchmark::kNanosecond);

// mulvo.Escuela over a long logbook: 1,000 flights in the four club types; the totals of one type
// and the whole list of licences (four totals and progresses; target under 1 ms).
static void BM_TotalesDeVuelo(benchmark::State& S)
{
	mulvo::escena::EstadoDeVuelo Libro;
	const char* Tipos[] = {"biplaza_de_escuela", "ultraligero", "planeador_biplaza", "monomotor_ala_alta"};
	for (int32_t K = 0; K < 1000; ++K)
	{
		mulvo::escena::AsientoDeVuelo A;
		A.Dia = K / 3;
		A.Aeronave = Tipos[K % 4];
		A.Salida = "LEAB";
		A.Llegada = K % 5 == 0 ? "LEAC" : "LEAB";
		A.Minutos = 20 + K % 70;
		A.Papel = uint8_t(K % 3);
		A.Tomas = 1 + K % 4;
		A.DistanciaKm = K % 5 == 0 ? double(K % 300) : 0.0;
		A.TomasFuera = K % 5 == 0 ? 1 + K % 2 : 0;
		Libro.Asientos.push_back(A);
	}
	for (auto _ : S)
	{
		if (S.range(0) == 0)
			benchmark::DoNotOptimize(totales_de_vuelo(Libro, "biplaza_de_escuela"));
		else
			benchmark::DoNotOptimize(lineas_de_escuela(Libro, 6000));
	}
}
BENCHMARK(BM_TotalesDeVuelo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
