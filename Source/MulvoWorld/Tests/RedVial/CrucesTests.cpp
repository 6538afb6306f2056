#include "RedVial/cruces_de_ejes.h"
#include "Geo/mezcla.h"
#include "RedVial/red_de_tramos.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::Eje;

TEST(CrucesDeEjesTest, EndsJoinWithin500)
{
	struct Caso { int64_t Hueco; std::size_t Cruces; };
	for (const Caso C : {Caso{500, 3}, Caso{501, 4}})
	{
		const std::vector<EjeVia> Ejes = {Eje(-100000, 0, 0, 0, 2), Eje(C.Hueco, 0, C.Hueco, 100000, 2)};
		EXPECT_EQ(cruces_de_ejes(Ejes, 500).size(), C.Cruces) << C.Hueco;
	}
	// An end within reach of two junctions joins the older one; the point never moves.
	const std::vector<EjeVia> Ejes = {Eje(0, 0, 0, 100000, 2), Eje(800, 0, 800, -100000, 2), Eje(400, 0, 400, 50000, 2)};
	const std::vector<CruceDeEjes> Cruces = cruces_de_ejes(Ejes, 500);
	ASSERT_EQ(Cruces.size(), 5u);
	ASSERT_EQ(Cruces[0].Brazos.size(), 2u);
	EXPECT_EQ(Cruces[0].Brazos[1].Eje, 2);
	EXPECT_TRUE(Cruces[0].Brazos[1].EnElInicio);
	EXPECT_EQ(Cruces[0].X, 0.0);
	EXPECT_EQ(Cruces[0].Brazos[0].DirY, 1.0);
	EXPECT_EQ(Cruces[1].Brazos[0].DirY, -1.0); // second end: pointing back along the axis
	// An axis under 1 mm long makes no arms.
	EXPECT_TRUE(cruces_de_ejes({Eje(5, 5, 5, 5, 1)}, 500).empty());
}

TEST(CrucesDeEjesTest, MotorwayPairNeedsDotBelowMinus07)
{
	const std::vector<EjeVia> Ejes = {Eje(0, 0, 1, 0, 0), Eje(0, 0, 1, 0, 0), Eje(0, 0, 1, 0, 2)};
	const auto Cruce = [](double BX, double BY)
	{
		CruceDeEjes C;
		C.Brazos = {{0, true, 1.0, 0.0, 12000, 1e6, 0}, {1, true, BX, BY, 12000, 1e6, 0}, {2, true, 0.0, 1.0, 4000, 1e6, 0}};
		return C;
	};
	struct Caso { double BX, BY; std::size_t P, Q; };
	const Caso Casos[] = {{-0.7, 0.71414284285428498, 3, 3}, {-0.70000001, 0.714142833, 0, 1}, {-1.0, 0.0, 0, 1}};
	for (const Caso& C : Casos)
	{
		const auto [P, Q] = par_principal_del_cruce(Cruce(C.BX, C.BY), Ejes);
		EXPECT_EQ(P, C.P) << C.BX;
		EXPECT_EQ(Q, C.Q) << C.BX;
	}
	// Two arms are never a junction with a main pair, and the other road must not be a motorway pair.
	CruceDeEjes Dos = Cruce(-1.0, 0.0);
	Dos.Brazos.pop_back();
	EXPECT_EQ(par_principal_del_cruce(Dos, Ejes).first, 2u);
	const std::vector<EjeVia> SinAutopista = {Eje(0, 0, 1, 0, 1), Eje(0, 0, 1, 0, 0), Eje(0, 0, 1, 0, 0)};
	EXPECT_EQ(par_principal_del_cruce(Cruce(-1.0, 0.0), SinAutopista).first, 3u);
}

namespace
{
	// A motorway through a shared junction at the origin, met by a road from the north.
	std::vector<EjeVia> Nudo(int64_t LargoAutopista, const EjeVia& Norte, uint8_t Variante = 0)
	{
		return {Eje(-LargoAutopista, 0, 0, 0, 0, 0x1000, Variante), Eje(0, 0, 875000, 0, 0, 0x2000, Variante), Norte};
	}

	std::vector<EjeVia> Ramales(const std::vector<EjeVia>& Ejes)
	{
		std::vector<EjeVia> R = enlazar_ejes(Ejes, 500);
		R.erase(R.begin(), R.begin() + std::ptrdiff_t(Ejes.size()));
		return R;
	}
}

TEST(EnlazarEjesTest, DiamondRampsWhereARoadMeetsAMotorway)
{
	const std::vector<EjeVia> Ejes = Nudo(875000, Eje(0, 0, 0, 500000, 1));
	const std::vector<EjeVia> R = Ramales(Ejes);
	ASSERT_EQ(R.size(), 2u);
	// The arm list is: west motorway (0), east motorway (1), north road (2); v = -1.
	EXPECT_EQ(R[0].X0, -350000);
	EXPECT_EQ(R[0].Y0, 15750);
	EXPECT_EQ(R[0].X1, 0);
	EXPECT_EQ(R[0].Y1, 70000);
	EXPECT_EQ(R[0].Clave, 0x1000u ^ (16u * 2 + 0 + 23130u));
	EXPECT_EQ(R[1].X0, 350000);
	EXPECT_EQ(R[1].Y0, 15750);
	EXPECT_EQ(R[1].Clave, 0x2000u ^ (16u * 2 + 2 + 23130u));
	for (const EjeVia& Ramal : R)
	{
		EXPECT_EQ(Ramal.Clase, 6);
		EXPECT_EQ(Ramal.SemiAncho, 3750);
		EXPECT_FALSE(Ramal.Peaje);
		EXPECT_EQ(Ramal.Provincia, -1);
	}
	// A toll motorway's ramps are toll ramps.
	for (const EjeVia& Ramal : Ramales(Nudo(875000, Eje(0, 0, 0, 500000, 1), 1))) EXPECT_TRUE(Ramal.Peaje);
	// The road crossing on both sides gets four.
	std::vector<EjeVia> Cruzada = Nudo(875000, Eje(0, 0, 0, 500000, 1));
	Cruzada.push_back(Eje(0, -500000, 0, 0, 1));
	EXPECT_EQ(Ramales(Cruzada).size(), 4u);
}

TEST(EnlazarEjesTest, RampLimits)
{
	struct Caso { const char* Que; std::vector<EjeVia> Ejes; std::size_t Ramales; };
	const Caso Casos[] = {
		{"short motorway arm on one side", Nudo(874999, Eje(0, 0, 0, 500000, 1)), 1},
		{"crossing arm of 140,000", Nudo(875000, Eje(0, 0, 0, 140000, 1)), 0},
		{"crossing arm of 140,001", Nudo(875000, Eje(0, 0, 0, 140001, 1)), 2},
		{"nearly parallel arm", Nudo(875000, Eje(0, 0, 500000, 99900, 1)), 0}, // |c| just under 0.2
		{"arm just steep enough", Nudo(875000, Eje(0, 0, 500000, 102100, 1)), 2}, // |c| just over 0.2
		{"motorway meeting a short motorway", Nudo(875000, Eje(0, 0, 0, 874999, 0)), 0},
	};
	for (const Caso& C : Casos) EXPECT_EQ(Ramales(C.Ejes).size(), C.Ramales) << C.Que;

	// Motorway to motorway: the ramp runs carriageway edge to edge 350 m out on both.
	const std::vector<EjeVia> R = Ramales(Nudo(875000, Eje(0, 0, 0, 875000, 0)));
	ASSERT_EQ(R.size(), 2u);
	EXPECT_EQ(R[0].X1, -15750);
	EXPECT_EQ(R[0].Y1, 350000);
	EXPECT_EQ(R[1].X1, 15750);

	// A ramp whose line would cut through another axis is not made.
	std::vector<EjeVia> Cortado = Nudo(875000, Eje(0, 0, 0, 500000, 1));
	Cortado.push_back(Eje(150000, 20000, 150000, 60000, 4));
	const std::vector<EjeVia> Quedan = Ramales(Cortado);
	ASSERT_EQ(Quedan.size(), 1u);
	EXPECT_EQ(Quedan[0].X0, -350000);
}

namespace
{
	// A long motorway whose kilometre points put its only middle site at t = 0.5.
	EjeVia AutopistaConSitioEnMedio(int64_t Largo, uint8_t Variante, uint64_t Id)
	{
		EjeVia E = Eje(0, 0, Largo, 0, 0, 77, Variante);
		E.IdDeCarretera = Id;
		const int64_t Fase = int64_t(splitmix64(Id ^ 0xa5e0) % 40000);
		E.PkInicial = Fase - 500000;
		E.PkFinal = E.PkInicial + 1000000;
		return E;
	}

	std::vector<AreaDeServicio> Sitios(const std::vector<EjeVia>& Ejes, std::size_t I = 0)
	{
		std::vector<AreaDeServicio> S;
		RedDeTramos{Ejes}.PuntosEnTramoLargo(I, S);
		return S;
	}

	uint64_t IdConPareo(bool Pareada)
	{
		uint64_t Id = 1;
		while ((splitmix64(Id ^ 0xa5ea) % 3 != 0) != Pareada) ++Id;
		return Id;
	}
}

TEST(ServiceAreaSitesTest, AxisLengthAndTollMiddle)
{
	const uint64_t Id = IdConPareo(false);
	struct Caso { int64_t Largo; uint8_t Variante; std::size_t Sitios; };
	const Caso Casos[] = {{6240999, 0, 0}, {6241000, 0, 1}, {6241000, 1, 0}, {6241000, 2, 1}};
	for (const Caso& C : Casos) EXPECT_EQ(Sitios({AutopistaConSitioEnMedio(C.Largo, C.Variante, Id)}).size(), C.Sitios) << C.Largo;

	const EjeVia E = AutopistaConSitioEnMedio(6241000, 0, Id);
	const AreaDeServicio A = Sitios({E})[0];
	EXPECT_EQ(A.Fraccion, 0.5);
	EXPECT_EQ(A.X, 3120500.0);
	EXPECT_EQ(A.CostadoY, 1.0);
	EXPECT_EQ(A.CarrilExterior, 1750.0 * 3 + 1000.0 + 1500.0);
	EXPECT_EQ(A.Clave, splitmix64((uint64_t(std::llround(A.PuntoKilometrico)) * GoldenGamma) ^ Id ^ 0xa5e1));
	// A bridge or another road beside the site removes it.
	EjeVia ConPuente = E;
	ConPuente.Puentes.push_back({3120500.0 + 949999.0, 0, 0, 30000.0, 0, 1, false, "Rio Sil"});
	EXPECT_TRUE(Sitios({ConPuente}).empty());
	ConPuente.Puentes[0].X += 1.0;
	EXPECT_EQ(Sitios({ConPuente}).size(), 1u);
	EXPECT_TRUE(Sitios({E, Eje(3120500, 80000, 3120500, 200000, 4)}).empty());
	EXPECT_EQ(Sitios({E, Eje(3120500, 170000, 3120500, 200000, 4)}).size(), 1u);
	// Ramps and service-area ramps never carry sites, nor do other kinds.
	EjeVia Ramal = E;
	Ramal.RamalDeArea = true;
	EXPECT_TRUE(Sitios({Ramal}).empty());
	EXPECT_TRUE(Sitios({Eje(0, 0, 6241000, 0, 1)}).empty());
}

TEST(ServiceAreaSitesTest, KilometrePoints)
{
	// An axis of no numbered road counts from a base kilometre of 0 to 319 drawn from its key.
	EjeVia E = Eje(0, 0, 3000000, 4000000, 2, (uint64_t(319) << 20) | 0xfffff);
	EXPECT_EQ(E.PuntoKilometrico(0), 319000.0);
	EXPECT_EQ(E.PuntoKilometrico(1), 319000.0 + 5000.0);
	E.Clave = uint64_t(320 + 7) << 20;
	EXPECT_EQ(E.PuntoKilometrico(0.5), 7000.0 + 2500.0);
	E.IdDeCarretera = 9;
	E.PkInicial = 1000;
	E.PkFinal = 500;
	EXPECT_EQ(E.PuntoKilometrico(0.5), 750.0);
}

TEST(ServiceAreaSitesTest, PairedOrStaggeredSides)
{
	for (const bool Pareada : {true, false})
	{
		EjeVia E = Eje(0, 0, 100000000, 0, 0, 5);
		E.IdDeCarretera = IdConPareo(Pareada);
		E.PkFinal = 100000;
		const std::vector<AreaDeServicio> S = Sitios({E});
		const double Fase = double(splitmix64(E.IdDeCarretera ^ 0xa5e0) % 40000);
		int Mas = 0, Menos = 0;
		for (const AreaDeServicio& A : S)
		{
			const double Base = A.Lado > 0 || Pareada ? Fase : std::fmod(Fase + 20000.0, 40000.0);
			EXPECT_EQ(std::fmod(A.PuntoKilometrico - Base, 40000.0), 0.0);
			EXPECT_GE(A.PuntoKilometrico, 3120.0);
			EXPECT_LE(A.PuntoKilometrico, 100000.0 - 3120.0);
			EXPECT_EQ(A.Pareada, Pareada ? 1 : 0);
			(A.Lado > 0 ? Mas : Menos)++;
			EXPECT_EQ(A.AvanceX, double(A.Lado));
		}
		EXPECT_GE(Mas, 2);
		EXPECT_GE(Menos, 2);
	}
	// The entry and exit ramp of each site, entry first, in the site's local frame.
	EjeVia E = AutopistaConSitioEnMedio(6241000, 0, IdConPareo(false));
	E.Z0 = 0;
	E.Z1 = 6241000;
	std::vector<EjeVia> Rampas;
	RedDeTramos{{E}}.AnadirRamalesDeAreas(Rampas);
	ASSERT_EQ(Rampas.size(), 2u);
	EXPECT_EQ(Rampas[0].X0, 3120500 - 370000);
	EXPECT_EQ(Rampas[0].Y0, 12000 + 3750);
	EXPECT_EQ(Rampas[0].Z0, 3120500 - 370000);
	EXPECT_EQ(Rampas[1].X1, 3120500 + 370000);
	EXPECT_EQ(Rampas[1].Y0, 12000 + 42000);
	EXPECT_TRUE(Rampas[0].RamalDeArea);
	EXPECT_NE(Rampas[0].Clave, Rampas[1].Clave);
}
