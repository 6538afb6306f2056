/*
 * Checks clock texts made from minutes, and a repeatable pseudo-random value from -1 to 1 drawn
 * from three keys.
 */
#include "Geo/azar_de_tres.h"
#include "Calendario/hora_en_texto.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(HoraEnTexto, HoursWithoutLeadingZeroAndTwoDigitMinutes)
{
	struct Caso
	{
		int32_t Minutos;
		const char* Texto;
	};
	// A day has 1440 minutes, so 1500 wraps round to 1:00.
	for (const Caso C : {Caso{0, "0:00"}, Caso{1439, "23:59"}, Caso{425, "7:05"}, Caso{810, "13:30"}, Caso{1440 + 60, "1:00"}})
		EXPECT_EQ(hora_en_texto(C.Minutos), C.Texto) << C.Minutos;
}

TEST(AzarSimetrico, PureInRangeOnAGridOfTwoTenThousandths)
{
	struct Caso
	{
		uint64_t Residuo;
		double Valor;
	};
	// The value is residue / 5000 - 1, which gives the grid its step of 0.0002.
	for (const Caso C : {Caso{0, -1.0}, Caso{5000, 0.0}, Caso{10000, 1.0}}) EXPECT_EQ(residuo_simetrico(C.Residuo), C.Valor) << C.Residuo;
	for (uint64_t I = 0; I < 2000; ++I)
	{
		const double V = azar_simetrico(I, I * 7, 3);
		EXPECT_EQ(V, azar_simetrico(I, I * 7, 3));
		EXPECT_GE(V, -1.0);
		EXPECT_LE(V, 1.0);
		EXPECT_NEAR(std::round((V + 1.0) / 0.0002) * 0.0002 - 1.0, V, 1e-12);
	}
	static_assert(azar_simetrico(1, 2, 3) == azar_simetrico(1, 2, 3));
}
