// mulvo.Cronica over the game mode's copy of the course record, run through the console as a tester types it.
#include "Console/ConsoleManager.h"
#include "Escena/comandos_del_modo.h"
#include "mundo_de_prueba.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	FString Cronica(UWorld* Mundo)
	{
		IConsoleManager& C = IConsoleManager::Get();
		if (!C.FindConsoleObject("mulvo.Cronica"))
			for (const mulvo::consola::FFilaDeComando& F : mulvo::consola::ComandosDelModoDeJuego())
				if (std::strcmp(F.Nombre, "mulvo.Cronica") == 0) mulvo::consola::RegistrarTabla({&F, 1});
		FStringOutputDevice Salida;
		EXPECT_TRUE(C.ProcessUserConsoleInput("mulvo.Cronica", Salida, Mundo));
		return Salida.Texto;
	}
}

TEST(Cronica, ListsTheCourseEventsFromTodayToTwoWeeksOn)
{
	MundoDePrueba M;
	M.Modo->RegistroDelCurso = {12345, 0, {}}; // as after "mulvo.Curso 12345"
	M.Modo->Dia = 0;
	EXPECT_EQ(std::string(Cronica(M.Mundo).Utf8()),
	          "Cronica: dia 5, tipo 2\nCronica: dia 6, tipo 2\nCronica: dia 14, tipo 2\nCronica: 3 sucesos hasta el dia 14\n");
	M.Modo->Dia = 30;
	EXPECT_EQ(std::string(Cronica(M.Mundo).Utf8()), "Cronica: dia 44, tipo 2\nCronica: 7 sucesos hasta el dia 44\n");
	// The farthest day the console takes: the course stops at its hundredth year, and nothing lies ahead of today.
	M.Modo->Dia = 2147483647;
	const std::string Lejos = Cronica(M.Mundo).Utf8();
	EXPECT_NE(Lejos.find(" sucesos hasta el dia 36524\n"), std::string::npos) << Lejos;
	EXPECT_EQ(Lejos.find("Cronica: dia "), std::string::npos);
	// Without a world nothing is written.
	EXPECT_EQ(std::string(Cronica(nullptr).Utf8()), "");
}
