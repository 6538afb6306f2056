#include "Terreno/carreteras.h"
#include "Terreno/viabilidad.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"
#include "Terreno/ruido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace mulvo::escena;

namespace
{
	// Node heights along the x axis from a list; every other node at 10 m.
	struct Perfil
	{
		std::vector<int64_t> Alturas;
		std::vector<std::pair<int64_t, int64_t>>* Visitados = nullptr;
		int64_t operator()(int64_t X, int64_t Y) const
		{
			if (Visitados) Visitados->push_back({X, Y});
			return Y == 0 && X >= 0 && X < int64_t(Alturas.size()) ? Alturas[std::size_t(X)] : 10;
		}
	};
}

TEST(CarreterasTest, GradeAndSeaRule)
{
	struct Caso { std::vector<int64_t> Alturas; int64_t Pendiente; bool Viable; };
	const Caso Casos[] = {
		{{10, -20, -30, 10}, 40, true}, // two sea nodes in a row are bridged
		{{10, -20, -30, -30, 10}, 40, false}, // three are not
		{{10, -3000, -3000, 10}, 3010, true}, // whatever their depth, within the grade
		{{-1, 0, -1, -1, 0, -1, -1}, 5, true}, // a node at height 0 is land and resets the count
		{{-1, -1, -1}, 5, false},
		{{0, 60, 120}, 60, true}, {{0, 61}, 60, false}, {{100, 39}, 60, false}, {{100, 40}, 60, true},
	};
	for (const Caso& C : Casos)
	{
		const int64_t N = int64_t(C.Alturas.size()) - 1;
		EXPECT_EQ(trazado_viable_sobre(Perfil{C.Alturas}, 0, 0, N, 0, C.Pendiente), C.Viable) << testing::PrintToString(C.Alturas);
	}
	// A link of zero length is viable even on a sea node.
	EXPECT_TRUE(trazado_viable_sobre(Perfil{{-500}}, 0, 0, 0, 0, 0));
	// The nodes sampled: one step along the longer axis, floor for the shorter, also going negative.
	std::vector<std::pair<int64_t, int64_t>> Visto;
	trazado_viable_sobre(Perfil{{}, &Visto}, 0, 0, -3, -1, 150);
	EXPECT_EQ(Visto, (std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {-1, -1}, {-2, -1}, {-3, -1}}));
	Visto.clear();
	trazado_viable_sobre(Perfil{{}, &Visto}, 0, 0, 3, 1, 150);
	EXPECT_EQ(Visto, (std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
}

TEST(CarreterasTest, GradeAndSeaOnTheCoast)
{
	// A stretch of coast on the row j = 672: heights -30, -19, -8, 0, 4 m at i = 645 ... 649.
	for (const auto& [I, H] : {std::pair{645, -30}, {646, -19}, {647, -8}, {648, 0}, {649, 4}}) ASSERT_EQ(altura_de_nodo(I, 672), H);
	struct Caso { int64_t Desde, Hasta, Pendiente; bool Viable; };
	const Caso Casos[] = {
		{648, 646, 40, true}, // two sea nodes in a row are bridged
		{648, 645, 150, false}, {645, 648, 150, false}, // three are not, whatever the grade
		{646, 649, 40, true}, // a node exactly at 0 is land: it breaks the run
		{649, 646, 11, true}, {649, 646, 10, false}, // the steepest step is 11 m per km
		{645, 645, 0, true}, // zero length
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(trazado_viable(C.Desde, 672, C.Hasta, 672, C.Pendiente), C.Viable) << C.Desde << " to " << C.Hasta << " at " << C.Pendiente;
}

TEST(CarreterasTest, ClassFromSizesAndGrade)
{
	const auto Sitio = [](int64_t X, int64_t Rango) { return SitioDePoblacion{X, 0, 50000, Rango, true}; };
	const auto Rampa = [](int64_t PorMil) { return [PorMil](int64_t X, int64_t) { return X * PorMil; }; };
	struct Caso { int64_t RangoA, RangoB, PorMil; std::optional<int64_t> Clase; };
	const Caso Casos[] = {
		{3, 3, 40, 0}, {3, 3, 50, 1}, {3, 3, 150, 4}, {3, 3, 151, std::nullopt}, {3, 2, 10, 1}, {2, 2, 10, 1},
		{1, 3, 10, 2}, {0, 3, 10, 3}, {0, 0, 100, 3}, {0, 0, 101, 4},
	};
	for (const Caso& C : Casos)
	{
		const std::optional<TramoDeCarretera> T = tramo_entre_sitios(Sitio(0, C.RangoA), Sitio(5, C.RangoB), Rampa(C.PorMil));
		ASSERT_EQ(T.has_value(), C.Clase.has_value()) << C.RangoA << C.RangoB << " " << C.PorMil;
		if (!T) continue;
		EXPECT_EQ(T->Clase, *C.Clase);
		EXPECT_EQ(T->PendienteMaxima, clase_de_carretera(uint64_t(*C.Clase)).PendienteMaxima);
		EXPECT_EQ(T->X1, 5);
	}
	SitioDePoblacion Ninguno = Sitio(5, 3);
	Ninguno.Encontrado = false;
	EXPECT_FALSE(tramo_entre_sitios(Sitio(0, 3), Ninguno, Rampa(0)));
}

TEST(CarreterasTest, RadiiRanksAndNumbering)
{
	struct Radio { uint64_t Clase; double Dado; double Mm; };
	for (const Radio R : {Radio{0, 0, 400000}, {1, 9000, 250000}, {2, 0, 150000}, {3, 9000, 9000}, {3, 0, 50000}, {3, -1, 50000}, {4, 0, 20000},
			 {7, 9000, 20000}})
		EXPECT_EQ(radio_minimo_de_clase(R.Clase, R.Dado), R.Mm) << R.Clase;
	for (const auto& [Puntos, Rango] : {std::pair{42399, 0}, {42400, 1}, {43999, 1}, {44000, 2}, {46999, 2}, {47000, 3}})
		EXPECT_EQ(rango_de_puntuacion(Puntos), Rango) << Puntos;

	// One numbered road per group, line of zones and direction: "urbana" and "pista" share a group.
	const TramoDeCarretera A{10, 40, 40, 45, 3, 100}, B{100, 50, 130, 41, 4, 150}, C{100, 50, 130, 41, 2, 80};
	EXPECT_EQ(A.Kilometraje().IdDeCarretera, B.Kilometraje().IdDeCarretera);
	EXPECT_NE(A.Kilometraje().IdDeCarretera, C.Kilometraje().IdDeCarretera);
	const TramoDeCarretera Norte{10, 40, 12, 70, 3, 100}, Diagonal{10, 40, 40, 70, 3, 100}, Otra{10, 40, 40, 10, 3, 100};
	EXPECT_NE(Norte.Kilometraje().IdDeCarretera, A.Kilometraje().IdDeCarretera);
	EXPECT_NE(Diagonal.Kilometraje().IdDeCarretera, Otra.Kilometraje().IdDeCarretera);
	for (const TramoDeCarretera& T : {A, B, C, Norte, Diagonal, Otra, TramoDeCarretera{-900, -33, -870, -33, 0, 40}})
	{
		const KilometrajeDeCarretera K = T.Kilometraje();
		EXPECT_NE(K.IdDeCarretera, 0u);
		EXPECT_GE(K.PkInicial, 0);
		EXPECT_LT(K.PkInicial, 700000);
	}
	// Kilometre points grow from the first end along an eastward link: 1080 m per km.
	EXPECT_EQ(A.Kilometraje().PkFinal - A.Kilometraje().PkInicial, 30 * 1080);
	EXPECT_EQ(Norte.Kilometraje().PkFinal - Norte.Kilometraje().PkInicial, 30 * 1080);
	const TramoDeCarretera Vuelta{40, 45, 10, 40, 3, 100};
	EXPECT_NE(A.Clave(), Vuelta.Clave());
}

TEST(CarreterasTest, HeightPenaltyOfASettlementScore)
{
	// Two neighbouring nodes of the region at 1201 and 1200 m.
	const std::pair<int64_t, int64_t> A1201{4, 2429}, A1200{5, 2429};
	ASSERT_EQ(altura_de_nodo(A1201.first, A1201.second), 1201);
	ASSERT_EQ(altura_de_nodo(A1200.first, A1200.second), 1200);
	for (const auto& [Nodo, Castigo] : {std::pair{A1200, 0}, {A1201, 1}})
	{
		const auto [I, J] = Nodo;
		const int64_t H = altura_de_nodo(I, J);
		const int64_t Empinado = std::max(std::abs(altura_de_nodo(I, J + 1) - H), std::abs(altura_de_nodo(I + 1, J) - H));
		const int64_t Esperado = (ruido_fractal(0x0ff128f126e71b92ull, 512 * I, 512 * J, 3) >> 3) + 32768 - 180 * Empinado - Castigo
			+ (cerca_del_mar(I, J) ? 12000 : 0) + 4 * campo_suave_de_nodo(I, J);
		EXPECT_EQ(aptitud_de_asentamiento(I, J), std::clamp<int64_t>(Esperado, 0, 65535)) << H;
	}
}

TEST(CarreterasTest, LinksOfABlock)
{
	const std::vector<TramoDeCarretera> Bloque = carreteras_del_bloque(16 * 652, 16 * 672);
	ASSERT_FALSE(Bloque.empty());
	const int64_t BX = 652 / 32, BY = 672 / 32;
	std::vector<uint64_t> Claves;
	for (const TramoDeCarretera& T : Bloque)
	{
		// The zone given first is always the first end, within the 3 x 3 zones.
		const int64_t ZX = div_piso(T.X0, 32), ZY = div_piso(T.Y0, 32);
		EXPECT_GE(ZX, BX - 1);
		EXPECT_LE(ZX, BX + 1);
		EXPECT_GE(ZY, BY - 1);
		EXPECT_LE(ZY, BY + 1);
		const int64_t OX = div_piso(T.X1, 32) - ZX, OY = div_piso(T.Y1, 32) - ZY;
		EXPECT_TRUE((OX == 1 && OY >= -1 && OY <= 1) || (OX == 0 && OY == 1)) << OX << " " << OY;
		EXPECT_LE(T.Clase, 4);
		EXPECT_EQ(T.PendienteMaxima, clase_de_carretera(uint64_t(T.Clase)).PendienteMaxima);
		EXPECT_TRUE(trazado_viable(T.X0, T.Y0, T.X1, T.Y1, T.PendienteMaxima));
		Claves.push_back(T.Clave());
		const auto Directo = tramo_entre_nodos(ZX, ZY, div_piso(T.X1, 32), div_piso(T.Y1, 32));
		ASSERT_TRUE(Directo);
		EXPECT_EQ(*Directo, T);
	}
	std::sort(Claves.begin(), Claves.end());
	EXPECT_EQ(std::adjacent_find(Claves.begin(), Claves.end()), Claves.end()) << "a link appears twice";
	// Diagonals only where a zone lacks its east or north link.
	for (int64_t ZX = BX - 1; ZX <= BX + 1; ++ZX)
		for (int64_t ZY = BY - 1; ZY <= BY + 1; ++ZY)
		{
			const bool Ambos = tramo_entre_nodos(ZX, ZY, ZX + 1, ZY) && tramo_entre_nodos(ZX, ZY, ZX, ZY + 1);
			if (Ambos)
			{
				EXPECT_EQ(carreteras_del_nodo(ZX, ZY).size(), 2u);
			}
		}
	// Any sample of the same zone gives the same links.
	EXPECT_EQ(carreteras_del_bloque(16 * (BX * 32) , 16 * (BY * 32 + 31) + 15), Bloque);
}

TEST(CarreterasTest, BlockCacheFromSeveralThreads)
{
	CacheDeCarreteras Solo;
	std::vector<std::vector<TramoDeCarretera>> Esperados;
	for (int64_t K = 0; K < 4; ++K) Esperados.push_back(carreteras_cercanas(Solo, 652 + 32 * K, 672));
	CacheDeCarreteras Compartida;
	std::vector<std::thread> Hilos;
	std::vector<int> Fallos(8, 0);
	for (int H = 0; H < 8; ++H)
		Hilos.emplace_back([&, H]
			{
				for (int V = 0; V < 6; ++V)
				{
					const int64_t K = (H + V) % 4;
					const std::vector<TramoDeCarretera>& L = carreteras_cercanas(Compartida, 652 + 32 * K, 672 + (V % 2) * 31);
					Fallos[std::size_t(H)] += L != Esperados[std::size_t(K)];
				}
			});
	for (std::thread& T : Hilos) T.join();
	for (int F : Fallos) EXPECT_EQ(F, 0);
	EXPECT_EQ(Compartida.Num(), 4u);
	// The same block is the same stored vector.
	EXPECT_EQ(&carreteras_cercanas(Compartida, 652, 672), &carreteras_cercanas(Compartida, 640, 703));
}
