// Motorway exits, splits and toll approaches: which signs a piece ending at an interchange or
// holding a toll plaza gets, where they stand, and what their panels say.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/rotulacion_de_destinos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using mulvo::escena::prueba::Eje;

namespace
{
	constexpr double Y = -1500000;

	// The geometry of a case, with the junction (or the toll piece's end) at x = Jx.
	struct Caso
	{
		double Largo = 2000000;          // the motorway piece ending at the junction
		std::vector<PiezaDePrueba> Ramas; // built with the junction at Jx
		std::vector<ZonaUrbana> Pueblos;
		uint8_t Variante = 0;
		int32_t Carriles = 0; // 0 keeps the section's lanes
		bool Elevada = false; // the motorway rises over the crossing road at the junction
		int32_t Anio = 1996;
	};

	using Geometria = std::function<Caso(double Jx)>;

	// Runs one direction's exit and toll decisions of the piece in four cells' worth of shifted
	// copies, so that the whole approach (2.5 km before the junction to 1.5 km after it) falls in
	// the one test cell once; signs come back with x measured from the junction.
	struct Paso
	{
		std::vector<SenalEnCelda> Senales;
		int32_t Bifurcaciones = 0;
	};

	Paso senalizar(const Geometria& G)
	{
		Paso R;
		for (const double Desplazamiento : {2500000.0, 1500000.0, 500000.0, -500000.0})
		{
			const double Jx = BordeX + Desplazamiento;
			const Caso K = G(Jx);
			std::vector<PiezaDePrueba> Piezas{{Eje(int64_t(Jx - K.Largo), int64_t(Y), int64_t(Jx), int64_t(Y), 0, 301, K.Variante)}};
			Piezas.insert(Piezas.end(), K.Ramas.begin(), K.Ramas.end());
			RedEnlazada Red = red_sintetica(Piezas);
			Red.Ejes[0].PkInicial = 40000, Red.Ejes[0].PkFinal = 40000 + int64_t(K.Largo / 1000);
			Red.Tramos[0].Fin.DistintoNivel = true;
			Red.Tramos[0].Fin.PuntoDeCruce = K.Elevada ? PuntoPlano{Jx, Y} : PuntoPlano{Jx + 1e8, Y};
			const MallaCelda Malla = celda_vial_llana();
			RedDeCelda Salida;
			CeldaAVestir Celda{Malla, Red, K.Pueblos, K.Anio, double(BordeX), double(BordeY), 1000000.0, 0, 0};
			ColocadorDeSenales C{Celda, Salida};
			C.Tramo = &Red.Tramos[0], C.Eje = &Red.Ejes[0];
			C.Seccion = seccion_del_eje(*C.Eje);
			if (K.Carriles) C.Seccion.Carriles = K.Carriles;
			C.Longitud = longitud_de_traza(*C.Tramo);
			C.Designacion = designacion_de_via(*C.Eje).Texto;
			C.SenalesDeSalida(1);
			C.SenalesDePeaje(1);
			for (SenalEnCelda S : Salida.Senales)
			{
				S.X = int32_t(std::llround(S.X - Jx));
				R.Senales.push_back(std::move(S));
			}
			R.Bifurcaciones += Salida.Reservado[2];
		}
		return R;
	}

	// A road leaving the junction at Grados (positive to the right of travel), 600 m long.
	PiezaDePrueba rama(double Jx, double Grados, int64_t Clase, uint64_t Clave)
	{
		const double A = Grados * 3.14159265358979323846 / 180.0;
		return {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx + 600000 * std::cos(A)), int64_t(Y + 600000 * std::sin(A)), Clase, Clave)};
	}
	ZonaUrbana pueblo_al_final(double Jx, double Grados, const char* Nombre)
	{
		const double A = Grados * 3.14159265358979323846 / 180.0;
		return {Jx + 600000 * std::cos(A), Y + 600000 * std::sin(A), 50000, Nombre};
	}
	// The motorway going on ahead past the junction.
	PiezaDePrueba sigue(double Jx) { return {Eje(int64_t(Jx), int64_t(Y), int64_t(Jx) + 3000000, int64_t(Y), 0, 302)}; }

	// Kind -> the distances before the junction (metres, rounded) where signs of it stand.
	std::multimap<int, int> donde(const Paso& P)
	{
		std::multimap<int, int> M;
		for (const SenalEnCelda& S : P.Senales) M.emplace(int(S.Tipo), int(std::lround(-S.X / 1000.0)));
		return M;
	}
	size_t cuantas(const std::multimap<int, int>& M, int Tipo, int Metros)
	{
		size_t N = 0;
		for (auto [I, F] = M.equal_range(Tipo); I != F; ++I) N += I->second == Metros;
		return N;
	}
	const SenalEnCelda* primera(const Paso& P, int Tipo, int Metros)
	{
		for (const SenalEnCelda& S : P.Senales)
			if (S.Tipo == Tipo && std::lround(-S.X / 1000.0) == Metros) return &S;
		return nullptr;
	}
}

TEST(SenalesDeSalidaTest, TheExitSequenceByPieceLengthBranchAndSide)
{
	// An exit: the 1 km cantilever at 1,350 m before the junction, gantries (beam 38 with the exit
	// panel hung beside it) at 850 m and 555 m, the gore sign 314 m before.
	struct Fila
	{
		const char* Que;
		double Largo, Grados;
		int64_t ClaseDeRama;
		bool b1Km, b500, bSalida, bIsleta, bCarriles;
	};
	for (const Fila& F : {Fila{"a national road to the right", 2000000, 40, 1, true, true, true, true, false},
	                      Fila{"1,349 m", 1349000, 40, 1, false, true, true, true, false},
	                      Fila{"849 m", 849000, 40, 1, false, false, true, true, false},
	                      Fila{"554 m", 554000, 40, 1, false, false, false, true, false},
	                      Fila{"313 m: the gore would stand behind the start", 313000, 40, 1, false, false, false, false, false},
	                      Fila{"a motorway leaving to the left", 2000000, -40, 0, false, false, false, false, false},
	                      Fila{"a motorway to the right at dot 0.34 is an exit", 2000000, 70.2, 0, true, true, true, true, false},
	                      Fila{"a motorway to the right at 40 degrees is a split", 2000000, 40, 0, false, false, false, true, true}})
	{
		const Paso P = senalizar([&](double Jx) {
			Caso K;
			K.Largo = F.Largo;
			K.Ramas = {sigue(Jx), rama(Jx, F.Grados, F.ClaseDeRama, 303)};
			K.Pueblos = {pueblo_al_final(Jx, F.Grados, "VILLAMAYOR")};
			return K;
		});
		const std::multimap<int, int> M = donde(P);
		const bool bDividida = !F.bCarriles;
		if (bDividida)
		{
			EXPECT_EQ(cuantas(M, 15, 1350), F.b1Km ? 1u : 0u) << F.Que;
			EXPECT_EQ(cuantas(M, 38, 850) + cuantas(M, 15, 850), F.b500 ? 2u : 0u) << F.Que;
			EXPECT_EQ(cuantas(M, 38, 555) + cuantas(M, 16, 555), F.bSalida ? 2u : 0u) << F.Que;
			EXPECT_EQ(P.Bifurcaciones, 0) << F.Que;
		}
		else
		{
			// A split: three gantries, lane arrows right and in the median at 1,305 m and 805 m.
			EXPECT_EQ(cuantas(M, 38, 1350) + cuantas(M, 15, 1350), 2u) << F.Que;
			EXPECT_EQ(cuantas(M, 38, 850) + cuantas(M, 15, 850), 2u) << F.Que;
			EXPECT_EQ(cuantas(M, 38, 555) + cuantas(M, 16, 555), 2u) << F.Que;
			EXPECT_EQ(cuantas(M, 41, 1305), 2u) << F.Que;
			EXPECT_EQ(cuantas(M, 41, 805), 2u) << F.Que;
			EXPECT_GT(P.Bifurcaciones, 0) << F.Que; // each cell signing the piece counts it
		}
		EXPECT_EQ(cuantas(M, 16, 314), F.bIsleta ? 1u : 0u) << F.Que;
		if (!F.b1Km && !F.b500 && !F.bSalida && !F.bIsleta)
		{
			EXPECT_TRUE(P.Senales.empty()) << F.Que;
		}
	}
}

TEST(SenalesDeSalidaTest, GantriesGoreAndTheRaisedRoadAtTheJunction)
{
	const auto salida = [](double Grados, int64_t Clase, bool Elevada, int32_t Carriles) {
		return senalizar([=](double Jx) {
			Caso K;
			K.Ramas = {sigue(Jx), rama(Jx, Grados, Clase, 303)};
			K.Pueblos = {pueblo_al_final(Jx, Grados, "VILLAMAYOR")};
			K.Elevada = Elevada, K.Carriles = Carriles;
			return K;
		});
	};
	// The gantry: the beam and the hung panel at one point, the post beyond the paved edge and
	// the hung panel's; only the beam spans into the median.
	const Paso Salida = salida(40, 1, false, 0);
	const SenalEnCelda* Viga = primera(Salida, 38, 850);
	const SenalEnCelda* Colgado = primera(Salida, 15, 850);
	ASSERT_TRUE(Viga && Colgado);
	EXPECT_EQ(Viga->X, Colgado->X);
	EXPECT_EQ(Viga->Y, Colgado->Y);
	EXPECT_EQ(Viga->SinPoste, 0);
	EXPECT_EQ(Colgado->SinPoste, 1);
	EXPECT_GT(Viga->Portico, Viga->Banderola);
	EXPECT_EQ(Colgado->Portico, 0.f);
	EXPECT_LT(Colgado->Banderola, Viga->Banderola);
	EXPECT_GT(Viga->Y - Y, 0); // on the right of travel
	EXPECT_LT(Viga->DirX, 0);  // facing it
	// The beam's panel points a lane arrow down at each lane; the exit panel names the town.
	const DescripcionDeCartel Sobre = DescripcionDeCartel::DesdeClave(Viga->Texto);
	ASSERT_FALSE(Sobre.Filas.empty());
	EXPECT_EQ(Sobre.Filas.back().Carriles.size(), size_t(seccion_de_via(0, false, 0).Carriles));
	EXPECT_NE(Colgado->Texto.find("Villamayor"), std::string::npos);
	EXPECT_NE(primera(Salida, 15, 1350)->Texto.find("1000 m"), std::string::npos);
	EXPECT_GT(primera(Salida, 15, 1350)->Banderola, 0.f);

	// The gore sign is white off the motorway, blue when a branch leads to one.
	const auto esquema = [&](const Paso& P) {
		const SenalEnCelda* S = primera(P, 16, 314);
		return S ? int(DescripcionDeCartel::DesdeClave(S->Texto).Filas.at(0).Esquema) : -1;
	};
	EXPECT_EQ(esquema(Salida), 1);
	EXPECT_EQ(esquema(salida(70.2, 0, false, 0)), 0);
	// Where the motorway rises over the crossing road the gore lies on the ramp: no gore sign;
	// the gantries farther back still stand.
	const Paso Elevada = salida(40, 1, true, 0);
	EXPECT_EQ(esquema(Elevada), -1);
	EXPECT_TRUE(primera(Elevada, 38, 850) && primera(Elevada, 38, 555));

	// A split: with two lanes the continuation panel covers the inner one and the split's panel
	// the outer; with one lane it is the plain gantry, every lane on the continuation panel.
	for (const auto& [Carriles, Sobre1, Sobre2] : {std::tuple{2, 1u, 1u}, {1, 1u, 0u}, {3, 2u, 1u}})
	{
		const Paso B = salida(40, 0, false, Carriles);
		const SenalEnCelda* V = primera(B, 38, 1350);
		const SenalEnCelda* H = primera(B, 15, 1350);
		ASSERT_TRUE(V && H) << Carriles;
		EXPECT_EQ(DescripcionDeCartel::DesdeClave(V->Texto).Filas.back().Carriles.size(), Sobre1) << Carriles;
		EXPECT_EQ(DescripcionDeCartel::DesdeClave(H->Texto).Filas.back().Carriles.size(), Sobre2) << Carriles;
		EXPECT_EQ(esquema(B), 0) << Carriles;
	}
}

TEST(SenalesDeSalidaTest, WhatTheExitPanelsName)
{
	Caso K;
	const double Jx = BordeX + 500000;
	// Three roads leave: a national road with a town at its end, a ramp with nothing near (2 km to
	// the left) and a regional road with a route number whose far end lies in the junction's 32 km block.
	PiezaDePrueba Rampa{Eje(int64_t(Jx), int64_t(Y), int64_t(Jx), int64_t(Y) - 2000000, 6, 304)};
	PiezaDePrueba Regional = rama(Jx, 90, 2, 305);
	Regional.Eje.IdDeCarretera = 77;
	RedEnlazada Red = red_sintetica({{Eje(int64_t(Jx) - 2000000, int64_t(Y), int64_t(Jx), int64_t(Y), 0, 301)},
	                                 sigue(Jx),
	                                 rama(Jx, 40, 1, 303),
	                                 Rampa,
	                                 Regional});
	K.Pueblos = {pueblo_al_final(Jx, 40, "VILLAMAYOR"), pueblo_al_final(Jx, 90, "LA ERMITA")};
	const MallaCelda Malla = celda_vial_llana();
	RedDeCelda Salida;
	CeldaAVestir Celda{Malla, Red, K.Pueblos, 1996, double(BordeX), double(BordeY), 1000000.0, 0, 0};
	ColocadorDeSenales C{Celda, Salida};
	C.Tramo = &Red.Tramos[0], C.Eje = &Red.Ejes[0];
	C.Seccion = seccion_del_eje(*C.Eje);
	C.Longitud = longitud_de_traza(*C.Tramo);
	const std::vector<RamaDeSalida> Ramas = C.DestinosDeSalida({Jx, Y}, {1, 0});
	ASSERT_EQ(Ramas.size(), 2u); // the ramp has neither a number nor a town: it is not signed
	EXPECT_EQ(Ramas[0].Destinos, std::vector<std::string>{"VILLAMAYOR"});
	EXPECT_EQ(Ramas[0].Color, 1);
	EXPECT_EQ(Ramas[0].HaciaAutovia, 0);
	EXPECT_FALSE(Ramas[0].Designacion.empty());
	EXPECT_EQ(Ramas[1].Destinos, std::vector<std::string>{"LA ERMITA"});
	EXPECT_EQ(Ramas[1].Color, 2);
	// Travelling the other way the national road points back: only the regional road is left.
	const std::vector<RamaDeSalida> Atras = C.DestinosDeSalida({Jx, Y}, {-1, 0});
	ASSERT_EQ(Atras.size(), 1u);
	EXPECT_EQ(Atras[0].Destinos, std::vector<std::string>{"LA ERMITA"});
}

TEST(SenalesDeSalidaTest, TheContinuationPanelNeverRepeatsAnExitTown)
{
	// A motorway along a real regional road of the world: its plate and the towns ahead.
	bool bProbado = false;
	for (int64_t NX = -40; NX < 40 && !bProbado; ++NX)
		for (int64_t NY = -40; NY < 40 && !bProbado; ++NY)
			for (const TramoDeCarretera& T : carreteras_en_nodo(NX, NY))
			{
				EjeVia E = Eje(T.X0 * 1000000, T.Y0 * 1000000, T.X1 * 1000000, T.Y1 * 1000000, 0, 401);
				E.IdDeCarretera = T.Kilometraje().IdDeCarretera;
				RedEnlazada Red = red_sintetica({{E}});
				const MallaCelda Malla = celda_vial_llana();
				const std::vector<ZonaUrbana> Pueblos;
				RedDeCelda Salida;
				CeldaAVestir Celda{Malla, Red, Pueblos, 1996, double(BordeX), double(BordeY), 1000000.0, 0, 0};
				ColocadorDeSenales C{Celda, Salida};
				C.Tramo = &Red.Tramos[0], C.Eje = &Red.Ejes[0];
				C.Seccion = seccion_del_eje(*C.Eje);
				C.Designacion = designacion_de_via(*C.Eje).Texto;
				const DescripcionDeCartel Todo = C.PanelDeContinuacion({}, 1);
				ASSERT_EQ(Todo.Filas.size(), 1u);
				const std::vector<LineaDeCartel>& L = Todo.Filas[0].Lineas;
				if (L.size() < 3) continue; // the plate and two towns
				bProbado = true;
				EXPECT_FALSE(L[0].Placas.empty());
				EXPECT_TRUE(L[1].Secundaria);
				EXPECT_FALSE(L[2].Secundaria);
				const std::vector<PoblacionDeRuta> Ruta = C.PoblacionesDeRuta(E, {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)}, 8);
				const std::string Primera = principales_de_ruta(Ruta, 2).at(0).Nombre;
				const DescripcionDeCartel Sin = C.PanelDeContinuacion({Primera}, 1);
				for (const LineaDeCartel& Q : Sin.Filas[0].Lineas)
					EXPECT_NE(Q.Destino, nombre_de_destino(Primera, false));
				// The European number is the road's: the same in every cell, or none.
				EXPECT_EQ(C.PanelDeContinuacion({}, -1).Titulo, Todo.Titulo);
				break;
			}
	EXPECT_TRUE(bProbado) << "no regional road with two towns ahead near the origin";
}

TEST(SenalesDeSalidaTest, TollApproachAndTariffs)
{
	struct Importe
	{
		uint64_t Id;
		int32_t Anio, Clase;
		const char* Texto;
	};
	for (const Importe& I : {Importe{0, 2002, 0, "2,40 €"}, Importe{300, 2001, 0, "390 PTA"}, Importe{299, 2001, 2, "1.835 PTA"},
	                         Importe{0, 2003, 0, "2,46 €"}, Importe{5, 2002, 1, "3,92 €"}})
		EXPECT_EQ(importe_de_peaje(I.Id, I.Anio, I.Clase), I.Texto) << I.Id << " " << I.Anio << " " << I.Clase;
	EXPECT_EQ(texto_de_tarifas(0, 2002), "TARIFAS\nLIGEROS|   2,40 €\nPESADOS 1|   3,84 €\nPESADOS 2|   5,04 €");

	// The plaza stands at the middle of the piece: of 2.2 km at 1,100 m, so the 1 km panel
	// stands 85 m in; of 2 km at 1,000 m, and the 1 km panel would stand before the start.
	for (const auto& [Largo, b1Km] : {std::pair{2200000.0, true}, {2000000.0, false}})
	{
		const Paso P = senalizar([&](double) {
			Caso K;
			K.Largo = Largo, K.Variante = 1; // toll motorway
			return K;
		});
		const std::multimap<int, int> M = donde(P);
		// Distances measured back from the piece's end; the approach point T is 15 m before the plaza.
		const int Fin = int(Largo / 1000);
		const int T = int(Largo / 2000) - 15;
		EXPECT_EQ(cuantas(M, 15, Fin - (T - 1000)), b1Km ? 1u : 0u) << Largo;
		EXPECT_EQ(cuantas(M, 15, Fin - (T - 500)), 1u) << Largo;
		EXPECT_EQ(cuantas(M, 37, Fin - (T - 750)), T >= 750 ? 1u : 0u) << Largo;
		for (int Limite : {600, 400, 250}) EXPECT_EQ(cuantas(M, 0, Fin - (T - Limite)), 1u) << Largo << " " << Limite;
		if (const SenalEnCelda* S = primera(P, 37, Fin - (T - 750)))
		{
			EXPECT_EQ(S->Texto, texto_de_tarifas(301, 1996));
		}
	}
	// A motorway without tolls gets none of it.
	const Paso Libre = senalizar([](double) { return Caso{}; });
	EXPECT_TRUE(donde(Libre).empty());
}
