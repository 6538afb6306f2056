// The window's frame on the real scene: the runner itself in a window of 1280 x 720 (its --ventana
// loop, real time, the HUD, the steps and the picture as a player gets them), at the start place,
// in the nearest town (as mulvo.IrAMunicipio takes the player there) and at the first motorway
// junction (mulvo.IrAlEnlace 0). Each case runs Arg frames in a process of its own (the window's
// context belongs to the renderer for the process's life) with its own saved folder, and reports
// the gaps between two frames shown after the first second: the mean, p99 and the worst, and the
// frames a second. Needs a display: run it under xvfb-run -a -s "-screen 0 1280x800x24".
//
// BM_VentanaConCarga/<level> runs the window at the start place twice in one go at that graphics
// level (3 "Epica", 0 "Baja"; the rest as a new player's settings have them: vertical sync, no frame-rate
// limit), first quiet, then beside N busy
// processes (endless loops), and prints both frame rates and the second over the first. N is
// MULVO_CARGA when set, else the processors this process may run on minus 3 (at least 1); the busy
// processes inherit this process's processor mask, so under taskset they share the game's processors.
#include "Platform/Paths.h"
#include "ejecucion.h"
#include "ventana.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
	struct FResumen
	{
		int32 Estado = -1; // the runner's exit status
		double Medio = 0, P99 = 0, Peor = 0, PorSegundo = 0, Dibujados = 0, Perdidos = 0;
	};

	// The runner in a child process; its figures back through a pipe.
	// Calidad >= 0 writes the player's settings file of the case first: that level, the rest as a new player's.
	bool Correr(const std::vector<std::string>& Exec, int64 Fotogramas, int32 Caso, FResumen& R, int32 Calidad = -1)
	{
		const FString Carpeta = FPaths::ProjectSavedDir() + FString::Printf("caso_%d/", Caso);
		if (Calidad >= 0)
		{
			const std::string Ajustes = std::string(*Carpeta) + "SaveGames";
			std::error_code E;
			std::filesystem::create_directories(Ajustes, E);
			std::ofstream(Ajustes + "/ajustes.txt") << "mulvo.ajustes.v1\ncalidad=" << Calidad << "\n";
		}
		int Tubo[2];
		if (pipe(Tubo) != 0) return false;
		std::fflush(nullptr);
		const pid_t Hijo = fork();
		if (Hijo < 0) return false;
		if (Hijo == 0)
		{
			close(Tubo[0]);
			mulvo::arranque::FOpciones O;
			O.bVentana = true;
			O.AnchoDeVentana = 1280;
			O.AltoDeVentana = 720;
			O.Fotogramas = Fotogramas;
			O.Exec = Exec;
			// A new game every case: nothing saved by one is resumed by the next.
			O.Guardado = Carpeta;
			std::FILE* Nada = std::fopen("/dev/null", "r");
			mulvo::arranque::FTiemposDeVentana T;
			FResumen S;
			S.Estado = mulvo::arranque::Ejecutar(O, Nada, &T);
			S.Medio = T.MsMedioEntreDos();
			S.P99 = T.MsEntreDosEnElPercentil(0.99);
			S.Peor = T.MsEntreDosTrasElPrimerSegundo;
			S.PorSegundo = T.PorSegundo();
			S.Dibujados = double(T.Dibujados);
			S.Perdidos = double(T.Perdidos);
			const ssize_t Escritos = write(Tubo[1], &S, sizeof(S));
			close(Tubo[1]);
			// Straight out: the window, the GL driver's threads and the engine's singletons are not torn down twice.
			_exit(Escritos == ssize_t(sizeof(S)) ? 0 : 1);
		}
		close(Tubo[1]);
		const ssize_t Leidos = read(Tubo[0], &R, sizeof(R));
		close(Tubo[0]);
		int Salida = 0;
		waitpid(Hijo, &Salida, 0);
		return Leidos == ssize_t(sizeof(R));
	}

	void Ventana(benchmark::State& State, int32 Caso, const std::vector<std::string>& Exec)
	{
		if (!std::getenv("DISPLAY"))
		{
			State.SkipWithError("sin pantalla: correr bajo xvfb-run");
			return;
		}
		for (auto _ : State)
		{
			FResumen R;
			if (!Correr(Exec, State.range(0), Caso, R) || R.Estado != 0)
			{
				State.SkipWithError("la ventana no se pudo abrir o el juego no acabo bien");
				return;
			}
			State.SetIterationTime(R.Dibujados > 0 && R.PorSegundo > 0 ? R.Dibujados / R.PorSegundo : 0.0);
			State.counters["medio_ms"] = R.Medio;
			State.counters["p99_ms"] = R.P99;
			State.counters["peor_ms"] = R.Peor;
			State.counters["por_segundo"] = R.PorSegundo;
			State.counters["dibujados"] = R.Dibujados;
			State.counters["pasos_perdidos"] = R.Perdidos;
		}
	}

	// The busy processes beside the loaded run: N children spinning until killed.
	struct FCarga
	{
		std::vector<pid_t> Hijos;
		explicit FCarga(int32 N)
		{
			std::fflush(nullptr);
			for (int32 I = 0; I < N; ++I)
			{
				const pid_t P = fork();
				if (P == 0)
				{
					for (;;) asm volatile("");
				}
				if (P > 0) Hijos.push_back(P);
			}
		}
		~FCarga()
		{
			for (const pid_t P : Hijos) kill(P, SIGKILL);
			for (const pid_t P : Hijos) waitpid(P, nullptr, 0);
		}
	};

	int32 ProcesosDeCarga()
	{
		if (const char* Texto = std::getenv("MULVO_CARGA")) return std::max(0, std::atoi(Texto));
		cpu_set_t Mascara;
		CPU_ZERO(&Mascara);
		const int32 Usables = sched_getaffinity(0, sizeof(Mascara), &Mascara) == 0 ? CPU_COUNT(&Mascara) : int32(sysconf(_SC_NPROCESSORS_ONLN));
		return std::max(1, Usables - 3);
	}

	void VentanaConCarga(benchmark::State& State)
	{
		if (!std::getenv("DISPLAY"))
		{
			State.SkipWithError("sin pantalla: correr bajo xvfb-run");
			return;
		}
		const int32 Calidad = int32(State.range(0));
		const int32 N = ProcesosDeCarga();
		for (auto _ : State)
		{
			FResumen Quieto, Cargado;
			if (!Correr({}, State.range(1), 10 + Calidad * 2, Quieto, Calidad) || Quieto.Estado != 0)
			{
				State.SkipWithError("la ventana no se pudo abrir o el juego no acabo bien");
				return;
			}
			bool bBien = false;
			{
				const FCarga Carga(N);
				bBien = Correr({}, State.range(1), 11 + Calidad * 2, Cargado, Calidad) && Cargado.Estado == 0;
			}
			if (!bBien)
			{
				State.SkipWithError("la ventana cargada no se pudo abrir o el juego no acabo bien");
				return;
			}
			const double Razon = Quieto.PorSegundo > 0 ? Cargado.PorSegundo / Quieto.PorSegundo : 0.0;
			std::printf("[VentanaConCarga] calidad %d: %.1f por segundo sin carga (peor %.1f ms), %.1f junto a %d procesos ocupados (peor %.1f ms): razon %.2f\n",
				Calidad, Quieto.PorSegundo, Quieto.Peor, Cargado.PorSegundo, N, Cargado.Peor, Razon);
			std::fflush(stdout);
			State.SetIterationTime(Cargado.Dibujados > 0 && Cargado.PorSegundo > 0 ? Cargado.Dibujados / Cargado.PorSegundo : 0.0);
			State.counters["por_segundo_quieto"] = Quieto.PorSegundo;
			State.counters["por_segundo_cargado"] = Cargado.PorSegundo;
			State.counters["razon"] = Razon;
			State.counters["procesos_de_carga"] = N;
			State.counters["peor_ms_quieto"] = Quieto.Peor;
			State.counters["peor_ms_cargado"] = Cargado.Peor;
		}
	}

	void BM_VentanaDelInicio(benchmark::State& State) { Ventana(State, 0, {}); }
	void BM_VentanaDelMunicipio(benchmark::State& State) { Ventana(State, 1, {"mulvo.IrAMunicipio"}); }
	void BM_VentanaDelEnlace(benchmark::State& State) { Ventana(State, 2, {"mulvo.IrAlEnlace 0"}); }
	// 1,200 frames: about 40 s at 30 frames a second, 20 s at 60.
	BENCHMARK(BM_VentanaDelInicio)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
	BENCHMARK(BM_VentanaDelMunicipio)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
	BENCHMARK(BM_VentanaDelEnlace)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
	// Level, frames of each of the two runs.
	BENCHMARK(VentanaConCarga)->Name("BM_VentanaConCarga")->Args({3, 1200})->Args({0, 1200})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
