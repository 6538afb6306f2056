// The weather marks, stumps, delivery lorries and the carriage interior.
#include "Modelos/camiones_de_reparto.h"
#include "Modelos/interior_de_vagon.h"
#include "Modelos/marcas_del_campo.h"
#include "mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;

namespace
{
	// Counting on a throwaway mesh lets the expectations below follow the builder: if its caps or
	// seams change, the counts change with them.
	uint32_t vertices_de_cilindro(int32_t Lados)
	{
		MallaGeo M;
		M.Cilindro({0, 0, 0}, {0, 0, 1}, 1, 1, Blanco, Lados);
		return M.NumVertices();
	}
	uint32_t vertices_de_caja()
	{
		MallaGeo M;
		M.Caja({0, 0, 0}, {1, 1, 1}, Blanco);
		return M.NumVertices();
	}
}

TEST(MarcasDelCampo, FallenTreeShrinksAndLeavesLogs)
{
	// The second argument is the progress from 0 to 1; both meshes share seed 7, so progress is
	// the only difference between them.
	const MallaGeo Lleno = malla_de_situacion(0, 0.f, 7), Limpio = malla_de_situacion(0, 1.f, 7);
	const uint32_t Tronco = vertices_de_cilindro(12), Leno = vertices_de_cilindro(10);
	// Progress 0: the trunk, the crown and no logs; progress 1: a 105-long trunk, no crown, eight logs.
	EXPECT_GT(Lleno.NumVertices(), Tronco);
	// An exact count also proves that the crown is gone, since a single leftover piece would add
	// vertices.
	EXPECT_EQ(Limpio.NumVertices(), Tronco + 8 * Leno);
	float X0 = 1e9f, X1 = -1e9f;
	// The first vertices can be read as the trunk only because the trunk goes into the mesh before
	// the logs. A builder that adds the logs first breaks both measuring loops.
	for (uint32_t V = 0; V < Tronco; ++V) X0 = std::min(X0, Limpio.Posiciones[V].X), X1 = std::max(X1, Limpio.Posiciones[V].X);
	EXPECT_NEAR(X1 - X0, 105.f, 2.f); // the slanted axis adds a little
	float Xmin = 1e9f, Ymax = -1e9f;
	for (uint32_t V = Tronco; V < Limpio.NumVertices(); ++V) Xmin = std::min(Xmin, Limpio.Posiciones[V].X), Ymax = std::max(Ymax, Limpio.Posiciones[V].Y);
	EXPECT_NEAR(Xmin, -530.f - 20.f, 2.f); // four in a row, 50 apart
	EXPECT_NEAR(Ymax, 140.f + 20.f, 2.f);  // the second row
}

TEST(MarcasDelCampo, RoofTilesAndStumpClamps)
{
	// Kind 1 drops from thirteen boxes to one as progress goes from 0 to 1, and kind 9, which is
	// unknown, gives an empty mesh.
	EXPECT_EQ(malla_de_situacion(1, 0.f, 3).NumVertices(), 13 * vertices_de_caja());
	EXPECT_EQ(malla_de_situacion(1, 1.f, 3).NumVertices(), 1 * vertices_de_caja());
	EXPECT_EQ(malla_de_situacion(9, 0.f, 3).NumVertices(), 0u);
	for (uint8_t Clase : {0, 1, 2})
	{
		// The size is held between 500 and 2500, so 100 builds the same stump as 500, and 9000 the
		// same as 2500. The third check shows that sizes inside the range do change the mesh.
		EXPECT_TRUE(mulvo::prueba::identicas(malla_de_tocon(Clase, 100, 5), malla_de_tocon(Clase, 500, 5))) << int(Clase);
		EXPECT_TRUE(mulvo::prueba::identicas(malla_de_tocon(Clase, 9000, 5), malla_de_tocon(Clase, 2500, 5))) << int(Clase);
		EXPECT_FALSE(mulvo::prueba::identicas(malla_de_tocon(Clase, 1000, 5), malla_de_tocon(Clase, 500, 5))) << int(Clase);
	}
}

TEST(CamionesDeReparto, PartsWheelsAndSeededCab)
{
	struct Caso
	{
		const char* Nombre;
		DescripcionDeCuerpo (*Hacer)(uint64_t);
		size_t Ruedas;
		float Tamano, Radio;
	};
	for (const Caso& C : {Caso{"portacoches", &malla_de_portacoches, 8, 420, 48}, Caso{"cisterna", &malla_de_cisterna, 6, 325, 48},
	         Caso{"butanero", &malla_de_butanero, 4, 250, 38}})
	{
		const DescripcionDeCuerpo D = C.Hacer(11);
		// Part 0 is the fixed body and the wheels follow it, so a tanker with 6 wheels has 7
		// parts.
		ASSERT_EQ(D.Partes.size(), 1 + C.Ruedas) << C.Nombre;
		EXPECT_EQ(D.Partes[0].Pivote, PivoteFijo) << C.Nombre;
		for (size_t I = 1; I < D.Partes.size(); ++I)
		{
			EXPECT_EQ(D.Partes[I].Pivote, PivoteRueda) << C.Nombre;
			// A wheel's centre stands exactly one radius up, which puts its lowest point at z = 0.
			EXPECT_EQ(D.Partes[I].Posicion.Z, C.Radio) << C.Nombre;
		}
		EXPECT_EQ(D.Tamano, C.Tamano) << C.Nombre;
		EXPECT_EQ(D.RadioDeRueda, C.Radio) << C.Nombre;
		for (const ParteDeCuerpo& P : D.Partes) mulvo::prueba::bien_formada(P.Geometria, C.Nombre);
		EXPECT_TRUE(mulvo::prueba::identicas(D.Partes[0].Geometria, C.Hacer(11).Partes[0].Geometria)) << C.Nombre;
	}
	// The cabs come in two colours by the seed: some seed of a few gives the other one.
	const auto cabina = [](const DescripcionDeCuerpo& D) { return D.Partes[0].Geometria.Colores[0]; };
	bool OtraCisterna = false, OtroPortacoches = false;
	for (uint64_t S = 1; S < 40; ++S)
	{
		// The first vertex colour of part 0 stands for the cab, so the cab has to be added to the
		// body first. Comparing green alone is enough to tell the two colours apart.
		OtraCisterna |= cabina(malla_de_cisterna(S)).G != cabina(malla_de_cisterna(0)).G;
		OtroPortacoches |= cabina(malla_de_portacoches(S)).G != cabina(malla_de_portacoches(0)).G;
	}
	EXPECT_TRUE(OtraCisterna);
	EXPECT_TRUE(OtroPortacoches);
}

TEST(InteriorDeVagon, SeatsByClassAndBerthsInASleeper)
{
	VehiculoDelViaje V;
	InteriorDeVagon S;
	// W is 137, so the seat expected further down lies at y = 55 - 137 = -82.
	const float W = 145.f - 8.f;
	// Class 2: per row two seats on the -y side and one on the +y side.
	malla_de_interior_de_vagon(S, V, 2, 2000, 145, 110, 400);
	int32_t Negativos = 0, Positivos = 0;
	{
		const int32_t Filas = S.Asientos / 3;
		ASSERT_GT(Filas, 0);
		EXPECT_EQ(S.Asientos % 3, 0);
		InteriorDeVagon Uno;
		// Class 1 seats four to a row instead of three, hence the multiple of 4 and the higher
		// total for the same carriage.
		malla_de_interior_de_vagon(Uno, V, 1, 2000, 145, 110, 400);
		EXPECT_GT(Uno.Asientos, S.Asientos);
		EXPECT_EQ(Uno.Asientos % 4, 0);
		// Cushion tops (z = f + 50) tell each seat's side.
		for (size_t I = 0; I < S.Malla.Posiciones.size(); ++I)
			if (S.Malla.Posiciones[I].Z == 160.f && S.Malla.Normales[I].Z > 0.9f)
			{
				// The height filter is exact, 110 + 50 = 160, and the normal filter keeps upward
				// faces only. Every cushion then adds the same number of vertices, and their ratio
				// is the ratio of seats.
				if (S.Malla.Posiciones[I].Y < 0) ++Negativos;
				else ++Positivos;
			}
		EXPECT_EQ(Negativos, 2 * Positivos);
	}
	EXPECT_NEAR(S.Asiento.Y, 55.f - W, 1e-3f);
	// Class 3: berths, two per compartment, and no cushions.
	InteriorDeVagon Literas;
	malla_de_interior_de_vagon(Literas, V, 3, 2000, 145, 110, 400);
	// The numbers give (650 + 850) / 210 = 7.14, cut to 7, plus 1: eight compartments and so 16
	// berths.
	const int32_t Compartimentos = int32_t((2000.f / 2 - 150.f - 200.f + (2000.f / 2 - 150.f)) / 210.f) + 1;
	EXPECT_EQ(Literas.Asientos, 2 * Compartimentos);
	for (size_t I = 0; I < Literas.Malla.Posiciones.size(); ++I) EXPECT_NE(Literas.Malla.Posiciones[I].Z, 160.f);
	EXPECT_NEAR(Literas.Asiento.X, -(1000.f - 150.f) + 110.f, 1e-3f);
	mulvo::prueba::bien_formada(Literas.Malla, "literas");
}
