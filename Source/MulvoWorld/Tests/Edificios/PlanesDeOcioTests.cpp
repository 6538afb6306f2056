/*
 * Checks the leisure plans neighbours propose and the places those plans name. A plan is worked
 * out from an age, a seed, a day and the activities on offer. The first test sweeps a thousand
 * days for age rules, repeatability and how often plans appear; the second narrows the offer to
 * one activity to read its place in the text. The last covers the mapping from premises to leisure
 * places and the size of sports grounds.
 */
#include "Edificios/planes_de_ocio.h"
#include "Empresas/actividades_disponibles.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A large town's whole offer, so that every kind of activity can be drawn.
	std::vector<ActividadDisponible> todo()
	{
		std::vector<ActividadDisponible> L;
		// The entries point into the catalogue; they do not copy its activities.
		for (const ActividadDeOcio& A : catalogo_de_ocio()) L.push_back({&A, 0, A.canales});
		return L;
	}
}

TEST(PlanesDeOcioTest, PlansByAgeAndDay)
{
	const std::vector<ActividadDisponible> L = todo();
	int32_t ConPlan = 0;
	for (int32_t Dia = 0; Dia < 1000; ++Dia)
	{
		const PlanDeVecino P = plan_de_ocio_de_vecino(35, 77, Dia, L);
		const PlanDeVecino Q = plan_de_ocio_de_vecino(35, 77, Dia, L);
		EXPECT_EQ(P.hay, Q.hay);
		EXPECT_EQ(P.texto, Q.texto);
		ConPlan += P.hay;
		for (const auto& [Edad, Semilla] : {std::pair{10, uint64_t(Dia)}, std::pair{70, uint64_t(Dia) * 31}})
		{
			const PlanDeVecino V = plan_de_ocio_de_vecino(Edad, Semilla, Dia, L);
			// Without a plan there is no activity to look up, so the checks below must come after
			// this.
			if (!V.hay) continue;
			const ActividadDeOcio& A = *actividad_de_ocio(V.actividad);
			EXPECT_LE(A.edad_minima, Edad) << A.nombre;
			EXPECT_GE(A.maximo, 2);
			EXPECT_NE(A.modo, ModoDeActividad::Visita);
			EXPECT_NE(A.modo, ModoDeActividad::Evento);
			if (Edad == 10) { EXPECT_TRUE(A.categoria == 0 || A.categoria == 6 || A.categoria == 7 || A.categoria == 10 || A.categoria == 14) << A.nombre; }
			if (Edad == 70) { EXPECT_TRUE(A.categoria != 6 && A.esfuerzo <= 1 && A.riesgo <= 1) << A.nombre; }
			EXPECT_NE(V.texto.find(" voy "), std::string::npos);
			// substr counts bytes: the ending has 14 characters, but ¿ takes two bytes in UTF-8,
			// which makes 15.
			EXPECT_EQ(V.texto.substr(V.texto.size() - 15), ". ¿Te apuntas?");
		}
	}
	// Children by age: below six no plan of their own; up to thirteen never one of the night hours (the
	// match at the bar at eleven), though they do get plans by day.
	int32_t DeNinos = 0;
	for (int32_t Dia = 0; Dia < 1000; ++Dia)
		for (const int32_t Edad : {3, 5, 6, 9, 13})
		{
			const PlanDeVecino V = plan_de_ocio_de_vecino(Edad, uint64_t(Dia) * 7 + uint64_t(Edad), Dia, L);
			if (Edad < EdadDelPrimerPlan) { EXPECT_FALSE(V.hay) << Edad; }
			if (!V.hay) continue;
			++DeNinos;
			EXPECT_NE(actividad_de_ocio(V.actividad)->franja, 3) << Edad << " " << actividad_de_ocio(V.actividad)->nombre;
			EXPECT_LT(V.hora, 21.0) << Edad;
		}
	EXPECT_GT(DeNinos, 500);
	// ConPlan counts days out of 1000, so this neighbour of 35 must have a plan on roughly 34 to
	// 46 % of them.
	EXPECT_GT(ConPlan, 340);
	EXPECT_LT(ConPlan, 460);
	EXPECT_FALSE(plan_de_ocio_de_vecino(35, 77, 0, {}).hay);

	// Each boundary hour belongs to the later part of the day: 14.0 is already afternoon and 21.0
	// night.
	EXPECT_EQ(momento_del_plan(13.99), "esta mañana");
	EXPECT_EQ(momento_del_plan(14.0), "esta tarde");
	EXPECT_EQ(momento_del_plan(21.0), "esta noche");
}

TEST(PlanesDeOcioTest, InvitationNamesThePlace)
{
	// Only one activity on offer: its place is written after " voy ".
	for (const auto& [Id, Lugar] : {std::pair{int16_t(37), "al bar: Futbolin"}, std::pair{int16_t(31), "al parque: Petanca"},
	                               std::pair{int16_t(271), ""}, std::pair{int16_t(96), "a la plaza: Hacer un muñeco de nieve"}})
	{
		const std::vector<ActividadDisponible> L = {{actividad_de_ocio(Id), 0, 0}};
		for (int32_t Dia = 0; Dia < 20; ++Dia)
		{
			const PlanDeVecino P = plan_de_ocio_de_vecino(30, 5, Dia, L);
			if (!P.hay) continue;
			EXPECT_NE(std::string(Lugar), "") << "events never make plans";
			EXPECT_NE(P.texto.find(std::string(" voy ") + Lugar + ". "), std::string::npos) << P.texto;
		}
	}
}

TEST(PlanesDeOcioTest, TradesAndSportsFacilities)
{
	struct Caso { TipoDeLocal Tipo; int32_t Lugar; };
	for (const Caso& C : {Caso{6, 15}, Caso{7, 15}, Caso{26, 16}, Caso{40, 77}, Caso{42, 33}, Caso{0, 0}, Caso{18, 0}, Caso{43, 0}})
		EXPECT_EQ(lugar_de_ocio_de_tipo(C.Tipo), C.Lugar) << int(C.Tipo);
	const RectanguloDeInstalacion Futbol = *rectangulo_de_instalacion(19, 20000, 8000);
	EXPECT_EQ(Futbol.X1 - Futbol.X0, 9600);
	// Positions count from the middle of the plot: a width of 20000 puts its edge at -10000, and
	// 600 in from there is -9400.
	EXPECT_EQ(Futbol.X0, -9400);
	const RectanguloDeInstalacion Tenis = *rectangulo_de_instalacion(36, 20000, 8000);
	EXPECT_DOUBLE_EQ(Tenis.Y1 - Tenis.Y0, 1097);
	EXPECT_DOUBLE_EQ(Tenis.Y0, 651.5 - 4000);
	EXPECT_FALSE(rectangulo_de_instalacion(15, 20000, 8000));
}
