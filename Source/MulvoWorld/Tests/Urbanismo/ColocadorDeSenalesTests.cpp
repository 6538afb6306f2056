// The sign pass of a cell: where a sign may stand, which way it faces, curve warnings,
// repeaters and kilometre posts, and the road's designation.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/equipar_celda.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using mulvo::escena::prueba::Eje;

namespace
{
	constexpr double Y = -1500000;

	std::vector<SenalEnCelda> senales(const RedDeCelda& R, uint8_t Tipo)
	{
		std::vector<SenalEnCelda> S;
		for (const SenalEnCelda& Q : R.Senales)
			if (Q.Tipo == Tipo) S.push_back(Q);
		return S;
	}

	// A placement context over one piece of the given input, in the flat cell (3, -2).
	struct Colocacion
	{
		MallaCelda Malla = celda_vial_llana();
		RedEnlazada Entrada;
		std::vector<ZonaUrbana> Zonas;
		RedDeCelda Salida;
		CeldaAVestir Celda{Malla, Entrada, Zonas, 1996, double(BordeX), double(BordeY), 1000000.0, 0, 0};
		ColocadorDeSenales C{Celda, Salida};

		explicit Colocacion(RedEnlazada R, std::vector<ZonaUrbana> Z = {}) : Entrada(std::move(R)), Zonas(std::move(Z))
		{
			C.Tramo = &Entrada.Tramos[0], C.Eje = &Entrada.Ejes[0];
			C.Seccion = seccion_del_eje(*C.Eje);
			C.Longitud = longitud_de_traza(*C.Tramo);
		}
	};
}

TEST(ColocadorDeSenalesTest, SignsStandRightOfTravelFacingItAndPathsGetNone)
{
	const RedDeCelda R = equipar_celda(celda_vial_llana(), red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 1, 91)}}), {});
	ASSERT_FALSE(R.Senales.empty());
	size_t Mas = 0, Menos = 0;
	for (const SenalEnCelda& S : R.Senales)
	{
		if (S.Tipo == 8) continue; // kilometre posts stand on the right of +1 only
		// Along +x the right-hand side is +y: the sign faces back along -x.
		EXPECT_EQ(S.Y > Y, S.DirX < 0) << int(S.Tipo) << " " << S.X;
		EXPECT_NEAR(std::abs(S.Y - Y), 3500 + 2500 + 1500, 1);
		EXPECT_TRUE(S.Grande == 0); // a single-carriageway national road has small plates
		(S.Y > Y ? Mas : Menos) += 1;
	}
	EXPECT_GT(Mas, 0u);
	EXPECT_GT(Menos, 0u);
	const RedDeCelda Pista = equipar_celda(celda_vial_llana(), red_sintetica({{Eje(2000000, int64_t(Y), 5000000, int64_t(Y), 4, 92)}}), {});
	EXPECT_TRUE(Pista.Senales.empty());
}

TEST(ColocadorDeSenalesTest, WhereASignMayStand)
{
	// A national road along +y: the right of travel is -x, 7.5 m from the axis to the foot.
	const auto vertical = [](double X) { return red_sintetica({{Eje(int64_t(X), -1900000, int64_t(X), -1000000, 1, 93)}}); };
	const double O = 3500 + 2500 + 1500;
	struct Caso
	{
		const char* Que;
		double EjeX, Distancia;
		bool bPuesta;
	};
	for (const Caso& K : {Caso{"foot on the lower border", BordeX + O, 100000, true}, Caso{"foot on the upper border", BordeX + 1000000 + O, 100000, false},
	                      Caso{"at the piece's length", BordeX + 500000, 900000, true}, Caso{"negative", BordeX + 500000, -1, false},
	                      Caso{"past the length", BordeX + 500000, 900001, false}})
	{
		Colocacion P(vertical(K.EjeX));
		P.C.Colocar(0, "100", K.Distancia, 1);
		EXPECT_EQ(P.Salida.Senales.size(), K.bPuesta ? 1u : 0u) << K.Que;
	}
	// On a town's radius is outside it; inside it only without the exclusion test.
	const double X = BordeX + 500000;
	Colocacion Borde(vertical(X), {{X - O - 300000, -1800000, 300000, "A"}});
	Borde.C.Colocar(0, "100", 100000, 1);
	EXPECT_EQ(Borde.Salida.Senales.size(), 1u);
	Colocacion Dentro(vertical(X), {{X - O - 299999, -1800000, 300000, "A"}});
	Dentro.C.Colocar(0, "100", 100000, 1);
	EXPECT_TRUE(Dentro.Salida.Senales.empty());
	Dentro.C.Colocar(0, "100", 100000, 1, false, true);
	EXPECT_EQ(Dentro.Salida.Senales.size(), 1u);
	// Not on a bridge, in a tunnel or off the ground.
	for (TerrenoDeVia Via : {TerrenoDeVia::Puente, TerrenoDeVia::Tunel})
	{
		Colocacion Sobre(vertical(X));
		for (MuestraDeTerreno& S : Sobre.Malla.Muestras) S.Via = Via;
		Sobre.C.Colocar(0, "100", 100000, 1);
		EXPECT_TRUE(Sobre.Salida.Senales.empty()) << int(Via);
	}
	Colocacion SinSuelo(vertical(X));
	SinSuelo.Malla.Muestras.clear();
	SinSuelo.C.Colocar(0, "100", 100000, 1);
	EXPECT_TRUE(SinSuelo.Salida.Senales.empty());
}

TEST(ColocadorDeSenalesTest, CurveWarnings)
{
	// National road, 100 km/h: the limit radius is 100^2 x 21.87... mm.
	const double Limite = 100.0 * 100.0 * 21.872265966754156;
	struct Caso
	{
		double Giro, Radio, MedioArco, Largo;
		int Tipo;     // 0 for none
		double Donde; // distance from the start
	};
	for (const Caso& K : {Caso{0.5, Limite, 50000, 900000, 0, 0}, Caso{0.26, 100000, 50000, 900000, 0, 0}, Caso{0.5, 0, 50000, 900000, 0, 0},
	                      Caso{0.5, 100000, 50000, 900000, 1, 700000}, Caso{-0.5, 100000, 50000, 900000, 2, 700000},
	                      Caso{0.5, 100000, 200000, 400000, 1, 120000}})
	{
		RedEnlazada R = red_sintetica({{Eje(BordeX + 50000, int64_t(Y), BordeX + 50000 + int64_t(K.Largo), int64_t(Y), 1, 94)}});
		R.Tramos[0].Fin.Giro = K.Giro, R.Tramos[0].Fin.Radio = K.Radio, R.Tramos[0].Fin.MedioArco = K.MedioArco;
		Colocacion P(std::move(R));
		P.C.AvisoDeCurva(1);
		P.C.AvisoDeCurva(-1); // the start's block is plain: nothing that way
		if (K.Tipo == 0)
		{
			EXPECT_TRUE(P.Salida.Senales.empty()) << K.Giro << " " << K.Radio;
			continue;
		}
		ASSERT_EQ(P.Salida.Senales.size(), 1u) << K.Giro << " " << K.Radio;
		EXPECT_EQ(P.Salida.Senales[0].Tipo, K.Tipo);
		EXPECT_NEAR(P.Salida.Senales[0].X, BordeX + 50000 + K.Donde, 1);
	}
}

TEST(ColocadorDeSenalesTest, DesignationsByClassRouteAndProvince)
{
	EjeVia A = Eje(0, 0, 1000, 0, 0, 1000);
	EXPECT_EQ(designacion_de_via(A), (DesignacionDeVia{"A-" + std::to_string(1000 % 76 + 1), 0}));
	A.IdDeCarretera = 7;
	EXPECT_EQ(designacion_de_via(A).Texto, "A-8");
	EXPECT_EQ(designacion_de_via(Eje(0, 0, 1000, 0, 0, 5, 1)).Texto, "AP-6");
	EXPECT_EQ(designacion_de_via(Eje(0, 0, 1000, 0, 1, 5)), (DesignacionDeVia{"N-105", 1}));
	// Province from the key when unset: (key >> 8) mod 40; 38 is Madrid, community prefix "M".
	EjeVia Comarcal = Eje(0, 0, 1000, 0, 2, uint64_t(38) << 8);
	EXPECT_EQ(designacion_de_via(Comarcal).Texto, "M-" + std::to_string((uint64_t(38) << 8) % 220 + 4000));
	EXPECT_EQ(prefijo_autonomico(Comarcal), "M");
	Comarcal.Provincia = 0; // Toledo, Castilla-La Mancha
	EXPECT_EQ(prefijo_autonomico(Comarcal), "CM");
	EXPECT_EQ(designacion_de_via(Comarcal).Color, 2);
	for (int64_t Clase : {4, 6}) EXPECT_EQ(designacion_de_via(Eje(0, 0, 1000, 0, Clase, 5)), (DesignacionDeVia{"", 3})) << Clase;
}

TEST(ColocadorDeSenalesTest, RepeatersNeedRoomAndKilometrePostsStandOnceOnTheRight)
{
	struct Caso
	{
		double Largo;
		bool bGlorietaDetras;
		size_t Limites; // speed-limit signs of direction +1
	};
	for (const Caso& K : {Caso{700000, false, 0}, Caso{701000, false, 1}, Caso{550000, true, 0}, Caso{551000, true, 1}})
	{
		RedEnlazada R = red_sintetica({{Eje(BordeX + 100000, int64_t(Y), BordeX + 100000 + int64_t(K.Largo), int64_t(Y), 1, 95)}});
		R.Tramos[0].Inicio.EntraEnGlorieta = K.bGlorietaDetras;
		Colocacion P(std::move(R));
		P.C.SenalesDeRecordatorio(1);
		EXPECT_EQ(senales(P.Salida, 0).size(), K.Limites) << K.Largo;
	}

	// Kilometre points rising along the piece: one post per whole kilometre, right of +1.
	EjeVia E = Eje(BordeX + 100000, int64_t(Y), BordeX + 900000, int64_t(Y), 1, 96);
	E.IdDeCarretera = 12, E.PkInicial = 10500, E.PkFinal = 11300 + 2000;
	RedDeCelda R = equipar_celda(celda_vial_llana(), red_sintetica({{E}}), {});
	const std::vector<SenalEnCelda> Hitos = senales(R, 8);
	ASSERT_EQ(Hitos.size(), 3u); // 11, 12 and 13
	EXPECT_EQ(Hitos[0].Texto, "11");
	EXPECT_EQ(Hitos[0].Texto2, "N-112");
	for (const SenalEnCelda& H : Hitos) EXPECT_GT(H.Y, Y);
	std::swap(E.PkInicial, E.PkFinal);
	EXPECT_TRUE(senales(equipar_celda(celda_vial_llana(), red_sintetica({{E}}), {}), 8).empty());
}
