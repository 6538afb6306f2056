#include "Celdas/modelo_de_escena.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace mulvo::escena;

namespace
{
	using Rejilla = std::vector<TerrenoDeViaEnMuestra>;

	Rejilla rejilla_llana(int64_t Altura)
	{
		return Rejilla(size_t(ModeloDeEscena::Lado * ModeloDeEscena::Lado), TerrenoDeViaEnMuestra{Altura, TerrenoDeVia::Natural});
	}

	TerrenoDeViaEnMuestra& en(Rejilla& R, int32_t F, int32_t C) { return R[size_t(F * ModeloDeEscena::Lado + C)]; }

	ModeloDeEscena montado(const Rejilla& R)
	{
		ModeloDeEscena M;
		M.CeldaX = 10;
		M.CeldaY = 20;
		M.Origen = origen_del_modelo(10, 20);
		montar_modelo_de_escena(M, R, {});
		return M;
	}

	// Absolute position of grid sample (row, column) around cell (10, 20).
	int64_t pos_x(int32_t F) { return (9 * 16 + F) * 62500 + 31250; }
	int64_t pos_y(int32_t C) { return (19 * 16 + C) * 62500 + 31250; }
}

TEST(ModeloDeEscenaTest, OriginIsTheNearestTenKilometres)
{
	struct Caso { int64_t C, Origen; };
	const Caso Casos[] = {{652, 650000000}, {672, 670000000}, {-1, 0}, {-6, -10000000}, {5, 10000000}, {4, 0}};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(origen_del_modelo(C.C, 0).X, C.Origen) << C.C;
		EXPECT_EQ(origen_del_modelo(0, C.C).Y, C.Origen) << C.C;
		EXPECT_EQ(origen_del_modelo(C.C, C.C).Z, 0);
	}
}

TEST(ModeloDeEscenaTest, StartArea)
{
	const ModeloDeEscena M(652, 672, true, 0);
	EXPECT_EQ(M.Origen, (mulvo::GlobalCoord{650000000, 670000000, 0}));
	EXPECT_TRUE(M.Bandera);
	ASSERT_EQ(M.Vertices.size(), 2304u);
	EXPECT_EQ(M.Indices.size(), 13254u);
	EXPECT_EQ((std::vector<int32_t>(M.Indices.begin(), M.Indices.begin() + 6)), (std::vector<int32_t>{0, 1, 48, 48, 1, 49}));
	EXPECT_EQ(std::accumulate(M.CuentaPorTerreno.begin(), M.CuentaPorTerreno.end(), int64_t(0)), 2304);
	// The first sample is the south-west one of cell (651, 671), as its kilometre gives it.
	EXPECT_EQ(M.Vertices[0].X, 1031250);
	EXPECT_EQ(M.Vertices[0].Y, 1031250);
	EXPECT_EQ(M.Vertices[0].Z, muestras_del_kilometro(651, 671)[0].Altura);
	EXPECT_EQ(M.Vertices[47 * 48 + 47].Z, muestras_del_kilometro(653, 673)[255].Altura);
	EXPECT_LE(M.AlturaMinima, M.AlturaMaxima);
	EXPECT_GE(M.Biomas, 1);
	// Start, road and camp agree with each other.
	ASSERT_TRUE(M.Inicio.Valido);
	EXPECT_TRUE(M.Via.Valido);
	EXPECT_EQ(M.Asiento.X, M.Inicio.X);
	EXPECT_EQ(M.Asiento.Y, M.Inicio.Y);
	EXPECT_EQ(M.Asiento.RumboX, 0);
	if (M.Via.X != M.Inicio.X || M.Via.Y != M.Inicio.Y)
	{
		EXPECT_EQ(M.Via.X - M.Inicio.X, M.Inicio.RumboX);
		EXPECT_EQ(M.Via.Y - M.Inicio.Y, M.Inicio.RumboY);
	}
	EXPECT_TRUE(M.Mirador.Valido);
	// Same start cell, same model.
	const ModeloDeEscena Otra(652, 672, true, 0);
	EXPECT_EQ(Otra.Vertices, M.Vertices);
	EXPECT_EQ(Otra.Mirador, M.Mirador);
}

TEST(ModeloDeEscenaTest, NoRoadStartsAtTheMiddle)
{
	Rejilla R = rejilla_llana(1000);
	en(R, 26, 25).Altura = 5000; // within 3 samples of the middle
	en(R, 2, 2).Altura = 90000;  // higher, but far
	const ModeloDeEscena M = montado(R);
	EXPECT_FALSE(M.Inicio.Valido);
	EXPECT_EQ(M.Inicio, (PuntoConRumbo{pos_x(24), pos_y(24), 2500, 0, 0, false}));
	EXPECT_FALSE(M.Via.Valido);
	EXPECT_FALSE(M.Asiento.Valido);
	EXPECT_EQ(M.Mirador, (PuntoConRumbo{pos_x(26), pos_y(25), 6500, 2 * 62500, 62500, true}));
	EXPECT_EQ(M.CuentaPorTerreno[0], 2304);
}

TEST(ModeloDeEscenaTest, StartBesideTheNearestRoad)
{
	Rejilla R = rejilla_llana(1000);
	// Two road samples at the same distance from the middle: the smaller row wins.
	en(R, 23, 24) = {2000, TerrenoDeVia::Calzada};
	en(R, 24, 23) = {2000, TerrenoDeVia::Calzada};
	en(R, 22, 25).Altura = 1900; // the natural neighbour closest in height
	ModeloDeEscena M = montado(R);
	EXPECT_EQ(M.Via, (PuntoConRumbo{pos_x(23), pos_y(24), 3500, 62500, -62500, true}));
	EXPECT_EQ(M.Inicio, (PuntoConRumbo{pos_x(22), pos_y(25), 3400, 62500, -62500, true}));
	EXPECT_EQ(M.Asiento, (PuntoConRumbo{pos_x(22), pos_y(25), 3400, 0, 0, true}));
	EXPECT_EQ(M.CuentaPorTerreno[1], 2);

	// A road sample ringed by road: the start is the road sample itself.
	Rejilla T = rejilla_llana(1000);
	for (int32_t F = 23; F <= 25; ++F)
		for (int32_t C = 23; C <= 25; ++C) en(T, F, C).Via = TerrenoDeVia::Terraplen;
	M = montado(T);
	EXPECT_EQ(M.Inicio, (PuntoConRumbo{pos_x(24), pos_y(24), 2500, 62500, 0, true}));
	EXPECT_EQ(M.Via, (PuntoConRumbo{pos_x(24), pos_y(24), 2500, 0, 0, true}));
}

TEST(ModeloDeEscenaTest, LookoutFarAwayWhenNothingNearStandsAboveTheSea)
{
	Rejilla R = rejilla_llana(-5000);
	en(R, 40, 3).Altura = 200;
	en(R, 41, 3).Altura = 200; // equal height: the first found stays
	const ModeloDeEscena M = montado(R);
	EXPECT_EQ(M.Mirador, (PuntoConRumbo{pos_x(40), pos_y(3), 1700, 16 * 62500, -21 * 62500, true}));
	EXPECT_EQ(M.AlturaMinima, -5000);
	EXPECT_EQ(M.AlturaMaxima, 200);
	// All under the sea: no lookout.
	EXPECT_FALSE(montado(rejilla_llana(-1)).Mirador.Valido);
}
