// The road network of one 32 km block: its carriageway layout and the prepared
// linked network that every road cell loading starts from. The layout tests
// every pair of axes, so it grows with the square of the axis count. Then what
// a road cell paints: the asphalt and markings of a motorway kilometre, and
// its sign atlas. Then the map routes and the service-area step of the game.
#include "comun/partida_de_banco.h"
#include "Geo/malla_geo.h"
#include "Urbanismo/asfalto_de_celda.h"
#include "Urbanismo/atlas_de_senales.h"
#include "RedVial/cruces_de_ejes.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Urbanismo/marcas_de_calzada.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/rutas_del_mapa.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Urbanismo/composicion_de_cartel.h"
#include "Urbanismo/descripcion_de_cartel.h"
#include "Urbanismo/forma_de_cartel.h"
#include "Urbanismo/paneles_de_salida.h"
#include "Urbanismo/pintor_de_cartel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace mulvo::escena;

namespace
{
	const std::vector<EjeVia>& EjesDelBloque()
	{
		static const std::vector<EjeVia> Ejes = []
		{
			CacheDeCarreteras Cache;
			return ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), mulvo::GlobalCoord{650000000, 670000000, 0}, -SinLimite,
				-SinLimite, SinLimite, SinLimite);
		}();
		return Ejes;
	}

	// A grid of comarcal roads 4 km apart, each road cut into axes at every crossing.
	std::vector<EjeVia> Rejilla(int64_t Lado)
	{
		std::vector<EjeVia> Ejes;
		for (int64_t I = 0; I <= Lado; ++I)
			for (int64_t J = 0; J < Lado; ++J)
				for (const bool Vertical : {false, true})
				{
					EjeVia E;
					E.X0 = (Vertical ? I : J) * 4000000;
					E.Y0 = (Vertical ? J : I) * 4000000;
					E.X1 = E.X0 + (Vertical ? 0 : 4000000);
					E.Y1 = E.Y0 + (Vertical ? 4000000 : 0);
					E.Clase = 2;
					E.SemiAncho = 4000;
					E.Clave = uint64_t(Ejes.size() + 1) * 0x9e3779b97f4a7c15ull;
					Ejes.push_back(E);
				}
		return Ejes;
	}
}

static void BM_TrazarEjesDeUnBloque(benchmark::State& S)
{
	const std::vector<EjeVia> Enlazados = enlazar_ejes(EjesDelBloque(), 500);
	for (auto _ : S) benchmark::DoNotOptimize(trazar_cruces_y_tramos(Enlazados, 500, 0, 450000.0));
	S.counters["ejes"] = double(Enlazados.size());
}
BENCHMARK(BM_TrazarEjesDeUnBloque)->Unit(benchmark::kMillisecond);

static void BM_PrepararRedDeUnBloque(benchmark::State& S)
{
	const std::vector<EjeVia>& Ejes = EjesDelBloque();
	int32_t Dia = 0;
	for (auto _ : S) benchmark::DoNotOptimize(preparar_red_enlazada(Ejes, Dia++ % 365));
	S.counters["ejes"] = double(Ejes.size());
}
BENCHMARK(BM_PrepararRedDeUnBloque)->Unit(benchmark::kMillisecond);

static void BM_TrazarRejilla(benchmark::State& S)
{
	const std::vector<EjeVia> Ejes = Rejilla(S.range(0));
	for (auto _ : S) benchmark::DoNotOptimize(trazar_cruces_y_tramos(Ejes, 500, 0, 1e18));
	S.SetComplexityN(int64_t(Ejes.size()));
}
BENCHMARK(BM_TrazarRejilla)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNSquared);

// The service-area sites of a block's axes: what the area pass works out again whenever the axes
// around the player change.
static void BM_AreasDeServicioDeUnBloque(benchmark::State& S)
{
	const std::vector<EjeVia>& Ejes = EjesDelBloque();
	size_t N = 0;
	for (auto _ : S) N = areas_de_servicio(Ejes).size();
	S.counters["ejes"] = double(Ejes.size());
	S.counters["areas"] = double(N);
}
BENCHMARK(BM_AreasDeServicioDeUnBloque)->Unit(benchmark::kMillisecond);

// Linking the axes of a block to the road links cached per block.
static void BM_EjesDeUnBloque(benchmark::State& S)
{
	CacheDeCarreteras Cache;
	const std::vector<TramoDeCarretera>& Tramos = carreteras_cercanas(Cache, 652, 672);
	for (auto _ : S)
		benchmark::DoNotOptimize(ejes_de_carreteras(Tramos, mulvo::GlobalCoord{650000000, 670000000, 0}, -SinLimite, -SinLimite, SinLimite, SinLimite));
}
BENCHMARK(BM_EjesDeUnBloque)->Unit(benchmark::kMillisecond);

namespace
{
	// 1 km of the piece sampled every 15,625 mm as the dressing samples it, with a cross slope.
	TramoEnCelda kilometro(const TramoDeCalzada& Pieza, const SeccionDeVia& Seccion, double Desde)
	{
		TramoEnCelda T;
		T.Seccion = Seccion;
		T.Ancho = int64_t(2 * semi_ancho_de_seccion(Seccion));
		T.Longitud = longitud_de_traza(Pieza);
		for (int I = 0; I <= 64; ++I)
		{
			const double D = Desde + 15625.0 * I;
			const PuntoDelEje P = punto_del_eje_a_distancia(Pieza, D);
			T.Puntos.push_back({int32_t(std::lround(P.X)), int32_t(std::lround(P.Y)), int32_t(2000 + 3 * I)});
			T.Direcciones.push_back({float(P.DX), float(P.DY)});
			T.Distancias.push_back(float(D));
			T.Peraltes.push_back(0.02f);
		}
		return T;
	}

	// A motorway kilometre of the start block (a piece at least 1 km long), else none.
	const TramoEnCelda& kilometro_real()
	{
		static const TramoEnCelda T = []
		{
			const RedEnlazada Red = preparar_red_enlazada(EjesDelBloque(), 0);
			for (const TramoDeCalzada& P : Red.Tramos)
			{
				if (P.Eje >= Red.Ejes.size() || Red.Ejes[P.Eje].Clase != 0 || longitud_de_traza(P) < 1100000.0) continue;
				return kilometro(P, seccion_del_eje(Red.Ejes[P.Eje]), 50000.0);
			}
			return TramoEnCelda{};
		}();
		return T;
	}

	// The same on a bend of 1,500 m radius, so the centre-line test and the zones work too.
	const TramoEnCelda& kilometro_en_curva()
	{
		static const TramoEnCelda T = []
		{
			TramoDeCalzada Curva;
			for (int I = 0; I <= 200; ++I)
			{
				const double A = I * 0.005;
				Curva.Puntos.push_back({1500000.0 * std::sin(A), 1500000.0 * (1.0 - std::cos(A))});
			}
			return kilometro(Curva, seccion_de_via(0, false, 0), 0.0);
		}();
		return T;
	}

	void asfalto_y_marcas(benchmark::State& S, const TramoEnCelda& T)
	{
		if (T.Puntos.empty())
		{
			S.SkipWithError("no motorway kilometre");
			return;
		}
		std::size_t Triangulos = 0;
		for (auto _ : S)
		{
			geo::MallaGeo Asfalto, Pintura;
			benchmark::DoNotOptimize(asfalto_de_tramo(Asfalto, T, 18.0));
			marcas_de_tramo_en_celda(Pintura, T, {}, {}, 18.0);
			Triangulos = Asfalto.NumTriangulos() + Pintura.NumTriangulos();
			benchmark::DoNotOptimize(Pintura.Indices.data());
		}
		S.counters["triangulos"] = double(Triangulos);
	}
}

static void BM_AsfaltoYMarcasDeUnKilometroDeAutopista(benchmark::State& S) { asfalto_y_marcas(S, kilometro_real()); }
BENCHMARK(BM_AsfaltoYMarcasDeUnKilometroDeAutopista)->Unit(benchmark::kMillisecond);

static void BM_AsfaltoYMarcasDeUnKilometroEnCurva(benchmark::State& S) { asfalto_y_marcas(S, kilometro_en_curva()); }
BENCHMARK(BM_AsfaltoYMarcasDeUnKilometroEnCurva)->Unit(benchmark::kMillisecond);

// 256 distinct faces: all plates (one cell each), or every third a 2 x 1 board, so the
// blocks are halved on the way.
static void BM_LlenarAtlasDe256Caras(benchmark::State& S)
{
	const bool Mezcla = S.range(0) != 0;
	std::vector<EntradaDeAtlas> Caras;
	for (int I = 0; I < 256; ++I) Caras.push_back({uint8_t(Mezcla && I % 3 == 0 ? 11 : I % 11), 0, "CARA " + std::to_string(I), ""});
	int32_t Ultima = 0;
	for (auto _ : S)
	{
		Atlas A;
		for (const EntradaDeAtlas& E : Caras) Ultima = A.Anadir(E);
		benchmark::DoNotOptimize(A.Columnas.data());
	}
	S.counters["ultima"] = double(Ultima);
}
BENCHMARK(BM_LlenarAtlasDe256Caras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace
{
	// An advance exit panel (distance and exit number over three branches with their plates,
	// towns and the exit arrow), as the exit signs build it, and a roundabout diagram of four
	// ways out.
	std::string texto_de_salida(int N)
	{
		const std::vector<RamaDeSalida> Ramas = {{0, "A-7", 1, {"MURCIA"}, {0.6, 0.8}},
		                                         {1, "RM-11", 0, {"PUERTO LUMBRERAS"}, {0.8, 0.6}},
		                                         {2, "MU-30", 0, {"AGUILAS"}, {1, 0}}};
		const std::string Numero = std::to_string(600 + N);
		const FilaDeCartel Fila = fila_de_salida(Ramas);
		return escribir_cartel(cartel_de_enlace{&Numero, &Fila, &Ramas}("1000 m", false));
	}

	std::string texto_de_glorieta(int N)
	{
		DescripcionDeCartel D;
		FilaDeCartel G;
		G.Tipo = 2;
		G.Glorieta = N % 3;
		for (const auto& [Nombre, Rumbo] : std::vector<std::pair<std::string, int32_t>>{{"Murcia", 0}, {"Lorca", 270}, {"Centro", 90}, {"Aguilas", 135}})
		{
			LineaDeCartel L;
			L.Destino = Nombre + (N ? " " + std::to_string(N) : std::string());
			L.Rumbo = Rumbo;
			if (Rumbo == 0) L.Placas = {{0, "A-7"}};
			G.Lineas.push_back(L);
		}
		D.Filas = {G};
		return escribir_cartel(D);
	}

	// What a cell does with one panel face: read it, compose it, size its block and paint it there.
	void leer_componer_y_pintar(benchmark::State& S, const std::string& Texto)
	{
		static std::vector<uint8_t> Imagen(size_t(LadoMaximoDeAtlas) * LadoMaximoDeAtlas * 4, 0);
		double Pixeles = 0;
		for (auto _ : S)
		{
			const DescripcionDeCartel D = DescripcionDeCartel::DesdeClave(Texto);
			const PanelDeCartel P = componer_cartel(D);
			FormaDeSenal F;
			F.Ancho = float(P.Ancho * 0.1), F.Alto = float(P.Alto * 0.1);
			const BloqueDeAtlas B = bloque_de_panel(F, D.Tamano);
			pintar_cartel(P, Imagen, LadoMaximoDeAtlas, 0, 0, B.Columnas * CeldaDeAtlas, B.Filas * CeldaDeAtlas);
			Pixeles = double(B.Columnas * CeldaDeAtlas) * double(B.Filas * CeldaDeAtlas);
			benchmark::DoNotOptimize(Imagen.data());
		}
		S.counters["pixeles"] = Pixeles;
	}
}

static void BM_CartelDeSalidaLeidoCompuestoYPintado(benchmark::State& S) { leer_componer_y_pintar(S, texto_de_salida(51)); }
BENCHMARK(BM_CartelDeSalidaLeidoCompuestoYPintado)->Unit(benchmark::kMillisecond);

static void BM_CartelDeGlorietaLeidoCompuestoYPintado(benchmark::State& S) { leer_componer_y_pintar(S, texto_de_glorieta(1)); }
BENCHMARK(BM_CartelDeGlorietaLeidoCompuestoYPintado)->Unit(benchmark::kMillisecond);

static void BM_CartelLeidoYCompuesto(benchmark::State& S)
{
	const std::string Texto = S.range(0) ? texto_de_glorieta(1) : texto_de_salida(51);
	for (auto _ : S) benchmark::DoNotOptimize(medida_de_rotulo(EntradaDeAtlas{15, 0, Texto, ""}, false).Ancho);
}
BENCHMARK(BM_CartelLeidoYCompuesto)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 256 distinct faces, every fourth a direction panel (exit panels and diagrams) sized by
// its composed plate, the rest plates and lettered boards.
static void BM_AtlasDe256CarasConCarteles(benchmark::State& S)
{
	std::vector<EntradaDeAtlas> Caras;
	for (int I = 0; I < 256; ++I)
	{
		if (I % 4 == 0) Caras.push_back({15, 0, I % 8 == 0 ? texto_de_salida(I) : texto_de_glorieta(I), ""});
		else Caras.push_back({uint8_t(I % 3 == 0 ? 11 : I % 11), 0, "CARA " + std::to_string(I), ""});
	}
	int32_t Ultima = 0;
	for (auto _ : S)
	{
		Atlas A;
		for (const EntradaDeAtlas& E : Caras) Ultima = A.Anadir(E);
		benchmark::DoNotOptimize(A.Columnas.data());
	}
	S.counters["ultima"] = double(Ultima);
}
BENCHMARK(BM_AtlasDe256CarasConCarteles)->Unit(benchmark::kMillisecond);

// Map routes in the running game, ten seconds after the start (the chart's roads and the towns'
// streets in place): across 30 km (two windows, the regional links, both ends on the streets),
// and within the town with the most streets (one window, the streets). And the street router
// alone over a synthetic town of 1,640 street pieces.
namespace
{
	FPartidaDeBanco& partida_de_rutas()
	{
		static FPartidaDeBanco* P = [] {
			FPartidaDeBanco* R = new FPartidaDeBanco;
			for (int32 I = 0; I < 600; ++I) R->Mundo->Tick(1.f / 60.f);
			return R;
		}();
		return *P;
	}
}

static void BM_RutaDelMapa(benchmark::State& S)
{
	FPartidaDeBanco& P = partida_de_rutas();
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	const FMulvoGlobalCoord J = FMulvoGlobalCoord::DesdeVectorLocal(P.PC->GetPawn()->GetActorLocation(), G.Origen);
	PuntoRuta Desde{double(J.XMm), double(J.YMm)};
	PuntoRuta Hasta{Desde.X + 21213000.0, Desde.Y - 21213000.0};
	if (S.range(0) == 1)
	{
		// The town with the most street segments: from its first segment to its end farthest away.
		const std::vector<TramoDeCalle>* Calles = nullptr;
		for (const auto& [Clave, L] : G.TramosPorCelda)
			if (!Calles || L.size() > Calles->size()) Calles = &L;
		if (!Calles || Calles->empty())
		{
			S.SkipWithError("sin calles");
			return;
		}
		const double Ox = double(G.Origen.XMm), Oy = double(G.Origen.YMm);
		Desde = Hasta = {Calles->front().X0 + Ox, Calles->front().Y0 + Oy};
		for (const TramoDeCalle& T : *Calles)
			if (std::hypot(T.X1 + Ox - Desde.X, T.Y1 + Oy - Desde.Y) > std::hypot(Hasta.X - Desde.X, Hasta.Y - Desde.Y)) Hasta = {T.X1 + Ox, T.Y1 + Oy};
	}
	size_t Puntos = 0;
	for (auto _ : S) Puntos = G.RutaDelMapa(Desde, Hasta).size();
	const double Ventana = S.range(0) == 0 ? 1500000.0 : 1000000.0;
	S.counters["puntos"] = double(Puntos);
	S.counters["km"] = std::hypot(Hasta.X - Desde.X, Hasta.Y - Desde.Y) * 1e-6;
	S.counters["tramos"] = double(G.TramosDeRuta(std::min(Desde.X, Hasta.X) - Ventana, std::min(Desde.Y, Hasta.Y) - Ventana,
	                                              std::max(Desde.X, Hasta.X) + Ventana, std::max(Desde.Y, Hasta.Y) + Ventana).size());
}
BENCHMARK(BM_RutaDelMapa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_RutaPorCallesDeUnaRejilla(benchmark::State& S)
{
	std::vector<TramoDeRuta> Calles;
	for (int I = 0; I <= 40; ++I)
		for (int J = 0; J < 20; ++J)
		{
			Calles.push_back({I * 50000.0, J * 100000.0, I * 50000.0, (J + 1) * 100000.0, 3});
			Calles.push_back({J * 100000.0, I * 50000.0, (J + 1) * 100000.0, I * 50000.0, 3});
		}
	size_t Puntos = 0;
	for (auto _ : S) Puntos = ruta_por_calles({1000.0, 3000.0}, {1990000.0, 1997000.0}, Calles, nullptr).size();
	S.counters["tramos"] = double(Calles.size());
	S.counters["puntos"] = double(Puntos);
}
BENCHMARK(BM_RutaPorCallesDeUnaRejilla)->Unit(benchmark::kMillisecond);

// The service-area step per frame beside the area nearest the start: the pass once a second, the
// day's vehicles near the player moved as bodies every frame.
static void BM_ActualizarAreasDeServicio(benchmark::State& S)
{
	FPartidaDeBanco& P = partida_de_rutas();
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.HoraDelDia = 12.0;
	if (!G.IrAlAreaDeServicio(0, 0))
	{
		S.SkipWithError("sin area de servicio");
		return;
	}
	for (int I = 0; I < 120; ++I) P.Mundo->Tick(1.f / 60.f);
	// /1: the once-a-second pass on every call (the areas found again, nothing to rebuild).
	for (auto _ : S)
	{
		if (S.range(0)) G.RelojDeAreas = 1.f;
		G.ActualizarAreasDeServicio(1.f / 60.f);
	}
	size_t Vehiculos = 0;
	int32 Cuerpos = 0;
	for (auto& [K, E] : G.AreasDeServicio) Vehiculos += E.Vehiculos.size(), Cuerpos += E.Cuerpos.Num();
	S.counters["areas"] = double(G.AreasDeServicio.size());
	S.counters["vehiculos"] = double(Vehiculos);
	S.counters["cuerpos"] = double(Cuerpos);
}
BENCHMARK(BM_ActualizarAreasDeServicio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
