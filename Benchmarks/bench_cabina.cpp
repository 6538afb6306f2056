// The cockpit's per-frame and boarding work. While the player is aboard an airliner one
// glass tile (and perhaps its copy) is redrawn every second frame: well under 2 ms a call.
// Displays letter their texts in the stroke font each redraw. Each cockpit is built once
// at boarding, inside a frame: under 20 ms.
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"
#include "Texto/trazos_de_texto.h"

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
