// The loading screen at 1280 x 720: laying its widget tree out and painting it into
// canvas calls, and the whole draw through the offscreen renderer. Target: a draw
// under 20 ms.
#include "Framework/Canvas.h"
#include "MulvoCargaModule.h"
#include "Platform/Png.h"
#include "Render/Renderer.h"
#include "Slate/MoviePlayer.h"

#include <benchmark/benchmark.h>

namespace
{
	// The module set up as the runner sets it up, with the movie player showing its screen.
	struct FPantalla
	{
		FMulvoCargaModule Modulo;
		FPantalla()
		{
			CrearReproductorDePeliculas();
			Modulo.StartupModule();
			GetMoviePlayer()->PlayMovie();
		}
		~FPantalla()
		{
			Modulo.ShutdownModule();
			DestruirReproductorDePeliculas();
		}
	};

	void BM_TrazarYPintar(benchmark::State& Estado)
	{
		FPantalla P;
		UCanvas* Lienzo = NewObject<UCanvas>();
		for (auto _ : Estado)
		{
			GetMoviePlayer()->DibujarPantalla(1280, 720, *Lienzo);
			benchmark::DoNotOptimize(Lienzo->Llamadas().Num());
		}
		Estado.counters["llamadas"] = double(Lienzo->Llamadas().Num());
	}
	BENCHMARK(BM_TrazarYPintar)->Unit(benchmark::kMicrosecond);

	void BM_DibujarConElRenderizador(benchmark::State& Estado)
	{
		if (!FRenderizador::Get().Disponible())
		{
			Estado.SkipWithError("no se puede dibujar en esta maquina");
			return;
		}
		FPantalla P;
		UCanvas* Lienzo = NewObject<UCanvas>();
		FImagenBGRA Imagen;
		for (auto _ : Estado)
		{
			GetMoviePlayer()->DibujarPantalla(1280, 720, *Lienzo);
			FRenderizador::Get().DibujarInterfaz(*Lienzo, 1280, 720, Imagen);
			benchmark::DoNotOptimize(Imagen.Pixeles.GetData());
		}
	}
	BENCHMARK(BM_DibujarConElRenderizador)->Unit(benchmark::kMillisecond);
}
