// The save file's costs on a typical game (300 life events, 200 refuellings, 150
// possessions, 60 towns, 500 removed objects). The real workload runs in a started world:
// the controller's text (target 1 ms), its autosave with the durable write (16 ms, a frame),
// reading it back and applying it (2 ms) and the list of 50 named saves (50 ms). The
// synthetic cases check, write and list a text of the same size without a world.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"
#include "arranque.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	// Joins the text by hand, one key=value line per record, with no game object involved. The
	// index formulas match those FPartidaTipica uses for its lists, so a change of size or values
	// here needs the same change there to keep the two comparable.
	std::string TextoTipico()
	{
		std::string T = "mulvo.save.v2\nnombre=Casa de campo\nguardada=851212800\njugado_s=72000\ndesde_guardado_s=300\nguardada_alguna=1\n"
		                "ranura=casa-de-campo\nfecha=1996-05-14\nobjetivos_total=12\nlugar=Ronda\nmodo=2\nsemilla=1234567890123\nfamilia=3\n"
		                "hechos=4095\nmovil=1\ndinero=154000\n";
		T += "retirados=";
		// The comma goes before every pair but the first, so none trails: the list opens
		// 100000:0,100037:1 and closes with 118463:49.
		for (int I = 0; I < 500; ++I) T += (I ? "," : "") + std::to_string(100000 + I * 37) + ":" + std::to_string(I % 90);
		T += "\n";
		for (int I = 0; I < 150; ++I) T += "bien=" + std::to_string(1000 + I) + ",3,7,1,250,1,4242,0,0,0,99,1,0\n";
		for (int I = 0; I < 60; ++I) T += "municipio=" + std::to_string(-2000 + I * 13) + "," + std::to_string(4000 + I * 7) + ",1\n";
		// The division puts three refuellings on each day: entries 0, 1 and 2 fall on day 0, and
		// entry 199 on day 66.
		for (int I = 0; I < 200; ++I) T += "repostaje=" + std::to_string(I / 3) + "," + std::to_string(480 + I) + ",1,42000\n";
		T += "curso=1234567890123,0\n";
		for (int I = 0; I < 300; ++I) T += "hito=" + std::to_string(I / 4) + "," + std::to_string(600 + I) + ",7," + std::to_string(9000 + I) + "\n";
		return T;
	}

	// Returns an empty folder for this process. The process id keeps simultaneous runs apart, and
	// the removal clears what an earlier call with the same name left, so a name must not be asked
	// for again while its folder is in use.
	std::filesystem::path Carpeta(const char* Nombre)
	{
		const auto P = std::filesystem::temp_directory_path() / (std::string("mulvo_bench_") + Nombre + "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(P);
		std::filesystem::create_directories(P);
		return P;
	}
}

static void BM_ComprobarTexto(benchmark::State& S)
{
	const std::string T = TextoTipico();
	for (auto _ : S) benchmark::DoNotOptimize(comprobar_partida(T));
	S.counters["bytes"] = double(T.size());
}
BENCHMARK(BM_ComprobarTexto)->Unit(benchmark::kMicrosecond);

static void BM_AutoguardadoDurable(benchmark::State& S)
{
	const auto Dir = Carpeta("autoguardado");
	const std::string T = TextoTipico();
	// Every iteration writes to this one path, so the case measures saving again over the same
	// file name.
	const FString Ruta = FString((Dir / "SaveGames" / "mulvo_local.save").string());
	for (auto _ : S) benchmark::DoNotOptimize(escribir_fichero_de_partida(Ruta, T, false));
	std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_AutoguardadoDurable)->Unit(benchmark::kMillisecond);

static void BM_Lista50Partidas(benchmark::State& S)
{
	const auto Dir = Carpeta("lista");
	const std::string T = TextoTipico();
	// Each stream is a temporary that closes at the end of its statement, so the files are
	// complete before the listing starts. The three bytes in front are the UTF-8 byte order mark.
	for (int I = 0; I < 50; ++I) std::ofstream(Dir / ("partida-" + std::to_string(I) + ".save"), std::ios::binary) << "\xEF\xBB\xBF" << T;
	const FString Ruta = FString(Dir.string());
	for (auto _ : S) benchmark::DoNotOptimize(listar_partidas(Ruta));
	std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_Lista50Partidas)->Unit(benchmark::kMillisecond);

namespace
{
	// A started world whose game carries the typical game's lists, in its own saved folder.
	// The life record holds no possessions yet; the towns visited are kept by the controller
	// but not written yet, so of those two only the towns are filled.
	struct FPartidaTipica
	{
		std::filesystem::path Dir = Carpeta("real");
		UWorld* Mundo = nullptr;
		AMulvoPlayerController* PC = nullptr;
		FPartidaTipica()
		{
			mulvo::arranque::RegistrarTodo();
			FLog::SilenciarSalida(true);
			FPoolDeTareas::Get().SetEnLinea(true);
			// Set before the world exists, so that whatever the game reads or writes under the
			// saved folder as it starts falls in the temporary one.
			FPaths::SetProjectSavedDir(FString(Dir.string() + "/"));
			Mundo = NewObject<UWorld>();
			Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
			PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController());
			AMulvoPrimeraEscenaGameMode* GM = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
			// A reference, so the entries added below go straight into the controller's own
			// record.
			VidaDelJugador& V = PC->Vida;
			for (int I = 0; I < 300; ++I) V.DatosDelCurso.Decisiones.push_back({I / 4, uint32_t(600 + I), 7, 9000ull + I});
			for (int I = 0; I < 200; ++I) V.ListaDeRepostajes.push_back({I / 3, 480 + I, 1, 42000});
			for (int I = 0; I < 60; ++I) PC->MunicipiosVisitados.Add({-2000 + I * 13, 4000 + I * 7, I, 1});
			// Steps of 37 keep the keys distinct, so the map really ends up with these 500
			// entries.
			for (uint32 I = 0; I < 500; ++I) GM->ObjetosQuitados[100000 + I * 37] = int32(I % 90);
			V.Bultos = {{1, 2, 3, 4, 5, 6}, {3, 40, -90000, 120000, 2500, 9000}};
			V.PiezasPedidas = {{1, 10}, {4, 12}};
			PC->NombreDelMundo = "Casa de campo";
			for (int32 I = 0; I < 10; ++I) Mundo->Tick(1.f / 60.f);
		}
		~FPartidaTipica()
		{
			// The game ends before its world is deleted, and the folder goes last, so files
			// written while ending are removed too.
			Mundo->TerminarJuego();
			delete Mundo;
			std::filesystem::remove_all(Dir);
		}
	};

	// Builds the world on the first call and shares it until the program exits, so runs limited to
	// the synthetic cases never start one. What one real case changes in the controller, the next
	// one finds.
	FPartidaTipica& Partida()
	{
		static FPartidaTipica P;
		return P;
	}
}

static void BM_TextoDePartidaReal(benchmark::State& S)
{
	AMulvoPlayerController* PC = Partida().PC;
	size_t Bytes = 0;
	// The conversion to UTF-8 is inside the timed part, along with building the text.
	for (auto _ : S) Bytes = PC->TextoDePartida().Utf8().size();
	S.counters["bytes"] = double(Bytes);
}
BENCHMARK(BM_TextoDePartidaReal)->Unit(benchmark::kMicrosecond);

static void BM_AutoguardadoReal(benchmark::State& S)
{
	AMulvoPlayerController* PC = Partida().PC;
	for (auto _ : S) PC->GuardarPartidaLocal();
	S.counters["escrita"] = PC->HayPartidaLocal ? 1.0 : 0.0;
}
// Wall-clock time is used because a durable write spends much of its time waiting for the disk,
// which CPU time would not count.
BENCHMARK(BM_AutoguardadoReal)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_LeerPartidaReal(benchmark::State& S)
{
	AMulvoPlayerController* PC = Partida().PC;
	const std::string T = PC->TextoDePartida().Utf8();
	bool bLeida = true;
	// The call stands on the left of the && so that it still runs after a failure; one failed read
	// keeps the counter at 0.
	for (auto _ : S) bLeida = PC->LeerPartida(T) && bLeida;
	S.counters["leida"] = bLeida ? 1.0 : 0.0;
}
BENCHMARK(BM_LeerPartidaReal)->Unit(benchmark::kMicrosecond);

static void BM_Lista50PartidasReales(benchmark::State& S)
{
	AMulvoPlayerController* PC = Partida().PC;
	const std::string T = PC->TextoDePartida().Utf8();
	// Asked for only after Partida() has moved the saved folder. The order matters, since this
	// folder is deleted whole at the end.
	const std::filesystem::path Partidas(carpeta_de_partidas().Utf8());
	std::filesystem::create_directories(Partidas);
	for (int I = 0; I < 50; ++I) std::ofstream(Partidas / ("partida-" + std::to_string(I) + ".save"), std::ios::binary) << "\xEF\xBB\xBF" << T;
	for (auto _ : S) PC->ActualizarPartidas();
	// To be compared with the 50 files written above.
	S.counters["partidas"] = double(PC->Partidas.size());
	std::filesystem::remove_all(Partidas);
}
BENCHMARK(BM_Lista50PartidasReales)->Unit(benchmark::kMillisecond)->UseRealTime();

// Defines the program's main, so no other source linked into the same executable may contain it.
BENCHMARK_MAIN();
