// The farm's pure work: the land-registry lookup that the farm step makes 961
// times per search, the fences' boundary list, one plot's campaign replay, and the farm step of the
// running game with its day states and the labour calendars.
#include "Campo/calendario_agrario.h"
#include "Campo/campana_agronomica.h"
#include "Campo/cultivo_de_finca.h"
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"

#include <benchmark/benchmark.h>

#include <unordered_set>

using namespace mulvo::escena;

static void BM_ParcelaEn(benchmark::State& S)
{
	int64_t X = -250000, Y = 130000;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(parcela_en(X, Y, 7, false));
		X += 37013;
		Y -= 21011;
		if (X > 600000) X -= 1200000;
		if (Y < -600000) Y += 1200000;
	}
}
BENCHMARK(BM_ParcelaEn);

// The farm step's search: a 31 x 31 grid every 40 m around the player, keeping each new dry field within 600 m.
static void BM_BusquedaDeFincas31x31(benchmark::State& S)
{
	const int64_t Px = 35000, Py = -12000;
	size_t Halladas = 0;
	for (auto _ : S)
	{
		std::unordered_set<uint64_t> Vistas;
		std::vector<Parcela> Cercanas;
		for (int64_t I = -15; I <= 15; ++I)
			for (int64_t J = -15; J <= 15; ++J)
			{
				Parcela P = parcela_en(Px + I * 40000, Py + J * 40000, 7, false);
				if (P.Urbana || P.Uso != UsoLaborDeSecano || distancia_a_parcela(P, Px, Py) >= 600000.0) continue;
				if (Vistas.insert(P.Id).second) Cercanas.push_back(std::move(P));
			}
		Halladas = Cercanas.size();
		benchmark::DoNotOptimize(Cercanas.data());
	}
	S.counters["fincas"] = double(Halladas);
}
BENCHMARK(BM_BusquedaDeFincas31x31)->Unit(benchmark::kMicrosecond);

static void BM_LindesA400m(benchmark::State& S)
{
	size_t N = 0;
	// The fence builder's predicate refuses the village; here a plain ring around the home.
	const PuedeCercarse Fuera = [](const double& X, const double& Y) { return X * X + Y * Y > 90000.0 * 90000.0; };
	for (auto _ : S)
	{
		const std::vector<LindeDeFinca> L = lindes_de_fincas(7, 400000, 1996, Fuera);
		N = L.size();
		benchmark::DoNotOptimize(L.data());
	}
	S.counters["tramos"] = double(N);
}
BENCHMARK(BM_LindesA400m)->Unit(benchmark::kMicrosecond);

// One plot over 730 days of weather with the soil and crop step: the replay each plot pays.
static void BM_FincaDe730Dias(benchmark::State& S)
{
	const int32_t Trigo = indice_de_cultivo("trigo-blando");
	for (auto _ : S)
	{
		CultivoDeFinca F;
		F.Zona = ZonaMesetaDeSecano;
		F.Cultivo = suelo_de_zona(F.Zona, 0x1234 ^ 0xa6a0);
		F.Simular(0xa6a0, -487, 242, [&](CultivoDeFinca& Finca, int32_t Dia, const TiempoDeCampo& T) {
			Cultivo& C = Finca.Cultivo;
			if (C.IndiceDeCultivo < 0 && dia_del_ano_agrario(Dia) == 300) C.Sembrar(Trigo, Dia);
			C.AvanzarDia(Dia, T, 0.0);
			if (C.Etapa == EtapaMaduro) C.Cosechar(Dia, false);
		});
		benchmark::DoNotOptimize(F.Cultivo.NitrogenoMineral);
	}
}
BENCHMARK(BM_FincaDe730Dias)->Unit(benchmark::kMicrosecond);

static void BM_CampanaAgronomica(benchmark::State& S)
{
	for (auto _ : S) benchmark::DoNotOptimize(campana_agronomica(2, "maiz", 180, true, 0, 7));
}
BENCHMARK(BM_CampanaAgronomica)->Unit(benchmark::kMicrosecond);


// The farm step in the running game, around the real start point.
#include "Campo/labores.h"
#include "Campo/paso_de_fincas.h"
#include "comun/partida_de_banco.h"

namespace
{
	FPartidaDeBanco& partida()
	{
		static FPartidaDeBanco P;
		return P;
	}

	// The player's point in the scene frame, mm.
	std::pair<int64_t, int64_t> punto_del_jugador(FPartidaDeBanco& P)
	{
		FTransform Marco;
		P.Modo->MarcoDeFincas(Marco);
		const FVector L = Marco.InverseTransformPosition(P.PC->GetPawn()->GetActorLocation()) * 10.0;
		return {int64_t(L.X), int64_t(L.Y)};
	}
}

// The search alone: 961 samples and the sort of the plots found.
static void BM_BarridoDeFincasReal(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	size_t N = 0;
	for (auto _ : S) N = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr).size();
	S.counters["fincas"] = double(N);
}
BENCHMARK(BM_BarridoDeFincasReal)->Unit(benchmark::kMicrosecond);

// A frame of the step that searches and rebuilds every plot. The pool runs inline here, so the frame also
// holds the workers' share: the search (the day states are known after the first frame) and up to four grids.
static void BM_PasoDeFincasConReconstruccion(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	P.Modo->PasoDeFincas();
	for (auto _ : S)
	{
		P.Modo->OlvidarIndicesDeLabores();
		P.Modo->EstadoDeLasLabores().HoraDelBarrido = -100.0;
		P.Modo->PasoDeFincas();
	}
	S.counters["fincas"] = double(P.Modo->EstadoDeLasLabores().Cercanas.size());
	P.Mundo->Tick(1.f / 60.f); // the destroyed surfaces are freed
}
BENCHMARK(BM_PasoDeFincasConReconstruccion)->Unit(benchmark::kMillisecond)->Iterations(40);

// A frame once every plot stands: only the stored lists are walked.
static void BM_PasoDeFincasEstable(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 400; ++I) P.Modo->PasoDeFincas();
	size_t ConLabor = 0;
	for (auto _ : S) P.Modo->PasoDeFincas();
	for (const auto& [Id, F] : P.Modo->EstadoDeLasLabores().Fincas) ConLabor += F.ConLabor;
	S.counters["fincas"] = double(P.Modo->EstadoDeLasLabores().Fincas.size());
	S.counters["con_labor"] = double(ConLabor);
}
BENCHMARK(BM_PasoDeFincasEstable)->Unit(benchmark::kMicrosecond);

// One plot's two day states, replayed from two farming years back (the real plots around the start).
static void BM_CultivosDelDiaPorFinca(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	const std::vector<Parcela> F = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr);
	const int32_t Hoy = P.Modo->DiaDelCalendario();
	size_t I = 0;
	for (auto _ : S)
	{
		benchmark::DoNotOptimize(cultivos_del_dia(F[I % F.size()].Id, 0, P.Modo->Semilla ^ 0xa6a0u, Hoy));
		++I;
	}
}
BENCHMARK(BM_CultivosDelDiaPorFinca)->Unit(benchmark::kMicrosecond);

// mulvo.IrALabor's search: 40 plots' calendars of 120 days.
static void BM_CalendariosDeIrALabor(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	const auto [X, Y] = punto_del_jugador(P);
	const std::vector<Parcela> F = fincas_alrededor(X, Y, P.Modo->Semilla, nullptr);
	const int32_t Hoy = P.Modo->DiaDelCalendario();
	size_t Entradas = 0;
	for (auto _ : S)
	{
		Entradas = 0;
		for (size_t K = 0; K < std::min<size_t>(F.size(), 40); ++K)
			Entradas += calendario_de_labores(F[K].Id, 0, P.Modo->Semilla ^ 0xa6a0u, Hoy + 1, 120).size();
	}
	S.counters["entradas"] = double(Entradas);
}
BENCHMARK(BM_CalendariosDeIrALabor)->Unit(benchmark::kMillisecond);

// The field surfaces: synthetic plots of the sizes the farm step meets, and every real plot around the start.
#include "Campo/cuerpos_de_maquina.h"
#include "Campo/pasadas.h"
#include "Campo/superficie_de_finca.h"

#include <chrono>

namespace
{
	// A plot of Largo x Ancho m on gently rolling ground, near (2.5 m grid) or far (10 m).
	FincaDeLabor finca_sintetica(double Largo, double Ancho, bool Cerca, const char* Cultivo, AspectoDeFinca Aspecto, EtapaDeCultivo Etapa)
	{
		FincaDeLabor F;
		F.Cerca = Cerca ? 1 : 0;
		F.LargoCm = float(Largo * 100.0), F.AnchoCm = float(Ancho * 100.0);
		RejillaDeFinca& R = F.Rejilla;
		R.Paso = Cerca ? 250.f : 1000.f;
		R.Nx = int32_t(std::ceil(F.LargoCm / R.Paso)) + 1;
		R.Ny = int32_t(std::ceil(F.AnchoCm / R.Paso)) + 1;
		for (int32_t J = 0; J < R.Ny; ++J)
			for (int32_t I = 0; I < R.Nx; ++I) R.Alturas.push_back(300.f * std::sin(I * 0.05f) + 200.f * std::cos(J * 0.07f));
		R.Dentro.assign(size_t(R.Nx - 1) * size_t(R.Ny - 1), 1);
		CultivoDeFinca& E = F.EstadoDeHoy;
		E.Semilla = 0x5eed;
		E.Aspecto = Aspecto;
		E.Cultivo.IndiceDeCultivo = indice_de_cultivo(Cultivo);
		E.Cultivo.Etapa = Etapa;
		E.Cultivo.Grados = 600;
		if (Aspecto == AspectoArboleda) E.Perfil.Clase = FincaOlivar;
		F.EstadoDeAyer = E;
		return F;
	}

	void superficie(benchmark::State& S, const FincaDeLabor& F)
	{
		size_t V = 0;
		for (auto _ : S)
		{
			const DescripcionDeCuerpo D = superficie_de_finca(F, F.EstadoDeHoy, 200, 1.0);
			V = 0;
			for (const ParteDeCuerpo& P : D.Partes) V += P.Geometria.NumVertices();
			benchmark::DoNotOptimize(D.Partes.data());
		}
		S.counters["vertices"] = double(V);
	}
}

// A 1 ha plot of maize in rows near the player.
static void BM_SuperficieMaizCercana1ha(benchmark::State& S)
{
	superficie(S, finca_sintetica(100, 100, true, "maiz", AspectoCultivo, EtapaEnDesarrollo));
}
BENCHMARK(BM_SuperficieMaizCercana1ha)->Unit(benchmark::kMillisecond);

// A far 3 ha olive grove.
static void BM_SuperficieOlivarLejano3ha(benchmark::State& S)
{
	superficie(S, finca_sintetica(300, 100, false, "olivo", AspectoArboleda, EtapaEnReposo));
}
BENCHMARK(BM_SuperficieOlivarLejano3ha)->Unit(benchmark::kMillisecond);

// A near 4 ha plough land half done by the clock: furrows and stubble rows in four rectangles.
static void BM_SuperficieAlzandoCercana4ha(benchmark::State& S)
{
	FincaDeLabor F = finca_sintetica(200, 200, true, "trigo-blando", AspectoTierraAlzada, EtapaSinCultivo);
	F.EstadoDeAyer.Aspecto = AspectoRastrojo;
	F.ConLabor = 1, F.EstadosListos = 1;
	LaborDelDia& L = F.Labor;
	L.Largo = 200, L.Ancho = 200, L.Separacion = 1.2, L.Cabecera = 6, L.Pasadas = 167, L.Recta = 188;
	L.Recorrido = L.Pasadas * L.Recta;
	for (int32_t I = 0; I + 1 < L.Pasadas; ++I) L.Recorrido += largo_de_vuelta(L, I);
	size_t V = 0;
	for (auto _ : S)
	{
		const DescripcionDeCuerpo D = superficie_de_finca(F, F.EstadoDeHoy, 200, 0.5);
		V = D.Partes[0].Geometria.NumVertices();
		benchmark::DoNotOptimize(D.Partes.data());
	}
	S.counters["vertices"] = double(V);
}
BENCHMARK(BM_SuperficieAlzandoCercana4ha)->Unit(benchmark::kMillisecond);

// A live labour's surface over a 200 x 200 work grid worked in a ragged front.
static void BM_SuperficieEnVivo200x200(benchmark::State& S)
{
	FincaDeLabor F = finca_sintetica(200, 200, true, "trigo-blando", AspectoRecienSembrada, EtapaSembrado);
	F.EstadoDeAyer.Aspecto = AspectoTierraPreparada;
	RejillaDeLabor R;
	R.Celda = 1, R.Nx = 200, R.Ny = 200, R.Largo = 200, R.Ancho = 200;
	R.Hecha.assign(40000, 0);
	for (int32_t J = 0; J < 200; ++J)
		for (int32_t I = 0; I < (J < 90 ? 200 : J < 100 ? 200 - 7 * (J - 89) : 0); ++I) R.Hecha[size_t(J * 200 + I)] = 1;
	size_t Rectangulos = 0;
	for (auto _ : S)
	{
		Rectangulos = R.Rectangulos(true).size() + R.Rectangulos(false).size();
		benchmark::DoNotOptimize(superficie_de_labor_en_vivo(F, R, 0.47, 200).Partes.data());
	}
	S.counters["rectangulos"] = double(Rectangulos);
}
BENCHMARK(BM_SuperficieEnVivo200x200)->Unit(benchmark::kMillisecond);

// One frame of a live labour's machine, 0.1 s: its driving input along the owner's route, 24 vehicle
// sub-steps of the car mechanics with the traction, and the implement's sweep marked on the 0.5 m grid
// of a 4 ha plot being ploughed (the bodies come in BM_FrameDeLaborEnVivo, with the game running).
#include "Campo/mando_de_labor.h"
#include "Campo/puesta_en_vivo.h"

static void BM_FrameEnVivoArando4ha(benchmark::State& S)
{
	FincaDeLabor F = finca_sintetica(200, 200, true, "trigo-blando", AspectoTierraAlzada, EtapaSinCultivo);
	F.ConLabor = 1, F.EstadosListos = 1;
	LaborDelDia& L = F.Labor;
	for (size_t I = 0; I < tabla_de_maquinas().size(); ++I)
		if (tabla_de_maquinas()[I].Clave == "roja-6170") L.Maquina = int32_t(I);
	for (size_t I = 0; I < tabla_de_aperos().size(); ++I)
		if (tabla_de_aperos()[I].Clave == "vertedera-4") L.Apero = int32_t(I);
	L.Tipo = LaborAlzar;
	L.Largo = 200, L.Ancho = 200, L.Separacion = 1.6, L.Cabecera = 6, L.Pasadas = 125, L.Recta = 188;
	L.Recorrido = L.Pasadas * L.Recta;
	for (int32_t I = 0; I + 1 < L.Pasadas; ++I) L.Recorrido += largo_de_vuelta(L, I);
	L.HoraDeInicio = 8.0, L.Horas = 10.0;
	const auto poner = [&](MaquinaDeLabor& M) {
		M = MaquinaDeLabor{};
		poner_maquina_en_vivo(F, M, nullptr, 10.0, 200);
		poner_ruta_del_dueno(F, M);
	};
	MaquinaDeLabor M;
	poner(M);
	std::string Aviso;
	int64_t Celdas = 0, Frames = 0;
	for (auto _ : S)
	{
		if (!M.Ruta.Valida) poner(M);
		Celdas += paso_de_labor_en_vivo(M, mando_de_labor(M, 0.1, false, false, MandoDeMaquina{}, Aviso), 0.1);
		++Frames;
	}
	S.counters["celdas_por_frame"] = double(Celdas) / double(std::max<int64_t>(Frames, 1));
	S.counters["kmh"] = M.VelocidadKmh;
}
BENCHMARK(BM_FrameEnVivoArando4ha)->Unit(benchmark::kMicrosecond);

// The same frame in the running game around the start point: the labour of the first ploughing day within
// 200 days (any labour when there is none), looked at from beside the plot, the player riding its machine as companion, the frame's step of that labour (driving input,
// 24 sub-steps, the sweep marked, the bodies placed and animated, the live surface handed over).
static void BM_FrameDeLaborEnVivo(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 600; ++I) P.Mundo->Tick(1.f / 60.f);
	EstadoDeLabores& E = P.Modo->EstadoDeLasLabores();
	if (!P.Modo->IrALabor(TEXT("alzar"), 200) && !P.Modo->IrALabor(TEXT(""), 200))
		return S.SkipWithError(("no labour within 200 days among " + std::to_string(E.Cercanas.size()) + " plots").c_str());
	for (int I = 0; I < 600; ++I) P.Mundo->Tick(1.f / 60.f);
	P.Modo->MirarFinca(TEXT("labor"), 25.0); // near the plot: it gets its labour
	for (int I = 0; I < 1800 && !E.FincaConLabor(E.FincaElegida); ++I) P.Mundo->Tick(1.f / 60.f);
	P.Modo->HoraDeLabor(0.3);
	for (int I = 0; I < 30; ++I) P.Mundo->Tick(1.f / 60.f);
	if (!P.Modo->SubirALaMaquina(TEXT("acompanante")))
	{
		const std::string Por = "no machine to board: elegida " + std::to_string(E.FincaElegida) + " con labor " +
		                        std::to_string(E.FincaConLabor(E.FincaElegida) != nullptr) + " cercanas " + std::to_string(E.Cercanas.size()) +
		                        " hora " + std::to_string(P.Modo->HoraDelDia) + " maquina " + std::to_string(P.Modo->LaborMasCercana(1e12));
		return S.SkipWithError(Por.c_str());
	}
	FTransform Marco;
	P.Modo->MarcoDeFincas(Marco);
	const uint64_t Id = E.FincaDelJugador;
	for (auto _ : S) P.Modo->AvanzarLabor(Id, Marco, 0.1);
	const MaquinaDeLabor& M = E.LaborDeFinca(Id);
	S.counters["en_vivo"] = M.EnVivo;
	S.counters["hechas"] = M.Rejilla.Total > 0 ? double(M.Rejilla.Hechas) / M.Rejilla.Total : 0.0;
	P.Modo->BajarDeLaMaquina(1);
}
BENCHMARK(BM_FrameDeLaborEnVivo)->Unit(benchmark::kMicrosecond);

// Every plot the running game builds around the start point, its surface as the farm step asks for it:
// the worst plot and the mean.
static void BM_SuperficiesDeLasFincasReales(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 400; ++I) P.Modo->PasoDeFincas();
	EstadoDeLabores& E = P.Modo->EstadoDeLasLabores();
	const int32_t Hoy = P.Modo->DiaDelCalendario();
	double Peor = 0, Suma = 0;
	size_t N = 0, Vertices = 0;
	for (auto _ : S)
	{
		Peor = 0, Suma = 0, N = 0, Vertices = 0;
		for (const auto& [Id, F] : E.Fincas)
		{
			const auto Estados = E.EstadosDelDia.find(Id);
			if (Estados == E.EstadosDelDia.end() || F.Rejilla.Alturas.empty()) continue;
			const auto T0 = std::chrono::steady_clock::now();
			const DescripcionDeCuerpo D = superficie_de_finca(F, Estados->second.Hoy, Hoy, F.AvanceMostrado);
			const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
			for (const ParteDeCuerpo& Parte : D.Partes) Vertices = std::max<size_t>(Vertices, Parte.Geometria.NumVertices());
			Peor = std::max(Peor, Ms), Suma += Ms, ++N;
		}
	}
	S.counters["fincas"] = double(N);
	S.counters["peor_ms"] = Peor;
	S.counters["media_ms"] = N ? Suma / double(N) : 0.0;
	S.counters["vertices_max"] = double(Vertices);
}
BENCHMARK(BM_SuperficiesDeLasFincasReales)->Unit(benchmark::kMillisecond)->Iterations(3);

// The body of every machine row.
static void BM_CuerposDeTodasLasMaquinas(benchmark::State& S)
{
	size_t V = 0;
	for (auto _ : S)
	{
		V = 0;
		for (const ModeloDeMaquina& M : tabla_de_maquinas())
			for (const ParteDeCuerpo& P : cuerpo_de_maquina(M).Partes) V += P.Geometria.NumVertices();
	}
	S.counters["maquinas"] = double(tabla_de_maquinas().size());
	S.counters["vertices"] = double(V);
}
BENCHMARK(BM_CuerposDeTodasLasMaquinas)->Unit(benchmark::kMillisecond);

// The labours through the day: twenty real plots around the start working by the clock, each a plough
// labour laid over its own size, advanced as the farm step advances them every frame (bodies placed and
// animated, no surface redrawn: the hour stands still between frames).
#include "../Source/MulvoWorld/Tests/Campo/labor_de_prueba.h"

static void BM_AvanzarLabores20Lejanas(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 400; ++I) P.Modo->PasoDeFincas();
	EstadoDeLabores& E = P.Modo->EstadoDeLasLabores();
	FTransform Marco;
	P.Modo->MarcoDeFincas(Marco);
	int32_t Labores = 0;
	for (auto& [Id, F] : E.Fincas)
	{
		const bool Toma = Labores < 20 && F.LargoCm > 0 && F.AnchoCm > 0;
		F.ConLabor = Toma ? 1 : 0;
		F.EstadosListos = Toma ? 1 : 0;
		if (!Toma) continue;
		F.Labor = prueba::labor_de_alzar(F.LargoCm * 0.01, F.AnchoCm * 0.01);
		++Labores;
	}
	E.Labores.clear();
	const double Hora = P.Modo->PonerHora(10.5);
	for (auto& [Id, F] : E.Fincas) F.AvanceMostrado = F.Labor.AvanceALaHora(Hora); // no redrawing in the loop
	P.Modo->AvanzarLabores(Marco, 1.0 / 60.0); // the bodies are spawned once
	for (auto _ : S) P.Modo->AvanzarLabores(Marco, 1.0 / 60.0);
	S.counters["labores"] = double(Labores);
	S.counters["cuerpos"] = double(P.Modo->MaquinasDeLabor.Num());
}
BENCHMARK(BM_AvanzarLabores20Lejanas)->Unit(benchmark::kMicrosecond);

// One frame of a live harvest in the running game around the start point, the trailer beside the combine: a
// real plot near the start harvested by the first combine of 1996, the player taking the trailer and leaving
// it to the assistant, the hopper kept above the trailer's call and the trailer never full. The frame of 0.1 s: the combine's input and
// sub-steps, the trailer tractor's trip alongside and its sub-steps, the grain through the pipe, the shifts
// check, and the bodies (combine, pipe, trailer pair, owner, player) placed and animated.
#include "Campo/remolque_de_cosecha.h"

static void BM_FrameDeCosechaConRemolque(benchmark::State& S)
{
	FPartidaDeBanco& P = partida();
	for (int I = 0; I < 400; ++I) P.Modo->PasoDeFincas();
	EstadoDeLabores& E = P.Modo->EstadoDeLasLabores();
	FTransform Marco;
	P.Modo->MarcoDeFincas(Marco);
	uint64_t Id = 0;
	for (auto& [K, F] : E.Fincas)
	{
		const bool Toma = !Id && F.LargoCm > 5000.f && F.AnchoCm > 3000.f;
		F.ConLabor = F.EstadosListos = Toma ? 1 : 0;
		if (!Toma) continue;
		F.Labor = prueba::labor_de_alzar(F.LargoCm * 0.01, F.AnchoCm * 0.01);
		F.Labor.Tipo = LaborCosechar;
		F.Labor.Maquina = prueba::cosechadora_del_ano(1996);
		F.Labor.Apero = -1;
		Id = K;
	}
	if (!Id) return S.SkipWithError("no plot of 50 x 30 m around the start");
	E.Labores.clear();
	E.FincaElegida = Id;
	P.Modo->PonerHora(10.5);
	P.Modo->AvanzarLabores(Marco, 1.0 / 60.0); // the combine's body by the clock
	if (!P.Modo->Colaborar(TEXT("remolque")) || !P.Modo->LlevarRemolque(1)) return S.SkipWithError("the trailer could not be taken");
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	int64_t Frames = 0, Descargando = 0;
	for (auto _ : S)
	{
		if (M.CargaTolva < 0.75 * M.CapacidadTolva) M.CargaTolva = 0.8 * M.CapacidadTolva;
		if (M.CargaRemolque > 0.9 * M.CapacidadRemolqueM3) M.CargaRemolque = 0; // never full: no trip to the threshing floor
		P.Modo->AvanzarLabor(Id, Marco, 0.1);
		++Frames;
		Descargando += M.Descargando;
	}
	S.counters["descargando"] = double(Descargando) / double(std::max<int64_t>(Frames, 1));
	S.counters["al_remolque_m3"] = M.GranoDescargado;
	S.counters["al_rastrojo_m3"] = M.GranoPerdido;
	S.counters["cuerpos"] = double(P.Modo->MaquinasDeLabor.Num());
	P.Modo->BajarDeLaMaquina(1);
}
BENCHMARK(BM_FrameDeCosechaConRemolque)->Unit(benchmark::kMicrosecond);
