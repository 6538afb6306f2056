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
	const std::string Comprobado = con_comprobacion(Cuerpo);

	std::string ConCrLf(const std::string& T)
	{
		std::string R;
		for (char Ch : T) R += Ch == '\n' ? std::string("\r\n") : std::string(1, Ch);
		return R;
	}

	// The lines whose key is one of the original's (a reader passes over the others).
	std::vector<std::string_view> LineasConocidas(const std::vector<std::string_view>& Lineas, const std::string& Original)
	{
		std::vector<std::string_view> R;
		for (std::string_view L : Lineas)
			if (L.find('=') != std::string_view::npos && Original.find("\n" + std::string(L.substr(0, L.find('=') + 1))) != std::string::npos) R.push_back(L);
		return R;
	}

	// The text with its line I (0 the tag) taken out.
	std::string SinLinea(const std::string& T, size_t I)
	{
		size_t De = 0;
		for (size_t K = 0; K < I; ++K) De = T.find('\n', De) + 1;
		return T.substr(0, De) + T.substr(T.find('\n', De) + 1);
	}
}

TEST(TextoDePartidaTest, TheWrittenCheckOneByHandAndAnOlderSaveAreTaken)
{
	// The two check lines follow the tag; the first covers the second.
	const std::string Segunda = "comprobacion=5," + std::to_string(FCrc::Crc32(Cuerpo.data() + 14, Cuerpo.size() - 14)) + "\n";
	const std::string Cubierto = Segunda + Cuerpo.substr(14);
	EXPECT_EQ(Comprobado, "mulvo.save.v2\ncomprobacion=6," + std::to_string(FCrc::Crc32(Cubierto.data(), Cubierto.size())) + "\n" + Cubierto);
	const std::string Firmado = ConCierreAntiguo(Cuerpo);
	// Without a check (by hand, an older build) a file is taken as it is: no course line, no last line feed.
	const std::string AMano = "mulvo.save.v2\nmodo=1\ndinero=7";
	for (const std::string& T : {Comprobado, "\xEF\xBB\xBF" + Comprobado, ConCrLf(Comprobado), Cuerpo, Firmado, "\xEF\xBB\xBF" + Firmado,
	                             ConCrLf(Firmado), Cuerpo + "hito=1,2,3,4\nhito=5,6,7,8\n", AMano, SinLinea(Comprobado, 1)})
	{
		const PartidaComprobada C = comprobar_partida(T);
		ASSERT_TRUE(C.Valida()) << T;
		// The check and closing lines are the framing's, not lines of the game.
		EXPECT_EQ(C.Lineas.front(), T == AMano ? "modo=1" : "nombre=Mi mundo");
		EXPECT_EQ(C.Lineas.size(), T == AMano ? 2u : T.find("hito") == std::string::npos ? 5u : 7u) << T;
	}
	// Keys are read without regard to case, the check's too.
	std::string Mayusculas = Comprobado;
	Mayusculas.replace(14, 12, "COMPROBACION");
	EXPECT_TRUE(comprobar_partida(Mayusculas).Valida());
}

TEST(TextoDePartidaTest, RefusesWithTheReason)
{
	const std::string Firmado = ConCierreAntiguo(Cuerpo);
	std::string Volteado = Firmado;
	Volteado[20] ^= 0x01;
	std::string Cambiada = Firmado;
	Cambiada.replace(Cambiada.find("modo=2"), 6, "modo=7");
	std::string CambiadaComprobada = Comprobado;
	CambiadaComprobada.replace(CambiadaComprobada.find("modo=2"), 6, "modo=7");
	std::string ClaveRota = Comprobado;
	ClaveRota[16] ^= 0x01; // the first check's key: the second still tells
	const struct { std::string Texto; MotivoDeRechazo Motivo; } Casos[] = {
		{"", MotivoDeRechazo::Vacio},
		{"\n\n  \n", MotivoDeRechazo::Vacio},
		{"hola=1\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save.v1\nmodo=1\n", MotivoDeRechazo::Antiguo},
		{ConCierreAntiguo("mulvo.save.v3\nmodo=1\n"), MotivoDeRechazo::Antiguo},
		// A checked save cut anywhere (right after the tag, inside a check's key), or its last line feed lost.
		{"mulvo.save.v2\n", MotivoDeRechazo::Cortado},
		{"mulvo.save.v2\ncomproba", MotivoDeRechazo::Cortado},
		{Comprobado.substr(0, 40), MotivoDeRechazo::Cortado},
		{"mulvo.save.v2\ncomp\xC3rob", MotivoDeRechazo::Cortado},
		// What is left of a check whose key was damaged is not a file written without one.
		{"mulvo.save.v2\ncompro\xC3" + Comprobado.substr(20), MotivoDeRechazo::Danado},
		{"mulvo.save.v2\ncompr0bacion=6,1\ndinero=1\n", MotivoDeRechazo::Danado},
		{Comprobado.substr(0, Comprobado.find("curso=")), MotivoDeRechazo::Cortado},
		{Comprobado.substr(0, Comprobado.size() - 3), MotivoDeRechazo::Cortado},
		{Comprobado.substr(0, Comprobado.size() - 1), MotivoDeRechazo::Cortado},
		// A checked save with a value changed, a line lost, repeated or added, a check lost and another
		// change, a check that is not a number, or a check line away from the head.
		{CambiadaComprobada, MotivoDeRechazo::Danado},
		{SinLinea(CambiadaComprobada, 1), MotivoDeRechazo::Danado},
		{SinLinea(Comprobado, 2), MotivoDeRechazo::Cortado},
		{ClaveRota, MotivoDeRechazo::Danado},
		{SinLinea(Comprobado, 4), MotivoDeRechazo::Cortado},
		{Comprobado + "dinero=1\n", MotivoDeRechazo::Danado},
		{Comprobado + Comprobado.substr(14), MotivoDeRechazo::Danado},
		{"mulvo.save.v2\ncomprobacion=x\n" + Cuerpo.substr(14), MotivoDeRechazo::Danado},
		{Cuerpo + Comprobado.substr(14, Comprobado.find('\n', 14) - 13), MotivoDeRechazo::Danado},
		// The check answers for the tag: more after it, or another case, in a checked file is damage.
		{"mulvo.save.v2 junk" + Comprobado.substr(13), MotivoDeRechazo::Danado},
		{"MULVO.SAVE.V2" + Comprobado.substr(13), MotivoDeRechazo::Danado},
		// An older save whose closing line does not match, or is not the last line.
		{Firmado.substr(0, Firmado.size() - 3), MotivoDeRechazo::Danado},
		{Volteado, MotivoDeRechazo::Danado},
		{Cambiada, MotivoDeRechazo::Danado},
		{Firmado + "dinero=1\n", MotivoDeRechazo::Danado},
		{Firmado + Cuerpo, MotivoDeRechazo::Danado},
		{Firmado + "\n", MotivoDeRechazo::Danado}, // bytes after the closing line were not signed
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

// Random damage to a checked save never passes unless the lines of the game are still its own;
// damage to an older save passes only with its closing line gone.
TEST(TextoDePartidaTest, RandomDamageNeverPassesUnseen)
{
	const std::string Partida = con_comprobacion(Cuerpo + std::string(200, 'x') + "\nhito=1,2,3,4\n");
	const std::string Firmado = ConCierreAntiguo(Cuerpo + std::string(200, 'x') + "\nhito=1,2,3,4\n");
	std::mt19937 Azar(7);
	int Aceptadas = 0;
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
		const PartidaComprobada C = comprobar_partida(T);
		if (!C.Valida()) continue;
		// Taken only with the same lines of the game; a line of no key the game knows is passed over.
		if (LineasConocidas(C.Lineas, Original) == LineasConocidas(comprobar_partida(Original).Lineas, Original) || (I % 2 && !TieneLineaFin(T))) continue;
		++Aceptadas;
		ADD_FAILURE() << I << ": " << T;
	}
	EXPECT_EQ(Aceptadas, 0);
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
