/*
 * Checks the key, population, distance and extent of a town, and the range of the uniform draw.
 * Towns are built from their zone indices and size class, then single fields are changed to show
 * which results depend on them. Positions are in millimetres, with the centre at the node index
 * times 1,000,000.
 */
#include "Geo/azar.h"
#include "Terreno/municipio.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(MunicipioTest, KeyAndPopulationDependOnTheZoneOnly)
{
	Municipio A = prueba::municipio_de_prueba(3, -7, 1, 0);
	Municipio B = A;
	B.NodoX += 5;
	B.Nombre = "Otro";
	B.Tipo = 4;
	EXPECT_EQ(clave_de_municipio(A), clave_de_municipio(B));
	EXPECT_EQ(A.Poblacion(), B.Poblacion());
	Municipio C = A;
	C.ZonaY = -6;
	EXPECT_NE(clave_de_municipio(A), clave_de_municipio(C));
	// The key is one mixing step of the zone indices.
	EXPECT_EQ(clave_de_municipio(A), mezcla64((uint64_t(-7) * 0xD1B54A32D192ED03ull) ^ (3ull * 0x9E3779B97F4A7C15ull)));
}

TEST(MunicipioTest, PopulationStaysWithinItsClassBounds)
{
	struct Caso { int64_t Clase; double Lo, Hi; };
	const Caso Casos[] = {{-2, 300, 1500}, {0, 300, 1500}, {1, 1500, 8000}, {2, 8000, 40000}, {3, 40000, 200000}, {9, 40000, 200000}};
	for (const Caso& C : Casos)
	{
		for (int64_t Z = 0; Z < 200; ++Z)
		{
			Municipio M = prueba::municipio_de_prueba(Z, -Z, C.Clase, 0);
			const double P = M.Poblacion();
			ASSERT_GE(P, C.Lo) << C.Clase << " " << Z;
			// The upper bound has a tiny relative slack for rounding; the lower bound has none.
			ASSERT_LE(P, C.Hi * (1 + 1e-12)) << C.Clase << " " << Z;
		}
	}
	// Out-of-range classes take the bounds of the nearest class.
	Municipio Bajo = prueba::municipio_de_prueba(5, 5, -1, 0), Cero = Bajo;
	Cero.Clase = 0;
	EXPECT_EQ(Bajo.Poblacion(), Cero.Poblacion());
}

TEST(MunicipioTest, DistanceToTheCentre)
{
	Municipio M;
	M.NodoX = -2;
	M.NodoY = 3;
	EXPECT_DOUBLE_EQ(M.DistanciaAlCentro(-2000000, 3000000), 0.0);
	// Offsets of 3000 and -4000 make a 3-4-5 triangle, so the distance is exactly 5000.
	EXPECT_DOUBLE_EQ(M.DistanciaAlCentro(-2000000 + 3000, 3000000 - 4000), 5000.0);
}

TEST(AzarTest, UniformDrawStaysWithinZeroAndOne)
{
	for (uint64_t X = 0; X < 1000; ++X)
	{
		const double U = azar_uniforme(X);
		ASSERT_GE(U, 0.0);
		ASSERT_LE(U, 1.0);
	}
}

TEST(MunicipioTest, ContainsWithinSixHundredMetresAndAHundredPerSizeClass)
{
	Municipio M = prueba::municipio_de_prueba(3, -7, 0, 0);
	M.NodoX = 12;
	M.NodoY = -4;
	const int64_t X = 12000000, Y = -4000000;
	EXPECT_TRUE(M.Contiene(X + 600000, Y));
	EXPECT_FALSE(M.Contiene(X + 600001, Y));
	EXPECT_TRUE(M.Contiene(X - 360000, Y + 480000)); // 600 m on a slant
	M.Clase = 3;
	// Class 3 adds 3 x 100 m to the 600 m, so the limit is 900,000 mm, and a point exactly on it
	// still belongs to the town.
	EXPECT_TRUE(M.Contiene(X, Y - 900000));
	EXPECT_FALSE(M.Contiene(X, Y - 900001));
}
