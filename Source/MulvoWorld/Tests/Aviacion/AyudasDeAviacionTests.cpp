#include "Aviacion/ayudas_de_aviacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace mulvo::escena;

TEST(AyudasDeAviacionTest, HelicopterOfRoleAndYear)
{
	struct Caso { int Rol; int32_t Anio; const char* Modelo; };
	const Caso Casos[] = {{0, 1997, "ep138"}, {0, 1996, "bk115"}, {0, 1986, "bk115"}, {0, 1985, ""},  {1, 1980, "super_lince"},
	                      {1, 1979, ""},      {2, 1977, "ar360"}, {2, 1976, "milano_216"}, {2, 1970, "milano_216"}, {3, 1967, "milano_216"},
	                      {3, 1966, ""},      {4, 2000, ""},      {255, 2000, ""}};
	for (const Caso& C : Casos) EXPECT_EQ(modelo_de_helicoptero(uint8_t(C.Rol), C.Anio), C.Modelo) << C.Rol << " " << C.Anio;
	for (int Rol = 0; Rol < 4; ++Rol) EXPECT_EQ(modelo_de_helicoptero(uint8_t(Rol), 1960), "");
}

TEST(AyudasDeAviacionTest, JumpRunHeading)
{
	const int64_t Minimo = std::numeric_limits<int64_t>::min(), Maximo = std::numeric_limits<int64_t>::max();
	struct Caso { int64_t A; double Rumbo; };
	const Caso Casos[] = {{0, 90},    {3333, 90}, {3334, 270}, {-3334, 270}, {6666, 270}, {-6666, 270},
	                      {6667, 90}, {-6667, 90}, {Minimo, 90}, {Maximo, 90}, {Maximo / 90 + 1, 90}};
	for (const Caso& C : Casos) EXPECT_EQ(rumbo_de_salto(C.A), C.Rumbo) << C.A;
}

TEST(AyudasDeAviacionTest, SeatRows)
{
	DisposicionDeCabina C{30, 0.1, 0.2, 40, 0.8, 0};
	const auto Filas = filas_de_asientos(C, 10);
	ASSERT_FALSE(Filas.empty());
	EXPECT_LT(Filas.size(), 40u);
	EXPECT_DOUBLE_EQ(Filas[0], 10 - (0.1 * 30 + 2.5));
	for (size_t I = 1; I < Filas.size(); ++I) EXPECT_NEAR(Filas[I - 1] - Filas[I], 0.8, 1e-12);
	for (double X : Filas) EXPECT_LE((10 - X) / 30, 1 - 0.85 * 0.2 + 1e-12);
	// One more row would have crossed the limit.
	EXPECT_GT((10 - Filas.back() + 0.8) / 30, 1 - 0.85 * 0.2);

	C.Avioneta = 1;
	EXPECT_DOUBLE_EQ(filas_de_asientos(C, 0)[0], -(3 + 0.3));
	// A first row already past the limit, and a cabin without length, seat no one.
	C.FraccionDeCola = 1.1;
	EXPECT_TRUE(filas_de_asientos(C, 0).empty());
	C = {0, 0.1, 0.2, 4, 0.8, 1};
	EXPECT_TRUE(filas_de_asientos(C, 0).empty());
}
