// The road dressing of a cell: its walk along the pieces, the clean-up and the
// junctions; the roadside runs; the choice of what the inspection commands look at.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/comandos_de_red_vial.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Urbanismo/comandos_de_urbanismo.h"
#include "Urbanismo/equipar_celda.h"
#include "Urbanismo/tramos_junto_a_la_via.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	// One straight piece of a national road through the given points (mm), axis fractions even.
	RedEnlazada red_de_un_tramo(std::vector<PuntoPlano> Puntos, int64_t Z0 = 0, int64_t Z1 = 0)
	{
		RedEnlazada R;
		EjeVia E = mulvo::escena::prueba::Eje(int64_t(Puntos.front().X), int64_t(Puntos.front().Y), int64_t(Puntos.back().X),
		                                      int64_t(Puntos.back().Y), 1, 9);
		E.Z0 = Z0, E.Z1 = Z1;
		R.Ejes.push_back(E);
		TramoDeCalzada T;
		T.Puntos = std::move(Puntos);
		for (size_t I = 0; I < T.Puntos.size(); ++I) T.Parametros.push_back(double(I) / double(T.Puntos.size() - 1));
		T.Semiancho = double(E.SemiAncho);
		const double DX = T.Puntos[1].X - T.Puntos[0].X, DY = T.Puntos[1].Y - T.Puntos[0].Y, L = std::hypot(DX, DY);
		if (L > 0) T.DireccionInicial = T.DireccionFinal = {DX / L, DY / L};
		R.Tramos.push_back(T);
		return R;
	}

	constexpr double Y = -1500000;

	// The ground's road relation over the samples with x in [Desde, Hasta).
	void marcar(MallaCelda& M, double Desde, double Hasta, TerrenoDeVia Via)
	{
		for (MuestraDeTerreno& S : M.Muestras)
			if (S.X >= Desde && S.X < Hasta) S.Via = Via;
	}
}

TEST(EquiparCeldaTest, CoarseOrEmptyCellsGiveAnEmptyRecord)
{
	const RedEnlazada Red = preparar_red_enlazada(ejes_de_la_celda_vial(), 0);
	EXPECT_FALSE(equipar_celda(celda_vial_llana(), Red, {}).Tramos.empty());
	for (uint8_t Nivel : {2, 3}) EXPECT_TRUE(equipar_celda(celda_vial_llana(Nivel), Red, {}).Tramos.empty()) << int(Nivel);
	MallaCelda Vacia = celda_vial_llana();
	Vacia.Muestras.clear();
	RedDeCelda Salida;
	Salida.Hitos.resize(3);
	equipar_celda(Salida, Vacia, Red, {});
	EXPECT_TRUE(Salida.Hitos.empty() && Salida.Tramos.empty());
}

TEST(EquiparCeldaTest, TheWalkSamplesTheRunInsideTheCell)
{
	const RedDeCelda R = equipar_celda(celda_vial_llana(), red_de_un_tramo({{2500000, Y}, {4500000, Y}}), {});
	ASSERT_EQ(R.Tramos.size(), 1u);
	const TramoEnCelda& T = R.Tramos[0];
	EXPECT_EQ(T.Puntos.front().X, BordeX);
	EXPECT_NEAR(T.Puntos.back().X, BordeX + 1000000, 1);
	EXPECT_NEAR(T.Distancias.front(), BordeX - 2500000, 1);
	EXPECT_DOUBLE_EQ(T.Longitud, 2000000);
	EXPECT_EQ(T.Puntos.size(), 65u); // one sample every 15,625 mm
	for (size_t I = 0; I < T.Puntos.size(); ++I)
	{
		EXPECT_EQ(T.Puntos[I].Z, 0);
		EXPECT_EQ(T.Peraltes[I], 0.f);
		EXPECT_EQ(T.AlturasSobreSuelo[I], 0.f);
	}
	EXPECT_EQ(T.Puntos.size(), T.Direcciones.size());
	EXPECT_EQ(T.Puntos.size(), T.Realces.size());
}

TEST(EquiparCeldaTest, EveryMarkerPostLeftIsThreeBlocksOnItsOwnGround)
{
	// A piece running back along -x over ground 2 m up, so the posts of both sides are built
	// from the piece's own axis, abscissa and offset.
	MallaCelda Malla = celda_vial_llana();
	for (MuestraDeTerreno& S : Malla.Muestras) S.Z = 2000;
	const RedEnlazada Red = red_de_un_tramo({{4500000, Y}, {2500000, Y}}, 2000, 2000);
	const RedDeCelda R = equipar_celda(Malla, Red, {});
	ASSERT_GE(R.Hitos.size(), 20u);
	int32_t Lados[2] = {0, 0};
	for (const HitoDeArista& H : R.Hitos)
	{
		ASSERT_EQ(H.Bloques.size(), 3u) << H.X;
		++Lados[H.Y > Y];
		const double Techos[3] = {450, 550, 700};
		for (size_t K = 0; K < 3; ++K)
		{
			const InstanciaDeHito& B = H.Bloques[K];
			EXPECT_NEAR(B.X, H.X, 0.5);
			EXPECT_NEAR(B.Y, H.Y, 0.5);
			EXPECT_EQ(B.Z0, K == 0 ? double(H.Z) : H.Bloques[K - 1].Z1);
			EXPECT_EQ(B.Z1, H.Z + Techos[K]);
		}
		EXPECT_EQ(H.Z, 2000);
	}
	EXPECT_GT(Lados[0], 0);
	EXPECT_GT(Lados[1], 0);
}

TEST(EquiparCeldaTest, TheCrossFitLiftsTheRoadOutOfAValley)
{
	// The ground falls 1 m per 6.25 m sample towards the road's line from both sides.
	const MallaCelda M = celda_sintetica(CeldaVialX, CeldaVialY, {0, 0, 0}, 0, 10,
	                                     [](int64_t, int64_t B) { return int32_t(std::abs(B - 75) * 1000); },
	                                     [](int64_t, int64_t) { return std::uint8_t(0); });
	const RedDeCelda R = equipar_celda(M, red_de_un_tramo({{2500000, Y}, {4500000, Y}}), {});
	ASSERT_EQ(R.Tramos.size(), 1u);
	const TramoEnCelda& T = R.Tramos[0];
	for (size_t I = 0; I < T.Puntos.size(); ++I)
	{
		const double Borde = std::min(T.Puntos[I].X - BordeX, BordeX + 1000000 - T.Puntos[I].X);
		EXPECT_NEAR(T.Peraltes[I], 0.f, 1e-6f) << I;
		if (Borde < 30000) continue;
		EXPECT_NEAR(T.Puntos[I].Z, 960, 1) << I; // both edges 6 m out stand 0.96 m up
		EXPECT_NEAR(T.AlturasSobreSuelo[I], 960.f, 1.f) << I;
	}
	// Onto the cell's border the fit eases out to the ground's own height.
	EXPECT_EQ(T.Puntos.front().Z, 0);
	EXPECT_GT(T.Puntos[1].Z, 0);
	EXPECT_LT(T.Puntos[1].Z, 960);
}

TEST(EquiparCeldaTest, RunsSplitWhereThePieceLeavesOrStops)
{
	const double XS = BordeX + 1000000;
	// Out of the cell and back: two runs; a zero-length segment ends the run too.
	const RedDeCelda Fuera = equipar_celda(celda_vial_llana(),
	                                       red_de_un_tramo({{3500000, Y}, {3500000, -2100000}, {3700000, -2100000}, {3700000, Y}}), {});
	EXPECT_EQ(Fuera.Tramos.size(), 2u);
	const RedDeCelda Parada = equipar_celda(celda_vial_llana(),
	                                        red_de_un_tramo({{3200000, Y}, {3400000, Y}, {3400000, Y}, {3600000, Y}}), {});
	EXPECT_EQ(Parada.Tramos.size(), 2u);
	// A piece beyond the cell leaves no run.
	const RedDeCelda Roce = equipar_celda(celda_vial_llana(), red_de_un_tramo({{XS + 500000, Y}, {XS + 900000, Y}}), {});
	EXPECT_TRUE(Roce.Tramos.empty());
}

TEST(EquiparCeldaTest, TunnelsLeavePortalsFacingOutAndBridgesTakeTheAxisHeight)
{
	MallaCelda M = celda_vial_llana();
	marcar(M, 3400000, 3600000, TerrenoDeVia::Tunel);
	const RedDeCelda R = equipar_celda(M, red_de_un_tramo({{2500000, Y}, {4500000, Y}}), {});
	ASSERT_EQ(R.Boquillas.size(), 2u);
	EXPECT_LT(R.Boquillas[0].X, 3400000);
	EXPECT_DOUBLE_EQ(R.Boquillas[0].DirX, -1.0); // back along the road
	EXPECT_GE(R.Boquillas[1].X, 3600000);
	EXPECT_DOUBLE_EQ(R.Boquillas[1].DirX, 1.0);
	EXPECT_EQ(R.Tramos.size(), 2u);
	// A tunnel that starts in the cell and ends beyond it: the entry only.
	MallaCelda N = celda_vial_llana();
	marcar(N, 3800000, 5000000, TerrenoDeVia::Tunel);
	EXPECT_EQ(equipar_celda(N, red_de_un_tramo({{2500000, Y}, {4500000, Y}}), {}).Boquillas.size(), 1u);

	MallaCelda P = celda_vial_llana();
	marcar(P, 3400000, 3600000, TerrenoDeVia::Puente);
	const RedDeCelda B = equipar_celda(P, red_de_un_tramo({{2500000, Y}, {4500000, Y}}, 40000, 40000), {});
	ASSERT_EQ(B.Tramos.size(), 1u);
	const TramoEnCelda& T = B.Tramos[0];
	bool bVisto = false;
	for (size_t I = 0; I < T.Puntos.size(); ++I)
		if (T.Puntos[I].X >= 3400000 && T.Puntos[I].X < 3600000)
		{
			bVisto = true;
			EXPECT_EQ(T.Puntos[I].Z, 40000);
			EXPECT_EQ(T.AlturasSobreSuelo[I], 40000.f);
			EXPECT_EQ(T.Peraltes[I], 0.f);
		}
		else
			EXPECT_EQ(T.Puntos[I].Z, 0); // on the ground: its own height, raised by the fit only
	EXPECT_TRUE(bVisto);
}

TEST(EquiparCeldaTest, CleanUpKeepsExitSignsAndJunctionsBelongToTheLowerBorder)
{
	const RedEnlazada Red = red_de_un_tramo({{2500000, Y}, {4500000, Y}});
	RedDeCelda L;
	L.Franjas.push_back({{{3000000, -1400000, 0}, {3100000, -1400000, 0}}, {{3000000, -1404000, 0}, {3100000, -1404000, 0}}, 0});
	for (auto [Tipo, X, YS] : {std::tuple{6, 3500000, int32_t(Y)}, {16, 3500000, int32_t(Y)}, {6, 3050000, -1402000},
	                           {16, 3050000, -1402000}, {6, 3500000, int32_t(Y) + 50000}})
	{
		SenalEnCelda S;
		S.Tipo = uint8_t(Tipo), S.X = X, S.Y = YS;
		L.Senales.push_back({S});
	}
	L.Hitos = {hito_de_prueba(3500000, int32_t(Y), 0, 1, 0), hito_de_prueba(3050000, -1402000, 0, 1, 0),
	           hito_de_prueba(3500000, int32_t(Y) + 50000, 0, 1, 0)};
	limpiar_senales_y_hitos(L, Red);
	ASSERT_EQ(L.Senales.size(), 3u); // both exit numbers and the one off the road
	EXPECT_EQ(L.Senales[0].Tipo, 16);
	EXPECT_EQ(L.Senales[1].Tipo, 16);
	EXPECT_EQ(L.Senales[2].Y, int32_t(Y) + 50000);
	ASSERT_EQ(L.Hitos.size(), 1u);
	EXPECT_EQ(L.Hitos[0].Y, int32_t(Y) + 50000);

	// A roundabout centred on the cell's lower border is this cell's; one on the upper border,
	// though its centre still has ground here, is the neighbour's.
	RedEnlazada Cruces = Red;
	for (double CX : {double(BordeX), double(BordeX + 1000000)})
	{
		CruceDeCalzadas C;
		C.Centro = {CX, Y};
		C.EsGlorieta = true, C.RadioInterior = 8000, C.RadioExterior = 16000;
		Cruces.Contornos.push_back(C);
	}
	const RedDeCelda R = equipar_celda(celda_vial_llana(), Cruces, {});
	ASSERT_EQ(R.Glorietas.size(), 1u);
	EXPECT_EQ(R.Glorietas[0].X, BordeX);
	RedEnlazada Dentro = Red;
	CruceDeCalzadas C;
	C.Centro = {BordeX + 500000.0, Y};
	C.Contorno = {{C.Centro.X + 5000, Y}, {C.Centro.X, Y + 5000}, {C.Centro.X - 5000, Y}};
	C.EsGlorieta = true, C.RadioInterior = 8000, C.RadioExterior = 16000, C.Carriles = 2;
	Dentro.Contornos.push_back(C);
	const RedDeCelda G = equipar_celda(celda_vial_llana(), Dentro, {});
	ASSERT_EQ(G.Glorietas.size(), 1u);
	EXPECT_EQ(G.Glorietas[0].Radio, 8000);
	EXPECT_EQ(G.Glorietas[0].Contorno.size(), 3u);
	EXPECT_EQ(G.Cruces.size(), 1u);
	EXPECT_FALSE(G.AreasPintadas.empty()); // the ring lines
}

TEST(TramosJuntoALaViaTest, WindowsOfTheRoadsideRuns)
{
	auto tramo = [](double Largo) {
		TramoEnCelda T;
		for (double S = 0; S <= Largo; S += 2000)
		{
			T.Puntos.push_back({int32_t(S), 0, 0});
			T.Direcciones.push_back({1, 0});
			T.Distancias.push_back(float(S));
		}
		T.Longitud = Largo;
		T.Seccion.Codigo = 2;
		return T;
	};
	struct Caso
	{
		double Largo;
		size_t Biondas, Medianas;
	};
	for (const Caso& C : {Caso{58000, 0, 1}, Caso{60000, 0, 1}, Caso{66000, 1, 1}, Caso{8000, 0, 0}, Caso{12000, 0, 0}, Caso{14000, 0, 1}})
	{
		std::vector<PolilineaMm> B, P, M;
		tramos_de_barrera_en_borde(B, tramo(C.Largo), 5000, {}, {}, {});
		tramos_de_pantalla(P, tramo(C.Largo), 5000, {}, {{0, 0, 1e9, "X"}});
		tramos_de_mediana(M, tramo(C.Largo), 0, {});
		EXPECT_EQ(B.size(), C.Biondas) << C.Largo;
		EXPECT_EQ(P.size(), C.Biondas) << C.Largo;
		EXPECT_EQ(M.size(), C.Medianas) << C.Largo;
	}
	// The offset lies towards (-dy, dx); a town splits an ordinary road's guardrail, not a motorway's.
	std::vector<PolilineaMm> B;
	TramoEnCelda T = tramo(400000);
	tramos_de_barrera_en_borde(B, T, 5000, {}, {{200000, 0, 20000, "P"}}, {});
	ASSERT_EQ(B.size(), 2u);
	EXPECT_EQ(B[0][0].Y, 5000);
	T.Seccion.Codigo = 9;
	B.clear();
	tramos_de_barrera_en_borde(B, T, 5000, {}, {{200000, 0, 20000, "P"}}, {});
	EXPECT_EQ(B.size(), 1u);
	// Curve guardrails stand on the outer side only.
	std::vector<int8_t> Lados(T.Puntos.size(), 1);
	std::vector<PolilineaMm> Fuera, Dentro;
	tramos_de_barrera_en_curva(Fuera, T, -5000, {}, Lados);
	tramos_de_barrera_en_curva(Dentro, T, 5000, {}, Lados);
	EXPECT_EQ(Fuera.size(), 1u);
	EXPECT_TRUE(Dentro.empty());
	std::vector<PolilineaMm> Cortos{{}, {{1, 1, 1}}, {{1, 1, 1}, {2, 2, 2}}};
	EXPECT_EQ(quitar_tramos_cortos(Cortos), 2);
	EXPECT_EQ(Cortos.size(), 1u);
}

TEST(MirarTest, TheSignAndPieceTheCommandsChoose)
{
	TArray<SenalColocada> Senales;
	for (int32 I = 0; I < 12; ++I)
		Senales.Add({FVector(1000.0 * I, 0, 0), FVector(0, 1, 0), FString(I < 6 ? "1 A B" : I < 11 ? "12 C D" : "6 E F")});
	auto elegir = [&](std::initializer_list<const char*> Args, FVector Peon = FVector(0, 0, 0)) {
		TArray<FString> A;
		for (const char* S : Args) A.Add(FString(S));
		return mulvo::consola::ElegirSenalVial(Senales, A, Peon);
	};
	EXPECT_EQ(elegir({"40"}), 11);
	EXPECT_EQ(elegir({"-3"}), 0);
	EXPECT_EQ(elegir({}), 0);
	EXPECT_EQ(elegir({"tR"}), 0);
	EXPECT_EQ(elegir({"t6"}), 11);
	EXPECT_EQ(elegir({"t1"}, FVector(9000, 0, 0)), 5); // the nearest of kind 1, not of 12
	EXPECT_EQ(elegir({"T12"}, FVector(9000, 0, 0)), 9);
	EXPECT_EQ(mulvo::consola::ElegirSenalVial({}, {}, FVector(0, 0, 0)), -1);
	const FVector Camara = mulvo::consola::CamaraFrenteASenal(Senales[0], 1500, 300);
	EXPECT_DOUBLE_EQ(Camara.X, 300);
	EXPECT_DOUBLE_EQ(Camara.Y, 1500);
	EXPECT_DOUBLE_EQ(Camara.Z, 170);

	for (auto [Palabra, Tipo] : {std::pair{"hito", 0}, {"AREA", 17}, {"Salida", 16}, {"bionda", 1}, {"cualquiera", 1}, {"torre", 12}})
		EXPECT_EQ(mulvo::consola::TipoDePiezaPorPalabra(FString(Palabra)), Tipo) << Palabra;
	const FVector P = mulvo::consola::CamaraFrenteAPieza({{100, 200, 300}, {2, 0, 5}}, 300, 90);
	EXPECT_NEAR(P.X, 100, 1e-9);
	EXPECT_NEAR(P.Y, 500, 1e-9);
	EXPECT_DOUBLE_EQ(P.Z, 440);
}
