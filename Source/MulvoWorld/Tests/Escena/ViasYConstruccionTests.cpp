#include "Escena/construccion_de_celda.h"
#include "Escena/consultas_del_suelo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	EjeVia eje(int64_t Clase, uint64_t Clave)
	{
		EjeVia E;
		E.X1 = 100000; // along +x: the left normal is +y
		E.Clase = Clase;
		E.Clave = Clave;
		E.SemiAncho = 4000;
		return E;
	}

	// Offsets (+ left, - right) of the strips laid beside an axis.
	std::vector<int64_t> desplazamientos(const EjeVia& E, int32_t Ano)
	{
		std::vector<EjeVia> F;
		franjas_de_eje(F, E, Ano);
		std::vector<int64_t> D;
		for (const EjeVia& S : F)
		{
			EXPECT_EQ(S.Clase, 8);
			EXPECT_EQ(S.SemiAncho, 3500);
			EXPECT_EQ(S.Y1 - S.Y0, 0);
			D.push_back(S.Y0);
		}
		return D;
	}

	// A cell's mesh of n x n samples of constant spacing from (0, 0), height z = a x + b y.
	MallaCelda rejilla(int32_t N, int32_t Paso, int32_t Subdivision, uint8_t Nivel)
	{
		MallaCelda M;
		M.Subdivision = Subdivision;
		M.Nivel = Nivel;
		for (int32_t I = 0; I < N; ++I)
			for (int32_t J = 0; J < N; ++J) M.Muestras.push_back(MuestraDeTerreno{I * Paso, J * Paso, (I * 7 + J * 3) * 10, TerrenoDeVia::Natural, 0});
		return M;
	}
}

TEST(ViasDeCelda, RoadsideStripsByCrossSectionYearAndHash)
{
	// A street (cross-section 4) gets a 6 m band on one side in seven cases out of ten.
	int32_t ConBandaEstrecha = 0, ConDosLados = 0;
	for (uint64_t Id = 1; Id <= 1000; ++Id)
	{
		const std::vector<int64_t> D = desplazamientos(eje(3, Id), 2020);
		for (int64_t V : D) ConBandaEstrecha += std::abs(V) == 3500 + 6000;
		ASSERT_LE(D.size(), 1u) << "no third strip after 2011";
		const std::vector<int64_t> Antes = desplazamientos(eje(3, Id), 2000);
		ConDosLados += Antes.size() == 2;
		EXPECT_EQ(Antes, desplazamientos(eje(3, Id), 2000)) << "the same axis, the same strips";
	}
	EXPECT_NEAR(ConBandaEstrecha, 700, 50);
	EXPECT_NEAR(ConDosLados, 500, 60);
	// A "nacional" (cross-section 2): its 10 m band lies 9 m beyond the margin until 1964.
	for (uint64_t Id = 1; Id <= 20; ++Id)
	{
		const std::vector<int64_t> A = desplazamientos(eje(1, Id), 1964), B = desplazamientos(eje(1, Id), 1965);
		ASSERT_EQ(A.size(), B.size());
		ASSERT_FALSE(A.empty());
		EXPECT_TRUE(std::abs(A[0]) == 15000 || std::abs(A[0]) == 10000) << A[0];
		if (std::abs(A[0]) == 15000)
		{
			EXPECT_EQ(std::abs(B[0]), 16000);
		}
	}
	// A motorway (cross-section 0) and an axis under 1 mm get none.
	EXPECT_TRUE(desplazamientos(eje(0, 5), 1990).empty());
	EjeVia Punto = eje(3, 5);
	Punto.X1 = 0;
	EXPECT_TRUE(desplazamientos(Punto, 1990).empty());
}

TEST(ViasDeCelda, TheCellsAxesComeInTheirFixedOrder)
{
	ViasEnCelda V;
	V.EjesDeZonas = {eje(3, 11)};
	V.EjesDePueblos = std::make_shared<const std::vector<EjeVia>>(std::vector<EjeVia>{eje(3, 22)});
	V.Corredores = {eje(8, 33)};
	V.Ano = 2020;
	const std::vector<EjeVia> E = ejes_de_celda(MallaCelda{}, V, mulvo::GlobalCoord{});
	std::vector<uint64_t> Claves;
	for (const EjeVia& X : E) Claves.push_back(X.Clave);
	std::vector<EjeVia> Franjas;
	franjas_de_eje(Franjas, eje(3, 11), 2020);
	std::vector<uint64_t> Esperado = {11, 22};
	for (size_t I = 0; I < Franjas.size(); ++I) Esperado.push_back(11);
	Esperado.push_back(33);
	EXPECT_EQ(Claves, Esperado) << "zones, town streets, strips of the zones, corridors";
	EXPECT_EQ(ano_del_dia(157), 1996);
	EXPECT_EQ(ano_del_dia(158), 1997);
}

TEST(ViasDeCelda, ACellKeepsTheTownStreetsWithinAKilometreOfItInTheirOrder)
{
	// A cell from (0, 0) to 1 km; the streets 100 m long along +x from where each starts (mm).
	struct Calle { int64_t X, Y; uint64_t Clave; bool bEnLaLista; };
	const Calle Calles[] = {
		{500000, 500000, 1, true},     // inside
		{-5000000, 0, 2, false},       // 5 km west
		{1990000, 1000000, 3, true},   // just under a kilometre east, its width on top
		{0, 2005000, 4, false},        // a kilometre and 5 m north (a 4 m half-width)
		{-1100000, -1003000, 5, true}, // its east end 1,000 m west and 1,003 m south: its width reaches
	};
	std::vector<EjeVia> Pueblos;
	for (const Calle& C : Calles)
	{
		EjeVia E = eje(3, C.Clave);
		E.X0 += C.X, E.X1 += C.X, E.Y0 += C.Y, E.Y1 += C.Y;
		Pueblos.push_back(E);
	}
	ViasEnCelda V;
	V.EjesDePueblos = std::make_shared<const std::vector<EjeVia>>(Pueblos);
	V.Ano = 2020;
	std::vector<uint64_t> Claves, Todas;
	for (const EjeVia& E : ejes_de_celda(rejilla(2, 1000000, 1, 0), V, mulvo::GlobalCoord{})) Claves.push_back(E.Clave);
	// Without samples the cell has no place: every street stays.
	for (const EjeVia& E : ejes_de_celda(MallaCelda{}, V, mulvo::GlobalCoord{})) Todas.push_back(E.Clave);
	std::vector<uint64_t> Esperadas;
	for (const Calle& C : Calles)
		if (C.bEnLaLista) Esperadas.push_back(C.Clave);
	EXPECT_EQ(Claves, Esperadas);
	EXPECT_EQ(Todas, (std::vector<uint64_t>{1, 2, 3, 4, 5}));
}

TEST(ViasDeCelda, StreetSegmentsBecomeAxesOfTheirWidthBeyondTwoAndAHalfMetres)
{
	struct Caso { double Ancho; int64_t SemiAncho; };
	for (const Caso K : {Caso{2500.0, 0}, Caso{2501.0, 1}, Caso{2500.4, 0}, Caso{8000.0, 5500}, Caso{100.0, 0}})
	{
		const EjeVia E = eje_de_tramo_de_calle(TramoDeCalle{10.5, -3.5, 20.4, 7.0, 1.5, -2.5, K.Ancho});
		EXPECT_EQ(E.SemiAncho, K.SemiAncho) << K.Ancho;
		EXPECT_EQ(E.Clase, 3);
		EXPECT_EQ(std::vector<int64_t>({E.X0, E.Y0, E.X1, E.Y1, E.Z0, E.Z1}), std::vector<int64_t>({11, -4, 20, 7, 2, -3}));
	}
}

TEST(ViasDeCelda, TheLatticeTrianglesSplitAlongTheAntiDiagonal)
{
	// The lattice's triangles: the diagonal itself belongs to the lower one.
	EXPECT_FLOAT_EQ(altura_en_triangulos(0.f, 10.f, 20.f, 100.f, 0.5f, 0.5f), 15.f);
	EXPECT_FLOAT_EQ(altura_en_triangulos(0.f, 10.f, 20.f, 100.f, 1.f, 1.f), 100.f);
	EXPECT_FLOAT_EQ(altura_en_triangulos(0.f, 10.f, 20.f, 100.f, 0.f, 0.f), 0.f);
}

TEST(ConstruccionDeCelda, DressesOnlyNearLevelsWithGroundAndTheLightTaskKeepsNoGround)
{
	struct Caso { uint8_t Nivel; bool bConMuestras; bool bVestida; };
	for (const Caso K : {Caso{0, true, true}, Caso{1, true, true}, Caso{2, true, false}, Caso{3, true, false}, Caso{0, false, false}})
	{
		TrabajoDeCelda T;
		T.Celda = Celda{5, 6, K.Nivel};
		T.Ejes = {eje(1, 9)};
		if (K.bConMuestras) T.Malla = rejilla(3, 500000, 1, 0);
		std::shared_ptr<CeldaConstruida> C;
		construir_celda_completa(T, {}, C);
		ASSERT_TRUE(C);
		EXPECT_TRUE(C->Lista);
		EXPECT_EQ(C->Vestida, K.bVestida) << int(K.Nivel);
		// Without the full-detail flag the job's mesh is taken as it is, but for its level.
		EXPECT_EQ(C->Malla.Muestras, T.Malla.Muestras);
		EXPECT_EQ(C->Malla.Nivel, K.Nivel);
	}
	TrabajoDeCelda Fina;
	Fina.Celda = Celda{652, 672, 0};
	Fina.Detalle = true;
	Fina.Origen = mulvo::GlobalCoord{650000000, 670000000, 0};
	std::shared_ptr<CeldaConstruida> C;
	construir_celda_completa(Fina, {}, C);
	EXPECT_GE(C->Malla.Muestras.size(), 161u * 161u);
	EXPECT_EQ(C->Malla.Subdivision, 10);
	EXPECT_EQ(C->Malla.Muestras[0].X, 2000000 + 31250);

	TrabajoLigeroDeCelda L;
	L.Malla = rejilla(3, 500000, 1, 0);
	std::shared_ptr<CeldaConstruida> D;
	construir_celda_ligera(L, D);
	EXPECT_TRUE(D->Lista);
	EXPECT_TRUE(D->Malla.Muestras.empty());
	EXPECT_FALSE(D->Vestida);
}
