/*
 * Builds walled plots and a plain block as meshes, then reads the raw vertices back to check what
 * was drawn. The plot mesh is cut into boxes of 24 vertices, and each box is recognised by its
 * colour together with its bottom or top height. That makes the checks depend on the colours, the
 * heights and the order in which the boxes are added. The block is checked vertex by vertex and
 * triangle by triangle instead.
 */
#include "Municipios/solar_tapiado.h"

#include "Geo/malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	struct CajaVista
	{
		geo::Vector3f Min, Max;
		geo::ColorLineal Color;
	};

	// The boxes of a mesh made only of boxes, 24 vertices each.
	std::vector<CajaVista> cajas(const geo::MallaGeo& M)
	{
		std::vector<CajaVista> C;
		// Stepping by 24 is right only while every piece is a box with its own 24 vertices; one
		// piece of another size would shift all boxes after it.
		for (size_t I = 0; I + 24 <= M.Posiciones.size(); I += 24)
		{
			CajaVista K{M.Posiciones[I], M.Posiciones[I], M.Colores[I]};
			for (size_t J = I; J < I + 24; ++J)
			{
				const geo::Vector3f& P = M.Posiciones[J];
				K.Min = {std::min(K.Min.X, P.X), std::min(K.Min.Y, P.Y), std::min(K.Min.Z, P.Z)};
				K.Max = {std::max(K.Max.X, P.X), std::max(K.Max.Y, P.Y), std::max(K.Max.Z, P.Z)};
			}
			C.push_back(K);
		}
		return C;
	}

	// Exact comparison works because the expected colours are made by color_lineal too; alpha is
	// left out.
	bool mismo_color(const geo::ColorLineal& A, const geo::ColorLineal& B) { return A.R == B.R && A.G == B.G && A.B == B.B; }

	SolarTapiado solar(float Ancho, bool Cobertizo, bool AlSur)
	{
		SolarTapiado S;
		S.Oeste = 1000.f;
		S.Este = 1000.f + Ancho;
		S.Sur = -500.f;
		S.Norte = 2500.f;
		S.Base = 40.f;
		S.PuertaAlSur = AlSur ? 1 : 0;
		S.TapiaClara = 1;
		S.Cobertizo = Cobertizo ? 1 : 0;
		return S;
	}
}

TEST(SolarTapiadoTest, WallsGatewayAndWhatStandsInside)
{
	const geo::ColorLineal Tapia = geo::color_lineal(232, 226, 210), Huerta = geo::color_lineal(70, 112, 46);
	const geo::ColorLineal Madera = geo::color_lineal(92, 60, 36);
	for (const bool AlSur : {true, false})
		for (const bool Cobertizo : {false, true})
		{
			geo::MallaGeo M;
			const SolarTapiado S = solar(2110.f, Cobertizo, AlSur);
			solar_tapiado(M, S);
			const std::vector<CajaVista> C = cajas(M);
			std::vector<CajaVista> Muros;
			// Walls start 10 below the base, here at 30. The two gateway parts must be added
			// first, as Muros[0] and Muros[1] are read as such.
			for (const CajaVista& K : C)
				if (mismo_color(K.Color, Tapia) && K.Min.Z == S.Base - 10.f) Muros.push_back(K);
			ASSERT_EQ(Muros.size(), 5u);
			// The two parts of the gateway wall leave 300 in the middle.
			const float Medio = (S.Oeste + S.Este) * 0.5f;
			// With a width of 2110 the middle is 2055, so the opening runs from 1905 to 2205.
			EXPECT_FLOAT_EQ(Muros[0].Max.X, Medio - 150.f);
			EXPECT_FLOAT_EQ(Muros[1].Min.X, Medio + 150.f);
			// The wall is 40 thick and lies inside the plot: on the north side it starts at 2460,
			// not 2500.
			EXPECT_FLOAT_EQ(Muros[0].Min.Y, AlSur ? S.Sur : S.Norte - 40.f);
			int32_t Surcos = 0, Postes = 0;
			for (const CajaVista& K : C)
			{
				if (mismo_color(K.Color, Huerta))
				{
					++Surcos;
					EXPECT_GT(std::abs(K.Min.X - Medio), 120.f);
				}
				if (mismo_color(K.Color, Madera) && K.Max.Z == S.Base + 240.f) ++Postes;
			}
			// Crops and lean-to exclude each other: a plot has furrows exactly when it has no
			// lean-to.
			EXPECT_EQ(Surcos > 0, !Cobertizo);
			EXPECT_EQ(Postes > 0, Cobertizo);
		}

	// Too narrow for crops at 220, for lean-to posts at 230.
	for (const auto& [Ancho, Cobertizo] : {std::pair{220.f, false}, std::pair{230.f, true}})
	{
		geo::MallaGeo M;
		solar_tapiado(M, solar(Ancho, Cobertizo, true));
		for (const CajaVista& K : cajas(M))
		{
			EXPECT_FALSE(mismo_color(K.Color, Huerta));
			// 280 is the base of 40 plus the post height of 240 used above.
			EXPECT_FALSE(mismo_color(K.Color, Madera) && K.Max.Z == 280.f);
		}
	}
}

TEST(RectanguloTest, TopAndFourSidesFacingOut)
{
	geo::MallaGeo M;
	// Centre (100, 50), x axis along (1, 0), half sizes 30 and 10, heights 5 to 25: hence corners
	// from 70 to 130 and 40 to 60.
	MallaMunicipio::Rectangulo(M, 100.f, 50.f, 1.f, 0.f, 30.f, 10.f, 5.f, 25.f, geo::Blanco);
	ASSERT_EQ(M.Posiciones.size(), 8u);
	ASSERT_EQ(M.NumTriangulos(), 10u);
	const float Esquinas[4][2] = {{70, 40}, {130, 40}, {130, 60}, {70, 60}};
	// Each corner gives two neighbouring vertices, bottom then top, shared by the faces that meet
	// there.
	for (int32_t I = 0; I < 4; ++I)
	{
		EXPECT_FLOAT_EQ(M.Posiciones[2 * I].X, Esquinas[I][0]);
		EXPECT_FLOAT_EQ(M.Posiciones[2 * I].Y, Esquinas[I][1]);
		EXPECT_FLOAT_EQ(M.Posiciones[2 * I].Z, 5.f);
		EXPECT_FLOAT_EQ(M.Posiciones[2 * I + 1].Z, 25.f);
	}
	// Each triangle's front, (C - A) x (B - A), faces up for the top and out for the sides: -y, +x, +y, -x.
	const geo::Vector3f Frentes[5] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
	// Two triangles per face in the order of Frentes, so T / 2 picks the face; ten triangles leave
	// no room for an underside.
	for (size_t T = 0; T < 10; ++T)
	{
		const geo::Vector3f A = M.Posiciones[M.Indices[3 * T]], B = M.Posiciones[M.Indices[3 * T + 1]], C = M.Posiciones[M.Indices[3 * T + 2]];
		const geo::Vector3f N = geo::Cruz(C - A, B - A);
		EXPECT_GT(geo::Punto(N, Frentes[T / 2]), 0.f) << "triangle " << T;
	}
}
