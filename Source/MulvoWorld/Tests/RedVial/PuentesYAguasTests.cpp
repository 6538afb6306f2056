#include "Geo/mallas_de_prueba.h"
#include "RedVial/aguas_de_celda.h"
#include "RedVial/barrera_y_pantalla.h"
#include "RedVial/bionda.h"
#include "RedVial/boquilla.h"
#include "RedVial/cinta_plana.h"
#include "RedVial/isletas.h"
#include "RedVial/malla_de_aguas.h"
#include "RedVial/puente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;
using namespace mulvo::escena::geo::prueba;

namespace
{
	constexpr uint32_t VerticesPorPila = 24 + 2 * 51; // the cap and two 16-sided columns of three rings

	LineaGeo recta(float Largo, float Z, int Tramos = 1)
	{
		LineaGeo L;
		for (int I = 0; I <= Tramos; ++I) L.push_back({Largo * I / Tramos, 0, Z});
		return L;
	}

	float radio(const Vector3f& P) { return std::sqrt(P.X * P.X + P.Y * P.Y); }
}

TEST(PuenteTest, VigasSegunElAncho)
{
	struct Caso
	{
		double W;
		std::vector<float> Centros;
	};
	const Caso Casos[] = {{600, {-510, -170, 170, 510}}, {300, {-210, 210}}};
	for (const Caso& K : Casos)
	{
		SCOPED_TRACE(K.W);
		const MallaGeo M = malla_de_tablero(recta(1000, 0), {0, 0}, K.W); // too low for piers
		ASSERT_TRUE(invariantes(M));
		// 12 side edges and the soffit, then 7 edges per girder; 8 vertices per two-sided edge.
		ASSERT_EQ(M.NumVertices(), (13u + 7u * K.Centros.size()) * 8u);
		for (size_t I = 0; I < K.Centros.size(); ++I)
		{
			const Limites L = limites(M, (13 + 7 * I) * 8, (20 + 7 * I) * 8);
			EXPECT_NEAR((L.Min.Y + L.Max.Y) / 2, K.Centros[I], 1e-3f);
			EXPECT_NEAR(L.Max.Y - L.Min.Y, 60.f, 1e-3f);
			EXPECT_NEAR(L.Min.Z, -135.f, 1e-4f);
		}
		const Limites Todo = limites(M);
		EXPECT_NEAR(Todo.Min.Y, -K.W, 1e-4);
		EXPECT_NEAR(Todo.Max.Z, 95.f, 1e-4f);
	}
}

TEST(PuenteTest, PilasCada3000DondeElTableroVaAlto)
{
	// 9000 cm at 1200 over the ground: piers at 0, 3000 and 6000.
	const LineaGeo Linea = recta(9000, 1500, 3);
	MallaGeo M;
	pilas_de_puente(Linea, 3000.f, 0.f, {1200, 1200, 1200, 1200}, M, 600.0, Blanco);
	ASSERT_EQ(M.NumVertices(), 3u * VerticesPorPila);
	for (uint32_t P = 0; P < 3; ++P)
	{
		const uint32_t V0 = P * VerticesPorPila;
		const Limites Cap = limites(M, V0, V0 + 24);
		EXPECT_NEAR(Cap.Min.X, 3000.f * P - 75.f, 1e-3f);
		EXPECT_NEAR(Cap.Max.X - Cap.Min.X, 150.f, 1e-3f);
		EXPECT_NEAR(Cap.Max.Y, 570.f, 1e-3f);
		EXPECT_NEAR(Cap.Min.Z, 1500.f - 255.f, 1e-3f);
		for (uint32_t C = 0; C < 2; ++C)
		{
			const Limites Col = limites(M, V0 + 24 + C * 51, V0 + 24 + (C + 1) * 51);
			EXPECT_NEAR(Col.Max.X - Col.Min.X, 120.f, 0.1f);
			EXPECT_NEAR((Col.Max.Y + Col.Min.Y) / 2, C == 0 ? -270.f : 270.f, 0.1f);
			EXPECT_NEAR(Col.Min.Z, 1500.f - 1200.f - 50.f, 1e-3f);
			EXPECT_NEAR(Col.Max.Z, 1500.f - 255.f, 1e-3f);
		}
	}

	// Heights interpolated along a segment: only the station over 250 gets a pier.
	MallaGeo Rampa;
	pilas_de_puente(recta(6000, 0, 1), 3000.f, 0.f, {100, 700}, Rampa, 600.0, Blanco);
	ASSERT_EQ(Rampa.NumVertices(), VerticesPorPila);
	EXPECT_NEAR(limites(Rampa, 0, 24).Min.X, 3000.f - 75.f, 1e-3f);

	// Low deck, a heights list too short, or a spacing that never moves on: no pier, and the calls return.
	struct Nada
	{
		std::vector<float> Alturas;
		float Paso;
	};
	const Nada Casos[] = {{{100, 230, 180, 118}, 3000.f}, {{1200}, 3000.f}, {{1200, 1200, 1200, 1200}, 0.f}, {{1200, 1200, 1200, 1200}, -1.f}};
	for (const Nada& K : Casos)
	{
		MallaGeo N;
		pilas_de_puente(Linea, K.Paso, 0.f, K.Alturas, N, 600.0, Blanco);
		EXPECT_EQ(N.NumVertices(), 0u);
	}
}

TEST(PuenteTest, CerrarPuenteConstruyeRegistraYVacia)
{
	// 9000 cm at 1200: deck with three piers, a slab, and a viewpoint 200 above the ground at the first point.
	PuenteAbierto Alto{recta(9000, 1500, 3), {1200, 1200, 1200, 1200}, 600.0};
	const MallaGeo Tablero = malla_de_tablero(Alto.Puntos, Alto.Alturas, 600.0);
	const size_t Antes = lista_de_piezas(2).size();
	MallaGeo Hormigon, Colision;
	Hormigon.Vertice({1, 2, 3}, {}, Blanco); // batches may already hold pieces
	cerrar_puente(Alto, Hormigon, Colision);
	EXPECT_TRUE(Alto.Puntos.empty());
	EXPECT_TRUE(Alto.Alturas.empty());
	ASSERT_EQ(Hormigon.NumVertices(), 1u + Tablero.NumVertices());
	EXPECT_EQ(Hormigon.Indices[0], Tablero.Indices[0] + 1);
	EXPECT_EQ(Tablero.NumVertices(), (13u + 7u * 4u) * 8u * 3u + 3u * VerticesPorPila);
	ASSERT_EQ(Colision.NumVertices(), 3u * 8u);
	const Limites Losa = limites(Colision);
	cerca(Losa.Min, {0, -600, 1501});
	cerca(Losa.Max, {9000, 600, 1501});
	const std::vector<VistaDePieza> Vistas = lista_de_piezas(2);
	ASSERT_EQ(Vistas.size(), Antes + 1);
	EXPECT_EQ(Vistas.back().Posicion.X, 0.0);
	EXPECT_EQ(Vistas.back().Posicion.Z, 1500.0 - 1200.0 + 200.0);
	EXPECT_NEAR(Vistas.back().Direccion.X, 0.0, 1e-12);
	EXPECT_NEAR(Vistas.back().Direccion.Y, 1.0, 1e-12);

	// Low (100 to 230 with the 18 cm lift): deck and slab, no pier, no viewpoint; highest point last: no viewpoint.
	struct Caso
	{
		std::vector<float> Alturas;
	};
	for (const Caso& K : {Caso{{118, 230, 100, 200}}, Caso{{700, 800, 900, 1000}}})
	{
		PuenteAbierto Bajo{recta(9000, 200, 3), K.Alturas, 600.0};
		MallaGeo H, C;
		cerrar_puente(Bajo, H, C);
		EXPECT_EQ(lista_de_piezas(2).size(), Antes + 1);
		EXPECT_EQ(C.NumVertices(), 24u);
		if (K.Alturas[0] < 250) { EXPECT_EQ(H.NumVertices(), (13u + 7u * 4u) * 8u * 3u); }
		EXPECT_TRUE(Bajo.Puntos.empty());
	}

	// One point: emptied, nothing built.
	PuenteAbierto Uno{{{0, 0, 1500}}, {1200}, 600.0};
	MallaGeo H, C;
	cerrar_puente(Uno, H, C);
	EXPECT_TRUE(Uno.Puntos.empty() && Uno.Alturas.empty());
	EXPECT_EQ(H.NumVertices() + C.NumVertices(), 0u);
}

TEST(BoquillaTest, MarcoYMurosDeUnaBoquilla)
{
	const MallaGeo M = malla_de_boquilla(500.f); // h = 650
	ASSERT_TRUE(invariantes(M));
	ASSERT_EQ(M.NumVertices(), 232u);
	// Order: leg and wall on -y, leg and wall on +y, lintel, cornice, top bar, side bars, bore.
	struct Pieza
	{
		uint32_t Desde, Hasta;
		Vector3f Min, Max;
	};
	const Pieza Piezas[] = {
		{0, 24, {-60, -770, -50}, {120, -650, 900}},
		{44, 68, {-60, 650, -50}, {120, 770, 900}},
		{88, 112, {-60, -650, 650}, {120, 650, 900}},
		{112, 136, {120, -770, 870}, {160, 770, 910}},
		{208, 232, {-400, -650, -20}, {-60, 650, 650}},
	};
	for (const Pieza& P : Piezas)
	{
		const Limites L = limites(M, P.Desde, P.Hasta);
		cerca(L.Min, P.Min);
		cerca(L.Max, P.Max);
	}
	EXPECT_LT(M.Colores[220].R, 0.01f); // the bore is dark

	// The wing walls mirror each other across y = 0, face outward, and rise to the lintel's top.
	auto Muro = [&](uint32_t Desde) {
		std::vector<std::array<float, 3>> P;
		for (uint32_t V = Desde; V < Desde + 20; ++V) P.push_back({M.Posiciones[V].X, std::abs(M.Posiciones[V].Y), M.Posiciones[V].Z});
		std::sort(P.begin(), P.end());
		return P;
	};
	const auto Izquierdo = Muro(24), Derecho = Muro(68);
	ASSERT_EQ(Izquierdo.size(), Derecho.size());
	for (size_t I = 0; I < Izquierdo.size(); ++I)
		for (int K = 0; K < 3; ++K) EXPECT_NEAR(Izquierdo[I][K], Derecho[I][K], 1e-3f);
	EXPECT_NEAR(limites(M, 24, 44).Max.Z, 900.f, 1e-3f);
	EXPECT_NEAR(limites(M, 68, 88).Min.Y, 710.f - 26.f, 1e-3f);
	for (uint32_t Base : {24u, 68u})
	{
		// Each of the four walls faces away from the footprint's middle.
		const Limites L = limites(M, Base, Base + 16);
		const Vector3f Medio = (L.Min + L.Max) / 2.f;
		for (uint32_t W = 0; W < 4; ++W)
		{
			const Vector3f C = (M.Posiciones[Base + 4 * W] + M.Posiciones[Base + 4 * W + 1]) / 2.f - Medio;
			EXPECT_GT(Punto(M.Normales[Base + 4 * W], {C.X, C.Y, 0}), 0.f) << "wall " << Base << "/" << W;
		}
	}
}

TEST(IsletaTest, IsletaEnteraSobreSueloLlano)
{
	const MallaGeo M = isleta_de_glorieta(800.f, [](const float&, const float&) { return 0.f; });
	ASSERT_TRUE(invariantes(M));
	// 40 kerb pieces of 8 vertices, the grass fan of 42, the trunk (3 rings of 11), the crown box.
	ASSERT_EQ(M.NumVertices(), 320u + 42u + 33u + 24u);
	for (uint32_t V = 0; V < 320; ++V)
	{
		EXPECT_GE(radio(M.Posiciones[V]), 770.f - 1e-3f);
		EXPECT_LE(radio(M.Posiciones[V]), 800.f + 1e-3f);
		EXPECT_TRUE(M.Posiciones[V].Z == -10.f || M.Posiciones[V].Z == 25.f);
	}
	for (uint32_t V = 320; V < 362; ++V) EXPECT_EQ(M.Posiciones[V].Z, 22.f);
	EXPECT_NEAR(radio(M.Posiciones[321]), 770.f, 1e-3f);
	const Limites Copa = limites(M, 395, 419);
	cerca(Copa.Min, {-220, -220, 220});
	cerca(Copa.Max, {220, 220, 420});
	for (size_t T = 0; T < M.NumTriangulos(); ++T)
	{
		const uint32_t A = M.Indices[T * 3];
		if (A < 320 && (A % 8) < 4) // kerb faces look outward
		{
			const Vector3f F = frente(M, T), P = M.Posiciones[A];
			EXPECT_GT(F.X * P.X + F.Y * P.Y, 0.f);
		}
		else if (A < 362)
		{
			EXPECT_GT(frente(M, T).Z, 0.f);
		}
	}

	// On a surface rising towards +x every vertex is raised by the surface under it.
	const MallaGeo Cuesta = isleta_de_glorieta(800.f, [](const float& X, const float&) { return 0.1f * X; });
	ASSERT_EQ(Cuesta.NumVertices(), M.NumVertices());
	for (size_t V = 0; V < M.Posiciones.size(); ++V)
		EXPECT_NEAR(Cuesta.Posiciones[V].Z, M.Posiciones[V].Z + 0.1f * M.Posiciones[V].X, 1e-3f);
	// Without a height function the ground is flat.
	const MallaGeo SinFuncion = isleta_de_glorieta(800.f, {});
	EXPECT_EQ(SinFuncion.Posiciones.size(), M.Posiciones.size());
	EXPECT_EQ(SinFuncion.Posiciones[100].Z, M.Posiciones[100].Z);
}

TEST(IsletaTest, IsletaPartidaPorLaViaDePaso)
{
	const MallaGeo M = isleta_partida(1000.f, 400.f, 1.f, 0.f, {});
	ASSERT_TRUE(invariantes(M));
	ASSERT_EQ(M.NumVertices(), 2u * (21u * 8u + 22u));
	float MenorHueco = 1e9f;
	for (uint32_t V = 0; V < M.NumVertices(); ++V)
	{
		const float Y = M.Posiciones[V].Y;
		EXPECT_GE(std::abs(Y), 400.f - 1e-3f);
		EXPECT_LE(radio(M.Posiciones[V]), 1000.f + 1e-3f);
		EXPECT_EQ(Y > 0, V < 190) << V; // the +s half first
		MenorHueco = std::min(MenorHueco, std::abs(Y));
	}
	EXPECT_NEAR(MenorHueco, 400.f, 1e-3f);
	for (size_t T = 0; T < M.NumTriangulos(); ++T)
	{
		const uint32_t A = M.Indices[T * 3] % 190; // the kerb tops and the grass face up
		if (A >= 168 || A % 8 >= 4) { EXPECT_GT(frente(M, T).Z, 0.f); }
	}

	EXPECT_EQ(isleta_partida(460.f, 400.f, 1.f, 0.f, {}).NumVertices(), 0u);
	EXPECT_GT(isleta_partida(461.f, 400.f, 0.f, 1.f, {}).NumVertices(), 0u);
}

TEST(IsletaTest, AlturaDeLaSuperficieDelCruce)
{
	GlorietaEnCelda G{.X = 1000, .Y = 0, .Z = 500, .Radio = 800, .CentroDelContorno = {1000, 0, 1000},
	                  .Contorno = {{11000, 0, 2000}, {1000, 10000, 1000}, {-9000, 0, 1000}, {1000, -10000, 1000}}};
	const AlturaDeIsleta F = altura_de_isleta(G);
	struct Caso
	{
		float U, V, Altura;
	};
	const Caso Casos[] = {
		{0, 0, 50},           // the surface centre: (cz - z) x 0.1
		{500, 0, 100},        // halfway to the raised outline point
		{2000, 0, 250},       // beyond the outline, along its sector
		{-500, 0, 50},        // a flat sector
		{250, 250, 75},       // between the raised point and a flat one
	};
	for (const Caso& K : Casos) EXPECT_NEAR(F(K.U, K.V), K.Altura, 1e-3f) << K.U << "," << K.V;
	G.Contorno.clear();
	EXPECT_NEAR(altura_de_isleta(G)(300.f, 40.f), 50.f, 1e-6f);
}

TEST(MallaDeAguasTest, MarRiosYLagos)
{
	const double D = 31250, E = 31250, F = 1000000;
	AguasDeCelda Costa;
	Costa.JuntoAlMar = true;
	const MallaGeo Mar = malla_de_aguas(Costa, 0, 0, 0, D, E, F);
	ASSERT_TRUE(invariantes(Mar));
	ASSERT_EQ(Mar.NumVertices(), 81u);
	ASSERT_EQ(Mar.NumTriangulos(), 128u);
	for (size_t T = 0; T < 128; ++T) EXPECT_GT(frente(Mar, T).Z, 0.f);
	const Limites L = limites(Mar);
	EXPECT_EQ(L.Min.Z, 0.f);
	EXPECT_EQ(L.Max.Z, 0.f);
	EXPECT_FLOAT_EQ(Mar.UVs.front().X, float(D * 0.00025));
	EXPECT_FLOAT_EQ(Mar.UVs.back().Y, float((E + F) * 0.00025));
	EXPECT_EQ(malla_de_aguas(AguasDeCelda{}, 0, 0, 0, D, E, F).NumVertices(), 0u);

	// A river of 100 m, half width 3000: a 9 m strip and a disc of 450 at its source.
	AguasDeCelda ConRio;
	TramoDeRio R;
	R.Puntos = {{5000000, 2000000, 3000}, {5100000, 2000000, 2000}};
	R.MedioAncho = 3000;
	ConRio.Rios.push_back(R);
	const MallaGeo Rio = malla_de_aguas(ConRio, 5000000, 2000000, 1000, D, E, F);
	ASSERT_EQ(Rio.NumVertices(), 4u + 17u);
	ASSERT_EQ(Rio.NumTriangulos(), 2u + 16u);
	cerca(Rio.Posiciones[0], {0, 450, 200});
	cerca(Rio.Posiciones[1], {0, -450, 200});
	cerca(Rio.Posiciones[3], {10000, -450, 100}); // the strip slopes with the level
	cerca(Rio.Posiciones[4], {0, 0, 200});
	for (uint32_t V = 5; V < 21; ++V)
	{
		EXPECT_NEAR(radio(Rio.Posiciones[V]), 450.f, 1e-3f);
		EXPECT_EQ(Rio.Posiciones[V].Z, 200.f);
	}
	for (size_t T = 0; T < Rio.NumTriangulos(); ++T) EXPECT_GT(frente(Rio, T).Z, 0.f);

	// A lake of radius 60,000: a 48-sided disc of radius 6200 at its level.
	AguasDeCelda ConLago;
	Lago Lg;
	Lg.X = 500000;
	Lg.Y = 400000;
	Lg.Radio = 60000;
	Lg.Nivel = 12000;
	ConLago.Lagos.push_back(Lg);
	const MallaGeo Lagos = malla_de_aguas(ConLago, 0, 0, 0, D, E, F);
	ASSERT_EQ(Lagos.NumVertices(), 49u);
	ASSERT_EQ(Lagos.NumTriangulos(), 48u);
	cerca(Lagos.Posiciones[0], {50000, 40000, 1200});
	for (uint32_t V = 1; V < 49; ++V)
		EXPECT_NEAR(radio(Lagos.Posiciones[V] - Lagos.Posiciones[0]), 6200.f, 1e-2f);
}

TEST(MallaDeAguasTest, RiosSinCursoNoDanVerticesRotos)
{
	struct Caso
	{
		std::vector<Punto3> Puntos;
		uint32_t Vertices;
	};
	const Caso Casos[] = {
		{{}, 0},                                                     // nothing
		{{{100, 100, 50}}, 17},                                      // one point: only its disc
		{{{100, 100, 50}, {100, 100, 60}, {100, 100, 70}}, 17},      // all coincide: only its disc
		{{{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}}, 6 + 17},              // coinciding neighbours at the source
		{{{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, 6 + 17},              // doubling back: the middle has no centred direction
		{{{0, 0, 0}, {500, 0, 0}, {500, 0, 0}, {500, 0, 0}}, 8 + 17}, // a run of equal points at the mouth
	};
	for (const Caso& K : Casos)
	{
		AguasDeCelda A;
		TramoDeRio R;
		R.Puntos = K.Puntos;
		R.MedioAncho = 1000;
		A.Rios.push_back(R);
		const MallaGeo M = malla_de_aguas(A, 0, 0, 0, 0, 0, 1000000);
		ASSERT_TRUE(invariantes(M));
		EXPECT_TRUE(finita(M)) << K.Puntos.size();
		ASSERT_EQ(M.NumVertices(), K.Vertices) << K.Puntos.size();
		// The strip keeps its half width of 2500 at every point.
		for (uint32_t P = 0; P + 17 < K.Vertices; P += 2) EXPECT_NEAR(std::abs(M.Posiciones[P].Y), 250.f, 1e-3f) << P;
	}
}

TEST(EstructurasTest, LaMismaEntradaDaLaMismaMalla)
{
	auto Igual = [](const MallaGeo& A, const MallaGeo& B) {
		auto Bytes = [](const auto& X, const auto& Y) {
			return X.size() == Y.size() && (X.empty() || std::memcmp(X.data(), Y.data(), X.size() * sizeof(X[0])) == 0);
		};
		return Bytes(A.Posiciones, B.Posiciones) && Bytes(A.Normales, B.Normales) && Bytes(A.Tangentes, B.Tangentes) &&
		       Bytes(A.UVs, B.UVs) && Bytes(A.Colores, B.Colores) && Bytes(A.Indices, B.Indices);
	};
	const LineaGeo Curva{{0, 0, 0}, {730, 120, 5}, {1410, 480, 12}, {2000, 1100, 30}, {2300, 1900, 41}};
	GlorietaEnCelda G;
	G.X = 300;
	G.Z = 100;
	G.CentroDelContorno.Z = 220;
	G.Contorno = {{15000, 0, 400}, {0, 15000, 150}, {-15000, 0, 90}, {0, -15000, 260}};
	AguasDeCelda Aguas;
	Aguas.JuntoAlMar = true;
	TramoDeRio R;
	R.Puntos = {{1000, 2000, 300}, {40000, 9000, 250}, {90000, 30000, 180}};
	R.MedioAncho = 2500;
	Aguas.Rios.push_back(R);
	Aguas.Lagos.push_back(Lago{500000, 500000, 70000, 900, 3000, false, 7});

	const std::function<MallaGeo()> Constructores[] = {
		[&] { return malla_de_barrera_rigida(Curva); },
		[&] { return malla_de_pantalla_acustica(Curva); },
		[&] { return cinta_plana(Curva, 45.f, 4.f, Blanco); },
		[&] {
			MallaGeo M;
			postes_de_bionda(M, Curva, -1.f, Blanco);
			return M;
		},
		[&] { return malla_de_tablero(Curva, {900, 1000, 1100, 1000, 900}, 550.0); },
		[&] { return malla_de_boquilla(437.f); },
		[&] { return isleta_de_glorieta(900.f, altura_de_isleta(G)); },
		[&] { return isleta_partida(1100.f, 350.f, 0.6f, 0.8f, altura_de_isleta(G)); },
		[&] { return malla_de_aguas(Aguas, 100, 200, 50, 31250, 31250, 1000000); },
	};
	for (size_t I = 0; I < std::size(Constructores); ++I)
	{
		const MallaGeo A = Constructores[I](), B = Constructores[I]();
		EXPECT_GT(A.NumVertices(), 0u) << I;
		EXPECT_TRUE(finita(A)) << I;
		EXPECT_TRUE(Igual(A, B)) << I;
	}
}
