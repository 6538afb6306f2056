// Aircraft models are built whenever a flight is launched or shown, on the game
// thread, so each type's build (up to three passes of the length fit) must stay
// well inside a frame: under 10 ms. Beside them, what the air network costs: a
// zone's aerodromes (made once per zone as the player comes near), the network's
// airport list (built once, in the background), an airport's routes (once a month,
// under 5 ms) and the passenger cabin of a wide body (built at boarding).
#include "Aviacion/aeropuertos_de_la_red.h"
#include "Aviacion/aerodromo.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"
#include "comun/partida_de_banco.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace mulvo::escena::aviacion;

static void BM_ModeloDeAvion(benchmark::State& S)
{
	const TipoDeAvion Tipo = catalogo_de_aviones()[size_t(S.range(0))];
	const ColoresDeAvion Colores = colores_de_avion(Tipo.Id);
	size_t Vertices = 0;
	for (auto _ : S)
	{
		FormaDeAvion Forma = forma_de_avion(Tipo.Id);
		ModeloDeAvion Modelo;
		modelo_de_avion(Modelo, Tipo, Forma, Colores);
		Vertices = 0;
		for (const PiezaDeAvion& P : Modelo.Piezas) Vertices += P.Malla.Posiciones.size();
		benchmark::DoNotOptimize(Modelo.Piezas.data());
	}
	S.SetLabel(std::string(Tipo.Id));
	S.counters["vertices"] = double(Vertices);
}

BENCHMARK(BM_ModeloDeAvion)->DenseRange(0, int(NumTiposDeAvion) - 1)->Unit(benchmark::kMicrosecond);

// Real zones around the start: a large town with its airport and fields, a middle one, a small one.
static void BM_AerodromosDeZona(benchmark::State& S)
{
	const std::pair<int64_t, int64_t> Zonas[] = {{17, 25}, {21, 23}, {24, 23}, {20, 21}};
	const auto [ZX, ZY] = Zonas[size_t(S.range(0))];
	size_t N = 0;
	for (auto _ : S)
	{
		const std::vector<Aerodromo> L = aerodromos_de_zona(ZX, ZY);
		N = L.size();
		benchmark::DoNotOptimize(L.data());
	}
	S.SetLabel("zona " + std::to_string(ZX) + "," + std::to_string(ZY));
	S.counters["aerodromos"] = double(N);
}
BENCHMARK(BM_AerodromosDeZona)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The network's airport list from the real start: it runs once, off the game thread.
static void BM_ConstruirAeropuertos(benchmark::State& S)
{
	FPartidaDeBanco P;
	FMulvoGlobalCoord Punto;
	P.Modo->PosicionDelJugador(Punto);
	size_t N = 0;
	for (auto _ : S)
	{
		const std::vector<DestinoAereo> L = aeropuertos_de_red_para(Punto.XMm, Punto.YMm);
		N = L.size();
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["aeropuertos"] = double(N);
}
BENCHMARK(BM_ConstruirAeropuertos)->Unit(benchmark::kMillisecond)->Iterations(2);

// The monthly rebuild of the routes of the airport with most routes; the first call of an
// airport also makes its town's state (counter primera_ms).
static void BM_RutasDelAeropuerto(benchmark::State& S)
{
	FPartidaDeBanco P;
	FMulvoGlobalCoord Punto;
	P.Modo->PosicionDelJugador(Punto);
	P.Modo->PrepararAviacion(Punto);
	while (!P.Modo->PrepararAviacion(Punto)) P.Modo->TareaDeAeropuertos.Wait();
	uint64_t Mayor = 0;
	size_t Rutas = 0;
	double Primera = 0;
	for (const DestinoAereo& A : P.Modo->Aeropuertos)
	{
		if (A.Lejano || A.Clase != Categoria::InternacionalMayor) continue;
		const auto T0 = std::chrono::steady_clock::now();
		const size_t N = P.Modo->RutasDelAeropuerto(A.Identificador)->size();
		const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
		if (N > Rutas) { Rutas = N; Mayor = A.Identificador; Primera = Ms; }
	}
	for (auto _ : S)
	{
		P.Modo->RutasPorAeropuerto[Mayor].Mes = -1;
		benchmark::DoNotOptimize(P.Modo->RutasDelAeropuerto(Mayor));
	}
	S.counters["rutas"] = double(Rutas);
	S.counters["primera_ms"] = Primera;
	S.counters["aeropuertos"] = double(P.Modo->Aeropuertos.size());
}
BENCHMARK(BM_RutasDelAeropuerto)->Unit(benchmark::kMillisecond);

static void BM_InteriorDeCabina(benchmark::State& S)
{
	const TipoDeAvion* Tipo = nullptr;
	for (const TipoDeAvion& T : catalogo_de_aviones())
		if (T.Id == "fuselaje_ancho") Tipo = &T;
	FormaDeAvion F = forma_de_avion(Tipo->Id);
	ModeloDeAvion M;
	modelo_de_avion(M, *Tipo, F, colores_de_avion(Tipo->Id));
	size_t Vertices = 0;
	for (auto _ : S)
	{
		const InteriorDeCabina I = interior_de_cabina(M, "fuselaje_ancho", colores_de_avion(Tipo->Id));
		Vertices = I.Malla.Posiciones.size();
		benchmark::DoNotOptimize(I.Malla.Posiciones.data());
	}
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_InteriorDeCabina)->Unit(benchmark::kMillisecond);
