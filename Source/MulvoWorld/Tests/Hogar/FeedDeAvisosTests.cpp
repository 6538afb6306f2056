/*
 * Exercises the notice feed without a running game: times are plain numbers passed to Publicar,
 * Actualizar and EstadoDeVista, so no test waits on a clock. Publicar merges a notice into one
 * already there, shows it while the screen has room or hands it to the queue ordered by priority,
 * and records it in the history. Actualizar retires entries whose time and fade are over and moves
 * waiting ones up. Arrivals go round that path through the single Lugar slot. No feed is shared
 * between tests.
 */
#include "Hogar/feed_de_avisos.h"

#include <gtest/gtest.h>

#include <string>

TEST(FeedDeAvisosTest, TheTextSaysItsCategoryAndArrivalsTheirPlace)
{
	struct Caso { const char* Texto; CategoriaDeAviso C; };
	using enum CategoriaDeAviso;
	// The mere word is not enough: "Sigue tu objetivo" stays Hecho. An objective wins over money,
	// since "Nuevo Objetivo: 300 pts" names an amount too, and leading spaces do not hide an
	// arrival.
	for (const Caso K : {Caso{"  Llegas a Ronda (Malaga)", Lugar}, Caso{"Llegas", Hecho}, Caso{"Partida guardada", Partida}, Caso{"Guardado", Partida},
	                     Caso{"Ajustes restablecidos", Partida}, Caso{"Sigue tu objetivo", Hecho}, Caso{"Nuevo Objetivo: 300 pts", Objetivo},
	                     Caso{"un objetivo cumplido", Objetivo}, Caso{"Cobras 300 pts", Dinero}, Caso{"cien pesetas", Dinero}, Caso{"Hecho", Hecho}})
		EXPECT_EQ(categoria_de_aviso(K.Texto), K.C) << K.Texto;
	EXPECT_EQ(nombre_de_lugar("Llegas a Ronda (Malaga)"), "Ronda");
	EXPECT_EQ(nombre_de_lugar("Llegas a Ronda, Malaga"), "Ronda");
	// The separator here is the middle dot as its two UTF-8 bytes; the space before it has to go
	// as well.
	EXPECT_EQ(nombre_de_lugar("Llegas a El Burgo \xC2\xB7 sierra"), "El Burgo");
	// A number cast to the category must still give a usable answer: an empty label, not a null
	// pointer, and priority 0.
	EXPECT_STREQ(etiqueta_de_aviso(CategoriaDeAviso(7)), "");
	EXPECT_EQ(prioridad_de_aviso(CategoriaDeAviso(7)), 0);
}

TEST(FeedDeAvisosTest, DurationsGrowWithTheTextAndThePlaceStaysFive)
{
	FeedDeAvisos F;
	const std::string Cuarenta(40, 'a');
	// The values fit 3.5 s plus 0.055 s per character: 40 characters give 3.5 + 2.2 = 5.7, one
	// gives 3.555. An objective gets 2 s more.
	EXPECT_NEAR(F.DuracionDe(Cuarenta, CategoriaDeAviso::Hecho), 5.7, 1e-9);
	EXPECT_NEAR(F.DuracionDe(Cuarenta, CategoriaDeAviso::Objetivo), 7.7, 1e-9);
	EXPECT_DOUBLE_EQ(F.DuracionDe("x", CategoriaDeAviso::Hecho), 3.555);
	// By that sum 500 characters would stay 31 s, so the cap of 9 s decides.
	EXPECT_DOUBLE_EQ(F.DuracionDe(std::string(500, 'a'), CategoriaDeAviso::Hecho), 9.0);
	EXPECT_DOUBLE_EQ(F.DuracionDe(std::string(500, 'a'), CategoriaDeAviso::Lugar), 5.0);
}

TEST(FeedDeAvisosTest, RepeatsCountOnOneEntryAndGrowingTextsMerge)
{
	FeedDeAvisos F;
	// White space alone posts nothing: the answer is id 0 and the history gets no line.
	EXPECT_EQ(F.Publicar(" \t\n", CategoriaDeAviso::Hecho, 0, 1, 0), 0);
	EXPECT_TRUE(F.Historial.empty());
	const int64_t Id = F.Publicar("Cobras 300 pts", CategoriaDeAviso::Dinero, 1, 1, 0);
	// Getting the same id back is how these checks tell a merge from a new entry.
	EXPECT_EQ(F.Publicar("Cobras 300 pts", CategoriaDeAviso::Dinero, 2, 1, 0), Id);
	EXPECT_EQ(F.Publicar("Cobras 300 pts", CategoriaDeAviso::Dinero, 3, 1, 0), Id);
	ASSERT_EQ(F.EnPantalla.size(), 1u);
	EXPECT_EQ(F.EnPantalla[0].Repeticiones, 3);
	EXPECT_EQ(F.Historial.size(), 1u);
	EXPECT_EQ(F.Historial[0].Repeticiones, 3);
	// A longer text beginning with the newest one replaces it within 1.5 s, not after.
	const int64_t A = F.Publicar("Cortas lena", CategoriaDeAviso::Hecho, 10, 1, 0);
	EXPECT_EQ(F.Publicar("Cortas lena: 2 troncos", CategoriaDeAviso::Hecho, 11, 1, 0), A);
	EXPECT_EQ(F.EnPantalla.back().Texto, "Cortas lena: 2 troncos");
	EXPECT_EQ(F.Historial[0].Texto, "Cortas lena: 2 troncos");
	// 12.6 is 1.6 s after the last growth and 2.6 s after the first text, so it is outside the
	// window by either count.
	EXPECT_NE(F.Publicar("Cortas lena: 2 troncos y ramas", CategoriaDeAviso::Hecho, 12.6, 1, 0), A);
	// The same arrival twice: one banner, one history line; a different one replaces it at once.
	const int64_t L = F.Publicar("Ronda", CategoriaDeAviso::Lugar, 20, 1, 0);
	const size_t Lineas = F.Historial.size();
	EXPECT_EQ(F.Publicar("Ronda", CategoriaDeAviso::Lugar, 21, 1, 0), L);
	EXPECT_EQ(F.Historial.size(), Lineas);
	EXPECT_NE(F.Publicar("Arriate", CategoriaDeAviso::Lugar, 22, 1, 0), L);
	EXPECT_EQ(F.Lugar.Texto, "Arriate");
}

TEST(FeedDeAvisosTest, AFullScreenQueuesCutsLowerPrioritiesAndDropsTheOldestWaiting)
{
	{
		FeedDeAvisos F;
		for (int32_t I = 0; I < 4; ++I) F.Publicar("hecho " + std::to_string(I), CategoriaDeAviso::Hecho, 0, 1, 0);
		EXPECT_EQ(F.EnPantalla.size(), 3u);
		ASSERT_EQ(F.EnEspera.size(), 1u);
		for (const AvisoDelFeed& A : F.EnPantalla) EXPECT_GT(A.Duracion, 1.0); // equal priority: nothing cut short
		// This is the end of the fade, not just of the showing time. The three were posted at 0
		// with texts of equal length, so they leave together and the waiting one gets a place.
		F.Actualizar(F.EnPantalla[0].Duracion + F.Salida);
		EXPECT_EQ(F.EnPantalla.back().Texto, "hecho 3");
		EXPECT_GT(F.EnPantalla.back().Hora, 0.0); // its entrance starts when it reaches the screen
	}
	{
		FeedDeAvisos F;
		for (int32_t I = 0; I < 3; ++I) F.Publicar("Partida " + std::to_string(I), CategoriaDeAviso::Partida, 0.1 * I, 1, 0);
		// The newcomer outranks the game notices, so the one posted at 0 gives way: its Duracion
		// is cut to the time already shown, 1.0 - 0 = 1.0 s. The newcomer waits in the queue while
		// that one fades.
		F.Publicar("Objetivo nuevo", CategoriaDeAviso::Objetivo, 1.0, 1, 0);
		EXPECT_DOUBLE_EQ(F.EnPantalla[0].Duracion, 1.0); // the oldest starts its fade now
		EXPECT_GT(F.EnPantalla[1].Duracion, 3.0);
		ASSERT_EQ(F.EnEspera.size(), 1u);
		F.Actualizar(1.0 + F.Salida);
		EXPECT_EQ(F.EnPantalla.back().Texto, "Objetivo nuevo");
	}
	{
		FeedDeAvisos F;
		// Notices 0 to 2 take the screen; the other seven are one more than the queue holds, so
		// hecho 3 falls out.
		for (int32_t I = 0; I < 10; ++I) F.Publicar("hecho " + std::to_string(I), CategoriaDeAviso::Hecho, 0, 1, 0);
		ASSERT_EQ(F.EnEspera.size(), 6u);
		EXPECT_EQ(F.EnEspera.front().Texto, "hecho 4"); // 3 and the ones before it were dropped
		EXPECT_EQ(F.Historial.size(), 10u);             // but every notice reached the history
	}
}

TEST(FeedDeAvisosTest, TheHistoryKeepsTheNewest120AndEntriesFadeInAndOut)
{
	FeedDeAvisos F;
	// The history runs from newest to oldest, so the 121st post pushes aviso 1 off the back.
	for (int32_t I = 1; I <= 121; ++I) F.Publicar("aviso " + std::to_string(I), CategoriaDeAviso::Hecho, I * 100.0, I, 0);
	ASSERT_EQ(F.Historial.size(), 120u);
	EXPECT_EQ(F.Historial.front().Texto, "aviso 121");
	EXPECT_EQ(F.Historial.back().Texto, "aviso 2");
	// Shown from 10 for 4 s. At 10.125 it is half visible and its slide is 0.25, which is 0.5
	// squared; at 14.3 it is 0.3 s past its end and half faded.
	AvisoDelFeed A{1, CategoriaDeAviso::Hecho, "x", 10, 4, 1};
	const VistaDeAviso Entrando = F.EstadoDeVista(A, 10.125);
	EXPECT_FLOAT_EQ(Entrando.Opacidad, 0.5f);
	EXPECT_FLOAT_EQ(Entrando.Deslizamiento, 0.25f);
	EXPECT_FLOAT_EQ(F.EstadoDeVista(A, 12).Opacidad, 1.f);
	EXPECT_FLOAT_EQ(F.EstadoDeVista(A, 14.3).Opacidad, 0.5f);
}

// The waiting queue is ordered by priority, oldest first within one; a full queue drops the
// oldest of its lowest priority, the newcomer itself when it is that one. (Places take their
// own slot, so objectives stand for the highest priority here.)
TEST(FeedDeAvisosTest, TheQueueOrdersByPriorityAndDropsTheLeastImportant)
{
	const auto Textos = [](const FeedDeAvisos& F) {
		std::string T;
		for (const AvisoDelFeed& A : F.EnEspera) T += A.Texto + ",";
		return T;
	};
	FeedDeAvisos F;
	// Objectives fill the screen so that nothing posted later can cut an entry short, and time
	// stays at 0 so that none leaves: whatever follows has to go through the queue.
	for (int32_t I = 0; I < 3; ++I) F.Publicar("en pantalla " + std::to_string(I), CategoriaDeAviso::Objetivo, 0, 1, 0);
	F.Publicar("objetivo", CategoriaDeAviso::Objetivo, 0, 1, 0);
	F.Publicar("hecho", CategoriaDeAviso::Hecho, 0, 1, 0);
	F.Publicar("partida 1", CategoriaDeAviso::Partida, 0, 1, 0);
	F.Publicar("dinero", CategoriaDeAviso::Dinero, 0, 1, 0);
	EXPECT_EQ(Textos(F), "objetivo,dinero,hecho,partida 1,");
	F.Publicar("partida 2", CategoriaDeAviso::Partida, 0, 1, 0);
	F.Publicar("consejo", CategoriaDeAviso::Consejo, 0, 1, 0);
	ASSERT_EQ(F.EnEspera.size(), 6u);
	F.Publicar("partida 3", CategoriaDeAviso::Partida, 0, 1, 0); // the oldest game notice goes
	EXPECT_EQ(Textos(F), "objetivo,dinero,consejo,hecho,partida 2,partida 3,");
	// The queue is full again, so each of these two pushes out a game notice, oldest first:
	// partida 2, then partida 3.
	F.Publicar("hecho 2", CategoriaDeAviso::Hecho, 0, 1, 0);
	F.Publicar("hecho 3", CategoriaDeAviso::Hecho, 0, 1, 0);
	EXPECT_EQ(Textos(F), "objetivo,dinero,consejo,hecho,hecho 2,hecho 3,");
	F.Publicar("partida 4", CategoriaDeAviso::Partida, 0, 1, 0); // the only game notice: itself
	EXPECT_EQ(Textos(F), "objetivo,dinero,consejo,hecho,hecho 2,hecho 3,");
}

TEST(FeedDeAvisosTest, InsertingByPriorityPutsMoneyBetweenAPlaceAndADoneNotice)
{
	FeedDeAvisos F;
	// With room for four, the fifth insertion overflows. Calling InsertarPorPrioridad directly
	// leaves the screen out of it and lets a place enter the queue.
	F.MaxEnEspera = 4;
	const auto Aviso = [](CategoriaDeAviso C, const char* T) { return AvisoDelFeed{0, C, T, 0, 1, 1}; };
	F.InsertarPorPrioridad(Aviso(CategoriaDeAviso::Lugar, "lugar"));
	F.InsertarPorPrioridad(Aviso(CategoriaDeAviso::Hecho, "hecho"));
	F.InsertarPorPrioridad(Aviso(CategoriaDeAviso::Partida, "partida"));
	F.InsertarPorPrioridad(Aviso(CategoriaDeAviso::Dinero, "dinero"));
	std::string T;
	for (const AvisoDelFeed& A : F.EnEspera) T += A.Texto + ",";
	EXPECT_EQ(T, "lugar,dinero,hecho,partida,");
	// Over capacity with nothing lower than a place: the oldest of the lowest present, the game notice, goes.
	F.InsertarPorPrioridad(Aviso(CategoriaDeAviso::Lugar, "lugar 2"));
	T.clear();
	for (const AvisoDelFeed& A : F.EnEspera) T += A.Texto + ",";
	EXPECT_EQ(T, "lugar,lugar 2,dinero,hecho,");
}
