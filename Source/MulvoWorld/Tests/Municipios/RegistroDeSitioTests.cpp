#include "Terreno/registro_de_sitio.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	Municipio pueblo(int64_t Zona, int64_t NodoX, int64_t Clase, int64_t Radio)
	{
		return {Zona, 7, NodoX, 0, Clase, 0, Radio, "", 0};
	}

	// Distance of (x, y) from the straight through (ax, ay) and (bx, by), signed by side.
	double lado(double X, double Y, double AX, double AY, double BX, double BY)
	{
		return ((BX - AX) * (Y - AY) - (BY - AY) * (X - AX)) / std::hypot(BX - AX, BY - AY);
	}
}

TEST(RegistroDeSitioTest, PairHashIgnoresOrder)
{
	EXPECT_EQ(firma_de_pareja(1, 2), firma_de_pareja(2, 1));
	EXPECT_NE(firma_de_pareja(1, 2), firma_de_pareja(1, 3));
}

TEST(RegistroDeSitioTest, LinesBetweenTownsByClassAndHash)
{
	int32_t Principales = 0, Menores = 0;
	for (int64_t Z = 0; Z < 60; ++Z)
	{
		// Two cities 30 km apart.
		const Municipio Q = pueblo(Z, 0, 3, 6), S = pueblo(Z + 1, 30, 3, 6);
		const uint64_t C = firma_de_pareja(clave_de_municipio(Q), clave_de_municipio(S));
		const std::optional<EnlaceDeSitio> E = enlace_entre_pueblos(Q, S, false);
		ASSERT_EQ(E.has_value(), C % 3 == 0 || C % 10 < 4) << Z;
		EXPECT_EQ(enlace_entre_pueblos(Q, S, true).has_value(), C % 3 == 0);
		// Villages never get a line; a pair with a village and a town only a minor one.
		EXPECT_FALSE(enlace_entre_pueblos(pueblo(Z, 0, 0, 2), pueblo(Z + 1, 30, 3, 6), false).has_value());
		const std::optional<EnlaceDeSitio> Menor = enlace_entre_pueblos(pueblo(Z, 0, 1, 6), pueblo(Z + 1, 30, 3, 6), false);
		if (Menor) { EXPECT_EQ(Menor->Principal, 0); }
		// Reach circles closer than 2 km: no line whatever the hash.
		EXPECT_FALSE(enlace_entre_pueblos(pueblo(Z, 0, 3, 6), pueblo(Z + 1, 4, 3, 6), false).has_value());
		if (!E) continue;
		EXPECT_EQ(E->Firma, C);
		EXPECT_EQ(E->Principal, C % 3 == 0 ? 1 : 0);
		(E->Principal ? Principales : Menores) += 1;
		// Both ends stand the same 0.7 to 1.6 km off the straight between the centres, 1.1 km in from them.
		const double A = lado(E->X0, E->Y0, 0, 0, 30e6, 0), B = lado(E->X1, E->Y1, 0, 0, 30e6, 0);
		EXPECT_DOUBLE_EQ(A, B);
		EXPECT_GE(std::abs(A), 700000.0);
		EXPECT_LE(std::abs(A), 1599000.0);
		EXPECT_DOUBLE_EQ(E->X0, 1100000.0);
		EXPECT_DOUBLE_EQ(E->X1, 30e6 - 1100000.0);
	}
	EXPECT_GT(Principales, 0);
	EXPECT_GT(Menores, 0);
}

TEST(RegistroDeSitioTest, RecordOfAZone)
{
	const RegistroDeSitio R = registro_de_sitio(20 * 32e6 + 16e6, 21 * 32e6 + 16e6);
	EXPECT_FALSE(R.Pueblos.empty());
	EXPECT_LE(R.Pueblos.size(), 25u);
	EXPECT_EQ(registro_de_sitio(20 * 32e6 + 1, 21 * 32e6 + 31999999), R);
	EXPECT_NE(registro_de_sitio(-5 * 32e6, 21 * 32e6), R);
	for (const EnlaceDeSitio& E : R.Enlaces) EXPECT_GT(std::hypot(E.X1 - E.X0, E.Y1 - E.Y0), 0.0);
}
