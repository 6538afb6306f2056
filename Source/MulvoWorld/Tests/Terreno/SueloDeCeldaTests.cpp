#include "Terreno/suelo_de_celda.h"

#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/aspecto_del_suelo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	const MallaCelda& celda_de_salida()
	{
		static const MallaCelda M = [] {
			MallaCelda C;
			alturas_de_celda(C, 652, 672, mulvo::GlobalCoord{652000000, 672000000, 10000});
			return C;
		}();
		return M;
	}
}

TEST(SueloDeCeldaTest, CuentasYFaldones)
{
	const MallaCelda& M = celda_de_salida();
	EXPECT_EQ(M.CeldaX, 652);
	EXPECT_EQ(M.CeldaY, 672);
	EXPECT_EQ(M.Nivel, 0);
	EXPECT_EQ(M.Subdivision, 10);
	ASSERT_EQ(M.Muestras.size(), 26565u);
	ASSERT_EQ(M.Indices.size(), 161280u);
	for (const std::uint32_t I : M.Indices) ASSERT_LT(I, M.Muestras.size());
	// Every skirt copies its edge 10 m lower; the first copies start at 25,921.
	struct Faldon { std::uint32_t Base, Primero, Paso; };
	const Faldon Faldones[] = {{25921, 0, 1}, {25921 + 161, 160 * 161, 1}, {25921 + 322, 0, 161}, {25921 + 483, 160, 161}};
	for (const Faldon& F : Faldones)
		for (std::uint32_t K = 0; K < 161; ++K)
		{
			const MuestraDeTerreno& Borde = M.Muestras[F.Primero + K * F.Paso];
			const MuestraDeTerreno& Copia = M.Muestras[F.Base + K];
			ASSERT_EQ(Copia.X, Borde.X);
			ASSERT_EQ(Copia.Y, Borde.Y);
			ASSERT_EQ(Copia.Z, Borde.Z - 10000);
		}
	// Both windings of the first skirt quad.
	const std::vector<std::uint32_t> Quad(M.Indices.begin() + 153600, M.Indices.begin() + 153612);
	EXPECT_EQ(Quad, (std::vector<std::uint32_t>{0, 25921, 1, 1, 25921, 25922, 0, 1, 25921, 1, 25922, 25921}));
	// The first two grid triangles.
	const std::vector<std::uint32_t> Tri(M.Indices.begin(), M.Indices.begin() + 6);
	EXPECT_EQ(Tri, (std::vector<std::uint32_t>{0, 1, 161, 161, 1, 162}));
}

TEST(SueloDeCeldaTest, MuestrasSobreElSuelo)
{
	const MallaCelda& M = celda_de_salida();
	// Positions relative to the origin; row and column 160 lie 1,031,250 mm past the corner.
	EXPECT_EQ(M.Muestras[0].X, 31250);
	EXPECT_EQ(M.Muestras[0].Y, 31250);
	EXPECT_EQ(M.Muestras[160].Y, 1031250);
	EXPECT_EQ(M.Muestras[160 * 161].X, 1031250);
	for (std::int32_t Ix = 0; Ix < 161; Ix += 8)
		for (std::int32_t Iy = 0; Iy < 161; Iy += 7)
		{
			const MuestraDeTerreno& S = M.Muestras[161 * Ix + Iy];
			const std::int64_t X = 652000000 + std::int64_t(S.X), Y = 672000000 + std::int64_t(S.Y);
			// The fine grid lies on the triangles of the ground at any point, with the waters cut in.
			SueloConAguas W;
			suelo_con_aguas(W, X, Y, altura_procedural(X, Y), true, 0.0);
			EXPECT_NEAR(double(S.Z), W.Altura - 10000.0, 1.0) << Ix << "," << Iy;
			EXPECT_EQ(S.Via, TerrenoDeVia::Natural);
			EXPECT_EQ(S.Clima, W.Elevado ? 2 : zona_climatica(X / 1000000, Y / 1000000)) << Ix << "," << Iy;
		}
	// On the sample lattice the grid is the sample itself.
	SueloConAguas W;
	suelo_con_aguas(W, 652031250, 672031250, double(altura_de_muestra(652 * 16, 672 * 16)), true, 0.0);
	EXPECT_EQ(M.Muestras[0].Z, std::llround(W.Altura) - 10000);
}

TEST(SueloDeCeldaTest, AcantiladoSobreSueloBajo)
{
	// A coastal cell with a cliff: low ground raised to it reads as climate 2
	// whatever its latitude; everything else keeps the zone of its kilometre.
	MallaCelda M;
	alturas_de_celda(M, 608, 713, mulvo::GlobalCoord{608000000, 713000000, 0});
	ASSERT_EQ(zona_climatica(608, 713), 6);
	int Elevados = 0;
	for (std::int32_t K = 0; K < 25921; K += 3)
	{
		const MuestraDeTerreno& S = M.Muestras[K];
		const std::int64_t X = 608000000 + std::int64_t(S.X), Y = 713000000 + std::int64_t(S.Y);
		SueloConAguas W;
		suelo_con_aguas(W, X, Y, altura_procedural(X, Y), true, 0.0);
		Elevados += W.Elevado;
		ASSERT_EQ(S.Clima, W.Elevado ? 2 : zona_climatica(X / 1000000, Y / 1000000)) << K;
	}
	EXPECT_GT(Elevados, 0);
}

TEST(SueloDeCeldaTest, CeldasVecinasCompartenBorde)
{
	const MallaCelda& A = celda_de_salida();
	MallaCelda B;
	alturas_de_celda(B, 653, 672, mulvo::GlobalCoord{652000000, 672000000, 10000});
	for (std::int32_t Iy = 0; Iy < 161; ++Iy)
	{
		const MuestraDeTerreno& Ultima = A.Muestras[160 * 161 + Iy];
		const MuestraDeTerreno& Primera = B.Muestras[Iy];
		ASSERT_EQ(Ultima.X, Primera.X);
		ASSERT_EQ(Ultima.Y, Primera.Y);
		ASSERT_NEAR(Ultima.Z, Primera.Z, 1) << Iy;
	}
}

TEST(SueloDeCeldaTest, LaConsultaDeCalzadasVeElSueloConAguas)
{
	const mulvo::GlobalCoord Origen{650000000, 670000000, -2000};
	std::vector<SueloDeCalzada> Vistos;
	const ConsultaDeCalzadas Calzadas = [&](double X, double Y, double Z) {
		Vistos.push_back({Z, TerrenoDeVia::Natural});
		// A road along the cell's first column, 2.4 m above the ground.
		if (X < 2031250.0 + 1.0 && Y >= 0.0) return SueloDeCalzada{Z + 2400.0, TerrenoDeVia::Calzada};
		return SueloDeCalzada{Z, TerrenoDeVia::Natural};
	};
	MallaCelda M;
	alturas_de_celda(M, 652, 672, Origen, Calzadas);
	ASSERT_EQ(Vistos.size(), 25921u);
	const MallaCelda& Sin = celda_de_salida(); // origin z 10,000 there
	for (std::int32_t Iy = 0; Iy < 161; Iy += 20)
	{
		EXPECT_EQ(M.Muestras[Iy].Via, TerrenoDeVia::Calzada);
		EXPECT_EQ(M.Muestras[Iy].Z, Sin.Muestras[Iy].Z + 10000 + 2000 + 2400);
		EXPECT_EQ(M.Muestras[161 + Iy].Via, TerrenoDeVia::Natural);
	}
	SueloConAguas W;
	suelo_con_aguas(W, 652031250, 672031250 + 6250, altura_procedural(652031250, 672031250 + 6250), true, 0.0);
	EXPECT_NEAR(Vistos[1].Altura, W.Altura + 2000.0, 1.0);
	EXPECT_EQ(M.Muestras[0].X, 2031250);
}

TEST(SueloDeCeldaTest, SueloJuntoALaVia)
{
	struct Caso { std::int64_t C, G, E, Clase, Altura; TerrenoDeVia Via; };
	const Caso Casos[] = {
		{130001, 100000, 0, 0, 130001, TerrenoDeVia::Tunel},    // 30,001 mm above the road
		{130000, 100000, 0, 0, 100000, TerrenoDeVia::Calzada},  // exactly 30,000 is not yet a tunnel
		{69999, 100000, 0, 1, 69999, TerrenoDeVia::Puente},
		{70000, 100000, 0, 1, 100000, TerrenoDeVia::Calzada},
		{110000, 100000, 31250, 0, 100000, TerrenoDeVia::Calzada}, // half a sample is always roadway
		{110000, 100000, 45625, 0, 105000, TerrenoDeVia::Desmonte}, // half way down the side
		{90000, 100000, 45625, 0, 95000, TerrenoDeVia::Terraplen},
		{100000, 100000, 45625, 0, 100000, TerrenoDeVia::Terraplen},
		{110000, 100000, 29000, 4, 100000, TerrenoDeVia::Calzada},
	};
	for (const Caso& K : Casos)
	{
		const TerrenoDeViaEnMuestra R = suelo_junto_a_la_via(K.C, K.G, K.E, K.Clase);
		EXPECT_EQ(R.Altura, K.Altura) << K.C << " " << K.E;
		EXPECT_EQ(R.Via, K.Via) << K.C << " " << K.E;
	}
	EXPECT_STREQ(texto_de_terreno_de_via(TerrenoDeVia::Terraplen), "mulvoplen");
	EXPECT_STREQ(texto_de_terreno_de_via(TerrenoDeVia::Tunel), "tunel");
}

TEST(SueloDeCeldaTest, CercaniaEnEnlacesLargos)
{
	// 20 km along a 32 km link the share is taken without overflowing 64 bits.
	struct Caso { TramoDeCarretera T; std::int64_t Px, Py, Distancia, Fraccion; };
	const Caso Casos[] = {
		{{10, 5, 42, 5, 0, 40}, 30500000, 5501000, 1000, 40960},
		{{0, 0, 32, 32, 1, 60}, 20500000, 20500000, 0, 40960},
		{{-40, 7, -8, 7, 1, 60}, -19500000, 7500000, 0, 40960},
		{{10, 5, 42, 5, 0, 40}, 50000000, 5500000, 7500000, 65536}, // past the end: clamped
		{{3, 3, 3, 3, 2, 80}, 3503000, 3504000, 5000, 0},           // a point link measures plain distance
	};
	for (const Caso& C : Casos)
	{
		const CercaniaATramo K = cercania_a_tramo(C.Px, C.Py, C.T);
		EXPECT_EQ(K.Distancia, C.Distancia) << C.Px;
		EXPECT_EQ(K.Fraccion, C.Fraccion) << C.Px;
	}

	TerrenoDeViaEnMuestra R;
	terreno_de_via_en_muestra(R, 10759, 10759, {});
	EXPECT_EQ(R.Altura, altura_de_muestra(10759, 10759));
	EXPECT_EQ(R.Via, TerrenoDeVia::Natural);

	// Sample (10759, 10759) lies 31,250 mm beside a link from node (652, 672), 19,968,750 mm along it.
	const TramoDeCarretera Largo{652, 672, 684, 672, 0, 40};
	terreno_de_via_en_muestra(R, 10759, 10759, {TramoDeCarretera{652, 600, 652, 601, 4, 150}, Largo});
	const std::int64_t H0 = 1000 * altura_de_nodo(652, 672), H1 = 1000 * altura_de_nodo(684, 672);
	const std::int64_t G = H0 + (((H1 - H0) * 40896) >> 16);
	const TerrenoDeViaEnMuestra Esperado = suelo_junto_a_la_via(altura_de_muestra(10759, 10759), G, 31250, 0);
	EXPECT_EQ(R.Altura, Esperado.Altura);
	EXPECT_EQ(R.Via, Esperado.Via);
	EXPECT_NE(R.Via, TerrenoDeVia::Natural);
}

TEST(SueloDeCeldaTest, SuperficieConTiempo)
{
	AspectoDeSuelo Base;
	Base.Material = 2; // asfalto
	Base.R = 0.4; Base.G = 0.2; Base.B = 0.1;
	Base.Rugosidad = 0.9;
	Base.Cubierta = 0.3;
	struct Caso { TiempoDelSuelo T; std::uint8_t Material; double R, Rugosidad, Cubierta; };
	const Caso Casos[] = {
		{{0, 0, 0}, 2, 0.4, 0.9, 0.3},                                  // dry: as the base, cover untouched
		{{1000, 0, 0}, 2, 0.4 * 0.55, 0.7, 0.3},                        // wet: darker, down to asphalt's 0.7
		{{0, 20000, 0}, 10, 0.8, 0.5, 1.0},                             // full snow replaces the material
		{{0, 40000, 0}, 10, 0.8, 0.5, 1.0},
		{{0, 10000, 0}, 2, 0.4 + (0.8 - 0.4) * 0.5, 0.9 + (0.5 - 0.9) * 0.5, 0.5},
		{{0, 1000, 1500}, 2, 0.4 + (0.03 - 0.4) * 0.5, 0.9 + (0.05 - 0.9) * 0.5, 0.5}, // water wins over less snow
		{{0, 0, 3000}, 0, 0.03, 0.05, 1.0},
	};
	for (const Caso& C : Casos)
	{
		AspectoDeSuelo A;
		superficie_con_tiempo(A, Base, C.T);
		EXPECT_EQ(A.Material, C.Material) << C.T.Humedad << " " << C.T.Nieve << " " << C.T.Agua;
		EXPECT_NEAR(A.R, C.R, 1e-12) << C.T.Nieve;
		EXPECT_NEAR(A.Rugosidad, C.Rugosidad, 1e-12) << C.T.Nieve;
		EXPECT_DOUBLE_EQ(A.Cubierta, C.Cubierta) << C.T.Nieve;
	}
}
