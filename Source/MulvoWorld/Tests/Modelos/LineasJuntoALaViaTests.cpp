#include "Modelos/flecha_de_carril.h"
#include "Urbanismo/lineas_junto_a_la_via.h"
#include "Geo/coordenada_global.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/suelo_de_celda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace mulvo::escena;

namespace
{
	// A cell of dry land near the start coast and its fine ground, its corner the origin.
	struct Celda
	{
		int64_t X = 0, Y = 0;
		MallaCelda Malla;
	};
	const Celda& celda()
	{
		static const Celda C = [] {
			Celda R;
			for (int64_t J = 620; J < 760 && R.Malla.Muestras.empty(); ++J)
				for (int64_t I = 620; I < 700; ++I)
				{
					bool Seco = true;
					for (int A = 0; A <= 10 && Seco; ++A)
						for (int B = 0; B <= 10 && Seco; ++B) Seco = altura_procedural(I * 1000000 + A * 100000, J * 1000000 + B * 100000) > 0.0;
					if (!Seco) continue;
					R.X = I;
					R.Y = J;
					alturas_de_celda(R.Malla, I, J, mulvo::GlobalCoord{I * 1000000, J * 1000000, 0});
					break;
				}
			return R;
		}();
		return C;
	}

	// An axis whose seed puts the main line on side 0 and gives a telephone line, with a
	// low-voltage line on cross-sections 4 and 12 when Baja.
	EjeVia eje(bool Baja)
	{
		EjeVia E;
		for (uint64_t K = 1;; ++K)
		{
			const uint64_t S = splitmix64(K ^ 0x7e4d1d05ull);
			if (((S >> 8) & 1) == 0 && ((S >> 16) & 1) == 0 && (S % 10 < 7) == Baja)
			{
				E.Clave = K;
				return E;
			}
		}
	}

	struct Tendido
	{
		std::vector<PosteDeLinea> Postes;
		std::vector<HiloDeLinea> Hilos;
	};

	// A straight piece along x through the middle of the cell, from 100 m to Largo + 100 m.
	Tendido tender(uint8_t Codigo, int32_t Anio, double Largo, const EjeVia& Eje, const std::vector<CirculoDeExclusion>& Fuera = {},
	               uint8_t Nivel = 0)
	{
		TramoDeCalzada T;
		T.Puntos = {{100000, 500000}, {100000 + Largo, 500000}};
		Tendido R;
		ContextoDeTramo C;
		C.Nivel = Nivel;
		C.X0 = 0;
		C.Y0 = 0;
		C.Malla = &celda().Malla;
		C.Exclusiones = &Fuera;
		C.Postes = &R.Postes;
		C.Hilos = &R.Hilos;
		C.Tramo = &T;
		C.Eje = &Eje;
		C.Anio = Anio;
		C.DesplazamientoX = double(celda().X) * 1e6;
		C.DesplazamientoY = double(celda().Y) * 1e6;
		C.Seccion.Codigo = Codigo;
		C.Seccion.Carriles = 1;
		C.Seccion.AnchoDeCarril = 3500;
		C.Seccion.ArcenExterior = 1000;
		C.Longitud = Largo;
		lineas_junto_a_la_via(C);
		return R;
	}

	size_t de_tipo(const Tendido& T, uint8_t Tipo)
	{
		size_t N = 0;
		for (const PosteDeLinea& P : T.Postes) N += P.TipoDeAislador == Tipo ? 1 : 0;
		return N;
	}
}

TEST(LineasJuntoALaViaTest, ClasesDeLinea)
{
	ASSERT_FALSE(celda().Malla.Muestras.empty()) << "no dry cell found";
	// A motorway gets neither power nor telephone lines; nor does a coarse cell.
	EXPECT_TRUE(tender(0, 1990, 800000, eje(true)).Postes.empty());
	EXPECT_TRUE(tender(9, 1990, 800000, eje(true)).Hilos.empty());
	EXPECT_TRUE(tender(4, 1990, 800000, eje(true), {}, 2).Postes.empty());

	// 1990, low voltage: one thick wire on 7800 poles every 50 m, beside a telephone line.
	const Tendido Baja = tender(4, 1990, 800000, eje(true));
	ASSERT_GT(de_tipo(Baja, 1), 10u);
	EXPECT_GT(de_tipo(Baja, 3), 10u);
	for (const PosteDeLinea& P : Baja.Postes)
	{
		if (P.TipoDeAislador != 1) continue;
		EXPECT_EQ(P.Conductores, 1);
		EXPECT_EQ(P.AlturaNominal, 7800.0);
		EXPECT_EQ(P.Vano, 50000.0);
		EXPECT_EQ(P.TipoDePoste, 1);
		// Side 0 stands to the left: 3500 + 1000 + 6000 from the axis.
		EXPECT_NEAR(P.Y, 500000 + 10500, 0.5);
	}
	// From 2012 no telephone line.
	EXPECT_EQ(de_tipo(tender(4, 2012, 800000, eje(true)), 3), 0u);
	EXPECT_GT(de_tipo(tender(4, 2012, 800000, eje(true)), 1), 10u);
	// Before 1985 the old low-voltage line: four thin wires every 45 m.
	const Tendido Vieja = tender(4, 1984, 800000, eje(true));
	for (const PosteDeLinea& P : Vieja.Postes)
	{
		if (P.TipoDeAislador == 1) { EXPECT_EQ(P.Conductores, 4); }
	}
}

TEST(LineasJuntoALaViaTest, TresHilosDeMediaTension)
{
	ASSERT_FALSE(celda().Malla.Muestras.empty());
	const Tendido T = tender(2, 1996, 800000, eje(false));
	ASSERT_GT(de_tipo(T, 2), 3u);
	// Wires come in threes per span; the middle one hangs 600 above the outer two.
	std::vector<HiloDeLinea> Media;
	for (const HiloDeLinea& H : T.Hilos)
		if (std::fabs(H.Y0 - (500000 + 3500 + 1000 + 10000)) < 1000) Media.push_back(H);
	ASSERT_EQ(Media.size() % 3, 0u);
	ASSERT_FALSE(Media.empty());
	EXPECT_NEAR(Media[1].Z0 - Media[0].Z0, 600, 1e-6);
	EXPECT_NEAR(Media[1].Z0 - Media[2].Z0, 600, 1e-6);
	EXPECT_NEAR(Media[0].X1 - Media[0].X0, 100000, 0.5);
	EXPECT_NEAR(Media[0].Flecha, 25 * 0.001 * 100000, 1e-3);
	EXPECT_EQ(Media[0].Radio, 6.f);
}

TEST(LineasJuntoALaViaTest, PiezasCortasYTramosCortados)
{
	ASSERT_FALSE(celda().Malla.Muestras.empty());
	// Under 40 m of piece there is no room for a pole on side 0.
	EXPECT_EQ(de_tipo(tender(4, 1996, 39999, eje(true)), 1), 0u);

	// A town-sized hole in the low-voltage line at 300 m to 420 m along the piece.
	const std::vector<CirculoDeExclusion> Hueco{{100000 + 360000, 510500, 60000}};
	const Tendido T = tender(4, 2013, 800000, eje(true), Hueco);
	std::set<long> Postes;
	for (const PosteDeLinea& P : T.Postes) Postes.insert(std::lround((P.X - 100000) / 1000));
	EXPECT_EQ(Postes.count(270), 1u);
	EXPECT_EQ(Postes.count(320), 0u);
	EXPECT_EQ(Postes.count(420), 1u);
	// The pole before the hole has no forward wire.
	for (const HiloDeLinea& H : T.Hilos) EXPECT_NE(std::lround((H.X0 - 100000) / 1000), 270);

	// A single usable place between two blocked ones stays empty.
	const std::vector<CirculoDeExclusion> Dos{{100000 + 295000, 510500, 40000}, {100000 + 395000, 510500, 40000}};
	const Tendido U = tender(4, 2013, 800000, eje(true), Dos);
	Postes.clear();
	for (const PosteDeLinea& P : U.Postes) Postes.insert(std::lround((P.X - 100000) / 1000));
	EXPECT_EQ(Postes.count(320), 0u);
	EXPECT_EQ(Postes.count(370), 0u);
	EXPECT_EQ(Postes.count(420), 0u);
	EXPECT_EQ(Postes.count(220), 1u);
	EXPECT_EQ(Postes.count(470), 1u);
}

TEST(FlechaDeCarrilTest, AstaYPunta)
{
	ListaDeMarcas L;
	anadir_flecha_de_carril(L, {{0, 0}, {0, 5000}}, 150, 600, 1000, geo::Blanco);
	ASSERT_EQ(L.Elementos.size(), 2u);
	EXPECT_EQ(L.Elementos[0].Tipo, 4);
	EXPECT_NEAR(L.Elementos[0].Puntos.back().Y, 4100, 1e-9);
	EXPECT_EQ(L.Elementos[0].Ancho, 150);
	ASSERT_EQ(L.Elementos[1].Puntos.size(), 3u);
	EXPECT_NEAR(L.Elementos[1].Puntos[0].X, -300, 1e-9);
	EXPECT_NEAR(L.Elementos[1].Puntos[0].Y, 4000, 1e-9);
	EXPECT_NEAR(L.Elementos[1].Puntos[2].Y, 5000, 1e-9);
	anadir_flecha_de_carril(L, {{0, 0}}, 150, 600, 1000, geo::Blanco);
	EXPECT_EQ(L.Elementos.size(), 2u);
}
