#include "Celdas/mallas_de_celda.h"

#include "Celdas/modelo_de_escena.h"
#include "Municipios/municipios_cercanos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, 0};
}

TEST(MallasDeCeldaTest, SampleMeshSizesByLevel)
{
	CacheDeCarreteras Cache;
	struct Caso { uint8_t Nivel; size_t Lado; };
	for (const Caso C : {Caso{0, 17}, Caso{1, 9}, Caso{2, 5}, Caso{3, 3}})
	{
		const MallaCelda M = muestras_de_celda(652, 672, Origen, C.Nivel, Cache);
		EXPECT_EQ(M.Muestras.size(), C.Lado * C.Lado);
		EXPECT_EQ(M.Indices.size(), (C.Lado - 1) * (C.Lado - 1) * 6) << int(C.Nivel);
		EXPECT_EQ(M.Subdivision, 1);
		EXPECT_EQ(M.Nivel, C.Nivel);
		// Spacing 62.5 m times the step, from the cell's first sample.
		const int32_t Paso = int32_t(62500 * ((C.Lado - 1 == 16) ? 1 : 16 / (C.Lado - 1)));
		EXPECT_EQ(M.Muestras[0].X, 2031250);
		EXPECT_EQ(M.Muestras[1].Y - M.Muestras[0].Y, Paso);
		EXPECT_EQ(M.Muestras[C.Lado].X - M.Muestras[0].X, Paso);
	}
	const MallaCelda M = muestras_de_celda(652, 672, Origen, 0, Cache);
	EXPECT_EQ((std::vector<uint32_t>(M.Indices.begin(), M.Indices.begin() + 6)), (std::vector<uint32_t>{0, 1, 17, 17, 1, 18}));
}

TEST(MallasDeCeldaTest, NeighbouringMeshesShareTheirEdge)
{
	CacheDeCarreteras Cache;
	const MallaCelda A = muestras_de_celda(652, 672, Origen, 1, Cache), B = muestras_de_celda(653, 672, Origen, 1, Cache);
	for (size_t J = 0; J < 9; ++J) EXPECT_EQ(A.Muestras[8 * 9 + J], B.Muestras[J]) << J;
	// A single node is built exactly as a mesh vertex, and its cached height is that vertex in centimetres.
	const MuestraDeTerreno N = nodo_del_terreno(652 * 16 + 2, 672 * 16 + 6, Origen, Cache);
	EXPECT_EQ(N, A.Muestras[1 * 9 + 3]);
	CacheDeAlturas Alturas;
	EXPECT_FLOAT_EQ(altura_de_nodo_guardada(652 * 16 + 2, 672 * 16 + 6, Alturas, Origen, Cache), float(N.Z * 0.1));
	EXPECT_EQ(Alturas.size(), 1u);
	Alturas[{0, 0}] = 123.0f; // a stored value is returned as it stands
	EXPECT_EQ(altura_de_nodo_guardada(0, 0, Alturas, Origen, Cache), 123.0f);
	for (int64_t I = 0; Alturas.size() <= 200000; ++I) Alturas[{-1, I}] = 0.0f;
	altura_de_nodo_guardada(5, 5, Alturas, Origen, Cache);
	EXPECT_EQ(Alturas.size(), 1u);
}

TEST(MallasDeCeldaTest, FineMeshFollowsTheRoadPieces)
{
	mulvo::GlobalCoord O{650000000, 670000000, 0};
	MallaCelda Sin, Llano, Con;
	alturas_de_celda(Sin, 652, 672, O, ConsultaDeCalzadas{});
	alturas_de_celda(Llano, 652, 672, O, std::vector<EjeVia>{}, std::vector<PiezaDeCalzada>{});
	EXPECT_EQ(Sin, Llano);
	// A 10 m wide level street across the cell at the height of the ground in its middle.
	const double Y = 2500000.0;
	const double H = Sin.Muestras[75 * 161 + 75].Z;
	alturas_de_celda(Con, 652, 672, O, {}, {{2000000.0, Y, 3100000.0, Y, H, H, 5000.0, 0}});
	ASSERT_EQ(Con.Muestras.size(), Sin.Muestras.size());
	int32_t EnLaCalle = 0;
	for (size_t I = 0; I < 161 * 161; ++I) // the skirts that follow hang 10 m lower
		if (const MuestraDeTerreno& M = Con.Muestras[I]; M.Via == TerrenoDeVia::Calzada)
		{
			++EnLaCalle;
			EXPECT_EQ(M.Z, int32_t(H));
			EXPECT_LE(std::abs(M.Y - Y), 5000.0 + 5250.0);
		}
	EXPECT_GT(EnLaCalle, 161);
}

TEST(MallasDeCeldaTest, UrbanZonesOfACell)
{
	const Celda C{652, 672, 0};
	const std::vector<ZonaUrbana> Z = zonas_urbanas_de_celda(C, Origen, nullptr);
	const std::vector<Municipio> M = municipios_en_radio(20 * 32000000 + 16000000, 21 * 32000000 + 16000000, 56);
	ASSERT_EQ(Z.size(), M.size());
	ASSERT_FALSE(Z.empty());
	EXPECT_EQ(Z[0].X, double(M[0].NodoX * 1000000 - Origen.X));
	EXPECT_EQ(Z[0].Radio, double(M[0].Radio + 1) * 100000.0);
	EXPECT_EQ(Z[0].Nombre, M[0].Nombre);
	for (size_t I = 1; I < M.size(); ++I)
		EXPECT_LE(M[I - 1].DistanciaAlCentro(656000000, 688000000), M[I].DistanciaAlCentro(656000000, 688000000));
	// With a scene model the home village comes last, 600 m round the start.
	ModeloDeEscena E;
	E.Inicio = {652400000, 672700000, 0, 0, 0, true};
	const std::vector<ZonaUrbana> Con = zonas_urbanas_de_celda(C, Origen, &E);
	ASSERT_EQ(Con.size(), Z.size() + 1);
	EXPECT_EQ(Con.back().X, 2400000.0);
	EXPECT_EQ(Con.back().Y, 2700000.0);
	EXPECT_EQ(Con.back().Radio, 600000.0);
	EXPECT_FALSE(Con.back().Nombre.empty());
}
