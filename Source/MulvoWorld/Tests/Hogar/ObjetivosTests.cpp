// The first-day guide and the daily objectives: the drawn list, the counters and
// their cap, the lines the HUD shows and the arrival in a municipality.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/objetivos_del_dia.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(ObjetivosDelDia, SixGoalsDrawnFromDayAndSeed)
{
	for (int32 Dia : {0, 1, 3, 4, 9, 30})
	{
		const ParametrosDelDia P{Dia, Dia > 3, false, true, true};
		const std::vector<ObjetivoDelDia> A = objetivos_del_dia(P, 0xABCDEF);
		ASSERT_EQ(A.size(), 6u);
		EXPECT_EQ(A[0].Titulo, "Come 2 veces");
		EXPECT_EQ(A[1].Meta, Dia >= 3 ? 2 : 1);
		EXPECT_EQ(A[4].Tipo, 10); // no job: look for one
		EXPECT_EQ(A[5].Titulo, "Duerme en tu cama");
		EXPECT_NE(A[2].Tipo, A[3].Tipo);
		const std::vector<ObjetivoDelDia> B = objetivos_del_dia(P, 0xABCDEF);
		for (size_t I = 0; I < A.size(); ++I) EXPECT_EQ(A[I].Titulo, B[I].Titulo); // same day and seed, same list
	}
	EXPECT_EQ(objetivo_del_dia(2, 1).Titulo, "Cumple 1 encargo del pueblo");
	EXPECT_EQ(objetivo_del_dia(2, 2).Titulo, "Cumple 2 encargos del pueblo");
	EXPECT_EQ(objetivo_del_dia(5, 3).Pista, donde_se_consigue(2));
	// Never visited anywhere: the neighbouring municipality is a candidate every day.
	int32 Veces = 0;
	for (int32 Dia = 1; Dia < 200; ++Dia)
		for (const ObjetivoDelDia& O : objetivos_del_dia({Dia, Dia > 3, true, true, false}, 5)) Veces += O.Tipo == 8;
	EXPECT_GT(Veces, 20);
}

TEST(ObjetivosDelDia, CountersCapOncePerDayAndTheGuideLine)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	const Curso* C = PC->Curso();
	ASSERT_NE(C, nullptr);
	ASSERT_FALSE(C->Guia.empty());
	// Day 0 with the guide left: its line, with direction and distance kept by the frame.
	EXPECT_EQ(PC->TextoDeObjetivosDelDia(), FString::Printf("1/%d  Sal de casa", int32(C->Guia.size())));
	M.Mundo->Tick(0.1f);
	EXPECT_GT(PC->DistanciaAlObjetivo, 0.f);
	EXPECT_TRUE(PC->TextoDeGuia().EndsWith(" m"));
	// Every guide step done: the day's objectives show at once.
	PC->Vida.Hechos = 0xFF;
	EXPECT_TRUE(PC->HayObjetivosDelDia());
	EXPECT_TRUE(PC->TextoDeObjetivosDelDia().StartsWith("Hoy 1/6  Come 2 veces"));
	for (int32 I = 0; I < 300; ++I) PC->AvanzarObjetivoDelDia(3, 1);
	EXPECT_EQ(PC->CuentaDeHoy(3), 250);
	PC->AvanzarObjetivoDelDia(6, INT32_MAX); // no wrap before the cap
	EXPECT_EQ(PC->CuentaDeHoy(6), 250);
	PC->AvanzarObjetivoDelDia(8, 0);
	PC->AvanzarObjetivoDelDia(8, 0);
	EXPECT_EQ(PC->CuentaDeHoy(8), 1);
	M.Modo->Dia = 1;
	EXPECT_EQ(PC->CuentaDeHoy(8), 0);
	PC->AvanzarObjetivoDelDia(8, 0);
	EXPECT_EQ(PC->CuentaDeHoy(8), 1);
	// Eating twice announces on the second meal only.
	PC->AvanzarObjetivoDelDia(0, 1);
	EXPECT_NE(PC->AvisoActual, "Objetivo de hoy cumplido: Come 2 veces");
	PC->AvanzarObjetivoDelDia(0, 1);
	EXPECT_EQ(PC->AvisoActual, "Objetivo de hoy cumplido: Come 2 veces");
}

TEST(ObjetivosDelDia, ASecondArrivalIsSilentAndLifeEventsReachTheGameMode)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	const int32 Guardados = PC->GuardadosLocales;
	PC->LlegarAMunicipio(20, 21, 3, TArray<FString>{FString("Villar")});
	EXPECT_EQ(PC->AvisoActual, "Llegas a Villar");
	EXPECT_TRUE(PC->MunicipioVisitado(20, 21));
	PC->AvisoActual.Empty();
	PC->LlegarAMunicipio(20, 21, 3, TArray<FString>{FString("Villar")});
	EXPECT_TRUE(PC->AvisoActual.IsEmpty());
	EXPECT_EQ(PC->GuardadosLocales, Guardados + 1);
	EXPECT_EQ(PC->MunicipiosVisitados.Num(), 1);
	PC->AnotarHecho(7, 101);
	ASSERT_EQ(M.Modo->RegistroDelCurso.Decisiones.size(), 1u);
	EXPECT_EQ(M.Modo->RegistroDelCurso.Decisiones[0].Id, 101u);
	PC->AnotarActoCiudadano(20, 21, 1, 4, 2, 3);
	PC->AnotarActoCiudadano(9, 9, 5, 6, 7, 8);
	const std::vector<ActoEnMunicipio> Actos = PC->ActosEnMunicipio(20, 21);
	ASSERT_EQ(Actos.size(), 1u);
	EXPECT_EQ(Actos[0].Tipo, 4);
	EXPECT_EQ(Actos[0].Valor3, 3);
	// Explored cells: the 100 m cells whose centres lie in the radius.
	std::unordered_set<uint64_t> E;
	marcar_celdas_exploradas(E, 50000, 50000, 100000);
	EXPECT_EQ(E.size(), 5u);
	EXPECT_TRUE(E.count(clave_de_celda_explorada(-1, 0)));
}
