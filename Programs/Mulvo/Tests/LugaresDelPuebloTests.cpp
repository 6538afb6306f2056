// The runner with --volcar-lugares: the village places written to lugares.txt in the saved
// folder, the same for the same seed; without the option no file; the bus stop's view answers.
#include "ejecucion.h"
#include "opciones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace mulvo::arranque;
namespace fs = std::filesystem;

namespace
{
	// Returns the text of lugares.txt, or an empty string when the file is missing, so a caller
	// that must tell missing from empty has to check the folder itself.
	std::string Correr(const fs::path& Carpeta, bool bVolcar, uint64 Semilla, std::string* Salida)
	{
		std::string Lineas;
		// The observer holds a reference to the local Lineas, so it has to be removed before this
		// function returns.
		const int32 Id = FLog::AnadirObservador([&Lineas](const FString& L) { Lineas += L.Utf8() + "\n"; });
		FLog::SilenciarSalida(true);
		FOpciones O;
		O.Guardado = FString(Carpeta.string());
		O.Semilla = Semilla;
		O.Fotogramas = 5;
		O.bVolcarLugares = bVolcar;
		O.Exec = {"mulvo.IrALaParada"};
		// Reading /dev/null gives end of file at once, so the run never waits for typed input.
		std::FILE* Vacia = std::fopen("/dev/null", "r");
		EXPECT_EQ(Ejecutar(O, Vacia), 0);
		std::fclose(Vacia);
		FLog::SilenciarSalida(false);
		FLog::QuitarObservador(Id);
		if (Salida) *Salida = Lineas;
		std::ifstream F(Carpeta / "lugares.txt");
		std::stringstream S;
		S << F.rdbuf();
		return S.str();
	}
}

TEST(LugaresDelPueblo, TheDumpFollowsTheSeedAndItsOption)
{
	// The process id keeps test processes running side by side out of each other's folders.
	const fs::path Base = fs::temp_directory_path() / ("mulvo_lugares_runner_" + std::to_string(::getpid()));
	fs::remove_all(Base);
	std::string Salida;
	EXPECT_EQ(Correr(Base / "sin", false, 11, &Salida), "");
	EXPECT_FALSE(fs::exists(Base / "sin" / "lugares.txt"));
	EXPECT_EQ(Salida.find("Pendiente"), std::string::npos);

	// Separate folders, so that B cannot be A's file read again.
	const std::string A = Correr(Base / "a", true, 11, nullptr), B = Correr(Base / "b", true, 11, nullptr);
	EXPECT_EQ(A, B);
	std::istringstream L(A);
	std::string Primera;
	ASSERT_TRUE(std::getline(L, Primera));
	long long X = 0, Y = 0;
	// sscanf counts conversions: 2 means the word matched and both integers were read.
	EXPECT_EQ(std::sscanf(Primera.c_str(), "arranque %lld %lld", &X, &Y), 2) << Primera;
	int32 Lugares = 0;
	for (std::string Linea; std::getline(L, Linea); ++Lugares)
	{
		std::istringstream Campos(Linea);
		int32 N = 0;
		// Fields split at whitespace, so a name with one space in it would make 19.
		for (std::string C; Campos >> C;) ++N;
		EXPECT_EQ(N, 18) << Linea;
	}
	EXPECT_GT(Lugares, 1);
	fs::remove_all(Base);
}
