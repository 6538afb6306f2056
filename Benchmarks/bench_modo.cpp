// The game mode: how long the world takes to start (up to its first complete cell
// pass), and the frame time while the player drives at 120 km/h with the cells
// streaming around them on the worker threads. The drives keep the game's own pace,
// one frame each 1/60 s (the frame's work is timed, the rest of the 1/60 s slept), so
// the workers have the time they have in play. The driving cases report, beside
// the whole frame's median, 99th percentile and worst, each timed stage's worst
// and 99th percentile (`<stage>_max_ms`, `<stage>_p99_ms`) and its pieces
// (origin moves, town meshes installed, road cells installed), and list on
// standard error every frame over 8 ms with its stages. The game thread's own CPU
// time in the frame (`cpu_p99_ms`, `cpu_max_ms`, and on each slow frame with its
// waits, preemptions and page faults) tells work from waiting on a loaded machine;
// so does each stage's (`<stage>_cpu_max_ms`, and after "sin cpu:" on a slow frame's
// line the stages that spent 0.5 ms or more of it waiting or put aside).
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Terreno/municipio.h"
#include "Terreno/carreteras.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace
{
	UWorld* Arrancar()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		return Mundo;
	}

	void Cerrar(UWorld* Mundo)
	{
		FPoolDeTareas::Get().EsperarTodas();
		Mundo->TerminarJuego();
		delete Mundo;
	}

	double Percentil(std::vector<double> V, int32 P)
	{
		if (V.empty()) return 0.0;
		std::sort(V.begin(), V.end());
		return V[std::min(V.size() - 1, V.size() * size_t(P) / 100)];
	}

	// What the game thread's frame cost the thread itself: its CPU time, the times it gave the
	// processor up (waiting on a lock, the disk, a task) or had it taken, and the page faults it met.
	// A slow frame with little CPU time was waiting, not working.
	struct FCosteDelHilo
	{
		double CpuMs = 0.0;
		long Esperas = 0, Expulsiones = 0, Fallos = 0;

		static FCosteDelHilo Ahora()
		{
			FCosteDelHilo C;
			timespec T{};
			if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T) == 0) C.CpuMs = double(T.tv_sec) * 1000.0 + double(T.tv_nsec) / 1.0e6;
			rusage U{};
			if (getrusage(RUSAGE_THREAD, &U) != 0) return C;
			C.Esperas = U.ru_nvcsw, C.Expulsiones = U.ru_nivcsw, C.Fallos = U.ru_minflt + U.ru_majflt;
			return C;
		}
		FCosteDelHilo operator-(const FCosteDelHilo& O) const
		{
			return {CpuMs - O.CpuMs, Esperas - O.Esperas, Expulsiones - O.Expulsiones, Fallos - O.Fallos};
		}
	};

	// The frames of a run: the whole frame and each stage, milliseconds.
	struct FTiemposDeLaPasada
	{
		std::vector<double> Fotograma;
		std::vector<double> Cpu; // the game thread's CPU time in the frame
		std::vector<std::vector<double>> Etapas; // by stage index
		std::vector<double> CpuDeEtapa;          // each stage's worst game-thread CPU time in a frame
		std::vector<double> Resto;               // the frame outside every timed stage
		// The work the frame did on the game thread, counted: cells installed, components made (registered).
		struct FPiezas
		{
			const char* Nombre;
			int64 Antes = 0, Maximo = 0, Ahora = 0;
		};
		FPiezas Piezas[2] = {{"celdas.instaladas"}, {"componentes"}};

		void ContarPiezasDelFotograma()
		{
			for (FPiezas& P : Piezas)
			{
				const int64 Total = FEtapasDelFotograma::Cuenta(FEtapasDelFotograma::Indice(P.Nombre));
				P.Ahora = Total - P.Antes;
				P.Antes = Total;
				P.Maximo = std::max(P.Maximo, P.Ahora);
			}
		}

		void Anotar(double Ms, int64 N, const FCosteDelHilo& Hilo)
		{
			ContarPiezasDelFotograma();
			Fotograma.push_back(Ms);
			Cpu.push_back(Hilo.CpuMs);
			double Suma = 0.0;
			const int32 Numero = FEtapasDelFotograma::Numero();
			if (int32(Etapas.size()) < Numero) Etapas.resize(size_t(Numero));
			for (int32 I = 0; I < Numero; ++I)
			{
				const double E = FEtapasDelFotograma::Milisegundos(I);
				Etapas[size_t(I)].resize(Fotograma.size() - 1, 0.0);
				Etapas[size_t(I)].push_back(E);
				Suma += E;
			}
			CpuDeEtapa.resize(Etapas.size(), 0.0);
			for (int32 I = 0; I < Numero; ++I) CpuDeEtapa[size_t(I)] = std::max(CpuDeEtapa[size_t(I)], FEtapasDelFotograma::MilisegundosDeCpu(I));
			Resto.push_back(std::max(0.0, Ms - Suma));
			if (Ms <= 8.0) return;
			std::string Linea;
			for (int32 I = 0; I < Numero; ++I)
				if (const double E = FEtapasDelFotograma::Milisegundos(I); E >= 0.05)
					Linea += " " + std::string(FEtapasDelFotograma::Nombre(I)) + "=" + std::to_string(E).substr(0, 5);
			// The stages that spent 0.5 ms or more of the frame off the processor (waiting or put aside).
			std::string Fuera;
			for (int32 I = 0; I < Numero; ++I)
				if (const double E = FEtapasDelFotograma::Milisegundos(I) - FEtapasDelFotograma::MilisegundosDeCpu(I); E >= 0.5)
					Fuera += " " + std::string(FEtapasDelFotograma::Nombre(I)) + "=" + std::to_string(E).substr(0, 5);
			std::fprintf(stderr,
				"  fotograma %lld: %.2f ms (hilo: cpu %.2f ms, %ld esperas, %ld expulsiones, %ld fallos de pagina; %lld celdas instaladas, %lld componentes):%s resto=%.2f%s%s\n",
				(long long)N, Ms, Hilo.CpuMs, Hilo.Esperas, Hilo.Expulsiones, Hilo.Fallos, (long long)Piezas[0].Ahora, (long long)Piezas[1].Ahora, Linea.c_str(),
				Resto.back(), Fuera.empty() ? "" : " | sin cpu:", Fuera.c_str());
		}

		void Contadores(benchmark::State& S) const
		{
			S.counters["mediana_ms"] = Percentil(Fotograma, 50);
			S.counters["p99_ms"] = Percentil(Fotograma, 99);
			S.counters["max_ms"] = Percentil(Fotograma, 100);
			S.counters["cpu_p99_ms"] = Percentil(Cpu, 99);
			S.counters["cpu_max_ms"] = Percentil(Cpu, 100);
			for (size_t I = 0; I < Etapas.size(); ++I)
			{
				std::vector<double> V = Etapas[I];
				V.resize(Fotograma.size(), 0.0);
				const std::string N = FEtapasDelFotograma::Nombre(int32(I));
				S.counters[N + "_p99_ms"] = Percentil(V, 99);
				S.counters[N + "_max_ms"] = Percentil(V, 100);
				if (I < CpuDeEtapa.size()) S.counters[N + "_cpu_max_ms"] = CpuDeEtapa[I];
			}
			S.counters["celdas_instaladas_max_por_fotograma"] = double(Piezas[0].Maximo);
			S.counters["componentes_max_por_fotograma"] = double(Piezas[1].Maximo);
			S.counters["resto_p99_ms"] = Percentil(Resto, 99);
			S.counters["resto_max_ms"] = Percentil(Resto, 100);
		}
	};

	void ContarPiezas(benchmark::State& S)
	{
		S.counters["movimientos_de_origen"] = double(FEtapasDelFotograma::Cuenta(FEtapasDelFotograma::Indice("origen")));
		S.counters["municipios_instalados"] = double(FEtapasDelFotograma::Cuenta(FEtapasDelFotograma::Indice("municipios")));
		S.counters["celdas_viales_instaladas"] = double(FEtapasDelFotograma::Cuenta(FEtapasDelFotograma::Indice("vias")));
	}
}

static void BM_ArranqueDelMundo(benchmark::State& S)
{
	FLog::SilenciarSalida(true);
	for (auto _ : S)
	{
		UWorld* Mundo = Arrancar();
		S.PauseTiming();
		Cerrar(Mundo);
		S.ResumeTiming();
	}
}
BENCHMARK(BM_ArranqueDelMundo)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace
{
	constexpr float Paso = 1.f / 60.f;
	constexpr double Velocidad = 3333.3; // engine units per second: 120 km/h

	// A drive along straight legs between global points (mm), at 120 km/h, one frame per iteration.
	struct FRuta
	{
		std::vector<std::pair<double, double>> Puntos;
		double Largo() const
		{
			double L = 0.0;
			for (size_t I = 1; I < Puntos.size(); ++I) L += std::hypot(Puntos[I].first - Puntos[I - 1].first, Puntos[I].second - Puntos[I - 1].second);
			return L;
		}
		// The point and the unit heading at D mm along the route; the last point beyond its end.
		void En(double D, double& X, double& Y, double& Ux, double& Uy) const
		{
			for (size_t I = 1; I < Puntos.size(); ++I)
			{
				const double Dx = Puntos[I].first - Puntos[I - 1].first, Dy = Puntos[I].second - Puntos[I - 1].second, L = std::hypot(Dx, Dy);
				if (L <= 0.0) continue;
				Ux = Dx / L, Uy = Dy / L;
				if (D <= L || I + 1 == Puntos.size())
				{
					const double T = std::min(D, L);
					X = Puntos[I - 1].first + Ux * T, Y = Puntos[I - 1].second + Uy * T;
					return;
				}
				D -= L;
			}
		}
	};

	void Conducir(benchmark::State& S, UWorld* Mundo, const FRuta& Ruta, const char* Nombre)
	{
		auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		APawn* Peon = Mundo->GetFirstPlayerController()->GetPawn();
		// Carried by the benchmark, as a vehicle carries it: the walker's own movement stands still.
		UCharacterMovementComponent* Movimiento = Cast<ACharacter>(Peon)->GetCharacterMovement();
		Movimiento->SetMovementMode(MOVE_None);
		FTiemposDeLaPasada Tiempos;
		Tiempos.Fotograma.reserve(size_t(S.max_iterations));
		double Recorrido = 0.0;
		auto Colocar = [&]() {
			double X = 0, Y = 0, Ux = 1, Uy = 0;
			Ruta.En(Recorrido, X, Y, Ux, Uy);
			const double Z = Peon->GetActorLocation().Z;
			FVector L = FMulvoGlobalCoord(int64(std::llround(X)), int64(std::llround(Y)), 0).AVectorLocal(Modo->Origen);
			Peon->SetActorLocation(FVector(L.X, L.Y, Z));
			Movimiento->Velocity = FVector(Velocidad * Ux, Velocidad * Uy, 0);
		};
		Colocar();
		// The first frame places the grass around the start point: part of the start, behind the loading screen.
		Mundo->Tick(Paso);
		FEtapasDelFotograma::Activar(true);
		Tiempos.ContarPiezasDelFotograma();
		int64 N = 0;
		std::fprintf(stderr, "%s: %.1f km, frames over 8 ms\n", Nombre, Ruta.Largo() / 1.0e6);
		for (auto _ : S)
		{
			const auto T0 = std::chrono::steady_clock::now();
			const FCosteDelHilo H0 = FCosteDelHilo::Ahora();
			Recorrido += Velocidad * 10.0 * Paso;
			Colocar();
			Mundo->Tick(Paso);
			const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
			Tiempos.Anotar(Ms, ++N, FCosteDelHilo::Ahora() - H0);
			S.PauseTiming();
			std::this_thread::sleep_until(T0 + std::chrono::microseconds(16667));
			S.ResumeTiming();
		}
		Tiempos.Contadores(S);
		ContarPiezas(S);
		S.counters["rebases"] = Modo->Rebases;
		FEtapasDelFotograma::Activar(false);
	}

	FRuta RutaHaciaElEste(UWorld* Mundo)
	{
		auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Mundo->GetFirstPlayerController()->GetPawn()->GetActorLocation(), Modo->Origen);
		FRuta R;
		R.Puntos = {{double(P.XMm), double(P.YMm)}, {double(P.XMm) + 4.0e6, double(P.YMm)}};
		return R;
	}

	// Through the nearest town's centre, then to the nearest motorway and along it, 4 km in all.
	FRuta RutaPorElPuebloYLaAutopista(UWorld* Mundo)
	{
		using namespace mulvo::escena;
		auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Mundo->GetFirstPlayerController()->GetPawn()->GetActorLocation(), Modo->Origen);
		const std::vector<Municipio> Cerca = Modo->MunicipiosCerca(P.XMm, P.YMm, 40);
		FRuta R;
		if (Cerca.empty()) return RutaHaciaElEste(Mundo);
		const Municipio& M = Cerca.front();
		const double Mx = double(M.NodoX) * 1.0e6, My = double(M.NodoY) * 1.0e6;
		// The drive starts on the way from the start point to the town, 1.3 km before its centre.
		const double Hx = Mx - double(P.XMm), Hy = My - double(P.YMm), H = std::max(1.0, std::hypot(Hx, Hy));
		R.Puntos.push_back({Mx - Hx / H * 1.3e6, My - Hy / H * 1.3e6});
		R.Puntos.push_back({Mx, My});
		// The motorway nearest the town: the closest point of a class-0 link between its km nodes.
		double Mejor = 1.0e18, Cx = 0, Cy = 0, Ux = 1, Uy = 0;
		for (int64 Bx = -1; Bx <= 1; ++Bx)
			for (int64 By = -1; By <= 1; ++By)
				for (const TramoDeCarretera& T : carreteras_cercanas(Modo->CarreterasPorBloque, M.NodoX + Bx * 32, M.NodoY + By * 32))
				{
					if (T.Clase != 0) continue;
					const double Ax = double(T.X0) * 1.0e6 + 5.0e5, Ay = double(T.Y0) * 1.0e6 + 5.0e5;
					const double Dx = double(T.X1 - T.X0) * 1.0e6, Dy = double(T.Y1 - T.Y0) * 1.0e6, L2 = Dx * Dx + Dy * Dy;
					if (L2 <= 0.0) continue;
					const double K = std::clamp(((Mx - Ax) * Dx + (My - Ay) * Dy) / L2, 0.0, 1.0);
					const double Qx = Ax + K * Dx, Qy = Ay + K * Dy, D = std::hypot(Qx - Mx, Qy - My);
					if (D < Mejor)
					{
						const double L = std::sqrt(L2);
						Mejor = D, Cx = Qx, Cy = Qy, Ux = Dx / L, Uy = Dy / L;
						// Along it, the way that leads on from the town.
						if (K > 0.5) Ux = -Ux, Uy = -Uy;
					}
				}
		if (Mejor < 1.0e18)
		{
			R.Puntos.push_back({Cx, Cy});
			// Along it for what is left of 4 km.
			const double Resto = std::max(1.0e6, 4.0e6 - R.Largo());
			R.Puntos.push_back({Cx + Ux * Resto, Cy + Uy * Resto});
		}
		std::fprintf(stderr, "route: start (%.1f, %.1f) km, %s (%.1f, %.1f) km, motorway %.1f km from it\n", P.XMm / 1e6, P.YMm / 1e6, M.Nombre.c_str(), Mx / 1e6,
			My / 1e6, Mejor / 1e6);
		return R;
	}
}

// One frame of 1/60 s per iteration; the pawn keeps 33.33 m/s eastwards.
static void BM_FotogramaA120(benchmark::State& S)
{
	FLog::SilenciarSalida(true);
	UWorld* Mundo = Arrancar();
	Conducir(S, Mundo, RutaHaciaElEste(Mundo), "BM_FotogramaA120");
	Cerrar(Mundo);
}
// 7,200 frames: two minutes of driving, 4 km, across the first origin move.
BENCHMARK(BM_FotogramaA120)->Unit(benchmark::kMillisecond)->Iterations(7200);

// Past the nearest town, Caberrubia de la Vega, and on along the motorway, at 120 km/h.
static void BM_FotogramaA120PorElPueblo(benchmark::State& S)
{
	FLog::SilenciarSalida(true);
	UWorld* Mundo = Arrancar();
	const FRuta Ruta = RutaPorElPuebloYLaAutopista(Mundo);
	S.SetLabel(std::to_string(Ruta.Largo() / 1.0e6).substr(0, 4) + " km");
	// Taken there as a jump takes the player: the cells around are made at once, before the drive.
	auto* Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	const FMulvoGlobalCoord Salida(int64(std::llround(Ruta.Puntos[0].first)), int64(std::llround(Ruta.Puntos[0].second)), Modo->Origen.ZMm);
	Modo->ActualizarCeldasAlrededor(Salida, 0, 0, nullptr);
	APawn* Peon = Mundo->GetFirstPlayerController()->GetPawn();
	Peon->SetActorLocation(FVector(Salida.AVectorLocal(Modo->Origen).X, Salida.AVectorLocal(Modo->Origen).Y, Modo->AlturaDelTerreno(double(Salida.XMm), double(Salida.YMm)) + 200.0));
	Conducir(S, Mundo, Ruta, "BM_FotogramaA120PorElPueblo");
	Cerrar(Mundo);
}
// 7,200 frames: the route's 4 km at 120 km/h, one frame each 1/60 s.
BENCHMARK(BM_FotogramaA120PorElPueblo)->Unit(benchmark::kMillisecond)->Iterations(7200);
