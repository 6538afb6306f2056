// The village's street works plan: where the network starts, the pieces that join each place and
// planned street and their days, and the link to the main road with the road axis that carries it.
#include "Aldea/colocacion_en_el_pueblo.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "RedVial/eje_via.h"
#include "Vida/calles_del_pueblo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	SitioDelPueblo Edificio(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, PuntoDelPueblo Puerta = {}, PuntoDelPueblo Entrada = {}, uint8_t Clase = 0)
	{
		SitioDelPueblo S;
		S.Clase = Clase;
		S.X0 = X0, S.Y0 = Y0, S.X1 = X1, S.Y1 = Y1;
		S.Puerta = Puerta, S.Entrada = Entrada;
		return S;
	}

	EjeVia Carretera(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Clase = 1)
	{
		EjeVia E;
		E.X0 = X0, E.Y0 = Y0, E.X1 = X1, E.Y1 = Y1;
		E.SemiAncho = 4000;
		E.Clase = Clase;
		return E;
	}

	ObraDeCalle Tramo(int64_t AX, int64_t AY, int64_t BX, int64_t BY, int32_t Dia = 1)
	{
		ObraDeCalle O;
		O.AX = AX, O.AY = AY, O.BX = BX, O.BY = BY;
		O.DiaDeInicio = Dia;
		O.DiasDeObra = dias_de_obra_de_calle(O);
		return O;
	}

	// Two buildings 61.8 m either side of the start, doors towards it; a container, a house and a
	// building of the plan far off, which need no access.
	std::vector<SitioDelPueblo> DosEdificios()
	{
		std::vector<SitioDelPueblo> S = {Edificio(70000, -5000, 80000, 5000, {70000, 0}, {68000, 0}),
			Edificio(-80000, -5000, -70000, 5000, {-70000, 0}, {-68000, 0}), Edificio(0, 300000, 1000, 301000, {}, {}, 7),
			Edificio(50000, 300000, 60000, 310000, {}, {}, 9), Edificio(-60000, 300000, -50000, 310000, {50000, 0}, {52000, 0})};
		S[4].DelPlan = 1;
		return S;
	}
}

TEST(ObrasDeCalle, TheStartPointMovesOffBuildingsAndRoadsToTheFirstClearRingPoint)
{
	struct Caso { const char* Que; std::vector<SitioDelPueblo> Sitios; std::vector<EjeVia> Ejes; int64_t X, Y; };
	for (const Caso& C : {
			 Caso{"clear", {Edificio(50000, 0, 60000, 10000)}, {}, 0, 0},
			 // Within 5.2 m of a building: the inner rings go round first, 8 m along +x is the first clear.
			 Caso{"by a building", {Edificio(-2000, -2000, 2000, 2000)}, {}, 8000, 0},
			 // 10 m from a road 3 m wide each way: 23 m from its axis is first met straight down, 13 m out.
			 Caso{"by a road", {}, {[] { EjeVia E = Carretera(-100000, 10000, 100000, 10000); E.SemiAncho = 3000; return E; }()}, 0, -13000},
			 // Auxiliary axes are not main roads.
			 Caso{"by an auxiliary axis", {}, {Carretera(-100000, 10000, 100000, 10000, 8)}, 0, 0},
			 Caso{"nowhere clear", {Edificio(-100000, -100000, 100000, 100000)}, {}, 0, 0},
		 })
	{
		int64_t Arranque[2] = {0, 0};
		const ObrasDelPueblo Plan = obras_de_calles_del_pueblo(C.Sitios, Arranque, 1, {}, C.Ejes);
		EXPECT_EQ(Arranque[0], C.X) << C.Que;
		EXPECT_EQ(Arranque[1], C.Y) << C.Que;
		EXPECT_EQ(Plan.Arranque.X, C.X) << C.Que;
		EXPECT_EQ(Plan.Arranque.Y, C.Y) << C.Que;
	}
}

TEST(ObrasDeCalle, EachPlaceIsJoinedByPiecesScheduledOneAfterAnother)
{
	// From a Friday: the nearer east building first (61.8 m, two working days: Friday and Monday),
	// then the west one from the Tuesday.
	int64_t Arranque[2] = {0, 0};
	std::vector<SitioDelPueblo> Sitios = DosEdificios();
	Sitios[1].X0 -= 1000, Sitios[1].X1 -= 1000, Sitios[1].Puerta.X -= 1000, Sitios[1].Entrada.X -= 1000;
	const ObrasDelPueblo Plan = obras_de_calles_del_pueblo(Sitios, Arranque, 4, {}, {});
	EXPECT_EQ(Plan.Destinos, 2);
	EXPECT_EQ(Plan.Enlazados, 2);
	ASSERT_EQ(Plan.Obras.size(), 2u);
	const ObraDeCalle& Este = Plan.Obras[0];
	const ObraDeCalle& Oeste = Plan.Obras[1];
	EXPECT_EQ(Este.AX, 0);
	EXPECT_EQ(Este.AY, 0);
	EXPECT_EQ(Este.BX, 61800);
	EXPECT_EQ(Este.BY, 0);
	EXPECT_EQ(Este.DiaDeInicio, 4);
	EXPECT_EQ(Este.DiasDeObra, 2);
	EXPECT_EQ(Este.Sitio, 0);
	EXPECT_EQ(Este.SemiAncho, 3000);
	EXPECT_EQ(Este.Acera, 1500);
	EXPECT_EQ(Oeste.BX, -62800);
	EXPECT_EQ(Oeste.DiaDeInicio, 8);
	EXPECT_EQ(Oeste.Sitio, 1);
	// Both start at the start point; their far ends meet nothing.
	EXPECT_TRUE(Este.UnidoA && Oeste.UnidoA);
	EXPECT_FALSE(Este.UnidoB || Oeste.UnidoB);
	EXPECT_FALSE(Este.Enlace || Oeste.Enlace);
	EXPECT_TRUE(Plan.Plazas.empty());
	EXPECT_TRUE(Plan.Marcas.empty());

	// A place that only stands from day 20 waits for it; the one after it follows on.
	Sitios[0].DiaDeEstreno = 20;
	const ObrasDelPueblo Tarde = obras_de_calles_del_pueblo(Sitios, Arranque, 4, {}, {});
	ASSERT_EQ(Tarde.Obras.size(), 2u);
	EXPECT_EQ(Tarde.Obras[0].Sitio, 1);
	EXPECT_EQ(Tarde.Obras[0].DiaDeInicio, 4);
	EXPECT_EQ(Tarde.Obras[1].Sitio, 0);
	EXPECT_EQ(Tarde.Obras[1].DiaDeInicio, 20); // a Sunday: a piece may start on a weekend day
}

TEST(ObrasDeCalle, APathGoesRoundABuildingInTheWay)
{
	// A house-sized block between the start and the east building's access point.
	int64_t Arranque[2] = {0, 0};
	std::vector<SitioDelPueblo> Sitios = {Edificio(30000, -5000, 40000, 5000, {30000, 0}, {28000, 0}), Edificio(8000, -3000, 14000, 3000)};
	const ObrasDelPueblo Plan = obras_de_calles_del_pueblo(Sitios, Arranque, 1, {}, {});
	ASSERT_GT(Plan.Obras.size(), 1u);
	EXPECT_EQ(Plan.Obras.front().AX, 0);
	EXPECT_EQ(Plan.Obras.front().AY, 0);
	EXPECT_EQ(Plan.Obras.back().BX, 21800);
	EXPECT_EQ(Plan.Obras.back().BY, 0);
	for (size_t I = 0; I < Plan.Obras.size(); ++I)
	{
		const ObraDeCalle& O = Plan.Obras[I];
		const int64_t A[2] = {O.AX, O.AY}, B[2] = {O.BX, O.BY};
		EXPECT_TRUE(segmento_libre_de_sitios(Sitios, A, B, 5200, -1)) << I;
		if (I == 0) continue;
		const ObraDeCalle& P = Plan.Obras[I - 1];
		EXPECT_EQ(O.AX, P.BX) << I;
		EXPECT_EQ(O.AY, P.BY) << I;
		EXPECT_EQ(O.DiaDeInicio, sumar_dias_laborables(P.DiaDeInicio, P.DiasDeObra)) << I;
		EXPECT_TRUE(P.UnidoB && O.UnidoA) << I;
	}

	// A wall 800 m long between the start and the target: its corners are beyond a 200 m step, no path.
	Sitios = {Sitios[0], Edificio(6000, -400000, 8000, 400000)};
	Sitios[1].DelPlan = 1;
	const ObrasDelPueblo Cerrado = obras_de_calles_del_pueblo(Sitios, Arranque, 1, {}, {});
	EXPECT_EQ(Cerrado.Destinos, 1);
	EXPECT_EQ(Cerrado.Enlazados, 0);
	EXPECT_TRUE(Cerrado.Obras.empty());
}

TEST(ObrasDeCalle, PlannedStreetsAndSquaresJoinTheNetwork)
{
	// The first street begins at the start point: joined at once, on its own day, with its own widths.
	int64_t Arranque[2] = {0, 0};
	ObraDeCalle Calle = Tramo(0, 0, 0, 50000, 20);
	Calle.SemiAncho = 9000, Calle.Acera = 3000;
	// The second begins on a point the first laid every 20 m (0, 25000): joined too, no path.
	const ObraDeCalle Otra = Tramo(0, 25000, 30000, 25000, 30);
	const ObrasDelPueblo Plan = obras_de_calles_del_pueblo({}, Arranque, 1, {Calle, Otra}, {});
	EXPECT_EQ(Plan.Destinos, 2);
	EXPECT_EQ(Plan.Enlazados, 2);
	ASSERT_EQ(Plan.Obras.size(), 2u);
	EXPECT_EQ(Plan.Obras[0].DiaDeInicio, 20);
	EXPECT_EQ(Plan.Obras[0].SemiAncho, 9000);
	EXPECT_EQ(Plan.Obras[0].Acera, 3000);
	EXPECT_EQ(Plan.Obras[0].Sitio, -1);
	EXPECT_EQ(Plan.Obras[1].AY, 25000);
	EXPECT_EQ(Plan.Obras[1].DiaDeInicio, 30);
	EXPECT_TRUE(Plan.Obras[0].UnidoA);
	EXPECT_FALSE(Plan.Obras[1].UnidoA); // (0, 25000) is no piece end

	// A street off the network gets a path first, then starts when the path is done; a square is
	// reached from the side facing the start and kept with the day its path is finished.
	SitioDelPueblo Plaza = Edificio(-10000, 90000, 10000, 110000);
	Plaza.Clase = 4, Plaza.Edificio = 0;
	const ObrasDelPueblo Lejos = obras_de_calles_del_pueblo({Plaza}, Arranque, 1, {Tramo(100000, 0, 150000, 0, 3)}, {});
	EXPECT_EQ(Lejos.Destinos, 2);
	EXPECT_EQ(Lejos.Enlazados, 2);
	ASSERT_EQ(Lejos.Obras.size(), 3u);
	// Day 1: the square (its day 0 comes first), 10 + 5.1 m short of its centre towards the start.
	EXPECT_EQ(Lejos.Obras[0].BX, 0);
	EXPECT_EQ(Lejos.Obras[0].BY, 84900);
	EXPECT_EQ(Lejos.Obras[0].DiaDeInicio, 1);
	EXPECT_EQ(Lejos.Obras[0].DiasDeObra, 2);
	ASSERT_EQ(Lejos.Plazas.size(), 1u);
	EXPECT_EQ(Lejos.Plazas[0].Y, 100000);
	EXPECT_EQ(Lejos.Plazas[0].Radio, 10000);
	EXPECT_EQ(Lejos.Plazas[0].Dia, 3);
	// The street's path from its own day 3 (Thursday, 100 m: Thursday and Friday), the street from the
	// working day after.
	EXPECT_EQ(Lejos.Obras[1].BX, 100000);
	EXPECT_EQ(Lejos.Obras[1].DiaDeInicio, 3);
	EXPECT_EQ(Lejos.Obras[1].Sitio, -1);
	EXPECT_EQ(Lejos.Obras[2].DiaDeInicio, 7);
	EXPECT_TRUE(Lejos.Obras[1].UnidoB && Lejos.Obras[2].UnidoA);
}

TEST(ObrasDeCalle, TheLinkToTheMainRoad)
{
	// The start 50 m above a national road 4 m wide each way; one piece east of the start.
	ObrasDelPueblo Plan;
	Plan.Obras = {Tramo(0, 0, 30000, 0, 6)};
	const EjeVia Nacional = Carretera(-100000, -50000, 100000, -50000);
	ObrasDelPueblo Directo = Plan;
	ASSERT_TRUE(enlazar_con_la_red(Directo, {Nacional}, {}));
	ASSERT_EQ(Directo.Obras.size(), 2u);
	const ObraDeCalle& E = Directo.Obras[1];
	EXPECT_EQ(E.AX, 0);
	EXPECT_EQ(E.AY, -46000); // on the road's edge
	EXPECT_EQ(E.BX, 0);
	EXPECT_EQ(E.BY, 0);
	EXPECT_EQ(E.DiaDeInicio, 6);
	EXPECT_EQ(E.DiasDeObra, 1);
	EXPECT_TRUE(E.Enlace && E.UnidoA && E.UnidoB);
	EXPECT_EQ(E.Sitio, -1);

	// A building across the straight way: the shifted attachments cost more than starting from the
	// piece's far end (its 10 m surcharge included).
	const SitioDelPueblo Estorbo = Edificio(-1000, -30000, 1000, -28000);
	ObrasDelPueblo Rodeo = Plan;
	ASSERT_TRUE(enlazar_con_la_red(Rodeo, {Nacional}, {Estorbo}));
	EXPECT_EQ(Rodeo.Obras[1].AX, 30000);
	EXPECT_EQ(Rodeo.Obras[1].BX, 30000);
	EXPECT_EQ(Rodeo.Obras[1].BY, 0);

	struct Caso { const char* Que; std::vector<EjeVia> Ejes; };
	for (const Caso& C : {
			 Caso{"only tracks", {Carretera(-100000, -50000, 100000, -50000, 4)}},
			 Caso{"every candidate within half width + 3 m", {Carretera(-100000, -6000, 100000, -6000)}},
			 Caso{"foot beyond the road's ends", {Carretera(40000, -50000, 200000, -50000)}},
			 Caso{"150 m away or more", {Carretera(-100000, -150000, 100000, -150000)}},
			 Caso{"no roads", {}},
		 })
	{
		ObrasDelPueblo P = Plan;
		EXPECT_FALSE(enlazar_con_la_red(P, C.Ejes, {})) << C.Que;
		EXPECT_EQ(P.Obras.size(), 1u) << C.Que;
	}
}

TEST(ObrasDeCalle, TheLinksRoadAxisRunsFromTheFootToTheLaidOutStrip)
{
	ObrasDelPueblo Plan;
	Plan.Obras = {Tramo(0, 0, 30000, 0)};
	EjeVia Nacional = Carretera(-100000, -50000, 100000, -50000);
	Nacional.Z0 = 1000, Nacional.Z1 = 3000;
	EjeVia Acceso;
	EXPECT_FALSE(acceso_marcado_a_la_red(Plan, {Nacional}, Acceso)) << "no link";
	ASSERT_TRUE(enlazar_con_la_red(Plan, {Nacional}, {}));
	EXPECT_FALSE(acceso_marcado_a_la_red(Plan, {Carretera(-100000, -50000, 100000, -50000, 5)}, Acceso)) << "streets only";
	ASSERT_TRUE(acceso_marcado_a_la_red(Plan, {Nacional}, Acceso));
	EXPECT_EQ(Acceso.X0, 0);
	EXPECT_EQ(Acceso.Y0, -50000);
	EXPECT_EQ(Acceso.Z0, 2000);
	EXPECT_EQ(Acceso.Z1, 2000);
	EXPECT_EQ(Acceso.SemiAncho, 3000);
	EXPECT_EQ(Acceso.Clase, 3);
	EXPECT_EQ(Acceso.Clave, ~uint64_t(0));
	// The link's strip ends where it turns into the piece, by the corner.
	EXPECT_LT(std::hypot(double(Acceso.X1), double(Acceso.Y1)), 9000.0);
	EXPECT_LE(Acceso.Y1, 0);
}

TEST(ObrasDeCalle, TheExtensionStreetIsPlannedAsABoulevard)
{
	// The extension's street: its two ends and first day, half roadway 9 m, sidewalks 3 m, half
	// median 2 m, kept by the planner's own copy of it.
	PlanDelEnsanche E;
	E.Hallado = 1;
	E.SitioX = 0, E.SitioY = 0, E.FinalX = 190000, E.FinalY = 0, E.DiaDeInicio = 12;
	const ObraDeCalle C = calle_del_ensanche(E);
	EXPECT_EQ(C.BX, 190000);
	EXPECT_EQ(C.DiaDeInicio, 12);
	EXPECT_EQ(C.SemiAncho, 9000);
	EXPECT_EQ(C.Acera, 3000);
	EXPECT_EQ(C.MedioAnchoDeMediana, 2000);
	int64_t Arranque[2] = {0, 0};
	const ObrasDelPueblo Plan = obras_de_calles_del_pueblo({}, Arranque, 1, {C}, {});
	ASSERT_EQ(Plan.Obras.size(), 1u);
	EXPECT_EQ(Plan.Obras[0].MedioAnchoDeMediana, 2000);
	EXPECT_EQ(Plan.Obras[0].SemiAncho, 9000);
}

TEST(ObrasDeCalle, TheGrownVillagesRoundaboutStandsWhereItsThroughStreetJoinsTheOthers)
{
	const auto obra = [](int64_t AX, int64_t AY, int64_t BX, int64_t BY, int32_t Dia) {
		ObraDeCalle O;
		O.AX = AX, O.AY = AY, O.BX = BX, O.BY = BY, O.DiaDeInicio = Dia;
		O.DiasDeObra = dias_de_obra_de_calle(O);
		return O;
	};
	// The through street from (0, 0) to (200 m, 0); a street ends at its start.
	const ObraDeCalle Pasante = obra(0, 0, 200000, 0, 10);
	ObrasDelPueblo Plan;
	Plan.Obras = {obra(-50000, 0, 0, 0, 2), Pasante};
	ASSERT_TRUE(planear_glorieta_del_pueblo(Plan, Pasante));
	ASSERT_EQ(Plan.Glorietas.size(), 1u);
	const GlorietaDelPlan& G = Plan.Glorietas[0];
	EXPECT_EQ(G.X, 0);
	EXPECT_EQ(G.Y, 0);
	EXPECT_EQ(G.RadioDeIsleta, 4000);
	EXPECT_EQ(G.RadioExterior, 12000);
	EXPECT_EQ(G.Dia, sumar_dias_laborables(10, Pasante.DiasDeObra)); // from the day the street is done

	// Four streets meeting at its far end win over the plain join at its start.
	Plan.Glorietas.clear();
	Plan.Obras.push_back(obra(200000, 0, 200000, 60000, 3));
	Plan.Obras.push_back(obra(200000, -60000, 200000, 0, 3));
	Plan.Obras.push_back(obra(200000, 0, 260000, 0, 3));
	ASSERT_TRUE(planear_glorieta_del_pueblo(Plan, Pasante));
	EXPECT_EQ(Plan.Glorietas.back().X, 200000);

	// The link from the main road ending where two streets meet wins: the traffic comes in there.
	Plan.Glorietas.clear();
	ObraDeCalle Enlace = obra(-50000, -60000, -50000, 0, 1);
	Enlace.Enlace = 1;
	Plan.Obras.push_back(obra(-80000, 0, -50000, 0, 20));
	Plan.Obras.push_back(Enlace);
	ASSERT_TRUE(planear_glorieta_del_pueblo(Plan, Pasante));
	EXPECT_EQ(Plan.Glorietas.back().X, -50000);
	EXPECT_EQ(Plan.Glorietas.back().Y, 0);
	EXPECT_EQ(Plan.Glorietas.back().Dia, sumar_dias_laborables(20, Plan.Obras[Plan.Obras.size() - 2].DiasDeObra));

	// A through street the plan lacks, or one that joins nothing, gets none.
	ObrasDelPueblo Solo;
	Solo.Obras = {Pasante};
	EXPECT_FALSE(planear_glorieta_del_pueblo(Solo, Pasante));
	EXPECT_FALSE(planear_glorieta_del_pueblo(Solo, obra(5, 5, 6, 6, 0)));
	EXPECT_TRUE(Solo.Glorietas.empty());
}
