// The window's frame on the real scene: the runner itself in a window of 1280 x 720 (its --ventana
// loop, real time, the HUD, the steps and the picture as a player gets them), at the start place,
// in the nearest town (as mulvo.IrAMunicipio takes the player there) and at the first motorway
// junction (mulvo.IrAlEnlace 0). Each case runs Arg frames in a process of its own (the window's
// context belongs to the renderer for the process's life) with its own saved folder, and reports
// the gaps between two frames shown after the first second: the mean, p99 and the worst, and the
// frames a second. Needs a display: run it under xvfb-run -a -s "-screen 0 1280x800x24".
#include "Platform/Paths.h"
#include "ejecucion.h"
#include "ventana.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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
	bool Correr(const std::vector<std::string>& Exec, int64 Fotogramas, int32 Caso, FResumen& R)
	{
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
			O.Guardado = FPaths::ProjectSavedDir() + FString::Printf("caso_%d/", Caso);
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

	void BM_VentanaDelInicio(benchmark::State& State) { Ventana(State, 0, {}); }
	void BM_VentanaDelMunicipio(benchmark::State& State) { Ventana(State, 1, {"mulvo.IrAMunicipio"}); }
	void BM_VentanaDelEnlace(benchmark::State& State) { Ventana(State, 2, {"mulvo.IrAlEnlace 0"}); }
	// 1,200 frames: about 40 s at 30 frames a second, 20 s at 60.
	BENCHMARK(BM_VentanaDelInicio)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
	BENCHMARK(BM_VentanaDelMunicipio)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
	BENCHMARK(BM_VentanaDelEnlace)->Arg(1200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
