// The town extension: its site, its schedule, the plot beside a road and the places of its buildings.
#include "Modelos/montajes_de_edificios.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/sitios_de_los_edificios.h"
#include "RedVial/eje_via.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	PlanDelEnsanche PlanHallado()
	{
		PlanDelEnsanche P;
		sitio_del_ensanche(P, 0, 0, -1000, 0, {}, {}, 0);
		return P;
	}

	EjeVia Via(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t SemiAncho = 3000)
	{
		EjeVia E;
		E.X0 = X0;
		E.Y0 = Y0;
		E.X1 = X1;
		E.Y1 = Y1;
		E.SemiAncho = SemiAncho;
		return E;
	}
}

TEST(SitioDelEnsanche, AwayFromTheReferenceOrTurningAroundWhatIsInTheWay)
{
	const PlanDelEnsanche P = PlanHallado();
	ASSERT_TRUE(P.Hallado);
	EXPECT_EQ(P.SitioX, 85000);
	EXPECT_EQ(P.SitioY, 0);
	EXPECT_EQ(P.FinalX, 275000);
	// Plots beside the street, facing it: the first on the left, the second on the right.
	EXPECT_EQ(P.Solares[0].X, 85000 + 24000);
	EXPECT_EQ(P.Solares[0].Y, 13500);
	EXPECT_NEAR(P.Solares[0].Sin, -1.0, 1e-12);
	EXPECT_EQ(P.Solares[1].Y, -13500);
	EXPECT_EQ(P.Solares[9].X, 85000 + 24000 + 36000 * 4);
	// A road along the first direction turns the street aside.
	PlanDelEnsanche Q;
	sitio_del_ensanche(Q, 0, 0, -1000, 0, {Via(0, 0, 400000, 0)}, {}, 0);
	ASSERT_TRUE(Q.Hallado);
	EXPECT_NE(Q.SitioY, 0);
	// The game's limit keeps the far end of the first direction out: it turns.
	PlanDelEnsanche L;
	sitio_del_ensanche(L, 0, 0, -1000, 0, {}, {}, 273250);
	ASSERT_TRUE(L.Hallado);
	EXPECT_NE(L.SitioY, 0);
	// Nowhere to go within a tiny limit.
	PlanDelEnsanche R;
	sitio_del_ensanche(R, 0, 0, -1000, 0, {}, {}, 1000);
	EXPECT_FALSE(R.Hallado);
	EXPECT_TRUE(R.Edificios.empty());
}

TEST(CalendarioDelEnsanche, StartFirstBuildingAndPublicBuildingsInOrder)
{
	PlanDelEnsanche Sin, Salida;
	calendario_del_ensanche(Salida, Sin, std::vector<int32_t>(30, 0), 1, 120);
	EXPECT_EQ(Salida.DiaDeInicio, -1);
	EXPECT_TRUE(Salida.Edificios.empty());

	const PlanDelEnsanche P = PlanHallado();
	calendario_del_ensanche(Salida, P, std::vector<int32_t>(5, 0), 1, 120);
	EXPECT_EQ(Salida.DiaDeInicio, 4);
	ASSERT_FALSE(Salida.Edificios.empty());
	EXPECT_EQ(Salida.Edificios[0].DiaDeInicio, 16);
	EXPECT_EQ(Salida.Edificios[0].Tipo, 8); // 5 households: below 12
	EXPECT_EQ(Salida.Edificios[1].Tipo, 4);

	struct Caso
	{
		int32_t Hogares, Ultimo;
	};
	for (const Caso& C : {Caso{5, 120}, Caso{40, 1000}, Caso{40, 30}, Caso{12, 60}, Caso{4, 120}})
	{
		calendario_del_ensanche(Salida, P, std::vector<int32_t>(size_t(C.Hogares), 0), 99, C.Ultimo);
		EXPECT_LE(Salida.Edificios.size(), 10u);
		if (C.Hogares <= 4) { EXPECT_TRUE(Salida.Edificios.empty()); }
		TipoDeEdificio Siguiente = 4;
		int32_t Antes = -1;
		for (const EdificioDelEnsanche& E : Salida.Edificios)
		{
			EXPECT_LE(E.DiaDeInicio, C.Ultimo);
			EXPECT_TRUE(es_dia_laborable(E.DiaDeInicio));
			EXPECT_GE(E.DiaDeInicio, Antes + 2);
			Antes = E.DiaDeInicio;
			if (E.Tipo != 8)
			{
				EXPECT_EQ(E.Tipo, Siguiente) << C.Hogares;
				++Siguiente;
				EXPECT_EQ(E.Viviendas, 0u);
			}
			else { EXPECT_TRUE(E.Viviendas == 8 || E.Viviendas == 10 || E.Viviendas == 12); }
		}
	}
	calendario_del_ensanche(Salida, P, std::vector<int32_t>(40, 0), 99, 1000);
	EXPECT_EQ(Salida.Edificios.size(), 10u);
	EXPECT_EQ(Salida.Edificios[3].Tipo, 7);
	EXPECT_EQ(Salida.Edificios[3].DiasDeObra, 8u);
	EXPECT_GE(Salida.DiaDePoblado, Salida.DiaDeInicio);
}

TEST(SolarJuntoAVia, BesideTheNearestRoadOnThePointsSide)
{
	const std::vector<TramoDeVia> Vias{Via(0, 0, 400000, 0)};
	struct Caso
	{
		int64_t Y;
		double Lado; // the plot's side of the road
	};
	for (const Caso& C : {Caso{0, 1.0}, Caso{50000, 1.0}, Caso{-50000, -1.0}})
	{
		ColocacionJuntoAVia S;
		solar_junto_a_via(S, 100000, C.Y, Vias, {}, 8000, 10000);
		ASSERT_TRUE(S.Hallada) << C.Y;
		EXPECT_EQ(S.Y, int64_t(C.Lado * (3000 + 8000 + 6000)));
		EXPECT_EQ(S.X, 130000);
		EXPECT_NEAR(S.Sin, -C.Lado, 1e-12);
	}
	// A place covering the whole side within 190 m leaves no plot; the other side is not tried.
	SitioDelPueblo Todo;
	Todo.X0 = -500000;
	Todo.X1 = 900000;
	Todo.Y0 = 5000;
	Todo.Y1 = 400000;
	ColocacionJuntoAVia S;
	solar_junto_a_via(S, 100000, 50000, Vias, {Todo}, 8000, 10000);
	EXPECT_FALSE(S.Hallada);
	EXPECT_EQ(S.X, 0);
	solar_junto_a_via(S, 100000, 50000, {Via(5, 5, 5, 5)}, {}, 8000, 10000);
	EXPECT_FALSE(S.Hallada);
}

TEST(SitiosDeLosEdificios, UnderWorksASiteThenAPlaceOfItsOwnKind)
{
	PlanDelEnsanche P = PlanHallado();
	P.Edificios.push_back({2, 4, 7, 20, 5, 27, 0});
	P.Edificios.push_back({3, 8, 8, 22, 6, 30, 10});
	struct Caso
	{
		int32_t Dia;
		std::vector<uint8_t> Clases;
	};
	for (const Caso& C : {Caso{19, {}}, Caso{20, {2}}, Caso{26, {2, 2}}, Caso{27, {11, 2}}, Caso{100000, {11, 0}}})
	{
		std::vector<SitioDelPueblo> S;
		sitios_de_los_edificios(S, P, C.Dia);
		std::vector<uint8_t> Clases;
		for (const SitioDelPueblo& X : S) Clases.push_back(X.Clase);
		EXPECT_EQ(Clases, C.Clases) << C.Dia;
		for (const SitioDelPueblo& X : S)
		{
			EXPECT_TRUE(X.Girada);
			EXPECT_LT(X.X0, X.X1);
			EXPECT_LT(X.Y0, X.Y1);
		}
	}
	std::vector<SitioDelPueblo> S;
	sitios_de_los_edificios(S, P, 100000);
	EXPECT_EQ(S[1].Viviendas, 10);
	EXPECT_EQ(S[1].DiaDeEstreno, 32);
	// Every kind's finished outline covers its main body.
	for (TipoDeEdificio Tipo : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
	{
		PlanDelEnsanche Uno = PlanHallado();
		Uno.Edificios.push_back({0, Tipo, 5, 0, 5, 0, 0});
		sitios_de_los_edificios(S, Uno, 100000);
		ASSERT_EQ(S.size(), 1u);
		MontajeDeEdificio M;
		montaje_de_edificio(M, Tipo, 5, 1000);
		EXPECT_GE(S[0].Semiejes.X, double(M.MedioLargo)) << int(Tipo);
		EXPECT_GE(S[0].Semiejes.Y, double(M.MedioAncho)) << int(Tipo);
	}
	sitios_de_los_edificios(S, P, 100000);
	// The health centre faces its street: its door point is the slot's side of the building.
	const SolarDelEnsanche& Solar = P.Solares[2];
	EXPECT_NEAR(double(S[0].Puerta.X), double(Solar.X) - (9600.0 - 9000.0) * Solar.Cos, 2.0);
	EXPECT_NEAR(double(S[0].Puerta.Y), double(Solar.Y) - (9600.0 - 9000.0) * Solar.Sin, 2.0);
}
