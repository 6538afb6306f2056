#include "Platform/EtapasDelFotograma.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
	void Esperar(int Ms) { std::this_thread::sleep_for(std::chrono::milliseconds(Ms)); }
}

// A nested stage's time is its own, not its parent's; counts run on across frames, times start again
// each frame; off, or on another thread, nothing is recorded.
TEST(EtapasDelFotograma, NestedStagesFramesCountsAndThreads)
{
	FEtapasDelFotograma::Activar(true);
	FEtapasDelFotograma::EmpezarFotograma();
	const int32 Fuera = FEtapasDelFotograma::Indice("prueba.fuera"), Dentro = FEtapasDelFotograma::Indice("prueba.dentro");
	ASSERT_GE(Fuera, 0);
	ASSERT_GE(Dentro, 0);
	EXPECT_EQ(FEtapasDelFotograma::Indice("prueba.fuera"), Fuera);
	EXPECT_STREQ(FEtapasDelFotograma::Nombre(Dentro), "prueba.dentro");
	{
		MULVO_ETAPA("prueba.fuera");
		Esperar(2);
		{
			MULVO_ETAPA("prueba.dentro");
			Esperar(40);
			MULVO_CONTAR_ETAPA("prueba.dentro", 3);
		}
		Esperar(2);
	}
	EXPECT_GE(FEtapasDelFotograma::Milisegundos(Dentro), 39.0);
	EXPECT_GE(FEtapasDelFotograma::Milisegundos(Fuera), 3.5);
	EXPECT_LT(FEtapasDelFotograma::Milisegundos(Fuera), FEtapasDelFotograma::Milisegundos(Dentro)) << "the nested stage's time is left out";
	EXPECT_EQ(FEtapasDelFotograma::Cuenta(Dentro), 3);
	// Asleep, a stage takes time but next to no CPU: what it waited is told apart from what it did.
	EXPECT_GE(FEtapasDelFotograma::MilisegundosDeCpu(Dentro), 0.0);
	EXPECT_LT(FEtapasDelFotograma::MilisegundosDeCpu(Dentro), 20.0);

	FEtapasDelFotograma::EmpezarFotograma();
	EXPECT_EQ(FEtapasDelFotograma::Milisegundos(Dentro), 0.0);
	EXPECT_EQ(FEtapasDelFotograma::MilisegundosDeCpu(Dentro), 0.0);
	EXPECT_EQ(FEtapasDelFotograma::Cuenta(Dentro), 3);
	std::thread([] {
		MULVO_ETAPA("prueba.dentro");
		MULVO_CONTAR_ETAPA("prueba.dentro", 1);
		Esperar(5);
	}).join();
	EXPECT_EQ(FEtapasDelFotograma::Milisegundos(Dentro), 0.0);
	EXPECT_EQ(FEtapasDelFotograma::Cuenta(Dentro), 3);

	FEtapasDelFotograma::Activar(false);
	{
		MULVO_ETAPA("prueba.dentro");
		MULVO_CONTAR_ETAPA("prueba.dentro", 1);
		Esperar(2);
	}
	EXPECT_EQ(FEtapasDelFotograma::Milisegundos(Dentro), 0.0);
	EXPECT_EQ(FEtapasDelFotograma::Cuenta(Dentro), 0);
}
