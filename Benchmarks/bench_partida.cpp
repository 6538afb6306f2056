// The save file's costs on a save the size of a typical game (300 life events, 200
// refuellings, 150 possessions, 60 towns, 500 removed objects): signing the text,
// checking it back, the autosave's durable write and listing 50 named saves.
#include "Hogar/fichero_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Hogar/texto_de_partida.h"
#include "Platform/Paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	std::string TextoTipico()
	{
		std::string T = "mulvo.save.v2\nnombre=Casa de campo\nguardada=851212800\njugado_s=72000\ndesde_guardado_s=300\nguardada_alguna=1\n"
		                "ranura=casa-de-campo\nfecha=1996-05-14\nobjetivos_total=12\nlugar=Ronda\nmodo=2\nsemilla=1234567890123\nfamilia=3\n"
		                "hechos=4095\nmovil=1\ndinero=154000\n";
		T += "retirados=";
		for (int I = 0; I < 500; ++I) T += (I ? "," : "") + std::to_string(100000 + I * 37) + ":" + std::to_string(I % 90);
		T += "\n";
		for (int I = 0; I < 150; ++I) T += "bien=" + std::to_string(1000 + I) + ",3,7,1,250,1,4242,0,0,0,99,1,0\n";
		for (int I = 0; I < 60; ++I) T += "municipio=" + std::to_string(-2000 + I * 13) + "," + std::to_string(4000 + I * 7) + ",1\n";
		for (int I = 0; I < 200; ++I) T += "repostaje=" + std::to_string(I / 3) + "," + std::to_string(480 + I) + ",1,42000\n";
		for (int I = 0; I < 300; ++I) T += "hito=" + std::to_string(I / 4) + "," + std::to_string(600 + I) + ",7," + std::to_string(9000 + I) + "\n";
		return T;
	}

	std::filesystem::path Carpeta(const char* Nombre)
	{
		const auto P = std::filesystem::temp_directory_path() / (std::string("mulvo_bench_") + Nombre + "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(P);
		std::filesystem::create_directories(P);
		return P;
	}
}

static void BM_FirmarTexto(benchmark::State& S)
{
	const std::string T = TextoTipico();
	for (auto _ : S) benchmark::DoNotOptimize(firmar_partida(T));
	S.counters["bytes"] = double(T.size());
}
BENCHMARK(BM_FirmarTexto)->Unit(benchmark::kMicrosecond);

static void BM_ComprobarTexto(benchmark::State& S)
{
	const std::string T = firmar_partida(TextoTipico());
	for (auto _ : S) benchmark::DoNotOptimize(comprobar_partida(T));
}
BENCHMARK(BM_ComprobarTexto)->Unit(benchmark::kMicrosecond);

static void BM_AutoguardadoDurable(benchmark::State& S)
{
	const auto Dir = Carpeta("autoguardado");
	const std::string T = firmar_partida(TextoTipico());
	const FString Ruta = FString((Dir / "SaveGames" / "mulvo_local.save").string());
	for (auto _ : S) benchmark::DoNotOptimize(escribir_fichero_de_partida(Ruta, T, false));
	std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_AutoguardadoDurable)->Unit(benchmark::kMillisecond);

static void BM_Lista50Partidas(benchmark::State& S)
{
	const auto Dir = Carpeta("lista");
	const std::string T = firmar_partida(TextoTipico());
	for (int I = 0; I < 50; ++I) std::ofstream(Dir / ("partida-" + std::to_string(I) + ".save"), std::ios::binary) << "\xEF\xBB\xBF" << T;
	const FString Ruta = FString(Dir.string());
	for (auto _ : S) benchmark::DoNotOptimize(listar_partidas(Ruta));
	std::filesystem::remove_all(Dir);
}
BENCHMARK(BM_Lista50Partidas)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
