// The cockpit's per-frame and boarding work. While the player is aboard an airliner one
// glass tile (and perhaps its copy) is redrawn every second frame: well under 2 ms a call.
// Displays letter their texts in the stroke font each redraw. Each cockpit is built once
// at boarding, inside a frame: under 20 ms.
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"
#include "Texto/trazos_de_texto.h"
#include "Helicopteros/cabina_de_helicoptero.h"
#include "Helicopteros/estado_de_helicoptero.h"
#include "Helicopteros/tipo_de_helicoptero.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

static void BM_PintarSiguiente(benchmark::State& S)
{
	PantallasDeCabina P;
	const EstadoDePantallas Estado;
	size_t Zonas = 0;
	for (auto _ : S)
	{
		Zonas += P.PintarSiguiente(Estado).size();
		benchmark::DoNotOptimize(P.imagen.pixeles.data());
	}
	S.counters["zonas_por_llamada"] = double(Zonas) / double(S.iterations());
}
BENCHMARK(BM_PintarSiguiente)->Unit(benchmark::kMicrosecond);

// A display line of 40 characters with accents, digits and punctuation.
static void BM_TrazarTexto(benchmark::State& S)
{
	EstiloDeTrazos E;
	E.Grosor = 1.1;
	E.Mayusculas = S.range(0) != 0;
	size_t Segmentos = 0;
	for (auto _ : S)
	{
		const TextoEnTrazos T = trazar_texto("Aproximaci\xC3\xB3n a Le\xC3\xB3n: 12,5 NM, QNH 1013", E);
		Segmentos = T.Segmentos.size();
		benchmark::DoNotOptimize(T.Segmentos.data());
	}
	S.counters["segmentos"] = double(Segmentos);
}
BENCHMARK(BM_TrazarTexto)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What boarding does for each type: the panel state, then the builder the shape asks for
// (the aircraft model is built before, as the actor already holds it).
static void BM_CabinaDeAvion(benchmark::State& S)
{
	const TipoDeAvion Tipo = catalogo_de_aviones()[size_t(S.range(0))];
	FormaDeAvion Forma = forma_de_avion(Tipo.Id);
	ModeloDeAvion Modelo;
	modelo_de_avion(Modelo, Tipo, Forma, colores_de_avion(Tipo.Id));
	size_t Vertices = 0;
	for (auto _ : S)
	{
		const PanelAnalogico Panel(Tipo, configuracion_de_panel(Tipo.Id, 1996));
		const CabinaDeAvion C = cabina_para_tipo(Tipo, Modelo, Panel);
		Vertices = C.Malla.Posiciones.size() + C.MallaDelPanel.Posiciones.size();
		benchmark::DoNotOptimize(C.Malla.Posiciones.data());
	}
	S.SetLabel(std::string(Tipo.Id));
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_CabinaDeAvion)->DenseRange(0, int(NumTiposDeAvion) - 1)->Unit(benchmark::kMillisecond);

// What the first frame in a rotorcraft's seat does: the panel type, its analog panel, the aircraft
// state the readings take, and the cockpit with its dials.
static void BM_CabinaDeHelicoptero(benchmark::State& S)
{
	const TipoDeHelicoptero H = tipos_de_helicoptero()[size_t(S.range(0))];
	const EstadoDeHelicoptero Estado(H);
	size_t Vertices = 0;
	for (auto _ : S)
	{
		const TipoDeAvion T = tipo_de_panel_de_helicoptero(H);
		const PanelAnalogico Panel(T, configuracion_de_panel(T.Id, 1996));
		const Avion Lectura(T);
		const CabinaDeAvion C = cabina_de_helicoptero(T, Estado, Panel);
		Vertices = C.Malla.Posiciones.size() + C.MallaDelPanel.Posiciones.size();
		benchmark::DoNotOptimize(Lectura.posicion.data());
		benchmark::DoNotOptimize(C.Malla.Posiciones.data());
	}
	S.SetLabel(std::string(H.Clave));
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_CabinaDeHelicoptero)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// A rotorcraft's readings each frame in its seat: its flight written into the aircraft state, then the instruments.
static void BM_LecturasDeHelicoptero(benchmark::State& S)
{
	const TipoDeHelicoptero& H = *tipo_de_helicoptero("ep138");
	const TipoDeAvion T = tipo_de_panel_de_helicoptero(H);
	EstadoDeHelicoptero Estado(H);
	Estado.abajo = -300;
	Estado.v_norte = 40;
	Avion A(T);
	Entorno En;
	Instrumentos I;
	I.tipo = &T;
	I.configuracion = configuracion_de_panel(T.Id, 1996);
	for (auto _ : S)
	{
		poner_lecturas_de_helicoptero(Estado, En, A);
		actualizar_instrumentos(I, A, En, 1.0 / 60);
		benchmark::DoNotOptimize(I.lecturas.altitud_indicada);
	}
}
BENCHMARK(BM_LecturasDeHelicoptero)->Unit(benchmark::kNanosecond);

// The analog panel's update, at most 30 times a second aboard: the faces restored from the copy,
// then every needle, card and the attitude sphere.
static void BM_PanelAnalogicoActualizar(benchmark::State& S)
{
	const TipoDeAvion& T = *modelo_de_avion_por_clave("bimotor_piston");
	PanelAnalogico P(T, configuracion_de_panel(T.Id, 1996));
	LecturasDeVuelo L;
	L.velocidad_indicada = 110;
	L.altitud_indicada = 4500;
	L.cabeceo = 5;
	L.alabeo = 15;
	L.rumbo_giroscopico = L.rumbo_brujula = 123;
	L.velocidad_vertical = 500;
	L.rpm = 2400;
	L.presion_de_admision = 24;
	for (auto _ : S)
	{
		L.alabeo = -L.alabeo;
		benchmark::DoNotOptimize(P.Actualizar(L).Lista.size());
	}
}
BENCHMARK(BM_PanelAnalogicoActualizar)->Unit(benchmark::kMicrosecond);

// One primary flight display tile, every second frame aboard (with the standby display at half size).
static void BM_PintarPrimaria(benchmark::State& S)
{
	PantallasDeCabina P;
	P.tesela.imagen = &P.imagen;
	P.tesela.recorte_x1 = P.tesela.recorte_y1 = PantallasDeCabina::Lado - 1;
	EstadoDePantallas E;
	E.lecturas.velocidad_indicada = 250;
	E.lecturas.altitud_indicada = 11000;
	E.lecturas.cabeceo = 4;
	E.lecturas.alabeo = 12;
	E.lecturas.velocidad_vertical = 1800;
	E.lecturas.rumbo_giroscopico = 87;
	E.lecturas.mach = 0.52;
	E.velocidad_objetivo = 250;
	E.altitud_objetivo = 15000;
	E.rumbo_objetivo = 90;
	E.velocidad_minima = 150;
	E.velocidad_maxima = 300;
	E.tendencia = 4;
	E.modo_empuje = "THR CLB", E.modo_vertical = "CLB", E.modo_lateral = "NAV";
	E.piloto_automatico = true;
	const double Escala = S.range(0) ? 0.5 : 1.0, Desde = S.range(0) ? 96 : 0;
	for (auto _ : S)
	{
		P.tesela.Rellenar(0, 0, PantallasDeCabina::Lado, PantallasDeCabina::Lado, paleta::Negro);
		P.PintarPrimaria(E, Desde, Desde, Escala);
		benchmark::DoNotOptimize(P.imagen.pixeles.data());
	}
}
BENCHMARK(BM_PintarPrimaria)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The display state gathered for each glass redraw.
static void BM_EstadoDePantallas(benchmark::State& S)
{
	const TipoDeAvion& T = *modelo_de_avion_por_clave("pasillo_unico");
	Avion A(T);
	Entorno En;
	A.ColocarEnElAire(0, 0, -3000, 0.3, 150, 0.05, 5000, 10000);
	PilotoDeTrafico P;
	P.fase = 4;
	P.ruta = {PuntoDeRutaAerea{40000, 5000, 5000, 150, 0, 0, "SALIDA"}, PuntoDeRutaAerea{90000, 9000, 9000, 200, 0, 0, ""}};
	Instrumentos I;
	I.tipo = &T;
	for (auto _ : S) benchmark::DoNotOptimize(estado_de_pantallas(A, P, I, En).escala_nd);
}
BENCHMARK(BM_EstadoDePantallas)->Unit(benchmark::kNanosecond);
