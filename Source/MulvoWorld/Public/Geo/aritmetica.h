#pragma once
// Integer helpers shared by the region generator. Everything that decides the
// ground is integer arithmetic: products wrap modulo 2^64 (taken unsigned so
// there is no signed overflow), right shifts of signed values are arithmetic,
// and coordinates are divided rounding down so -1 mm lies in cell -1.
#include <climits>
#include <cstdint>

namespace mulvo::escena
{
	inline constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;

	// The SplitMix64 output function (logical shifts, wrapping products).
	constexpr std::uint64_t mezclar_splitmix(std::uint64_t Z)
	{
		Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
		Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
		return Z ^ (Z >> 31);
	}

	// One SplitMix64 step of a value: the output function of v + G.
	constexpr std::uint64_t splitmix64(std::uint64_t V) { return mezclar_splitmix(V + GoldenGamma); }

	// Signed products and sums that wrap instead of overflowing.
	constexpr std::int64_t mul_w(std::int64_t A, std::int64_t B)
	{
		return static_cast<std::int64_t>(static_cast<std::uint64_t>(A) * static_cast<std::uint64_t>(B));
	}
	constexpr std::int64_t sum_w(std::int64_t A, std::int64_t B)
	{
		return static_cast<std::int64_t>(static_cast<std::uint64_t>(A) + static_cast<std::uint64_t>(B));
	}
	constexpr std::int64_t res_w(std::int64_t A, std::int64_t B)
	{
		return static_cast<std::int64_t>(static_cast<std::uint64_t>(A) - static_cast<std::uint64_t>(B));
	}

	// Division rounding towards minus infinity; B > 0.
	constexpr std::int64_t div_piso(std::int64_t A, std::int64_t B)
	{
		std::int64_t Q = A / B;
		if ((A % B) != 0 && ((A < 0) != (B < 0))) --Q;
		return Q;
	}

	// Remainder that matches div_piso: A - B * div_piso(A, B), in [0, B) for B > 0.
	constexpr std::int64_t mod_piso(std::int64_t A, std::int64_t B)
	{
		const std::int64_t R = A % B;
		return (R != 0 && ((R < 0) != (B < 0))) ? R + B : R;
	}

	// a / b rounded toward minus infinity for any divisor: 0 for b = 0, a wrapping negation for b = -1.
	std::int64_t dividir_hacia_abajo(std::int64_t A, std::int64_t B);

	// Floor of a double as an int64, stopping at the type's ends instead of overflowing; NaN gives 0.
	inline std::int64_t piso_saturado(double V)
	{
		if (!(V == V)) return 0;
		const double F = __builtin_floor(V);
		if (F <= -9223372036854775808.0) return INT64_MIN;
		if (F >= 9223372036854775807.0) return INT64_MAX;
		return static_cast<std::int64_t>(F);
	}

	// Floor of the square root of a non-negative integer, exact for every value.
	std::uint64_t raiz_entera(std::uint64_t N);
}
