// The railway network of the start region, built once on the game thread: the
// whole build (lines, km), and apart its corridors, profiles and infrastructure;
// then its trains: one formation, the yearly service of its lines, their vehicles
// at a minute and the steps of a train's motion; a run over 30 km and one frame of the
// travel step with every line's vehicles near the player; the railway pass drawing
// every line around the player and its near sleepers; what stands along the longest line.
#include "Ferrocarril/aparatos_de_via.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/secciones_de_municipio.h"
#include "Ferrocarril/dibujo_de_linea.h"
#include "Ferrocarril/dinamica_de_tren.h"
#include "Ferrocarril/horario_de_linea.h"
#include "Ferrocarril/junto_a_la_via.h"
#include "Ferrocarril/caras_de_via.h"
#include "Ferrocarril/senales_en_vista.h"
#include "Ferrocarril/via_de_linea.h"
#include "Ferrocarril/material_rodante.h"
#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Celdas/modelo_de_escena.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/marcha_del_tren.h"
#include "Ferrocarril/rotulos_de_via.h"
#include "Terreno/altura_del_suelo.h"
#include "Audio/AudioComponent.h"
#include "Carta/capas_de_la_carta.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "comun/partida_de_banco.h"

#include <cmath>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The tracers over the region, each town built out to 100 m per unit of its nominal radius.
	const TrazadoDeLaRed& trazado_de_banco()
	{
		static const TrazadoDeLaRed T = trazado_de_la_region([](const Municipio& M) { return M.Radio * 100000; });
		return T;
	}

	const ModeloDeEscena& escena()
	{
		static const ModeloDeEscena M(652, 672, true, 0);
		return M;
	}

	const RedFerroviaria& red()
	{
		static const RedFerroviaria R = []
		{
			CacheDeCarreteras Cache;
			return construir_red_ferroviaria(double(escena().Via.X), double(escena().Via.Y), Cache, trazado_de_banco());
		}();
		return R;
	}
}

// The game mode's build on first need: a fresh road cache, as at the start of a game.
static void BM_RedFerroviaria(benchmark::State& S)
{
	size_t Lineas = 0;
	double Km = 0.0;
	escena();
	for (auto _ : S)
	{
		CacheDeCarreteras Cache;
		const RedFerroviaria R = construir_red_ferroviaria(double(escena().Via.X), double(escena().Via.Y), Cache, trazado_de_banco());
		Lineas = R.Lineas.size();
		Km = 0.0;
		for (const LineaDeTransporte& L : R.Lineas) Km += L.LongitudKm;
		benchmark::DoNotOptimize(R);
	}
	S.counters["lineas"] = double(Lineas);
	S.counters["km"] = Km;
}
BENCHMARK(BM_RedFerroviaria)->Unit(benchmark::kMillisecond);

// The corridors of every line between its station points, over the region's ground.
static void BM_CorredoresDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	std::vector<std::pair<PuntoXY, PuntoXY>> Pares;
	for (const LineaDeTransporte& L : R.Lineas)
	{
		const Municipio* A = municipio_por_nombre(R.Municipios, L.NombreDeOrigen);
		const Municipio* B = municipio_por_nombre(R.Municipios, L.NombreDeDestino);
		const auto [P, Q] = estaciones_del_par(*A, *B, R.Marcadas.count(L.Id) ? -100000.0 : 40000.0, trazado_de_banco());
		Pares.push_back({{P.X, P.Y}, {Q.X, Q.Y}});
	}
	const AlturaDelSuelo Suelo = suelo_de_la_region();
	for (auto _ : S)
		for (size_t I = 0; I < Pares.size(); ++I)
		{
			const uint8_t C = clase_de_linea(R.EstadoDeLinea(R.Lineas[I]));
			benchmark::DoNotOptimize(corredor_de_linea(Pares[I].first, Pares[I].second, parametros_de_trazado(C, R.Lineas[I].tren_abierto != 0),
				R.Marcadas.count(R.Lineas[I].Id) ? -1.0 : 1.0, R.Marcadas.count(R.Lineas[I].Id) ? 100000.0 : 40000.0, Suelo));
		}
	S.counters["lineas"] = double(Pares.size());
}
BENCHMARK(BM_CorredoresDeLaRed)->Unit(benchmark::kMillisecond);

// The profiles of every axis, with the road crossings from a warm road cache.
static void BM_PerfilesDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	CacheDeCarreteras Cache;
	std::vector<std::vector<EjeVia>> Carreteras;
	for (const LineaDeTransporte& L : R.Lineas) Carreteras.push_back(carreteras_del_eje(R.Ejes.at(L.Id), Cache));
	const AlturaDelSuelo Suelo = suelo_de_la_region();
	for (auto _ : S)
		for (size_t I = 0; I < R.Lineas.size(); ++I)
		{
			const LineaDeTransporte& L = R.Lineas[I];
			EjeFerroviario E = R.Ejes.at(L.Id);
			const DisposicionDeVia& D = R.Disposiciones.at(L.Id);
			const EjeFerroviario* Padre = D.LineaCompartida ? &R.Ejes.at(D.LineaCompartida) : nullptr;
			perfilar_eje(E, clase_de_linea(R.EstadoDeLinea(L)), L.tren_abierto != 0, L.Paradas, Padre, D.TramoCompartido, Carreteras[I], Suelo);
			benchmark::DoNotOptimize(E);
		}
}
BENCHMARK(BM_PerfilesDeLaRed)->Unit(benchmark::kMillisecond);

static void BM_InfraestructurasDeLaRed(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	for (auto _ : S)
		benchmark::DoNotOptimize(construir_infraestructuras(R.Lineas, R.Ejes, R.Disposiciones,
			[&R](const LineaDeTransporte& L) { return R.EstadoDeLinea(L); }, R.Municipios));
}
BENCHMARK(BM_InfraestructurasDeLaRed)->Unit(benchmark::kMillisecond);

static void BM_CorredoresReservados(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	for (auto _ : S)
		benchmark::DoNotOptimize(corredores_ferroviarios(R.Lineas, R.Ejes, R.Disposiciones,
			[&R](const LineaDeTransporte& L) { return R.EstadoDeLinea(L); }, 0, 0.0, 0.0, 0.0));
}
BENCHMARK(BM_CorredoresReservados)->Unit(benchmark::kMillisecond);

namespace
{
	// The start region's lines re-planned over the years with their towns' sizes, as the game does
	// each new year (the towns held at their starting size).
	std::vector<LineaDeTransporte> lineas_del_ano(int32_t Anos)
	{
		const RedFerroviaria& R = red();
		std::vector<LineaDeTransporte> Lineas = R.Lineas;
		const auto Poblacion = [&R](const std::string& Nombre) {
			const Municipio* M = municipio_por_nombre(R.Municipios, Nombre);
			return M ? M->Poblacion() : 20.0;
		};
		for (int32_t Y = 0; Y < Anos; ++Y)
			for (LineaDeTransporte& L : Lineas) L.Actualizar(Poblacion(L.NombreDeOrigen), Poblacion(L.NombreDeDestino), Y, 652672, -1.0);
		return Lineas;
	}
}

// One train made up: every line of the region in its state, every service, years 1900 to 2030 (under 20 us a call).
static void BM_FormarTren(benchmark::State& S)
{
	const RedFerroviaria& R = red();
	std::vector<PeticionDeTren> Peticiones;
	for (const LineaDeTransporte& L : R.Lineas)
		for (int32_t Ano = 1900; Ano <= 2030; Ano += 13)
			for (uint8_t Servicio = 0; Servicio <= 10; ++Servicio)
			{
				PeticionDeTren P;
				P.ano = Ano;
				P.servicio = Servicio;
				P.via = {R.EstadoDeLinea(L), uint8_t(Ano >= ano_de_electrificacion(L.Id, clase_de_linea(R.EstadoDeLinea(L)), L.AnoDeApertura(R.EstadoDeLinea(L)))), L.Id};
				P.semilla = L.Id ^ (uint64_t(Ano) * 40503u + Servicio);
				Peticiones.push_back(P);
			}
	size_t I = 0;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(formar_tren(Peticiones[I]));
		if (++I == Peticiones.size()) I = 0;
	}
	S.counters["peticiones"] = double(Peticiones.size());
}
BENCHMARK(BM_FormarTren)->Unit(benchmark::kMicrosecond);

// The yearly re-planning of every line of the region over 60 years (under 5 ms).
static void BM_LineasDeSesentaAnos(benchmark::State& S)
{
	size_t EnServicio = 0;
	for (auto _ : S)
	{
		const std::vector<LineaDeTransporte> Lineas = lineas_del_ano(60);
		EnServicio = size_t(std::count_if(Lineas.begin(), Lineas.end(), [](const LineaDeTransporte& L) { return L.en_servicio != 0; }));
		benchmark::DoNotOptimize(Lineas);
	}
	S.counters["lineas"] = double(red().Lineas.size());
	S.counters["en_servicio"] = double(EnServicio);
}
BENCHMARK(BM_LineasDeSesentaAnos)->Unit(benchmark::kMillisecond);

// The vehicles of every line at one minute, asked every frame (under 0.2 ms); a morning minute.
static void BM_VehiculosDeLasLineas(benchmark::State& S)
{
	const std::vector<LineaDeTransporte> Lineas = lineas_del_ano(30);
	size_t Vehiculos = 0;
	int32_t Servicios = 0;
	for (const LineaDeTransporte& L : Lineas) Servicios += L.servicios;
	for (auto _ : S)
	{
		Vehiculos = 0;
		for (const LineaDeTransporte& L : Lineas) Vehiculos += vehiculos_de_linea_en(L, 600.5, false).size();
		benchmark::DoNotOptimize(Vehiculos);
	}
	S.counters["vehiculos"] = double(Vehiculos);
	S.counters["servicios"] = double(Servicios);
}
BENCHMARK(BM_VehiculosDeLasLineas)->Unit(benchmark::kMicrosecond);

// 600 steps of 0.1 s of a long-distance locomotive train starting on a 10 per mille climb in a curve.
static void BM_SeiscientosPasosDeTren(benchmark::State& S)
{
	const DinamicaDeTren T = dinamica_de_material(*material_rodante("electrica-269"), 440 * 37.5);
	double Recorrido = 0.0;
	for (auto _ : S)
	{
		EstadoDinamico E;
		for (int I = 0; I < 600; ++I) T.Avanzar({1.0, 0.0, false}, {10.0, 800.0, 1.0}, E, 0.1);
		Recorrido = E.posicion;
		benchmark::DoNotOptimize(E);
	}
	S.counters["metros"] = Recorrido;
}
BENCHMARK(BM_SeiscientosPasosDeTren)->Unit(benchmark::kMicrosecond);

// A whole run over 30 km to the standstill, an electric locomotive's train capped at 160 km/h.
static void BM_SimularMarchaDeTreintaKm(benchmark::State& S)
{
	const MaterialRodante* M = material_rodante("electrica-269");
	const DinamicaDeTren T = dinamica_de_material(*M, 37.5 * double(M->plazas));
	double Segundos = 0.0;
	for (auto _ : S)
	{
		Segundos = simular_marcha(T, 30000.0, 44.44);
		benchmark::DoNotOptimize(Segundos);
	}
	S.counters["s"] = Segundos;
}
BENCHMARK(BM_SimularMarchaDeTreintaKm)->Unit(benchmark::kMicrosecond);

// One frame of the travel step at 10:00 on a weekday with the district's real lines laid
// around the village stop, each route drawn in toward the player so that every vehicle runs
// within 6 km; the train bodies already spawned and their run profiles cached, as in steady play.
static void BM_ViajesConTodoCerca(benchmark::State& S)
{
	FPartidaDeBanco P;
	AMulvoPrimeraEscenaGameMode& G = *P.Modo;
	G.Dia = 8;
	G.HoraDelDia = 10.0;
	G.ActualizarViajes(1.f / 60.f);
	if (!G.LineasMontadas)
	{
		S.SkipWithError("no village stop");
		return;
	}
	const FMulvoGlobalCoord J = FMulvoGlobalCoord::DesdeVectorLocal(P.PC->GetPawn()->GetActorLocation(), G.Origen);
	for (LineaDeTransporte& L : G.LineasDeTransporte())
		for (PuntoPlano& Q : L.Trazado)
			Q = {double(J.XMm) + (Q.X - double(J.XMm)) * 0.1, double(J.YMm) + (Q.Y - double(J.YMm)) * 0.1};
	for (int32 I = 0; I < 400; ++I) G.ActualizarViajes(1.f / 60.f);
	for (auto _ : S) G.ActualizarViajes(1.f / 60.f);
	int32 Coches = 0;
	for (const AMulvoCuerpo* C : G.CochesDeLinea) Coches += C && !C->IsHidden() ? 1 : 0;
	S.counters["lineas"] = double(G.LineasDeTransporte().size());
	S.counters["coches"] = double(Coches);
	S.counters["trenes"] = double(G.TrenesPorSalida.Num());
}
BENCHMARK(BM_ViajesConTodoCerca)->Unit(benchmark::kMillisecond);

namespace
{
	// What stands along the longest line of the start network around one of its stations, as one
	// rebuild of the railway pass builds it: posts and boards, the signals' items, the track devices.
	struct JuntoALaViaDeBanco
	{
		const LineaDeTransporte* Linea = nullptr;
		const EjeFerroviario* Eje = nullptr;
		const InfraestructuraDeLinea* Infraestructura = nullptr;
		DisposicionDeVia Disposicion;
		uint8_t Clase = 0;
		std::vector<double> Paradas;
		std::vector<SenalDeLinea> Senales;

		// The three builders with the player at chainage S of the axis, 10 m aside; how much they built.
		int64_t Construir(double S, geo::MallaGeo& Malla, std::vector<PlacaDeVia>& Placas) const
		{
			const PuntoDeEje P = Eje->PuntoEn(S);
			const double Px = P.X - 10000.0 * P.DirY, Py = P.Y + 10000.0 * P.DirX;
			const LineaAEquipar L{*Eje, *Infraestructura, Disposicion, Px, Py, P.Z};
			const int32_t Ano = 1996;
			const HitosYCarteles H = hitos_y_carteles(L, Clase == 1 ? 2 : (Ano >= 1972 ? 1 : 0), Paradas, Px, Py, Malla, Placas);
			const int32_t E = senalizacion_de_linea(L, Senales, clase_de_equipo_de_senales(Clase, Linea->AnoDeApertura(Clase), Ano), Clase == 2,
				Px, Py, Malla, Placas);
			ObraDeVia Obra(Malla);
			Obra.Equipo = equipo_de_via(Clase, Ano, Linea->AnoDeApertura(Clase), Linea->Id);
			Obra.Ox = Px, Obra.Oy = Py, Obra.Oz = P.Z;
			const ColoresDeVia Colores;
			Obra.Hormigon = Colores.Hormigon, Obra.AlmaDelCarril = Colores.AlmaDelCarril;
			const EquipoDeVia Q = Obra.Equipo;
			Obra.Balasto = [&](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { balasto(M, E, A, B, Q, Colores, Px, Py, P.Z, 0.f); };
			Obra.Carriles = [&](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { carriles(M, E, A, B, Q, Colores, Px, Py, P.Z, true); };
			Obra.Traviesas = [&](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { caras_de_traviesas(M, E, A, B, Q, Colores, Px, Py, P.Z); };
			aparatos_de_linea(Obra, *Eje, Disposicion, Infraestructura, Clase, Px, Py);
			// The faces into an atlas and their plates, as the game mode places them.
			AtlasDeCarasDeVia Atlas;
			geo::MallaGeo Chapas;
			for (const PlacaDeVia& F : Placas)
			{
				CaraDeVia C;
				C.Tipo = F.Tipo, C.Marca = F.Marca;
				for (size_t K = 0; K < 4; ++K) C.Textos[K] = F.Textos[K];
				const int32_t Celda = Atlas.Indice(C);
				if (Celda >= 0) placa_de_cara(Chapas, F.Tipo, Atlas.Rectangulo(Celda), F.Posicion, F.Frente, F.DosCaras);
			}
			return H.Hitos + H.Carteles + E + int64_t(Obra.Agujas.size() + Obra.Toperas.size());
		}
	};

	const JuntoALaViaDeBanco& junto_a_la_via()
	{
		static const JuntoALaViaDeBanco B = []
		{
			JuntoALaViaDeBanco J;
			const RedFerroviaria& R = red();
			for (const LineaDeTransporte& L : R.Lineas)
			{
				const auto E = R.Ejes.find(L.Id);
				const auto I = R.Infraestructuras.find(L.Id);
				if (L.Tipo != 1 || E == R.Ejes.end() || I == R.Infraestructuras.end() || !E->second.Usable()) continue;
				if (J.Eje && E->second.Longitud() <= J.Eje->Longitud()) continue;
				J.Linea = &L, J.Eje = &E->second, J.Infraestructura = &I->second;
			}
			if (!J.Linea) return J;
			if (const auto D = R.Disposiciones.find(J.Linea->Id); D != R.Disposiciones.end()) J.Disposicion = D->second;
			J.Clase = clase_de_linea(R.EstadoDeLinea(*J.Linea));
			const double L = J.Eje->Longitud();
			J.Paradas = {0.0, L};
			for (const double F : J.Linea->Paradas) J.Paradas.push_back(F * L);
			J.Senales = senales_de_linea(J.Linea->LongitudKm * 1000.0, J.Linea->Paradas, 200.0);
			return J;
		}();
		return B;
	}
}

// The three lineside builders of one rebuild for the longest line, the player at the station where they build most.
static void BM_JuntoALaVia(benchmark::State& S)
{
	const JuntoALaViaDeBanco& B = junto_a_la_via();
	if (!B.Linea)
	{
		S.SkipWithError("no train line");
		return;
	}
	double Mejor = 0.0;
	int64_t Mas = -1;
	for (const double P : B.Paradas)
	{
		geo::MallaGeo M;
		std::vector<PlacaDeVia> Placas;
		const int64_t N = B.Construir(P, M, Placas);
		if (N > Mas) Mas = N, Mejor = P;
	}
	size_t Vertices = 0, Placas = 0;
	for (auto _ : S)
	{
		geo::MallaGeo M;
		std::vector<PlacaDeVia> P;
		benchmark::DoNotOptimize(B.Construir(Mejor, M, P));
		Vertices = M.NumVertices(), Placas = P.size();
	}
	S.counters["km"] = B.Eje->Longitud() * 0.001;
	S.counters["piezas"] = double(Mas);
	S.counters["vertices"] = double(Vertices);
	S.counters["placas"] = double(Placas);
}
BENCHMARK(BM_JuntoALaVia)->Unit(benchmark::kMillisecond);

namespace
{
	// The real network's train lines as the pass hands them to its worker, in list order.
	std::vector<LineaADibujar> lineas_a_dibujar()
	{
		std::vector<LineaADibujar> R;
		for (int32_t I = 0; I < int32_t(red().Lineas.size()); ++I)
		{
			const LineaDeTransporte& L = red().Lineas[size_t(I)];
			const auto E = red().Ejes.find(L.Id);
			if (L.Tipo != 1 || L.Trazado.size() < 2 || E == red().Ejes.end() || !E->second.Usable()) continue;
			const auto D = red().Disposiciones.find(L.Id);
			R.push_back({I, L, E->second, D != red().Disposiciones.end() ? std::optional<DisposicionDeVia>(D->second) : std::nullopt,
				red().EstadoDeLinea(L)});
		}
		return R;
	}

	ContextoDeVia contexto_en(double X, double Y)
	{
		const double Oz = double(escena().Origen.Z);
		return {double(escena().Origen.X), double(escena().Origen.Y), Oz, 100, 1996, X, Y,
			[Oz](double Px, double Py) { return suelo_de_la_region_en_cm(Px, Py, Oz); }};
	}

	// The sharpest curve of the longest line (global mm).
	geo::Vector3d curva_de_la_linea_mas_larga()
	{
		const EjeFerroviario* Larga = nullptr;
		for (const auto& [Id, E] : red().Ejes)
			if (!Larga || E.Longitud() > Larga->Longitud()) Larga = &E;
		double Curva = -1.0;
		geo::Vector3d P;
		for (const PuntoDeEje& Q : Larga->Puntos)
			if (std::abs(Q.Curvatura) > Curva) Curva = std::abs(Q.Curvatura), P = {Q.X, Q.Y, Q.S};
		return P;
	}

	// One rebuild as the pass's worker makes it: every line drawn (the lines on the pool's threads), then the record's sections.
	void pasada_de_vias(benchmark::State& S, double X, double Y)
	{
		const std::vector<LineaADibujar> Lineas = lineas_a_dibujar();
		const ContextoDeVia C = contexto_en(X, Y);
		int64_t Vertices = 0, Cerca = 0;
		for (auto _ : S)
		{
			MallaMunicipio M;
			std::vector<DibujoDeLinea> Dibujos;
			dibujar_vias_de_lineas(M, Lineas, C, Dibujos);
			Cerca = 0;
			for (const DibujoDeLinea& R : Dibujos)
				if (R.Vertices > 0) ++Cerca;
			FSeccionesDeMunicipio Secciones;
			AMulvoMunicipio::PrepararSecciones(M, Secciones);
			Vertices = M.Lejos.NumVertices();
			benchmark::DoNotOptimize(Secciones);
		}
		S.counters["lineas_cerca"] = double(Cerca);
		S.counters["vertices"] = double(Vertices);
	}
}

// At the start village's road place, where the network is laid.
static void BM_PasadaDeViasEnElPueblo(benchmark::State& S) { pasada_de_vias(S, double(escena().Via.X), double(escena().Via.Y)); }
BENCHMARK(BM_PasadaDeViasEnElPueblo)->Unit(benchmark::kMillisecond);

static void BM_PasadaDeViasEnLaCurva(benchmark::State& S)
{
	const geo::Vector3d P = curva_de_la_linea_mas_larga();
	pasada_de_vias(S, P.X, P.Y);
	S.counters["pk"] = P.Z;
}
BENCHMARK(BM_PasadaDeViasEnLaCurva)->Unit(benchmark::kMillisecond);

// The near-sleeper step at that curve: full sleepers 350 m either way, fastenings within 120 m.
static void BM_TraviesasCerca(benchmark::State& S)
{
	const geo::Vector3d P = curva_de_la_linea_mas_larga();
	const std::vector<LineaADibujar> Lineas = lineas_a_dibujar();
	const ContextoDeVia C = contexto_en(P.X, P.Y);
	int64_t Vertices = 0;
	for (auto _ : S)
	{
		MallaMunicipio M;
		for (const LineaADibujar& L : Lineas) traviesas_cerca(M.Cerca, L, C);
		FSeccionesDeMunicipio Secciones;
		AMulvoMunicipio::PrepararSecciones(M, Secciones);
		Vertices = M.Cerca.NumVertices();
		benchmark::DoNotOptimize(Secciones);
	}
	S.counters["vertices"] = double(Vertices);
}
BENCHMARK(BM_TraviesasCerca)->Unit(benchmark::kMillisecond);

namespace
{
	// The faces the start region's lines carry: every speed board (kinds 3 to 5 by line class) and the
	// hectometre plates of their kilometre points, until the 2048 atlas is full (256 cells).
	AtlasDeCarasDeVia caras_de_la_red()
	{
		const RedFerroviaria& R = red();
		AtlasDeCarasDeVia A;
		for (int32_t Pasada = 0; A.Caras.size() < 256 && Pasada < 2; ++Pasada)
			for (const LineaDeTransporte& L : R.Lineas)
			{
				const auto I = R.Infraestructuras.find(L.Id);
				const auto E = R.Ejes.find(L.Id);
				if (I == R.Infraestructuras.end() || E == R.Ejes.end()) continue;
				const uint8_t Clase = R.EstadoDeLinea(L);
				for (const CartelDeVelocidad& C : I->second.Carteles)
				{
					CaraDeVia F;
					F.Tipo = Clase == 1 ? 4 : (Clase == 0 ? 5 : 3);
					F.Textos[0] = std::to_string(C.Velocidad);
					F.Marca = C.Sentido;
					A.Indice(F);
				}
				for (double S = 0.0; S < E->second.Longitud() && A.Caras.size() < 256; S += 100.0 * (Pasada + 1))
				{
					const double K = I->second.PuntoKilometrico(S, E->second.Longitud());
					CaraDeVia F;
					F.Tipo = 0;
					F.Textos[0] = std::to_string(int64_t(K / 1000.0));
					F.Textos[1] = std::to_string(int64_t(std::fmod(K, 1000.0) / 100.0));
					F.Marca = uint8_t(Pasada);
					A.Indice(F);
				}
			}
		return A;
	}

	// The signs of the region's stations (every platform, era of today and of 2010 for the modern style),
	// until the 1024 atlas is full (16 slots); and each station's departure boards with the real timetables.
	struct EstacionesDeLaRed
	{
		AtlasDeRotulosDeVia Rotulos;
		std::vector<Teleindicador> Tableros;
	};
	EstacionesDeLaRed estaciones_de_la_red()
	{
		const RedFerroviaria& R = red();
		EstacionesDeLaRed Res;
		const std::vector<LineaDeTransporte> Lineas = lineas_del_ano(30);
		for (const int32_t Ano : {1996, 2010})
			for (const LineaDeTransporte& L : Lineas)
			{
				const auto E = R.Ejes.find(L.Id);
				if (E == R.Ejes.end() || !E->second.Usable()) continue;
				const HorarioDeLinea H = horario_de_linea(L);
				for (int32_t I = 0; I < 2; ++I)
				{
					const double X = I == 0 ? 0.0 : E->second.Longitud();
					const DatosDeAnden D = datos_de_anden(1, 1668, Ano, 120);
					const std::string& Nombre = I == 0 ? L.NombreDeOrigen : L.NombreDeDestino;
					for (const ferrovia::RotuloDeVia& S : rotulos_de_estacion(D, X, -1, Nombre, "1", "Linea 310", 700, Ano, ""))
					{
						if (S.Tipo == 4)
							Res.Tableros.push_back({colocar_rotulo_de_via(S, E->second, D.Altura, 0, 0, 0), S.Estilo, salidas_de_estacion(L, H, L.MinutosDeViaje(), I, false)});
						else Res.Rotulos.Indice(S);
					}
				}
			}
		return Res;
	}
}

// The face atlas full (256 cells of the region's speed boards and hectometre plates) painted into its 2048 buffer (under 40 ms).
static void BM_PintarAtlasDeCaras(benchmark::State& S)
{
	const AtlasDeCarasDeVia A = caras_de_la_red();
	for (auto _ : S) benchmark::DoNotOptimize(A.Pintar());
	S.counters["caras"] = double(A.Caras.size());
}
BENCHMARK(BM_PintarAtlasDeCaras)->Unit(benchmark::kMillisecond);

// The station-sign atlas full (16 slots of the region's stations' signs) painted into its 1024 buffer (under 40 ms).
static void BM_PintarAtlasDeRotulos(benchmark::State& S)
{
	const EstacionesDeLaRed E = estaciones_de_la_red();
	for (auto _ : S) benchmark::DoNotOptimize(E.Rotulos.Pintar());
	S.counters["rotulos"] = double(E.Rotulos.Rotulos.size());
}
BENCHMARK(BM_PintarAtlasDeRotulos)->Unit(benchmark::kMillisecond);

// One refresh of the departure boards at 09:00 with the boards of the stations the first station's platform
// sees (the stations within 3 km of it, as the railway pass lists them): their next departures laid out,
// the boards' atlas and plates made and painted (under 2 ms).
static void BM_RefrescoDeTeleindicadores(benchmark::State& S)
{
	const EstacionesDeLaRed E = estaciones_de_la_red();
	// The boards of the terminals within 3 km of the first line's first station.
	const RedFerroviaria& R = red();
	const auto Primera = R.Ejes.find(R.Lineas.front().Id);
	std::vector<Teleindicador> Cerca;
	if (Primera != R.Ejes.end())
	{
		const PuntoDeEje P = Primera->second.PuntoEn(0.0);
		for (const Teleindicador& T : E.Tableros)
			if (T.Estilo == 1 && std::hypot(T.Colocacion.Centro.X * 10.0 - P.X, T.Colocacion.Centro.Y * 10.0 - P.Y) < 3e6) Cerca.push_back(T);
	}
	int32_t Dibujados = 0, Huecos = 0;
	for (auto _ : S)
	{
		AtlasDeRotulosDeVia A;
		geo::MallaGeo Placas;
		Dibujados = teleindicadores_del_minuto(Cerca, 540, A, Placas);
		Huecos = int32_t(A.Rotulos.size());
		benchmark::DoNotOptimize(A.Pintar());
	}
	S.counters["tablones"] = double(Cerca.size());
	S.counters["dibujados"] = double(Dibujados);
	S.counters["huecos"] = double(Huecos);
}
BENCHMARK(BM_RefrescoDeTeleindicadores)->Unit(benchmark::kMillisecond);

// The same with every terminal board of the region at 10:00: the 16 slots of the atlas full.
static void BM_RefrescoDeTeleindicadoresLleno(benchmark::State& S)
{
	const EstacionesDeLaRed E = estaciones_de_la_red();
	int32_t Dibujados = 0, Huecos = 0;
	for (auto _ : S)
	{
		AtlasDeRotulosDeVia A;
		geo::MallaGeo Placas;
		Dibujados = teleindicadores_del_minuto(E.Tableros, 600, A, Placas);
		Huecos = int32_t(A.Rotulos.size());
		benchmark::DoNotOptimize(A.Pintar());
	}
	S.counters["tablones"] = double(E.Tableros.size());
	S.counters["dibujados"] = double(Dibujados);
	S.counters["huecos"] = double(Huecos);
}
BENCHMARK(BM_RefrescoDeTeleindicadoresLleno)->Unit(benchmark::kMillisecond);

namespace
{
	// The district's real lines around the village stop, drawn in toward the player as in
	// BM_ViajesConTodoCerca, at 10:00 on a weekday with the trains near already running.
	struct FDistritoCerca
	{
		FPartidaDeBanco P;
		AMulvoPrimeraEscenaGameMode& G = *P.Modo;
		FMulvoGlobalCoord J{0, 0, 0};
		bool Listo = false;

		FDistritoCerca()
		{
			G.Dia = 8;
			G.HoraDelDia = 10.0;
			G.ActualizarViajes(1.f / 60.f);
			if (!G.LineasMontadas) return;
			J = FMulvoGlobalCoord::DesdeVectorLocal(P.PC->GetPawn()->GetActorLocation(), G.Origen);
			for (LineaDeTransporte& L : G.LineasDeTransporte())
				for (PuntoPlano& Q : L.Trazado)
					Q = {double(J.XMm) + (Q.X - double(J.XMm)) * 0.1, double(J.YMm) + (Q.Y - double(J.YMm)) * 0.1};
			for (int32 I = 0; I < 400; ++I) G.ActualizarViajes(1.f / 60.f);
			Listo = true;
		}
	};
}

// The level crossings within 6 km of the player on the real district, as the railway pass's rebuild finds them.
static void BM_PasosANivelAlrededor(benchmark::State& S)
{
	FDistritoCerca D;
	if (!D.Listo) return S.SkipWithError("no village stop");
	for (auto _ : S) D.G.MontarPasosANivel(D.J);
	S.counters["pasos"] = double(D.G.PasosANivel.Cruces.size());
}
BENCHMARK(BM_PasosANivelAlrededor)->Unit(benchmark::kMillisecond);

// The signal lamps' pass (once a second) over every signal of the district's lines within 2.5 km,
// with the stretches the running trains hold.
static void BM_SenalesPorSegundo(benchmark::State& S)
{
	FDistritoCerca D;
	if (!D.Listo) return S.SkipWithError("no village stop");
	AMulvoPrimeraEscenaGameMode& G = D.G;
	G.SenalesDeVia.Lista.clear();
	for (int32 I = 0; I < int32(G.LineasDeTransporte().size()); ++I)
	{
		const LineaDeTransporte& L = G.LineasDeTransporte()[size_t(I)];
		if (L.Tipo != 1 || L.Trazado.size() < 2) continue;
		const double Largo = L.LongitudKm * 1000.0;
		G.SenalesDeVia.PorLinea[I] = ferrovia::senales_de_linea(Largo, L.Paradas, 200.0);
		for (int32 K = 0; K < int32(G.SenalesDeVia.PorLinea[I].size()); ++K)
		{
			double Rumbo = 0.0;
			const PuntoPlano Q = punto_a_fraccion(L.Trazado, std::clamp(G.SenalesDeVia.PorLinea[I][size_t(K)].posicion / std::max(Largo, 1.0), 0.0, 1.0), &Rumbo);
			if (std::hypot(Q.X - double(D.J.XMm), Q.Y - double(D.J.YMm)) > 2.5e6) continue;
			const FVector V = FMulvoGlobalCoord{int64(Q.X), int64(Q.Y), G.Origen.ZMm}.AVectorLocal(G.Origen);
			ferrovia::SenalVista Senal;
			Senal.Linea = I;
			Senal.Indice = K;
			Senal.Posicion = {float(V.X), float(V.Y), 0.f};
			Senal.Lado = {float(-std::sin(Rumbo)), float(std::cos(Rumbo))};
			Senal.Frente = {float(-std::cos(Rumbo)), float(-std::sin(Rumbo))};
			Senal.Luminosa = 1;
			G.SenalesDeVia.Lista.push_back(Senal);
		}
	}
	for (auto _ : S) G.ActualizarSenales(1.f);
	S.counters["senales"] = double(G.SenalesDeVia.Lista.size());
}
BENCHMARK(BM_SenalesPorSegundo)->Unit(benchmark::kMillisecond);

// One frame of driving a real train of the district from its cab (levers held, 60 frames a second).
static void BM_PasoDeConduccion(benchmark::State& S)
{
	FDistritoCerca D;
	if (!D.Listo) return S.SkipWithError("no village stop");
	AMulvoPrimeraEscenaGameMode& G = D.G;
	// The first running train whose body stands in the scene.
	for (int32 I = 0; I < int32(G.LineasDeTransporte().size()) && !G.Conduciendo; ++I)
	{
		const LineaDeTransporte& L = G.LineasDeTransporte()[size_t(I)];
		if (L.Tipo != 1) continue;
		for (const VehiculoDeLinea& V : vehiculos_de_linea_en(L, G.HoraDelDia * 60.0, false))
		{
			uint64 Clave = 0;
			G.FormarTrenDelServicio(L, V, Clave);
			if (!G.TrenesPorSalida.Find(Clave)) continue;
			G.TomarLosMandos(I, V, 0.5, 0.0);
			if (G.Conduciendo) break;
		}
	}
	if (!G.Conduciendo) return S.SkipWithError("no train to drive");
	for (auto _ : S)
	{
		G.MandosDelTren(-1.0, 0.0); // held on the brake: the train stands and the service goes on
		G.PasoDeConduccion(1.f / 60.f);
	}
	S.counters["senales"] = double(G.Puesto.SenalesDeLaMarcha.size());
}
BENCHMARK(BM_PasoDeConduccion)->Unit(benchmark::kMicrosecond);

// One frame of the train voices with the district's trains near, the device taking a frame's sound
// from each voice (so every voice makes a new 0.1 s block every sixth frame).
static void BM_SonarTrenes(benchmark::State& S)
{
	FDistritoCerca D;
	if (!D.Listo) return S.SkipWithError("no village stop");
	AMulvoPrimeraEscenaGameMode& G = D.G;
	// The trains within earshot of the player.
	const FVector Yo = D.P.PC->GetPawn()->GetActorLocation();
	int32 N = 0;
	for (const auto& [Clave, Cuerpo] : G.TrenesPorSalida)
		if (Cuerpo) Cuerpo->SetActorLocation(Yo + FVector(30000.0 * ++N, 5000.0, 0.0));
	for (auto _ : S)
	{
		G.SonarTrenes(1.f / 60.f);
		for (USoundWaveProcedural* O : G.OndasDeTren)
			if (O) O->SacarAudio(nullptr, 2 * 22050 / 60);
	}
	S.counters["trenes"] = double(N);
}
BENCHMARK(BM_SonarTrenes)->Unit(benchmark::kMicrosecond);
