#include "Core/Crc.h"
#include "Partida/texto_de_partida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	const std::string Cuerpo = "mulvo.save.v2\nnombre=Mi mundo\nmodo=2\ndinero=5000\nretirados=5:3,7:9\n";
}

TEST(TextoDePartidaTest, TheClosingLineCountsAndSignsTheLinesBeforeIt)
{
	const std::string Firmado = firmar_partida(Cuerpo);
	const std::string Esperado = "fin=5," + std::to_string(FCrc::Crc32(Cuerpo.data(), Cuerpo.size())) + "\n";
	EXPECT_EQ(Firmado.substr(Cuerpo.size()), Esperado);
	const PartidaComprobada C = comprobar_partida(Firmado);
	ASSERT_TRUE(C.Valida());
	ASSERT_EQ(C.Lineas.size(), 4u);
	EXPECT_EQ(C.Lineas.front(), "nombre=Mi mundo");
	EXPECT_EQ(C.Lineas.back(), "retirados=5:3,7:9");
	// A byte-order mark before the tag, as the named saves carry, is not signed.
	EXPECT_TRUE(comprobar_partida("\xEF\xBB\xBF" + Firmado).Valida());
}

TEST(TextoDePartidaTest, RefusesWithTheReason)
{
	const std::string Firmado = firmar_partida(Cuerpo);
	std::string Volteado = Firmado;
	Volteado[20] ^= 0x01;
	std::string Cambiada = Firmado;
	Cambiada.replace(Cambiada.find("modo=2"), 6, "modo=7");
	std::string ConMas = Firmado + "dinero=1\n";
	std::string Crlf;
	for (char Ch : Firmado) Crlf += Ch == '\n' ? std::string("\r\n") : std::string(1, Ch);
	const struct { std::string Texto; MotivoDeRechazo Motivo; } Casos[] = {
		{"", MotivoDeRechazo::Vacio},
		{"\n\n  \n", MotivoDeRechazo::Vacio},
		{"hola=1\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save\n", MotivoDeRechazo::Ajeno},
		{"mulvo.save.v1\nmodo=1\n", MotivoDeRechazo::Antiguo},
		{firmar_partida("mulvo.save.v3\nmodo=1\n"), MotivoDeRechazo::Antiguo},
		{Cuerpo, MotivoDeRechazo::Cortado},
		{Firmado.substr(0, Cuerpo.size() + 2), MotivoDeRechazo::Cortado},
		{Firmado.substr(0, Firmado.size() - 3), MotivoDeRechazo::Danado},
		{Volteado, MotivoDeRechazo::Danado},
		{Cambiada, MotivoDeRechazo::Danado},
		{ConMas, MotivoDeRechazo::Cortado},
		{Firmado + "\n", MotivoDeRechazo::Danado}, // bytes after the closing line were not signed
		{Crlf, MotivoDeRechazo::Ninguno}, // an editor's CR LF reads as LF
		{"MULVO.SAVE.V2x\n", MotivoDeRechazo::Cortado},
	};
	for (const auto& Caso : Casos)
	{
		const PartidaComprobada C = comprobar_partida(Caso.Texto);
		EXPECT_EQ(C.Motivo, Caso.Motivo) << Caso.Texto;
		if (!C.Valida()) { EXPECT_TRUE(C.Lineas.empty()); }
	}
	// A tag with a 14th character and the tag in capitals are saves; re-signing makes them valid.
	EXPECT_TRUE(comprobar_partida(firmar_partida("mulvo.save.v23\nmodo=1\n")).Valida());
	EXPECT_TRUE(comprobar_partida(firmar_partida("MULVO.SAVE.V2\nmodo=1\n")).Valida());
	EXPECT_STREQ(texto_del_rechazo(MotivoDeRechazo::Cortado), "el fichero esta cortado");
}

TEST(TextoDePartidaTest, RandomDamageNeverPasses)
{
	const std::string Firmado = firmar_partida(Cuerpo + std::string(200, 'x') + "\n");
	std::mt19937 Azar(7);
	int Aceptadas = 0;
	for (int I = 0; I < 3000; ++I)
	{
		std::string T = Firmado;
		switch (I % 4)
		{
		case 0: T.resize(Azar() % T.size()); break;
		case 1: T[Azar() % T.size()] ^= char(1 + Azar() % 255); break;
		case 2: T.insert(Azar() % T.size(), 1, char(Azar() % 256)); break;
		case 3: T.erase(Azar() % T.size(), 1 + Azar() % 20); break;
		}
		// Only the closing line feed may go: nothing of the content is lost with it.
		const bool bMismo = T == Firmado || T + "\n" == Firmado;
		if (comprobar_partida(T).Valida() && !bMismo) { ++Aceptadas; ADD_FAILURE() << I << ": " << T; }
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
