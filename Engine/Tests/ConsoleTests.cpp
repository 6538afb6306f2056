/*
 * Runs typed lines through the shared console manager and checks the printed answer, the stored
 * value, or both. Each test registers its own variables or commands, sends lines through the
 * helper below, then reads the values back from the manager or from locals that the commands
 * changed. The manager is one object for the whole process, so names registered in one test are
 * still taken in the next. That is why the tests use different names: a repeated name, in whatever
 * case, makes registration return null.
 */
#include "Console/ConsoleManager.h"
#include "Console/DeferredConsoleVariable.h"

#include <gtest/gtest.h>

namespace
{
	// Collects what the line prints in a local device and returns it as one string. The world
	// passed on is null, so commands run from here must not use it. bReconocido, when given,
	// receives the manager's own result.
	FString Ejecutar(const char* Linea, bool* bReconocido = nullptr)
	{
		FStringOutputDevice S;
		bool R = IConsoleManager::Get().ProcessUserConsoleInput(Linea, S, nullptr);
		if (bReconocido) *bReconocido = R;
		return S.Texto;
	}
}

TEST(ConsoleManagerTest, VariablesPrintAndSet)
{
	IConsoleManager& CM = IConsoleManager::Get();
	ASSERT_NE(CM.RegisterConsoleVariable("prueba.Entero", 150, "Ayuda"), nullptr);
	ASSERT_NE(CM.RegisterConsoleVariable("prueba.Real", 60.f, "Ayuda real"), nullptr);
	bool bOk = false;
	EXPECT_EQ(Ejecutar("prueba.Entero", &bOk), FString("prueba.Entero = 150\n"));
	EXPECT_TRUE(bOk);
	EXPECT_EQ(Ejecutar("PRUEBA.ENTERO 151"), FString("prueba.Entero = 151\n"));
	EXPECT_EQ(CM.FindConsoleVariable("prueba.entero")->GetInt(), 151);
	// A whole number too large for 32 bits is clamped to 2147483647, not refused.
	Ejecutar("prueba.Entero 99999999999");
	EXPECT_EQ(CM.FindConsoleVariable("prueba.Entero")->GetInt(), INT32_MAX);
	// A word, a number with more after it or a second word is refused and the value stays.
	EXPECT_EQ(Ejecutar("prueba.Entero nada"), FString("No se hace nada: 'nada' no es un numero entero. Uso: Ayuda\n"));
	// The entire word must read as an integer, so exponent form is refused here.
	EXPECT_EQ(Ejecutar("prueba.Entero 1e30"), FString("No se hace nada: '1e30' no es un numero entero. Uso: Ayuda\n"));
	EXPECT_EQ(Ejecutar("prueba.Entero 5 6"), FString("No se hace nada: sobra '6'. Uso: Ayuda\n"));
	EXPECT_EQ(Ejecutar("prueba.Real 6.5x"), FString("No se hace nada: '6.5x' no es un numero. Uso: Ayuda real\n"));
	// None of the refused lines touched the value clamped earlier.
	EXPECT_EQ(CM.FindConsoleVariable("prueba.Entero")->GetInt(), INT32_MAX);
	EXPECT_EQ(Ejecutar("prueba.Real"), FString("prueba.Real = 60.0\n"));
	Ejecutar("prueba.Real 6.5");
	EXPECT_FLOAT_EQ(CM.FindConsoleVariable("prueba.Real")->GetFloat(), 6.5f);
	EXPECT_EQ(Ejecutar("prueba.Real ?"), FString("prueba.Real: Ayuda real\n"));
}

TEST(ConsoleManagerTest, RealValuesReadAsIntegersAreClamped)
{
	IConsoleManager& CM = IConsoleManager::Get();
	IConsoleVariable* R = CM.RegisterConsoleVariable("prueba.RealComoEntero", 1.f, "");
	IConsoleVariable* E = CM.RegisterConsoleVariable("prueba.EnteroDesdeReal", 1, "");
	ASSERT_TRUE(R && E);
	struct Caso { const char* Texto; int32 Entero; };
	// Fractions are cut towards zero, so -7.9 gives -7. Values past the int32 range stop at its
	// ends, and NaN reads as 0.
	const Caso Casos[] = {{"-7.9", -7}, {"1e20", INT32_MAX}, {"-1e20", INT32_MIN}, {"inf", INT32_MAX}, {"nan", 0}, {"1e300", INT32_MAX}};
	for (const Caso& C : Casos)
	{
		R->Set(C.Texto);
		EXPECT_EQ(R->GetInt(), C.Entero) << C.Texto;
		// Goes the other way round: an integer variable set from a float must clamp just as the
		// float variable does when read as an integer.
		E->Set(R->GetFloat());
		EXPECT_EQ(E->GetInt(), C.Entero) << C.Texto;
	}
}

TEST(ConsoleManagerTest, CommandsInTheirThreeShapes)
{
	IConsoleManager& CM = IConsoleManager::Get();
	TArray<FString> Vistos;
	int32 Llamadas = 0;
	CM.RegisterConsoleCommand("prueba.ConTodo", "", FConsoleCommandWithWorldAndArgsDelegate([&](const TArray<FString>& A, UWorld*) { Vistos = A; ImprimirEnConsola("linea 1"); }));
	CM.RegisterConsoleCommand("prueba.SoloMundo", "", FConsoleCommandWithWorldDelegate([&](UWorld*) { ++Llamadas; }));
	CM.RegisterConsoleCommand("prueba.SoloArgs", "", FConsoleCommandWithArgsDelegate([&](const TArray<FString>& A) { Llamadas += A.Num(); }));
	// Blanks around and between words are dropped and the command's name is not among the
	// arguments, so A holds just "a" and "b". Text printed inside the command ends up in the
	// caller's device.
	EXPECT_EQ(Ejecutar("  prueba.contodo  a   b "), FString("linea 1\n"));
	ASSERT_EQ(Vistos.Num(), 2);
	EXPECT_EQ(Vistos[1], FString("b"));
	Ejecutar("prueba.SoloMundo x y z");
	Ejecutar("prueba.SoloArgs x y");
	// The world-only command ignores its three words and adds 1; the other adds its two arguments,
	// giving 3.
	EXPECT_EQ(Llamadas, 3);
	// Starts as true so that the false below must come from the call.
	bool bOk = true;
	EXPECT_EQ(Ejecutar("prueba.NoExiste 1", &bOk), FString());
	EXPECT_FALSE(bOk);
	Ejecutar("", &bOk);
	EXPECT_FALSE(bOk);
}

TEST(ConsoleManagerTest, RefusesASecondObjectOfTheSameName)
{
	IConsoleManager& CM = IConsoleManager::Get();
	int32 Cual = 0;
	EXPECT_NE(CM.RegisterConsoleCommand("prueba.Doble", "", FConsoleCommandWithWorldDelegate([&](UWorld*) { Cual = 1; })), nullptr);
	EXPECT_EQ(CM.RegisterConsoleCommand("PRUEBA.DOBLE", "", FConsoleCommandWithWorldDelegate([&](UWorld*) { Cual = 2; })), nullptr);
	// Commands and variables share one set of names, so a variable cannot take a command's name
	// either.
	EXPECT_EQ(CM.RegisterConsoleVariable("prueba.doble", 1, ""), nullptr);
	Ejecutar("prueba.Doble");
	EXPECT_EQ(Cual, 1);
}

TEST(ConsoleManagerTest, VisitsByPrefixInRegistrationOrder)
{
	IConsoleManager& CM = IConsoleManager::Get();
	CM.RegisterConsoleVariable("visita.B", 0, "");
	CM.RegisterConsoleVariable("visita.A", 0, "");
	CM.RegisterConsoleVariable("otra.C", 0, "");
	TArray<FString> Nombres;
	// The prefix ignores case. B comes before A because it was registered first; alphabetical
	// order would swap them.
	CM.ForEachConsoleObjectThatStartsWith([&](const char* N, IConsoleObject*) { Nombres.Add(N); }, "VISITA.");
	ASSERT_EQ(Nombres.Num(), 2);
	EXPECT_EQ(Nombres[0], FString("visita.B"));
	EXPECT_EQ(Nombres[1], FString("visita.A"));
}

TEST(ConsoleManagerTest, DeferredVariableReadsItsDefaultUntilRegistered)
{
	static TDeferredConsoleVariable<int32> V("prueba.Diferida", 40000, "Visibilidad");
	EXPECT_EQ(*V, 40000);
	V.Registrar();
	Ejecutar("prueba.Diferida 900");
	EXPECT_EQ(*V, 900);
}

TEST(ConsoleManagerTest, AVariableWithARangeKeepsToItAndRefusesWords)
{
	// The last two arguments are the inclusive lowest and highest values.
	static TDeferredConsoleVariable<int32> Cobertura("prueba.Cobertura", 150, "en pormil (0-1000)", 0, 1000);
	static TDeferredConsoleVariable<int32> Camara("prueba.Camara", -1, "0-8; -1 ninguna", -1, 8);
	static TDeferredConsoleVariable<float> Ritmo("prueba.Ritmo", 1.f, "0 a 2", 0.f, 2.f);
	Cobertura.Registrar();
	Camara.Registrar();
	Ritmo.Registrar();
	struct Caso { const char* Linea; const char* Respuesta; };
	// Numbers outside the range move to the nearest end: 5000 becomes 1000 and -5 becomes -1 for
	// the camera. Words are refused, and so is a typed nan, which has no nearest end.
	const Caso Casos[] = {
		{"prueba.Cobertura 5000", "prueba.Cobertura = 1000\n"}, {"prueba.Cobertura -3", "prueba.Cobertura = 0\n"},
		{"prueba.Cobertura 1000", "prueba.Cobertura = 1000\n"}, {"prueba.Cobertura 151", "prueba.Cobertura = 151\n"},
		{"prueba.Cobertura veinte", "No se hace nada: 'veinte' no es un numero entero. Uso: en pormil (0-1000)\n"},   {"prueba.Cobertura 99999999999", "prueba.Cobertura = 1000\n"},
		{"prueba.Camara 12", "prueba.Camara = 8\n"},             {"prueba.Camara -5", "prueba.Camara = -1\n"},
		{"prueba.Camara 3", "prueba.Camara = 3\n"},              {"prueba.Ritmo 7.5", "prueba.Ritmo = 2.0\n"},
		{"prueba.Ritmo nan", "No se hace nada: 'nan' no es un numero. Uso: 0 a 2\n"},            {"prueba.Ritmo 0.5", "prueba.Ritmo = 0.5\n"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(Ejecutar(C.Linea), FString(C.Respuesta)) << C.Linea;
	// Set from code the same way.
	Cobertura.AsVariable()->Set(int32(-40));
	EXPECT_EQ(*Cobertura, 0);
	// Without a range a number is kept as typed.
	static TDeferredConsoleVariable<int32> Libre("prueba.SinRango", 0, "");
	Libre.Registrar();
	EXPECT_EQ(Ejecutar("prueba.SinRango 5000"), FString("prueba.SinRango = 5000\n"));
}
