// The signs the land asks for: gradients, animal crossings and the marker posts.
#include "RedVial/celda_vial_de_prueba.h"
#include "RedVial/seccion_de_via.h"
#include "Geo/aritmetica.h"
#include "Urbanismo/colocador_de_senales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using mulvo::escena::prueba::ConAlturas;
using mulvo::escena::prueba::Eje;

namespace
{
	constexpr double Y = -1500000;

	struct Terreno
	{
		MallaCelda Malla = celda_vial_llana();
		RedEnlazada Entrada;
		std::vector<ZonaUrbana> Zonas;
		RedDeCelda Salida;
		CeldaAVestir Celda{Malla, Entrada, Zonas, 1996, double(BordeX), double(BordeY), 1000000.0, 0, 0};
		ColocadorDeSenales C{Celda, Salida};

		explicit Terreno(EjeVia E, std::vector<ZonaUrbana> Z = {}) : Entrada(red_sintetica({{E}})), Zonas(std::move(Z))
		{
			C.Tramo = &Entrada.Tramos[0], C.Eje = &Entrada.Ejes[0];
			C.Seccion = seccion_del_eje(*C.Eje);
			C.Longitud = longitud_de_traza(*C.Tramo);
		}
	};

	std::vector<SenalVial> de_tipo(const RedDeCelda& R, uint8_t Tipo)
	{
		std::vector<SenalVial> S;
		std::copy_if(R.Senales.begin(), R.Senales.end(), std::back_inserter(S), [&](const SenalEnCelda& Q) { return Q.Tipo == Tipo; });
		return S;
	}

	// A key whose road is one of the one in three that get animal signs.
	uint64_t clave_con_fauna(bool bCon)
	{
		for (uint64_t K = 1;; ++K)
			if ((splitmix64(K ^ 0xfa0aull) % 3 == 0) == bCon) return K;
	}
}

TEST(SenalesDelTerrenoTest, SteepGradientsAreWarnedUpOneWayAndDownTheOther)
{
	for (const auto& [Subida, Texto] : {std::pair{59000, ""}, {60000, "6%"}, {84000, "8%"}})
	{
		EjeVia E = Eje(BordeX + 50000, int64_t(Y), BordeX + 1050000, int64_t(Y), 1, 151);
		E.Z1 = Subida;
		Terreno T(E);
		T.C.SenalDePendiente(1);
		T.C.SenalDePendiente(-1);
		if (!*Texto)
		{
			EXPECT_TRUE(T.Salida.Senales.empty()) << Subida;
			continue;
		}
		ASSERT_EQ(de_tipo(T.Salida, 20).size(), 1u) << Subida;
		ASSERT_EQ(de_tipo(T.Salida, 19).size(), 1u) << Subida;
		EXPECT_EQ(de_tipo(T.Salida, 20)[0].Texto, Texto);
		EXPECT_NEAR(de_tipo(T.Salida, 20)[0].X, BordeX + 200000, 1); // 150 m from where +1 starts
		EXPECT_NEAR(de_tipo(T.Salida, 19)[0].X, BordeX + 900000, 1);
	}
}

TEST(SenalesDelTerrenoTest, AnimalSignsByTheCountryAtTheSameStationsBothWays)
{
	struct Caso
	{
		uint8_t Bioma;
		bool bCon;
		int Tipo; // 0 none
	};
	for (const Caso& K : {Caso{9, true, 31}, Caso{5, true, 32}, Caso{1, true, 0}, Caso{9, false, 0}})
	{
		Terreno T(Eje(BordeX + 100000, int64_t(Y), BordeX + 900000 + 1000000, int64_t(Y), 2, clave_con_fauna(K.bCon)));
		for (MuestraDeTerreno& S : T.Malla.Muestras) S.Clima = K.Bioma;
		T.C.SenalesDeFauna(1);
		T.C.SenalesDeFauna(-1);
		if (K.Tipo == 0)
		{
			EXPECT_TRUE(T.Salida.Senales.empty()) << int(K.Bioma);
			continue;
		}
		// 600 m from each start: one sign a way in the cell (+1 at 700 km, -1 beyond it).
		const std::vector<SenalVial> S = de_tipo(T.Salida, uint8_t(K.Tipo));
		ASSERT_EQ(S.size(), 1u) << int(K.Bioma);
		EXPECT_NEAR(S[0].X, BordeX + 700000, 1);
	}
	// None on a bridge.
	Terreno Puente(Eje(BordeX + 100000, int64_t(Y), BordeX + 1900000, int64_t(Y), 2, clave_con_fauna(true)));
	for (MuestraDeTerreno& S : Puente.Malla.Muestras) S.Clima = 9, S.Via = TerrenoDeVia::Puente;
	Puente.C.SenalesDeFauna(1);
	EXPECT_TRUE(Puente.Salida.Senales.empty());
}

TEST(SenalesDelTerrenoTest, MarkerPostsEveryFiftyMetresButNeverOnBridgesRampsOrInTowns)
{
	Terreno Llano(Eje(BordeX + 100000, int64_t(Y), BordeX + 700000, int64_t(Y), 2, 161));
	Llano.C.HitosDeArista(1);
	Llano.C.HitosDeArista(-1);
	std::vector<int32_t> Mas, Menos;
	for (const HitoEnCelda& H : Llano.Salida.Hitos) (H.Y > Y ? Mas : Menos).push_back(H.X);
	ASSERT_EQ(Mas.size(), 11u); // 30 m to 570 m
	EXPECT_EQ(Mas.front(), BordeX + 130000);
	for (size_t I = 1; I < Mas.size(); ++I) EXPECT_EQ(Mas[I] - Mas[I - 1], 50000);
	ASSERT_FALSE(Menos.empty());
	EXPECT_EQ(Menos.front(), BordeX + 700000 - 55000); // going back, 25 m further on from each station
	for (const HitoEnCelda& H : Llano.Salida.Hitos) EXPECT_EQ(H.DirX, H.Y > Y ? -1.0 : 1.0);

	// A bridge over water in the middle: no post on it or its ramps, going either way.
	Terreno Rio(Eje(BordeX + 100000, int64_t(Y), BordeX + 900000, int64_t(Y), 2, 162));
	PuenteDeEje P;
	P.X = BordeX + 500000, P.Y = Y, P.Longitud = 40000, P.Sobreelevacion = 4000;
	Rio.Entrada.Tramos[0].Lagos.push_back(P);
	Rio.C.HitosDeArista(1);
	Rio.C.HitosDeArista(-1);
	ASSERT_FALSE(Rio.Salida.Hitos.empty());
	for (const HitoEnCelda& H : Rio.Salida.Hitos) EXPECT_GT(std::abs(H.X - P.X), 40000 + 100000 - 1000) << H.X;

	// Inside a town none.
	Terreno Pueblo(Eje(BordeX + 100000, int64_t(Y), BordeX + 700000, int64_t(Y), 2, 163), {{BordeX + 400000.0, Y, 150000, "P"}});
	Pueblo.C.HitosDeArista(1);
	for (const HitoEnCelda& H : Pueblo.Salida.Hitos) EXPECT_GE(std::hypot(H.X - (BordeX + 400000.0), H.Y - Y), 150000.0);
	EXPECT_LT(Pueblo.Salida.Hitos.size(), Mas.size());
}

TEST(SenalesDelTerrenoTest, IncidentsAreAnnouncedToTheTrafficComingToThem)
{
	for (const auto& [Tipo, Cortada, Texto] : {std::tuple{0, false, "OBRAS A 2 KM\nCARRIL CORTADO"}, {1, true, "ACCIDENTE\nVIA CORTADA"},
	                                           {1, false, "ACCIDENTE A 2 KM\nCARRIL CORTADO"}, {4, true, "NIEVE\nPUERTO CERRADO"},
	                                           {4, false, "NIEVE\nCADENAS"}, {5, false, "CARRIL REVERSIBLE\nEN USO"}, {9, false, "PRECAUCION"}})
		EXPECT_EQ(mensaje_de_incidencia({uint8_t(Tipo), 0, 0, 1, 0, Cortada, 0}), Texto) << Tipo;

	// A piece through the cell with the incident in its middle (475 m to 525 m): each way's signs
	// stand before it, in the cell. Facing -x is the +1 traffic.
	struct Caso
	{
		const char* Que;
		bool bDividida;
		IncidenciaDeVia Inc;
		std::vector<uint8_t> Ida, Vuelta; // kinds for +1 and for -1
	};
	const double F0 = 0.475, F1 = 0.525;
	for (const Caso& K : {Caso{"works one way", false, {0, 171, F0, F1, 1, false, 40}, {21, 23, 22}, {}},
	                      // 600 m to 650 m: going back there is no room for the detour 500 m before.
	                      Caso{"closed both ways", false, {1, 171, 0.6, 0.65, 0, true, 40}, {27, 26}, {26}},
	                      Caso{"reversible lane", true, {5, 171, F0, F1, 1, false, 0}, {28}, {28}},
	                      Caso{"no room for the 2 km panel", true, {3, 171, F0, F1, 0, false, 0}, {24, 22}, {24, 22}},
	                      Caso{"under 1 m on the piece", false, {0, 171, F0, F0 + 0.0000009, 0, false, 40}, {}, {}}})
	{
		Terreno T(Eje(BordeX, int64_t(Y), BordeX + 999999, int64_t(Y), 1, 171, 0, K.bDividida));
		T.Salida.Incidencias = {K.Inc};
		T.C.SenalesDeIncidencia(1);
		T.C.SenalesDeIncidencia(-1);
		std::vector<uint8_t> Ida, Vuelta;
		for (const SenalEnCelda& S : T.Salida.Senales) (S.DirX < 0 ? Ida : Vuelta).push_back(S.Tipo);
		EXPECT_EQ(Ida, K.Ida) << K.Que;
		EXPECT_EQ(Vuelta, K.Vuelta) << K.Que;
	}
}

TEST(SenalesDelTerrenoTest, RiversLakesAndMountainPasses)
{
	EXPECT_EQ(nombre_de_cauce("Laguna de la Vega"), "laguna de la Vega");
	EXPECT_EQ(nombre_de_cauce("rio"), "rio");
	EXPECT_EQ(nombre_de_cauce(""), "");
	// The panel stands 20 m before the road starts rising to the bridge: 600 m - 20 m - 80 m - 20 m.
	for (const auto& [Nombre, Muestra, Pictograma, Donde] : {std::tuple{"Rio Tormes", "Tormes", 1, 480000.0}, {"Lago de Valdemora", "lago de Valdemora", 0, 480000.0},
	                                                         {"Rio Corto", "", 0, -1.0}})
	{
		const bool bCerca = Donde < 0;
		Terreno T(Eje(BordeX + 100000, int64_t(Y), BordeX + 900000, int64_t(Y), 2, 181));
		PuenteDeEje P;
		P.X = BordeX + 100000 + (bCerca ? 100000 : 600000), P.Y = Y, P.Longitud = 20000, P.Sobreelevacion = 3000, P.Nombre = Nombre;
		T.Entrada.Tramos[0].Lagos.push_back(P);
		T.C.SenalesDeCauce(1);
		if (bCerca)
		{
			EXPECT_TRUE(T.Salida.Senales.empty());
			continue;
		}
		ASSERT_EQ(T.Salida.Senales.size(), 1u) << Nombre;
		EXPECT_EQ(T.Salida.Senales[0].Texto, T.C.PanelDeNombre({Muestra}, uint8_t(Pictograma))) << Nombre;
		EXPECT_NEAR(T.Salida.Senales[0].X, BordeX + 100000 + Donde, 5000);
	}

	// Three roads meeting at a summit of 1,234 m, 700 m of ours leading up to it.
	const auto puerto = [](int64_t Cima, int64_t Otra, bool bSolo) {
		const int64_t JX = BordeX + 800000;
		std::vector<PiezaDePrueba> P{{ConAlturas(Eje(JX - 700000, int64_t(Y), JX, int64_t(Y), 2, 191), Cima - 200000, Cima)}};
		if (!bSolo)
		{
			P.push_back({ConAlturas(Eje(JX, int64_t(Y), JX + 500000, int64_t(Y) + 300000, 2, 192), Cima, Otra)});
			P.push_back({ConAlturas(Eje(JX, int64_t(Y), JX, int64_t(Y) - 500000, 2, 193), Cima, Cima - 300000)});
		}
		Terreno T(P[0].Eje);
		T.Entrada = red_sintetica(P);
		T.C.Tramo = &T.Entrada.Tramos[0], T.C.Eje = &T.Entrada.Ejes[0];
		T.C.SenalDePuerto(1);
		return T.Salida.Senales;
	};
	const std::vector<SenalVial> Cima = puerto(1234000, 1000000, false);
	ASSERT_EQ(Cima.size(), 1u);
	EXPECT_NE(Cima[0].Texto.find("1.234 m"), std::string::npos);
	EXPECT_NE(Cima[0].Texto.find("puerto de "), std::string::npos);
	EXPECT_NEAR(Cima[0].X, BordeX + 700000, 1);
	EXPECT_NE(puerto(999000, 500000, false)[0].Texto.find("999 m"), std::string::npos);
	EXPECT_TRUE(puerto(1000000, 961000, false).empty()); // a road climbs on beyond
	EXPECT_TRUE(puerto(1234000, 1000000, true).empty());  // a dead end
	EXPECT_TRUE(puerto(650000, 100000, false).empty());   // too low for a pass
}

TEST(SenalesDelTerrenoTest, TownSignsAtEachEdgeTheRoadCrosses)
{
	const auto tipos = [](const RedDeCelda& R, int Sentido) {
		std::vector<uint8_t> T;
		for (const SenalEnCelda& S : R.Senales)
			if ((S.DirX < 0) == (Sentido > 0)) T.push_back(S.Tipo);
		return T;
	};
	// Starting inside the town: only the leaving pair, the town end going +1 and the name, the
	// pedestrians and the limit coming back.
	Terreno Desde(Eje(BordeX + 100000, int64_t(Y), BordeX + 900000, int64_t(Y), 2, 201));
	Desde.C.SenalesDePoblado({BordeX + 100000.0, Y + 1, 300000, "VILLAR"});
	EXPECT_EQ(tipos(Desde.Salida, 1), (std::vector<uint8_t>{10}));
	EXPECT_EQ(tipos(Desde.Salida, -1), (std::vector<uint8_t>{9, 33, 0}));
	// Through a town: each way its name, limit and end.
	Terreno Cruza(Eje(BordeX + 50000, int64_t(Y), BordeX + 950000, int64_t(Y), 2, 202));
	Cruza.C.SenalesDePoblado({BordeX + 500000.0, Y + 1, 200000, "VILLAR"});
	EXPECT_EQ(tipos(Cruza.Salida, 1), (std::vector<uint8_t>{9, 33, 0, 10}));
	EXPECT_EQ(tipos(Cruza.Salida, -1), (std::vector<uint8_t>{10, 9, 33, 0}));
	for (const SenalEnCelda& S : Cruza.Salida.Senales)
		if (S.Tipo == 9 || S.Tipo == 10)
		{
			EXPECT_EQ(S.Texto, "VILLAR");
		}
}

TEST(SenalesDelTerrenoTest, BoundaryPanelsNameTheCommunityAndTheProvince)
{
	Terreno T(Eje(BordeX, int64_t(Y), BordeX + 900000, int64_t(Y), 2, 211));
	struct Caso
	{
		uint64_t Dejada, Entrada;
		std::vector<std::string> Contiene, NoContiene;
	};
	for (const Caso& K : {Caso{0, 5, {"CASTILLA Y LEÓN", "PROVINCIA DE", "BURGOS"}, {}}, Caso{0, 38, {"COMUNIDAD DE MADRID"}, {"PROVINCIA DE"}},
	                      Caso{0, 1, {"PROVINCIA DE", "CUENCA"}, {"CASTILLA"}}, Caso{0, 11, {"ÁVILA"}, {}}})
	{
		const std::string Texto = T.C.PanelDeProvincia(K.Dejada, K.Entrada);
		for (const std::string& C : K.Contiene) EXPECT_NE(Texto.find(C), std::string::npos) << K.Entrada << " " << C;
		for (const std::string& C : K.NoContiene) EXPECT_EQ(Texto.find(C), std::string::npos) << K.Entrada << " " << C;
	}
	// A park is found at its own centre, 8 to 16 km across.
	bool bHallado = false;
	for (double X = -1600000000.0; X < 1600000000.0 && !bHallado; X += 16000000.0)
		for (double Y2 = -1600000000.0; Y2 < 1600000000.0 && !bHallado; Y2 += 16000000.0)
		{
			const ParqueNatural P = espacio_natural_en(X, Y2);
			if (!P.Encontrado) continue;
			bHallado = true;
			EXPECT_GE(P.Radio, 8000000.0);
			EXPECT_LE(P.Radio, 16000000.0);
			EXPECT_EQ(espacio_natural_en(P.X, P.Y).Nombre, P.Nombre);
		}
	EXPECT_TRUE(bHallado);
}
