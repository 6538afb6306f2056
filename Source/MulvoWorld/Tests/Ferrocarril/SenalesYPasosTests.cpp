#include "Ferrocarril/senales_y_pasos.h"
#include "Ferrocarril/enlaces_de_cruce.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Geo/aritmetica.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	int32_t vertices_de_color(const geo::MallaGeo& M, uint8_t R, uint8_t G, uint8_t B)
	{
		const geo::ColorLineal C = geo::color_lineal(R, G, B);
		int32_t N = 0;
		for (const geo::ColorLineal& V : M.Colores) N += V.R == C.R && V.G == C.G && V.B == C.B;
		return N;
	}
	float mayor_z(const geo::MallaGeo& M)
	{
		float Z = -1e9f;
		for (const geo::Vector3f& P : M.Posiciones) Z = std::max(Z, P.Z);
		return Z;
	}
}

// Five signals each way on a 5 km line, 1 km apart; the aspects of both directions, in list order.
TEST(SenalesDeLinea, AspectsFollowTheOccupiedBlocks)
{
	std::vector<SenalDeLinea> S;
	for (int32_t K = 0; K < 5; ++K) S.push_back({1000.0 * K, 1, SenalDeBloqueo});
	for (int32_t K = 0; K < 5; ++K) S.push_back({5000.0 - 1000.0 * K, 0, SenalDeBloqueo});
	struct Caso
	{
		std::vector<std::pair<double, double>> Ocupados;
		std::vector<uint8_t> Aspectos;
	};
	const Caso Casos[] = {
		{{}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
		{{{3500, 3600}}, {3, 2, 1, 0, 3, 1, 0, 3, 3, 3}},
		{{{2000, 2000}}, {1, 0, 0, 3, 3, 2, 1, 0, 0, 3}}, // touching two blocks' ends
		{{{4990, 5000}}, {3, 3, 2, 1, 0, 0, 3, 3, 3, 3}},
	};
	for (const Caso& C : Casos) EXPECT_EQ(aspectos_de_senales(S, 5000.0, C.Ocupados), C.Aspectos);
	EXPECT_TRUE(aspectos_de_senales(std::vector<SenalDeLinea>{}, 5000.0, {{0, 10}}).empty());
}

// A straight track eastwards along the middle of a row of km squares, crossing road links that run
// between square centres.
TEST(CrucesConCarreteras, WhereTheTrackMeetsTheRoads)
{
	const TramoDeCarretera Comarcal{5, -1, 5, 1, 2, 60}, Autopista{5, -1, 5, 1, 0, 40}, Paralela{6, 0, 9, 0, 2, 60};
	struct Caso
	{
		double Inicio;
		std::vector<PuntoPlano> Extra; // points inside the track
		std::vector<TramoDeCarretera> Tramos;
		bool Principales;
		double Holgura;
		size_t Cruces;
	};
	const Caso Casos[] = {
		{5.5e6 - 301000.0, {}, {Comarcal}, false, 0.0, 1},
		{5.5e6 - 299000.0, {}, {Comarcal}, false, 0.0, 0}, // 299 m from the start of the line
		{4e6, {{5.5e6, 5e5}}, {Comarcal}, false, 0.0, 1},  // found by two segments, reported once
		{4e6, {}, {Paralela}, false, 0.0, 0},
		{4e6, {}, {Autopista}, false, 0.0, 0},
		{4e6, {}, {Autopista, Comarcal}, true, 0.0, 1},
		{4e6, {}, {Comarcal}, false, 1.5e6, 0},           // nearer than the clearance to the link's ends
		{4e6, {}, {Comarcal}, false, 999999.0, 1},
	};
	for (const Caso& K : Casos)
	{
		std::vector<PuntoPlano> Via = {{K.Inicio, 5e5}};
		Via.insert(Via.end(), K.Extra.begin(), K.Extra.end());
		Via.push_back({12e6, 5e5});
		const std::vector<CruceConCarretera> C = cruces_con_carreteras(Via, K.Tramos, K.Principales, K.Holgura);
		ASSERT_EQ(C.size(), K.Cruces) << K.Inicio << " " << K.Holgura;
		if (C.empty()) continue;
		EXPECT_DOUBLE_EQ(C[0].x, 5.5e6);
		EXPECT_DOUBLE_EQ(C[0].y, 5e5);
		EXPECT_EQ((std::pair{C[0].via_x, C[0].carretera_y}), (std::pair{1.0, 1.0}));
		EXPECT_EQ(C[0].clase, K.Principales ? 0 : 2);
		EXPECT_EQ(C[0].clave, splitmix64(5500ull ^ (500ull << 24)));
	}
}

// Looked for in a window, the crossings inside it are those of the whole search, in the same order,
// whatever the window cuts: the track's segments across its edge, none, all.
TEST(CrucesConCarreteras, AWindowKeepsEveryCrossingInsideItInOrder)
{
	// A track wandering east across the roads running north-south between square centres of columns 3 to 20.
	std::vector<TramoDeCarretera> Tramos;
	for (int64_t X = 3; X <= 20; ++X) Tramos.push_back({X, -3, X, 3, X % 3 == 0 ? int64_t(0) : int64_t(2), 60});
	std::vector<PuntoPlano> Via;
	for (int32_t K = 0; K <= 30; ++K) Via.push_back({1e6 + 7e5 * K, (K % 2 ? 1.7e6 : -0.9e6) + 3e4 * K});
	const std::vector<CruceConCarretera> Todos = cruces_con_carreteras(Via, Tramos, false, 150000.0);
	ASSERT_GT(Todos.size(), 8u);
	EXPECT_EQ(cruces_con_enlaces(Via, enlaces_de_cruce(Tramos, false), 150000.0), Todos);
	const VentanaDeCruces Ventanas[] = {{6.2e6, -2e6, 11.3e6, 2e6}, {0, -5e6, 4e7, 5e6}, {3e7, 3e6, 3.1e7, 3.1e6}, {8.5e6, 0, 8.6e6, 1e5}};
	for (const VentanaDeCruces& V : Ventanas)
	{
		std::vector<CruceConCarretera> Dentro;
		for (const CruceConCarretera& C : Todos)
			if (C.x >= V.X0 && C.x <= V.X1 && C.y >= V.Y0 && C.y <= V.Y1) Dentro.push_back(C);
		std::vector<CruceConCarretera> Vistos;
		for (const CruceConCarretera& C : cruces_con_enlaces(Via, enlaces_de_cruce(Tramos, false), 150000.0, V))
			if (C.x >= V.X0 && C.x <= V.X1 && C.y >= V.Y0 && C.y <= V.Y1) Vistos.push_back(C);
		EXPECT_EQ(Vistos, Dentro) << V.X0 << " " << V.Y0;
	}
}

TEST(SenalesDeLinea, LampsAndSemaphoreArm)
{
	struct Caso
	{
		uint8_t Aspecto;
		int32_t Verde, Roja, Amarilla;
	};
	for (const Caso& K : {Caso{0, 0, 1, 0}, Caso{1, 0, 0, 1}, Caso{2, 1, 0, 1}, Caso{3, 1, 0, 0}})
	{
		geo::MallaGeo M;
		malla_de_senal(M, 0, 0, 100, 0, -1, 1, 0, true, K.Aspecto);
		EXPECT_EQ(vertices_de_color(M, 40, 255, 110), 24 * K.Verde) << int(K.Aspecto);
		EXPECT_EQ(vertices_de_color(M, 255, 30, 20), 24 * K.Roja);
		EXPECT_EQ(vertices_de_color(M, 255, 190, 20), 24 * K.Amarilla);
		EXPECT_EQ(vertices_de_color(M, 30, 30, 30), 24 * (3 - K.Verde - K.Roja - K.Amarilla));
		EXPECT_FLOAT_EQ(mayor_z(M), 604.f);
		EXPECT_FLOAT_EQ(M.Posiciones[0].Y, -269.f) << "260 to the side";
	}
	geo::MallaGeo Parada, Via;
	malla_de_senal(Parada, 0, 0, 0, 0, -1, 1, 0, false, 0);
	malla_de_senal(Via, 0, 0, 0, 0, -1, 1, 0, false, 3);
	EXPECT_NEAR(mayor_z(Parada), 609.f, 0.01f);
	EXPECT_GT(mayor_z(Via), 660.f) << "raised 60";
	EXPECT_LT(mayor_z(Via), 669.01f);
	EXPECT_GT(vertices_de_color(Parada, 255, 30, 20), 0);
	EXPECT_GT(vertices_de_color(Via, 200, 40, 30), 0);
}

// A road running north over the track: corners 600 back along the road and 480 to its side.
TEST(PasosANivel, EquipmentAtTwoCorners)
{
	CruceConCarretera C;
	C.x = 10000.0, C.y = 20000.0, C.via_x = 1, C.via_y = 0, C.carretera_x = 0, C.carretera_y = 1;
	struct Caso
	{
		uint8_t Equipo;
		int32_t Cartel, Focos, Maquinas, Luces;
	};
	for (const Caso& K : {Caso{0, 2, 0, 0, 0}, Caso{1, 0, 2, 0, 4}, Caso{2, 0, 2, 2, 4}})
	{
		SCOPED_TRACE(int(K.Equipo));
		MallaMunicipio Pueblo;
		malla_de_paso_a_nivel(Pueblo, C, K.Equipo, 0.0, 0.0, 50.f);
		EXPECT_EQ(vertices_de_color(Pueblo.Cerca, 200, 30, 30), 24 * K.Cartel);
		EXPECT_EQ(vertices_de_color(Pueblo.Cerca, 20, 20, 20), 24 * K.Focos);
		EXPECT_EQ(vertices_de_color(Pueblo.Cerca, 240, 200, 40), 24 * K.Maquinas);
		EXPECT_GT(vertices_de_color(Pueblo.Cerca, 70, 70, 72), 0);
		geo::MallaGeo Abiertas, Bajadas;
		malla_de_barreras(Abiertas, C, K.Equipo, false, 0.0, 0.0, 50.f);
		malla_de_barreras(Bajadas, C, K.Equipo, true, 0.0, 0.0, 50.f);
		EXPECT_EQ(vertices_de_color(Bajadas, 255, 40, 30), 24 * K.Luces);
		EXPECT_EQ(vertices_de_color(Abiertas, 70, 20, 20), 24 * K.Luces);
		const int32_t Rojos = vertices_de_color(Bajadas, 220, 30, 30), Blancos = vertices_de_color(Bajadas, 240, 240, 240);
		EXPECT_EQ(Rojos, K.Maquinas ? 2 * 4 * 24 : 0);
		EXPECT_EQ(Blancos, K.Maquinas ? 2 * 3 * 24 : 0);
		EXPECT_FLOAT_EQ(mayor_z(Abiertas), K.Maquinas ? 520.f : (K.Luces ? 278.f : -1e9f));
		EXPECT_FLOAT_EQ(mayor_z(Bajadas), K.Luces ? 278.f : -1e9f);
	}
	// The first corner stands 600 back along the road and 480 to its side, the other opposite.
	geo::MallaGeo M;
	malla_de_barreras(M, C, 1, true, 0.0, 0.0, 0.f);
	float MinX = 1e9f, MaxX = -1e9f;
	for (const geo::Vector3f& P : M.Posiciones) MinX = std::min(MinX, P.X), MaxX = std::max(MaxX, P.X);
	EXPECT_FLOAT_EQ(MinX, 1000.f - 480.f - 22.f);
	EXPECT_FLOAT_EQ(MaxX, 1000.f + 480.f + 22.f);
}
