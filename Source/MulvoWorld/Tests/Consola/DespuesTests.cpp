/*
 * Exercises delayed console lines by stepping the core ticker by hand instead of waiting. Tests
 * build a world, queue a line, advance the ticker and read the calls that prueba.Contar recorded.
 * The registered commands, the list of calls and the ticker outlive a single test, so the fixture
 * clears the last two before it makes its world.
 */
#include "Consola/MulvoComandos.h"
#include "Consola/comando_diferido.h"

#include "Console/ConsoleManager.h"
#include "Framework/World.h"
#include "Platform/Ticker.h"

#include <gtest/gtest.h>

namespace
{
	// A world with a player controller and a command that counts its calls.
	struct FMundoDePrueba
	{
		FMundoDePrueba()
		{
			// The console manager is one for the whole process, so the commands are registered by
			// the first fixture only.
			static bool bRegistrado = false;
			if (!bRegistrado)
			{
				bRegistrado = true;
				IConsoleManager::Get().RegisterConsoleCommand("prueba.Contar", "", FConsoleCommandWithWorldAndArgsDelegate([](const TArray<FString>& A, UWorld* W) {
					Llamadas.Add({W, A.IsEmpty() ? FString() : A[0]});
				}));
				// Needed for chained lines: the helper below calls the function directly, but a
				// delayed "mulvo.Despues 2 ..." is looked up by name.
				IConsoleManager::Get().RegisterConsoleCommand("mulvo.Despues", "", FConsoleCommandWithWorldAndArgsDelegate(&mulvo::consola::EjecutarMasTarde));
			}
			Llamadas.Reset();
			// Drops lines still waiting from an earlier test, which could otherwise fire in this
			// one and upset the NumTickers checks.
			FTSTicker::GetCoreTicker().Reset();
			Mundo = NewObject<UWorld>();
			Mundo->IniciarJuego(AGameModeBase::StaticClass());
		}
		// Deletes whatever Mundo points to now, so a test that deletes the world itself must put
		// another in its place.
		~FMundoDePrueba() { delete Mundo; }
		void Segundos(double S)
		{
			// Sixty steps a second, rounded to the nearest whole step: 1.4 s gives 84 steps and
			// 0.2 s gives 12.
			for (int32 I = 0; I < int32(S * 60.0 + 0.5); ++I) FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
		}
		UWorld* Mundo;
		struct FLlamada { UWorld* Mundo; FString Arg; };
		// Static because the registered lambda holds no fixture and lives longer than each of
		// them.
		static inline TArray<FLlamada> Llamadas;
	};

	void Despues(std::initializer_list<const char*> Palabras, UWorld* W)
	{
		TArray<FString> A;
		for (const char* P : Palabras) A.Add(P);
		mulvo::consola::EjecutarMasTarde(A, W);
	}
}

TEST(DespuesTest, FiresOnceAfterTheDelay)
{
	FMundoDePrueba P;
	Despues({"1.5", "prueba.Contar", "3"}, P.Mundo);
	P.Segundos(1.4);
	EXPECT_TRUE(FMundoDePrueba::Llamadas.IsEmpty());
	P.Segundos(0.2);
	ASSERT_EQ(FMundoDePrueba::Llamadas.Num(), 1);
	EXPECT_EQ(FMundoDePrueba::Llamadas[0].Arg, FString("3"));
	EXPECT_EQ(FMundoDePrueba::Llamadas[0].Mundo, P.Mundo);
	P.Segundos(5);
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 1);
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), 0);
}

TEST(DespuesTest, NeedsTwoArgumentsAndReadsOddDelaysAsZero)
{
	FMundoDePrueba P;
	Despues({"5"}, P.Mundo);
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), 0);
	Despues({"pronto", "prueba.Contar", "a"}, P.Mundo);
	Despues({"-4", "prueba.Contar", "b"}, P.Mundo);
	// A single step is enough for both lines, since "pronto" and "-4" count as no delay.
	P.Segundos(1.0 / 60.0);
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 2);
}

TEST(DespuesTest, SameDelayBothRunAndChainsAddUp)
{
	FMundoDePrueba P;
	Despues({"1", "prueba.Contar", "a"}, P.Mundo);
	Despues({"1", "prueba.Contar", "b"}, P.Mundo);
	// The inner delay starts when the outer one fires, so "c" is due at 1 + 2 = 3 s; the checks
	// fall at 1.05, 2.95 and 3.15 s.
	Despues({"1", "mulvo.Despues", "2", "prueba.Contar", "c"}, P.Mundo);
	P.Segundos(1.05);
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 2);
	P.Segundos(1.9);
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 2);
	P.Segundos(0.2);
	ASSERT_EQ(FMundoDePrueba::Llamadas.Num(), 3);
	EXPECT_EQ(FMundoDePrueba::Llamadas[2].Arg, FString("c"));
}

TEST(DespuesTest, AWorldGoneBeforeItFiresDropsIt)
{
	FMundoDePrueba P;
	Despues({"1", "prueba.Contar", "viejo"}, P.Mundo);
	// The line was queued for this world and must not pass to the one created next.
	delete P.Mundo;
	P.Mundo = NewObject<UWorld>(); // the next world
	P.Mundo->IniciarJuego(AGameModeBase::StaticClass());
	P.Segundos(2);
	EXPECT_TRUE(FMundoDePrueba::Llamadas.IsEmpty());
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), 0);
	Despues({"0", "prueba.Contar", "sin mundo"}, nullptr);
	P.Segundos(0.1);
	EXPECT_TRUE(FMundoDePrueba::Llamadas.IsEmpty());
}

TEST(DespuesTest, RunsWhilePaused)
{
	FMundoDePrueba P;
	P.Mundo->SetPause(true);
	Despues({"0.5", "prueba.Contar", "x"}, P.Mundo);
	P.Segundos(0.6);
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 1);
}

TEST(DespuesTest, TheDelayedLineRunsInItsWorldWhileItLasts)
{
	FMundoDePrueba P;
	// A world that never started its game has no player controller: the line still runs in it.
	UWorld* Quieto = NewObject<UWorld>();
	mulvo::escena::ejecutar_comando_diferido(Quieto, "prueba.Contar quieto");
	ASSERT_EQ(FMundoDePrueba::Llamadas.Num(), 1);
	EXPECT_EQ(FMundoDePrueba::Llamadas[0].Mundo, Quieto);
	EXPECT_EQ(FMundoDePrueba::Llamadas[0].Arg, FString("quieto"));
	const TWeakObjectPtr<UWorld> Ido(Quieto);
	delete Quieto;
	mulvo::escena::ejecutar_comando_diferido(Ido, "prueba.Contar ido");
	mulvo::escena::ejecutar_comando_diferido(TWeakObjectPtr<UWorld>(), "prueba.Contar nadie");
	EXPECT_EQ(FMundoDePrueba::Llamadas.Num(), 1);
}
