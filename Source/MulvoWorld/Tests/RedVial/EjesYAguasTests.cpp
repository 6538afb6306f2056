#include "RedVial/aguas_de_celda.h"
#include "RedVial/cruces_con_aguas.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/puertos.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/seccion_de_via.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/cache_de_bloques.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, 10000};

	std::vector<EjeVia> EjesDelInicio()
	{
		return ejes_de_carreteras(carreteras_del_bloque(16 * 652, 16 * 672), Origen, -SinLimite, -SinLimite, SinLimite, SinLimite);
	}
}

TEST(EjesDeCarreterasTest, AxesOfTheLinks)
{
	const std::vector<TramoDeCarretera> Tramos = carreteras_del_bloque(16 * 652, 16 * 672);
	const std::vector<EjeVia> Ejes = EjesDelInicio();
	ASSERT_EQ(Ejes.size(), Tramos.size());
	for (std::size_t I = 0; I < Ejes.size(); ++I)
	{
		const TramoDeCarretera& T = Tramos[I];
		const EjeVia& E = Ejes[I];
		EXPECT_EQ(E.X0, T.X0 * 1000000 + 500000 - Origen.X);
		EXPECT_EQ(E.Y1, T.Y1 * 1000000 + 500000 - Origen.Y);
		EXPECT_EQ(E.Z1, altura_de_nodo(T.X1, T.Y1) * 1000 - Origen.Z);
		EXPECT_EQ(E.Clave, T.Clave());
		EXPECT_EQ(E.IdDeCarretera, T.Kilometraje().IdDeCarretera);
		EXPECT_EQ(E.GranCiudad, T.NacionalDeGranCiudad());
		EXPECT_EQ(E.SemiAncho, int64_t(semi_ancho_de_seccion(seccion_del_eje(E))));
		EXPECT_GE(E.Provincia, 0);
		EXPECT_LT(E.Provincia, 40);
		EXPECT_FALSE(E.Peaje || E.RamalDeArea);
		// A variant only ever comes with the kind it belongs to.
		const std::vector<uint8_t> Variantes[] = {{0, 1, 2, 3}, {0, 4, 5}, {0, 6}, {0}, {0}};
		EXPECT_NE(std::find(Variantes[E.Clase].begin(), Variantes[E.Clase].end(), E.Variante), Variantes[E.Clase].end());
		for (const PuenteDeEje& P : E.Puentes)
		{
			// In the axis's frame: on the segment, with the height frame of its ends.
			const double F = ((P.X - E.X0) * (E.X1 - E.X0) + (P.Y - E.Y0) * (E.Y1 - E.Y0)) / std::pow(longitud_del_eje(E), 2);
			EXPECT_GE(F, -1e-9);
			EXPECT_LE(F, 1 + 1e-9);
			EXPECT_LE(P.Longitud, 600000.0);
			EXPECT_TRUE(P.Nombre.rfind(P.EsLago ? "La" : "Rio ", 0) == 0) << P.Nombre;
		}
	}
	// Links that share a settlement give axes that share an end exactly.
	bool Comparten = false;
	for (std::size_t A = 0; A < Ejes.size(); ++A)
		for (std::size_t B = A + 1; B < Ejes.size(); ++B)
			Comparten = Comparten || (Ejes[A].X0 == Ejes[B].X0 && Ejes[A].Y0 == Ejes[B].Y0);
	EXPECT_TRUE(Comparten);
	// Two runs give the same axes.
	EXPECT_EQ(EjesDelInicio(), Ejes);
	// Class 5 (the railway's) never makes an axis.
	TramoDeCarretera Ferrea = Tramos[0];
	Ferrea.Clase = 5;
	EXPECT_TRUE(ejes_de_carreteras({Ferrea}, Origen, -SinLimite, -SinLimite, SinLimite, SinLimite).empty());
}

TEST(EjesDeCarreterasTest, WindowTouchingCounts)
{
	const TramoDeCarretera T = carreteras_del_bloque(16 * 652, 16 * 672)[0];
	const EjeVia E = ejes_de_carreteras({T}, Origen, -SinLimite, -SinLimite, SinLimite, SinLimite)[0];
	const int64_t M = E.SemiAncho + 3000;
	const int64_t Derecha = std::max(E.X0, E.X1) + M;
	EXPECT_EQ(ejes_de_carreteras({T}, Origen, Derecha, -SinLimite, Derecha + 1000, SinLimite).size(), 1u);
	EXPECT_TRUE(ejes_de_carreteras({T}, Origen, Derecha + 1, -SinLimite, Derecha + 1000, SinLimite).empty());
	const int64_t Abajo = std::min(E.Y0, E.Y1) - M;
	EXPECT_EQ(ejes_de_carreteras({T}, Origen, -SinLimite, Abajo - 1000, SinLimite, Abajo).size(), 1u);
	EXPECT_TRUE(ejes_de_carreteras({T}, Origen, -SinLimite, Abajo - 1000, SinLimite, Abajo - 1).empty());
}

namespace
{
	// Waters of a far-away block put straight into the block cache, so that
	// the crossings can be checked on known shapes.
	void Sembrar(int64_t BX, int64_t BY, AguasDelBloque Aguas)
	{
		CacheDeBloques& C = cache_de_bloques();
		std::lock_guard<std::mutex> L(C.Cerrojo);
		C.Aguas[{BX, BY}] = std::make_shared<const AguasDelBloque>(std::move(Aguas));
	}

	TramoDeRio Rio(std::vector<Punto3> Puntos, double MedioAncho, uint64_t Hash, bool Grande)
	{
		TramoDeRio R;
		R.Puntos = std::move(Puntos);
		R.MedioAncho = MedioAncho;
		R.Hash = Hash;
		R.Grande = Grande;
		if (!R.Puntos.empty())
		{
			R.MinX = R.MaxX = R.Puntos[0].X;
			R.MinY = R.MaxY = R.Puntos[0].Y;
			for (const Punto3& P : R.Puntos)
			{
				R.MinX = std::min(R.MinX, P.X);
				R.MaxX = std::max(R.MaxX, P.X);
				R.MinY = std::min(R.MinY, P.Y);
				R.MaxY = std::max(R.MaxY, P.Y);
			}
		}
		return R;
	}

	constexpr double B0 = 1000.0 * 32000000.0; // the far block (1000, 1000) starts here
}

TEST(PuentesDelTramoTest, RiversAndLakes)
{
	AguasDelBloque A;
	// A zigzag river across y = B0 + 10 km, falling from 2000 to 1000 mm, and two degenerate ones.
	A.Rios.push_back(Rio({{B0 + 10e6, B0 + 9e6, 2000}, {B0 + 10.2e6, B0 + 11e6, 1500}, {B0 + 10.4e6, B0 + 9e6, 1000}}, 10000, 77, false));
	A.Rios.push_back(Rio({{B0 + 12e6, B0 + 10e6, 500}}, 10000, 78, true));
	A.Rios.push_back(Rio({}, 10000, 79, true));
	Lago L;
	L.X = B0 + 20e6;
	L.Y = B0 + 10e6;
	L.Radio = 300000;
	L.Nivel = 4000;
	L.Pequeno = true;
	L.Hash = 5;
	A.Lagos.push_back(L);
	Sembrar(1000, 1000, A);

	// Along y = B0 + 10 km, from x = B0 + 9 km to B0 + 21 km, at height 0 rising to 12,000.
	const std::vector<PuenteDeEje> P = puentes_del_tramo(B0 + 9e6, B0 + 10e6, 0, B0 + 21e6, B0 + 10e6, 12000, B0, B0);
	ASSERT_EQ(P.size(), 3u); // the zigzag is cut twice, the lake once; the one-point river is not a crossing
	EXPECT_NEAR(P[0].X, 10.1e6, 1e-3);
	EXPECT_NEAR(P[0].Y, 10e6, 1e-3);
	EXPECT_NEAR(P[0].Z, 1750, 1e-9);
	const double Seno = 2e6 / std::hypot(0.2e6, 2e6);
	EXPECT_NEAR(P[0].Longitud, 10000 / Seno + 25000, 1e-6);
	EXPECT_NEAR(P[0].Sobreelevacion, 1750 + 5000 - 1100, 1e-6);
	EXPECT_EQ(P[0].Semilla, 77u);
	EXPECT_FALSE(P[0].EsLago);
	EXPECT_EQ(P[0].Nombre, P[1].Nombre);
	EXPECT_EQ(P[0].Nombre.rfind("Rio ", 0), 0u);
	EXPECT_NEAR(P[1].X, 10.3e6, 1e-3);
	EXPECT_TRUE(P[2].EsLago);
	EXPECT_NEAR(P[2].X, 20e6, 1e-3);
	EXPECT_NEAR(P[2].Longitud, 315000, 1e-6);
	EXPECT_NEAR(P[2].Sobreelevacion, 0, 1e-9); // the road is 11,000 high there
	EXPECT_EQ(P[2].Nombre.rfind("Laguna de ", 0), 0u);
	EXPECT_EQ(puentes_del_tramo(B0 + 9e6, B0 + 10e6, 0, B0 + 21e6, B0 + 10e6, 12000, B0, B0), P);

	struct Caso { const char* Que; double X0, Y0, X1, Y1; std::size_t Puentes; };
	const Caso Casos[] = {
		{"shorter than 1 mm", B0 + 10.1e6, B0 + 10e6, B0 + 10.1e6 + 0.5, B0 + 10e6, 0},
		{"tangent to the lake", B0 + 19e6, B0 + 10.3e6, B0 + 21e6, B0 + 10.3e6, 0},
		{"ending inside the lake", B0 + 19e6, B0 + 10e6, B0 + 19.9e6, B0 + 10e6, 1},
		{"through the one-point river", B0 + 11e6, B0 + 10e6, B0 + 13e6, B0 + 10e6, 0},
	};
	for (const Caso& C : Casos) EXPECT_EQ(cruces_con_aguas(C.X0, C.Y0, C.X1, C.Y1, 0, 0, B0, B0).size(), C.Puentes) << C.Que;
	// The bridges are the piece's crossings, and two asks give the same crossings with the same names.
	const std::vector<CruceConAgua> Cruces = cruces_con_aguas(B0 + 9e6, B0 + 10e6, B0 + 21e6, B0 + 10e6, 0, 12000, B0, B0);
	ASSERT_EQ(Cruces.size(), P.size());
	for (size_t I = 0; I < P.size(); ++I)
	{
		EXPECT_EQ(Cruces[I].Nombre, P[I].Nombre);
		EXPECT_EQ(Cruces[I].Galibo, P[I].Sobreelevacion);
		EXPECT_EQ(Cruces[I].EsLago, uint8_t(P[I].EsLago));
	}
	EXPECT_EQ(cruces_con_aguas(B0 + 9e6, B0 + 10e6, B0 + 21e6, B0 + 10e6, 0, 12000, B0, B0), Cruces);
	const std::vector<PuenteDeEje> Dentro = puentes_del_tramo(B0 + 19e6, B0 + 10e6, 0, B0 + 19.9e6, B0 + 10e6, 0, 0, 0);
	EXPECT_NEAR(Dentro[0].X, B0 + 19.9e6, 1e-3); // the foot point clamped to the end
	// A very flat crossing is measured with a sine of 0.35, and no bridge passes 600 m.
	const std::vector<PuenteDeEje> Rasante = puentes_del_tramo(B0 + 10.05e6, B0 + 9.5e6, 0, B0 + 10.15e6, B0 + 10.6e6, 0, 0, 0);
	ASSERT_EQ(Rasante.size(), 1u);
	EXPECT_NEAR(Rasante[0].Longitud, 10000 / 0.35 + 25000, 1e-6);

	// The cell of a river's first point draws it; a river without points is in no cell.
	const AguasDeCelda Celda = aguas_de_celda(32000 + 10, 32000 + 9);
	ASSERT_EQ(Celda.Rios.size(), 1u);
	EXPECT_EQ(Celda.Rios[0].Hash, 77u);
	EXPECT_TRUE(aguas_de_celda(32000 + 10, 32000 + 10).Rios.empty()); // it flows through, it does not start here
	EXPECT_EQ(aguas_de_celda(32000 + 12, 32000 + 10).Rios.size(), 1u);
	EXPECT_EQ(aguas_de_celda(32000 + 20, 32000 + 10).Lagos.size(), 1u);
}

TEST(AguasDeCeldaTest, NegativeCellsRoundDown)
{
	// Block -1001 ends at x = -32,000,000,001 mm, which lies in cell -32001; block -1000 starts at cell -32000.
	AguasDelBloque Antes, Despues;
	Antes.Rios.push_back(Rio({{-32000000001.0, 5 * 32e6 + 500, 0}, {-32000500000.0, 5 * 32e6 + 500, 0}}, 2000, 1, false));
	Lago L;
	L.X = -32000000000.0;
	L.Y = 5 * 32e6 + 500;
	L.Radio = 1000;
	Despues.Lagos.push_back(L);
	Sembrar(-1001, 5, Antes);
	Sembrar(-1000, 5, Despues);
	EXPECT_EQ(aguas_de_celda(-32001, 160).Rios.size(), 1u);
	EXPECT_TRUE(aguas_de_celda(-32000, 160).Rios.empty());
	EXPECT_EQ(aguas_de_celda(-32000, 160).Lagos.size(), 1u);
	EXPECT_TRUE(aguas_de_celda(-32001, 160).Lagos.empty());
}

TEST(AguasDeCeldaTest, CoastalCells)
{
	// The coast on the row j = 672 runs between i = 647 (sea) and i = 648 (0 m).
	EXPECT_TRUE(costa_de_celda(648, 672));
	EXPECT_TRUE(costa_de_celda(646, 672));
	bool TodoTierra = true;
	for (int64_t I = 651; I <= 653; ++I)
		for (int64_t J = 671; J <= 673; ++J) TodoTierra = TodoTierra && altura_de_nodo(I, J) >= 0;
	ASSERT_TRUE(TodoTierra);
	EXPECT_FALSE(costa_de_celda(652, 672));
	EXPECT_EQ(aguas_de_celda(648, 672).JuntoAlMar, true);
}

TEST(PuertosTest, HarboursOfCoastalTowns)
{
	// A town by the sea: its harbour is sea, less than 3 km out, and named after it.
	const std::optional<Municipio> Torre = municipio_de_zona(20, 20);
	ASSERT_TRUE(Torre);
	ASSERT_EQ(Torre->Tipo, 3);
	const std::optional<PuertoEnCelda> P = puerto_del_municipio(*Torre);
	ASSERT_TRUE(P);
	EXPECT_EQ(P->Nombre, "Puerto de " + Torre->Nombre);
	EXPECT_LT(altura_procedural(std::llround(P->X), std::llround(P->Y)), 0.0);
	EXPECT_LT(std::hypot(P->X - Torre->NodoX * 1e6, P->Y - Torre->NodoY * 1e6), 3e6);
	EXPECT_NEAR(std::hypot(P->DirX, P->DirY), 1.0, 1e-12);
	const int64_t CX = div_piso(std::llround(P->X), 1000000), CY = div_piso(std::llround(P->Y), 1000000);
	const std::vector<PuertoEnCelda> EnCelda = puertos_de_celda(CX, CY);
	EXPECT_NE(std::find(EnCelda.begin(), EnCelda.end(), *P), EnCelda.end());
	EXPECT_EQ(puertos_de_celda(CX, CY), EnCelda); // the second answer comes from the cache
	const std::vector<PuertoEnCelda> Vecina = puertos_de_celda(CX + 1, CY);
	EXPECT_EQ(std::find(Vecina.begin(), Vecina.end(), *P), Vecina.end());

	// A town whose centre lies in the sea has its harbour at the centre.
	const std::optional<Municipio> Casas = municipio_de_zona(15, 25);
	ASSERT_TRUE(Casas);
	const std::optional<PuertoEnCelda> EnElCentro = puerto_del_municipio(*Casas);
	ASSERT_TRUE(EnElCentro);
	EXPECT_EQ(EnElCentro->X, Casas->NodoX * 1e6);
	EXPECT_EQ(EnElCentro->Y, Casas->NodoY * 1e6);
	// Only towns by the sea have one.
	Municipio Interior = *Torre;
	Interior.Tipo = 1;
	EXPECT_FALSE(puerto_del_municipio(Interior));
}

TEST(RedDelInicioTest, SameDaySameNetworkInTwoRuns)
{
	const auto Preparar = [](int32_t Dia)
	{
		CacheDeCarreteras Cache;
		const std::vector<EjeVia> Ejes = ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), Origen, -SinLimite, -SinLimite, SinLimite, SinLimite);
		return preparar_red_enlazada(Ejes, Dia);
	};
	const RedEnlazada A = Preparar(290);
	EXPECT_EQ(Preparar(290), A);
	EXPECT_FALSE(A.Tramos.empty());
	EXPECT_FALSE(A.Contornos.empty());
	// Another day changes the incidents only.
	const RedEnlazada Otra = Preparar(291);
	EXPECT_EQ(Otra.Tramos, A.Tramos);
	EXPECT_EQ(Otra.Areas, A.Areas);
	EXPECT_EQ(Otra.Dia, 291);
}
