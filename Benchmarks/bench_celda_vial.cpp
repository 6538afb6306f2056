// The roads of a near cell: the background share (the prepared road input and the
// dressing) apart from the game thread's CargarCelda, over the 49 cells around the
// start (mean and worst), and a cell whose record fills every batch it can.
// Target: 4 ms or less on the game thread per cell.
#include "Celdas/mallas_de_celda.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/coordenada_del_modelo.h"
#include "Escena/enlaces_y_peajes.h"
#include "Hogar/MulvoPlayerController.h"
#include "Framework/World.h"
#include "Platform/Tasks.h"
#include "RedVial/MulvoRedVial.h"
#include "RedVial/alta_tension.h"
#include "Urbanismo/celda_vial.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/caras_de_senal_vial.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/equipar_celda.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace mulvo::escena;

namespace
{
	struct CeldaDeInicio
	{
		Celda C;
		MallaCelda Malla;
		std::vector<EjeVia> Ejes;
		std::vector<ZonaUrbana> Zonas;
		AltaTensionEnCelda AltaTension;
	};

	struct Inicio
	{
		UWorld* Mundo = nullptr;
		AMulvoPrimeraEscenaGameMode* Modo = nullptr;
		std::vector<CeldaDeInicio> Celdas;
	};

	// The world started as the game starts it, and the near cells it loaded.
	Inicio& inicio()
	{
		static Inicio I = [] {
			FLog::SilenciarSalida(true);
			FPoolDeTareas::Get().SetEnLinea(true);
			Inicio R;
			R.Mundo = NewObject<UWorld>();
			R.Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
			R.Modo = R.Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
			for (const auto& [K, Res] : R.Modo->CeldasResidentes)
			{
				const MallaCelda* M = R.Modo->CeldaDeTerreno(Res.Cel.X, Res.Cel.Y);
				if (!M || M->Nivel > 1) continue;
				R.Celdas.push_back({Res.Cel, *M, R.Modo->EjesCercanos(Res.Cel), R.Modo->ZonasUrbanasCerca(Res.Cel), R.Modo->AltaTensionDe(Res.Cel)});
			}
			std::sort(R.Celdas.begin(), R.Celdas.end(), [](const CeldaDeInicio& A, const CeldaDeInicio& B) {
				return std::pair{A.C.X, A.C.Y} < std::pair{B.C.X, B.C.Y};
			});
			return R;
		}();
		return I;
	}

	double ms_desde(std::chrono::steady_clock::time_point T0)
	{
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
	}

	// Something of every list the loader draws, around the record the cell's own dressing made.
	RedDeCelda red_llena(const CeldaDeInicio& C, const RedDeCelda& Base)
	{
		RedDeCelda R = Base;
		const MuestraDeTerreno& S0 = C.Malla.Muestras.front();
		const int32_t X = S0.X + 400000, Y = S0.Y + 400000, Z = S0.Z;
		R.Boquillas.push_back({X, Y, Z, 1, 0, 7000});
		for (int I = 0; I < 10; ++I) R.Farolas.push_back({X + 30000 * I, Y + 20000, Z, 1, 0});
		PolilineaMm Linea;
		for (int I = 0; I < 50; ++I) Linea.push_back({X + 10000 * I, Y + 40000, Z});
		R.Pantallas.push_back(Linea);
		R.Biondas.push_back({Linea, 1});
		R.Medianas.push_back({Linea, 2000});
		R.Cunetas.push_back({Linea, 500});
		R.BandasDeObra.push_back({Linea, 1500});
		R.BandasDeObraClaras.push_back({Linea, 1500});
		PeajeEnCelda P;
		P.X = X, P.Y = Y - 100000, P.BordeDeCalzada = 11000, P.CentroDelCarrilExterior = 9250, P.Altura = Z;
		R.Peajes.push_back({P});
		PeajeDeSalidaEnCelda PS;
		PS.X = X + 200000, PS.Y = Y - 100000, PS.Altura = Z;
		R.PeajesDeSalida.push_back({PS});
		AreaDeServicio A;
		A.X = X, A.Y = Y + 200000, A.Z = Z, A.SemiAncho = 15000;
		R.Areas.push_back(A);
		BloqueEnCelda B;
		B.X = X + 5000, B.Y = Y, B.MedioLargo = 2000, B.MedioAncho = 400, B.Base = Z, B.Techo = Z + 800;
		R.Bloques.push_back({B});
		for (int I = 0; I < 20; ++I)
		{
			PosteDeLinea Po;
			Po.X = X + 40000.0 * I, Po.Y = Y - 30000, Po.Z = Z, Po.AltoDePoste = 9000, Po.Conductores = 3, Po.Separacion = 600,
			Po.TipoDeAislador = 2, Po.TipoDePoste = uint8_t(I % 2);
			R.Postes.push_back(Po);
			if (I) R.Cables.push_back({Po.X - 40000, Po.Y, double(Z) + 8500, Po.X, Po.Y, double(Z) + 8500, 800, 1.2f});
		}
		for (int I = 0; I < 30; ++I)
		{
			SenalEnCelda S;
			S.Tipo = uint8_t(I % 40), S.Texto = "S" + std::to_string(I % 12), S.X = X + 7000 * I, S.Y = Y - 50000, S.Z = Z;
			R.Senales.push_back({S});
			// A post as the dressing keeps it: its blocks built on a straight axis through it.
			HitoDeArista H;
			H.X = int32_t(X + 7000 * I), H.Y = int32_t(Y - 60000), H.Z = int32_t(Z), H.DirX = 1, H.DirY = 0;
			TramoDeCalzada Eje;
			Eje.Puntos = {{H.X - 1000.0, double(H.Y)}, {H.X + 1000.0, double(H.Y)}};
			hitos_de_arista(Eje, 1000, 0, 1000, 0, {H.X - 1000.0, H.Y - 1000.0, 2000}, {{H.X, H.Y, H.Z}}, nullptr, H.Bloques);
			R.Hitos.push_back(std::move(H));
		}
		GlorietaEnCelda G;
		G.X = X - 200000, G.Y = Y, G.Z = Z, G.Radio = 9000;
		R.Glorietas.push_back(G);
		R.AreasPintadas.push_back({{X, Y, Z}, {X + 3000, Y, Z}, {X + 3000, Y + 3000, Z}});
		return R;
	}

	// What the streaming's worker makes for a cell.
	RedDeCelda vestir(const CeldaDeInicio& C, int32 Dia)
	{
		return equipar_celda(C.Malla, preparar_red_enlazada(C.Ejes, Dia), C.Zonas);
	}
}

// Per iteration: every near start cell, its background share (input and dressing) and then
// its game-thread load from that record.
static void BM_CeldasDeInicio(benchmark::State& S)
{
	Inicio& I = inicio();
	AMulvoRedVial* Red = I.Mundo->SpawnActor<AMulvoRedVial>();
	double MediaFondo = 0, PeorFondo = 0, MediaCarga = 0, PeorCarga = 0, PeorTrasLaPrimera = 0;
	int64_t PeorX = 0, PeorY = 0;
	int64_t Pasadas = 0;
	for (auto _ : S)
	{
		for (const CeldaDeInicio& C : I.Celdas)
		{
			auto T0 = std::chrono::steady_clock::now();
			RedDeCelda R = vestir(C, I.Modo->Dia);
			const double Fondo = ms_desde(T0);
			T0 = std::chrono::steady_clock::now();
			Red->CargarCelda(C.Malla, C.Ejes, C.Zonas, I.Modo->Dia, &C.AltaTension, I.Modo->Origen, &R);
			const double Carga = ms_desde(T0);
			MediaFondo += Fondo, MediaCarga += Carga;
			PeorFondo = std::max(PeorFondo, Fondo), PeorCarga = std::max(PeorCarga, Carga);
			if (Pasadas > 0 && Carga > PeorTrasLaPrimera) PeorTrasLaPrimera = Carga, PeorX = C.C.X, PeorY = C.C.Y;
		}
		++Pasadas;
		Red->DescargarTodo();
	}
	const double N = double(std::max<int64_t>(1, Pasadas) * int64_t(std::max<size_t>(1, I.Celdas.size())));
	S.counters["celdas"] = double(I.Celdas.size());
	S.counters["fondo_media_ms"] = MediaFondo / N;
	S.counters["fondo_peor_ms"] = PeorFondo;
	S.counters["carga_media_ms"] = MediaCarga / N;
	S.counters["carga_peor_ms"] = PeorCarga;
	// The first cell of a run also paints each surface's pattern once for its mean colour.
	S.counters["carga_peor_tras_la_primera_pasada_ms"] = PeorTrasLaPrimera;
	S.counters["peor_x"] = double(PeorX);
	S.counters["peor_y"] = double(PeorY);
	Red->Destroy();
}
BENCHMARK(BM_CeldasDeInicio)->Unit(benchmark::kMillisecond)->Iterations(3);

// The game-thread load of one cell whose record fills every batch it can (the start cell
// with the most road, plus one or more of every other list).
static void BM_CeldaLlena(benchmark::State& S)
{
	Inicio& I = inicio();
	const CeldaDeInicio* Mejor = nullptr;
	size_t Muestras = 0;
	for (const CeldaDeInicio& C : I.Celdas)
	{
		const RedDeCelda R = vestir(C, I.Modo->Dia);
		size_t N = 0;
		for (const TramoEnCelda& T : R.Tramos) N += T.Puntos.size();
		if (!Mejor || N > Muestras) Mejor = &C, Muestras = N;
	}
	if (!Mejor)
	{
		S.SkipWithError("sin celdas cercanas");
		return;
	}
	const RedDeCelda Llena = red_llena(*Mejor, vestir(*Mejor, I.Modo->Dia));
	AMulvoRedVial* Red = I.Mundo->SpawnActor<AMulvoRedVial>();
	for (auto _ : S)
	{
		S.PauseTiming();
		RedDeCelda R = Llena;
		S.ResumeTiming();
		Red->CargarCelda(Mejor->Malla, Mejor->Ejes, Mejor->Zonas, I.Modo->Dia, &Mejor->AltaTension, I.Modo->Origen, &R);
	}
	S.counters["muestras_de_calzada"] = double(Muestras);
	Red->Destroy();
}
BENCHMARK(BM_CeldaLlena)->Unit(benchmark::kMillisecond);

// The same cell dressed by the actor from its axes (the cache already holding the input).
static void BM_CeldaVestidaPorElActor(benchmark::State& S)
{
	Inicio& I = inicio();
	if (I.Celdas.empty())
	{
		S.SkipWithError("sin celdas cercanas");
		return;
	}
	const CeldaDeInicio& C = I.Celdas[I.Celdas.size() / 2];
	AMulvoRedVial* Red = I.Mundo->SpawnActor<AMulvoRedVial>();
	for (auto _ : S) Red->CargarCelda(C.Malla, C.Ejes, C.Zonas, I.Modo->Dia, &C.AltaTension, I.Modo->Origen, nullptr);
	Red->Destroy();
}
BENCHMARK(BM_CeldaVestidaPorElActor)->Unit(benchmark::kMillisecond);

// The dressing alone (every pass) over the 49 near start cells, from inputs prepared
// beforehand as the streaming's worker has them. Target: mean under 2 ms, worst under 10 ms.
static void BM_VestidoDeLasCeldasDeInicio(benchmark::State& S)
{
	Inicio& I = inicio();
	std::vector<RedDeCeldaEntrada> Entradas;
	for (const CeldaDeInicio& C : I.Celdas) Entradas.push_back(preparar_red_enlazada(C.Ejes, I.Modo->Dia));
	double Media = 0, Peor = 0;
	int64_t Veces = 0;
	size_t Objetos = 0;
	for (auto _ : S)
		for (size_t K = 0; K < I.Celdas.size(); ++K)
		{
			const auto T0 = std::chrono::steady_clock::now();
			RedDeCelda R = equipar_celda(I.Celdas[K].Malla, Entradas[K], I.Celdas[K].Zonas);
			const double Ms = ms_desde(T0);
			Media += Ms, Peor = std::max(Peor, Ms), ++Veces;
			Objetos = R.Franjas.size() + R.Biondas.size() + R.Farolas.size() + R.Bloques.size() + R.AreasPintadas.size();
			benchmark::DoNotOptimize(R);
		}
	S.counters["celdas"] = double(I.Celdas.size());
	S.counters["media_ms"] = Media / double(std::max<int64_t>(1, Veces));
	S.counters["peor_ms"] = Peor;
	S.counters["objetos_ultima"] = double(Objetos);
}
BENCHMARK(BM_VestidoDeLasCeldasDeInicio)->Unit(benchmark::kMillisecond)->Iterations(5);

// One motorway cell with everything the dressing lays there: a toll motorway with its plaza,
// a link meeting it (the lanes' nearest-distance searches along the whole piece are the
// risk), a service area and the day's works.
static void BM_CeldaDeAutopistaConEnlacePeajeYArea(benchmark::State& S)
{
	Inicio& I = inicio();
	if (I.Celdas.empty())
	{
		S.SkipWithError("sin celdas cercanas");
		return;
	}
	const MallaCelda& M = I.Celdas[I.Celdas.size() / 2].Malla;
	const double X0 = M.Muestras.front().X, Y0 = M.Muestras.front().Y, Y = Y0 + 500000;
	const auto eje = [](double AX, double AY, double BX, double BY, int64_t Clase, uint64_t Clave, uint8_t Variante) {
		EjeVia E;
		E.X0 = std::llround(AX), E.Y0 = std::llround(AY), E.X1 = std::llround(BX), E.Y1 = std::llround(BY);
		E.Clase = Clase, E.Clave = Clave, E.Variante = Variante;
		E.SemiAncho = std::llround(semi_ancho_de_seccion(seccion_de_via(uint64_t(Clase), false, Variante)));
		return E;
	};
	// A 30 km toll motorway crossing the cell, its plaza in the middle of the cell.
	std::vector<EjeVia> Ejes{eje(X0 + 500000 - 15000000, Y, X0 + 500000 + 15000000, Y, 0, 901, 1),
	                         eje(X0 + 200000, Y + 20000, X0 - 100000, Y + 150000, 6, 902, 0)};
	RedDeCeldaEntrada Red = preparar_red_enlazada(Ejes, I.Modo->Dia);
	AreaDeServicio A;
	A.Clave = 903, A.X = X0 + 750000, A.Y = Y, A.SemiAncho = 15500, A.Z = M.Muestras.front().Z;
	Red.Areas.push_back(A);
	Red.Incidencias.push_back({0, 901, 0.49, 0.505, 1, false, 60});
	size_t Objetos = 0;
	for (auto _ : S)
	{
		RedDeCelda R = equipar_celda(M, Red, {});
		Objetos = R.Franjas.size() + R.Biondas.size() + R.Bloques.size() + R.AreasPintadas.size() + R.Peajes.size() + R.Cruces.size();
		benchmark::DoNotOptimize(R);
	}
	S.counters["objetos"] = double(Objetos);
}
BENCHMARK(BM_CeldaDeAutopistaConEnlacePeajeYArea)->Unit(benchmark::kMillisecond);

// The streaming's usual path: each near start cell dressed, built and its sections made ready
// on the worker (not timed), then mounted on the game thread (timed, mean and worst).
static void BM_MontajeDeLasCeldasDeInicio(benchmark::State& S)
{
	Inicio& I = inicio();
	AMulvoRedVial* Red = I.Mundo->SpawnActor<AMulvoRedVial>();
	double Media = 0, Peor = 0, Fondo = 0;
	int64_t Veces = 0;
	for (auto _ : S)
	{
		for (const CeldaDeInicio& C : I.Celdas)
		{
			S.PauseTiming();
			auto T0 = std::chrono::steady_clock::now();
			RedDeCelda R = vestir(C, I.Modo->Dia);
			CeldaVialConstruida Hecha;
			const bool bContenido = construir_celda_vial({C.Malla, R, &C.AltaTension, I.Modo->Origen, I.Modo->Dia, 1}, Hecha);
			FSeccionesDeCeldaVial Secciones;
			if (bContenido) AMulvoRedVial::PrepararSecciones(Hecha, Secciones);
			Fondo += ms_desde(T0);
			S.ResumeTiming();
			T0 = std::chrono::steady_clock::now();
			Red->CargarCeldaConstruida(C.Malla, Hecha, bContenido, {}, &Secciones);
			const double Ms = ms_desde(T0);
			Media += Ms, Peor = std::max(Peor, Ms), ++Veces;
		}
		Red->DescargarTodo();
	}
	const double N = double(std::max<int64_t>(1, Veces));
	S.counters["fondo_media_ms"] = Fondo / N;
	S.counters["montaje_media_ms"] = Media / N;
	S.counters["montaje_peor_ms"] = Peor;
	Red->Destroy();
}
BENCHMARK(BM_MontajeDeLasCeldasDeInicio)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sign pass alone over the 49 near start cells: every piece of each cell's input (each is
// looked at by every cell within 1 km) signed in both directions. Target: mean under 3 ms.
static void BM_SenalizacionDeLasCeldasDeInicio(benchmark::State& S)
{
	Inicio& I = inicio();
	std::vector<RedDeCeldaEntrada> Entradas;
	std::vector<RedDeCelda> Vestidas;
	for (const CeldaDeInicio& C : I.Celdas)
	{
		Entradas.push_back(preparar_red_enlazada(C.Ejes, I.Modo->Dia));
		Vestidas.push_back(equipar_celda(C.Malla, Entradas.back(), C.Zonas));
	}
	double Media = 0, Peor = 0;
	int64_t Veces = 0;
	size_t Senales = 0;
	for (auto _ : S)
		for (size_t K = 0; K < I.Celdas.size(); ++K)
		{
			const MallaCelda& M = I.Celdas[K].Malla;
			RedDeCelda R = Vestidas[K];
			R.Senales.clear();
			const double X0 = M.Muestras.front().X, Y0 = M.Muestras.front().Y;
			const CeldaAVestir Celda{M, Entradas[K], I.Celdas[K].Zonas, ano_del_vestido(Entradas[K].Dia), X0, Y0, 1000000.0,
			                         M.CeldaX * 1000000 + 31250 - int64_t(X0), M.CeldaY * 1000000 + 31250 - int64_t(Y0)};
			const auto T0 = std::chrono::steady_clock::now();
			ColocadorDeSenales Colocador(Celda, R);
			for (const TramoDeCalzada& T : Entradas[K].Tramos)
				if (T.Eje < Entradas[K].Ejes.size() && Entradas[K].Ejes[T.Eje].Clase != 7) Colocador.SenalizarTramo(T, Entradas[K].Ejes[T.Eje]);
			const double Ms = ms_desde(T0);
			Media += Ms, Peor = std::max(Peor, Ms), ++Veces;
			Senales += R.Senales.size();
		}
	S.counters["media_ms"] = Media / double(std::max<int64_t>(1, Veces));
	S.counters["peor_ms"] = Peor;
	S.counters["senales_por_celda"] = double(Senales) / double(std::max<int64_t>(1, Veces));
}
BENCHMARK(BM_SenalizacionDeLasCeldasDeInicio)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cell of the motorway junction `mulvo.IrAlEnlace 0` takes the player to, dressed as the
// streaming's worker dresses it; empty when there is no junction near the start.
namespace
{
	struct CeldaDelEnlace
	{
		CeldaDeInicio Celda;
		RedDeCelda Red;
		bool Hay = false;
	};
	const CeldaDelEnlace& celda_del_enlace()
	{
		static const CeldaDelEnlace E = [] {
			CeldaDelEnlace R;
			Inicio& I = inicio();
			AMulvoPrimeraEscenaGameMode& M = *I.Modo;
			const FMulvoGlobalCoord J = FMulvoGlobalCoord::DesdeVectorLocal(M.ControladorDelJugador()->GetPawn()->GetActorLocation(), M.Origen);
			const Celda Aqui{mulvo::CeldaDeMm(J.XMm), mulvo::CeldaDeMm(J.YMm), 0};
			const std::vector<CandidatoDeEnlace> Enlaces =
				enlaces_de_autopista(M.EjesCercanos(Aqui), double(J.XMm - M.Origen.XMm), double(J.YMm - M.Origen.YMm));
			if (Enlaces.empty()) return R;
			const Celda C{mulvo::CeldaDeMm(M.Origen.XMm + int64_t(Enlaces[0].X)), mulvo::CeldaDeMm(M.Origen.YMm + int64_t(Enlaces[0].Y)), 0};
			R.Celda = {C, muestras_de_celda(C.X, C.Y, como_global(M.Origen), 0, M.CarreterasPorBloque), M.EjesCercanos(C), M.ZonasUrbanasCerca(C),
			           M.AltaTensionDe(C)};
			R.Red = vestir(R.Celda, M.Dia);
			R.Hay = true;
			return R;
		}();
		return E;
	}
}

// The sign pass over the cell holding the motorway junction `mulvo.IrAlEnlace 0` takes the
// player to: exit panels, gantries and the gore sign are worked out there.
static void BM_SenalizacionDeLaCeldaDelEnlace(benchmark::State& S)
{
	const CeldaDelEnlace& E = celda_del_enlace();
	if (!E.Hay)
	{
		S.SkipWithError("sin enlace cerca del inicio");
		return;
	}
	const MallaCelda& Malla = E.Celda.Malla;
	const RedEnlazada Entrada = preparar_red_enlazada(E.Celda.Ejes, inicio().Modo->Dia);
	const double X0 = Malla.Muestras.front().X, Y0 = Malla.Muestras.front().Y;
	const CeldaAVestir Vestir{Malla, Entrada, E.Celda.Zonas, ano_del_vestido(Entrada.Dia), X0, Y0, 1000000.0,
	                          Malla.CeldaX * 1000000 + 31250 - int64_t(X0), Malla.CeldaY * 1000000 + 31250 - int64_t(Y0)};
	double Media = 0, Peor = 0;
	int64_t Veces = 0;
	size_t Senales = 0, Porticos = 0;
	for (auto _ : S)
	{
		RedDeCelda R;
		const auto T0 = std::chrono::steady_clock::now();
		ColocadorDeSenales Colocador(Vestir, R);
		for (const TramoDeCalzada& T : Entrada.Tramos)
			if (T.Eje < Entrada.Ejes.size() && Entrada.Ejes[T.Eje].Clase != 7) Colocador.SenalizarTramo(T, Entrada.Ejes[T.Eje]);
		const double Ms = ms_desde(T0);
		Media += Ms, Peor = std::max(Peor, Ms), ++Veces;
		Senales = R.Senales.size();
		Porticos = size_t(std::count_if(R.Senales.begin(), R.Senales.end(), [](const SenalEnCelda& Q) { return Q.Tipo == 38; }));
	}
	S.counters["media_ms"] = Media / double(std::max<int64_t>(1, Veces));
	S.counters["peor_ms"] = Peor;
	S.counters["senales"] = double(Senales);
	S.counters["porticos"] = double(Porticos);
}
BENCHMARK(BM_SenalizacionDeLaCeldaDelEnlace)->Unit(benchmark::kMillisecond)->Iterations(20);

// The junction cell's road-sign atlas painted, as the worker paints it ahead of the load.
// Target: under 8 ms (it is off the game thread either way).
static void BM_AtlasDeLaCeldaDelEnlace(benchmark::State& S)
{
	const CeldaDelEnlace& E = celda_del_enlace();
	if (!E.Hay)
	{
		S.SkipWithError("sin enlace cerca del inicio");
		return;
	}
	Atlas A;
	for (const SenalEnCelda& Q : E.Red.Senales) A.Anadir(Q);
	for (auto _ : S) benchmark::DoNotOptimize(pintar_atlas_de_senales(A));
	S.counters["caras"] = double(A.Entradas.size());
	S.counters["lado"] = double(lado_de_atlas(A));
	S.counters["senales"] = double(E.Red.Senales.size());
}
BENCHMARK(BM_AtlasDeLaCeldaDelEnlace)->Unit(benchmark::kMillisecond);

// The game-thread load of the junction cell with its sign meshes from its dressed record
// (the atlas painted here too, as when a cell arrives without its sections made ahead).
// Target: 4 ms.
static void BM_CargaDeLaCeldaDelEnlace(benchmark::State& S)
{
	const CeldaDelEnlace& E = celda_del_enlace();
	if (!E.Hay)
	{
		S.SkipWithError("sin enlace cerca del inicio");
		return;
	}
	Inicio& I = inicio();
	AMulvoRedVial* Red = I.Mundo->SpawnActor<AMulvoRedVial>();
	for (auto _ : S)
	{
		S.PauseTiming();
		RedDeCelda R = E.Red;
		S.ResumeTiming();
		Red->CargarCelda(E.Celda.Malla, E.Celda.Ejes, E.Celda.Zonas, I.Modo->Dia, &E.Celda.AltaTension, I.Modo->Origen, &R);
	}
	S.counters["senales"] = double(E.Red.Senales.size());
	Red->Destroy();
}
BENCHMARK(BM_CargaDeLaCeldaDelEnlace)->Unit(benchmark::kMillisecond);
