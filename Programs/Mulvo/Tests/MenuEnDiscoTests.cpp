// The pause menu through the runner over a saved folder: a named save from the console, the
// question when that name is taken and its answer, and the settings file rewritten by a button.
#include "ejecucion.h"
#include "opciones.h"
#include "teclas.h"

#include "Core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace mulvo::arranque;
namespace fs = std::filesystem;

namespace
{
	// One run of 120 frames over the folder, with --exec lines and these lines on standard input.
	std::string Correr(const std::string& Carpeta, std::vector<std::string> Exec, const std::string& Entrada = "", std::vector<FTeclaInyectada> Teclas = {})
	{
		std::string Salida;
		const int32 Id = FLog::AnadirObservador([&Salida](const FString& L) { Salida += L.Utf8() + "\n"; });
		FLog::SilenciarSalida(true);
		FOpciones O;
		O.Guardado = FString(Carpeta);
		O.Exec = std::move(Exec);
		O.Fotogramas = 120;
		O.Teclas = std::move(Teclas);
		const std::string Ruta = Carpeta + "/entrada.txt";
		fs::create_directories(Carpeta);
		std::ofstream(Ruta) << Entrada;
		std::FILE* F = std::fopen(Ruta.c_str(), "r");
		EXPECT_EQ(Ejecutar(O, F), 0);
		std::fclose(F);
		FLog::SilenciarSalida(false);
		FLog::QuitarObservador(Id);
		return Salida;
	}

	std::string Leer(const fs::path& Ruta)
	{
		std::ifstream F(Ruta, std::ios::binary);
		std::stringstream S;
		S << F.rdbuf();
		return S.str();
	}

	std::string CarpetaNueva(const char* Nombre)
	{
		const std::string C = testing::TempDir() + "mulvo_menu_" + Nombre + "_" + std::to_string(getpid());
		fs::remove_all(C);
		return C;
	}

	bool Contiene(const std::string& T, const std::string& Trozo) { return T.find(Trozo) != std::string::npos; }
}

TEST(MenuEnDisco, SaveAsAskedAgainAndAnsweredFromTheConsole)
{
	const std::string C = CarpetaNueva("guardar");
	std::string S = Correr(C, {"mulvo.GuardarComo Mi pueblo"});
	EXPECT_TRUE(Contiene(S, "[MulvoMenu] Partida guardada: «Mi pueblo»\n")) << S;
	const fs::path Ranura = fs::path(C) / "SaveGames" / "Partidas" / "mi-pueblo.save";
	ASSERT_TRUE(fs::exists(Ranura));
	const auto Antes = fs::last_write_time(Ranura);
	// The second run asks before saving over it; the answer comes once the menu has opened.
	S = Correr(C, {"mulvo.GuardarComo Mi pueblo"});
	EXPECT_TRUE(Contiene(S, "[MulvoMenu] ¿Sobrescribir «Mi pueblo»? Ya hay una partida guardada con ese nombre (")) << S;
	EXPECT_FALSE(Contiene(S, "Partida guardada")) << S;
	S = Correr(C, {"mulvo.GuardarComo Mi pueblo"}, "\n\nmulvo.Boton si\n");
	EXPECT_TRUE(Contiene(S, "[MulvoMenu] Partida guardada: «Mi pueblo»\n")) << S;
	EXPECT_NE(fs::last_write_time(Ranura), Antes);
	EXPECT_FALSE(Contiene(S, "Pendiente")) << S;
	fs::remove_all(C);
}

TEST(MenuEnDisco, TheSettingsFileIsReadAndRewritten)
{
	const std::string C = CarpetaNueva("ajustes");
	fs::create_directories(fs::path(C) / "SaveGames");
	std::ofstream(fs::path(C) / "SaveGames" / "ajustes.txt") << "sensibilidad=5\ncampo_de_vision=200\nbrillo=3\n";
	const std::string S = Correr(C, {}, "mulvo.Menu 5\n\nmulvo.Boton amas_7\n");
	EXPECT_FALSE(Contiene(S, "Pendiente")) << S;
	const std::string F = Leer(fs::path(C) / "SaveGames" / "ajustes.txt");
	EXPECT_EQ(F,
	          "\xEF\xBB\xBF"
	          "mulvo.ajustes.v1\nsensibilidad=3.00\ninvertir_y=0\ncampo_de_vision=110\ncalidad=3\npantalla=1\nvsync=1\nlimite_fps=0\nminimapa=0\n"
	          "interfaz=0\ntamano_avisos=0\nritmo=0\ncambio_manual=0\n");
	fs::remove_all(C);
}

TEST(MenuEnDisco, AClickOnASettingsArrowChangesTheSetting)
{
	const std::string C = CarpetaNueva("clic");
	// The settings page at 1280 x 720: row 7 (the minimap) from y 406, its "›" from x 958 to 1000, at y 409 to 436.
	FOpciones O;
	std::string Error;
	O.Teclas = LeerTeclas("60 LeftMouseButton pulsar 979,422; 62 LeftMouseButton soltar", Error);
	ASSERT_TRUE(Error.empty()) << Error;
	Correr(C, {"mulvo.Menu 5"}, "", O.Teclas);
	EXPECT_TRUE(Contiene(Leer(fs::path(C) / "SaveGames" / "ajustes.txt"), "\nminimapa=0\n"));
	fs::remove_all(C);
}

TEST(MenuEnDisco, SalirQuitsAfterSaving)
{
	const std::string C = CarpetaNueva("salir");
	const std::string S = Correr(C, {}, "mulvo.Tecla esc\nmulvo.Tecla esc\n\nmulvo.Boton menu_6\nmulvo.Marca despues\n");
	EXPECT_FALSE(Contiene(S, "Hecho: mulvo.Marca despues")) << S;
	EXPECT_TRUE(fs::exists(fs::path(C) / "SaveGames" / "mulvo_local.save"));
	fs::remove_all(C);
}
