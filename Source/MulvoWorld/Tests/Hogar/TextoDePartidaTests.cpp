#include "Core/Crc.h"
#include "Hogar/partida_de_prueba.h"
#include "Partida/texto_de_partida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	// A save ends with its course line (and its life events); every line ends with a line feed.
	const std::string Cuerpo = "mulvo.save.v2\nnombre=Mi mundo\nmodo=2\ndinero=5000\nretirados=5:3,7:9\ncurso=7,0\n";
}

TEST(TextoDePartidaTest, AWholeSaveAndAnOlderOneWithItsClosingLineAreTaken)
{
	const std::string Firmado = ConCierreAntiguo(Cuerpo);
	EXPECT_EQ(Firmado.substr(Cuerpo.size()), "fin=6," + std::to_string(FCrc::Crc32(Cuerpo.data(), Cuerpo.size())) + "\n");
	for (const std::string& T : {Cuerpo, Firmado, "\xEF\xBB\xBF" + Cuerpo, "\xEF\xBB\xBF" + Firmado, Cuerpo + "hito=1,2,3,4\nhito=5,6,7,8\n"})
	{
		const PartidaComprobada C = comprobar_partida(T);
		ASSERT_TRUE(C.Valida()) << T;
		EXPECT_EQ(C.Lineas.front(), "nombre=Mi mundo");
		// The closing line of an older save is the framing's, not a line of the game.
		EXPECT_EQ(C.Lineas.size(), T.find("hito") == std::string::npos ? 5u : 7u) << T;
		EXPECT_EQ(C.Lineas.back().substr(0, C.Lineas.back().find('=')), T.find("hito") == std::string::npos ? "curso" : "hito") << T;
	}
	// Keys are read without regard to case, the course line's too.
	EXPECT_TRUE(comprobar_partida("mulvo.save.v2\nCurso=7,0\n").Valida());
}

TEST(TextoDePartidaTest, RefusesWithTheReason)
{
	const std::string Firmado = ConCierreAntiguo(Cuerpo);
	std::string Volteado = Firmado;
	Volteado[20] ^= 0x01;
	std::string Cambiada = Firmado;
	Cambiada.replace(Cambiada.find("modo=2"), 6, "modo=7");
	std::string Crlf, CrlfFirmado;
	for (char Ch : Cuerpo) Crlf += Ch == '\n' ? std::string("\r\n") : std::string(1, Ch);
	for (char Ch : Firmado) CrlfFirmado += Ch == '\n' ? std::string("\r\n") : std::string(1, Ch);
	const struct { std::string Texto; MotivoDeRechazo Motivo; } Casos[] = {
		{"", MotivoDeRechazo::Vacio},
		{"\n\n  \n", MotivoDeRechazo::Vacio},
		{"hola=1\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save.v1\nmodo=1\n", MotivoDeRechazo::Antiguo},
		{ConCierreAntiguo("mulvo.save.v3\nmodo=1\n"), MotivoDeRechazo::Antiguo},
		// Cut: before the course line, inside a line, or the last line feed lost.
		{"mulvo.save.v2\nmodo=1\n", MotivoDeRechazo::Cortado},
		{Cuerpo.substr(0, Cuerpo.find("curso=")), MotivoDeRechazo::Cortado},
		{Cuerpo.substr(0, Cuerpo.size() - 3), MotivoDeRechazo::Cortado},
		{Cuerpo.substr(0, Cuerpo.size() - 1), MotivoDeRechazo::Cortado},
		{"MULVO.SAVE.V2x\n", MotivoDeRechazo::Cortado},
		{Firmado.substr(0, Cuerpo.size() + 2), MotivoDeRechazo::Cortado},
		// An older save whose closing line does not match, or is not the last line.
		{Firmado.substr(0, Firmado.size() - 3), MotivoDeRechazo::Danado},
		{Volteado, MotivoDeRechazo::Danado},
		{Cambiada, MotivoDeRechazo::Danado},
		{Firmado + "dinero=1\n", MotivoDeRechazo::Danado},
		{Firmado + Cuerpo, MotivoDeRechazo::Danado},
		{Firmado + "\n", MotivoDeRechazo::Danado}, // bytes after the closing line were not signed
		// An editor's CR LF reads as LF.
		{Crlf, MotivoDeRechazo::Ninguno},
		{CrlfFirmado, MotivoDeRechazo::Ninguno},
	};
	for (const auto& Caso : Casos)
	{
		const PartidaComprobada C = comprobar_partida(Caso.Texto);
		EXPECT_EQ(C.Motivo, Caso.Motivo) << Caso.Texto;
		if (!C.Valida()) { EXPECT_TRUE(C.Lineas.empty()); }
	}
	// A tag with a 14th character and the tag in capitals are saves.
	EXPECT_TRUE(comprobar_partida("mulvo.save.v23\nmodo=1\ncurso=1,0\n").Valida());
	EXPECT_TRUE(comprobar_partida(ConCierreAntiguo("MULVO.SAVE.V2\nmodo=1\n")).Valida());
	EXPECT_STREQ(texto_del_rechazo(MotivoDeRechazo::Cortado), "el fichero esta cortado");
}

// A cut save passes only when it lost whole lines after its course line; damage to an older save
// passes only with its closing line gone (the text is then read as a save of today's format).
TEST(TextoDePartidaTest, RandomDamageNeverPassesUnseen)
{
	const std::string Partida = Cuerpo + std::string(200, 'x') + "\nhito=1,2,3,4\n";
	const std::string Firmado = ConCierreAntiguo(Partida);
	const size_t FinDelCurso = Partida.find('\n', Partida.find("curso=")) + 1;
	std::mt19937 Azar(7);
	int Aceptadas = 0, Cortes = 0;
	for (int I = 0; I < 6000; ++I)
	{
		const std::string& Original = I % 2 ? Firmado : Partida;
		std::string T = Original;
		const int Dano = (I / 2) % 4;
		switch (Dano)
		{
		case 0: T.resize(Azar() % T.size()); break;
		case 1: T[Azar() % T.size()] ^= char(1 + Azar() % 255); break;
		case 2: T.insert(Azar() % T.size(), 1, char(Azar() % 256)); break;
		case 3: T.erase(Azar() % T.size(), 1 + Azar() % 20); break;
		}
		if (!comprobar_partida(T).Valida()) continue;
		const bool bMismo = T == Original || (I % 2 && T + "\n" == Original);
		const bool bCorteEntero = Dano == 0 && T.size() >= FinDelCurso && Original.compare(0, T.size(), T) == 0 && T.back() == '\n';
		Cortes += bCorteEntero && !bMismo;
		if (bMismo || bCorteEntero || (I % 2 && !TieneLineaFin(T)) || (I % 2 == 0 && Dano != 0)) continue;
		++Aceptadas;
		ADD_FAILURE() << I << ": " << T;
	}
	EXPECT_EQ(Aceptadas, 0);
	EXPECT_GT(Cortes, 0) << "some cuts fell on a line end after the course line";
}

TEST(TextoDePartidaTest, FieldReadings)
{
	EXPECT_EQ(campos_de_valor("1,,2").size(), 2u);
	EXPECT_TRUE(campos_de_valor("").empty());
	std::string_view K, V;
	ASSERT_TRUE(partir_linea("Modo=2=3", K, V));
	EXPECT_TRUE(misma_clave(K, "modo"));
	EXPECT_EQ(V, "2=3");
	ASSERT_TRUE(partir_linea("modo = 2", K, V));
	EXPECT_FALSE(misma_clave(K, "modo"));
	EXPECT_FALSE(partir_linea("mulvo.save.v2", K, V));

	EXPECT_EQ(leer_campo_int32("  -7x"), -7);
	EXPECT_EQ(leer_campo_int32("abc"), 0);
	EXPECT_EQ(leer_campo_int32("99999999999"), 2147483647);
	EXPECT_EQ(leer_campo_int32("-99999999999"), -2147483647 - 1);
	EXPECT_EQ(leer_campo_int32("-2147483648"), -2147483647 - 1);
	EXPECT_EQ(leer_campo_int64("9223372036854775807"), INT64_MAX);
	EXPECT_EQ(leer_campo_int64("-9223372036854775809"), INT64_MIN);
	EXPECT_EQ(leer_campo_uint32("4294967295"), 4294967295u);
	EXPECT_EQ(leer_campo_uint64("-1"), UINT64_MAX);
	EXPECT_EQ(leer_campo_uint8("300"), uint8_t(44));
	EXPECT_TRUE(leer_campo_bool("2"));
	EXPECT_DOUBLE_EQ(leer_campo_real("12.5"), 12.5);
	EXPECT_DOUBLE_EQ(leer_campo_real("x"), 0.0);
}

TEST(TextoDePartidaTest, SectionTextsAndTheHour)
{
	EXPECT_EQ(texto_de_seccion("Madrid,\r\nBarajas\t\x7f"), "Madrid   Barajas  ");
	for (const auto& [Hora, Texto] : std::vector<std::pair<double, std::string>>{
	         {12.0, "12.0000"}, {0.3, "0.3000"}, {23.99995, "23.9999"}, {23.99999999, "23.9999"}, {7.123456, "7.1234"}})
		EXPECT_EQ(hora_de_partida(Hora), Texto) << Hora;
	const int64_t Ahora = segundos_utc_desde_1970();
	EXPECT_GT(Ahora, 1700000000);
}

TEST(TextoDePartidaTest, ARefusedFileIsSetAsideNumbered)
{
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_aparte_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	const std::string Ruta = (Dir / "mulvo_local.save").string();
	EXPECT_EQ(apartar_partida_rechazada(Ruta), "") << "nothing to move";
	std::ofstream(Ruta) << "uno";
	EXPECT_EQ(apartar_partida_rechazada(Ruta), Ruta + ".rechazada");
	std::ofstream(Ruta) << "dos";
	EXPECT_EQ(apartar_partida_rechazada(Ruta), Ruta + ".rechazada.2");
	EXPECT_FALSE(std::filesystem::exists(Ruta));
	std::ifstream F(Ruta + ".rechazada");
	std::string Uno;
	F >> Uno;
	EXPECT_EQ(Uno, "uno");
	std::filesystem::remove_all(Dir);
}
