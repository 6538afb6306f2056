#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/cache_de_bloques.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

using namespace mulvo::escena;

namespace
{
	double centro(std::int64_t K) { return double(K) * 1000000.0 + 500000.0; }
	std::int64_t km(double Mm) { return std::int64_t(std::floor(Mm / 1000000.0)); }
}

TEST(AguasTest, CaminosCuestaAbajo)
{
	struct Caso { std::int64_t X, Y; };
	const Caso Fuentes[] = {{608, 816}, {640, 672}, {656, 688}};
	for (const Caso& F : Fuentes)
	{
		const std::vector<NodoDeRed> C = camino_abajo(F.X, F.Y);
		ASSERT_FALSE(C.empty());
		ASSERT_LE(C.size(), 48u);
		EXPECT_EQ(C.front(), (NodoDeRed{F.X, F.Y}));
		for (std::size_t K = 1; K < C.size(); ++K)
		{
			EXPECT_LT(altura_de_nodo(C[K].X, C[K].Y), altura_de_nodo(C[K - 1].X, C[K - 1].Y));
			EXPECT_LE(std::max(std::abs(C[K].X - C[K - 1].X), std::abs(C[K].Y - C[K - 1].Y)), 1);
		}
		const NodoDeRed& U = C.back();
		// A path ends in the sea, in a pit, or after 48 nodes.
		if (C.size() < 48) { EXPECT_TRUE(altura_de_nodo(U.X, U.Y) < 0 || !vecino_mas_bajo(U.X, U.Y).Encontrado) << F.X; }
	}
	EXPECT_EQ(camino_abajo(608, 816).size(), 48u);
	EXPECT_EQ(camino_abajo(0, 0).size(), 1u); // starting in the sea
}

TEST(AguasTest, RiosLagosYCharcasDeUnBloque)
{
	struct Caso { std::int64_t BX, BY; bool SinFuentes; };
	const Caso Bloques[] = {{20, 21, false}, {22, 23, false}, {20, 28, false}, {17, 33, true}};
	for (const Caso& B : Bloques)
	{
		AguasDelBloque A;
		lagos_del_bloque(A, B.BX, B.BY);
		std::set<NodoDeRed> ConRio;
		for (const TramoDeRio& R : A.Rios)
		{
			ASSERT_EQ(R.Puntos.size(), 13u);
			const NodoDeRed N{km(R.Puntos[0].X), km(R.Puntos[0].Y)};
			ConRio.insert(N);
			EXPECT_EQ(N.X / 32, B.BX);
			EXPECT_GE(altura_de_nodo(N.X, N.Y), 0) << "river on a sea node";
			EXPECT_EQ(R.MedioAncho, 2000.0 + 250.0 * double(R.Caudal));
			EXPECT_EQ(R.Grande, R.Caudal >= 35);
			for (int I = 1; I < 12; ++I)
			{
				EXPECT_LE(R.Puntos[I].Z, R.Puntos[I - 1].Z) << "the water rises downstream";
				EXPECT_GE(R.Puntos[I].Z, 0.0);
			}
			EXPECT_LE(R.MinX, std::min(R.Puntos[0].X, R.Puntos[12].X));
			EXPECT_GE(R.MaxY, std::max(R.Puntos[0].Y, R.Puntos[12].Y));
		}
		for (const Lago& L : A.Lagos)
		{
			const NodoDeRed N{km(L.X), km(L.Y)};
			EXPECT_GE(altura_de_nodo(N.X, N.Y), 0) << "lake on a sea node";
			EXPECT_GE(L.Nivel, 0.0);
			EXPECT_EQ(L.Profundidad, L.Pequeno ? 1500.0 : 6000.0);
			const bool Charca = L.Hash == hash_de_nodo(N.X, N.Y) && L.Hash % 211 == 0;
			if (Charca)
			{
				EXPECT_TRUE(L.Pequeno);
				EXPECT_EQ(ConRio.count(N), 0u) << "a pond on a node that carries flow";
			}
			if (B.SinFuentes) { EXPECT_TRUE(Charca) << "only ponds without springs"; }
		}
		if (B.SinFuentes)
		{
			EXPECT_TRUE(A.Rios.empty());
			EXPECT_FALSE(A.Lagos.empty());
		}
	}
}

TEST(AguasTest, SueloConAguas)
{
	SueloConAguas S;
	// Below the sea the floor is deepened; without rivers only the sea is water.
	suelo_con_aguas(S, 652500000, 672500000, -1.0, true, -1.0);
	EXPECT_EQ(S.Altura, -1002.0);
	EXPECT_TRUE(S.EnAgua);
	suelo_con_aguas(S, 652500000, 672500000, -1.0, true, 0.0);
	EXPECT_LE(S.Altura, -1002.0);
	EXPECT_TRUE(S.EnAgua);

	// The middle of a river piece: its bed is cut in, unless rivers are skipped.
	const std::shared_ptr<const DatosDelBloque> D = datos_del_bloque(20, 21);
	ASSERT_FALSE(D->Rios.empty());
	const TramoDeRio& R = D->Rios.front();
	const std::int64_t Rx = std::llround(R.Puntos[6].X), Ry = std::llround(R.Puntos[6].Y);
	const double Arriba = R.Puntos[6].Z + 5000.0;
	suelo_con_aguas(S, Rx, Ry, Arriba, false, -1.0);
	EXPECT_EQ(S.Altura, Arriba);
	EXPECT_FALSE(S.EnAgua);
	suelo_con_aguas(S, Rx, Ry, Arriba, false, 0.0);
	EXPECT_TRUE(S.EnAgua);
	EXPECT_LT(S.Altura, R.Puntos[6].Z - 300.0);

	// The centre of a lake lies its depth and 300 mm under the surface.
	const std::shared_ptr<const DatosDelBloque> G = datos_del_bloque(20, 28);
	const auto Lago = std::find_if(G->Lagos.begin(), G->Lagos.end(), [](const auto& L) { return !L.Pequeno; });
	ASSERT_NE(Lago, G->Lagos.end());
	suelo_con_aguas(S, std::int64_t(Lago->X), std::int64_t(Lago->Y), Lago->Nivel + 10000.0, false, 0.0);
	EXPECT_TRUE(S.EnAgua);
	EXPECT_LE(S.Altura, Lago->Nivel - 6000.0 - 300.0);
}

TEST(AguasTest, AcantiladosCosteros)
{
	// Cliffs stand only away from the start area, the towns and the roads.
	struct Caso { std::int64_t BX, BY; };
	const Caso Bloques[] = {{20, 21}, {19, 22}, {23, 16}};
	int Acantilados = 0;
	for (const Caso& B : Bloques)
	{
		const std::shared_ptr<const DatosDelBloque> D = datos_del_bloque(B.BX, B.BY);
		for (int A = 0; A < 34; ++A)
			for (int C = 0; C < 34; ++C)
			{
				const double Nivel = D->Acantilados[A][C];
				if (Nivel == 0.0) continue;
				++Acantilados;
				EXPECT_GE(Nivel, 15000.0);
				EXPECT_LE(Nivel, 45000.0);
				const double X = centro(32 * B.BX - 1 + A), Y = centro(32 * B.BY - 1 + C);
				EXPECT_GT(std::hypot(X - 652500000.0, Y - 672500000.0), 6000000.0);
				for (std::int64_t ZX = B.BX - 2; ZX <= B.BX + 2; ++ZX)
					for (std::int64_t ZY = B.BY - 2; ZY <= B.BY + 2; ++ZY)
					{
						const SitioDePoblacion P = sitio_de_poblacion(ZX, ZY);
						if (P.Encontrado) { EXPECT_GT(std::hypot(X - 1e6 * double(P.X), Y - 1e6 * double(P.Y)), 4000000.0); }
					}

				// Low ground at the kilometre's centre is raised to the cliff and marked.
				SueloConAguas S;
				suelo_con_aguas(S, std::int64_t(X), std::int64_t(Y), 1000.0, true, -1.0);
				EXPECT_EQ(S.Altura, Nivel);
				EXPECT_TRUE(S.Elevado);
				suelo_con_aguas(S, std::int64_t(X), std::int64_t(Y), 1500.0, true, -1.0);
				EXPECT_EQ(S.Altura, Nivel);
				EXPECT_FALSE(S.Elevado); // raised, but the ground was not low
				suelo_con_aguas(S, std::int64_t(X), std::int64_t(Y), 0.0, true, -1.0);
				EXPECT_EQ(S.Altura, 0.0); // never over ground at or below 0
				suelo_con_aguas(S, std::int64_t(X), std::int64_t(Y), 1000.0, false, -1.0);
				EXPECT_EQ(S.Altura, 1000.0);
			}
	}
	EXPECT_GT(Acantilados, 0);
}

TEST(AguasTest, CacheVaciadaAlPasarDelLimite)
{
	std::mutex Cerrojo;
	std::map<ClaveDeBloque, std::shared_ptr<const int>> Mapa;
	int Construidos = 0;
	auto acceder = [&](std::int64_t K) {
		return acceso_en_cache(Cerrojo, Mapa, 64, {K, -K}, [&] { return int(++Construidos); });
	};
	const std::shared_ptr<const int> Primero = acceder(0);
	for (std::int64_t K = 1; K < 65; ++K) acceder(K);
	EXPECT_EQ(Mapa.size(), 65u);
	EXPECT_EQ(acceder(3), acceder(3)); // present: no new build
	EXPECT_EQ(Construidos, 65);
	acceder(100); // the 66th block empties the map first
	EXPECT_EQ(Mapa.size(), 1u);
	EXPECT_EQ(*Primero, 1); // handed-out values stay alive
	EXPECT_EQ(*acceder(0), 67); // rebuilt on its next use
}

TEST(AguasTest, CacheDeBloquesDesdeVariosHilos)
{
	const ClaveDeBloque Bloques[] = {{20, 21}, {21, 21}, {17, 33}, {-3, 5}};
	std::vector<DatosDelBloque> Solos;
	for (const ClaveDeBloque& B : Bloques) Solos.push_back(construir_datos_del_bloque(B.first, B.second));
	{
		// Start from an empty cache so the threads race on the builds.
		CacheDeBloques& C = cache_de_bloques();
		std::lock_guard<std::mutex> L(C.Cerrojo);
		C.Datos.clear();
		C.Aguas.clear();
	}
	std::atomic<int> Diferentes{0};
	std::vector<std::thread> Hilos;
	for (int H = 0; H < 6; ++H)
		Hilos.emplace_back([&, H] {
			for (int Vuelta = 0; Vuelta < 3; ++Vuelta)
				for (int I = 0; I < 4; ++I)
				{
					const int K = (I + H) % 4; // each thread in its own order
					const std::shared_ptr<const DatosDelBloque> D = datos_del_bloque(Bloques[K].first, Bloques[K].second);
					if (!(*D == Solos[K])) ++Diferentes;
					SueloConAguas S;
					suelo_con_aguas(S, Bloques[K].first * 32000000 + 16000000 + H, Bloques[K].second * 32000000 + 7000000, 2000.0, true, 0.0);
				}
		});
	for (std::thread& T : Hilos) T.join();
	EXPECT_EQ(Diferentes.load(), 0);
	for (int K = 0; K < 4; ++K)
		EXPECT_EQ(datos_del_bloque(Bloques[K].first, Bloques[K].second), datos_del_bloque(Bloques[K].first, Bloques[K].second));
}

TEST(AguasTest, RepartirEnCeldasEntersEveryKilometreTheBoxTouches)
{
	// The block from (x0, y0) = (64,000,000, -32,000,000); bucket (i, j) is i x 32 + j.
	const double X0 = 64000000.0, Y0 = -32000000.0, Lejos = 1e300, Nada = std::nan("");
	struct Caso { double MinX, MinY, MaxX, MaxY; std::set<std::size_t> Km; };
	std::set<std::size_t> Columna0;
	for (std::size_t J = 0; J < 32; ++J) Columna0.insert(J);
	const Caso Casos[] = {
		{X0 + 500000.0, Y0 + 1500000.0, X0 + 500000.0, Y0 + 1500000.0, {1}},              // a point
		{X0 - 2000000.0, Y0 - Lejos, X0 + 500000.0, Y0 + Lejos, Columna0},                // over the west edge
		{X0 + 1500000.0, Y0 + 3200000.0, X0 + 2000000.0, Y0 + 3900000.0, {32 + 3, 64 + 3}}, // a maximum on a kilometre line
		{X0 - 3000000.0, Y0, X0 - 1000000.0, Y0 + 100.0, {}},                           // wholly outside
		{Lejos, -Lejos, Lejos, -Lejos, {}},
		{Nada, Nada, Nada, Nada, {0}}, // no number reads as the first kilometre
	};
	for (const Caso& C : Casos)
	{
		std::vector<std::vector<std::int32_t>> Listas(1024);
		repartir_en_celdas(Listas, X0, Y0, 7, C.MinX, C.MinY, C.MaxX, C.MaxY);
		std::set<std::size_t> Km;
		for (std::size_t K = 0; K < Listas.size(); ++K)
			if (!Listas[K].empty()) Km.insert(K);
		EXPECT_EQ(Km, C.Km) << C.MinX << ", " << C.MinY;
	}
	// The same item twice is listed twice.
	std::vector<std::vector<std::int32_t>> Listas(1024);
	for (int Vez = 0; Vez < 2; ++Vez) repartir_en_celdas(Listas, X0, Y0, 7, X0 + 500000.0, Y0, X0 + 1200000.0, Y0);
	EXPECT_EQ(Listas[0], (std::vector<std::int32_t>{7, 7}));
	EXPECT_EQ(Listas[32], (std::vector<std::int32_t>{7, 7}));
}
