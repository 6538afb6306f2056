// The sign pass of a cell: where a sign may stand, which way it faces, curve warnings,
// repeaters and kilometre posts, and the road's designation.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/equipar_celda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using mulvo::escena::prueba::Eje;

namespace
{
	constexpr double Y = -1500000;

	std::vector<SenalVial> senales(const RedDeCelda& R, uint8_t Tipo)
	{
		std::vector<SenalVial> S;
		for (const SenalVial& Q : R.Senales)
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
	const std::vector<SenalVial> Hitos = senales(R, 8);
	ASSERT_EQ(Hitos.size(), 3u); // 11, 12 and 13
	EXPECT_EQ(Hitos[0].Texto, "11");
	EXPECT_EQ(Hitos[0].Texto2, "N-112");
	for (const SenalEnCelda& H : Hitos) EXPECT_GT(H.Y, Y);
	std::swap(E.PkInicial, E.PkFinal);
	EXPECT_TRUE(senales(equipar_celda(celda_vial_llana(), red_sintetica({{E}}), {}), 8).empty());
}

TEST(ColocadorDeSenalesTest, DistanceTextsAndMainTownsOfARoute)
{
	for (const auto& [M, Km, Placa] : {std::tuple{3000.0, "3,0", "3 km"}, {3001.0, "3", "3 km"}, {40.0, "0,1", "500 m"}, {1500.0, "1,5", "1500 m"},
	                                   {2999.0, "3,0", "3000 m"}, {999.0, "1,0", "1000 m"}})
	{
		EXPECT_EQ(distancia_en_km(M), Km) << M;
		EXPECT_EQ(distancia_de_placa(M), Placa) << M;
	}
	const auto nombres = [](const std::vector<PoblacionDeRuta>& P) {
		std::vector<std::string> N;
		for (const PoblacionDeRuta& Q : P) N.push_back(Q.Nombre);
		return N;
	};
	EXPECT_EQ(nombres(principales_de_ruta({{"A", 0, 1}, {"B", 2, 2}, {"C", 3, 3}}, 2)), (std::vector<std::string>{"A", "C"}));
	EXPECT_EQ(nombres(principales_de_ruta({{"A", 3, 1}, {"B", 3, 2}}, 2)), (std::vector<std::string>{"A"}));
	EXPECT_TRUE(principales_de_ruta({{"A", 3, 1}}, 0).empty());
	EXPECT_EQ(placa_de_carretera(Eje(0, 0, 1000, 0, 0, 1000)).Color, 0);
	EXPECT_EQ(placa_de_carretera(Eje(0, 0, 1000, 0, 2, 1000)).Color, 2);
	EXPECT_EQ(placa_de_carretera(Eje(0, 0, 1000, 0, 1, 1000)).Color, 1);
}

namespace
{
	constexpr double Jx = BordeX + 960000.0; // the junction of the roundabout tests

	// A national road of length L ending at J, and three roads leaving J: ahead (east) and
	// the two sides, each 400 m long, with a town at each far end when asked.
	RedEnlazada cruce(double L, double GiroDelFrente = 0)
	{
		const double CX = std::cos(GiroDelFrente), CY = std::sin(GiroDelFrente);
		RedEnlazada R = red_sintetica({{Eje(int64_t(Jx - L), int64_t(Y), int64_t(Jx), int64_t(Y), 1, 101)},
		                               {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx + 400000 * CX), int64_t(Y + 400000 * CY), 2, 102)},
		                               {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx), int64_t(Y) + 400000, 2, 103)},
		                               {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx), int64_t(Y) - 400000, 2, 104)}});
		R.Tramos[0].Fin.EnCruce = R.Tramos[0].Fin.EntraEnGlorieta = R.Tramos[0].Fin.Cede = true;
		return R;
	}
	std::vector<ZonaUrbana> pueblos_del_cruce(double GiroDelFrente = 0)
	{
		return {{Jx + 400000 * std::cos(GiroDelFrente), Y + 400000 * std::sin(GiroDelFrente), 50000, "VILLA DEL FRENTE"},
		        {Jx, Y + 400000, 50000, "NORTE"},
		        {Jx, Y - 400000, 50000, "SUR"}};
	}
}

TEST(ColocadorDeSenalesTest, JunctionSlotsAndTheRoadsLeavingAPoint)
{
	// Going east into J: straight on, left is -y and right +y (the right of +x is +y).
	Colocacion P(cruce(2000000), pueblos_del_cruce());
	const std::array<DestinoDeCruce, 3> S = P.C.DestinosEnCruce({Jx, Y}, {1, 0}, 0);
	EXPECT_EQ(S[0].Nombre, "VILLA DEL FRENTE");
	EXPECT_EQ(S[1].Nombre, "SUR");
	EXPECT_EQ(S[2].Nombre, "NORTE");
	EXPECT_NEAR(S[0].Distancia, 400, 1e-6);
	// 45 degrees still counts as straight on, 46 does not.
	for (const auto& [Grados, Hueco] : {std::pair{45.0, 0}, {-46.0, 1}})
	{
		const double G = Grados * std::numbers::pi / 180;
		Colocacion Q(cruce(2000000, G), pueblos_del_cruce(G));
		EXPECT_EQ(Q.C.DestinosEnCruce({Jx, Y}, {1, 0}, 0)[size_t(Hueco)].Nombre, "VILLA DEL FRENTE") << Grados;
	}
	// Two roads to one town fill one slot.
	std::vector<ZonaUrbana> Uno{{Jx + 400000, Y + 200000, 50000, "UNICO"}};
	Colocacion Dos(cruce(2000000), Uno);
	const std::array<DestinoDeCruce, 3> D = Dos.C.DestinosEnCruce({Jx, Y}, {1, 0}, 0);
	EXPECT_EQ(std::count_if(D.begin(), D.end(), [](const DestinoDeCruce& H) { return H.Presente; }), 1);
	// Exactly 2 m from an axis end is not at it; the axis then passes the point only within 2 m.
	EXPECT_EQ(P.C.RamasEnCruce({Jx - 2000, Y}).size(), 2u); // the piece's own road passes by it
	EXPECT_EQ(P.C.RamasEnCruce({Jx, Y}).size(), 4u);
}

TEST(ColocadorDeSenalesTest, RoundaboutPanelsBeforeTheRoundabout)
{
	struct Caso
	{
		const char* Que;
		double L;
		double RadioDelPueblo; // a town around J, 0 for none
		double Esquema;        // distance before J of the diagram panel, -1 for none
		bool bCorto;
	};
	for (const Caso& K : {Caso{"2 km", 2000000, 0, 250000, false}, Caso{"town edge 600 m before", 2000000, 600001, 900000, false},
	                      Caso{"too near the entry", 1100000, 600001, -1, false}, Caso{"900 m", 900000, 0, 250000, false},
	                      Caso{"899.999 m", 899999, 0, -1, true}})
	{
		std::vector<ZonaUrbana> Z = pueblos_del_cruce();
		if (K.RadioDelPueblo > 0) Z.push_back({Jx, Y + 1, K.RadioDelPueblo, "PLAZA"});
		RedEnlazada R = cruce(K.L);
		if (K.L > 0 && K.RadioDelPueblo > 0) Z.erase(Z.begin(), Z.begin() + 3); // only the town at J
		Colocacion P(std::move(R), Z);
		P.C.Preaviso(1);
		P.C.PreavisoCorto(1);
		const std::vector<SenalVial> Esquemas = senales(P.Salida, 39), Cortos = senales(P.Salida, 12);
		if (K.Esquema < 0)
			EXPECT_TRUE(Esquemas.empty()) << K.Que;
		else
		{
			ASSERT_EQ(Esquemas.size(), 1u) << K.Que;
			EXPECT_NEAR(Esquemas[0].X, Jx - K.Esquema, 1) << K.Que;
			EXPECT_EQ(Esquemas[0].Texto.rfind("CARTEL|", 0), 0u) << K.Que;
		}
		EXPECT_EQ(Cortos.size(), K.bCorto ? 1u : 0u) << K.Que;
		EXPECT_EQ(P.Salida.Reservado[0], K.bCorto ? 1 : 0) << K.Que;
	}
	// With no town anywhere the short panel has nothing to say: neither placed nor counted.
	Colocacion Vacio(cruce(500000));
	Vacio.C.PreavisoCorto(1);
	EXPECT_TRUE(Vacio.Salida.Senales.empty());
	EXPECT_EQ(Vacio.Salida.Reservado[0], 0);
	// Confirmation panels need 1.2 km.
	for (const auto& [L, N] : {std::pair{1199000.0, 0u}, {1300000.0, 1u}})
	{
		RedEnlazada R = cruce(L);
		R.Tramos[0].Inicio.EntraEnGlorieta = true;
		Colocacion P(std::move(R), pueblos_del_cruce());
		P.C.SenalDeConfirmacion(1);
		EXPECT_EQ(senales(P.Salida, 11).size(), N) << L;
	}
}

TEST(ColocadorDeSenalesTest, PrioritySignsAndApproachMarkings)
{
	struct Caso
	{
		double L;
		bool bMediana;
		size_t Aviso;  // kind 14 at 150 m
		bool bIsleta;
	};
	for (const Caso& K : {Caso{450000, false, 0, true}, Caso{451000, false, 1, true}, Caso{90000, false, 0, false}, Caso{600000, true, 1, false}})
	{
		RedEnlazada R = cruce(K.L);
		if (K.bMediana) R.Ejes[0] = Eje(int64_t(Jx - K.L), int64_t(Y), int64_t(Jx), int64_t(Y), 1, 101, 0, true);
		Colocacion P(std::move(R));
		P.C.SenalesDeGlorieta(1);
		EXPECT_EQ(senales(P.Salida, 14).size(), K.Aviso) << K.L;
		EXPECT_EQ(senales(P.Salida, 13).size(), 1u) << K.L;
		EXPECT_EQ(senales(P.Salida, 5).size(), 1u) << K.L;
		// The island's 24 edge stripes and its bar come before the dashes and the triangle.
		EXPECT_EQ(P.Salida.AreasPintadas.size() > 25, K.bIsleta) << K.L;
		for (const PolilineaMm& M : P.Salida.AreasPintadas) EXPECT_FALSE(M.empty());
	}
	// A STOP arm: the STOP sign in place of the yield sign, one solid line and no triangle.
	{
		RedEnlazada R = cruce(90000);
		R.Tramos[0].Fin.Pare = true;
		Colocacion P(std::move(R));
		P.C.SenalesDeGlorieta(1);
		EXPECT_EQ(senales(P.Salida, 6).size(), 1u);
		EXPECT_TRUE(senales(P.Salida, 5).empty());
		EXPECT_EQ(P.Salida.AreasPintadas.size(), 1u);
	}
	// A two-lane through arm whose exits are straight on and right: straight and right in the
	// outer lane (shaft, head and the right branch's two pieces), straight in the inner one, two rows.
	RedEnlazada Pasante = red_sintetica({{Eje(int64_t(Jx) - 600000, int64_t(Y), int64_t(Jx), int64_t(Y), 1, 131, 0, true)},
	                                     {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx) + 400000, int64_t(Y), 1, 132, 0, true)},
	                                     {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx), int64_t(Y) + 400000, 2, 133)}});
	Pasante.Tramos[0].Fin.EnCruce = Pasante.Tramos[0].Fin.GlorietaConPaso = true;
	Colocacion Flechas(std::move(Pasante));
	Flechas.C.SenalesDeGlorieta(1);
	EXPECT_EQ(Flechas.Salida.AreasPintadas.size(), 2u * (4u + 2u));
	EXPECT_EQ(senales(Flechas.Salida, 14).size(), 1u); // the 200 m warning of a through arm
	EXPECT_TRUE(senales(Flechas.Salida, 5).empty());

	// A marking on a bridge is dropped whole.
	Colocacion Puente(cruce(600000));
	for (MuestraDeTerreno& S : Puente.Malla.Muestras) S.Via = TerrenoDeVia::Puente;
	Puente.C.PintarMarca({{Jx - 10000, Y}, {Jx - 9000, Y}, {Jx - 9000, Y + 500}});
	EXPECT_TRUE(Puente.Salida.AreasPintadas.empty());
	Colocacion Fuera(cruce(600000));
	Fuera.C.PintarMarca({{double(BordeX) - 1, Y}, {Jx, Y}, {Jx, Y + 500}});
	EXPECT_TRUE(Fuera.Salida.AreasPintadas.empty());
}

TEST(ColocadorDeSenalesTest, OvertakingEndOfDividedRoadAndServiceAreas)
{
	// Overtaking closes before a roundabout and reopens after one, on single carriageways of 900 m.
	for (const auto& [L, bDoble, N] : {std::tuple{900000.0, false, 1u}, {899000.0, false, 0u}, {900000.0, true, 0u}})
	{
		RedEnlazada R = cruce(L);
		if (bDoble) R.Ejes[0] = Eje(int64_t(Jx - L), int64_t(Y), int64_t(Jx), int64_t(Y), 1, 101, 0, true);
		R.Tramos[0].Inicio.EntraEnGlorieta = true;
		Colocacion P(std::move(R));
		P.C.SenalesDeAdelantamiento(1);
		EXPECT_EQ(senales(P.Salida, 29).size(), N) << L;
		EXPECT_EQ(senales(P.Salida, 30).size(), N) << L;
	}
	// A motorway that goes on as a single carriageway: both signs, 300 m and 150 m before.
	RedEnlazada Fin = red_sintetica({{Eje(int64_t(Jx) - 2000000, int64_t(Y), int64_t(Jx), int64_t(Y), 0, 111)},
	                                 {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx) + 1000000, int64_t(Y) + 100000, 1, 112)}});
	Colocacion P(std::move(Fin));
	P.C.SenalesDeFinDeCalzadaDoble(1);
	ASSERT_EQ(senales(P.Salida, 35).size(), 1u);
	ASSERT_EQ(senales(P.Salida, 34).size(), 1u);
	EXPECT_NEAR(senales(P.Salida, 35)[0].X, Jx - 300000, 1);
	EXPECT_NEAR(senales(P.Salida, 34)[0].X, Jx - 150000, 1);
	// Turning off at 35 degrees is not going on.
	RedEnlazada Gira = red_sintetica({{Eje(int64_t(Jx) - 2000000, int64_t(Y), int64_t(Jx), int64_t(Y), 0, 111)},
	                                  {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx) + 819152, int64_t(Y) + 573576, 1, 112)}});
	Colocacion G(std::move(Gira));
	G.C.SenalesDeFinDeCalzadaDoble(1);
	EXPECT_TRUE(G.Salida.Senales.empty());

	// Service-area panels: three, the last with the exit arrow and no distance; wording by year.
	for (const auto& [Anio, Comida, bRecarga] : {std::tuple{1994, "Restaurante", false}, {1995, "Cafetería", false}, {2012, "Cafetería", true}})
	{
		// Its point R 1,020 m into the cell's road: the three panels 1,000 m, 500 m and 40 m before it.
		RedEnlazada R = red_sintetica({{Eje(int64_t(BordeX) - 1000000, int64_t(Y), int64_t(BordeX) + 1100000, int64_t(Y), 0, 121)}});
		AreaDeServicio A;
		A.Eje = 121, A.Lado = 1, A.X = BordeX + 1020000 + 620000, A.Y = Y;
		R.Areas.push_back(A);
		AreaDeServicio Lejos = A;
		Lejos.Y += 1001; // its point R stands more than 1 m off the piece
		R.Areas.push_back(Lejos);
		Colocacion Q(std::move(R));
		Q.Celda.Anio = Anio;
		Q.C.SenalesDeAreaDeServicio(1);
		const std::vector<SenalVial> Paneles = senales(Q.Salida, 43);
		ASSERT_EQ(Paneles.size(), 3u) << Anio;
		EXPECT_EQ(Q.Salida.Reservado[4], 1);
		EXPECT_NE(Paneles[0].Texto.find("1000 m"), std::string::npos);
		EXPECT_NE(Paneles[0].Texto.find(Comida), std::string::npos) << Anio;
		EXPECT_EQ(Paneles[0].Texto.find("Recarga eléctrica") != std::string::npos, bRecarga) << Anio;
		EXPECT_EQ(Paneles[2].Texto.find(" m|"), std::string::npos);
		EXPECT_EQ(Paneles[2].Texto, Q.C.PanelDeAreaDeServicio(""));
	}
}

TEST(ColocadorDeSenalesTest, ALinkRoadSignsOnlyItsRoundaboutAndOnlyGoingAlongIt)
{
	RedEnlazada R = red_sintetica({{Eje(int64_t(Jx) - 600000, int64_t(Y), int64_t(Jx), int64_t(Y), 6, 141)}});
	R.Tramos[0].Fin.EnCruce = R.Tramos[0].Fin.EntraEnGlorieta = R.Tramos[0].Fin.Cede = true;
	R.Tramos[0].Inicio = R.Tramos[0].Fin; // a roundabout at both ends: only the one ahead of +1 is signed
	Colocacion P(std::move(R));
	P.C.SenalizarTramo(P.Entrada.Tramos[0], P.Entrada.Ejes[0]);
	ASSERT_FALSE(P.Salida.Senales.empty());
	for (const SenalEnCelda& S : P.Salida.Senales)
	{
		EXPECT_TRUE(S.Tipo == 5 || S.Tipo == 13 || S.Tipo == 14) << int(S.Tipo);
		EXPECT_LT(S.DirX, 0); // facing traffic going +x
	}
}
