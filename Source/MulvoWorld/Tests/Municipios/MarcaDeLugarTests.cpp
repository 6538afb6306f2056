// The home village's place record.
#include "Terreno/municipio.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(MarcaDeLugar, CellsRoundDownAndKeysAreShifted)
{
	struct Caso
	{
		int64_t X, Celda;
	};
	// The cell is X divided by 1,000,000 and rounded towards minus infinity: -1 and -1000000 both
	// fall in cell -1, and -1000001 in -2. Division that truncates would put -1 in cell 0.
	for (const Caso& C : {Caso{0, 0}, Caso{999999, 0}, Caso{-1, -1}, Caso{-1000000, -1}, Caso{-1000001, -2}, Caso{2500000, 2}})
	{
		MarcaDeLugar M;
		marca_de_lugar(M, C.X, -C.X, 5, 6, "El pueblo");
		EXPECT_EQ(M.Municipio.NodoX, C.Celda) << C.X;
		EXPECT_EQ(M.Municipio.ZonaX, C.Celda + (int64_t(1) << 40));
		EXPECT_EQ(M.Municipio.Radio, 7);
		EXPECT_EQ(M.Municipio.Nombre, "El pueblo");
		EXPECT_EQ(M.X, C.X);
		EXPECT_EQ(M.Y, -C.X);
		EXPECT_EQ(M.Valor, 6u);
	}
}
