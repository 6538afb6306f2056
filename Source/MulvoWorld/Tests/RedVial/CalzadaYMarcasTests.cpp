#include "Geo/malla_geo.h"
#include "Urbanismo/asfalto_de_celda.h"
#include "RedVial/lineas_de_seccion.h"
#include "Urbanismo/marcas_de_calzada.h"
#include "RedVial/peajes.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/seccion_de_via.h"
#include "RedVial/trazado_de_calzadas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace mulvo::escena;

namespace
{
	// A straight strip along x at lateral position Y, edges SemiAncho either side.
	FranjaDeCalzada franja(std::vector<int32_t> Xs, int32_t Y, int32_t SemiAncho)
	{
		FranjaDeCalzada F;
		for (const int32_t X : Xs)
		{
			F.BordeA.push_back({X, Y - SemiAncho, 0});
			F.BordeB.push_back({X, Y + SemiAncho, 0});
		}
		return F;
	}

	// A straight piece along x at lateral position Y, samples at the given distances.
	TramoEnCelda tramo_recto(std::vector<float> Distancias, int32_t Y, const SeccionDeVia& Seccion)
	{
		TramoEnCelda T;
		for (const float D : Distancias)
		{
			T.Puntos.push_back({int32_t(D), Y, 1000});
			T.Direcciones.push_back({1.f, 0.f});
		}
		T.Distancias = Distancias;
		T.Seccion = Seccion;
		T.Ancho = 7000;
		return T;
	}

	std::vector<std::pair<double, double>> tramos_de(const std::vector<TrozoDeMarca>& Q)
	{
		std::vector<std::pair<double, double>> R;
		for (const TrozoDeMarca& T : Q) R.push_back({T.Distancias[0], T.Distancias[1]});
		return R;
	}
}

TEST(RedDeCeldaTest, MoveTakesEveryListAndLeavesTheSourceEmpty)
{
	RedDeCelda A;
	A.Boquillas.resize(2);
	A.Tramos.resize(3);
	A.Cables.resize(1);
	A.AreasPintadas.push_back({{1, 2, 3}});
	A.Reservado = {1, 2, 3, 4, 5};
	RedDeCelda B;
	B.Hitos.resize(4);
	B = std::move(A);
	EXPECT_EQ(B.Boquillas.size(), 2u);
	EXPECT_EQ(B.Tramos.size(), 3u);
	EXPECT_EQ(B.Cables.size(), 1u);
	EXPECT_EQ(B.AreasPintadas.size(), 1u);
	EXPECT_TRUE(B.Hitos.empty());
	EXPECT_EQ(B.Reservado[4], 5);
	EXPECT_TRUE(A.Boquillas.empty() && A.Tramos.empty() && A.Cables.empty() && A.AreasPintadas.empty());
	EXPECT_EQ(A.Reservado[4], 5);

	RedDeCelda& Mismo = B;
	B = std::move(Mismo);
	EXPECT_EQ(B.Tramos.size(), 3u);
	EXPECT_EQ(B.Boquillas.size(), 2u);

	const RedDeCelda Vacia;
	EXPECT_TRUE(Vacia.Tramos.empty() && Vacia.Senales.empty());
	EXPECT_EQ(Vacia.Reservado, (std::array<int32_t, 5>{}));
}

TEST(RedDeCeldaTest, PointOnStrip)
{
	// 2 m wide along x from 0 to 20 m; a third point on one edge only is never reached.
	FranjaDeCalzada F = franja({0, 10000}, 0, 1000);
	F.BordeA.push_back({20000, -1000, 0});
	const std::vector<FranjaDeCalzada> Fs{F};
	struct Caso { double X, Y, Margen; bool Dentro; };
	const Caso Casos[] = {
		{5000, 999, 0, true}, {5000, 1001, 0, false}, {5000, 1250, 300, true}, {-900, 0, 0, true}, {-1100, 0, 0, false},
		{15000, 0, 0, false}, // beyond the shorter edge
	};
	for (const Caso& C : Casos) EXPECT_EQ(RedDeCelda::PuntoEnCalzada(Fs, C.X, C.Y, C.Margen), C.Dentro) << C.X << " " << C.Y;
	EXPECT_FALSE(RedDeCelda::PuntoEnCalzada({franja({0}, 0, 1000)}, 0, 0, 1000));
	EXPECT_FALSE(RedDeCelda::PuntoEnCalzada({}, 0, 0, 1000));
}

TEST(RedDeCeldaTest, PointAtDistanceAlongARun)
{
	TramoEnCelda T;
	T.Puntos = {{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}};
	T.Distancias = {1000, 11000, 21000}; // a run that starts 1 m into its piece
	T.Peraltes = {0.f, 0.02f, 0.04f};
	struct Caso { double T, X, Y, Peralte; };
	const Caso Casos[] = {
		{6000, 5000, 0, 0.01}, {16000, 10000, 5000, 0.03}, {30000, 10000, 10000, 0.04}, {0, 0, 0, 0}, {1000, 0, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		const PuntoEnTramo P = T.PuntoADistancia(C.T);
		EXPECT_NEAR(P.X, C.X, 1e-9) << C.T;
		EXPECT_NEAR(P.Y, C.Y, 1e-9) << C.T;
		EXPECT_NEAR(P.Peralte, C.Peralte, 1e-7) << C.T;
	}
	T.Peraltes.clear();
	EXPECT_EQ(T.PuntoADistancia(16000).Peralte, 0.0);
	EXPECT_EQ(TramoEnCelda{}.PuntoADistancia(5).X, 0.0);
}

TEST(AsfaltoTest, CarriagewayFollowsItsCrossSlope)
{
	for (const float S : {0.f, 0.02f})
	{
		TramoEnCelda T = tramo_recto({1000, 20000, 40000}, 0, SeccionDeVia{});
		T.Peraltes = {S, S, S};
		geo::MallaGeo M;
		const double L = asfalto_de_tramo(M, T, 18.0);
		ASSERT_EQ(M.NumVertices(), 6u);
		ASSERT_EQ(M.NumTriangulos(), 4u);
		EXPECT_NEAR(L, 3900.0, 1e-3);
		const double C = 7000 * 0.05; // half width, cm
		for (uint32_t I = 0; I < 6; I += 2)
		{
			// Right then left; the left edge (+y here) is higher by the slope.
			EXPECT_NEAR(M.Posiciones[I].Y, -C, 1e-4);
			EXPECT_NEAR(M.Posiciones[I + 1].Y, C, 1e-4);
			EXPECT_NEAR(M.Posiciones[I].Z, 100.0 + 18.0 - S * C, 1e-4);
			EXPECT_NEAR(M.Posiciones[I + 1].Z, 100.0 + 18.0 + S * C, 1e-4);
			EXPECT_GT(M.Normales[I].Z, 0.f);
			EXPECT_NEAR(M.Tangentes[I].Y, 1.f, 1e-6);
			EXPECT_NEAR(M.UVs[I].X, -C / 1750.0, 1e-6);
		}
		// Texture along the road from the run's first 17.5 m period.
		EXPECT_NEAR(M.UVs[0].Y, 1000.0 / 17500.0, 1e-6);
		EXPECT_NEAR(M.UVs[4].Y, 40000.0 / 17500.0, 1e-5);
		for (std::size_t K = 0; K < M.NumTriangulos(); ++K)
		{
			const geo::Vector3f A = M.Posiciones[M.Indices[3 * K]], B = M.Posiciones[M.Indices[3 * K + 1]],
			                    Cc = M.Posiciones[M.Indices[3 * K + 2]];
			EXPECT_GT(geo::Cruz(Cc - A, B - A).Z, 0.f) << K; // faces up
		}
	}
}

TEST(AsfaltoTest, StripsUpToTheShorterEdgeAndJunctionFans)
{
	FranjaDeCalzada F = franja({0, 10000}, 0, 1000);
	F.BordeA.push_back({20000, -1000, 0});
	geo::MallaGeo M;
	asfalto_de_franja(M, F);
	EXPECT_EQ(M.NumVertices(), 4u);
	EXPECT_EQ(M.NumTriangulos(), 2u);
	EXPECT_NEAR(M.Posiciones[0].Z, 17.7f, 1e-5);

	for (const bool Horario : {false, true})
	{
		SuperficieDeCruce C{1000, 1000, 500, {{0, 0, 500}, {2000, 0, 500}, {2000, 2000, 500}, {0, 2000, 500}}};
		if (Horario) std::swap(C.Contorno[1], C.Contorno[3]);
		geo::MallaGeo J;
		asfalto_de_cruce(J, C);
		ASSERT_EQ(J.NumVertices(), 5u);
		ASSERT_EQ(J.NumTriangulos(), 4u);
		EXPECT_NEAR(J.Posiciones[0].Z, 50.0f + 17.6f, 1e-4);
		for (std::size_t K = 0; K < 4; ++K)
		{
			const geo::Vector3f A = J.Posiciones[J.Indices[3 * K]], B = J.Posiciones[J.Indices[3 * K + 1]],
			                    Cc = J.Posiciones[J.Indices[3 * K + 2]];
			EXPECT_GT(geo::Cruz(Cc - A, B - A).Z, 0.f) << K;
		}
	}
}

TEST(MarcasTest, DashesInPhaseWithThePiece)
{
	const std::vector<LineaDeSeccion> Linea{{0.0, 100.0, 3000.0, 9000.0, 0}};
	const std::vector<PuntoPlano> U{{1, 0}, {1, 0}};
	using Tramos = std::vector<std::pair<double, double>>;
	EXPECT_EQ(tramos_de(marcas_de_lineas({{0, 0}, {20000, 0}}, U, {0, 20000}, Linea)), (Tramos{{0, 3000}, {12000, 15000}}));
	EXPECT_EQ(tramos_de(marcas_de_lineas({{1000, 0}, {20000, 0}}, U, {1000, 20000}, Linea)), (Tramos{{1000, 3000}, {12000, 15000}}));
	// The segment ends 0.5 mm into a period: no dash under 1 mm.
	EXPECT_EQ(tramos_de(marcas_de_lineas({{0, 0}, {12000.5, 0}}, U, {0, 12000.5}, Linea)), (Tramos{{0, 3000}}));
	// Corners: start right, end right, end left, start left; "right" is the offset minus half.
	const TrozoDeMarca Q = marcas_de_lineas({{0, 0}, {20000, 0}}, U, {0, 20000}, Linea).front();
	EXPECT_EQ(Q.Esquinas[0], (PuntoPlano{0, -50}));
	EXPECT_EQ(Q.Esquinas[2], (PuntoPlano{3000, 50}));
	// Lists that do not match give nothing.
	EXPECT_TRUE(marcas_de_lineas({{0, 0}, {20000, 0}}, U, {0}, Linea).empty());
	EXPECT_TRUE(marcas_de_lineas({{0, 0}}, {{1, 0}}, {0}, Linea).empty());
}

TEST(MarcasTest, NoOvertakingZonesTurnTheCentreLineContinuous)
{
	const auto Rumbo = [](double A) { return PuntoPlano{std::cos(A), std::sin(A)}; };
	const std::vector<double> D{0, 100000, 200000, 300000};
	EXPECT_EQ(tramos_sin_adelantar({Rumbo(0), Rumbo(0.2), Rumbo(0.2), Rumbo(0.2)}, D), (std::vector<bool>{0, 0, 0, 0}));
	EXPECT_EQ(tramos_sin_adelantar({Rumbo(0), Rumbo(0.22), Rumbo(0.22), Rumbo(0.22)}, D), (std::vector<bool>{1, 1, 1, 0}));
	// 0.22 rad but 160 m apart: too far to count.
	EXPECT_EQ(tramos_sin_adelantar({Rumbo(0), Rumbo(0.22)}, {0, 160000}), (std::vector<bool>{0, 0}));
	EXPECT_TRUE(tramos_sin_adelantar({}, {}).empty());

	// In the bend the centre line is one stripe a segment; the other dashed line keeps its dashes.
	const std::vector<LineaDeSeccion> Lineas{{0.0, 100.0, 3500.0, 9000.0, 1}, {2000.0, 100.0, 3500.0, 9000.0, 0}};
	const std::vector<PuntoPlano> P{{0, 0}, {50000, 0}, {100000, 0}};
	const std::vector<PuntoPlano> U{Rumbo(0), Rumbo(0.3), Rumbo(0.3)};
	const std::vector<TrozoDeMarca> Q = marcas_de_lineas(P, U, {0, 50000, 100000}, Lineas);
	ASSERT_GE(Q.size(), 2u);
	EXPECT_EQ(tramos_de({Q[0], Q[1]}), (std::vector<std::pair<double, double>>{{0, 50000}, {50000, 100000}}));
	EXPECT_EQ(Q.size(), 2u + 8u);
}

TEST(MarcasTest, DroppedOverStripsAndTollPlazasAndDrapedOnTheSlope)
{
	SeccionDeVia S;
	S.Codigo = 6; // one centre line, 2000 / 5500
	S.Carriles = 1;
	S.AnchoDeCarril = 3000;
	// A strip of no width along y = 0 that keeps no markings.
	const std::vector<FranjaDeCalzada> U{franja({-10000, 30000}, 0, 0)};
	for (const auto& [Y, Quedan] : {std::pair{250, false}, std::pair{350, true}})
	{
		geo::MallaGeo M;
		marcas_de_tramo_en_celda(M, tramo_recto({0, 20000}, Y, S), U, {}, 18.0);
		EXPECT_EQ(M.NumTriangulos() > 0, Quedan) << Y;
		geo::MallaGeo Todas;
		marcas_de_tramo_en_celda(Todas, tramo_recto({0, 20000}, Y, S), {}, {}, 18.0);
		EXPECT_EQ(Todas.NumTriangulos(), 3u * 2u) << Y; // dashes at 0, 7.5 and 15 m
	}

	// A plaza at the origin along x: 20 m before it the widening reaches 27,650 mm.
	const std::vector<PlazaDePeaje> Z{{0, 0.0, 0.0, 0.0, 1.0, 0.0, 7000.0, 5250.0}};
	struct Caso { double X, Y; bool Dentro; };
	const Caso Casos[] = {
		{-20000, 27600, true}, {-20000, 27700, false}, {-140000, 7000 + 20650 * 0.5 - 50, true},
		{-140000, 7000 + 20650 * 0.5 + 50, false}, {239999, 6999, true}, {240000, 0, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(junto_a_plaza_de_peaje(Z, C.X, C.Y, 0.0), C.Dentro) << C.X << " " << C.Y;
	EXPECT_TRUE(junto_a_plaza_de_peaje(Z, 245000, 0, 10000.0));
	// The median guardrails' margin of 20 m: 100 m along inside the lane edge is near, 300 m is not.
	EXPECT_TRUE(junto_a_plaza_de_peaje(Z, 100000, 6000, 20000.0));
	EXPECT_FALSE(junto_a_plaza_de_peaje(Z, 300000, 6000, 20000.0));
	geo::MallaGeo M;
	marcas_de_tramo_en_celda(M, tramo_recto({-20000, 0}, 27000, S), {}, Z, 18.0);
	EXPECT_EQ(M.NumTriangulos(), 0u);

	// Two lines 3 m either side of the axis on a slope of 0.02: the left one 60 mm higher.
	SeccionDeVia Dos;
	Dos.Codigo = 7; // per side a line at m + w
	Dos.AnchoDeCarril = 3000;
	TramoEnCelda T = tramo_recto({0, 20000}, 0, Dos);
	T.Peraltes = {0.02f, 0.02f};
	geo::MallaGeo P;
	marcas_de_tramo_en_celda(P, T, {}, {}, 18.0);
	ASSERT_FALSE(P.Posiciones.empty());
	for (const geo::Vector3f& V : P.Posiciones)
		EXPECT_NEAR(V.Z, (V.Y * 10.0 * 0.02 + 1000.0) * 0.1 + 18.0 + 2.0, 1e-3) << V.Y;
}

TEST(LineasDeSeccionTest, LinesByCode)
{
	struct Linea { double O, A, T; uint8_t C; };
	struct Caso { SeccionDeVia S; std::vector<Linea> Lineas; };
	const Caso Casos[] = {
		// Two-lane motorway: outer edge, inner edge and the lane line, side -1 first.
		{seccion_de_via(0, false, 0),
			{{-9350, 300, 0, 0}, {-2575, 150, 0, 0}, {-6000, 150, 3500, 0}, {9350, 300, 0, 0}, {2575, 150, 0, 0}, {6000, 150, 3500, 0}}},
		{seccion_de_via(1, true, 0),
			{{-7925, 150, 0, 0}, {-1050, 100, 0, 0}, {-4500, 150, 3500, 0}, {7925, 150, 0, 0}, {1050, 100, 0, 0}, {4500, 150, 3500, 0}}},
		{seccion_de_via(2, false, 0), {{0, 100, 3500, 1}, {-2950, 100, 0, 0}, {2950, 100, 0, 0}}},
		{seccion_de_via(1, false, 0), {{0, 100, 3500, 1}, {-3425, 150, 0, 0}, {3425, 150, 0, 0}}},
		{seccion_de_via(3, false, 0), {{0, 100, 2000, 1}, {-2950, 100, 0, 0}, {2950, 100, 0, 0}}},
		{seccion_de_via(6, false, 0), {{-1925, 150, 0, 0}, {1925, 150, 0, 0}}},
		{seccion_de_via(1, false, 5),
			{{-5175, 150, 0, 0}, {5175, 150, 0, 0}, {-1900, 100, 0, 0}, {-1600, 100, 0, 0}, {1750, 100, 3500, 0}}},
		{seccion_de_via(4, false, 0), {}},
	};
	for (const Caso& C : Casos)
	{
		const std::vector<LineaDeSeccion> L = lineas_de_seccion(C.S);
		SCOPED_TRACE(testing::Message() << "codigo " << int(C.S.Codigo));
		ASSERT_EQ(L.size(), C.Lineas.size());
		for (std::size_t I = 0; I < L.size(); ++I)
		{
			EXPECT_EQ(L[I].Desplazamiento, C.Lineas[I].O) << I;
			EXPECT_EQ(L[I].Ancho, C.Lineas[I].A) << I;
			EXPECT_EQ(L[I].Trazo, C.Lineas[I].T) << I;
			EXPECT_EQ(L[I].ContinuaSinVisibilidad, C.Lineas[I].C) << I;
		}
	}
	EXPECT_EQ(lineas_de_seccion(seccion_de_via(0, false, 3)).size(), 8u); // three lanes: two lane lines a side

	// A single-lane carriageway has only its two edge lines.
	SeccionDeVia Uno = seccion_de_via(0, false, 0);
	Uno.Carriles = 1;
	std::vector<LineaDeMarca> Un;
	marcas_de_un_sentido(Un, Uno, 1.0, 300, 150, 150, 3500, 9000);
	EXPECT_EQ(Un.size(), 2u);
}

TEST(LineasDeSeccionTest, RoundaboutRings)
{
	CruceDeCalzadas C;
	C.Centro = {1000, 2000};
	const std::vector<CuadroDeMarca> Grande = anillos_de_glorieta(C, 10000, 20000, 1);
	EXPECT_EQ(Grande.size(), 32u);
	EXPECT_EQ(anillos_de_glorieta(C, 5000, 15000, 1).size(), 24u);
	// Inner radius first, 500 mm outside the island, a 150 mm line.
	EXPECT_NEAR(Grande[0].Esquinas[0].X, 1000 + 10425, 1e-9);
	EXPECT_NEAR(Grande[0].Esquinas[1].X, 1000 + 10575, 1e-9);
	EXPECT_NEAR(Grande[0].Esquinas[0].Y, 2000, 1e-9);
	// Two ring lanes add the dashed middle line: c = 15,000, max(12, trunc(23.56)) dashes.
	EXPECT_EQ(anillos_de_glorieta(C, 10000, 20000, 2).size(), 32u + 23u);
}
