/*
 * Checks the meshes built along a line: swept profiles, guard rails and their posts, flat ribbons,
 * slope prisms, boxes, rigid barriers and acoustic screens. Most tests build a small mesh on a
 * straight 1000-unit line, then compare vertex counts, corners, normals and texture coordinates
 * with values worked out by hand. Vertex and triangle order matters, since many checks pick out a
 * face by its index. The shared triangle check ties the winding to the stored normals, so changing
 * one without the other makes it fail.
 */
#include "Geo/mallas_de_prueba.h"
#include "RedVial/barrera_y_pantalla.h"
#include "RedVial/barrido_de_perfil.h"
#include "RedVial/bionda.h"
#include "RedVial/cinta_plana.h"
#include "RedVial/piezas_de_estructura.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;
using namespace mulvo::escena::geo::prueba;

namespace
{
	// Mesh units are centimetres, so this is 10 m along +x, where positive lateral offsets lie on
	// the +y side.
	const LineaGeo Recta10m{{0, 0, 0}, {1000, 0, 0}};

	// Every triangle of the mesh from PrimerTriangulo on shows its front towards the normal of its first vertex.
	void triangulos_de_cara(const MallaGeo& M, size_t PrimerTriangulo = 0)
	{
		// The comparison is strict, so a triangle without area fails as well as one wound the
		// wrong way.
		for (size_t T = PrimerTriangulo; T < M.NumTriangulos(); ++T)
			EXPECT_GT(Punto(frente(M, T), M.Normales[M.Indices[T * 3]]), 0.f) << "triangle " << T;
	}
}

TEST(BarridoDePerfilTest, CadaAristaDaUnCuadradoQueMiraHaciaFuera)
{
	struct Caso
	{
		Vector2f P0, P1;
		Vector3f Normal;
	};
	// Profile points are (lateral, height). Upright edges face away from the line on whichever
	// side they stand, though both run upwards here. Flat edges off the centre depend on the order
	// of their points instead, so reversing a profile turns such a face over.
	const Caso Casos[] = {
		{{-50, 0}, {50, 0}, {0, 0, 1}},     // across the line: up
		{{50, 0}, {50, 100}, {0, 1, 0}},    // on the +y side: +y
		{{-50, 0}, {-50, 100}, {0, -1, 0}}, // on the -y side: -y
		{{-30, 10}, {-10, 10}, {0, 0, -1}}, // off centre, towards larger lateral: down
		{{-10, 10}, {-30, 10}, {0, 0, 1}},  // reversed: up
	};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(testing::Message() << K.P0.X << "," << K.P0.Y << " -> " << K.P1.X << "," << K.P1.Y);
		MallaGeo M;
		barrer_perfil(M, Recta10m, {K.P0, K.P1}, Blanco, false);
		ASSERT_TRUE(invariantes(M));
		ASSERT_EQ(M.NumVertices(), 4u);
		ASSERT_EQ(M.NumTriangulos(), 2u);
		for (const Vector3f& N : M.Normales) cerca(N, K.Normal);
		triangulos_de_cara(M);
		// Each quad goes P0 at the start, P0 at the end, P1 at the end, P1 at the start. U grows
		// with the length and V with the height, both at 0.01 per unit: 1000 along gives U = 10.
		cerca(M.Posiciones[0], {0, K.P0.X, K.P0.Y});
		cerca(M.Posiciones[2], {1000, K.P1.X, K.P1.Y});
		EXPECT_FLOAT_EQ(M.UVs[0].X, 0.f);
		EXPECT_FLOAT_EQ(M.UVs[1].X, 10.f);
		EXPECT_FLOAT_EQ(M.UVs[2].Y, K.P1.Y * 0.01f);
	}
}

TEST(BarridoDePerfilTest, DosCarasCopiaCadaCuadradoDelReves)
{
	MallaGeo M;
	barrer_perfil(M, Recta10m, {{50, 0}, {50, 100}, {60, 120}}, Blanco, true);
	// Two edges, two sides each, four vertices per side: 2 * 2 * 4 = 16. Front and back do not
	// share vertices because their normals are opposite.
	ASSERT_EQ(M.NumVertices(), 16u);
	ASSERT_EQ(M.NumTriangulos(), 8u);
	triangulos_de_cara(M);
	// The back face gets a plain unit square here, not the front's coordinates scaled by length
	// and height.
	const Vector2f Detras[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	for (uint32_t Q = 0; Q < 2; ++Q)
	{
		const uint32_t Delante = Q * 8, Atras = Delante + 4;
		for (uint32_t E = 0; E < 4; ++E)
		{
			cerca(M.Posiciones[Atras + E], M.Posiciones[Delante + E]);
			cerca(M.Normales[Atras + E], M.Normales[Delante + E] * -1.f);
			EXPECT_EQ(M.UVs[Atras + E].X, Detras[E].X);
			EXPECT_EQ(M.UVs[Atras + E].Y, Detras[E].Y);
		}
	}
}

TEST(BarridoDePerfilTest, LineaOPerfilCortosNoAnadenYUnCodoSolapa)
{
	MallaGeo M;
	// A line of one point has no segment and a profile of one point has no edge, so neither adds
	// anything.
	barrer_perfil(M, {{0, 0, 0}}, {{0, 0}, {1, 1}}, Blanco, true);
	barrer_perfil(M, Recta10m, {{0, 0}}, Blanco, true);
	EXPECT_EQ(M.NumVertices(), 0u);

	// A right-angle bend: one quad per segment, each in its own segment's frame.
	barrer_perfil(M, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {{-50, 0}, {50, 0}}, Blanco, false);
	ASSERT_EQ(M.NumVertices(), 8u);
	// Lateral -50 is at y = -50 on the first segment but at x = 1050 on the second, which runs
	// along +y. The outer corners stay apart and no mitre joins them.
	cerca(M.Posiciones[1], {1000, -50, 0});
	cerca(M.Posiciones[4], {1050, 0, 0});
	// A segment without horizontal length is swept along +x.
	MallaGeo V;
	barrer_perfil(V, {{0, 0, 0}, {0, 0, 100}}, {{0, 0}, {0, 10}}, Blanco, false);
	ASSERT_EQ(V.NumVertices(), 4u);
	cerca(V.Normales[0], {0, 1, 0});
}

TEST(BiondaTest, PerfilDeDosOndas)
{
	// The 17 points climb evenly from 40 to 71, 31 / 16 per step, so P[4] is at 40 + 4 * 1.9375 =
	// 47.75. The lateral offset is 7 at both ends and in the middle and 15.3 at the two crests.
	const std::vector<Vector2f> P = perfil_de_bionda(1.f);
	ASSERT_EQ(P.size(), 17u);
	EXPECT_NEAR(P[0].X, 7.f, 1e-5f);
	EXPECT_NEAR(P[0].Y, 40.f, 1e-5f);
	EXPECT_NEAR(P[16].X, 7.f, 1e-5f);
	EXPECT_NEAR(P[16].Y, 71.f, 1e-5f);
	EXPECT_NEAR(P[8].X, 7.f, 1e-5f);
	for (int I : {4, 12}) EXPECT_NEAR(P[I].X, 15.3f, 1e-5f);
	EXPECT_FLOAT_EQ(P[4].Y, 47.75f);
	EXPECT_FLOAT_EQ(P[12].Y, 63.25f);
	const std::vector<Vector2f> Derecha = perfil_de_bionda(-1.f);
	for (size_t I = 0; I < P.size(); ++I) EXPECT_EQ(Derecha[I].X, -P[I].X);
}

TEST(BiondaTest, VistaEnElTramoDelMedio)
{
	struct Caso
	{
		LineaGeo Linea;
		double Escala;
		Vector3d Posicion, Direccion;
	};
	// With n points the view is taken halfway along the segment that ends at point n / 2. That is
	// the middle by count, not by length: the third line is 600 long, yet its view sits 50 from
	// the start. The direction is the horizontal left normal times the scale's sign, so the rise
	// of 10 in the first line leaves no Z.
	const Caso Casos[] = {
		{{{0, 0, 0}, {100, 0, 10}}, 1.0, {50, 0, 5}, {0, 1, 0}},
		{{{0, 0, 0}, {100, 0, 10}}, -1.0, {50, 0, 5}, {0, -1, 0}},
		{{{0, 0, 0}, {0, 100, 0}, {500, 100, 0}}, 1.0, {0, 50, 0}, {-1, 0, 0}},                    // m = 1: P0 to P1
		{{{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {300, 200, 0}}, 1.0, {100, 100, 0}, {-1, 0, 0}}, // m = 2: P1 to P2
		{{{0, 0, 0}, {50, 50, 0}, {50, 50, 0}, {90, 0, 0}}, 1.0, {50, 50, 0}, {0, 0, 0}},          // zero-length middle
	};
	for (const Caso& K : Casos)
	{
		// The list keeps its entries between calls, so the test counts from its present size
		// instead of expecting an empty list.
		const size_t Antes = lista_de_piezas(4).size();
		vista_de_polilinea(4, K.Linea, K.Escala);
		const std::vector<VistaDePieza> L = lista_de_piezas(4);
		ASSERT_EQ(L.size(), Antes + 1);
		EXPECT_NEAR(L.back().Posicion.X, K.Posicion.X, 1e-9);
		EXPECT_NEAR(L.back().Posicion.Y, K.Posicion.Y, 1e-9);
		EXPECT_NEAR(L.back().Posicion.Z, K.Posicion.Z, 1e-9);
		EXPECT_NEAR(L.back().Direccion.X, K.Direccion.X, 1e-12);
		EXPECT_NEAR(L.back().Direccion.Y, K.Direccion.Y, 1e-12);
		EXPECT_EQ(L.back().Direccion.Z, 0.0);
	}
	const size_t Antes = lista_de_piezas(4).size();
	vista_de_polilinea(4, {{5, 5, 5}}, 1.0);
	EXPECT_EQ(lista_de_piezas(4).size(), Antes);
}

TEST(BiondaTest, PostesCada400YSuFormaPorLado)
{
	// Ten 100 cm segments give the posts of one 1000 cm segment.
	LineaGeo Troceada;
	// The distance to the next post has to carry over from one segment to the next. If it
	// restarted at each point, the cut line would get a different set of posts from the whole one.
	for (int I = 0; I <= 10; ++I) Troceada.push_back({100.f * I, 0, 0});
	MallaGeo Recta, Trozos;
	postes_de_bionda(Recta, Recta10m, 0.f, Blanco);
	postes_de_bionda(Trozos, Troceada, 0.f, Blanco);
	ASSERT_EQ(Recta.NumVertices(), 3u * 5u * 20u); // posts at 0, 400, 800; five boxes each
	ASSERT_EQ(Trozos.NumVertices(), Recta.NumVertices());
	for (size_t I = 0; I < Recta.Posiciones.size(); ++I) cerca(Trozos.Posiciones[I], Recta.Posiciones[I]);
	// A post is 5 boxes of 20 vertices, hence the stride of 100. Its first vertex lies 2.75 behind
	// the post's place along the line.
	for (uint32_t P = 0; P < 3; ++P) EXPECT_NEAR(Recta.Posiciones[P * 100].X, 400.f * P - 2.75f, 1e-3f);
	triangulos_de_cara(Recta);

	MallaGeo Nada;
	postes_de_bionda(Nada, {{3, 3, 3}}, 1.f, Blanco);
	// The first segment is just 0.0005 long and the second is vertical; neither has enough
	// horizontal length to give a post a heading.
	postes_de_bionda(Nada, {{3, 3, 3}, {3.0005f, 3, 3}, {3.0005f, 3, 50}}, 1.f, Blanco);
	EXPECT_EQ(Nada.NumVertices(), 0u);

	struct Caso
	{
		float Lado;
		std::vector<Vector2f> Travesanos; // across range of each box, in order
	};
	// The first three boxes form the upright, and the rest are spacers reaching towards the rail:
	// one when the rail is on one side, two for side 0. The outer limit of 7.01 goes just past the
	// 7 where the rail profile starts, so no gap shows between them.
	const Caso Casos[] = {
		{0.f, {{-6, 6}, {-6, 6}, {5.5f, 6}, {-7, -5.99f}, {6, 7.01f}}},
		{1.f, {{-12, 0}, {-12, 0}, {-0.5f, 0}, {0, 7.01f}}},
		{-1.f, {{0, 12}, {0, 12}, {0, 0.5f}, {-7, 0.01f}}},
	};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(K.Lado);
		MallaGeo M;
		postes_de_bionda(M, {{0, 0, 0}, {100, 0, 0}}, K.Lado, Blanco);
		ASSERT_EQ(M.NumVertices(), 20u * K.Travesanos.size());
		for (size_t B = 0; B < K.Travesanos.size(); ++B)
		{
			const Limites L = limites(M, B * 20, B * 20 + 20);
			EXPECT_NEAR(L.Min.Y, K.Travesanos[B].X, 1e-4f) << "box " << B;
			EXPECT_NEAR(L.Max.Y, K.Travesanos[B].Y, 1e-4f) << "box " << B;
			// Uprights start 20 below the line and end at 72; spacers cover only 48 to 63, inside
			// the rail's 40 to 71.
			EXPECT_NEAR(L.Min.Z, B < 3 ? -20.f : 48.f, 1e-4f);
			EXPECT_NEAR(L.Max.Z, B < 3 ? 72.f : 63.f, 1e-4f);
		}
		for (size_t V = 0; V < M.UVs.size(); ++V)
		{
			EXPECT_TRUE(M.UVs[V].X == 0.f || M.UVs[V].X == 0.12f);
			EXPECT_FLOAT_EQ(M.UVs[V].Y, M.Posiciones[V].Z * 0.01f);
		}
		for (const Vector3f& N : M.Normales) EXPECT_GE(N.Z, 0.f); // no bottom face
	}
}

TEST(CintaPlanaTest, UnCuadradoPlanoPorTramo)
{
	const MallaGeo M = cinta_plana(Recta10m, 50.f, 2.f, Blanco);
	ASSERT_TRUE(invariantes(M));
	ASSERT_EQ(M.NumVertices(), 4u);
	ASSERT_EQ(M.NumTriangulos(), 2u);
	const Vector3f Esquinas[4] = {{0, -50, 2}, {0, 50, 2}, {1000, 50, 2}, {1000, -50, 2}};
	// Both coordinates are centimetres / 400: 1000 along gives 2.5 and 50 across gives 0.125.
	const Vector2f UV[4] = {{0, -0.125f}, {0, 0.125f}, {2.5f, 0.125f}, {2.5f, -0.125f}};
	for (int K = 0; K < 4; ++K)
	{
		cerca(M.Posiciones[K], Esquinas[K]);
		cerca(M.Normales[K], {0, 0, 1});
		EXPECT_NEAR(M.UVs[K].X, UV[K].X, 1e-6f);
		EXPECT_NEAR(M.UVs[K].Y, UV[K].Y, 1e-6f);
	}
	for (size_t T = 0; T < 2; ++T) EXPECT_GT(frente(M, T).Z, 0.f);

	// The texture wraps every 64 units, keeping the sign of the coordinate.
	const MallaGeo Larga = cinta_plana({{-26000, 0, 0}, {26000, 0, 0}}, 10.f, 0.f, Blanco);
	// The coordinate follows the position, not the distance from the start of the line: -26000 /
	// 400 = -65, which wraps to -1, and +65 wraps to 1.
	EXPECT_NEAR(Larga.UVs[0].X, -1.f, 1e-5f);
	EXPECT_NEAR(Larga.UVs[2].X, 1.f, 1e-5f);

	EXPECT_EQ(cinta_plana({{1, 2, 3}}, 50.f, 2.f, Blanco).NumVertices(), 0u);
	// A bend: two quads whose outer corners do not meet.
	const MallaGeo Codo = cinta_plana({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 50.f, 0.f, Blanco);
	ASSERT_EQ(Codo.NumVertices(), 8u);
	cerca(Codo.Posiciones[3], {1000, -50, 0});
	cerca(Codo.Posiciones[4], {1050, 0, 0});
}

TEST(PiezasDeEstructuraTest, PrismaDeTaludConTechoInclinado)
{
	const std::vector<Vector2f> Cuadrado{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
	MallaGeo M;
	// The roof is 150 + 750 = 900 high at x = 0 and drops to 150 at x = 100. Four walls and the
	// roof make 5 * 4 = 20 vertices; there is no floor.
	prisma_de_talud(M, Cuadrado, 0.f, 150.f, 750.f, Blanco);
	ASSERT_TRUE(invariantes(M));
	ASSERT_EQ(M.NumVertices(), 20u);
	ASSERT_EQ(M.NumTriangulos(), 10u);
	// The first wall runs along y = 0 from x = 0 to 100: its top from 900 down to 150, facing -y.
	EXPECT_FLOAT_EQ(M.Posiciones[3].Z, 900.f);
	EXPECT_FLOAT_EQ(M.Posiciones[2].Z, 150.f);
	cerca(M.Normales[0], {0, -1, 0});
	// The roof falls 750 over 100, along (100, 0, -750); (750, 0, 100) is perpendicular to that
	// and points up, and L makes it a unit vector.
	const float L = std::sqrt(750.f * 750.f + 100.f * 100.f);
	for (uint32_t V = 16; V < 20; ++V) cerca(M.Normales[V], {750.f / L, 0, 100.f / L});
	EXPECT_FLOAT_EQ(M.Posiciones[16].Z, 900.f);
	EXPECT_FLOAT_EQ(M.Posiciones[17].Z, 150.f);
	triangulos_de_cara(M);

	MallaGeo Caja;
	prisma_de_talud(Caja, Cuadrado, 0.f, 150.f, 0.f, Blanco);
	const Limites B = limites(Caja);
	EXPECT_EQ(B.Min.Z, 0.f);
	EXPECT_EQ(B.Max.Z, 150.f);
	for (uint32_t V = 16; V < 20; ++V) cerca(Caja.Normales[V], {0, 0, 1});
}

TEST(PiezasDeEstructuraTest, CajaEnTramoBloqueYNormal)
{
	MallaGeo Placa;
	// The ranges run along the direction, then across it, then in height, all relative to the
	// given point. The box may therefore start behind the point and below it.
	caja_en_tramo(Placa, Blanco, {0, 0, 0}, {1, 0, 0}, -8.f, -6.7f, -8.f, 12.f, -30.f, 310.f);
	ASSERT_EQ(Placa.NumVertices(), 24u);
	ASSERT_EQ(Placa.NumTriangulos(), 12u);
	const Limites P = limites(Placa);
	cerca(P.Min, {-8, -8, -30});
	cerca(P.Max, {-6.7f, 12, 310});
	for (uint32_t Cara : {0u, 2u}) // the faces towards -y and +y
	{
		EXPECT_NEAR(std::abs(Placa.Normales[Cara * 4].Y), 1.f, 1e-6f);
		EXPECT_EQ(Placa.UVs[Cara * 4].X, 0.f);
		// The plate is 1.3 long along the line, and at 0.01 per unit that gives 0.013.
		EXPECT_NEAR(Placa.UVs[Cara * 4 + 1].X, 0.013f, 1e-6f);
	}
	cerca(Placa.Normales[20], {0, 0, -1}); // the bottom comes last
	triangulos_de_cara(Placa);

	// Blocks are given in millimetres and come out in centimetres. The length runs along the
	// direction, here +y, so 500 becomes y from -50 to 50, and the half width of 300 becomes x
	// from 70 to 130.
	const BloqueEnCelda B{.X = 1000, .Y = 0, .DirX = 0, .DirY = 1, .MedioLargo = 500, .MedioAncho = 300, .Base = 0, .Techo = 1100,
	                      .Color = {0.92f, 0.75f, 0.05f, 1}};
	MallaGeo Bloque;
	bloque_orientado(Bloque, B);
	ASSERT_EQ(Bloque.NumVertices(), 8u);
	ASSERT_EQ(Bloque.NumTriangulos(), 10u);
	const Limites L = limites(Bloque);
	cerca(L.Min, {70, -50, 0});
	cerca(L.Max, {130, 50, 110});
	EXPECT_GT(frente(Bloque, 0).Z, 0.f);
	// The faces share the 8 corners, so a vertex normal cannot stand for one face. The sides are
	// checked against the block's centre instead: each must look away from (100, 0).
	for (size_t T = 2; T < 10; ++T)
	{
		const Vector3f F = frente(Bloque, T);
		const uint32_t A = Bloque.Indices[T * 3], Bv = Bloque.Indices[T * 3 + 1], C = Bloque.Indices[T * 3 + 2];
		const Vector3f Medio = (Bloque.Posiciones[A] + Bloque.Posiciones[Bv] + Bloque.Posiciones[C]) / 3.f - Vector3f{100, 0, 0};
		EXPECT_GT(F.X * Medio.X + F.Y * Medio.Y, 0.f) << "side triangle " << T;
	}
	EXPECT_EQ(Bloque.Colores[5].B, 0.05f);

	// The result is not of unit length: its size is twice the triangle's area, 2 * 3 = 6 in the
	// second check. A triangle that runs counterclockwise seen from above points down.
	cerca(normal_de_triangulo({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, -1});
	cerca(normal_de_triangulo({1, 1, 1}, {1, 3, 1}, {4, 1, 1}), {0, 0, 6});
}

TEST(BarreraYPantallaTest, BarreraRigida)
{
	const MallaGeo M = malla_de_barrera_rigida(Recta10m);
	ASSERT_TRUE(invariantes(M));
	// Nine quads: the first 32 vertices belong to the sides and the last four to the top. There is
	// no underside, and the sides reach 5 below the line.
	ASSERT_EQ(M.NumVertices(), 36u);
	ASSERT_EQ(M.NumTriangulos(), 18u);
	const Limites L = limites(M);
	EXPECT_FLOAT_EQ(L.Min.Y, -30.5f);
	EXPECT_FLOAT_EQ(L.Max.Y, 30.5f);
	EXPECT_FLOAT_EQ(L.Min.Z, -5.f);
	EXPECT_FLOAT_EQ(L.Max.Z, 81.f);
	for (uint32_t V = 0; V < 32; ++V) EXPECT_GT(M.Normales[V].Y * M.Posiciones[V].Y, 0.f) << V; // the sides face away
	for (uint32_t V = 32; V < 36; ++V) cerca(M.Normales[V], {0, 0, 1});
	triangulos_de_cara(M);
	EXPECT_EQ(malla_de_barrera_rigida({{0, 0, 0}}).NumVertices(), 0u);
}

TEST(BarreraYPantallaTest, PostesEnHCadaPaso)
{
	struct Caso
	{
		LineaGeo Linea;
		std::vector<Vector3f> Pies; // where each post stands
		std::vector<Vector3f> Rumbos;
	};
	// A post that would fall exactly on the end, as at 1200, is left out. In the bent line the 400
	// is measured horizontally: 300 on the first segment and 100 on the second, a third of its
	// 300, so the height is 60 / 3 = 20.
	const Caso Casos[] = {
		{{{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {400, 0, 0}, {800, 0, 0}}, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
		{{{0, 0, 0}, {1200, 0, 0}}, {{0, 0, 0}, {400, 0, 0}, {800, 0, 0}}, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
		{{{0, 0, 0}, {300, 0, 0}, {300, 300, 60}}, {{0, 0, 0}, {300, 100, 20}}, {{1, 0, 0}, {0, 1, 0}}},
	};
	for (const Caso& K : Casos)
	{
		MallaGeo M;
		postes_en_h(K.Linea, 400.f, 0.f, M, Blanco);
		ASSERT_EQ(M.NumVertices(), 72u * K.Pies.size());
		for (size_t P = 0; P < K.Pies.size(); ++P)
		{
			const Vector3f D = K.Rumbos[P], S{-D.Y, D.X, 0};
			// S is the left side of the heading. The first corner of a post lies 8 back, 8 to the
			// right and 30 below its foot, so a post that kept the first segment's heading after
			// the bend would fail here.
			cerca(M.Posiciones[P * 72], K.Pies[P] + D * -8.f + S * -8.f + Vector3f{0, 0, -30}, 1e-3f);
			const Limites L = limites(M, P * 72, P * 72 + 72);
			EXPECT_NEAR(L.Max.Z - K.Pies[P].Z, 310.f, 1e-3f);
			EXPECT_NEAR(L.Min.Z - K.Pies[P].Z, -30.f, 1e-3f);
		}
	}
	// The screen: 26 two-sided edges and the three posts.
	const MallaGeo Pantalla = malla_de_pantalla_acustica(Recta10m);
	ASSERT_TRUE(invariantes(Pantalla));
	EXPECT_EQ(Pantalla.NumVertices(), 208u + 3u * 72u);
	EXPECT_EQ(Pantalla.NumTriangulos(), 104u + 3u * 36u);
	// The panel's vertices come before the posts', so the first 208 can be measured alone.
	const Limites Panel = limites(Pantalla, 0, 208);
	cerca(Panel.Min, {0, 0, -20});
	cerca(Panel.Max, {1000, 4, 300});
	EXPECT_EQ(malla_de_pantalla_acustica({{0, 0, 0}, {0, 0, 0}}).NumVertices(), 208u); // no length: no post
}

TEST(BarreraYPantallaTest, UnPasoSinAvanceNoPoneNadaYTermina)
{
	// Walking the line by such a step would never get past its end. NaN needs its own care: every
	// ordered comparison with it is false, so a check for Paso <= 0 alone would let it through.
	for (const float Paso : {0.f, -400.f, std::nanf("")})
	{
		MallaGeo M;
		postes_en_h(Recta10m, Paso, 0.f, M, Blanco);
		EXPECT_EQ(M.NumVertices(), 0u) << Paso;
	}
}
