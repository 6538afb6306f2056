#include "Vida/sitios_junto_a_la_entrada.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace mulvo::escena;

TEST(SitiosJuntoALaEntrada, SpotsBesideTheEntryStreetsPointNearestTheCentre)
{
	// An entry street along x passing 3,000 south of the centre, and one street that is no entry.
	const std::vector<ViaQueCruza> Calles = {{-50000, -3000, 50000, -3000, 400, 1}, {0, 0, 0, 90000, 400, 0}};
	EXPECT_TRUE(sitios_junto_a_la_entrada(7, 0, Calles, 1000).empty());
	EXPECT_TRUE(sitios_junto_a_la_entrada(7, 3, {}, 1000).empty());
	const std::vector<SitioDeAparcamiento> S = sitios_junto_a_la_entrada(7, 6, Calles, 1000);
	// Two candidates, one each way from (0, -3000): 9,000 along and 2,200 to the left.
	ASSERT_EQ(S.size(), 2u);
	std::set<std::pair<float, float>> Puntos;
	for (const SitioDeAparcamiento& P : S) Puntos.insert({P.X, P.Y});
	EXPECT_EQ(Puntos, (std::set<std::pair<float, float>>{{9000.f, -800.f}, {-9000.f, -5200.f}}));
	EXPECT_NE(S[0].Semilla, S[1].Semilla);
	EXPECT_TRUE(std::fabs(S[0].Rumbo) < 1e-3f || std::fabs(std::fabs(S[0].Rumbo) - 180.f) < 1e-3f);
}

TEST(NombreDePersona, AFirstNameAndASurnameStableBySeedAndSalt)
{
	const std::string A = nombre_de_persona(12345, 0);
	EXPECT_EQ(A, nombre_de_persona(12345, 0));
	EXPECT_NE(A.find(' '), std::string::npos);
	std::set<std::string> Distintos;
	for (int32_t Sal = -3; Sal < 40; ++Sal) Distintos.insert(nombre_de_persona(12345, Sal));
	EXPECT_GT(Distintos.size(), 10u);
}

#include "Vida/interior_del_ayuntamiento.h"

TEST(InteriorDelAyuntamiento, WindowsAreClampedAndTheFirstOneServes)
{
	struct Caso { int32_t Pedidas, Ventanillas; float X; };
	const Caso Casos[] = {{0, 1, 0.f}, {-3, 1, 0.f}, {6, 6, -583.33333f}, {9, 6, -583.33333f}, {2, 2, -350.f}};
	for (const Caso& C : Casos)
	{
		const InteriorDelAyuntamiento I = interior_del_ayuntamiento(C.Pedidas, 5);
		EXPECT_EQ(I.Ventanillas, C.Ventanillas) << C.Pedidas;
		EXPECT_NEAR(I.Ventanilla[0], C.X, 1e-3f) << C.Pedidas;
		EXPECT_FLOAT_EQ(I.Ventanilla[1], 180.f);
		EXPECT_FLOAT_EQ(I.Espera[1], -380.f);
	}
	// 76 boxes besides the windows; the first window has five, each other six with its glass divider.
	const size_t Una = interior_del_ayuntamiento(1, 5).Malla.Posiciones.size(), Dos = interior_del_ayuntamiento(2, 5).Malla.Posiciones.size();
	const size_t PorCaja = (Dos - Una) / 6;
	ASSERT_GT(PorCaja, 0u);
	EXPECT_EQ(Una, 81 * PorCaja);
}
