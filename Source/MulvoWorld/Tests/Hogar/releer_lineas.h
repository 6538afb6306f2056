#pragma once
// Offers each line of a block of save lines to a reader, which must take it.
#include "Partida/texto_de_partida.h"

#include <gtest/gtest.h>

#include <string>

template <typename F> void Releer(const std::string& Lineas, F&& Lector)
{
	size_t I = 0;
	while (I < Lineas.size())
	{
		const size_t Fin = Lineas.find('\n', I);
		ASSERT_NE(Fin, std::string::npos) << "every line ends in a line feed";
		std::string_view K, V;
		ASSERT_TRUE(mulvo::escena::partir_linea(std::string_view(Lineas).substr(I, Fin - I), K, V));
		EXPECT_TRUE(Lector(K, V)) << Lineas.substr(I, Fin - I);
		I = Fin + 1;
	}
}
