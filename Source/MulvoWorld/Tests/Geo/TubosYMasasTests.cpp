/*
 * Checks the geometry built for tubes along an axis and for ellipsoid masses, and the range and
 * continuity of the value noise. Small meshes are built from known inputs, then their counts,
 * radii, colours and normals are compared with figures worked out by hand. The winding helper
 * takes a function that gives the centre for a point, so one check serves both a tube, whose
 * centre moves along its axis, and a mass with a fixed centre.
 */
#include "Geo/malla_geo.h"
#include "Geo/splitmix.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena::geo;

namespace
{
	TuboGeo tubo(std::vector<Vector3f> Eje, std::vector<float> Radios, int32_t Lados)
	{
		TuboGeo T;
		T.Eje = std::move(Eje);
		T.Radios = std::move(Radios);
		T.Lados = Lados;
		return T;
	}

	// Every triangle's front looks away from the given centre line point nearest to it.
	template <typename F>
	void caras_hacia_fuera(const MallaGeo& M, F&& CentroDe)
	{
		for (size_t T = 0; T < M.NumTriangulos(); ++T)
		{
			const Vector3f A = M.Posiciones[M.Indices[T * 3]], B = M.Posiciones[M.Indices[T * 3 + 1]], C = M.Posiciones[M.Indices[T * 3 + 2]];
			const Vector3f Medio = (A + B + C) / 3.f;
			// The front of a triangle A, B, C is along (C - A) x (B - A), the reverse of the usual
			// order. Swapping the operands would fail every triangle that is wound correctly.
			EXPECT_GT(Punto(Cruz(C - A, B - A), Medio - CentroDe(Medio)), 0.f) << T;
		}
	}

	bool finita(const Vector3f& V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }
}

TEST(TuboTest, TwoPointsThreeSides)
{
	MallaGeo M;
	M.Tubo(tubo({{0, 0, 0}, {100, 0, 0}}, {30, 30}, 3));
	// Each ring has one vertex more than it has sides, so 2 x 4 = 8; the single stretch between
	// the rings has three sides of two triangles.
	ASSERT_EQ(M.NumVertices(), 8u);
	ASSERT_EQ(M.NumTriangulos(), 6u);
	// 30 x 0.104719765 = 3.14 rounds to 3: a whole number of repeats lets the texture meet itself
	// at the seam. The minimum of 1 keeps a thin tube from getting no repeat at all.
	const float R = std::max(1.f, std::round(30 * 0.104719765f));
	for (uint32_t Anillo : {0u, 4u})
	{
		// The fourth vertex closes the seam: the first position again, at U = R.
		EXPECT_NEAR(M.Posiciones[Anillo + 3].X, M.Posiciones[Anillo].X, 1e-4f);
		EXPECT_NEAR(M.Posiciones[Anillo + 3].Y, M.Posiciones[Anillo].Y, 1e-4f);
		EXPECT_NEAR(M.Posiciones[Anillo + 3].Z, M.Posiciones[Anillo].Z, 1e-4f);
		EXPECT_FLOAT_EQ(M.UVs[Anillo + 3].X, R);
		EXPECT_FLOAT_EQ(M.UVs[Anillo].X, 0.f);
	}
	EXPECT_FLOAT_EQ(M.UVs[4].Y, 1.f); // one repeat per metre along the axis
	caras_hacia_fuera(M, [](Vector3f P) { return Vector3f{P.X, 0, 0}; });
	for (const Vector3f& N : M.Normales) EXPECT_NEAR(N.X, 0.f, 1e-5f); // radial
}

TEST(TuboTest, NothingForBadInput)
{
	struct Caso { const char* Nombre; TuboGeo G; };
	// Each case breaks one precondition: at least two axis points, one radius per point, at least
	// three sides.
	const Caso Casos[] = {
		{"one point", tubo({{0, 0, 0}}, {10}, 6)},
		{"radii of another length", tubo({{0, 0, 0}, {0, 0, 10}}, {10}, 6)},
		{"two sides", tubo({{0, 0, 0}, {0, 0, 10}}, {10, 10}, 2)},
	};
	for (const Caso& K : Casos)
	{
		MallaGeo M;
		M.Tubo(K.G);
		EXPECT_EQ(M.NumVertices(), 0u) << K.Nombre;
		EXPECT_TRUE(M.Indices.empty()) << K.Nombre;
	}
}

TEST(TuboTest, VerticalAxisShadingAndFoldedAxis)
{
	TuboGeo G = tubo({{0, 0, 0}, {0, 0, 240}}, {10, 10}, 4);
	G.Sombra = 0.5f;
	MallaGeo M;
	M.Tubo(G);
	// Along z the reference is x, so angle 0 points along (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
	EXPECT_NEAR(M.Posiciones[0].X, 0.f, 1e-5f);
	EXPECT_NEAR(M.Posiciones[0].Y, -10.f, 1e-5f);
	EXPECT_FLOAT_EQ(M.Colores[0].R, 0.5f); // at the foot, fully shaded
	EXPECT_FLOAT_EQ(M.Colores[5].R, 1.f);  // above the shading height
	caras_hacia_fuera(M, [](Vector3f P) { return Vector3f{0, 0, P.Z}; });

	// An axis that doubles back keeps the previous tangent and frame: no NaN.
	MallaGeo D;
	D.Tubo(tubo({{0, 0, 0}, {0, 0, 100}, {0, 0, 0}}, {10, 10, 10}, 5));
	ASSERT_EQ(D.NumVertices(), 18u);
	for (size_t V = 0; V < D.Posiciones.size(); ++V)
	{
		EXPECT_TRUE(finita(D.Posiciones[V]));
		EXPECT_NEAR(Longitud(D.Normales[V]), 1.f, 1e-5f);
	}

	// No shading height: a step at the ground instead of a division by zero.
	TuboGeo Z = tubo({{0, 0, -10}, {0, 0, 50}}, {5, 5}, 3);
	Z.Sombra = 1.f;
	Z.AlturaDeSombra = 0.f;
	MallaGeo S;
	S.Tubo(Z);
	// The foot at Z = -10 lies below the step and gets the full shade, 1 - 1 = 0; vertex 4, the
	// first at Z = 50, stays at 1.
	EXPECT_FLOAT_EQ(S.Colores[0].R, 0.f);
	EXPECT_FLOAT_EQ(S.Colores[4].R, 1.f);
}

TEST(TuboTest, FlaredFootAndRoughness)
{
	TuboGeo G = tubo({{0, 0, 0}, {0, 0, 300}}, {20, 10}, 12);
	G.Lobulos = 5;
	MallaGeo M;
	M.Tubo(G);
	for (uint32_t K = 0; K < 13; ++K)
	{
		const float r = std::hypot(M.Posiciones[K].X, M.Posiciones[K].Y);
		// With radius 20 the flare spans 23 to 34, so even between the lobes the foot is wider
		// than the radius given.
		EXPECT_GE(r, 20 * 1.15f - 1e-3f);
		EXPECT_LE(r, 20 * 1.7f + 1e-3f);
		EXPECT_NEAR(std::hypot(M.Posiciones[13 + K].X, M.Posiciones[13 + K].Y), 10.f, 1e-4f); // only the first ring flares
	}
	// Lobes are switched off so that roughness alone moves the foot, by at most 0.1 x 20 = 2 units
	// either way.
	G.Lobulos = 0;
	G.Rugosidad = 0.1f;
	G.Semilla = 77;
	MallaGeo R;
	R.Tubo(G);
	for (uint32_t K = 0; K < 13; ++K) EXPECT_NEAR(std::hypot(R.Posiciones[K].X, R.Posiciones[K].Y), 20.f, 2.f + 1e-3f);
}

TEST(TuboTest, CilindroIsOneColour)
{
	MallaGeo M;
	// A vertex already in the mesh must keep its grey when the cylinder is appended, so the
	// cylinder's own vertices start at 1.
	M.Vertice({}, {}, {0.3f, 0.3f, 0.3f, 1});
	const ColorLineal Rojo{0.8f, 0.1f, 0.05f, 1};
	M.Cilindro({0, 0, 0}, {0, 100, 0}, 10, 5, Rojo, 6);
	ASSERT_EQ(M.NumVertices(), 1u + 3 * 7);
	EXPECT_FLOAT_EQ(M.Colores[0].R, 0.3f);
	for (uint32_t V = 1; V < M.NumVertices(); ++V)
	{
		EXPECT_FLOAT_EQ(M.Colores[V].R, Rojo.R);
		EXPECT_FLOAT_EQ(M.Colores[V].G, Rojo.G);
		EXPECT_FLOAT_EQ(M.Colores[V].B, Rojo.B);
	}
	// Vertex 1 + 14 opens the third ring of seven, where the radius has tapered to 5. The axis
	// runs along Y, so the radius is measured in X and Z.
	EXPECT_NEAR(std::hypot(M.Posiciones[1 + 14].X, M.Posiciones[1 + 14].Z), 5.f, 1e-4f);
}

TEST(EsferaTest, CountsAndUnitVertices)
{
	struct Caso { int32_t Niveles; size_t Vertices, Triangulos; };
	// Each level splits a triangle into four and stores shared edge midpoints once, giving 20 x
	// 4^n triangles and 10 x 4^n + 2 vertices: n = 2 gives 320 and 162. A negative level counts as
	// 0.
	const Caso Casos[] = {{0, 12, 20}, {1, 42, 80}, {2, 162, 320}, {3, 642, 1280}, {-1, 12, 20}};
	for (const Caso& K : Casos)
	{
		const EsferaGeo E = esfera_icosaedrica(K.Niveles);
		EXPECT_EQ(E.Vertices.size(), K.Vertices);
		EXPECT_EQ(E.Triangulos.size(), K.Triangulos);
		for (const Vector3f& V : E.Vertices) EXPECT_NEAR(Longitud(V), 1.f, 1e-6f);
	}
}

TEST(MasaTest, ExactEllipsoidWithoutNoise)
{
	MasaGeo G;
	G.Centro = {10, 20, 30};
	G.Semiejes = {40, 20, 10};
	G.Subdivisiones = 0;
	G.Octavas = 0;
	// With no octaves the amplitude has nothing to scale, so the surface stays an exact ellipsoid.
	G.Amplitud = 0.5f;
	MallaGeo M;
	M.Masa(G, SombraDeMasa{});
	ASSERT_EQ(M.NumVertices(), 12u);
	ASSERT_EQ(M.NumTriangulos(), 20u);
	for (const Vector3f& P : M.Posiciones)
	{
		const Vector3f Q = P - G.Centro;
		EXPECT_NEAR(Q.X * Q.X / 1600 + Q.Y * Q.Y / 400 + Q.Z * Q.Z / 100, 1.f, 1e-5f);
	}
	caras_hacia_fuera(M, [&](Vector3f) { return G.Centro; });
	for (const Vector3f& N : M.Normales) EXPECT_NEAR(Longitud(N), 1.f, 1e-5f);

	G.Subdivisiones = 5; // deeper than the models go
	MallaGeo Fina;
	Fina.Masa(G, SombraDeMasa{});
	EXPECT_EQ(Fina.NumVertices(), 10u * 1024 + 2);
	EXPECT_EQ(Fina.NumTriangulos(), 20u * 1024);
}

TEST(MasaTest, StrongNoiseStaysOutwardAndShadingDarkensTheBottom)
{
	MasaGeo G;
	G.Semiejes = {100, 100, 100};
	G.Subdivisiones = 2;
	G.Octavas = 3;
	G.Frecuencia = 2.f;
	G.Amplitud = 0.6f;
	G.Semilla = 12345;
	const SombraDeMasa S{{0, 0, 0}, 100, -100, 100, 0.2f};
	MallaGeo M;
	M.Masa(G, S);
	ASSERT_EQ(M.NumVertices(), 162u);
	// Orientation follows the undisplaced sphere: the facet normal agrees with its direction.
	const EsferaGeo E = esfera_icosaedrica(2);
	// The mass and the bare sphere of the same depth share their vertex numbering, so the indices
	// of one can be looked up in the other.
	for (size_t T = 0; T < M.NumTriangulos(); ++T)
	{
		const Vector3f U = E.Vertices[M.Indices[T * 3]] + E.Vertices[M.Indices[T * 3 + 1]] + E.Vertices[M.Indices[T * 3 + 2]];
		const Vector3f A = E.Vertices[M.Indices[T * 3]], B = E.Vertices[M.Indices[T * 3 + 1]], C = E.Vertices[M.Indices[T * 3 + 2]];
		EXPECT_GT(Punto(Cruz(C - A, B - A), U), 0.f);
	}
	// These starting values make the final comparison fail if both bands turn out empty, as 1 < 0
	// is false.
	float Abajo = 1, Arriba = 0;
	for (size_t V = 0; V < M.Posiciones.size(); ++V)
	{
		EXPECT_GE(M.Colores[V].R, 0.2f - 1e-6f);
		EXPECT_LE(M.Colores[V].R, 1.f + 1e-6f);
		if (M.Posiciones[V].Z < -50) Abajo = std::min(Abajo, M.Colores[V].R);
		if (M.Posiciones[V].Z > 50) Arriba = std::max(Arriba, M.Colores[V].R);
	}
	EXPECT_LT(Abajo, Arriba);
}

TEST(MasaTest, MasaDeColorIgnoresShading)
{
	MallaGeo M;
	const ColorLineal Verde{0.1f, 0.6f, 0.2f, 0.5f};
	M.MasaDeColor({0, 0, 50}, {30, 30, 20}, Verde, 0.3f, 1, 9);
	ASSERT_EQ(M.NumVertices(), 42u);
	for (const ColorLineal& C : M.Colores)
	{
		EXPECT_EQ(C.R, Verde.R);
		EXPECT_EQ(C.G, Verde.G);
		EXPECT_EQ(C.B, Verde.B);
		// The alpha of 0.5 passed in is not carried over; the vertices come out opaque.
		EXPECT_EQ(C.A, 1.f);
	}
}

TEST(MasaTest, NormalesDesdeLeavesEarlierVertices)
{
	MallaGeo M;
	M.Vertice({0, 0, 0}, {}, Blanco);
	M.Normales[0] = {1, 0, 0};
	const uint32_t A = M.Vertice({0, 0, 0}, {}, Blanco), B = M.Vertice({10, 0, 0}, {}, Blanco), C = M.Vertice({0, 10, 0}, {}, Blanco);
	// The first triangle faces -Z and the second +Z, with equal areas. If the first were counted
	// too, the normals of B and C could not come out at Z = 1.
	M.Indices = {0, B, C, A, C, B}; // the first triangle touches the early vertex
	M.NormalesDesde(A, 3);
	EXPECT_EQ(M.Normales[0].X, 1.f);
	for (uint32_t V : {A, B, C}) EXPECT_NEAR(M.Normales[V].Z, 1.f, 1e-6f);
}

TEST(RuidoDeValorTest, LatticeCornersContinuityAndRange)
{
	// At integer coordinates the noise is 2 v - 1 of that corner.
	auto esquina = [](uint64_t S, int64_t I, int64_t J, int64_t K) {
		const uint64_t X = splitmix64(uint64_t(I) * 0x9E3779B97F4A7C15ull);
		const uint64_t Y = fin_splitmix64(uint64_t(J) + 0x01635F5558FF5C2Eull);
		const uint64_t Z = splitmix64(uint64_t(K) * 0xC2B2AE3D27D4EB4Full);
		return 2.f * (float(splitmix64(X ^ Y ^ Z ^ S) >> 40) / 16777216.f) - 1.f;
	};
	struct Caso { uint64_t S; int64_t I, J, K; };
	const Caso Casos[] = {{0, 0, 0, 0}, {7, 3, -2, 5}, {99, -1, -1, -1}, {0xFFFFFFFFFFFFFFFFull, 1000, -70000, 12}};
	for (const Caso& C : Casos) EXPECT_EQ(ruido_de_valor_3d(C.S, float(C.I), float(C.J), float(C.K)), esquina(C.S, C.I, C.J, C.K));

	// Continuous across a cell border, negative side included (floor, not truncation).
	for (float Borde : {-3.f, 0.f, 2.f})
	{
		const float A = ruido_de_valor_3d(5, Borde - 1e-3f, 0.4f, -0.7f), B = ruido_de_valor_3d(5, Borde + 1e-3f, 0.4f, -0.7f);
		EXPECT_NEAR(A, B, 0.02f) << Borde;
	}
	// Truncation would send both points to cell 0; floor puts -0.5 in cell -1.
	EXPECT_NE(ruido_de_valor_3d(5, -0.5f, 0, 0), ruido_de_valor_3d(5, 0.5f, 0, 0));
	for (int32_t I = 0; I < 2000; ++I)
	{
		const float V = ruido_de_valor_3d(42, I * 0.37f - 300, I * 0.11f, -I * 0.53f);
		EXPECT_GE(V, -1.f);
		EXPECT_LT(V, 1.f);
	}
}
