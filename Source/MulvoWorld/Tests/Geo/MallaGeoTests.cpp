#include "Geo/malla_geo.h"
#include "Geo/mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

using namespace mulvo::escena::geo;
using namespace mulvo::escena::geo::prueba;

TEST(MallaGeoTest, VerticeYTriangulo)
{
	MallaGeo M;
	EXPECT_EQ(M.Vertice({0, 0, 0}, {0.5f, 0.25f}, Blanco), 0u);
	EXPECT_EQ(M.Vertice({1, 0, 0}, {}, Blanco), 1u);
	EXPECT_EQ(M.Vertice({0, 1, 0}, {}, Blanco), 2u);
	EXPECT_EQ(M.Vertice({1, 1, 0}, {}, Blanco), 3u);
	cerca(M.Normales[0], {0, 0, 1});
	cerca(M.Tangentes[0], {1, 0, 0});

	// (C - A) x (B - A) of (0, 1, 2) points down: it is kept only when Hacia agrees.
	struct Caso { uint32_t A, B, C; Vector3f Hacia; uint32_t Esperado[3]; };
	const Caso Casos[] = {
		{0, 1, 2, {0, 0, -1}, {0, 1, 2}},
		{0, 1, 2, {0, 0, 1}, {0, 2, 1}},
		{0, 1, 2, {1, 0, 0}, {0, 1, 2}},  // in the triangle's plane: given order
		{0, 0, 3, {0, 0, 1}, {0, 0, 3}},  // degenerate: given order
	};
	for (const Caso& K : Casos)
	{
		M.Indices.clear();
		M.Triangulo(K.A, K.B, K.C, K.Hacia);
		ASSERT_EQ(M.Indices.size(), 3u);
		EXPECT_EQ(M.Indices[0], K.Esperado[0]);
		EXPECT_EQ(M.Indices[1], K.Esperado[1]);
		EXPECT_EQ(M.Indices[2], K.Esperado[2]);
	}
	M.Indices.clear();
	M.Triangulo(0, 1, 9, {0, 0, 1}); // no vertex 9: nothing added
	EXPECT_TRUE(M.Indices.empty());
}

TEST(MallaGeoTest, CajaFacesOutwardWithFixedNormals)
{
	MallaGeo M;
	M.Caja({-10, -20, 0}, {30, 40, 50}, {0.5f, 0.5f, 0.5f, 1});
	ASSERT_EQ(M.NumVertices(), 24u);
	ASSERT_EQ(M.NumTriangulos(), 12u);
	EXPECT_TRUE(invariantes(M));
	const Vector3f Normales[6] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
	for (size_t T = 0; T < 12; ++T)
	{
		const Vector3f N = Normales[T / 2];
		EXPECT_GT(Punto(frente(M, T), N), 0.f) << T;
		for (int32_t K = 0; K < 3; ++K) cerca(M.Normales[M.Indices[T * 3 + K]], N);
	}
	for (uint32_t V = 0; V < 24; ++V)
	{
		EXPECT_FLOAT_EQ(M.UVs[V].X, M.Posiciones[V].X * 0.01f);
		EXPECT_FLOAT_EQ(M.UVs[V].Y, M.Posiciones[V].Z * 0.01f);
	}

	// Corners given the wrong way round: the normals stay, so the box is inside out (the
	// face of normal -y now lies on the +y side).
	MallaGeo Invertida;
	Invertida.Caja({30, 40, 50}, {-10, -20, 0}, Blanco);
	cerca(Invertida.Normales[0], {0, -1, 0});
	EXPECT_FLOAT_EQ(Invertida.Posiciones[0].Y, 40.f);
	for (size_t T = 0; T < 12; ++T) EXPECT_GE(Punto(frente(Invertida, T), Normales[T / 2]), 0.f);

	// Min = Max on an axis: the two faces of that axis coincide.
	MallaGeo Plana;
	Plana.Caja({0, 0, 5}, {10, 10, 5}, Blanco);
	for (uint32_t V = 16; V < 24; ++V) EXPECT_FLOAT_EQ(Plana.Posiciones[V].Z, 5.f);
}

TEST(MallaGeoTest, VigaBetweenTwoPointsInMetres)
{
	MallaGeo M;
	M.Viga({0, 0, 0}, {1, 0, 0}, 0.2, 0.1, Blanco, {10, 0, 0});
	ASSERT_EQ(M.NumVertices(), 24u);
	ASSERT_EQ(M.NumTriangulos(), 12u);
	Vector3f Min{1e9f, 1e9f, 1e9f}, Max{-1e9f, -1e9f, -1e9f};
	for (const Vector3f& P : M.Posiciones)
	{
		Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z)};
		Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z)};
	}
	cerca(Min, {-10, -10, -5});
	cerca(Max, {90, 10, 5});
	const Vector3f Centro{40, 0, 0};
	for (size_t T = 0; T < 12; ++T)
	{
		const Vector3f A = M.Posiciones[M.Indices[T * 3]];
		EXPECT_GT(Punto(frente(M, T), A - Centro), 0.f) << T;
	}

	// A vertical beam and a beam of no length stay finite.
	MallaGeo V;
	V.Viga({0, 0, 0}, {0, 0, 2}, 0.1, 0.1, Blanco);
	V.Viga({1, 1, 1}, {1, 1, 1}, 0.1, 0.1, Blanco);
	ASSERT_EQ(V.NumVertices(), 48u);
	for (size_t I = 0; I < V.Posiciones.size(); ++I)
	{
		EXPECT_TRUE(std::isfinite(V.Posiciones[I].X) && std::isfinite(V.Posiciones[I].Y) && std::isfinite(V.Posiciones[I].Z));
		EXPECT_NEAR(Longitud(V.Normales[I]), 1.f, 1e-5f);
	}
	cerca(V.Posiciones[24], {100, 100, 100});
}

TEST(MallaGeoTest, CuadrilateroIsDoubleSided)
{
	MallaGeo M;
	M.Vertice({}, {}, Blanco);
	M.Cuadrilatero({0, 0, 0}, {100, 0, 0}, {100, 50, 20}, {0, 50, 20}, {0, 0, 1}, Blanco);
	ASSERT_EQ(M.NumVertices(), 5u);
	const std::vector<uint32_t> Esperados{1, 2, 3, 1, 3, 4, 1, 3, 2, 1, 4, 3};
	EXPECT_EQ(M.Indices, Esperados);
	EXPECT_FLOAT_EQ(M.UVs[3].X, 1.f);
	EXPECT_FLOAT_EQ(M.UVs[3].Y, 0.7f);
	cerca(M.Normales[2], {0, 0, 1});
}

TEST(MallaGeoTest, TenirDesdeReadsTheRedChannel)
{
	MallaGeo M;
	M.Vertice({}, {}, {0.5f, 0.9f, 0.1f, 0.3f});
	M.Vertice({}, {}, {0.25f, 0.f, 0.f, 0.f});
	M.TenirDesde(1, {1.f, 0.5f, 0.2f, 0.f});
	EXPECT_FLOAT_EQ(M.Colores[0].G, 0.9f); // before the first vertex: unchanged
	EXPECT_FLOAT_EQ(M.Colores[1].R, 0.25f);
	EXPECT_FLOAT_EQ(M.Colores[1].G, 0.125f);
	EXPECT_FLOAT_EQ(M.Colores[1].B, 0.05f);
	EXPECT_FLOAT_EQ(M.Colores[1].A, 1.f);
	const std::vector<ColorLineal> Antes = {M.Colores[0], M.Colores[1]};
	M.TenirDesde(2, {0, 0, 0, 0});
	M.TenirDesde(99, {0, 0, 0, 0});
	EXPECT_EQ(M.Colores[1].G, Antes[1].G);
}

TEST(MallaGeoTest, TangentsFollowUAndFallBackOnFlatUVs)
{
	MallaGeo Q;
	const uint32_t A = Q.Vertice({0, 0, 0}, {0, 0}, Blanco);
	const uint32_t B = Q.Vertice({0, 100, 0}, {1, 0}, Blanco);
	const uint32_t C = Q.Vertice({0, 100, 100}, {1, 1}, Blanco);
	for (uint32_t V : {A, B, C}) Q.Normales[V] = {1, 0, 0};
	Q.Indices = {A, B, C};
	Q.CalcularTangentes();
	cerca(Q.Tangentes[A], {0, 1, 0});

	// A box's +-x faces have a constant U and its +-z faces a constant V: no gradient, so
	// the fallback across the normal: Z x n for (1, 0, 0), X x n for (0, 0, 1).
	MallaGeo M;
	M.Caja({0, 0, 0}, {100, 100, 100}, Blanco);
	M.CalcularTangentes();
	cerca(M.Tangentes[4], {0, 1, 0});   // face 2, normal (1, 0, 0)
	cerca(M.Tangentes[16], {0, -1, 0}); // face 5, normal (0, 0, 1)
	cerca(M.Tangentes[0], {1, 0, 0});   // face 1 has real UVs: along x
}

TEST(MallaGeoTest, ColorLineal)
{
	struct Caso { uint8_t C; float Lineal; };
	const Caso Casos[] = {{0, 0.f}, {255, 1.f}, {128, std::pow(128.f / 255.f, 2.2f)}, {51, std::pow(0.2f, 2.2f)}};
	for (const Caso& K : Casos)
	{
		const ColorLineal L = color_lineal(K.C, K.C, 0);
		EXPECT_NEAR(L.R, K.Lineal, 1e-6f) << int(K.C);
		EXPECT_FLOAT_EQ(L.A, 1.f);
		EXPECT_EQ(L.B, 0.f);
	}
}

TEST(MallaGeoTest, CurvaDeBezierAndRadiosGraduales)
{
	const Vector3f D{0, 0, -25}, H{100, 50, 300};
	EXPECT_TRUE(curva_de_bezier(D, H, {}, 0).empty());
	EXPECT_TRUE(curva_de_bezier(D, H, {}, -3).empty());
	// One point: the start, without dividing by zero.
	const auto Uno = curva_de_bezier(D, H, {10, 10, 10}, 1);
	ASSERT_EQ(Uno.size(), 1u);
	cerca(Uno[0], D, 0.f);
	const auto Dos = curva_de_bezier(D, H, {10, 10, 10}, 2);
	ASSERT_EQ(Dos.size(), 2u);
	cerca(Dos[0], D, 0.f);
	cerca(Dos[1], H, 0.f);
	const auto Tres = curva_de_bezier(D, H, {0, 0, 40}, 3);
	cerca(Tres[1], {50, 25, 157.5f}); // (D + H) / 2 + Desvio / 2

	EXPECT_TRUE(radios_graduales(4, 1, 0).empty());
	EXPECT_EQ(radios_graduales(4, 1, 1), std::vector<float>{4});
	EXPECT_EQ(radios_graduales(4, 1, 2), (std::vector<float>{4, 1}));
	const auto R = radios_graduales(10, 0, 3);
	EXPECT_NEAR(R[1], 10 - 10 * 0.574349f, 1e-4f); // a taper changes fast near the start
	EXPECT_FLOAT_EQ(R[2], 0.f);
}

TEST(MallaGeoTest, EncajarEnCaja)
{
	struct Caso
	{
		const char* Nombre;
		CajaGeo Modelo, Destino;
		double GiroBase;
		int32_t Cuartos;
		EncajeEnCaja Esperado;
	};
	const Caso Casos[] = {
		{"same size", {{-50, -25, 0}, {50, 25, 80}}, {{0, 0, 10}, {100, 50, 90}}, 0, 0, {0, 1, 50, 25, 10}},
		{"half size, model off centre", {{0, 0, 10}, {200, 100, 170}}, {{-50, -25, 0}, {50, 25, 80}}, 0, 0, {0, 0.5, -50, -25, -5}},
		{"quarter turn swaps the extents", {{-50, -25, 0}, {50, 25, 80}}, {{0, 0, 0}, {50, 100, 80}}, 0, 1, {90, 1, 25, 50, 0}},
		{"-1 turns is 3", {{-50, -25, 0}, {50, 25, 80}}, {{0, 0, 0}, {50, 100, 80}}, 10, -1, {280, 0.5, 0, 0, 0}},
		{"tiny target still 0.25", {{-50, -50, 0}, {50, 50, 100}}, {{0, 0, 0}, {1, 1, 1}}, 0, 0, {0, 0.25, 0.5, 0.5, 0}},
		{"huge target at most 4", {{-1, -1, 0}, {1, 1, 2}}, {{0, 0, 0}, {100, 100, 100}}, 0, 0, {0, 4, 50, 50, 0}},
		{"flat model: height never limits", {{-50, -50, 5}, {50, 50, 5}}, {{0, 0, 0}, {200, 200, 1}}, 0, 0, {0, 2, 100, 100, -10}},
	};
	for (const Caso& K : Casos)
	{
		EncajeEnCaja E;
		encajar_modelo(E, K.Modelo, K.Destino, K.GiroBase, K.Cuartos);
		EXPECT_DOUBLE_EQ(E.Giro, K.Esperado.Giro) << K.Nombre;
		if (K.Cuartos == -1) continue; // turned by 280 degrees: only the yaw is a round number
		EXPECT_NEAR(E.Escala, K.Esperado.Escala, 1e-9) << K.Nombre;
		EXPECT_NEAR(E.X, K.Esperado.X, 1e-9) << K.Nombre;
		EXPECT_NEAR(E.Y, K.Esperado.Y, 1e-9) << K.Nombre;
		EXPECT_NEAR(E.Z, K.Esperado.Z, 1e-9) << K.Nombre;
	}
}

TEST(MallaGeoTest, AnadirPiezaTurnsAndMoves)
{
	MallaGeo Pieza;
	Pieza.Caja({0, 0, 0}, {10, 20, 30}, {0.2f, 0.3f, 0.4f, 1});
	Pieza.CalcularTangentes();

	MallaGeo M;
	M.Vertice({}, {}, Blanco);
	M.AnadirPieza(Pieza, {0, 0, 0}, 0);
	ASSERT_EQ(M.NumVertices(), 25u);
	for (uint32_t V = 0; V < 24; ++V)
	{
		EXPECT_EQ(std::memcmp(&M.Posiciones[V + 1], &Pieza.Posiciones[V], sizeof(Vector3f)), 0);
		EXPECT_EQ(std::memcmp(&M.Colores[V + 1], &Pieza.Colores[V], sizeof(ColorLineal)), 0);
		EXPECT_EQ(std::memcmp(&M.UVs[V + 1], &Pieza.UVs[V], sizeof(Vector2f)), 0);
	}
	for (size_t I = 0; I < Pieza.Indices.size(); ++I) EXPECT_EQ(M.Indices[I], Pieza.Indices[I] + 1);

	MallaGeo Uno;
	Uno.Vertice({1, 0, 0}, {0.3f, 0.7f}, Blanco);
	Uno.Normales[0] = {1, 0, 0};
	MallaGeo G;
	G.AnadirPieza(Uno, {100, 200, 5}, 90); // counter-clockwise seen from above
	cerca(G.Posiciones[0], {100, 201, 5});
	cerca(G.Normales[0], {0, 1, 0});
	cerca(G.Tangentes[0], {0, 1, 0});
	EXPECT_FLOAT_EQ(G.UVs[0].Y, 0.7f);

	// A mesh can take a copy of itself.
	G.AnadirPieza(G, {0, 0, 0}, 180);
	ASSERT_EQ(G.NumVertices(), 2u);
	cerca(G.Posiciones[1], {-100, -201, 5}, 1e-3f);
	EXPECT_TRUE(invariantes(G));
}

TEST(MallaGeoTest, SurfaceKindsTravelWithTheVerticesAndPartTheMesh)
{
	// An unmarked box, a wall box marked 0 and a roof box marked 1, built in that order.
	MallaGeo M;
	M.Caja({0, 0, 0}, {100, 100, 100}, {0.1f, 0.1f, 0.1f, 1});
	EXPECT_FALSE(M.TieneSuperficies());
	const uint32_t Muro = M.NumVertices();
	M.Caja({200, 0, 0}, {500, 300, 600}, {0.8f, 0.7f, 0.6f, 1});
	M.MarcarSuperficieDesde(Muro, 0);
	const uint32_t Tejado = M.NumVertices();
	M.Caja({200, 0, 600}, {500, 300, 660}, {0.4f, 0.1f, 0.05f, 1});
	M.MarcarSuperficieDesde(Tejado, 1);
	// Vertices appended afterwards by any builder are unmarked.
	M.Vertice({0, 0, 0}, {}, Blanco);
	EXPECT_EQ(M.SuperficieDe(0), SinSuperficie);
	EXPECT_EQ(M.SuperficieDe(Muro), 0);
	EXPECT_EQ(M.SuperficieDe(Tejado + 23), 1);
	EXPECT_EQ(M.SuperficieDe(M.NumVertices() - 1), SinSuperficie);
	M.MarcarSuperficieDesde(M.NumVertices(), 5); // nothing past the end
	EXPECT_EQ(M.Superficies.size(), size_t(Tejado + 24));

	// Appending keeps the kinds behind the vertices they belong to, also into an unmarked mesh.
	MallaGeo Todo;
	Todo.Vertice({}, {}, Blanco);
	Todo.Anadir(M);
	Todo.AnadirPieza(M, {1000, 0, 0}, 90);
	const uint32_t N = M.NumVertices();
	for (uint32_t V = 0; V < N; ++V)
	{
		EXPECT_EQ(Todo.SuperficieDe(1 + V), M.SuperficieDe(V)) << V;
		EXPECT_EQ(Todo.SuperficieDe(1 + N + V), M.SuperficieDe(V)) << V;
	}
	MallaGeo Copia;
	M.CopiarTriangulo(12, Copia); // the first wall triangle
	M.CopiarTriangulo(0, Copia);
	EXPECT_EQ(Copia.Superficies, (std::vector<uint8_t>{0, 0, 0, SinSuperficie, SinSuperficie, SinSuperficie}));

	// Parted: the unmarked triangles first, then each kind; every triangle kept once, with its corners.
	const auto Partes = M.PartirPorSuperficie();
	ASSERT_EQ(Partes.size(), 3u);
	EXPECT_EQ(Partes[0].first, SinSuperficie);
	EXPECT_EQ(Partes[1].first, 0);
	EXPECT_EQ(Partes[2].first, 1);
	for (const auto& [Tipo, P] : Partes)
	{
		EXPECT_EQ(P.NumTriangulos(), 12u) << int(Tipo);
		EXPECT_EQ(P.NumVertices(), 24u) << int(Tipo);
		EXPECT_FALSE(P.TieneSuperficies());
		EXPECT_TRUE(invariantes(P));
	}
	// The wall's part holds the wall's corners, the roof's part its colour.
	for (uint32_t V = 0; V < 24; ++V)
	{
		const Vector3f& P = Partes[1].second.Posiciones[V];
		EXPECT_TRUE(P.X >= 200 && P.X <= 500 && P.Z <= 600) << V;
		EXPECT_EQ(std::memcmp(&Partes[2].second.Colores[V], &M.Colores[Tejado], sizeof(ColorLineal)), 0);
	}
	EXPECT_TRUE(MallaGeo().PartirPorSuperficie().empty());
}

TEST(MallaGeoTest, FaceUVsRunInMetresAlongEveryFace)
{
	// A box's own UVs are (x, z) on every face: the faces across x and the top streak.
	MallaGeo M;
	M.Caja({100, 200, 0}, {400, 700, 300}, Blanco);
	M.UVsDeCarasDesde(0);
	for (uint32_t V = 0; V < M.NumVertices(); ++V)
	{
		const Vector3f& P = M.Posiciones[V];
		const Vector3f& N = M.Normales[V];
		const Vector2f Esperada = std::abs(N.Z) > 0.5f ? Vector2f{P.X / 100, P.Y / 100}
		                          : std::abs(N.X) > 0.5f ? Vector2f{P.Y / 100, P.Z / 100}
		                                                 : Vector2f{P.X / 100, P.Z / 100};
		EXPECT_FLOAT_EQ(M.UVs[V].X, Esperada.X) << V;
		EXPECT_FLOAT_EQ(M.UVs[V].Y, Esperada.Y) << V;
	}
	// Every face spans its size in metres: no face is left with a constant coordinate.
	for (uint32_t F = 0; F < 6; ++F)
	{
		const Vector2f& A = M.UVs[F * 4];
		const Vector2f& C = M.UVs[F * 4 + 2];
		EXPECT_GT(std::abs(C.X - A.X), 2.9f) << F;
		EXPECT_GT(std::abs(C.Y - A.Y), 2.9f) << F;
	}
}

// A prism's top rises towards the profile's smallest x by the rise over the profile's extent along
// x; the walls face out; only Prisma caps the top, with a fan from the mean point tilted by the rise.
TEST(MallaGeoTest, PrismaRisesTowardsTheSmallestXAndCapsItsTop)
{
	const std::vector<Vector2f> Perfil = {{2, -1}, {6, -1}, {6, 1}, {2, 1}};
	MallaGeo Paredes;
	Paredes.ParedesDePrisma(Perfil, 0, 10, 4, Blanco);
	EXPECT_EQ(Paredes.NumVertices(), 16u);
	EXPECT_EQ(Paredes.NumTriangulos(), 8u);
	for (uint32_t V = 0; V < Paredes.NumVertices(); ++V)
	{
		const Vector3f& P = Paredes.Posiciones[V];
		if (P.Z > 0)
		{
			EXPECT_FLOAT_EQ(P.Z, 10 + 4 * (6 - P.X) / 4) << V; // 14 at x = 2, 10 at x = 6
		}
	}
	cerca(Paredes.Normales[4], {1, 0, 0}); // the wall at x = 6

	MallaGeo M;
	M.Prisma(Perfil, 0, 10, 4, Blanco);
	ASSERT_EQ(M.NumVertices(), 21u);
	EXPECT_EQ(M.NumTriangulos(), 12u);
	cerca(M.Posiciones[16], {4, 0, 12});
	const float R = std::sqrt(0.5f);
	for (uint32_t V = 16; V < 21; ++V) cerca(M.Normales[V], {R, 0, R});
	EXPECT_FLOAT_EQ(M.UVs[17].X, 0.02f);
}

TEST(MallaGeoTest, AnadirTodasIsAnadirOneAfterAnother)
{
	// Boxes, the odd ones' vertices marked with a kind; Cajas boxes in all.
	const auto Cajas = [](int32_t Cuantas, bool bMarcadas, float Desde) {
		MallaGeo M;
		for (int32_t I = 0; I < Cuantas; ++I)
		{
			const uint32_t Primero = M.NumVertices();
			M.Caja({Desde + float(I), 0, 0}, {Desde + float(I) + 0.5f, 1, float(I % 7 + 1)}, {0.1f * float(I % 9), 0.2f, 0.3f, 1});
			if (bMarcadas && I % 2) M.MarcarSuperficieDesde(Primero, uint8_t(I % 5));
		}
		M.CalcularTangentes();
		return M;
	};
	// Each case's parts, marked or not, after a mesh that already holds vertices or none; the arrays' jobs
	// run in order here, or handed out and run last to first (as a pool may finish them).
	struct FCaso
	{
		std::vector<std::pair<int32_t, bool>> Partes;
		int32_t Previas;
	};
	const FCaso Casos[] = {
		{{{3, false}, {2, true}, {4, false}}, 1},
		{{{0, false}, {5, true}}, 0},
		{{{150, true}, {10, false}, {140, true}}, 2},
		{{{300, false}, {1, false}}, 0},
		{{}, 3},
	};
	for (size_t K = 0; K < std::size(Casos); ++K)
	{
		std::vector<MallaGeo> Partes;
		for (const auto& [Cuantas, bMarcadas] : Casos[K].Partes) Partes.push_back(Cajas(Cuantas, bMarcadas, float(Partes.size()) * 5000.f));
		MallaGeo Antes = Cajas(Casos[K].Previas, false, -100.f);
		MallaGeo Una = Antes;
		std::vector<const MallaGeo*> Punteros;
		for (const MallaGeo& P : Partes)
		{
			Una.Anadir(P);
			Punteros.push_back(&P);
		}
		for (const bool bRepartidas : {false, true})
		{
			MallaGeo Todas = Antes;
			if (bRepartidas)
				Todas.AnadirTodas(Punteros, [](int32_t N, const std::function<void(int32_t)>& Trabajo) {
					for (int32_t I = N - 1; I >= 0; --I) Trabajo(I);
				});
			else
				Todas.AnadirTodas(Punteros);
			ASSERT_EQ(Todas.Posiciones.size(), Una.Posiciones.size()) << K << bRepartidas;
			ASSERT_EQ(Todas.Normales.size(), Una.Normales.size()) << K << bRepartidas;
			ASSERT_EQ(Todas.Tangentes.size(), Una.Tangentes.size()) << K << bRepartidas;
			ASSERT_EQ(Todas.UVs.size(), Una.UVs.size()) << K << bRepartidas;
			ASSERT_EQ(Todas.Colores.size(), Una.Colores.size()) << K << bRepartidas;
			EXPECT_EQ(std::memcmp(Todas.Posiciones.data(), Una.Posiciones.data(), Una.Posiciones.size() * sizeof(Vector3f)), 0) << K << bRepartidas;
			EXPECT_EQ(std::memcmp(Todas.Normales.data(), Una.Normales.data(), Una.Normales.size() * sizeof(Vector3f)), 0) << K << bRepartidas;
			EXPECT_EQ(std::memcmp(Todas.Tangentes.data(), Una.Tangentes.data(), Una.Tangentes.size() * sizeof(Vector3f)), 0) << K << bRepartidas;
			EXPECT_EQ(std::memcmp(Todas.UVs.data(), Una.UVs.data(), Una.UVs.size() * sizeof(Vector2f)), 0) << K << bRepartidas;
			EXPECT_EQ(std::memcmp(Todas.Colores.data(), Una.Colores.data(), Una.Colores.size() * sizeof(ColorLineal)), 0) << K << bRepartidas;
			EXPECT_EQ(Todas.Indices, Una.Indices) << K << bRepartidas;
			EXPECT_EQ(Todas.Superficies, Una.Superficies) << K << bRepartidas;
			EXPECT_TRUE(invariantes(Todas)) << K << bRepartidas;
		}
	}
}
