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

#include <benchmark/benchmark.h>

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

// ---- Rotorcraft: one sub-step of the flight model (target under 5 us) and the six live
// rotorcraft of a 60 Hz frame at 240 Hz, each steered once a frame (target under 0.3 ms).
// The ground is the aerodrome's: its runway plane near the axis, the generated ground beyond.
#include "Helicopteros/salidas_de_helicoptero.h"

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
