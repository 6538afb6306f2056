#include "Geo/mallas_de_prueba.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/malla_de_area.h"
#include "RedVial/malla_de_peaje.h"
#include "RedVial/malla_de_puerto.h"
#include "RedVial/puertos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;
using namespace mulvo::escena::geo::prueba;

namespace
{
	// The boxes of a mesh made only of boxes.
	std::vector<Limites> cajas(const MallaGeo& M) { return piezas(M, 24); }

	Vector3f medida(const Limites& L) { return L.Max - L.Min; }

	bool mide(const Limites& L, float X, float Y, float Z, float Tol = 0.01f)
	{
		const Vector3f M = medida(L);
		return std::fabs(M.X - X) < Tol && std::fabs(M.Y - Y) < Tol && std::fabs(M.Z - Z) < Tol;
	}

	constexpr ColorLineal Azul{0, 0.08f, 0.3f, 1}, Verde{0.02f, 0.45f, 0.08f, 1}, Rojo{0.55f, 0.02f, 0.02f, 1};

	PeajeEnCelda plaza()
	{
		PeajeEnCelda P;
		P.X = 50000;
		P.Y = -20000;
		P.CentroDelCarrilExterior = 9000;
		P.BordeDeCalzada = 11000;
		return P;
	}

	AreaDeServicio area()
	{
		AreaDeServicio A;
		A.X = 100000;
		A.Y = 200000;
		A.SemiAncho = 15000;
		A.Z = 2000;
		return A;
	}
}

TEST(PeajeTest, PlazaDeDosCalzadas)
{
	for (int32_t Anio : {1994, 1995})
	{
		MallasDePeaje M;
		malla_de_peaje(M, plaza(), 3000, Anio);
		const std::vector<Limites> Losas = cajas(M.Mallas[0]);
		EXPECT_EQ(std::count_if(Losas.begin(), Losas.end(), [](const Limites& L) { return mide(L, 2600, 200, 25); }), 10);
		// Twenty columns of 48 vertices beside 40 booth posts, 10 pedestals and 4 fascia beams.
		EXPECT_EQ(M.Mallas[1].NumVertices(), 20u * 48u + (40u + 10u + 4u) * 24u);
		EXPECT_EQ(M.Mallas[4].NumVertices(), 36u * 24u);
		// Twelve lane signals: ten green faces and two red ones (beside the 40 red bands of the poles).
		EXPECT_EQ(vertices_de_color(M.Mallas[3], Verde), 10u * 24u);
		EXPECT_EQ(vertices_de_color(M.Mallas[3], Rojo), (2u + 40u) * 24u);
		EXPECT_EQ(vertices_de_color(M.Mallas[3], Azul), Anio >= 1995 ? 2u * 24u : 0u);
		for (const MallaGeo& Malla : M.Mallas) EXPECT_TRUE(invariantes(Malla));
	}
}

TEST(PeajeTest, LaPrimeraMitadEsLaSegundaGiradaMediaVuelta)
{
	MallasDePeaje M;
	const PeajeEnCelda P = plaza();
	malla_de_peaje(M, P, 0, 1996);
	const std::vector<Limites> B = cajas(M.Mallas[2]);
	ASSERT_EQ(B.size(), 22u);
	const Vector3f C{float(P.X * 0.1), float(P.Y * 0.1), 0};
	for (size_t I = 0; I < 11; ++I)
	{
		const Limites& A = B[I];
		const Limites& D = B[I + 11];
		cerca(D.Min, {2 * C.X - A.Max.X, 2 * C.Y - A.Max.Y, A.Min.Z}, 0.02f);
		cerca(D.Max, {2 * C.X - A.Min.X, 2 * C.Y - A.Min.Y, A.Max.Z}, 0.02f);
	}
}

TEST(PeajeTest, PeajeDeSalida)
{
	PeajeDeSalidaEnCelda P;
	P.X = 1000;
	P.Y = 2000;
	P.DirX = 0;
	P.DirY = 1; // n = (-1, 0)
	P.SemiAncho = 4000;
	for (int32_t Anio : {1990, 2000})
	{
		MallasDePeaje M;
		malla_de_peaje_de_salida(M, P, 500, Anio);
		EXPECT_EQ(vertices_de_color(M.Mallas[3], Azul), Anio >= 1995 ? 24u : 0u);
		EXPECT_EQ(M.Mallas[1].NumVertices(), 4u * 48u + 24u);
		EXPECT_EQ(M.Mallas[4].NumVertices(), 3u * 24u);
		// The island stands on the side of n, the canopy from -(c + 500) to c + 2200 across.
		const Limites Isla = limites(M.Mallas[0], 0, 24);
		EXPECT_NEAR(0.5f * (Isla.Min.X + Isla.Max.X), 100 - 520, 0.01f);
		const Limites Marquesina = limites(M.Mallas[2], 48, 72);
		EXPECT_NEAR(Marquesina.Max.X, 100 + 450, 0.01f);
		EXPECT_NEAR(Marquesina.Min.X, 100 - 620, 0.01f);
		EXPECT_NEAR(Marquesina.Min.Z, 50 + 520, 0.01f);
	}
}

TEST(AreaTest, IslasYBoxesDeLavadoPorAnio)
{
	struct Caso
	{
		int32_t Anio;
		int Islas, Boxes, Cargadores;
	};
	const Caso Casos[] = {{1989, 2, 0, 0}, {1990, 3, 3, 0}, {2011, 3, 3, 0}, {2012, 3, 3, 2}, {2018, 3, 3, 4}, {2023, 3, 3, 8}, {2030, 3, 3, 12}};
	for (const Caso& C : Casos)
	{
		MallasDeArea M;
		malla_de_area_de_servicio(M, area(), C.Anio, {0.2f, 0.4f, 0.6f, 1});
		const std::vector<Limites> B = cajas(M.Mallas[0]);
		auto Cuenta = [&](float X, float Y, float Z) { return std::count_if(B.begin(), B.end(), [&](const Limites& L) { return mide(L, X, Y, Z); }); };
		EXPECT_EQ(Cuenta(1000, 180, 18), C.Islas) << C.Anio;
		EXPECT_EQ(Cuenta(480, 700, 6), C.Boxes) << C.Anio;
		EXPECT_EQ(Cuenta(120, 90, 15), C.Cargadores) << C.Anio;
		EXPECT_EQ(M.Contorno.size(), 36u);
		for (const MallaGeo& Malla : M.Mallas) EXPECT_TRUE(invariantes(Malla));
	}
}

TEST(AreaTest, EscalonesDeLasNarices)
{
	MallasDeArea M;
	const AreaDeServicio A = area();
	malla_de_area_de_servicio(M, A, 1996, {1, 0, 0, 1});
	std::multiset<int> Anchos;
	for (const Limites& L : cajas(M.Mallas[3]))
		if (std::fabs(medida(L).X - 20) < 0.01f && std::fabs(medida(L).Z - 18) < 0.01f) Anchos.insert(int(std::lround(medida(L).Y * 5)));
	// Eight steps an island, two of each half width.
	EXPECT_EQ(Anchos.size(), 3u * 8u);
	for (int W : {900, 738, 576, 414}) EXPECT_EQ(Anchos.count(W), 3u * 2u) << W;
	// The first charger of 2030 stands 3300 beyond its charging point.
	MallasDeArea Nueva;
	malla_de_area_de_servicio(Nueva, A, 2030, {1, 0, 0, 1});
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, 2030);
	for (const Limites& L : cajas(Nueva.Mallas[0]))
		if (mide(L, 120, 90, 15))
		{
			EXPECT_NEAR(0.5f * (L.Min.Y + L.Max.Y), float((A.Y + D.PuestosDeRecarga[0].Y + 3300) * 0.1), 0.01f);
			break;
		}
}

TEST(AreaTest, EnPendienteCadaCajaSubeConSuEstacion)
{
	AreaDeServicio A = area();
	A.Pendiente = 0.02;
	MallasDeArea M;
	malla_de_area_de_servicio(M, A, 1996, {1, 1, 1, 1});
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, 1996);
	for (const Limites& L : cajas(M.Mallas[0]))
		if (mide(L, 1000, 180, 18))
		{
			EXPECT_NEAR(L.Min.Z, float((A.Z + 0.02 * D.XDeSurtidores) * 0.1), 0.01f);
		}
	// Every box of mesh 0 is level: its four top corners share one height.
	for (size_t I = 0; I < M.Mallas[0].NumVertices(); I += 24) EXPECT_FLOAT_EQ(M.Mallas[0].Posiciones[I].Z, M.Mallas[0].Posiciones[I + 2].Z);
}

TEST(AreaTest, LineasDePlazaYMarcas)
{
	AreaDeServicio A;
	A.X = 1000;
	A.Y = 2000;
	A.AvanceX = 0;
	A.AvanceY = 1;
	A.CostadoX = -1;
	A.CostadoY = 0;
	std::vector<CuadroDeMarca> Marcas;
	// A bay heading along the area's x: its side lines 1250 to either side, 5 m long and 100 wide.
	lineas_de_plaza(Marcas, A, {10000, 30000, 0}, 2500, 5000);
	ASSERT_EQ(Marcas.size(), 2u);
	// Frame (s, t) -> (X - t, Y + s); start-right of the -1 line is (s - 2500, t - 1250 - 50).
	EXPECT_NEAR(Marcas[0].Esquinas[0].X, 1000 - (30000 - 1300), 1e-6);
	EXPECT_NEAR(Marcas[0].Esquinas[0].Y, 2000 + 7500, 1e-6);
	EXPECT_NEAR(Marcas[0].Esquinas[2].X, 1000 - (30000 - 1200), 1e-6);
	EXPECT_NEAR(Marcas[0].Esquinas[2].Y, 2000 + 12500, 1e-6);
	EXPECT_NEAR(Marcas[1].Esquinas[0].X, 1000 - (30000 + 1200), 1e-6);

	// 24 arrow pieces, 2 lines per bay and 2 stop marks per island.
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, 2030);
	MallasDeArea M;
	suelo_del_area(M, A, D);
	EXPECT_EQ(M.Marcas.size(), 24u + 2u * (D.PlazasDeCoche.size() + D.PuestosDeRecarga.size() + D.PlazasDeCamion.size()) + 2u * D.LateralesDeIslas.size());
	EXPECT_EQ(M.Mallas[5].NumVertices(), 11u * 24u);
	EXPECT_EQ(M.Mallas[0].NumVertices(), 12u * 24u);
}

TEST(PuertoTest, MuelleBolardosDefensasYDique)
{
	PuertoEnCelda P;
	P.X = 5000000;
	P.Y = 7000000;
	MallasDePuerto M;
	malla_de_puerto(M, P, 5000000, 7000000, 0);
	// One turned piece of a bollard or fender: 3 rings of 17.
	const size_t Pieza = 3 * 17;
	size_t Bolardos = 0, Defensas = 0;
	for (const ColorLineal& C : M.Mallas[2].Colores) (C.B < C.R ? Bolardos : Defensas) += 1;
	EXPECT_EQ(Bolardos, 14u * 3u * Pieza);
	EXPECT_EQ(Defensas, 30u * Pieza);
	// Sea to the east: the breakwater 156 m east and 91 m north, 130 m each way north and south.
	const Limites Dique = limites(M.Mallas[1]);
	EXPECT_NEAR(0.5f * (Dique.Min.X + Dique.Max.X), 15600, 0.05f);
	EXPECT_NEAR(0.5f * (Dique.Min.Y + Dique.Max.Y), 9100, 0.05f);
	EXPECT_NEAR(Dique.Max.Y - Dique.Min.Y, 26000, 0.05f);
	EXPECT_NEAR(Dique.Min.Z, -800, 0.01f);
	// The quay from 30 m behind the harbour point to 150 m out, 2 m above the sea.
	const Limites Muelle = limites(M.Mallas[0], 0, 20);
	cerca(Muelle.Min, {-3000, -1250, -800}, 0.05f);
	cerca(Muelle.Max, {15000, 1250, 200}, 0.05f);
	for (const MallaGeo& Malla : M.Mallas)
	{
		EXPECT_TRUE(invariantes(Malla));
		EXPECT_TRUE(finita(Malla));
	}
	// The quay's top faces up with its own normal.
	cerca(M.Mallas[0].Normales[16], {0, 0, 1});
}
