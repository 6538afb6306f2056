/*
 * Pins the integer noise, hashing and rounding helpers to exact values, so that a change in any of
 * them shows up before it moves generated ground. Lattice coordinates are fixed point with 65536
 * to a cell, while the value noise takes its step as an argument. Both rely on division that
 * floors, which is why negative coordinates and the ends of the 64-bit range are tested here as
 * well.
 */
#include "Terreno/ruido.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(RuidoTest, ValoresFijados)
{
	struct Caso { const char* Que; std::int64_t Obtenido; std::int64_t Esperado; };
	// 0x18000 and 0x28000 are 1.5 and 2.5 cells, so the second row blends the corners of cell (1,
	// 2) at its middle.
	const Caso Casos[] = {
		{"hash_de_rejilla(0,0,0)", hash_de_rejilla(0, 0, 0), 59344},
		{"ruido_de_rejilla a media celda", ruido_de_rejilla(SemillaContinente, 0x18000, 0x28000), 26984},
		{"ruido_fractal 3 octavas", ruido_fractal(SemillaContinente, 652 * 64, 672 * 64, 3), 30177},
		{"ruido_de_valor", ruido_de_valor(semilla_fija(), 12345, 67890, 1000), 249},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.Obtenido, C.Esperado) << C.Que;
	EXPECT_EQ(semilla_fija(), 0x5eedb05c0130ULL);
}

TEST(RuidoTest, RangosYPisoDeCoordenadasNegativas)
{
	// K steps from -300 to 295 and never hits 0, so X and Y always have opposite signs and never
	// fall on a lattice node.
	for (std::int64_t K = -300; K <= 300; K += 7)
	{
		const std::int64_t X = K * 40503, Y = -K * 91237;
		const std::int64_t R = ruido_de_rejilla(SemillaMontanas, X, Y);
		const std::int64_t F = ruido_fractal(SemillaMontanas, X, Y, 6);
		const std::int64_t V = ruido_de_valor(SemillaLluvia, X, Y, 1000);
		EXPECT_TRUE(R >= 0 && R <= 65535) << X;
		EXPECT_TRUE(F >= 0 && F <= 65535) << X;
		// The top is inclusive: corner values are taken modulo 1001, so 1000 itself can occur.
		EXPECT_TRUE(V >= 0 && V <= 1000) << X;
	}
	// On a lattice node the noise is that node's hash: -1 lies in cell -1.
	EXPECT_EQ(ruido_de_rejilla(7, -65536, 0), hash_de_rejilla(7, -1, 0));
	EXPECT_EQ(ruido_de_rejilla(7, 0, -65536), hash_de_rejilla(7, 0, -1));
	// The value noise at a multiple of the step is its corner value exactly.
	EXPECT_EQ(ruido_de_valor(3, -1000, -2000, 1000), std::int64_t(mezcla_de_tres(3, -1, -2, SalRuidoDeValor) % 1001));
}

TEST(RuidoTest, DivisionHaciaAbajo)
{
	struct Caso { std::int64_t A, B, Cociente, Resto; };
	// -7 / 2 truncates to -3 with remainder -1; flooring gives -4 and 1. For INT64_MIN the
	// truncated remainder is -808, so the floored one is 1000 - 808 = 192.
	const Caso Casos[] = {{7, 2, 3, 1}, {-7, 2, -4, 1}, {-1, 1000000, -1, 999999}, {-1000000, 1000000, -1, 0},
	                      {-1000001, 1000000, -2, 999999}, {0, 5, 0, 0}, {INT64_MIN, 1000, INT64_MIN / 1000 - 1, 192}};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(div_piso(C.A, C.B), C.Cociente) << C.A;
		EXPECT_EQ(mod_piso(C.A, C.B), C.Resto) << C.A;
	}
	struct Raiz { std::uint64_t N, R; };
	// Near the top a double is too coarse: UINT64_MAX converts to 2^64, whose root 2^32 is one too
	// many.
	const Raiz Raices[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {99, 9}, {1ULL << 62, 1ULL << 31},
	                       {UINT64_MAX, 4294967295ULL}, {4294967296ULL * 4294967296ULL - 1, 4294967295ULL}};
	for (const Raiz& R : Raices) EXPECT_EQ(raiz_entera(R.N), R.R) << R.N;
}

TEST(RuidoTest, ClavesYHashesDeCelda)
{
	struct Clave { std::int32_t X, Y; std::uint64_t Esperada; };
	// The keys interleave bits, x in the even places and y in the odd, after flipping each sign
	// bit. Thus 0 becomes 0x80000000 on both axes and gives the leading 0xc, while -1 becomes
	// 0x7fffffff and sorts below it.
	const Clave Claves[] = {
		{0, 0, 0xc000000000000000ULL}, {1, 0, 0xc000000000000001ULL},
		{0, 1, 0xc000000000000002ULL}, {-1, -1, 0x3fffffffffffffffULL},
	};
	for (const Clave& C : Claves)
		EXPECT_EQ(clave_de_celda(std::uint32_t(C.X), std::uint32_t(C.Y)), C.Esperada) << C.X << "," << C.Y;
	EXPECT_NE(clave_de_celda(std::uint32_t(-1), 0), clave_de_celda(0, 0));
	EXPECT_LT(clave_de_celda(std::uint32_t(-1), std::uint32_t(-1)), clave_de_celda(0, 0)); // signed order kept

	EXPECT_EQ(hash_de_celda(0, 0), 0xe220a8397b1dcdafULL);
	EXPECT_EQ(hash_de_celda(1000, 2000), 0xdcd7bc032efbc537ULL);
	struct Redondeo { std::int64_t Mm, Igual; };
	// Millimetres are rounded to the nearest 100 with halves away from zero, so 50 joins 100 and
	// -150 joins -200. At the ends, adding 50 before dividing would overflow.
	const Redondeo Redondeos[] = {{49, 0}, {-49, 0}, {50, 100}, {-50, -100}, {149, 100}, {-150, -200},
	                              {INT64_MAX, INT64_MAX - 7}, {INT64_MIN, INT64_MIN + 8}};
	for (const Redondeo& R : Redondeos) EXPECT_EQ(hash_de_celda(R.Mm, 0), hash_de_celda(R.Igual, 0)) << R.Mm;
	EXPECT_NE(hash_de_celda(50, 0), hash_de_celda(-50, 0));
}
