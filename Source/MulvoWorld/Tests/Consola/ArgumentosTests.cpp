#include "Consola/argumentos.h"

#include <gtest/gtest.h>

using namespace mulvo::consola;

namespace
{
	TArray<FString> A(std::initializer_list<const char*> L)
	{
		TArray<FString> R;
		for (const char* S : L) R.Add(S);
		return R;
	}
}

TEST(ArgumentosTest, Votar)
{
	struct Caso { TArray<FString> Args; std::optional<uint8> Partido; };
	const Caso Casos[] = {
		{A({"0"}), 0}, {A({"1"}), 0}, {A({"2"}), 1}, {A({"4"}), 3}, {A({"9"}), 3},
		{A({"-5"}), 0}, {A({"Verdes"}), 0}, {A({"99999999999"}), 3}, {A({"-99999999999"}), 0}, {A({}), std::nullopt},
		{A({"3", "sobra"}), 2},
	};
	for (const Caso& C : Casos) EXPECT_EQ(PartidoDeVotar(C.Args), C.Partido) << (C.Args.IsEmpty() ? "" : *C.Args[0]);
}

TEST(ArgumentosTest, Proponer)
{
	struct Caso { TArray<FString> Args; std::optional<uint8> Punto; };
	const Caso Casos[] = {{A({"7"}), 4}, {A({"-2"}), 0}, {A({"3"}), 3}, {A({"x"}), 0}, {A({}), std::nullopt}};
	for (const Caso& C : Casos) EXPECT_EQ(PropuestaDeProponer(C.Args), C.Punto);
}

TEST(ArgumentosTest, Alegar)
{
	struct Caso { TArray<FString> Args; int8 Sentido; };
	const Caso Casos[] = {{A({"Contra"}), -1}, {A({"contra"}), -1}, {A({"c"}), -1}, {A({"favor"}), 1}, {A({}), 1}, {A({"x"}), 1}};
	for (const Caso& C : Casos) EXPECT_EQ(SentidoDeAlegar(C.Args), C.Sentido);
}

TEST(ArgumentosTest, Hora)
{
	struct Caso { TArray<FString> Args; std::optional<double> Horas; };
	const Caso Casos[] = {{A({"6.5"}), 6.5}, {A({"noche"}), 0.0}, {A({}), std::nullopt}, {A({"21"}), 21.0}, {A({"-3"}), -3.0}};
	for (const Caso& C : Casos) EXPECT_EQ(HorasDeHora(C.Args), C.Horas);
}

TEST(ArgumentosTest, GeneralReaders)
{
	EXPECT_EQ(ArgEntero(A({}), 0, 7), 7);
	EXPECT_EQ(ArgEntero(A({"12abc"}), 0, 7), 12);
	EXPECT_EQ(ArgEntero(A({"99999999999"}), 0, 0), INT32_MAX);
	EXPECT_EQ(ArgU64(A({"18446744073709551615"}), 0, 0), UINT64_MAX);
	EXPECT_TRUE(PalabraEs(A({"x", "ENTRAR"}), 1, "entrar"));
	EXPECT_FALSE(PalabraEs(A({"x"}), 1, "entrar"));
	EXPECT_EQ(UnirDesde(A({"90", "mulvo.Menu", "3"}), 1), FString("mulvo.Menu 3"));
	EXPECT_EQ(UnirDesde(A({"90"}), 1), FString());
}
