// The scene model's share of a streaming pass: the wanted cells with their
// keys and detail test (recomputed every 0.25 s), and the ground mesh of one
// cell: the sample mesh built at once on the game thread, and the fine mesh
// with the roads pressed in that a background task builds. Beside them the
// shared scene helpers: the objects around the home of the real start, the
// activities on now, a normal map and a mip chain.
#include "Celdas/celdas_deseadas.h"
#include "Celdas/indice_de_calzadas.h"
#include "Celdas/mallas_de_celda.h"
#include "Celdas/objetos_del_entorno.h"
#include "Terreno/carreteras.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Terreno/ruido.h"
#include "Urbanismo/texturas_y_perfiles.h"
#include "Municipios/ocio_del_lugar.h"

// Ambient movers of a service area and the look-at pick.
#include "RedVial/plan_de_marcha.h"
#include "Manos/lo_mirado.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/trafico_del_area.h"
#include "Geo/aritmetica.h"

#include <cmath>

#include "comun/area_de_banco.h"
#include <benchmark/benchmark.h>

#include <cstring>

using namespace mulvo::escena;

namespace
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, 0};

	// The regional axes near cell (652, 672), relative to the origin.
	std::vector<EjeVia> ejes_de_la_celda(CacheDeCarreteras& Cache)
	{
		const int64_t X0 = 652 * 1000000 - Origen.X, Y0 = 672 * 1000000 - Origen.Y;
		return ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), Origen, X0 - 500000, Y0 - 500000, X0 + 1500000, Y0 + 1500000);
	}
}

// One pass: the wanted list, then per cell its Z-order key and the full-detail test.
static void BM_PlanDeCeldas(benchmark::State& S)
{
	const int64_t Altura = S.range(0), Velocidad = S.range(1); // m, cm/s along x
	const std::set<std::pair<int32_t, int32_t>> Detalle = {{700, 700}};
	size_t Celdas = 0;
	for (auto _ : S)
	{
		const std::vector<Celda> C = celdas_deseadas(652400000, 672700000, Altura * 1000, Velocidad, 0);
		uint64_t Suma = 0;
		for (const Celda& K : C) Suma += clave_z_de_celda(K) + es_celda_de_detalle(K, 652, 672, Detalle);
		benchmark::DoNotOptimize(Suma);
		Celdas = C.size();
	}
	S.counters["celdas"] = double(Celdas);
}
BENCHMARK(BM_PlanDeCeldas)->Args({500, 0})->Args({500, 20000})->Args({2600, 0})->Args({30000, 100000})->Unit(benchmark::kMicrosecond);

// The sample mesh of one cell at each level, road links cached.
static void BM_MuestrasDeCelda(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const uint8_t Nivel = uint8_t(S.range(0));
	benchmark::DoNotOptimize(muestras_de_celda(652, 672, Origen, Nivel, Cache));
	for (auto _ : S)
	{
		MallaCelda M = muestras_de_celda(652, 672, Origen, Nivel, Cache);
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_MuestrasDeCelda)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The road-surface index of the cell's regional axes, with the 3,750 mm reach of the ground.
static void BM_IndiceDeCalzadas(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<EjeVia> Ejes = ejes_de_la_celda(Cache);
	for (auto _ : S)
	{
		RejillaDeTramos R;
		indice_de_calzadas(R, Ejes, 3750.0, {});
		benchmark::DoNotOptimize(R.Piezas.data());
	}
	S.counters["ejes"] = double(Ejes.size());
}
BENCHMARK(BM_IndiceDeCalzadas)->Unit(benchmark::kMillisecond);

// The fine ground of one cell with its roads: index, 161 x 161 samples and skirts.
static void BM_MallaFinaConCarreteras(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<EjeVia> Ejes = ejes_de_la_celda(Cache);
	MallaCelda M;
	alturas_de_celda(M, 652, 672, Origen, Ejes, {}); // warm the block data
	for (auto _ : S)
	{
		alturas_de_celda(M, 652, 672, Origen, Ejes, {});
		benchmark::DoNotOptimize(M.Muestras.data());
	}
}
BENCHMARK(BM_MallaFinaConCarreteras)->Unit(benchmark::kMillisecond);

namespace
{
	// Each arrival's plan as the area's traffic step lays it: into the area, on to a pump or a
	// bay, a stop, and out along the exit lane.
	std::vector<PlanDeMarcha> planes_del_dia(const AreaDeServicio& Area, int32_t Dia)
	{
		std::vector<LlegadaAlArea> Llegadas;
		llegadas_al_area(Llegadas, Area, Dia);
		const DisposicionDeArea D = disposicion_del_area_de_servicio(Area, 1996);
		std::vector<PlanDeMarcha> Planes;
		Planes.reserve(Llegadas.size());
		for (const LlegadaAlArea& L : Llegadas)
		{
			PlanDeMarcha P;
			P.Empezar(L.Segundo);
			P.AnadirEntradaAlArea(Area, {-300000.0, Area.SemiAncho + 3750.0}, 25.0);
			std::vector<Punto2> Linea;
			const double X = L.Pesado ? D.PlazasDeCamion[L.Azar % D.PlazasDeCamion.size()].X : D.ParadasDeSurtidor[L.Azar % D.ParadasDeSurtidor.size()].X;
			const double Y = L.Pesado ? D.PlazasDeCamion[L.Azar % D.PlazasDeCamion.size()].Y : D.ParadasDeSurtidor[L.Azar % D.ParadasDeSurtidor.size()].Y;
			trazar_hasta_parada(Linea, Area, X, Y);
			P.AnadirRecorrido(std::move(Linea), 8.3, 0.0, 8.3, 1.5, 0);
			TramoDeMarcha Parada;
			Parada.Puntos = {{X - 34000.0, Y}};
			Parada.DuracionFija = 120.0 + double((L.Azar >> 8) % 600u);
			P.Anadir(std::move(Parada));
			P.AnadirRecorrido({{X - 34000.0, Y}, {X + 60000.0, Y}, {200000.0, Area.SemiAncho + 3750.0}}, 0.0, 25.0, 25.0, 1.5, 0);
			P.Cerrar();
			Planes.push_back(std::move(P));
		}
		return Planes;
	}
}

// The day's arrivals of one area: 2,160 minutes drawn and sorted.
static void BM_LlegadasAlArea(benchmark::State& S)
{
	bool Real = false;
	const AreaDeServicio& Area = area_junto_al_inicio(Real);
	std::vector<LlegadaAlArea> L;
	for (auto _ : S)
	{
		llegadas_al_area(L, Area, 40);
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["llegadas"] = double(L.size());
	S.counters["area_real"] = Real ? 1 : 0;
}
BENCHMARK(BM_LlegadasAlArea)->Unit(benchmark::kMicrosecond);

// Where a vehicle of the day's plans stands during its visit, for each of them in turn, the
// time moving on a frame each round (per mover: items/s). All are running, none skipped.
static void BM_EstadoEnPorMovil(benchmark::State& S)
{
	bool Real = false;
	const std::vector<PlanDeMarcha> Planes = planes_del_dia(area_junto_al_inicio(Real), 40);
	double Fraccion = 0.0;
	size_t Activos = 0;
	for (auto _ : S)
	{
		Activos = 0;
		for (const PlanDeMarcha& P : Planes)
		{
			EstadoDeMarcha E;
			PlanDeMarcha::EstadoEn(E, P, P.Inicio + (P.Fin - P.Inicio) * Fraccion);
			Activos += E.Activo;
			benchmark::DoNotOptimize(E);
		}
		Fraccion = std::fmod(Fraccion + 0.0137, 1.0);
	}
	S.SetItemsProcessed(int64_t(S.iterations()) * int64_t(Planes.size()));
	S.counters["moviles"] = double(Planes.size());
	S.counters["activos"] = double(Activos);
	S.counters["area_real"] = Real ? 1 : 0;
}
BENCHMARK(BM_EstadoEnPorMovil)->Unit(benchmark::kMicrosecond);

// The look-at pick over 200 spheres around the player (things within 4.5 m, 25 to 150 cm across).
static void BM_ElegirLoMirado(benchmark::State& S)
{
	std::vector<PuntoMirable> Puntos;
	uint64_t H = 0x1996;
	for (int I = 0; I < 200; ++I)
	{
		H = splitmix64(H);
		const double A = double(H % 6283) * 0.001, D = 50.0 + double((H >> 16) % 400), Z = double((H >> 32) % 200) - 40.0;
		Puntos.push_back({uint8_t((H >> 48) % 5), D * std::cos(A), D * std::sin(A), Z, 25.0 + double((H >> 40) % 125), 1});
	}
	const double N = std::sqrt(1.0 + 0.01);
	const OjoQueMira Ojo{0, 0, 160, std::cos(0.3) / N, std::sin(0.3) / N, -0.1 / N};
	LoMirado E;
	for (auto _ : S)
	{
		elegir_en_cono(E, Ojo, Puntos, 12.0, 350.0);
		benchmark::DoNotOptimize(E);
	}
	S.counters["elegido"] = double(E.Indice);
}
BENCHMARK(BM_ElegirLoMirado)->Unit(benchmark::kMicrosecond);

// The rocks, trees, bushes and stakes of the 81 samples around the real start's home.
static void BM_ObjetosDelEntorno(benchmark::State& S)
{
	const ModeloDeEscena Modelo(652, 672, true, 0);
	size_t N = 0;
	for (auto _ : S)
	{
		const std::vector<ObjetoDelEntorno> O = objetos_del_entorno(Modelo, 0x5eed);
		benchmark::DoNotOptimize(O.data());
		N = O.size();
	}
	S.counters["objetos"] = double(N);
}
BENCHMARK(BM_ObjetosDelEntorno)->Unit(benchmark::kMicrosecond);

// The activities on now out of a day's list of 310, every hour, season and place kind mixed.
static void BM_ActividadesPosiblesAhora(benchmark::State& S)
{
	std::vector<ActividadDeOcio> Catalogo(310);
	std::vector<ActividadDisponible> Lista;
	for (size_t I = 0; I < Catalogo.size(); ++I)
	{
		ActividadDeOcio& A = Catalogo[I];
		A.id = int16_t(I);
		A.lugar = LugarDeOcio(I % NumLugaresDeOcio);
		A.franja = uint8_t(I % 5);
		A.temporada = uint8_t(I % 7);
		A.edad_minima = uint8_t(I % 3 == 0 ? 18 : 0);
	}
	for (const ActividadDeOcio& A : Catalogo) Lista.push_back({&A, 0, 1});
	CondicionesDeOcio C;
	C.Hora = 17.5;
	C.DiaDelAno = 200;
	C.Edad = 30;
	size_t N = 0;
	for (auto _ : S)
	{
		const std::vector<ActividadDisponible> Ahora = filtrar_actividades_ahora(Lista, C);
		benchmark::DoNotOptimize(Ahora.data());
		N = Ahora.size();
	}
	S.counters["posibles"] = double(N);
}
BENCHMARK(BM_ActividadesPosiblesAhora)->Unit(benchmark::kMicrosecond);

namespace
{
	// A 512 x 512 height map of the real ground's noise.
	std::vector<uint8_t> alturas_de_ruido()
	{
		std::vector<uint8_t> H(512 * 512);
		for (int64_t R = 0; R < 512; ++R)
			for (int64_t C = 0; C < 512; ++C) H[size_t(R * 512 + C)] = uint8_t(ruido_fractal(0x51da, C << 10, R << 10, 4) >> 8);
		return H;
	}
}

static void BM_PintarNormales(benchmark::State& S)
{
	const std::vector<uint8_t> H = alturas_de_ruido();
	for (auto _ : S)
	{
		LienzoDeTextura L = pintar_normales(H, 2.f);
		benchmark::DoNotOptimize(L.Datos());
	}
}
BENCHMARK(BM_PintarNormales)->Unit(benchmark::kMillisecond);

static void BM_CadenaDeMips(benchmark::State& S)
{
	const LienzoDeTextura L = pintar_normales(alturas_de_ruido(), 2.f);
	std::vector<uint8_t> Nivel0(512 * 512 * 4);
	std::memcpy(Nivel0.data(), L.Datos(), Nivel0.size());
	for (auto _ : S)
	{
		const std::vector<std::vector<uint8_t>> Mips = cadena_de_mips(Nivel0, 512);
		benchmark::DoNotOptimize(Mips.data());
	}
}
BENCHMARK(BM_CadenaDeMips)->Unit(benchmark::kMillisecond);
