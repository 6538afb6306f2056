// The hands and the backpack on the life record, the names of loads, the throw's speed and the placing verdict.
#include "Jugador/vida_del_jugador.h"
#include "Jugador/mano_y_mochila.h"
#include "Modelos/cargas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(ManoYMochila, WhatFitsAnEmptyBackpackAndLoadNames)
{
	struct Caso { uint8_t Cosa; int32_t Caben, Capacidad; const char* Uno; const char* Dos; };
	for (const Caso C : {Caso{1, 6, 6, "1 tronco", "2 troncos"}, {2, 1, 2, "1 cubo de agua", "2 cubos de agua"}, {3, 4, 4, "1 piedra", "2 piedras"},
	                     {4, 28, 6, "1 verdura", "2 verduras"}, {5, 0, 2, "1 espuerta de tierra", "2 espuertas de tierra"}, {0, 0, 0, "", ""}, {6, 0, 0, "", ""}})
	{
		EXPECT_EQ(VidaDelJugador::CabenEnLaMochila({}, C.Cosa), C.Caben) << int(C.Cosa);
		EXPECT_EQ(capacidad_de_mano(C.Cosa), C.Capacidad) << int(C.Cosa);
		if (C.Cosa >= 1 && C.Cosa <= 5)
		{
			EXPECT_EQ(texto_de_carga(C.Cosa, 1), C.Uno);
			EXPECT_EQ(texto_de_carga(C.Cosa, 2), C.Dos);
		}
	}
	// The volume decides for vegetables: 24 of them (14.4 kg, 33.6 L) leave room for 4 more.
	EXPECT_EQ(VidaDelJugador::CabenEnLaMochila({24 * 0.6, 24 * 1.4}, 4), 4);
	EXPECT_EQ(VidaDelJugador::CabenEnLaMochila({30.0, 50.0}, 1), 0); // over the limits: none, never negative
}

TEST(ManoYMochila, TakingOutStoringAndCounting)
{
	VidaDelJugador V;
	V.ManoCosa = 3, V.ManoCantidad = 2;
	// An empty kind is refused and the hands stay as they were.
	EXPECT_FALSE(V.SacarALaMano(1));
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{3, 2}));
	EXPECT_FALSE(V.SacarALaMano(0));
	// The held kind tops the hands up to their capacity.
	V.Existencias[indice_de_existencia(3)] = 5;
	EXPECT_TRUE(V.SacarALaMano(3));
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{3, 4}));
	EXPECT_EQ(V.ExistenciasDe(3), 3);
	// Another kind stores the hands first, whatever the backpack's limits.
	V.Existencias[indice_de_existencia(4)] = 10;
	EXPECT_TRUE(V.SacarALaMano(4));
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{4, 6}));
	EXPECT_EQ(V.ExistenciasDe(3), 7);
	EXPECT_EQ(V.Cantidad(4), 10);     // the hands count
	EXPECT_EQ(V.ExistenciasDe(4), 4); // the backpack alone
	// Picking another kind up: the hands' load to the backpack, what does not fit the hands too.
	V.CogerEnLaMano(2, 3);
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{2, 2}));
	EXPECT_EQ(V.ExistenciasDe(2), 1);
	EXPECT_EQ(V.ExistenciasDe(4), 10);
	// A hand switch to nothing stores only what fits: 7 stones (42 kg) leave no room for a bucket.
	V.GuardarYSacar(0);
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{2, 2}));
	V.Existencias[indice_de_existencia(3)] = 0, V.Existencias[indice_de_existencia(4)] = 0, V.Existencias[indice_de_existencia(2)] = 0;
	V.GuardarYSacar(0); // one bucket fits an empty backpack, the other stays in the hands
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{2, 1}));
	EXPECT_EQ(V.ExistenciasDe(2), 1);
	// Odd hand states read as empty.
	V.ManoCosa = 9, V.ManoCantidad = 3;
	EXPECT_EQ(V.CosaEnLaMano(), CosaYCantidad{});
	V.ManoCosa = 1, V.ManoCantidad = -2;
	EXPECT_EQ(V.Cantidad(1), 0);
}

TEST(ManoYMochila, EmptyHolesAreRemovedInOrder)
{
	std::vector<Hoyo> H = {{1, 0, 0, 0, 0}, {2, 0, 10, 0, 0}, {3, 0, -1, -2, 0}, {4, 0, 0, 2, 0}};
	quitar_entradas_vacias(H);
	ASSERT_EQ(H.size(), 2u);
	EXPECT_EQ(H[0].X, 2);
	EXPECT_EQ(H[1].X, 4);
}

TEST(ManoYMochila, ThrowSpeedByWeightAndCharge)
{
	struct Caso { uint8_t Cosa; int32_t N; double Segundos, Velocidad; };
	for (const Caso C : {Caso{1, 1, 0.8, 8.5865}, {1, 4, 0.8, 4.2933}, {1, 4, 2.0, 4.2933}, {4, 1, 0.0, 3.0}, {4, 1, 0.8, 12.0}, {4, 2, 0.4, 7.5}})
		EXPECT_NEAR(velocidad_de_lanzamiento(peso_de_carga(C.Cosa, C.N), carga_del_lanzamiento(C.Segundos)), C.Velocidad, 1e-4)
			<< int(C.Cosa) << " x" << C.N << " " << C.Segundos;
	EXPECT_DOUBLE_EQ(carga_del_lanzamiento(-1.0), 0.0);
	EXPECT_GT(peso_de_carga(1, 5), KgQueSeLanzan);   // 5 logs are not thrown
	EXPECT_GT(peso_de_carga(1, 6), KgQueSeLevantan); // 6 logs are only dragged
	EXPECT_LE(peso_de_carga(3, 2), KgQueSeLevantan);
}

TEST(ManoYMochila, PlacingVerdictInItsOrder)
{
	struct Caso { bool Golpe; double Distancia, Pendiente; bool Ocupado; const char* Texto; };
	for (const Caso C : {Caso{false, 0, 0, true, "no hay suelo"}, {true, 300.1, 45, true, "demasiado lejos"}, {true, 300, 30, false, "cabe"},
	                     {true, 200, 31, true, "demasiado empinado: rodaria"}, {true, 200, 10, true, "no cabe: hay algo"}, {true, 100, 0, false, "cabe"}})
		EXPECT_STREQ(texto_de_colocacion(veredicto_de_colocacion(C.Golpe, C.Distancia, C.Pendiente, C.Ocupado)), C.Texto) << C.Distancia << " " << C.Pendiente;
}
