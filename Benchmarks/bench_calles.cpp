// Town streets: one street piece cut, paved and dressed with full detail (near
// the player) and reduced detail (far), and one corner's signals. The town is
// the biggest of the region's towns around the start zone, on its own ground.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Geo/malla_geo.h"
#include "Municipios/calles.h"
#include "Municipios/cruces_de_calles.h"
#include "Terreno/municipio.h"
#include "Terreno/altura_del_suelo.h"
#include "Platform/Tasks.h"
#include "Terreno/poblamiento.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Urbanismo/disposicion_de_cruce.h"
#include "Vida/calles_del_pueblo.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	const Municipio& Pueblo()
	{
		static const Municipio M = [] {
			Municipio Mejor;
			Mejor.Clase = -1;
			for (int64_t ZX = 16; ZX <= 24; ++ZX)
				for (int64_t ZY = 17; ZY <= 25; ++ZY)
					if (std::optional<Municipio> P = municipio_de_zona(ZX, ZY); P && P->Clase > Mejor.Clase) Mejor = *P;
			return Mejor;
		}();
		return M;
	}

	// The ground in the town's frame (engine units above its centre), as the town mesh samples it.
	const MuestreoDelSuelo& Suelo()
	{
		static const MuestreoDelSuelo S = [] {
			const int64_t X0 = Pueblo().NodoX * 1000000, Y0 = Pueblo().NodoY * 1000000;
			const double Base = altura_procedural(X0, Y0);
			return MuestreoDelSuelo([=](float X, float Y) {
				return float((altura_procedural(X0 + int64_t(X * 10.f), Y0 + int64_t(Y * 10.f)) - Base) * 0.1);
			});
		}();
		return S;
	}

	// A regional road crossing the town at grade beside the avenue's block: the cut pass looks at it, the piece stays whole.
	const std::vector<ViaQueCruza> Vias = {{14000.f, -60000.f, 19000.f, 60000.f, 450.f, 1}};
}

// First arg 1: near (full dressing and parked cars), 0: far. Second arg 1: the town's
// own ground, 0: flat ground, which leaves the builders' own cost.
static void BM_PavimentarUnaCalle(benchmark::State& S)
{
	const bool Cerca = S.range(0) != 0;
	static const MuestreoDelSuelo Llano = [](float, float) { return 0.f; };
	const MuestreoDelSuelo& Terreno = S.range(1) != 0 ? Suelo() : Llano;
	geo::MallaGeo Pintura, Solidos, Asfalto;
	std::vector<CocheAparcado> Coches;
	std::vector<CruceConVia> Cruces;
	int32_t Cuentas[10] = {};
	for (auto _ : S)
	{
		Pintura = {};
		Solidos = {};
		Asfalto = {};
		Coches.clear();
		Cruces.clear();
		CalleDeManzana C;
		C.Linea = 0;
		C.Orientacion = 0;
		C.Manzana = 0;
		C.PavimentarNegativa = 1;
		C.PavimentarPositiva = 1;
		C.Cerca = Cerca ? 1 : 0;
		C.SemillaDeAparcamiento = 0x5eed;
		C.Dia = 40;
		cortes_de_calle(C.Cortes, Pueblo(), C.Linea, C.Orientacion, C.Manzana, Vias, &Cruces);
		pavimentar_calle(Pueblo(), C, Terreno, Pintura, Solidos, Cuentas, &Asfalto, Cerca ? &Coches : nullptr);
		benchmark::DoNotOptimize(Pintura.Indices.data());
	}
	S.counters["clase"] = double(Pueblo().Clase);
	S.counters["tipo"] = double(tipo_de_casa_en_calle(Pueblo(), 0, 0, 0));
	S.counters["triangulos"] = double(Pintura.NumTriangulos() + Solidos.NumTriangulos() + Asfalto.NumTriangulos());
}
BENCHMARK(BM_PavimentarUnaCalle)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0})->Unit(benchmark::kMicrosecond);

static void BM_SenalesDeUnCruce(benchmark::State& S)
{
	const PiezaDeCalleExiste Todas = [](int64_t, uint8_t, int64_t) { return true; };
	std::vector<SenalDeCruce> Senales;
	for (auto _ : S)
	{
		Senales.clear();
		senales_de_cruce(Senales, Pueblo(), 4, 0, Todas);
		benchmark::DoNotOptimize(Senales.data());
	}
	S.counters["senales"] = double(Senales.size());
}
BENCHMARK(BM_SenalesDeUnCruce)->Unit(benchmark::kMicrosecond);

// The home village's streets as the street actor builds them, in the world as the game starts it
// with the village's own plan, all its streets finished: the whole build (target under 16 ms,
// the ground probes are the cost), and an idle frame with nothing changed (target 20 µs).
static AMulvoPrimeraEscenaGameMode& modo_del_pueblo()
{
	static AMulvoPrimeraEscenaGameMode* G = [] {
		FLog::SilenciarSalida(true);
		FPoolDeTareas::Get().SetEnLinea(true);
		UWorld* W = NewObject<UWorld>();
		W->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		return W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	}();
	return *G;
}

static void BM_ActualizarLasCallesDelPueblo(benchmark::State& S)
{
	AMulvoPrimeraEscenaGameMode& G = modo_del_pueblo();
	if (!G.Urbanismo)
	{
		S.SkipWithError("sin actor de calles");
		return;
	}
	for (auto _ : S) G.Urbanismo->Actualizar(uint32(G.Dia + 400), 720.0);
	S.counters["metros"] = double(G.Urbanismo->GetMetrosConstruidos());
}
BENCHMARK(BM_ActualizarLasCallesDelPueblo)->Unit(benchmark::kMillisecond);

static void BM_TickDeLasCallesSinCambios(benchmark::State& S)
{
	AMulvoPrimeraEscenaGameMode& G = modo_del_pueblo();
	if (!G.Urbanismo)
	{
		S.SkipWithError("sin actor de calles");
		return;
	}
	G.Urbanismo->Tick(0.1f); // the set-up's first build
	for (auto _ : S) G.Urbanismo->Tick(0.016f);
}
BENCHMARK(BM_TickDeLasCallesSinCambios)->Unit(benchmark::kMicrosecond);

// The junction dressing of the home village's own layout, every street finished: the arms and the
// layout of each junction (zebras, marks, arrows, the post searches against the whole layout), per junction.
static void BM_DisposicionDeLosCrucesDelPueblo(benchmark::State& S)
{
	AMulvoPrimeraEscenaGameMode& G = modo_del_pueblo();
	if (!G.ObrasDeCalle)
	{
		S.SkipWithError("sin obras de calles");
		return;
	}
	const std::vector<ObraDeCalle>& Calles = G.ObrasDeCalle->Obras;
	std::vector<EjeVia> Ejes;
	for (const ObraDeCalle& C : Calles)
	{
		EjeVia E;
		E.X0 = C.AX, E.Y0 = C.AY, E.X1 = C.BX, E.Y1 = C.BY;
		E.SemiAncho = C.SemiAncho;
		E.Clase = 3;
		E.Clave = ~uint64_t(0);
		Ejes.push_back(E);
	}
	const TrazadoDeCalzadas Trazado = trazar_cruces_y_tramos(Ejes, 500.0, 9000.0, 1e18);
	const std::vector<float> Hechas(Calles.size(), 1.f);
	size_t Marcas = 0, Senales = 0;
	for (auto _ : S)
	{
		Marcas = Senales = 0;
		for (const CruceDeCalzadas& J : Trazado.Cruces)
		{
			const calles::DisposicionDeCruce D = calles::disposicion_de_cruce(J.Centro, calles::brazos_del_cruce(J, Trazado, Calles, Hechas.data()), &Trazado);
			Marcas += D.Marcas.size() + D.Pasos.size();
			Senales += D.Senales.size() + D.Semaforos.size();
		}
		benchmark::DoNotOptimize(Marcas);
	}
	S.counters["cruces"] = double(Trazado.Cruces.size());
	S.counters["marcas"] = double(Marcas);
	S.counters["senales"] = double(Senales);
}
BENCHMARK(BM_DisposicionDeLosCrucesDelPueblo)->Unit(benchmark::kMicrosecond);
