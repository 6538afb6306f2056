// Names made ahead are handed out only in the context they were made for, each once.
#include "Render/ReservaDeNombres.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
	// A maker as the driver's: fresh names, and what each call asked for.
	uint32 Siguiente = 1;
	std::vector<int32> Llamadas;
	void Hacer(int32 Cuantos, uint32* Nombres)
	{
		Llamadas.push_back(Cuantos);
		for (int32 I = 0; I < Cuantos; ++I) Nombres[I] = Siguiente++;
	}
}

TEST(ReservaDeNombresTest, NamesComeFromTheReserveOfTheirOwnContextOnly)
{
	Llamadas.clear();
	int A = 0, B = 0; // two contexts' keys
	FReservaDeNombres R(Hacer);
	// Empty: each name made at once.
	EXPECT_NE(R.Tomar(&A), 0u);
	EXPECT_EQ(Llamadas, std::vector<int32>({1}));

	// Filled in one call; every name handed out once.
	R.Rellenar(&A, 4);
	std::set<uint32> Vistos;
	for (int32 I = 0; I < 3; ++I) EXPECT_TRUE(Vistos.insert(R.Tomar(&A)).second);
	EXPECT_EQ(Llamadas, std::vector<int32>({1, 4}));
	// Three taken since: topped up in one call to twice that, more than asked for.
	R.Rellenar(&A, 4);
	EXPECT_EQ(Llamadas, std::vector<int32>({1, 4, 5}));
	EXPECT_EQ(R.Num(), 6);

	// Another context's take makes its own and leaves the reserve alone.
	R.Tomar(&B);
	EXPECT_EQ(R.Num(), 6);
	EXPECT_EQ(Llamadas.size(), 4u);
	for (int32 I = 0; I < 6; ++I) EXPECT_TRUE(Vistos.insert(R.Tomar(&A)).second);
	EXPECT_EQ(Llamadas.size(), 4u);
	// Empty again: made at once.
	EXPECT_TRUE(Vistos.insert(R.Tomar(&A)).second);
	EXPECT_EQ(Llamadas.size(), 5u);
	// Seven taken since the last fill: room for fourteen; with none taken since, what is asked, and no fewer kept.
	R.Rellenar(&A, 4);
	EXPECT_EQ(R.Num(), 14);
	R.Rellenar(&A, 4);
	EXPECT_EQ(R.Num(), 14);
	EXPECT_EQ(Llamadas.size(), 6u);

	// Filled for another context, the first one's names are not handed to it; a context gone takes its own with it.
	R.Rellenar(&A, 2);
	R.Rellenar(&B, 2);
	EXPECT_EQ(R.Num(), 2);
	const uint32 DeB = R.Tomar(&B);
	EXPECT_EQ(DeB, Siguiente - 1);
	R.Olvidar(&A);
	EXPECT_EQ(R.Num(), 1);
	R.Olvidar(&B);
	EXPECT_EQ(R.Num(), 0);
}
