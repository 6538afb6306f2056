// What the dressing lays on and beside the carriageways of a near cell: auxiliary
// lanes at links, toll plazas and barriers, service-area platforms, guardrails,
// lamps, screens, the central strip, ditches and the day's works.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/equipar_celda.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using mulvo::escena::prueba::Eje;

namespace
{
	constexpr double Y = -1500000;                        // the roads of these tests run along it
	constexpr double Este = double(BordeX) + 1000000.0;   // the cell's east border (exclusive)

	RedDeCelda vestir(const RedEnlazada& Red, const std::vector<ZonaUrbana>& Zonas = {}, const MallaCelda& M = celda_vial_llana())
	{
		return equipar_celda(M, Red, Zonas);
	}

	double largo(const PuntoMm& A, const PuntoMm& B) { return std::hypot(double(A.X) - B.X, double(A.Y) - B.Y); }

	size_t narices(const RedDeCelda& R)
	{
		return size_t(std::count_if(R.Franjas.begin(), R.Franjas.end(), [](const FranjaDeCalzada& F) { return F.ConservaMarcas == 1; }));
	}

	bool mismo_color(const geo::ColorLineal& A, float R, float G, float B) { return std::abs(A.R - R) < 1e-6 && std::abs(A.G - G) < 1e-6 && std::abs(A.B - B) < 1e-6; }
	size_t cajas_de_color(const RedDeCelda& R, float Rojo, float Verde, float Azul)
	{
		return size_t(std::count_if(R.Bloques.begin(), R.Bloques.end(), [&](const BloqueEnCelda& B) { return mismo_color(B.Color, Rojo, Verde, Azul); }));
	}
	size_t conos(const RedDeCelda& R)
	{
		return size_t(std::count_if(R.Bloques.begin(), R.Bloques.end(),
		                            [](const BloqueEnCelda& B) { return mismo_color(B.Color, 0.9f, 0.28f, 0.04f) && B.Techo - B.Base == 450; }));
	}

	// A plain motorway along y = Y from x = 2,000 km to 5,000 km and a link whose ends are E and F.
	RedEnlazada autopista_con_ramal(PuntoPlano E, PuntoPlano F)
	{
		return red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 0, 11)},
		                      {Eje(int64_t(E.X), int64_t(E.Y), int64_t(F.X), int64_t(F.Y), 6, 12)}});
	}
}

TEST(VestidoDeCeldaTest, LinkLanesNeedTheEndWithinReachOfTheMotorway)
{
	// Motorway half width 12,000 and link half width 3,750: taken when 11,000 < gap < 20,500.
	for (const auto& [Hueco, bCarril] : {std::pair{10999.0, false}, {11001.0, true}, {20499.0, true}, {20501.0, false}})
	{
		const RedDeCelda R = vestir(autopista_con_ramal({3500000, Y + Hueco}, {3200000, Y + Hueco + 100000}));
		EXPECT_EQ(!R.Franjas.empty(), bCarril) << Hueco;
		EXPECT_EQ(narices(R), bCarril ? 1u : 0u) << Hueco;
	}
}

TEST(VestidoDeCeldaTest, EntriesLayTheLaneForwardsExitsBackwardsWithItsTaper)
{
	for (const auto& [FX, Sentido] : {std::pair{3200000.0, 1.0}, {3800000.0, -1.0}})
	{
		const RedDeCelda R = vestir(autopista_con_ramal({3500000, Y + 15000}, {FX, Y + 115000}));
		const auto Franja = std::find_if(R.Franjas.begin(), R.Franjas.end(), [](const FranjaDeCalzada& F) { return F.ConservaMarcas == 0; });
		ASSERT_NE(Franja, R.Franjas.end());
		ASSERT_EQ(Franja->BordeA.size(), 21u);
		for (size_t I = 0; I < 21; ++I) EXPECT_NEAR((Franja->BordeA[I].X - 3500000.0) * Sentido, 12500.0 * double(I), 1.0) << I;
		EXPECT_NEAR(Franja->BordeA[0].Y, Y + 9500, 1); // the outer lane's edge on the link's side
		EXPECT_NEAR(largo(Franja->BordeA[0], Franja->BordeB[0]), 3501, 1);
		EXPECT_NEAR(largo(Franja->BordeA[11], Franja->BordeB[11]), 3501, 1);   // 137.5 m
		EXPECT_NEAR(largo(Franja->BordeA[16], Franja->BordeB[16]), 1751, 1);   // 200 m
		EXPECT_NEAR(largo(Franja->BordeA[20], Franja->BordeB[20]), 1, 1);      // 250 m
	}
}

TEST(VestidoDeCeldaTest, ALinkBetweenTwoMotorwaysGetsBothSetsOfLanes)
{
	RedEnlazada Red = red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 0, 11)},
	                                 {Eje(2000000, int64_t(Y) + 300000, 5000000, int64_t(Y) + 300000, 0, 13)},
	                                 {Eje(3500000, int64_t(Y) + 15000, 3700000, int64_t(Y) + 285000, 6, 12)}});
	const RedDeCelda R = vestir(Red);
	EXPECT_EQ(narices(R), 2u);
	EXPECT_GE(R.Franjas.size(), 4u);
}

TEST(VestidoDeCeldaTest, NearTheBorderTheLaneRunsOneStationPastItAndTheNeighbourPaintsItsDashes)
{
	const RedEnlazada Red = autopista_con_ramal({Este - 105000, Y + 15000}, {Este - 400000, Y + 115000});
	const RedDeCelda R = vestir(Red);
	const auto Franja = std::find_if(R.Franjas.begin(), R.Franjas.end(), [](const FranjaDeCalzada& F) { return F.ConservaMarcas == 0; });
	ASSERT_NE(Franja, R.Franjas.end());
	ASSERT_GE(Franja->BordeA.size(), 2u);
	EXPECT_GE(Franja->BordeA.back().X, Este);
	EXPECT_LT(Franja->BordeA[Franja->BordeA.size() - 2].X, Este);
	for (const PolilineaMm& Q : R.AreasPintadas) EXPECT_LT(Q.front().X, Este);

	const RedDeCelda Vecina = vestir(Red, {}, celda_vial_llana(0, CeldaVialX + 1, CeldaVialY));
	EXPECT_FALSE(Vecina.AreasPintadas.empty());
	for (const PolilineaMm& Q : Vecina.AreasPintadas) EXPECT_GE(Q.front().X, Este);
	EXPECT_FALSE(Vecina.Franjas.empty());
}

TEST(VestidoDeCeldaTest, TollPlazasStandAtTheMiddleOfLongPieces)
{
	const auto peaje = [](double Desde, double Hasta, std::vector<double> Fracciones = {}) {
		RedEnlazada Red = red_sintetica({{Eje(int64_t(Desde), int64_t(Y), int64_t(Hasta), int64_t(Y), 0, 21, 1)}});
		if (!Fracciones.empty()) Red.Tramos[0].Parametros = Fracciones;
		return vestir(Red);
	};
	EXPECT_TRUE(peaje(2800000, 4200000).PlazasDePeaje.empty()); // 1.4 km
	const RedDeCelda Largo = peaje(1500000, 5500000);
	ASSERT_EQ(Largo.PlazasDePeaje.size(), 1u);
	EXPECT_NEAR(Largo.PlazasDePeaje[0].X, 3500000, 1);
	ASSERT_EQ(Largo.Peajes.size(), 1u);
	// The axis's middle lies 77 m from the piece's end: the plaza stands 500 m from it.
	const RedDeCelda Corrido = peaje(2500000, 4500000, {0.0, 0.52});
	ASSERT_EQ(Corrido.PlazasDePeaje.size(), 1u);
	EXPECT_NEAR(Corrido.PlazasDePeaje[0].X, 4000000, 1);

	// The widening: 22.4 m beyond the outer lane's centre up to 40 m, half at 140 m, none at 240 m.
	ASSERT_EQ(Largo.Franjas.size(), 3u);
	const FranjaDeCalzada& F = Largo.Franjas[0];
	ASSERT_EQ(F.BordeA.size(), 49u);
	const double Lleno = 11250 + 22400 - 13000 + 1;
	for (const auto& [I, Ancho] : {std::pair{24, Lleno}, {28, Lleno}, {20, Lleno}, {38, (Lleno - 1) * 0.5 + 1}, {48, 1.0}, {0, 1.0}})
		EXPECT_NEAR(largo(F.BordeA[size_t(I)], F.BordeB[size_t(I)]), Ancho, 1.5) << I;
	EXPECT_EQ(Largo.AreasPintadas.size(), 12u); // six bars before the booths each way
}

TEST(VestidoDeCeldaTest, APlazaJustOverTheBorderWidensThisCellButItsBoothIsTheNeighbours)
{
	const RedEnlazada Red = red_sintetica({{Eje(int64_t(Este) - 1900000, int64_t(Y), int64_t(Este) + 2100000, int64_t(Y), 0, 21, 1)}});
	const RedDeCelda Aqui = vestir(Red);
	EXPECT_EQ(Aqui.PlazasDePeaje.size(), 1u);
	EXPECT_EQ(Aqui.Franjas.size(), 3u);
	EXPECT_TRUE(Aqui.Peajes.empty());
	const RedDeCelda Alli = vestir(Red, {}, celda_vial_llana(0, CeldaVialX + 1, CeldaVialY));
	EXPECT_EQ(Alli.Peajes.size(), 1u);
}

TEST(VestidoDeCeldaTest, TollLinksOfSixtyMetresGetABarrier)
{
	for (const auto& [Largo, N] : {std::pair{59000, 0u}, {61000, 1u}})
	{
		EjeVia Ramal = Eje(3500000, int64_t(Y), 3500000 + Largo, int64_t(Y), 6, 31);
		Ramal.Peaje = true;
		const RedDeCelda R = vestir(red_sintetica({{Ramal}}));
		ASSERT_EQ(R.PeajesDeSalida.size(), N) << Largo;
		if (N)
		{
			EXPECT_NEAR(R.PeajesDeSalida[0].X, 3500000 + Largo / 2, 1);
		}
	}
}

TEST(VestidoDeCeldaTest, ServiceAreaPlatformsAreTiledWhereverTheyFall)
{
	const auto area = [](double AY) {
		AreaDeServicio A;
		A.Clave = 5, A.X = 3500000, A.Y = AY, A.SemiAncho = 15000;
		return A;
	};
	RedEnlazada Red;
	Red.Areas = {area(Y)};
	const RedDeCelda Propia = vestir(Red);
	EXPECT_EQ(Propia.Areas.size(), 1u);
	EXPECT_EQ(Propia.Cruces.size(), 68u);
	EXPECT_FALSE(Propia.AreasPintadas.empty());

	// Its reference lies 5 m into the cell to the west; the eight columns of tiles east of it reach in.
	Red.Areas = {area(Y)};
	Red.Areas[0].X = double(BordeX) - 5000;
	const RedDeCelda Vecina = vestir(Red);
	EXPECT_TRUE(Vecina.Areas.empty());
	EXPECT_EQ(Vecina.Cruces.size(), 32u);
	EXPECT_FALSE(Vecina.AreasPintadas.empty());

	// Over higher ground the tiles follow it; over lower ground they keep to the plane.
	Red.Areas = {area(Y)};
	for (const auto& [Suelo, Z] : {std::pair{500, 500}, {-500, 0}})
	{
		MallaCelda M = celda_vial_llana();
		for (MuestraDeTerreno& S : M.Muestras) S.Z = Suelo;
		const RedDeCelda R = vestir(Red, {}, M);
		ASSERT_FALSE(R.Cruces.empty());
		EXPECT_EQ(R.Cruces[0].Z, Z);
		for (const PuntoMm& P : R.Cruces[0].Contorno) EXPECT_EQ(P.Z, Z);
	}
}

TEST(VestidoDeCeldaTest, ChargerLinesArePaintedOnlyInYearsWithChargingBays)
{
	AreaDeServicio A;
	A.Clave = 5, A.X = 3500000, A.Y = Y, A.SemiAncho = 15000;
	RedEnlazada Red;
	Red.Areas = {A};
	Red.Dia = 0;
	const size_t En1996 = vestir(Red).AreasPintadas.size();
	Red.Dia = int32_t((2030 - 1996) * 365.25);
	const size_t En2030 = vestir(Red).AreasPintadas.size();
	const DisposicionDeArea D96 = disposicion_del_area_de_servicio(A, 1996), D30 = disposicion_del_area_de_servicio(A, 2030);
	ASSERT_TRUE(D96.PuestosDeRecarga.empty());
	ASSERT_FALSE(D30.PuestosDeRecarga.empty());
	const size_t Coches96 = D96.PlazasDeCoche.size() + D96.PlazasDeCamion.size(), Coches30 = D30.PlazasDeCoche.size() + D30.PlazasDeCamion.size();
	EXPECT_EQ(En2030 - 2 * Coches30 - 2 * D30.LateralesDeIslas.size(), En1996 - 2 * Coches96 - 2 * D96.LateralesDeIslas.size() + 2 * D30.PuestosDeRecarga.size());
}

TEST(VestidoDeCeldaTest, EdgeGuardrailsFaceTheRoadAndLeaveAGapAtLinkEnds)
{
	const EjeVia Doble = Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 1, 41, 0, true);
	const RedDeCelda Sola = vestir(red_sintetica({{Doble}}));
	ASSERT_EQ(Sola.Biondas.size(), 2u);
	for (const BiondaEnCelda& B : Sola.Biondas)
	{
		const double Lado = B.Puntos.front().Y > Y ? 1 : -1;
		EXPECT_EQ(B.Lado, -Lado); // the rail on the road's side
		EXPECT_NEAR(std::abs(B.Puntos.front().Y - Y), semi_ancho_de_seccion(seccion_del_eje(Doble)) + 500, 1);
	}
	const RedDeCelda ConRamal = vestir(red_sintetica({{Doble}, {Eje(3500000, int64_t(Y) + 30000, 3500000, int64_t(Y) + 500000, 6, 42)}}));
	EXPECT_EQ(ConRamal.Biondas.size(), 4u);
	for (const BiondaEnCelda& B : ConRamal.Biondas)
		for (const PuntoMm& P : B.Puntos) EXPECT_GE(std::hypot(P.X - 3500000.0, P.Y - (Y + 30000)), 150000.0);
}

TEST(VestidoDeCeldaTest, TightBendsGetAGuardrailOnTheOutsideOnly)
{
	// The samples are rounded to whole millimetres, which moves the radius seen through three of
	// them by a metre or so: the cases stand 10 m either side of the 350 m limit.
	for (const auto& [Radio, bBionda] : {std::pair{340000.0, true}, {360000.0, false}})
	{
		// A quarter circle, a point every 10 m, centred south of the cell's middle.
		const PuntoPlano Centro{3500000, Y - Radio};
		std::vector<PuntoPlano> Arco;
		const int N = int(std::ceil(Radio * std::numbers::pi / 2 / 10000));
		for (int I = 0; I <= N; ++I)
		{
			const double A = std::numbers::pi * 0.75 - std::numbers::pi / 2 * double(I) / N;
			Arco.push_back({Centro.X + Radio * std::cos(A), Centro.Y + Radio * std::sin(A)});
		}
		EjeVia Comarcal = Eje(int64_t(Arco.front().X), int64_t(Arco.front().Y), int64_t(Arco.back().X), int64_t(Arco.back().Y), 2, 51);
		const RedDeCelda R = vestir(red_sintetica({{Comarcal, Arco}}));
		EXPECT_EQ(!R.Biondas.empty(), bBionda) << Radio;
		for (const BiondaEnCelda& B : R.Biondas)
			for (const PuntoMm& P : B.Puntos) EXPECT_GT(std::hypot(P.X - Centro.X, P.Y - Centro.Y), Radio) << Radio;
	}
}

TEST(VestidoDeCeldaTest, ARaisedStretchBreaksTheEdgeLinesButNotTheMedianGuardrailsOrLamps)
{
	const auto con_puente = [](uint8_t Variante) {
		RedEnlazada Red = red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 0, 61, Variante)}});
		PuenteDeEje P;
		P.X = 3500000, P.Y = Y, P.Longitud = 50000, P.Sobreelevacion = 6000;
		Red.Tramos[0].Lagos.push_back(P);
		return vestir(Red);
	};
	// Wide-median motorway: edge guardrails, the median's own guardrails and the grass strip.
	const RedDeCelda Peaje = con_puente(2);
	size_t Exteriores = 0, DeMediana = 0;
	for (const BiondaEnCelda& B : Peaje.Biondas)
		(std::abs(B.Puntos.front().Y - Y) > 10000 ? Exteriores : DeMediana) += 1;
	EXPECT_EQ(Exteriores, 4u);
	EXPECT_EQ(DeMediana, 2u);
	EXPECT_EQ(Peaje.Medianas.size(), 2u);
	for (const BandaEnCelda& M : Peaje.Medianas) EXPECT_EQ(M.SemiAncho, 5000);
	EXPECT_TRUE(Peaje.Farolas.empty());

	// Lit three-lane motorway: a lamp post every 40 m of the median, over the raised part too.
	const RedDeCelda Luz = con_puente(3);
	ASSERT_GT(Luz.Farolas.size(), 20u);
	for (size_t I = 2; I < Luz.Farolas.size(); ++I) // the first sample of the cell always has one
	{
		EXPECT_GT(Luz.Farolas[I].X - Luz.Farolas[I - 1].X, 40000 - 15625 - 1);
		EXPECT_LT(Luz.Farolas[I].X - Luz.Farolas[I - 1].X, 40000 + 15625 + 1);
		EXPECT_EQ(Luz.Farolas[I].Y, int32_t(Y));
	}
}

TEST(VestidoDeCeldaTest, NoiseScreensOnlyBesideMotorwaysInTowns)
{
	const RedEnlazada Red = red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 0, 71)}});
	EXPECT_TRUE(vestir(Red).Pantallas.empty());
	const ZonaUrbana Pueblo{3500000, Y + 50000, 300000, "Pueblo"};
	const RedDeCelda R = vestir(Red, {Pueblo});
	ASSERT_EQ(R.Pantallas.size(), 2u);
	for (const PolilineaMm& P : R.Pantallas)
		for (const PuntoMm& Q : P) EXPECT_LT(std::hypot(Q.X - Pueblo.X, Q.Y - Pueblo.Y), 0.8 * Pueblo.Radio);
}

TEST(VestidoDeCeldaTest, DitchesRunWhereTheGroundBesideIsACutting)
{
	MallaCelda M = celda_vial_llana();
	for (MuestraDeTerreno& S : M.Muestras)
		if (S.X < 3500000) S.Via = TerrenoDeVia::Desmonte;
	const RedDeCelda R = vestir(red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 2, 81)}}), {}, M);
	ASSERT_EQ(R.Cunetas.size(), 2u);
	for (const BandaEnCelda& C : R.Cunetas)
	{
		EXPECT_EQ(C.SemiAncho, 450);
		EXPECT_EQ(C.Puntos.front().X, BordeX);
		EXPECT_LT(C.Puntos.back().X, 3500000 + 6250);
		EXPECT_EQ(C.Puntos.front().Z, 30);
	}
}

TEST(VestidoDeCeldaTest, WorksAndIncidentsLayBandsConesBoardsAndTheirScene)
{
	const auto obra = [](IncidenciaDeVia I) {
		RedEnlazada Red = red_sintetica({{Eje(2500000, int64_t(Y), 4500000, int64_t(Y), 1, 77)}});
		I.Clave = 77;
		Red.Incidencias = {I};
		return vestir(Red);
	};
	const auto nada = [](const RedDeCelda& R) { return R.Bloques.empty() && R.BandasDeObra.empty() && R.BandasDeObraClaras.empty(); };
	EXPECT_TRUE(nada(obra({0, 0, 0.5, 0.5004, 0, false, 40}))); // 0.8 m along the piece
	EXPECT_TRUE(nada(obra({5, 0, 0.4, 0.6, 0, true, 40})));      // a reversible lane

	const RedDeCelda Riada = obra({2, 0, 0.45, 0.55, 0, false, 40});
	EXPECT_EQ(Riada.BandasDeObra.size(), 1u);
	EXPECT_EQ(Riada.BandasDeObra[0].SemiAncho, 3500 + 2500 + 1500);
	EXPECT_EQ(cajas_de_color(Riada, 0.95f, 0.6f, 0.05f), 2u); // a board each way
	EXPECT_GT(conos(Riada), 0u);
	EXPECT_EQ(Riada.Bloques.size(), 2u + 3u * conos(Riada)); // and nothing else
	EXPECT_EQ(obra({4, 0, 0.45, 0.55, 0, false, 40}).BandasDeObraClaras.size(), 1u);

	// One direction: cones, board and scene on its side only; 15 m gives a 7-cone taper and 2 cones along.
	const RedDeCelda Un = obra({0, 0, 0.5, 0.5075, 1, false, 40});
	EXPECT_EQ(conos(Un), 9u);
	EXPECT_EQ(cajas_de_color(Un, 0.85f, 0.62f, 0.2f), 1u); // the machine
	for (const BloqueEnCelda& B : Un.Bloques) EXPECT_GE(B.Y, Y) << B.X; // the taper ends on the centre line

	// A full closure of an undivided road closed both ways spans the whole width.
	const RedDeCelda Cierre = obra({1, 0, 0.45, 0.55, 0, true, 0});
	const size_t Barreras = cajas_de_color(Cierre, 0.92f, 0.75f, 0.05f);
	EXPECT_EQ(Barreras, 4u);
	for (const BloqueEnCelda& B : Cierre.Bloques)
		if (mismo_color(B.Color, 0.92f, 0.75f, 0.05f))
		{
			EXPECT_NEAR(B.MedioLargo, 3500, 1e-6);
			EXPECT_NEAR(B.Y, Y, 1);
		}

	// The rocks are the same on every build; what stands outside the cell is the neighbour's.
	const RedDeCelda Rocas = obra({3, 0, 0.6, 0.7, -1, false, 0});
	EXPECT_EQ(cajas_de_color(Rocas, 0.36f, 0.33f, 0.29f), 7u);
	const RedDeCelda Otra = obra({3, 0, 0.6, 0.7, -1, false, 0});
	ASSERT_EQ(Rocas.Bloques.size(), Otra.Bloques.size());
	for (size_t I = 0; I < Rocas.Bloques.size(); ++I) EXPECT_EQ(Rocas.Bloques[I].X, Otra.Bloques[I].X);
	const RedDeCelda EnElBorde = obra({0, 0, 0.74, 0.78, 0, false, 0}); // 3,980 to 4,060 km: over the border
	EXPECT_FALSE(EnElBorde.Bloques.empty());
	for (const BloqueEnCelda& B : EnElBorde.Bloques) EXPECT_LT(B.X, Este);
}

TEST(VestidoDeCeldaTest, SceneProps)
{
	for (const auto& [Tipo, N] : {std::pair{0, 2u}, {1, 3u}, {2, 0u}, {3, 7u}, {4, 0u}, {5, 0u}})
		EXPECT_EQ(elementos_de_obra(uint8_t(Tipo), {0, 0}, {1, 0}, 100, 99).size(), N) << Tipo;
	const std::vector<BloqueEnCelda> Choque = elementos_de_obra(1, {0, 0}, {1, 0}, 0, 30);
	const double Giro = 0.3 + 0.3; // seed 30: (30 mod 60) x 0.01 + 0.3
	EXPECT_NEAR(Choque[1].DirX, std::cos(Giro), 1e-12);
	EXPECT_NEAR(Choque[1].DirY, std::sin(Giro), 1e-12);
	EXPECT_NEAR(Choque[2].X, -30000, 1e-9); // the marker 30 m back
}
