#include "Municipios/medidas_del_municipio.h"
#include "plan_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace mulvo::escena;
using prueba::solar;

TEST(RadioConstruidoTest, LargestRingOfTheBuiltPlots)
{
	struct Caso { std::vector<SolarDelPlan> Solares; std::vector<uint8_t> Ocupacion; int64_t Radio; };
	const Caso Casos[] = {
		{{solar(0, 0)}, {1}, 100000},
		{{solar(-3, 2), solar(1, 1)}, {2, 1}, 400000},
		{{solar(1, 1), solar(-3, 2)}, {1, 1}, 400000},
		{{solar(0, 0), solar(-5, 4)}, {3, 0}, 100000},   // empty plots do not count
		{{solar(0, 0)}, {0}, 0},
		{{}, {}, 0},
	};
	for (const Caso& C : Casos)
	{
		PlanMunicipal P;
		P.Solares = C.Solares;
		EstadoMunicipio E;
		E.Ocupacion = C.Ocupacion;
		EXPECT_EQ(radio_construido(P, E), C.Radio);
	}
}

TEST(EntradaTest, FirstDirectionOnLandFacingTheCentre)
{
	Municipio M;
	M.NodoX = 10;
	M.NodoY = -4;
	PlanMunicipal P;
	P.Solares = {solar(0, 0), solar(2, -1)};
	EstadoMunicipio E;
	E.Ocupacion = {1, 1};   // built radius 300 m
	const int64_t CX = 10000000, CY = -4000000, D = 300000 + 1500 * 1000;

	// Land only on the nodes named.
	auto Relieve = [](std::set<std::pair<int64_t, int64_t>> Tierra) {
		RelieveDeLaRegion R;
		R.AlturaDeNodo = [Tierra](int64_t X, int64_t Y) -> int64_t { return Tierra.count({X, Y}) ? 120 : -30; };
		return R;
	};

	const EntradaDelMunicipio Mar = entrada_del_municipio(M, P, E, 1500, Relieve({}));
	EXPECT_EQ(Mar.X, CX);
	EXPECT_EQ(Mar.Y, CY - D);
	EXPECT_EQ(Mar.Rumbo, 90.0);

	// i = 2 lies on the +x side and faces -x; i = 0 is at sea.
	const EntradaDelMunicipio Este = entrada_del_municipio(M, P, E, 1500, Relieve({{11, -4}}));
	EXPECT_EQ(Este.X, CX + D);
	EXPECT_EQ(Este.Y, CY);
	EXPECT_EQ(Este.Rumbo, 180.0);

	// The -y side wins when it is on land (its node lies below the centre's: floor of -5.8 km).
	const EntradaDelMunicipio Sur = entrada_del_municipio(M, P, E, 1500, Relieve({{10, -6}, {11, -4}}));
	EXPECT_EQ(Sur.Y, CY - D);
	EXPECT_EQ(Sur.Rumbo, 90.0);

	// The diagonal i = 1 (south-east), heading 135.
	const EntradaDelMunicipio Diagonal = entrada_del_municipio(M, P, E, 1500, Relieve({{11, -6}}));
	EXPECT_EQ(Diagonal.Rumbo, 135.0);
	EXPECT_EQ(Diagonal.X, CX + int64_t(std::trunc(std::cos(-std::numbers::pi / 4) * double(D))));
}
