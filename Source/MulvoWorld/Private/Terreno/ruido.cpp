/*
 * Turns integer coordinates into repeatable hashes and smooth noise, with no stored state. The
 * lattice functions work in 16.16 fixed point and return 0 to 65535: ruido_de_rejilla blends four
 * corner hashes, and ruido_fractal sums octaves of it. ruido_de_valor is a separate noise on an
 * integer step, returning 0 to 1000 from mezcla_de_tres. Of the two cell functions, one hashes a
 * position rounded to 100 mm and the other interleaves the bits of two indices.
 */
#include "Terreno/ruido.h"

namespace mulvo::escena
{
	namespace
	{
		// The lattice hash from its column's and row's own mixes.
		inline std::int64_t hash_de_mezclas(std::uint64_t Semilla, std::uint64_t Hx, std::uint64_t Hy)
		{
			// Without the half turn, an equal column and row would cancel in the XOR, and (X, Y)
			// would hash like (Y, X).
			const std::uint64_t Rot = (Hy << 32) | (Hy >> 32);
			const std::uint64_t Z = mezclar_splitmix((Hx ^ Semilla ^ Rot) + GoldenGamma);
			return static_cast<std::int64_t>(Z >> 48);
		}
	}

	std::int64_t hash_de_rejilla(std::uint64_t Semilla, std::int64_t X, std::int64_t Y)
	{
		return hash_de_mezclas(Semilla, splitmix64(static_cast<std::uint64_t>(X)), splitmix64(static_cast<std::uint64_t>(Y)));
	}

	namespace
	{
		// 3 t^2 - 2 t^3 in 16.16, for a fraction 0..65535.
		constexpr std::int64_t suavizar(std::int64_t F)
		{
			// For F = 32768, T2 is 16384 and T3 is 8192, so the result is 32768: the middle stays
			// in the middle.
			const std::int64_t T2 = (F * F) >> 16;
			const std::int64_t T3 = (T2 * F) >> 16;
			return 3 * T2 - 2 * T3;
		}
	}

	std::int64_t ruido_de_rejilla(std::uint64_t Semilla, std::int64_t X, std::int64_t Y)
	{
		// The shift rounds down and the mask stays positive, so cells join evenly across zero: X =
		// -1 gives Ix = -1 and Fx = 65535.
		const std::int64_t Ix = X >> 16, Fx = X & 0xFFFF;
		const std::int64_t Iy = Y >> 16, Fy = Y & 0xFFFF;
		const std::int64_t Sx = suavizar(Fx), Sy = suavizar(Fy);
		// The four corners share two columns and two rows: each mixed once.
		const std::uint64_t X0 = splitmix64(static_cast<std::uint64_t>(Ix)), X1 = splitmix64(static_cast<std::uint64_t>(sum_w(Ix, 1)));
		const std::uint64_t Y0 = splitmix64(static_cast<std::uint64_t>(Iy)), Y1 = splitmix64(static_cast<std::uint64_t>(sum_w(Iy, 1)));
		const std::int64_t H00 = hash_de_mezclas(Semilla, X0, Y0);
		const std::int64_t H01 = hash_de_mezclas(Semilla, X0, Y1);
		const std::int64_t H10 = hash_de_mezclas(Semilla, X1, Y0);
		const std::int64_t H11 = hash_de_mezclas(Semilla, X1, Y1);
		const std::int64_t A = H00 + (((H10 - H00) * Sx) >> 16);
		const std::int64_t B = H01 + (((H11 - H01) * Sx) >> 16);
		return A + (((B - A) * Sy) >> 16);
	}

	std::int64_t ruido_fractal(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::uint32_t Octavas)
	{
		std::int64_t E = 0, T = 0;
		for (std::uint32_t I = 0; I < Octavas && I < 17; ++I)
		{
			// A seed per octave keeps the lattices from sharing corner values near the origin.
			const std::uint64_t S = Semilla ^ (static_cast<std::uint64_t>(I) * GoldenGamma);
			const std::int64_t Escala = std::int64_t(1) << I;
			const std::int64_t A = std::int64_t(65536) >> I;
			const std::int64_t V = ruido_de_rejilla(S, mul_w(X, Escala), mul_w(Y, Escala));
			E += (V * A) >> 16;
			T += A;
		}
		// Divides by the summed weights, 114688 for three octaves, to return to the range of a
		// single one; zero octaves give 0.
		return T > 0 ? (E << 16) / T : 0;
	}

	std::uint64_t mezcla_de_tres(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Sal)
	{
		const std::uint64_t A = splitmix64(static_cast<std::uint64_t>(X) * 0xd6e8feb86659fd93ULL);
		const std::uint64_t B = splitmix64(static_cast<std::uint64_t>(Y) * GoldenGamma + 0x5bULL);
		const std::uint64_t C = splitmix64(static_cast<std::uint64_t>(Sal) * 0xa0761d6478bd642fULL + 0xe7037ed1a0b428dbULL);
		return splitmix64(A ^ B ^ C ^ Semilla);
	}

	std::int64_t ruido_de_valor(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Paso)
	{
		if (Paso <= 0) return 0; // outside the contract; answer something harmless
		const std::int64_t Ix = div_piso(X, Paso), Iy = div_piso(Y, Paso);
		const std::int64_t Tx = (X - Ix * Paso) * 1000 / Paso;
		const std::int64_t Ty = (Y - Iy * Paso) * 1000 / Paso;
		// The curve 3 t^2 - 2 t^3 in thousandths: T = 500 gives 500.
		auto Peso = [](std::int64_t T) { return 2 * T * T * (1500 - T) / 1000000; };
		auto Valor = [&](std::int64_t I, std::int64_t J) {
			return static_cast<std::int64_t>(mezcla_de_tres(Semilla, I, J, SalRuidoDeValor) % 1001ULL);
		};
		const std::int64_t Wx = Peso(Tx), Wy = Peso(Ty);
		const std::int64_t V00 = Valor(Ix, Iy), V10 = Valor(Ix + 1, Iy);
		const std::int64_t V01 = Valor(Ix, Iy + 1), V11 = Valor(Ix + 1, Iy + 1);
		const std::int64_t Arriba = V00 + (V10 - V00) * Wx / 1000;
		const std::int64_t Abajo = V01 + (V11 - V01) * Wx / 1000;
		return Arriba + (Abajo - Arriba) * Wy / 1000;
	}

	namespace
	{
		// Nearest 100 mm, halves away from zero, written so that no sum can
		// overflow at the ends of the 64-bit range.
		std::int64_t a_decimetros(std::int64_t A)
		{
			// 150 gives 2 and -150 gives -2, while -49 to 49 all give 0.
			const std::int64_t Q = A / 100, R = A % 100;
			if (R >= 50) return Q + 1;
			if (R <= -50) return Q - 1;
			return Q;
		}
	}

	std::uint64_t hash_de_celda(std::int64_t A, std::int64_t B)
	{
		const std::int64_t Qa = a_decimetros(A), Qb = a_decimetros(B);
		return splitmix64((static_cast<std::uint64_t>(Qa) * GoldenGamma) ^ static_cast<std::uint64_t>(Qb));
	}

	namespace
	{
		// Moves the 32 bits to the even positions, halving the block size at each step: binary 11
		// becomes 101.
		std::uint64_t esparcir(std::uint32_t V)
		{
			std::uint64_t X = V;
			X = (X | (X << 16)) & 0x0000ffff0000ffffULL;
			X = (X | (X << 8)) & 0x00ff00ff00ff00ffULL;
			X = (X | (X << 4)) & 0x0f0f0f0f0f0f0f0fULL;
			X = (X | (X << 2)) & 0x3333333333333333ULL;
			X = (X | (X << 1)) & 0x5555555555555555ULL;
			return X;
		}
	}

	std::uint64_t clave_de_celda(std::uint32_t X, std::uint32_t Y)
	{
		// Flipping the top bit makes signed values cast to 32 bits sort in order: -1 becomes
		// 0x7fffffff, just under 0 at 0x80000000. X takes the even bits and Y the odd ones.
		return esparcir(X ^ 0x80000000u) | (esparcir(Y ^ 0x80000000u) << 1);
	}
}
