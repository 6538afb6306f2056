// The hands at work as plain rules: errands, tools at the counter and at work, the well, holes,
// felled trees, the home fittings, the stove, the ladder's fit and the energy of a fall.
#include "Calendario/texto_de_dinero.h"
#include "Jugador/vida_del_jugador.h"
#include "Manos/encargos_de_vecinos.h"
#include "Manos/herramientas_del_jugador.h"
#include "Manos/obras_de_mano.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

namespace
{
	Vecino Persona(std::string_view Oficio, uint8_t Clase = 0)
	{
		Vecino V;
		V.Clase = Clase;
		V.Oficio = Oficio;
		return V;
	}
	// A tendero needing so many vegetables, errand 0 of today.
	std::vector<EncargoDeVecino> DelTendero(int32_t Necesita) { return {{0, 4, Necesita, 75, TablaDeEncargos[0].Pide, TablaDeEncargos[0].Gracias}}; }
}

TEST(EncargosDeVecinos, WhoAsksHowMuchAndWhatADeliveryPays)
{
	// Roles in population order; the dog called "tendero" and the second hortelano ask nothing.
	const std::vector<Vecino> Pueblo = {Persona("tendero", 1), Persona("jubilado"), Persona("tendero"), Persona("hortelano"), Persona("hortelano"),
	                                    Persona("mozo del almacen")};
	for (int32_t Dia = 0; Dia < 30; ++Dia)
	{
		const std::vector<EncargoDeVecino> L = encargos_de_vecinos(Pueblo, Dia, 77);
		ASSERT_EQ(L.size(), 4u); // no obrero: no stone errand
		const int64_t Quien[4] = {2, 5, 1, 3};
		const int32_t Minimo[4] = {3, 5, 1, 1}, Maximo[4] = {5, 6, 2, 2};
		for (size_t I = 0; I < 4; ++I)
		{
			EXPECT_EQ(L[I].Vecino, Quien[I]);
			EXPECT_GE(L[I].Necesita, Minimo[I]);
			EXPECT_LE(L[I].Necesita, Maximo[I]);
			EXPECT_NE(L[I].Cosa, 3);
		}
		const std::vector<EncargoDeVecino> Otra = encargos_de_vecinos(Pueblo, Dia, 77);
		EXPECT_EQ(Otra[0].Necesita, L[0].Necesita);
	}

	// Two vegetables to a tendero needing 5 pay 150 and leave it open; 3 more that day pay 225 and close it;
	// the next day he asks again.
	VidaDelJugador V;
	V.ManoCosa = 4, V.ManoCantidad = 2;
	const std::vector<EncargoDeVecino> L = DelTendero(5);
	Entrega E = entregar_encargo(V, L, 0, 10);
	EXPECT_EQ(E.Unidades, 2);
	EXPECT_EQ(E.Pesetas, 150);
	EXPECT_FALSE(E.Completo);
	EXPECT_EQ(encargo_pendiente_de(V, L, 0, 10), 0);
	EXPECT_EQ(V.CosaEnLaMano().Cosa, 0);
	// Hands before stock: 3 in the hands and 4 in stock give the 3 from the hands first.
	V.ManoCosa = 4, V.ManoCantidad = 2, V.Existencias[indice_de_existencia(4)] = 4;
	E = entregar_encargo(V, L, 0, 10);
	EXPECT_EQ(E.Pesetas, 225);
	EXPECT_TRUE(E.Completo);
	EXPECT_EQ(V.ManoCantidad, 0);
	EXPECT_EQ(V.ExistenciasDe(4), 3);
	EXPECT_EQ(V.Dinero, 375);
	EXPECT_EQ(encargo_pendiente_de(V, L, 0, 10), -1);
	EXPECT_EQ(encargo_pendiente_de(V, L, 0, 11), 0);
	EXPECT_EQ(entregado_hoy(V, 0, 11), 0);

	// The pay saturates at the int32 limit instead of wrapping.
	V.Dinero = INT32_MAX - 10;
	V.Existencias[indice_de_existencia(4)] = 5;
	E = entregar_encargo(V, L, 0, 12);
	EXPECT_EQ(V.Dinero, INT32_MAX);
	EXPECT_EQ(nombre_de_cosa(4), "comida");
	EXPECT_EQ(nombre_de_cosa(9), "?");
}

TEST(HerramientasDelJugador, TheToolThatFellsAndHowItWears)
{
	struct Caso { int32_t Hacha, Sierra, Motosierra; int32_t Elegida, Golpes; };
	// 0: not carried.
	for (const Caso C : {Caso{250, 900, 0, 0, 4}, {90, 900, 0, 0, 5}, {1000, 1000, 300, 2, 1}, {300, 0, 99, 0, 3}, {0, 0, 0, -1, 0}})
	{
		HerramientaPropia H[10];
		if (C.Hacha) H[0] = {2, C.Hacha, -1};
		if (C.Sierra) H[1] = {2, C.Sierra, -1};
		if (C.Motosierra) H[2] = {2, C.Motosierra, -1};
		const EleccionDeHerramienta E = herramienta_para_labor(H, LaborTalar);
		EXPECT_EQ(E.Herramienta, C.Elegida) << C.Hacha << " " << C.Sierra << " " << C.Motosierra;
		EXPECT_EQ(E.Golpes, C.Golpes);
	}
	// Without one: broken carried first, then the shed, then none at all.
	HerramientaPropia H[10];
	EXPECT_EQ(herramienta_para_labor(H, LaborPicar).Motivo, "No tienes con que. La ferreteria del pueblo vende herramientas.");
	H[4] = {1, 500, -1};
	EXPECT_EQ(herramienta_para_labor(H, LaborPicar).Motivo, "La herramienta para esto esta en el cobertizo de casa: ve a por ella.");
	H[4] = {2, 0, -1};
	EXPECT_EQ(herramienta_para_labor(H, LaborPicar).Motivo, "La que llevas esta rota. El ferretero le pone un mango nuevo o la arregla.");
	EXPECT_EQ(herramientas_que_sirven(LaborTalar), "hacha, sierra de arco, motosierra");

	// An axe of 60 uses: 1000, 983, 966, 950 ... broken after the 60th.
	HerramientaPropia T[10];
	T[0] = {2, 1000, -1};
	const int32_t Esperado[3] = {983, 966, 950};
	for (int32_t I = 0; I < 3; ++I)
	{
		gastar_herramienta(T, 0);
		EXPECT_EQ(T[0].Condicion, Esperado[I]);
	}
	int32_t Usos = 3;
	while (!gastar_herramienta(T, 0)) ++Usos;
	EXPECT_EQ(Usos + 1, 60);
	EXPECT_FALSE(gastar_herramienta(T, 0)); // a broken tool wears no more
}

TEST(HerramientasDelJugador, TheCounterAndTheShed)
{
	const int32_t Martes = 1, Sabado = 5, Domingo = 6;
	VidaDelJugador V;
	V.Dinero = 100000;
	struct Caso { int32_t Dia, Minuto; uint8_t Codigo; };
	for (const Caso C : {Caso{Domingo, 600, 1}, {Sabado, 810, 1}, {Sabado, 809, 0}})
	{
		VidaDelJugador W = V;
		EXPECT_EQ(comprar_herramienta(W, 0, C.Dia, C.Minuto).Codigo, C.Codigo) << C.Dia << " " << C.Minuto;
		W.Herramientas[0] = {2, 500, -1};
		if (C.Codigo == 1)
		{
			EXPECT_EQ(afilar_o_arreglar(W, 0, C.Dia, C.Minuto).Codigo, 1);
		}
	}

	// The chainsaw is never on the shelf: ordered on a Tuesday, paid, collected from the next Tuesday 10:20.
	VidaDelJugador W = V;
	RespuestaDeFerreteria R = comprar_herramienta(W, 2, Martes, 600);
	EXPECT_EQ(R.Codigo, 5);
	EXPECT_EQ(W.Dinero, 100000 - 54900);
	EXPECT_EQ(texto_de_ferreteria_para(R, 2, false, Martes),
	          "No le queda: te encarga una motosierra (54.900 pts pagados). Llega en la furgoneta del dia 9.");
	EXPECT_EQ(comprar_herramienta(W, 2, Martes + 7, 619).Codigo, 7);
	EXPECT_EQ(comprar_herramienta(W, 2, Martes + 7, 620).Codigo, 6);
	EXPECT_EQ(W.Herramientas[2].Estado, 2);
	EXPECT_EQ(comprar_herramienta(W, 2, Martes + 7, 700).Codigo, 3);

	// A fourth tool is refused at the counter and at the shed.
	W.Herramientas[0] = {2, 1000, -1}, W.Herramientas[3] = {2, 1000, -1}, W.Herramientas[5] = {1, 1000, -1};
	EXPECT_EQ(comprar_herramienta(W, 1, Martes + 7, 700).Codigo, 9);
	EXPECT_EQ(coger_o_dejar_herramienta(W, 5), 2);
	EXPECT_EQ(coger_o_dejar_herramienta(W, 3), 1);
	EXPECT_EQ(coger_o_dejar_herramienta(W, 5), 0);
	EXPECT_EQ(coger_o_dejar_herramienta(W, 8), 3);

	// Sharpening 949 costs 300 and leaves 950; 950 needs nothing; a shovel is not sharpened; the broken
	// chainsaw is repaired for 19,215 to 800.
	W.Herramientas[0].Condicion = 949;
	const int32_t Antes = W.Dinero;
	R = afilar_o_arreglar(W, 0, Martes, 600);
	EXPECT_EQ(R.Codigo, 0);
	EXPECT_EQ(W.Herramientas[0].Condicion, 950);
	EXPECT_EQ(W.Dinero, Antes - 300);
	EXPECT_EQ(afilar_o_arreglar(W, 0, Martes, 600).Codigo, 8);
	W.Herramientas[3].Estado = 2, W.Herramientas[3].Condicion = 400;
	EXPECT_EQ(afilar_o_arreglar(W, 3, Martes, 600).Codigo, 8);
	W.Herramientas[2].Condicion = 0;
	R = afilar_o_arreglar(W, 2, Martes, 600);
	EXPECT_EQ(R.Importe, 19215);
	EXPECT_EQ(W.Herramientas[2].Condicion, 800);
	EXPECT_EQ(afilar_o_arreglar(W, 7, Martes, 600).Codigo, 10);
	W.Dinero = 100;
	W.Herramientas[0].Condicion = 10;
	EXPECT_EQ(afilar_o_arreglar(W, 0, Martes, 600).Codigo, 2);
	EXPECT_EQ(W.Dinero, 100);
}

// One use of a tool at a spot, from the holes there before to the result and the holes after.
TEST(ObrasDeMano, DiggingAHoleStepByStep)
{
	struct Caso
	{
		const char* Que;
		std::vector<Hoyo> Antes;
		int64_t X, Y;
		int32_t Herramienta;
		ResultadoDeCavar Esperado;
		std::vector<Hoyo> Despues;
	};
	const std::vector<Hoyo> Viejo = {{1, 2, 40, 5, 1}};
	const Caso Casos[] = {
		{"hoe, new spot", {}, 1, 2, 5, {true, 1, false, false}, {{1, 2, 4, 1, 9}}},
		{"shovel, new spot", {}, 1, 2, 3, {true, 3, false, false}, {{1, 2, 12, 3, 9}}},
		// The pick's find is drawn on the depth it reaches: at (1, 2) there is a stone at 8 cm (none at 0),
		// at (1, 5) none at 8 cm (one at 0).
		{"pick finds at the new depth", {}, 1, 2, 4, {true, 2, true, false}, {{1, 2, 8, 2, 9}}},
		{"pick finds nothing at the new depth", {}, 1, 5, 4, {true, 2, false, false}, {{1, 5, 8, 2, 9}}},
		{"shovel, older hole, the day moves on", Viejo, 1, 2, 3, {true, 3, false, false}, {{1, 2, 52, 8, 9}}},
		{"shovel at 116 takes one step", {{1, 2, 116, 0, 1}}, 1, 2, 3, {true, 1, false, true}, {{1, 2, 120, 1, 9}}},
		{"hoe's thirtieth use reaches the bottom", {{1, 2, 116, 29, 1}}, 1, 2, 5, {true, 1, false, true}, {{1, 2, 120, 30, 9}}},
		{"full hole changes nothing", {{1, 2, 120, 30, 1}}, 1, 2, 3, {false, 0, false, true}, {{1, 2, 120, 30, 1}}},
		{"pick at a full hole draws nothing", {{1, 2, 120, 30, 1}}, 1, 2, 4, {false, 0, false, true}, {{1, 2, 120, 30, 1}}},
		{"a tool that does not dig makes no hole", {}, 1, 2, 2, {false, 0, false, false}, {}},
		{"a tool that does not dig leaves the hole", Viejo, 1, 2, 7, {false, 0, false, false}, Viejo},
		{"another spot gets its own hole", Viejo, 2, 1, 5, {true, 1, false, false}, {Viejo[0], {2, 1, 4, 1, 9}}},
	};
	for (const Caso& C : Casos)
	{
		std::vector<Hoyo> Hoyos = C.Antes;
		const ResultadoDeCavar R = cavar_hoyo(Hoyos, C.X, C.Y, C.Herramienta, 9);
		EXPECT_EQ(R.Cavado, C.Esperado.Cavado) << C.Que;
		EXPECT_EQ(R.Pasos, C.Esperado.Pasos) << C.Que;
		EXPECT_EQ(R.Piedra, C.Esperado.Piedra) << C.Que;
		EXPECT_EQ(R.Lleno, C.Esperado.Lleno) << C.Que;
		EXPECT_EQ(Hoyos, C.Despues) << C.Que;
	}
}

TEST(ObrasDeMano, TheWellHolesAndFelledTrees)
{
	VidaDelJugador V;
	for (int32_t I = 0; I < 400; ++I) ASSERT_TRUE(sacar_cubo_del_pozo(V, 3));
	EXPECT_FALSE(sacar_cubo_del_pozo(V, 3));
	EXPECT_FALSE(sacar_cubo_del_pozo(V, 12));
	EXPECT_TRUE(sacar_cubo_del_pozo(V, 13));

	// 116 cm takes one more step to 120 whatever the tool, then the hole is full.
	std::vector<Hoyo> H = {{5, 7, 116, 0, 0}};
	ResultadoDeCavar C = cavar_en_hoyo(H, 5, 7, 3, 1);
	EXPECT_EQ(C.Pasos, 1);
	EXPECT_EQ(H[0].Profundidad, 120);
	EXPECT_TRUE(C.Lleno);
	EXPECT_EQ(cavar_en_hoyo(H, 5, 7, 3, 1).Pasos, 0);
	C = cavar_en_hoyo(H, 9, 9, 3, 1);
	EXPECT_EQ(H.size(), 2u);
	EXPECT_EQ(H[1].Profundidad, 12);
	EXPECT_EQ(H[1].Espuertas, 3);

	// Filling a 10 cm hole: 3 baskets close it, 1 leaves 6 cm.
	for (const auto& [Espuertas, Queda] : {std::pair{3, 0}, {1, 6}})
	{
		VidaDelJugador W;
		W.Hoyos = {{1, 1, 10, 1, 0}};
		W.ManoCosa = 5, W.ManoCantidad = Espuertas;
		EXPECT_EQ(echar_tierra_en_hoyo(W, 1, 1), Espuertas);
		EXPECT_EQ(W.Hoyos[0].Profundidad, Queda);
	}
	// A pile of 1 basket gives 1, and a hole at depth 0 with nothing beside it goes.
	VidaDelJugador W;
	W.Hoyos = {{1, 1, 0, 1, 0}};
	EXPECT_EQ(coger_tierra_del_monton(W, 1, 1), 1);
	EXPECT_TRUE(W.Hoyos.empty());
	EXPECT_EQ(W.CosaEnLaMano(), (CosaYCantidad{5, 1}));

	EXPECT_FALSE(arbol_talado(W, 42));
	EXPECT_TRUE(anotar_talado(W, {42, 1, 2}));
	EXPECT_FALSE(anotar_talado(W, {42, 1, 2})); // felled already: its wood is not given again
	EXPECT_EQ(W.Talados.size(), 1u);
	EXPECT_TRUE(arbol_talado(W, 42));
	EXPECT_EQ(lena_de_la_tala(4, true), 2);
	EXPECT_EQ(lena_de_la_tala(1, true), 1);
	EXPECT_EQ(lena_de_la_tala(4, false), 4);
	EXPECT_EQ(numero_con_puntos(1000), "1.000");
	EXPECT_EQ(numero_con_puntos(100), "100");
}

TEST(ObrasDeMano, HomeFittingsAndTheStove)
{
	VidaDelJugador V;
	V.ManoCosa = 1, V.ManoCantidad = 2;
	EXPECT_EQ(regla_de_casa(25, V), nullptr);
	EXPECT_EQ(motivo_sin_accion(25), "con las manos ocupadas no se llena un cubo");
	struct Caso { int32_t Gramos; const char* Motivo; };
	for (const Caso C : {Caso{10000, ""}, {10500, "la estufa esta llena"}})
	{
		V.LenaEnLaEstufa = C.Gramos;
		const ReglaDeCasa* A = regla_de_casa(26, V);
		ASSERT_NE(A, nullptr);
		EXPECT_EQ(A->Operacion, OperacionDeCasa::EcharTronco);
		EXPECT_EQ(motivo_de_regla_de_casa(*A, V), C.Motivo);
	}
	V.LenaEnLaEstufa = 10000;
	regla_de_casa(26, V)->Aplicar(V);
	EXPECT_EQ(V.LenaEnLaEstufa, 12500);
	EXPECT_EQ(V.ManoCantidad, 1);
	V.VaciarLaMano();
	const ReglaDeCasa* Encender = regla_de_casa(26, V);
	ASSERT_NE(Encender, nullptr);
	EXPECT_EQ(Encender->Operacion, OperacionDeCasa::Encender);
	V.LenaEnLaEstufa = 0;
	EXPECT_EQ(motivo_de_regla_de_casa(*Encender, V), "no tiene lena: echale un tronco");

	// 2 kg burn 80 minutes and go out once; an unlit stove burns nothing; slept hours burn 1.5 kg each.
	V.LenaEnLaEstufa = 2000, V.EstufaEncendida = true;
	EXPECT_FALSE(quemar_estufa(V, 79.0 / 60.0));
	EXPECT_TRUE(quemar_estufa(V, 1.0 / 60.0));
	EXPECT_FALSE(V.EstufaEncendida);
	EXPECT_FALSE(quemar_estufa(V, 5.0));
	V.LenaEnLaEstufa = 15000;
	EXPECT_FALSE(quemar_estufa(V, 8.0));
	EXPECT_EQ(V.LenaEnLaEstufa, 15000);
	V.EstufaEncendida = true;
	EXPECT_FALSE(quemar_estufa(V, 8.0));
	EXPECT_EQ(V.LenaEnLaEstufa, 3000);
}

TEST(ObrasDeMano, TheLadderAndFalls)
{
	struct Caso { bool Pared; double Z; double Altura; const char* Veredicto; };
	for (const Caso C : {Caso{true, 0.0, 129.0, "tan bajo no hace falta escalera"}, {true, 0.1, 130.0, "cabe"}, {true, 0.0, 260.0, "cabe"},
	                     {true, 0.0, 261.0, "demasiado alto para siete peldanos"}, {true, 0.4, 200.0, "mira una pared a menos de 2,5 m"},
	                     {false, 0.0, 200.0, "mira una pared a menos de 2,5 m"}})
		EXPECT_EQ(veredicto_de_escalera(C.Pared, C.Z, true, C.Altura), C.Veredicto) << C.Altura << " " << C.Z;
	EXPECT_EQ(veredicto_de_escalera(true, 0.0, false, 200.0), "no hay donde apoyarla");
	EXPECT_NEAR(pie_desde_la_pared(200.0), 53.6, 1e-9);
	EXPECT_EQ(energia_tras_caida(10.0, 23.0), 0.0);
	EXPECT_EQ(energia_tras_caida(90.0, 35.0), 55.0);
}

TEST(ObrasDeMano, WhatATreeOrRockYieldsBySize)
{
	struct Caso { bool bRoca, bTrocear; int32_t Tamano, Piezas, Dificultad; };
	const Caso Casos[] = {
		{false, false, 1000, 8, 0}, {false, false, 3000, 18, 3}, {false, false, 200, 3, 0}, {false, true, 1000, 7, 0},
		{false, false, 1499, 11, 0}, {false, false, 1500, 12, 1}, {true, false, 1000, 3, 0}, {true, false, 200, 2, 0},
		{true, false, 3000, 6, 3}, {false, false, 2147483647, 18, 3},
	};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(piezas_de_arbol_o_roca(C.bRoca, C.bTrocear, C.Tamano), C.Piezas) << C.Tamano;
		EXPECT_EQ(dificultad_de_tamano(C.Tamano), C.Dificultad) << C.Tamano;
	}
}
