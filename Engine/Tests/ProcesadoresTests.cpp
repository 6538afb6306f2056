#include "Platform/Procesadores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
	// This process held to the one processor it runs on, and a child spinning on it meanwhile.
	struct FUnoOcupado
	{
		cpu_set_t Antes;
		pid_t Hijo = -1;
		bool bListo = false;

		FUnoOcupado()
		{
			CPU_ZERO(&Antes);
			if (sched_getaffinity(0, sizeof(Antes), &Antes) != 0) return;
			cpu_set_t Uno;
			CPU_ZERO(&Uno);
			CPU_SET(sched_getcpu(), &Uno);
			bListo = sched_setaffinity(0, sizeof(Uno), &Uno) == 0;
		}
		void Girar()
		{
			Hijo = fork();
			if (Hijo == 0)
				for (;;) asm volatile("");
		}
		~FUnoOcupado()
		{
			if (Hijo > 0)
			{
				kill(Hijo, SIGKILL);
				waitpid(Hijo, nullptr, 0);
			}
			if (bListo) sched_setaffinity(0, sizeof(Antes), &Antes);
		}
	};
}

// A one-off choice measures what the machine does now: a quiet second since the last reading (as in a
// process forked long after its parent read) is not mixed into it.
TEST(ProcesadoresTest, AMeasureForAChoiceCountsOnlyTheLastSpan)
{
	FUnoOcupado Maquina;
	ASSERT_TRUE(Maquina.bListo);
	ASSERT_EQ(FProcesadores::Usables(), 1);
	FProcesadores::Libres();
	std::this_thread::sleep_for(std::chrono::seconds(1));
	Maquina.Girar();
	ASSERT_GT(Maquina.Hijo, 0);
	const auto Antes = std::chrono::steady_clock::now();
	const double Libres = FProcesadores::LibresMedidos(0.1);
	const double Segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - Antes).count();
	// The spinner had the processor to itself while this thread slept: none of it free.
	EXPECT_LT(Libres, 0.35);
	EXPECT_GE(Segundos, 0.1);
	// Measured again at once, it waits its span out from the last reading and counts the spinner still.
	EXPECT_LT(FProcesadores::LibresMedidos(0.1), 0.35);
}
