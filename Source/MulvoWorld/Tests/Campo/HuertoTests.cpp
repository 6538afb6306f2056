/*
 * Checks which phase and task the market-crop calendar gives on a chosen date, and which crop the
 * allotment grows on it. Dates are written as month and day, turned into a day of year and then
 * into a game day, since the calendar functions take game days. Crops are looked up by name, so
 * the tests do not depend on their order in the table.
 */
#include "Campo/calendario_agrario.h"
#include "Campo/cultivos_de_mercado.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The game day on which a day of year (0 = 1 January) falls, in the game's first year or later.
	int32_t dia_de_juego(int32_t DiaDelAno) { return (DiaDelAno - 208 + 365) % 365; }
	int32_t dia_del_ano(int32_t Mes, int32_t Dia) { return PrimerDiaDelMesAgrario[size_t(Mes - 1)] + Dia - 1; }

	// An unknown name returns the first row, so the names must match the table exactly.
	const CultivoDeMercado& fila(std::string_view Nombre)
	{
		for (const CultivoDeMercado& C : cultivos_de_mercado())
			if (C.Nombre == Nombre) return C;
		return cultivos_de_mercado()[0];
	}
}

TEST(HuertoTest, TomatoCalendar)
{
	const CultivoDeMercado& T = fila("tomate");
	struct Caso { int32_t Mes, Dia; FaseDeMercado Fase; TareaDelHuerto Tarea; int32_t Restantes; };
	// Sowing on 15 March is c = 0 and harvest opens at c = 120. Watering falls on c = 7 (22 March)
	// and c = 119 (12 July), both multiples of 7, while c = 118 has no task.
	const Caso Casos[] = {
		{2, 28, FaseFueraDeTemporada, TareaNada, 135}, // out of season the count runs to the harvest
		{3, 1, FasePreparacion, TareaArarYAbonar, 134},
		{3, 15, FaseCrecimiento, TareaSembrar, 120},
		{3, 22, FaseCrecimiento, TareaRegar, 113},
		{5, 14, FaseCrecimiento, TareaTratar, 60}, // c = 60, half the growing days
		{7, 11, FaseCrecimiento, TareaNada, 2},
		{7, 12, FaseCrecimiento, TareaRegar, 1},
		{7, 13, FaseCosecha, TareaCosechar, 0},
		{9, 20, FaseCosecha, TareaCosechar, 0},
		{9, 21, FaseFueraDeTemporada, TareaNada, 295},
	};
	for (const Caso& C : Casos)
	{
		const FaseDeCultivo F = fase_de_cultivo(T, dia_de_juego(dia_del_ano(C.Mes, C.Dia)));
		EXPECT_EQ(F.Fase, C.Fase) << C.Dia << "/" << C.Mes;
		EXPECT_EQ(F.Tarea, C.Tarea) << C.Dia << "/" << C.Mes;
		EXPECT_EQ(F.DiasRestantes, C.Restantes) << C.Dia << "/" << C.Mes;
	}
	EXPECT_EQ(texto_de_tarea(TareaTratar), "tratar contra plagas");
	EXPECT_EQ(texto_de_tarea(TareaDelHuerto(7)), "?");
}

TEST(HuertoTest, TreesPruneInJanuaryOutsideTheirHarvest)
{
	const CultivoDeMercado& Almendro = fila("almendro");
	const CultivoDeMercado& Naranjo = fila("naranjo");
	for (int32_t A = 0; A <= 30; ++A)
	{
		EXPECT_EQ(fase_de_cultivo(Almendro, dia_de_juego(A)).Tarea, TareaPodar) << A;
		const FaseDeCultivo N = fase_de_cultivo(Naranjo, dia_de_juego(A));
		// The orange harvest runs across the new year, so in January picking takes the place of
		// pruning.
		EXPECT_EQ(N.Fase, FaseCosecha) << A;
		EXPECT_NE(N.Tarea, TareaPodar);
	}
	// Orange harvest from 15 November for 150 days: its last day is 13 April.
	EXPECT_EQ(fase_de_cultivo(Naranjo, dia_de_juego(dia_del_ano(11, 14))).Fase, FaseEntreCosechas);
	EXPECT_EQ(fase_de_cultivo(Naranjo, dia_de_juego(dia_del_ano(11, 15))).Fase, FaseCosecha);
	EXPECT_EQ(fase_de_cultivo(Naranjo, dia_de_juego(dia_del_ano(4, 13))).Fase, FaseCosecha);
	EXPECT_EQ(fase_de_cultivo(Naranjo, dia_de_juego(dia_del_ano(4, 14))).Fase, FaseEntreCosechas);
	// Game day 157 is 1 January of the next year.
	EXPECT_EQ(fase_de_cultivo(Almendro, 157).Tarea, TareaPodar);
	// Game day 156 is 31 December; a whole year later the task must be the same.
	EXPECT_EQ(fase_de_cultivo(Almendro, 156).Tarea, fase_de_cultivo(Almendro, 156 + 365).Tarea);
}

TEST(HuertoTest, AllotmentTakesLettuceInAutumn)
{
	const auto Mercado = cultivos_de_mercado();
	for (int32_t A = 0; A < 365; ++A)
	{
		const CultivoDelHuerto H = cultivo_del_huerto_en(dia_de_juego(A));
		// Lettuce takes over the day after the last tomato harvest day, 20 September.
		const bool Lechuga = A >= dia_del_ano(9, 21) && A <= dia_del_ano(12, 28);
		EXPECT_EQ(Mercado[H.Indice].Nombre, Lechuga ? "lechuga" : "tomate") << A;
		EXPECT_EQ(H.Fase.Fase, fase_de_cultivo(Mercado[H.Indice], dia_de_juego(A)).Fase);
	}
	// Days before the game's start are negative, and % in C++ keeps that sign, so the lookup must
	// still land on the same day of year.
	EXPECT_EQ(cultivo_del_huerto_en(-5 * 365 + 10).Indice, cultivo_del_huerto_en(10).Indice);
}
