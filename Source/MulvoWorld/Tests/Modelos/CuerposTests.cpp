/*
 * Checks the procedural bodies, mostly people: their height, parts, pivots, mesh sizes and
 * simplified far versions, plus the seeded draws and the lookup of a name's sex. A seed fixes a
 * whole person, so the tests compare repeated builds exactly. Parts come in a fixed order (left
 * leg, right leg, torso, head, left arm, right arm) and their geometry is relative to their own
 * pivot; the index-based checks rely on both. The last test builds people, vehicles, loads, tools
 * and hands from eight threads and expects the same meshes as a single-threaded run.
 */
#include "Modelos/cuerpos.h"
#include "Modelos/cargas.h"
#include "Modelos/vegetales.h"
#include "Modelos/vehiculos.h"
#include "mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

using namespace mulvo::escena;
using namespace mulvo::prueba;

TEST(CuerposTest, PersonHeightsPartsAndPivots)
{
	const uint8_t Tipos[6] = {PivotePiernaIzquierda, PivotePiernaDerecha, PivoteFijo, PivoteCabeza, PivoteBrazoIzquierdo, PivoteBrazoDerecho};
	float Menor = 1e9f, Mayor = -1e9f;
	for (uint64_t S = 0; S < 3000; ++S)
	{
		// Multiplying by a large odd constant spreads small S over the 64 bits, wrapping around as
		// unsigned arithmetic allows. Odd S also change the upper half, so seeds that differ there
		// are covered too.
		const uint64_t Semilla = S * 0x9E3779B97F4A7C15ull + (S & 1 ? 0xFFFFFFFF00000000ull : 0);
		const DescripcionDeCuerpo D = cuerpo_de_persona(Semilla);
		ASSERT_GE(D.Tamano, 158.f);
		ASSERT_LT(D.Tamano, 188.f);
		Menor = std::min(Menor, D.Tamano);
		Mayor = std::max(Mayor, D.Tamano);
		ASSERT_EQ(D.Partes.size(), 6u);
		for (size_t I = 0; I < 6; ++I) ASSERT_EQ(D.Partes[I].Pivote, Tipos[I]) << I;
		EXPECT_EQ(D.RadioDeRueda, 0.f);
		EXPECT_TRUE(D.NombreDelModelo.empty());
		// Heights and pivots are checked for 3000 seeds, but the slower walk through the meshes
		// runs for one in a hundred, 30 people in total.
		if (S % 100) continue;
		// The hip pivot at 0.53 of the height; each leg's cylinder ends 8 cm above the ground.
		for (size_t I : {0u, 1u})
		{
			const ParteDeCuerpo& P = D.Partes[I];
			EXPECT_FLOAT_EQ(P.Posicion.Z, 0.53f * D.Tamano);
			EXPECT_FLOAT_EQ(P.Posicion.Y, I == 0 ? -9.f : 9.f);
			float Pie = 1e9f;
			// The leg's first 27 vertices are its cylinder. They are measured from the hip, so the
			// pivot's height is added back: a person of 170 has the hip at 90.1 and the cylinder's
			// end at -82.1, which leaves 8.
			for (size_t V = 0; V < 27; ++V) Pie = std::min(Pie, P.Geometria.Posiciones[V].Z);
			EXPECT_NEAR(Pie + P.Posicion.Z, 8.f, 1e-3f);
		}
		for (const ParteDeCuerpo& P : D.Partes) bien_formada(P.Geometria, "persona");
	}
	// The draws cover the range.
	EXPECT_LT(Menor, 159.f);
	// 3000 draws over a range of 30 should come within 1 of both ends; a narrower range would pass
	// the limits above but fail here.
	EXPECT_GT(Mayor, 187.f);
}

TEST(CuerposTest, PersonMeshCounts)
{
	// The counts must not vary with the seed: people differ in size and colour, not in the number
	// of vertices or triangles.
	const uint32_t Vertices[6] = {69, 69, 163, 366, 96, 96};
	const size_t Triangulos[6] = {112, 112, 264, 720, 144, 144};
	for (uint64_t Semilla : {0ull, 7ull, 0xFFFFFFFFFFFFFFFFull})
	{
		const DescripcionDeCuerpo D = cuerpo_de_persona(Semilla);
		uint32_t TotalV = 0;
		size_t TotalT = 0;
		for (size_t I = 0; I < 6; ++I)
		{
			EXPECT_EQ(D.Partes[I].Geometria.NumVertices(), Vertices[I]) << I;
			EXPECT_EQ(D.Partes[I].Geometria.NumTriangulos(), Triangulos[I]) << I;
			TotalV += D.Partes[I].Geometria.NumVertices();
			TotalT += D.Partes[I].Geometria.NumTriangulos();
		}
		EXPECT_EQ(TotalV, 859u);
		EXPECT_EQ(TotalT, 1496u);
	}
}

// Far off, the head and the arms take versions of fewer triangles whose corners are all their near
// versions' own: nothing of them stands outside what the near part covers, nor anywhere else.
TEST(CuerposTest, PersonFarPartsAreCoarserAndKeepToTheNearCorners)
{
	// Zero means the part has no far version, as with the legs and the torso. The head drops from
	// 720 triangles to 180 and each arm from 144 to 84.
	const size_t Lejanos[6] = {0, 0, 0, 180, 84, 84};
	for (uint64_t Semilla : {0ull, 7ull, 0xFFFFFFFFFFFFFFFFull})
	{
		const DescripcionDeCuerpo D = cuerpo_de_persona(Semilla);
		for (size_t I = 0; I < 6; ++I)
		{
			const ParteDeCuerpo& P = D.Partes[I];
			ASSERT_EQ(P.GeometriaLejana.NumTriangulos(), Lejanos[I]) << I;
			if (Lejanos[I] == 0) continue;
			EXPECT_EQ(P.DistanciaLejana, DistanciaDeCuerpoLejano) << I;
			bien_formada(P.GeometriaLejana, "persona lejana");
			std::vector<std::array<float, 3>> Cerca;
			for (const geo::Vector3f& V : P.Geometria.Posiciones) Cerca.push_back({V.X, V.Y, V.Z});
			// binary_search needs sorted input. Corners are matched by exact float equality, so a
			// far version must reuse the near coordinates and not compute them again with
			// different rounding.
			std::sort(Cerca.begin(), Cerca.end());
			for (const geo::Vector3f& V : P.GeometriaLejana.Posiciones)
				ASSERT_TRUE(std::binary_search(Cerca.begin(), Cerca.end(), std::array<float, 3>{V.X, V.Y, V.Z}))
				    << "part " << I << " of seed " << Semilla << ": a far corner " << V.X << " " << V.Y << " " << V.Z << " the near part lacks";
			// Its colours are the near part's too.
			EXPECT_EQ(P.GeometriaLejana.Colores.front().R, P.Geometria.Colores.front().R) << I;
		}
	}
}

TEST(CuerposTest, SeedsGiveTheirOwnPerson)
{
	const DescripcionDeCuerpo A = cuerpo_de_persona(0), B = cuerpo_de_persona(0), C = cuerpo_de_persona(1);
	EXPECT_EQ(A.Tamano, B.Tamano);
	for (size_t I = 0; I < 6; ++I) EXPECT_TRUE(identicas(A.Partes[I].Geometria, B.Partes[I].Geometria)) << I;
	EXPECT_NE(A.Tamano, C.Tamano);
	// Shirts come from the table: the torso's trunk is tinted with one of its colours.
	const geo::ColorLineal Tronco = A.Partes[2].Geometria.Colores[42];
	bool Tabla = false;
	for (const ColorDeTabla& Camisa : colores_de_camisa)
	{
		const geo::ColorLineal L = color_de_tabla(Camisa);
		Tabla = Tabla || (L.R == Tronco.R && L.G == Tronco.G && L.B == Tronco.B);
	}
	EXPECT_TRUE(Tabla);
}

TEST(CuerposTest, WholeNumberDraws)
{
	// A bound of zero or less gives 0 and must not advance the state, or the draws that follow it
	// would shift.
	for (int32_t N : {0, -3, INT32_MIN})
	{
		uint64_t E = 12345;
		EXPECT_EQ(siguiente_entero(E, N), 0);
		EXPECT_EQ(E, 12345u) << N;
	}
	uint64_t E = 12345, Copia = 12345;
	const uint64_t Sorteo = siguiente_sorteo(Copia);
	EXPECT_EQ(siguiente_entero(E, 7), int32_t(Sorteo % 7));
	// One whole number uses up exactly one draw, so both states end equal. Consuming more would
	// change everything drawn later from the same seed.
	EXPECT_EQ(E, Copia);
	for (int32_t I = 0; I < 1000; ++I)
	{
		const int32_t V = siguiente_entero(E, 5);
		ASSERT_GE(V, 0);
		ASSERT_LT(V, 5);
	}
}

TEST(CuerposTest, SexOfAName)
{
	struct Caso { const char* Nombre; uint8_t Sexo; };
	// The whole string must match, capitals included: "carmen", "Carmen " and the cut-off "Jose
	// Lui" all give 0, the answer for an unknown name.
	const Caso Casos[] = {{"Carmen", 2}, {"Jose Luis", 1}, {"carmen", 0}, {"", 0}, {"Raquel", 2}, {"Paula", 2}, {"Oscar", 1},
	                      {"Daniel", 1}, {"Jose", 1},      {"Jose Lui", 0}, {"Carmen ", 0}, {"Maria", 2}};
	for (const Caso& C : Casos) EXPECT_EQ(sexo_del_nombre(C.Nombre), C.Sexo) << C.Nombre;
}

namespace
{
	// Every model of one seed, in one list of meshes.
	std::vector<geo::MallaGeo> modelos_de(uint64_t Semilla)
	{
		// The order of the list is fixed, so the same index means the same model in two runs of
		// one seed.
		std::vector<geo::MallaGeo> M;
		auto Cuerpo = [&M](const DescripcionDeCuerpo& D) {
			for (const ParteDeCuerpo& P : D.Partes) M.push_back(P.Geometria);
		};
		Cuerpo(cuerpo_de_persona(Semilla));
		Cuerpo(cuerpo_de_coche(modelos_de_coche[Semilla % NumModelosDeCoche], Semilla));
		// The cast keeps the low byte, so 0xDEADBEEF asks for coach 0xEF.
		Cuerpo(cuerpo_de_autocar(uint8_t(Semilla)));
		for (ClaseDeVehiculo C = 0; C < 4; ++C) Cuerpo(cuerpo_de_vehiculo(C, Semilla, Semilla & 1));
		for (CosaDeCarga C = 1; C <= 5; ++C) M.push_back(geo::malla_de_carga(C, 6, Semilla));
		for (uint8_t C = 1; C <= 7; ++C) M.push_back(geo::malla_de_cosa(C, Semilla));
		for (uint8_t H = 0; H < 10; ++H) M.push_back(geo::malla_de_herramienta(H));
		M.push_back(geo::malla_de_mano(-1.f, Semilla));
		M.push_back(geo::malla_de_mano(1.f, Semilla));
		return M;
	}
}

TEST(CuerposTest, ModelsAreTheSameFromEightThreads)
{
	const uint64_t Semillas[8] = {0, 1, 2, 3, 0xDEADBEEF, 0x7E44A5A7C9ull, 0xFFFFFFFFFFFFFFFFull, 42};
	std::vector<geo::MallaGeo> Referencia[8];
	for (size_t I = 0; I < 8; ++I) Referencia[I] = modelos_de(Semillas[I]);
	std::vector<geo::MallaGeo> EnHilos[8];
	std::vector<std::thread> Hilos;
	for (size_t I = 0; I < 8; ++I) Hilos.emplace_back([&, I] { EnHilos[I] = modelos_de(Semillas[I]); });
	for (std::thread& H : Hilos) H.join();
	for (size_t I = 0; I < 8; ++I)
	{
		ASSERT_EQ(EnHilos[I].size(), Referencia[I].size());
		for (size_t K = 0; K < Referencia[I].size(); ++K) EXPECT_TRUE(identicas(EnHilos[I][K], Referencia[I][K])) << I << " " << K;
	}
}
