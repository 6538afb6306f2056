// The road structure builders that a cell load runs once per piece: barriers,
// screens, bridges, portals, roundabout islands, the cell's waters, tolls,
// service areas, harbours, pylons and substations, and the power lines of a
// cell. Every line is in engine units, built the way the cell loader prepares it.
#include "Terreno/registro_de_sitio.h"
#include "RedVial/aguas_de_celda.h"
#include "RedVial/alta_tension.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/malla_de_area.h"
#include "RedVial/malla_de_peaje.h"
#include "RedVial/malla_de_puerto.h"
#include "RedVial/malla_de_torre.h"
#include "RedVial/puertos.h"
#include "RedVial/barrera_y_pantalla.h"
#include "RedVial/boquilla.h"
#include "RedVial/isletas.h"
#include "RedVial/malla_de_aguas.h"
#include "RedVial/puente.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;

namespace
{
	// A gentle curve of Largo cm in Paso cm segments, rising slowly like a road.
	LineaGeo linea(float Largo, float Paso, float Z)
	{
		LineaGeo L;
		for (float S = 0; S <= Largo + 0.5f; S += Paso)
			L.push_back({S, 20000.f * (1.f - std::cos(S / 40000.f)), Z + 0.01f * S});
		return L;
	}

	GlorietaEnCelda glorieta()
	{
		GlorietaEnCelda G{.X = 120000, .Y = 80000, .Z = 3100, .Radio = 9000, .CentroDelContorno = {120000, 80000, 3150}, .Contorno = {}};
		for (int K = 0; K < 24; ++K)
		{
			const double A = K * 3.14159265358979 / 12;
			G.Contorno.push_back({int32_t(120000 + 16000 * std::cos(A)), int32_t(80000 + 16000 * std::sin(A)), int32_t(3100 + 200 * std::cos(A))});
		}
		return G;
	}

	// The first cell along the coast by the start area that is coastal and holds a river and a
	// lake, or the one that comes nearest to that.
	const AguasDeCelda& celda_real(int64_t& CX, int64_t& CY)
	{
		static int64_t X = 0, Y = 0;
		static const AguasDeCelda Aguas = [] {
			AguasDeCelda Mejor;
			int Puntos = -1;
			for (int64_t J = 640; J < 704 && Puntos < 3; ++J)
				for (int64_t I = 640; I < 672 && Puntos < 3; ++I)
				{
					AguasDeCelda A = aguas_de_celda(I, J);
					const int P = int(A.JuntoAlMar) + int(!A.Rios.empty()) + int(!A.Lagos.empty());
					if (P > Puntos)
					{
						Puntos = P;
						Mejor = std::move(A);
						X = I;
						Y = J;
					}
				}
			return Mejor;
		}();
		CX = X;
		CY = Y;
		return Aguas;
	}
}

static void BM_BarreraDe1km(benchmark::State& S)
{
	const LineaGeo L = linea(100000, 1000, 18);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_barrera_rigida(L));
}
BENCHMARK(BM_BarreraDe1km)->Unit(benchmark::kMicrosecond);

static void BM_PantallaDe1km(benchmark::State& S)
{
	const LineaGeo L = linea(100000, 1000, 18);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_pantalla_acustica(L));
}
BENCHMARK(BM_PantallaDe1km)->Unit(benchmark::kMicrosecond);

// A 300 m run 12 m over the ground, closed into the concrete and collision batches.
static void BM_PuenteDe300m(benchmark::State& S)
{
	const LineaGeo L = linea(30000, 1000, 1218);
	for (auto _ : S)
	{
		PuenteAbierto P{L, std::vector<float>(L.size(), 1218.f), 600.0};
		MallaGeo Hormigon, Colision;
		cerrar_puente(P, Hormigon, Colision);
		benchmark::DoNotOptimize(Hormigon.Posiciones.data());
		benchmark::DoNotOptimize(Colision.Posiciones.data());
	}
}
BENCHMARK(BM_PuenteDe300m)->Unit(benchmark::kMicrosecond);

static void BM_Boquilla(benchmark::State& S)
{
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_boquilla(525.f));
}
BENCHMARK(BM_Boquilla)->Unit(benchmark::kMicrosecond);

static void BM_IsletaEntera(benchmark::State& S)
{
	const GlorietaEnCelda G = glorieta();
	const AlturaDeIsleta F = altura_de_isleta(G);
	for (auto _ : S) benchmark::DoNotOptimize(isleta_de_glorieta(float(G.Radio) * 0.1f, F));
}
BENCHMARK(BM_IsletaEntera)->Unit(benchmark::kMicrosecond);

static void BM_IsletaPartida(benchmark::State& S)
{
	const GlorietaEnCelda G = glorieta();
	const AlturaDeIsleta F = altura_de_isleta(G);
	for (auto _ : S) benchmark::DoNotOptimize(isleta_partida(float(G.Radio) * 0.1f, 400.f, 0.8f, 0.6f, F));
}
BENCHMARK(BM_IsletaPartida)->Unit(benchmark::kMicrosecond);

// A coastal cell with one river of 13 points and one lake.
static void BM_AguasDeCeldaCosteraConRioYLago(benchmark::State& S)
{
	AguasDeCelda A;
	A.JuntoAlMar = true;
	TramoDeRio R;
	for (int K = 0; K < 13; ++K) R.Puntos.push_back({5000000.0 + 40000.0 * K, 7000000.0 + 9000.0 * std::sin(K * 0.7), 4000.0 - 150.0 * K});
	R.MedioAncho = 3500;
	A.Rios.push_back(R);
	A.Lagos.push_back(Lago{5400000, 7500000, 90000, 2500, 4000, false, 11});
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_aguas(A, 5000000, 7000000, 0, 31250, 31250, 1000000));
}
BENCHMARK(BM_AguasDeCeldaCosteraConRioYLago)->Unit(benchmark::kMicrosecond);

// The waters of a real cell of the region (the block data built before timing).
static void BM_AguasDeCeldaReal(benchmark::State& S)
{
	int64_t CX = 0, CY = 0;
	const AguasDeCelda& A = celda_real(CX, CY);
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_aguas(A, CX * 1000000.0, CY * 1000000.0, 0, 31250, 31250, 1000000));
	S.counters["celda_x"] = double(CX);
	S.counters["celda_y"] = double(CY);
	S.counters["mar"] = A.JuntoAlMar;
	S.counters["rios"] = double(A.Rios.size());
	S.counters["lagos"] = double(A.Lagos.size());
}
BENCHMARK(BM_AguasDeCeldaReal)->Unit(benchmark::kMicrosecond);

static void BM_PlazaDePeaje(benchmark::State& S)
{
	PeajeEnCelda P;
	P.X = 250000;
	P.Y = 400000;
	P.DirX = 0.6;
	P.DirY = 0.8;
	P.CentroDelCarrilExterior = 9250;
	MallasDePeaje M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_peaje(M, P, 31000, 1996).Mallas[0].Posiciones.data());
}
BENCHMARK(BM_PlazaDePeaje)->Unit(benchmark::kMicrosecond);

static void BM_PeajeDeSalida(benchmark::State& S)
{
	PeajeDeSalidaEnCelda P;
	P.X = 250000;
	P.Y = 400000;
	P.SemiAncho = 4500;
	MallasDePeaje M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_peaje_de_salida(M, P, 31000, 1996).Mallas[0].Posiciones.data());
}
BENCHMARK(BM_PeajeDeSalida)->Unit(benchmark::kMicrosecond);

// A service area of the year given as the argument (1996: the old shop; 2030: twelve chargers).
static void BM_AreaDeServicio(benchmark::State& S)
{
	AreaDeServicio A;
	A.X = 300000;
	A.Y = 500000;
	A.AvanceX = 0.8;
	A.AvanceY = 0.6;
	A.CostadoX = -0.6;
	A.CostadoY = 0.8;
	A.SemiAncho = 15250;
	A.Z = 42000;
	A.Pendiente = 0.01;
	MallasDeArea M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_area_de_servicio(M, A, int32_t(S.range(0)), {0.6f, 0.1f, 0.1f, 1}).Mallas[0].Posiciones.data());
}
BENCHMARK(BM_AreaDeServicio)->Arg(1996)->Arg(2030)->Unit(benchmark::kMicrosecond);

static void BM_Puerto(benchmark::State& S)
{
	PuertoEnCelda P;
	P.X = 652400000;
	P.Y = 672300000;
	P.DirX = 0.8;
	P.DirY = -0.6;
	MallasDePuerto M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_puerto(M, P, 652000000, 672000000, 0).Mallas[0].Posiciones.data());
}
BENCHMARK(BM_Puerto)->Unit(benchmark::kMicrosecond);

// A pylon of the line kind given as the argument, standing 2 m above the ground (legs built).
static void BM_Torre(benchmark::State& S)
{
	const ApoyoEnCelda A{0, 0, 0, 0.8, 0.6, uint8_t(S.range(0)), 3, 0};
	MallasDeTorre M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_torre(M, A, {12000, 34000, 5600}, 5400).Mallas[0].Posiciones.data());
}
BENCHMARK(BM_Torre)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_Subestacion(benchmark::State& S)
{
	const SubestacionEnCelda Sub{0, 0, 0, 0.8, 0.6, {}};
	MallasDeSubestacion M;
	for (auto _ : S) benchmark::DoNotOptimize(malla_de_subestacion(M, Sub, {12000, 34000, 5600}).Mallas[1].Posiciones.data());
}
BENCHMARK(BM_Subestacion)->Unit(benchmark::kMicrosecond);

namespace
{
	// The power lines of the block that holds a cell, as the game mode keeps them.
	const RedElectricaDelBloque& red_del_bloque(int64_t CX, int64_t CY)
	{
		static std::map<std::pair<int64_t, int64_t>, RedElectricaDelBloque> Redes;
		const std::pair<int64_t, int64_t> B{CX >= 0 ? CX / 32 : (CX - 31) / 32, CY >= 0 ? CY / 32 : (CY - 31) / 32};
		auto It = Redes.find(B);
		if (It == Redes.end())
			It = Redes.emplace(B, red_electrica_del_sitio(registro_de_sitio(double(B.first * 32000000 + 16000000), double(B.second * 32000000 + 16000000)))).first;
		return It->second;
	}

	AltaTensionEnCelda alta_tension_de(int64_t CX, int64_t CY)
	{
		return alta_tension_en_celda(red_del_bloque(CX, CY), double(CX * 1000000 + 31250), double(CY * 1000000 + 31250), 1000000.0, {});
	}
}

// The 49 cells round the start cell (652, 672), one after the other; the mean and the worst cell
// in milliseconds as counters (no exclusion test: the game mode's needs its road links).
static void BM_AltaTensionDeLasCeldasDeInicio(benchmark::State& S)
{
	// The blocks' records are built once per block by the game mode, before any cell of it.
	for (int64_t DX = -3; DX <= 3; ++DX)
		for (int64_t DY = -3; DY <= 3; ++DY) red_del_bloque(652 + DX, 672 + DY);
	double Peor = 0.0, Total = 0.0;
	int64_t Celdas = 0, Apoyos = 0;
	for (auto _ : S)
		for (int64_t DX = -3; DX <= 3; ++DX)
			for (int64_t DY = -3; DY <= 3; ++DY)
			{
				const auto T0 = std::chrono::steady_clock::now();
				const AltaTensionEnCelda A = alta_tension_de(652 + DX, 672 + DY);
				const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
				benchmark::DoNotOptimize(A.Apoyos.data());
				Peor = std::max(Peor, Ms);
				Total += Ms;
				++Celdas;
				Apoyos += int64_t(A.Apoyos.size());
			}
	S.counters["media_ms"] = Total / double(std::max<int64_t>(Celdas, 1));
	S.counters["peor_ms"] = Peor;
	S.counters["apoyos_por_pasada"] = double(Apoyos) / double(std::max<int64_t>(int64_t(S.iterations()), 1));
}
BENCHMARK(BM_AltaTensionDeLasCeldasDeInicio)->Unit(benchmark::kMillisecond);
