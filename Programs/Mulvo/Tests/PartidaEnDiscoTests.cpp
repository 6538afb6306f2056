// The runner over a saved folder prepared beforehand: the running game is kept between runs,
// every kind of bad running save is refused and set aside whole, a named save opens from the
// console, and a folder that cannot be written is told.
#include "ejecucion.h"
#include "opciones.h"

#include "Calendario/fecha_civil.h"
#include "Hogar/partida_de_prueba.h"
#include "Partida/texto_de_partida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

using namespace mulvo::arranque;
namespace fs = std::filesystem;

namespace
{
	struct FCorrida
	{
		int Estado = -1;
		std::string Salida; // every log line, one a line
	};

	// One run of the game over the folder, with the console lines of --exec and no input.
	FCorrida Correr(const std::string& Carpeta, std::vector<std::string> Exec = {}, int32 Fotogramas = -1)
	{
		FCorrida R;
		const int32 Id = FLog::AnadirObservador([&R](const FString& L) { R.Salida += L.Utf8() + "\n"; });
		FLog::SilenciarSalida(true);
		FOpciones O;
		O.Guardado = FString(Carpeta);
		O.Exec = std::move(Exec);
		if (Fotogramas >= 0) O.Fotogramas = Fotogramas;
		std::FILE* Vacia = std::fopen("/dev/null", "r");
		R.Estado = Ejecutar(O, Vacia);
		std::fclose(Vacia);
		FLog::SilenciarSalida(false);
		FLog::QuitarObservador(Id);
		return R;
	}

	void Escribir(const fs::path& Ruta, const std::string& Bytes)
	{
		fs::create_directories(Ruta.parent_path());
		std::ofstream(Ruta, std::ios::binary) << Bytes;
	}

	std::string Valor(const std::string& Texto, const std::string& Clave)
	{
		const size_t I = ("\n" + Texto).find("\n" + Clave + "=");
		if (I == std::string::npos) return "<sin " + Clave + ">";
		const size_t D = I + Clave.size() + 1;
		return Texto.substr(D, Texto.find('\n', D) - D);
	}

	// A folder of its own for each run, removed with the test.
	struct FCarpetas
	{
		std::string Base = testing::TempDir() + "partida_en_disco_" + std::to_string(::getpid()) + "/";
		int Cuenta = 0;
		std::string Nueva() { return Base + std::to_string(++Cuenta) + "/"; }
		~FCarpetas()
		{
			std::error_code E;
			fs::remove_all(Base, E);
		}
	};
}

TEST(PartidaEnDisco, TheRunningGameIsKeptAndBadSavesAreSetAsideWhole)
{
	FCarpetas C;
	const std::string S = C.Nueva();
	const fs::path Local = fs::path(S) / "SaveGames" / "mulvo_local.save";

	// Two runs over one folder: the money command raises the kept money each time.
	ASSERT_EQ(Correr(S, {"mulvo.Dinero 5000"}).Estado, 0);
	const std::string Primera = LeerFichero(Local);
	ASSERT_EQ(Primera.rfind("mulvo.save.v2\n", 0), 0u);
	ASSERT_TRUE(mulvo::escena::comprobar_partida(Primera).Valida());
	// The tag, then the two check lines.
	EXPECT_EQ(Primera.compare(14, 13, "comprobacion="), 0) << Primera.substr(0, 80);
	// The text ends with its last row (life events, or the course line when there are none) and a line feed.
	const std::string Ultima = Primera.substr(Primera.rfind('\n', Primera.size() - 2) + 1);
	EXPECT_TRUE(Ultima.rfind("hito=", 0) == 0 || Ultima.rfind("curso=", 0) == 0) << Ultima;
	EXPECT_EQ(Primera.find("\nfin="), std::string::npos);
	EXPECT_FALSE(fs::exists(Local.string() + ".tmp"));
	ASSERT_EQ(Correr(S, {"mulvo.Dinero 5000"}).Estado, 0);
	const std::string Segunda = LeerFichero(Local);
	EXPECT_EQ(std::stoll(Valor(Segunda, "dinero")) - std::stoll(Valor(Primera, "dinero")), 5000);
	// A running save left by an older version, closed by its "fin=" line, is resumed the same way.
	Escribir(Local, ConCierreAntiguo(SinComprobacion(Segunda)));
	ASSERT_EQ(Correr(S, {"mulvo.Dinero 5000"}).Estado, 0);
	EXPECT_EQ(std::stoll(Valor(LeerFichero(Local), "dinero")) - std::stoll(Valor(Segunda, "dinero")), 5000);
	EXPECT_FALSE(fs::exists(Local.string() + ".rechazada"));

	// Each bad running save: the game starts anyway, says so, and keeps the file's bytes aside.
	std::string Volteado = ConCierreAntiguo(SinComprobacion(Primera));
	Volteado[Volteado.find("\ndinero=") + 8] ^= 0x01;
	// One bit of a checked save: "prestamo" read as an unknown key would drop the car loan.
	std::string UnBit = Primera;
	UnBit[UnBit.find("\nprestamo=") + 8] ^= 0x01;
	std::string V1 = Primera;
	V1.replace(0, 13, "mulvo.save.v1");
	std::string Modo7 = SinComprobacion(Primera);
	const size_t Modo = Modo7.find("\nmodo=") + 6;
	Modo7.replace(Modo, Modo7.find('\n', Modo) - Modo, "7");
	std::mt19937 Azar(1996);
	std::string Aleatorio(4096, '\0');
	for (char& B : Aleatorio) B = char(Azar() & 0xFF);
	const std::pair<const char*, std::string> Malas[] = {
		{"cortada", Primera.substr(0, Primera.size() / 2)},
		{"cortada antes del curso", Primera.substr(0, Primera.find("\ncurso=") + 1)},
		{"sin el ultimo salto de linea", Primera.substr(0, Primera.size() - 1)},
		{"antigua volteada", Volteado},
		{"un bit", UnBit},
		{"v1", V1},
		{"vacia", ""},
		{"aleatoria", Aleatorio},
		{"modo 7", Modo7},
	};
	for (const auto& [Nombre, Bytes] : Malas)
	{
		const std::string M = C.Nueva();
		const fs::path L = fs::path(M) / "SaveGames" / "mulvo_local.save";
		Escribir(L, Bytes);
		const FCorrida R = Correr(M);
		EXPECT_EQ(R.Estado, 0) << Nombre;
		EXPECT_NE(R.Salida.find("No se pudo abrir la partida"), std::string::npos) << Nombre;
		EXPECT_EQ(LeerFichero(L.string() + ".rechazada"), Bytes) << Nombre;
		EXPECT_TRUE(mulvo::escena::comprobar_partida(LeerFichero(L)).Valida()) << Nombre << ": the new game is saved in its place";
	}

	// The good save as a named one in a fresh folder, opened from the console, becomes the running game.
	const std::string A = C.Nueva();
	Escribir(fs::path(A) / "SaveGames" / "Partidas" / "casa.save", Segunda);
	ASSERT_EQ(Correr(A, {"mulvo.AbrirPartida 0"}).Estado, 0);
	const std::string Abierta = LeerFichero(fs::path(A) / "SaveGames" / "mulvo_local.save");
	EXPECT_TRUE(TieneLinea(Abierta, "ranura=casa"));
	EXPECT_EQ(Valor(Abierta, "dinero"), Valor(Segunda, "dinero"));

	// SaveGames a plain file: nothing can be written, and the player is told.
	const std::string P = C.Nueva();
	Escribir(fs::path(P) / "SaveGames", "x");
	const FCorrida R = Correr(P);
	EXPECT_EQ(R.Estado, 0);
	EXPECT_NE(R.Salida.find("Partida sin guardar"), std::string::npos);
}

TEST(PartidaEnDisco, TheCompanyLivesTheDaysOfTheResumedGame)
{
	FCarpetas C;
	const std::string S = C.Nueva();
	const fs::path Local = fs::path(S) / "SaveGames" / "mulvo_local.save";
	ASSERT_EQ(Correr(S, {"mulvo.Dinero 5000"}).Estado, 0);
	const std::string Primera = LeerFichero(Local);
	const int32_t Dia = std::stoi(Valor(Primera, "dia"));
	const std::string D = std::to_string(Dia);
	// A company whose bar finishes its works today, with a waiter and no money in the till.
	const std::string Empresa = "empresa=1,0,0,0,0,0,1,0,0,5," + std::to_string(Dia - 1) + ",0,0," +
	                            std::to_string(mulvo::escena::fecha_de_dia(Dia).Anio) + ",0,0,1,0,1\nempresa_nombre=Lozano\n" +
	                            "emp_negocio=1,6,0,0,1," + std::to_string(Dia - 60) + "," + D +
	                            ",-1,0,0,50000,0,3000000,70,500,0,0,0,0,0,0,0\nemp_empleado=77,1,1,150000,0,-1,50,50,60,0,0\n";
	Escribir(Local, SinComprobacion(Primera) + Empresa);

	const FCorrida Abierta = Correr(S, {}, 30);
	ASSERT_EQ(Abierta.Estado, 0);
	EXPECT_NE(Abierta.Salida.find("[MulvoAviso] Inauguracion de bar Lozano"), std::string::npos) << Abierta.Salida;

	const FCorrida Despues = Correr(S, {"mulvo.Dia +40"}, 30);
	ASSERT_EQ(Despues.Estado, 0);
	const std::string Tercera = LeerFichero(Local);
	auto Campos = [](const std::string& Linea) {
		std::vector<std::string> R;
		std::stringstream L(Linea);
		for (std::string X; std::getline(L, X, ',');) R.push_back(X);
		return R;
	};
	const std::vector<std::string> E = Campos(Valor(Tercera, "empresa")), N = Campos(Valor(Tercera, "emp_negocio"));
	ASSERT_GE(E.size(), 11u);
	ASSERT_GE(N.size(), 20u);
	EXPECT_EQ(E[10], Valor(Tercera, "dia"));
	EXPECT_EQ(std::stoi(Valor(Tercera, "dia")), Dia + 40);
	EXPECT_GT(std::stoll(N[19]), 0) << Valor(Tercera, "emp_negocio");
	// Forty days caught up at once go to the company log, not to the notices.
	for (const char* T : {"No hay dinero", "Inauguracion", "Recibo", "Cierre del ejercicio", "Pagado a Hacienda"})
		EXPECT_EQ(Despues.Salida.find(std::string("[MulvoAviso] ") + T), std::string::npos) << T;
}

TEST(PartidaEnDisco, AnEnrolmentAndAClubFlightAreInTheNextStart)
{
	FCarpetas C;
	const std::string S = C.Nueva();
	const fs::path Local = fs::path(S) / "SaveGames" / "mulvo_local.save";
	ASSERT_EQ(Correr(S, {"mulvo.Dinero 200000"}).Estado, 0);
	const int64_t Antes = std::stoll(Valor(LeerFichero(Local), "dinero"));

	// Enrolled, then a flight of the club's trainer (the first lesson is the instructor's own flight, which
	// ends in the air): a slow taxi of over a minute along the runway, stopped, and out.
	const FCorrida Leccion = Correr(S,
	                                {"mulvo.Matricularse ppl", "mulvo.Pilotar", "mulvo.Despues 2 mulvo.Avion aparcamiento", "mulvo.Despues 2 mulvo.Avion gases 0.12",
	                                 "mulvo.Despues 72 mulvo.Avion gases 0", "mulvo.Despues 72 mulvo.Avion frenos 1", "mulvo.Despues 100 mulvo.Avion bajar"},
	                                6300);
	ASSERT_EQ(Leccion.Estado, 0);
	const size_t Son = Leccion.Salida.find("[MulvoAviso] Libro de vuelo: ");
	ASSERT_NE(Son, std::string::npos) << Leccion.Salida;
	const size_t Importe = Leccion.Salida.find(". Son ", Son);
	ASSERT_NE(Importe, std::string::npos);
	const int64_t Tasa = std::stoll(Leccion.Salida.substr(Importe + 6));
	EXPECT_GT(Tasa, 0);

	// The runner was left at once after the flight: the next start has the course, the logbook entry and the money spent.
	ASSERT_EQ(Correr(S, {}, 20).Estado, 0);
	const std::string Despues = LeerFichero(Local);
	EXPECT_EQ(std::stoll(Valor(Despues, "dinero")), Antes - 60000 - Tasa);
	const std::string Estado = Valor(Despues, "vuelo.estado");
	EXPECT_EQ(Estado.substr(Estado.rfind(',') + 1), "1") << Estado; // enrolled on the PPL course
	const std::string Asiento = Valor(Despues, "vuelo.asiento");
	EXPECT_EQ(Asiento.substr(Asiento.rfind(',') + 1), "0") << Asiento; // no lesson
}
