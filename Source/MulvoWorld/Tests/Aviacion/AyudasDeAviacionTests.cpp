/*
 * Checks two functions that depend on their arguments alone: the helicopter model for a role and
 * year, where an empty name means none, and the heading of a jump run.
 */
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
	                      {1, 1979, ""},      {2, 1977, "ar360"}, {2, 1976, "milano_216"}, {2, 1967, "milano_216"}, {2, 1966, ""},
	                      {3, 1967, "milano_216"}, {3, 1966, ""}, {4, 2000, ""}, {255, 2000, ""}};
	for (const Caso& C : Casos) EXPECT_EQ(aviacion::modelo_de_helicoptero_para_mision(uint8_t(C.Rol), C.Anio), C.Modelo) << C.Rol << " " << C.Anio;
	for (int Rol = 0; Rol < 4; ++Rol) EXPECT_EQ(aviacion::modelo_de_helicoptero_para_mision(uint8_t(Rol), 1960), "");
}

TEST(AyudasDeAviacionTest, JumpRunHeading)
{
	// From 3334 to 6666, on either side of zero, the heading is 270. The extremes guard the
	// arithmetic: Minimo has no positive counterpart, and Maximo / 90 + 1 is the first value whose
	// product with 90 overflows.
	const int64_t Minimo = std::numeric_limits<int64_t>::min(), Maximo = std::numeric_limits<int64_t>::max();
	struct Caso { int64_t A; double Rumbo; };
	const Caso Casos[] = {{0, 90},    {3333, 90}, {3334, 270}, {-3334, 270}, {6666, 270}, {-6666, 270},
	                      {6667, 90}, {-6667, 90}, {Minimo, 90}, {Maximo, 90}, {Maximo / 90 + 1, 90}};
	for (const Caso& C : Casos) EXPECT_EQ(rumbo_de_salto(C.A), C.Rumbo) << C.A;
}
