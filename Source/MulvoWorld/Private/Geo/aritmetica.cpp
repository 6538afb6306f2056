#include "Geo/aritmetica.h"

namespace mulvo::escena
{
	int64_t dividir_hacia_abajo(int64_t A, int64_t B)
	{
		if (B == 0) return 0; // nothing sensible to return; callers never divide by zero
		if (B == -1) return int64_t(uint64_t(0) - uint64_t(A)); // INT64_MIN / -1 would trap; negate wrapping
		return div_piso(A, B);
	}

	std::uint64_t raiz_entera(std::uint64_t N)
	{
		// Bit-by-bit square root: exact for the whole 64-bit range, no doubles.
		std::uint64_t R = 0;
		std::uint64_t Bit = 1ULL << 62;
		while (Bit > N) Bit >>= 2;
		while (Bit != 0)
		{
			if (N >= R + Bit)
			{
				N -= R + Bit;
				R = (R >> 1) + Bit;
			}
			else
			{
				R >>= 1;
			}
			Bit >>= 2;
		}
		return R;
	}
}
