#include "Texto/imagen_de_panel.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "RedVial/malla_de_aerodromo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Heading 90: along the runway is +x, across is +y, so local metres read straight off the mm.
	Aerodromo Campo(Categoria Clase, int64_t Designador = 9)
	{
		Aerodromo A;
		A.Clase = Clase;
		A.Rumbo = 90;
		A.Elevacion = 600;
		A.Designador = Designador;
		return A;
	}

	struct Caja
	{
		double A0, A1, C0, C1; // m
	};
	template <typename T> Caja caja_de(const T& Q)
	{
		Caja C{1e18, -1e18, 1e18, -1e18};
		for (const Punto2& P : Q.Esquinas)
		{
			C.A0 = std::min(C.A0, P.X / 1000), C.A1 = std::max(C.A1, P.X / 1000);
			C.C0 = std::min(C.C0, P.Y / 1000), C.C1 = std::max(C.C1, P.Y / 1000);
		}
		return C;
	}
	template <typename L> bool hay(const L& Lista, Caja B)
	{
		return std::any_of(Lista.begin(), Lista.end(), [&](const auto& Q) {
			const Caja C = caja_de(Q);
			return std::abs(C.A0 - B.A0) < 0.01 && std::abs(C.A1 - B.A1) < 0.01 && std::abs(C.C0 - B.C0) < 0.01 && std::abs(C.C1 - B.C1) < 0.01;
		});
	}
	size_t edificios(const PlanoDeAerodromo& P, uint8_t Clase)
	{
		return size_t(std::count_if(P.Edificios.begin(), P.Edificios.end(), [&](const EdificioDeAerodromo& E) { return E.Tipo == Clase; }));
	}
	size_t luces(const PlanoDeAerodromo& P, int32_t Clase)
	{
		return size_t(std::count_if(P.Luces.begin(), P.Luces.end(), [&](const LuzDeAerodromo& L) { return L.Clase == Clase; }));
	}
}

TEST(PlanoDeAerodromo, FinishedAerodromeHasTaxiwayApronAndBuildings)
{
	const PlanoDeAerodromo P = plano_de_aerodromo(Campo(Categoria::Aerodromo), 2, 1.0);
	EXPECT_EQ(P.LargoDePista, 1000);
	EXPECT_EQ(P.AnchoDePista, 18);
	EXPECT_TRUE(hay(P.Asfalto, {-500, 500, -9, 9}));
	EXPECT_TRUE(hay(P.Asfalto, {-500, 500, 52 - 5.25, 52 + 5.25})); // taxiway 52 m off the centre line
	EXPECT_TRUE(hay(P.Asfalto, {500 - 10.5, 500, 9, 52}));           // the link at the far end
	EXPECT_TRUE(hay(P.Hormigon, {-40, 40, 67.25, 107.25}));          // the apron
	// Holding position marks 40 m out, yellow: two solid lines across the link.
	const auto Espera = std::count_if(P.Marcas.begin(), P.Marcas.end(), [](const MarcaDePista& M) {
		const Caja C = caja_de(M);
		return M.Color == 1 && std::abs(C.C0 - 40) < 0.01 && C.A1 - C.A0 > 10;
	});
	EXPECT_EQ(Espera, 2);
	EXPECT_EQ(edificios(P, 2), 2u);
	EXPECT_EQ(edificios(P, 5), 1u);
	ASSERT_EQ(edificios(P, 4), 1u);
	const auto Caseta = std::find_if(P.Edificios.begin(), P.Edificios.end(), [](const EdificioDeAerodromo& E) { return E.Tipo == 4; });
	EXPECT_EQ(Caseta->Largo, 4);
	EXPECT_EQ(Caseta->Ancho, 3);
	// No precision: neither touchdown marks (22.5 m long) nor approach lights; a beacon on the first hangar.
	EXPECT_FALSE(std::any_of(P.Marcas.begin(), P.Marcas.end(), [](const MarcaDePista& M) {
		const Caja C = caja_de(M);
		return std::abs(C.A1 - C.A0 - 22.5) < 0.01;
	}));
	EXPECT_EQ(luces(P, 4), 0u);
	EXPECT_EQ(luces(P, 6), 1u);
	ASSERT_EQ(P.Cabeceras.size(), 2u);
	EXPECT_EQ(P.Cabeceras[0].Numero, 9);
	EXPECT_EQ(P.Cabeceras[1].Numero, 27);
	EXPECT_NEAR(P.Cabeceras[0].X, -500000, 1e-6);
	EXPECT_EQ(P.Cabeceras[1].Rumbo, 270);
	// The strip is levelled 90 m past each end, in segments of at most 250 m.
	EXPECT_NEAR(P.Tramos.front().X0, -590000, 1e-6);
	EXPECT_EQ(P.Tramos.front().MedioAncho, 40000);
}

TEST(PlanoDeAerodromo, GliderFieldAndAirportUnderWorks)
{
	// Grass: no taxiway, the apron reached by a 12 m link, no paint, only edge markers every 90 m.
	const PlanoDeAerodromo G = plano_de_aerodromo(Campo(Categoria::VueloSinMotor), 1, 1.0);
	EXPECT_TRUE(G.Asfalto.empty());
	EXPECT_TRUE(hay(G.Hierba, {-6, 6, 30, 60}));
	EXPECT_TRUE(hay(G.Hierba, {-40, 40, 60, 100}));
	EXPECT_EQ(G.Hierba.size(), 3u);
	EXPECT_TRUE(G.Marcas.empty());
	EXPECT_EQ(luces(G, 0), 22u);
	EXPECT_TRUE(std::all_of(G.Luces.begin(), G.Luces.end(), [](const LuzDeAerodromo& L) { return L.Clase == 0 ? L.Altura == 0.4 : L.Clase == 6; }));

	// A kind-8 airport a quarter built: the first 1000 m paved, nothing else on the ground, low buildings.
	const PlanoDeAerodromo A = plano_de_aerodromo(Campo(Categoria::InternacionalMayor), 8, 0.25);
	ASSERT_EQ(A.Asfalto.size(), 1u);
	EXPECT_TRUE(hay(A.Asfalto, {-2000, -1000, -30, 30}));
	EXPECT_TRUE(A.Hormigon.empty());
	EXPECT_TRUE(A.Marcas.empty());
	EXPECT_TRUE(A.Luces.empty());
	ASSERT_EQ(edificios(A, 0), 1u);
	EXPECT_DOUBLE_EQ(A.Edificios[0].Alto, 22 * 0.25);
	EXPECT_EQ(A.Edificios[0].Largo, 700);
	// The finished airport gets approach lights at both ends and touchdown marks.
	const PlanoDeAerodromo F = plano_de_aerodromo(Campo(Categoria::InternacionalMayor), 8, 1.0);
	EXPECT_EQ(luces(F, 4), 2u * (30 * 5 + 21));
	EXPECT_TRUE(hay(F.Marcas, {-2000 + 150, -2000 + 172.5, 9 + 1.5, 9 + 4.5}));
}

TEST(PlanoDeAerodromo, DesignatorsStripesAndHeliport)
{
	struct Caso { int64_t N, Opuesto; };
	for (const Caso& C : {Caso{36, 18}, Caso{18, 36}, Caso{9, 27}, Caso{1, 19}})
		EXPECT_EQ(plano_de_aerodromo(Campo(Categoria::Aerodromo, C.N), 2, 1.0).Cabeceras[1].Numero, C.Opuesto) << C.N;

	// Threshold stripes by width: their marks run from 6 m in.
	struct Franjas { double Ancho; size_t Porlado; };
	for (const Franjas& F : {Franjas{23, 3}, Franjas{22.9, 2}, Franjas{45, 6}, Franjas{60, 8}})
	{
		std::vector<MarcaDePista> M;
		MarcoLocal Marco;
		marcas_de_cabecera(Marco, 1000, F.Ancho, 9, false, M);
		const auto N = std::count_if(M.begin(), M.end(), [](const MarcaDePista& Q) { return std::abs(caja_de(Q).A0 - 6) < 1e-9; });
		EXPECT_EQ(size_t(N), 2 * F.Porlado) << F.Ancho;
	}

	const PlanoDeAerodromo H = plano_de_aerodromo(Campo(Categoria::Helipuerto), 4, 1.0);
	EXPECT_TRUE(hay(H.Hormigon, {-12, 12, -12, 12}));
	EXPECT_EQ(H.Marcas.size(), 7u);
	EXPECT_EQ(luces(H, 0), 8u);
	EXPECT_TRUE(H.Cabeceras.empty());
	ASSERT_EQ(H.Tramos.size(), 1u);
	EXPECT_EQ(H.Tramos[0].MedioAncho, 22000);
}

TEST(PlanoDeAerodromo, GroundMeshTakesEveryList)
{
	const PlanoDeAerodromo P = plano_de_aerodromo(Campo(Categoria::Aerodromo), 2, 1.0);
	const SueloDeAerodromo S = suelo_de_plano(P, 250000);
	EXPECT_EQ(S.CuadrosGrises.size(), P.Asfalto.size() + P.Hormigon.size());
	EXPECT_EQ(S.CuadrosBlancos.size() + S.CuadrosDeColor.size(), P.Marcas.size());
	EXPECT_EQ(S.Piezas.size(), P.Luces.size());
	EXPECT_EQ(S.Cota, 250000);
	// Over the origin's height, the plane stands at its elevation less the origin's.
	MallasDeAerodromo M;
	geometria_de_aerodromo(M, PlanoDelSuelo{0, 0, 90, 0}, S, P.Elevacion);
	ASSERT_FALSE(M.Suelo.Posiciones.empty());
	EXPECT_NEAR(M.Suelo.Posiciones[0].Z, (600000 - 250000) * 0.1 + 3, 1e-3);
}

TEST(VistaDeImagen, FillsOnlyInsideTheView)
{
	std::vector<uint8_t> Pixeles(4 * 4 * 4, 0);
	VistaDeImagen V{Pixeles.data(), 3, 4, 4}; // three columns of a four-pixel row
	const uint8_t Azul[3] = {200, 10, 20};
	V.Rellenar(2, -1, 9, 1, Azul);  // partly outside: column 2 of row 0 only
	V.Rellenar(5, 0, 8, 4, Azul);   // wholly outside
	for (int32_t J = 0; J < 4; ++J)
		for (int32_t I = 0; I < 4; ++I)
		{
			const uint8_t* P = &Pixeles[size_t(J * 4 + I) * 4];
			const bool Dentro = I == 2 && J == 0;
			EXPECT_EQ(P[0], Dentro ? 20 : 0) << I << "," << J;
			EXPECT_EQ(P[2], Dentro ? 200 : 0);
			EXPECT_EQ(P[3], Dentro ? 255 : 0);
		}
}

TEST(PlanoDeAerodromo, AnAppendedSectionKeepsItsVerticesAndShiftsItsIndices)
{
	// Six vertices already there, then a quad of four.
	geo::MallaGeo Destino, Cuadro;
	for (int32_t I = 0; I < 6; ++I) Destino.Vertice({float(I), 0, 0}, {0, 0}, geo::Blanco);
	Destino.Triangulo(0, 1, 2, {0, 0, 1});
	const geo::ColorLineal Rojo{1, 0, 0, 1};
	for (const auto& [X, Y] : {std::pair{0.f, 0.f}, std::pair{1.f, 0.f}, std::pair{1.f, 1.f}, std::pair{0.f, 1.f}}) Cuadro.Vertice({X, Y, 5}, {X, Y}, Rojo);
	Cuadro.Triangulo(0, 1, 2, {0, 0, 1});
	Cuadro.Triangulo(0, 2, 3, {0, 0, 1});
	anadir_seccion(Destino, Cuadro);
	ASSERT_EQ(Destino.NumVertices(), 10u);
	ASSERT_EQ(Destino.Indices.size(), 9u);
	for (size_t I = 0; I < Cuadro.Indices.size(); ++I) EXPECT_EQ(Destino.Indices[3 + I], Cuadro.Indices[I] + 6) << I;
	for (size_t I = 0; I < 4; ++I)
	{
		EXPECT_EQ(Destino.Posiciones[6 + I].X, Cuadro.Posiciones[I].X);
		EXPECT_EQ(Destino.Posiciones[6 + I].Z, 5.f);
		EXPECT_EQ(Destino.Colores[6 + I].R, 1.f);
	}
}
