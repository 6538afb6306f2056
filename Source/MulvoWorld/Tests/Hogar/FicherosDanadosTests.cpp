// Damaged and hostile files of the player's: a save edited by a text editor (CR LF) or given
// wild values, and settings and controls files with a 1 MB line, cut short or naming a key
// that does not exist. What can be read is kept; a damaged file is kept aside and not overwritten.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/Canvas.h"
#include "Framework/GameUserSettings.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partida_de_prueba.h"
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "RegionDelMundo.h"
#include "Slate/Aplicacion.h"
#include "Vida/dias_del_curso.h"

#include "Vehiculos/concesionario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/stat.h>

using namespace mulvo::escena;
namespace fs = std::filesystem;

namespace
{
	// The body of a save with one line's value replaced (or the line added when missing).
	std::string ConValor(std::string T, const std::string& Clave, const std::string& Valor)
	{
		const size_t De = T.find("\n" + Clave + "=");
		if (De == std::string::npos) return T + Clave + "=" + Valor + "\n";
		const size_t Inicio = De + Clave.size() + 2;
		T.replace(Inicio, T.find('\n', Inicio) - Inicio, Valor);
		return T;
	}

	std::string EnSaveGames(const char* Nombre) { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", Nombre).Utf8(); }
	void Escribir(const std::string& Ruta, const std::string& Texto)
	{
		fs::create_directories(fs::path(Ruta).parent_path());
		std::ofstream(Ruta, std::ios::binary) << Texto;
	}
	UGameUserSettings& Motor() { return *GEngine->GetGameUserSettings(); }

	// The notice the player was shown that begins so, empty when none.
	std::string AvisoQueEmpieza(const AMulvoPlayerController& PC, const std::string& Inicio)
	{
		for (const AvisoDelHistorial& A : PC.Avisos.Historial)
			if (A.Texto.rfind(Inicio, 0) == 0) return A.Texto;
		for (const AvisoDelFeed& A : PC.Avisos.EnPantalla)
			if (A.Texto.rfind(Inicio, 0) == 0) return A.Texto;
		for (const AvisoDelFeed& A : PC.Avisos.EnEspera)
			if (A.Texto.rfind(Inicio, 0) == 0) return A.Texto;
		return PC.AvisoActual.Utf8().rfind(Inicio, 0) == 0 ? PC.AvisoActual.Utf8() : std::string();
	}
}

namespace
{
	// A test world and the body of its save, with some money to see it read back.
	struct PartidaDePrueba
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		std::string Cuerpo;
		PartidaDePrueba()
		{
			if (!PC) return;
			PC->Vida.Dinero = 123456;
			// Changed line by line below: without its check, as a file edited by hand.
			Cuerpo = SinComprobacion(PC->TextoDePartida().Utf8());
		}
	};
	constexpr const char* EmpresaDePrueba = "1,0,0,0,0,0,0,900000,0,6,2,0,0,1996,0,0,0,0,0";
}

TEST(FicherosDanados, ASaveWithCrLfLinesIsTaken)
{
	PartidaDePrueba P;
	ASSERT_NE(P.PC, nullptr);
	// A text editor's CR LF: read as LF, the check lines or an older save's closing line and all.
	for (const std::string& Texto : {P.PC->TextoDePartida().Utf8(), P.Cuerpo, ConCierreAntiguo(P.Cuerpo)})
	{
		std::string Crlf;
		for (char C : Texto) Crlf += C == '\n' ? std::string("\r\n") : std::string(1, C);
		P.PC->Vida.Dinero = 0;
		ASSERT_TRUE(P.PC->LeerPartida(Crlf));
		EXPECT_EQ(P.PC->Vida.Dinero, 123456);
	}
}

TEST(FicherosDanados, HostileValuesOfASaveAreBounded)
{
	PartidaDePrueba P;
	ASSERT_NE(P.PC, nullptr);
	AMulvoPrimeraEscenaGameMode& GM = *P.M.Modo;
	using PC_ = const AMulvoPlayerController&;
	std::string Piezas, Retirados;
	// Forty orders, none the copy of another (a copied line is read once).
	for (int32 I = 0; I < 40; ++I) Piezas += std::string(I ? "\npieza_pedida=" : "") + std::to_string(I % 4) + "," + std::to_string(2 + I);
	for (int32 I = 0; I < 5000; ++I) Retirados += std::to_string(100 + I) + ":1,";
	struct Caso { const char* Clave; std::string Valor; std::function<bool(PC_)> Acotado; };
	const Caso Casos[] = {
		// Positions: inside the region, within 20 km of height.
		{"z_mm", "99999999999999999999999", [](PC_ C) { return C.PosicionGuardada.ZMm == 20'000'000; }},
		{"x_mm", "-99999999999999999999999", [](PC_ C) { return C.PosicionGuardada.XMm == -mulvo::LimiteDeLaRegionMm; }},
		{"bulto", "1,2,9223372036854775807,-9223372036854775807,99999999999,0",
		 [](PC_ C) { return C.Vida.Bultos.size() == 1 && C.Vida.Bultos[0].X == mulvo::LimiteDeLaRegionMm && C.Vida.Bultos[0].Y == -mulvo::LimiteDeLaRegionMm && C.Vida.Bultos[0].Z == 20'000'000; }},
		{"hoyo", "9223372036854775807,-9223372036854775807,40,1,0",
		 [](PC_ C) { return !C.Vida.Hoyos.empty() && C.Vida.Hoyos.back().X == mulvo::LimiteDeLaRegionMm && C.Vida.Hoyos.back().Y == -mulvo::LimiteDeLaRegionMm; }},
		{"parada", "99999999999999,5", [](PC_ C) { return !C.PuntosDeRuta.empty() && C.PuntosDeRuta.back().X == double(mulvo::LimiteDeLaRegionMm); }},
		// The day: no later than the console's last day.
		{"dia", "99999", [](PC_ C) { return C.DiaGuardado == 12410; }},
		// The car loan, held to the car's contract (the car is row 3 below): a negative instalment is no credit
		// at all; a debt beyond the instalments left is those instalments; an instalment beyond the shortest
		// term's is that term's; and without a car there is no credit.
		{"prestamo", "-5000,-20000,999,3,7",
		 [](PC_ C) { return C.Vida.DeudaDelVehiculo == 0 && C.Vida.CuotaDelVehiculo == 0 && C.Vida.CuotasPendientes == 0 && C.Vida.ImpagosDelVehiculo == 0; }},
		{"prestamo", "2000000000,30000,24,5,0", [](PC_ C) { return C.Vida.DeudaDelVehiculo == 30000 * 24 && C.Vida.CuotaDelVehiculo == 30000; }},
		{"prestamo", "420000000,7000000,60,100,0",
		 [](PC_ C) {
			 OfertaDeCoche O;
			 O.Precio = vehiculo_de_catalogo(3)->Precio;
			 const int32 Cuota = condiciones_de_credito(O, 12).Cuota;
			 const int32 Plazo = vehiculo_de_catalogo(3)->PlazoMaximo();
			 return C.Vida.CuotaDelVehiculo == Cuota && C.Vida.CuotasPendientes == Plazo && C.Vida.DeudaDelVehiculo == Cuota * Plazo;
		 }},
		{"prestamo_sin_coche", "500000,20000,25,0,0", [](PC_ C) { return C.Vida.DeudaDelVehiculo == 0 && C.Vida.CuotasPendientes == 0; }},
		// The flat: one of four, amounts within the dearest flat, days of the game.
		{"piso", "9,-7,99999,2000000000,5,9,1,1,-55,2000000000",
		 [](PC_ C) {
			 const ContratoDePiso& F = C.Vida.Piso;
			 return F.PisoReservado == 3 && F.PisoPerdido == -1 && F.DiaDeReserva == 12410 && F.Pagado > 0 && F.Pagado < 20'000'000 && F.Impagos == 2 &&
			        F.DeudaHipotecaria == 0 && F.CuotaHipotecaria < 20'000'000;
		 }},
		// Lists: the accessories the dealership takes, the removed objects a save keeps; an accessory that does not exist.
		{"pieza_pedida", Piezas, [](PC_ C) { return C.Vida.PiezasPedidas.size() == 32u; }},
		{"pieza_pedida", "9,2", [](PC_ C) { return C.Vida.PiezasPedidas.empty(); }},
		{"retirados", Retirados, [](PC_ C) { return C.RetiradosCargados.Num() == 4096; }},
		// Names: printable bytes only, no longer than the name box.
		{"empresa_nombre", std::string(1 << 20, 'n'), [](PC_ C) { return C.Vida.Empresa.Nombre == std::string(32, 'n'); }},
		{"empresa_nombre", "Bar \x1b[31mPepe\x07\xC3\xB1\xFF", [](PC_ C) { return C.Vida.Empresa.Nombre == "Bar [31mPepe\xC3\xB1"; }},
		{"nombre", "Mi\x1b\x7F pueblo\xC0\xAF", [](PC_ C) { return C.NombreDelMundo == "Mi pueblo"; }},
		// Direction and invisible format characters (right-to-left override, isolates, zero width, C1) go too.
		{"nombre", "Mi \xE2\x80\xAEolbeup\xE2\x81\xA6\xE2\x80\x8B\xC2\x85", [](PC_ C) { return C.NombreDelMundo == "Mi olbeup"; }},
		{"empresa_nombre", "Bar\xE2\x80\xAE Pepe\xEF\xBB\xBF", [](PC_ C) { return C.Vida.Empresa.Nombre == "Bar Pepe"; }},
	};
	for (const Caso& C : Casos)
	{
		const bool bSinCoche = std::string(C.Clave) == "prestamo_sin_coche";
		std::string T = ConValor(P.Cuerpo, bSinCoche ? "prestamo" : C.Clave, C.Valor);
		if (std::string(C.Clave).rfind("empresa", 0) == 0) T = ConValor(T, "empresa", EmpresaDePrueba);
		if (std::string(C.Clave) == "prestamo") T = ConValor(T, "vehiculo", "3,99,1991,120000,30000");
		P.PC->AvisoActual.Empty();
		ASSERT_TRUE(P.PC->LeerPartida(T)) << C.Clave;
		EXPECT_TRUE(C.Acotado(*P.PC)) << C.Clave << "=" << C.Valor.substr(0, 60);
		// A value brought back within what the game reaches is told, never changed silently.
		if (std::string(C.Clave) != "empresa_nombre" && std::string(C.Clave) != "nombre")
		{
			EXPECT_EQ(P.PC->AvisoActual.Utf8().rfind("La partida traia valores que el juego no alcanza y se han ajustado (", 0), 0u) << C.Clave << ": " << P.PC->AvisoActual.Utf8();
		}
		// Placed 20 km up, the player has the ground round him built at once and the thousands of cells
		// such a height sees left to the frames after (building them all at once took gigabytes).
		if (std::string(C.Clave) == "z_mm")
		{
			EXPECT_LE(GM.CeldasResidentes.size(), 17u * 17u);
			EXPECT_GT(GM.CeldasPendientes, 0);
		}
	}
	// The lists are capped when written too: the dealership takes no order beyond them.
	ASSERT_TRUE(P.PC->LeerPartida(ConValor(P.Cuerpo, "pieza_pedida", Piezas)));
	const std::string Escrito = P.PC->TextoDePartida().Utf8();
	size_t Lineas = 0;
	for (size_t I = Escrito.find("\npieza_pedida="); I != std::string::npos; I = Escrito.find("\npieza_pedida=", I + 1)) ++Lineas;
	EXPECT_EQ(Lineas, 32u);
}

TEST(FicherosDanados, AHundredThousandListLinesKeepWhatAGameMakes)
{
	PartidaDePrueba P;
	ASSERT_NE(P.PC, nullptr);
	std::string Muchas = ConValor(P.Cuerpo, "empresa", EmpresaDePrueba);
	for (int32 I = 0; I < 100000; ++I) Muchas += "emp_negocio=" + std::to_string(1 + I) + ",6,99,0,2,0,45,46,0,0,60000,0,4000000,70,450,1,2,3,4,5,6,0\n";
	for (int32 I = 0; I < 100000; ++I) Muchas += "bien=" + std::to_string(2000 + I) + ",240,0,1,0,0,0,1000,1,7,0,0,0\n";
	for (int32 I = 0; I < 100000; ++I) Muchas += "ciudadano=10," + std::to_string(I) + ",1,4,2,3\n";
	P.PC->AvisoActual.Empty();
	ASSERT_TRUE(P.PC->LeerPartida(Muchas));
	// What was left out is told.
	for (const char* Clave : {"emp_negocio (mas de 100 lineas)", "bien (mas de 1000 lineas)", "ciudadano (mas de 10000 lineas)"})
		EXPECT_NE(P.PC->AvisoActual.Utf8().find(Clave), std::string::npos) << Clave << ": " << P.PC->AvisoActual.Utf8().substr(0, 300);
	EXPECT_EQ(P.PC->Vida.Empresa.Negocios.size(), 100u);
	EXPECT_LE(P.PC->Vida.Registro.Bienes.size(), 1000u);
	// And the next save stays small.
	EXPECT_LT(P.PC->TextoDePartida().Utf8().size(), 400000u);
}

TEST(FicherosDanados, AFieldThatIsNoFiniteNumberRefusesTheSave)
{
	PartidaDePrueba P;
	ASSERT_NE(P.PC, nullptr);
	AMulvoPlayerController* PC = P.PC;
	const std::string Antes = SinFirmaNiHora(PC->TextoDePartida().Utf8());
	for (const char* Valor : {"nan", "1,2,3,inf,5,6,0,0,9", "-Infinity"})
		EXPECT_FALSE(PC->LeerPartida(ConValor(P.Cuerpo, "piso", Valor))) << Valor;
	EXPECT_FALSE(PC->LeerPartida(ConValor(P.Cuerpo, "hora", "nan")));
	EXPECT_FALSE(PC->LeerPartida(ConValor(P.Cuerpo, "maquinista.estado", "nan")));
	EXPECT_FALSE(PC->LeerPartida(ConValor(P.Cuerpo, "maquinista.estado", "1,nan,0")));
	EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Antes);
	// A world may still be called so.
	EXPECT_TRUE(PC->LeerPartida(ConValor(P.Cuerpo, "nombre", "nan")));
}

TEST(FicherosDanados, ARefusedRunningSaveIsToldToThePlayer)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const std::string Ruta = ruta_de_partida_local().Utf8();
	const std::string T = PC->TextoDePartida().Utf8();
	// Cut, a value that is no number, and a second refusal while the first copy is still there: the notice names the copy made.
	const struct { std::string Danada; bool bPrimera; const char* Copia; } Casos[] = {
		{T.substr(0, T.size() / 2), true, ".rechazada"},
		{ConValor(SinComprobacion(T), "piso", "nan"), true, ".rechazada"},
		{T.substr(0, T.size() / 3), false, ".rechazada.2"},
	};
	for (const auto& C : Casos)
	{
		if (C.bPrimera) fs::remove(Ruta + ".rechazada");
		Escribir(Ruta, C.Danada);
		EXPECT_FALSE(PC->CargarPartidaLocal());
		EXPECT_EQ(LeerFichero(Ruta + C.Copia), C.Danada);
		EXPECT_EQ(PC->AvisoActual.Utf8().rfind("No se pudo abrir la partida guardada (", 0), 0u) << PC->AvisoActual.Utf8();
		EXPECT_TRUE(PC->AvisoActual.Utf8().ends_with(std::string("queda aparte como mulvo_local.save") + C.Copia)) << PC->AvisoActual.Utf8();
	}
	fs::remove(Ruta + ".rechazada.2");
}

TEST(FicherosDanados, SettingsKeepWhatCanBeReadAndTheirFourEngineSettingsRoundTrip)
{
	const std::string Ruta = EnSaveGames("ajustes.txt");
	const std::string Bueno = "\xEF\xBB\xBFmulvo.ajustes.v1\nsensibilidad=2.05\ncalidad=1\npantalla=2\nvsync=0\nlimite_fps=2\nminimapa=0\n";
	struct Caso { const char* Que; std::string Texto; bool bDanado; };
	const Caso Casos[] = {
		{"sound", Bueno, false},
		{"1 MB line", Bueno + "interfaz=" + std::string(1 << 20, '1') + "\ntamano_avisos=2\n", true},
		{"1 MB line first", "mulvo.ajustes.v1\n" + std::string(1 << 20, 'x') + "\n" + Bueno.substr(3) + "tamano_avisos=2\n", true},
		{"cut", Bueno + "tamano_avisos=2\nritm", true},
	};
	for (const Caso& C : Casos)
	{
		fs::remove_all(FPaths::ProjectSavedDir().Utf8() + "SaveGames");
		Escribir(Ruta, C.Texto);
		// A fresh process: the engine has stored nothing, so the file's four reach it.
		Motor().Restablecer();
		{
			MundoDePrueba M;
			AMulvoPlayerController* PC = ControladorDe(M);
			ASSERT_NE(PC, nullptr);
			const AjustesDelJuego& A = PC->Ajustes;
			EXPECT_FLOAT_EQ(A.Sensibilidad, 2.05f) << C.Que;
			EXPECT_EQ(A.Calidad, 1) << C.Que;
			EXPECT_EQ(A.ModoDePantalla, 2) << C.Que;
			EXPECT_EQ(A.Vsync, 0) << C.Que;
			EXPECT_EQ(A.LimiteDeFotogramas, 2) << C.Que;
			EXPECT_EQ(A.Minimapa, 0) << C.Que;
			if (C.bDanado) { EXPECT_EQ(A.TamanoAvisos, 2) << C.Que; }
			EXPECT_EQ(Motor().GetOverallScalabilityLevel(), 1) << C.Que;
			EXPECT_EQ(Motor().GetLastConfirmedFullscreenMode(), EWindowMode::Windowed) << C.Que;
			EXPECT_EQ(Motor().LimiteAplicado(), 60.f) << C.Que;
			EXPECT_FALSE(Motor().VsyncAplicada()) << C.Que;
			// A damaged file is told in the game, naming its copy.
			EXPECT_EQ(AvisoQueEmpieza(*PC, "Los ajustes estaban danados").empty(), !C.bDanado) << C.Que;
		}
		// The damaged file stays as it was and a copy is kept aside; a sound one is left alone.
		EXPECT_EQ(LeerFichero(Ruta), C.Texto) << C.Que;
		EXPECT_EQ(fs::exists(Ruta + ".rechazada"), C.bDanado) << C.Que;
		if (C.bDanado) { EXPECT_EQ(LeerFichero(Ruta + ".rechazada"), C.Texto) << C.Que; }
	}
	Motor().Restablecer();
}

TEST(FicherosDanados, SettingsTheGameDoesNotUseAreToldByKey)
{
	const std::string Ruta = EnSaveGames("ajustes.txt");
	fs::remove_all(FPaths::ProjectSavedDir().Utf8() + "SaveGames");
	// A word, a number out of its range, a boolean that is none; the sensitivity written with one decimal is as it reads.
	Escribir(Ruta, "mulvo.ajustes.v1\nsensibilidad=1.6\ncampo_de_vision=abc\ninterfaz=7\nvsync=quizas\ncalidad=1\n");
	Motor().Restablecer();
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		EXPECT_EQ(AvisoQueEmpieza(*PC, "Los ajustes traian valores que el juego no usa"),
		          "Los ajustes traian valores que el juego no usa y se han cambiado (campo_de_vision, interfaz, vsync)");
		EXPECT_EQ(PC->Ajustes.CampoDeVision, AjustesDelJuego{}.CampoDeVision);
		EXPECT_EQ(PC->Ajustes.Interfaz, 2);
	}
	// A sound file says nothing.
	Escribir(Ruta, "mulvo.ajustes.v1\nsensibilidad=1.6\ncalidad=1\n");
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		EXPECT_EQ(AvisoQueEmpieza(*PC, "Los ajustes traian valores"), "");
	}
	Motor().Restablecer();
}

TEST(FicherosDanados, ControlsKeepWhatCanBeReadAndARefusedFileIsNotOverwrittenByAHint)
{
	FSlateApplication::Create();
	const std::string Ruta = EnSaveGames("controles.txt");
	const std::string Cabeza = "\xEF\xBB\xBFmulvo.controles.v1\ntecla.saltar.1=LeftControl\n";
	struct Caso { const char* Que; std::string Texto; bool bSaltar; };
	const Caso Casos[] = {
		{"unknown key name", Cabeza + "tecla.usar.0=NoExisteEstaTecla\ntecla.orientar.0=Y\n", true},
		{"1 MB line", Cabeza + "tecla.usar.0=" + std::string(1 << 20, 'E') + "\ntecla.orientar.0=Y\n", true},
		{"cut", Cabeza + "tecla.orientar.0=Y\ntecla.usar.0=Ke", true},
		{"unknown action, repeated slot, clash, unknown option", Cabeza + "tecla.volar.0=V\ntecla.orientar.0=Y\ntecla.orientar.0=Y\ntecla.guia.0=E\nbrillo=2\n", true},
		{"key name with a NUL", Cabeza + "tecla.orientar.0=Y\n" + std::string("tecla.usar.0=V\0\n", 16), true},
	};
	for (const Caso& C : Casos)
	{
		fs::remove_all(FPaths::ProjectSavedDir().Utf8() + "SaveGames");
		Escribir(Ruta, C.Texto);
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		const TablaDeControles Fabrica;
		// The lines around the bad one are taken; the bad one leaves its action at the factory key.
		EXPECT_EQ(PC->TablaDeControles.BuscarAccion("saltar")->Teclas[1], "LeftControl") << C.Que;
		EXPECT_EQ(PC->TablaDeControles.BuscarAccion("orientar")->Teclas[0], "Y") << C.Que;
		EXPECT_EQ(PC->TablaDeControles.BuscarAccion("usar")->Teclas[0], Fabrica.BuscarAccion("usar")->Teclas[0]) << C.Que;
		EXPECT_EQ(LeerFichero(Ruta + ".rechazada"), C.Texto) << C.Que;
		// Told in the game, naming the copy.
		EXPECT_NE(AvisoQueEmpieza(*PC, "Los controles tenian ").find("queda aparte como controles.txt.rechazada"), std::string::npos) << C.Que;
		// A hint is no change of the player's: the file stays as it was.
		PC->TablaDeControles.Pistas = true;
		PC->TablaDeControles.PistasVistas.clear();
		PC->MostrarPista(0);
		PC->CargarControles(); // waits for any write under way
		EXPECT_EQ(LeerFichero(Ruta), C.Texto) << C.Que;
		// A change of the player's writes a sound file.
		PC->CambiarOpcionDeControles(7, +1);
		EXPECT_EQ(LeerFichero(Ruta).find("NoExisteEstaTecla"), std::string::npos) << C.Que;
		EXPECT_NE(LeerFichero(Ruta).find("tecla.orientar.0=Y\n"), std::string::npos) << C.Que;
	}
}

// A named pipe in place of the settings, the controls or the running save is refused unopened
// (opening it would wait for a writer for ever), and the player is told.
TEST(FicherosDanados, ANamedPipeInPlaceOfAFileIsRefusedAtOnce)
{
	const struct { const char* Fichero; const char* Aviso; } Casos[] = {
		{"ajustes.txt", "Los ajustes no se pudieron leer: ajustes.txt no es un fichero normal"},
		{"controles.txt", "Los controles no se pudieron leer: controles.txt no es un fichero normal"},
		{"mulvo_local.save", "No se pudo abrir la partida guardada (no es un fichero normal): queda aparte como mulvo_local.save.rechazada"},
	};
	for (const auto& C : Casos)
	{
		fs::remove_all(FPaths::ProjectSavedDir().Utf8() + "SaveGames");
		const std::string Ruta = EnSaveGames(C.Fichero);
		fs::create_directories(fs::path(Ruta).parent_path());
		ASSERT_EQ(::mkfifo(Ruta.c_str(), 0644), 0) << C.Fichero;
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		EXPECT_FALSE(AvisoQueEmpieza(*PC, C.Aviso).empty()) << C.Fichero;
	}
	fs::remove_all(FPaths::ProjectSavedDir().Utf8() + "SaveGames");
}
