/*
 * Computes smooth noise by giving each point of an integer lattice a value hashed from the seed,
 * then blending the eight corners around the sample. Each axis is hashed once per neighbour and
 * the hashes are joined by XOR in esquina.
 */
#include "Geo/malla_geo.h"
#include "Geo/splitmix.h"

namespace mulvo::escena::geo
{
	namespace
	{
		// Each axis has its own mixing, since XOR ignores order: with one shared hash, corners (1,
		// 2, 3) and (3, 2, 1) would get the same value.
		uint64_t hx(int64_t I) { return splitmix64(uint64_t(I) * 0x9E3779B97F4A7C15ull); }
		uint64_t hy(int64_t J) { return fin_splitmix64(uint64_t(J) + 0x01635F5558FF5C2Eull); }
		uint64_t hz(int64_t K) { return splitmix64(uint64_t(K) * 0xC2B2AE3D27D4EB4Full); }

		float esquina(uint64_t Semilla, uint64_t X, uint64_t Y, uint64_t Z)
		{
			return unidad_de_24_bits(splitmix64(X ^ Y ^ Z ^ Semilla));
		}

		float mezclar(float A, float B, float T) { return A + (B - A) * T; }
		// The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.25 becomes
		// 0.15625.
		float suave(float F) { return F * F * (3.f - 2.f * F); }
	}

	float ruido_de_valor_3d(uint64_t Semilla, float X, float Y, float Z)
	{
		const int64_t X0 = piso_saturado(X), Y0 = piso_saturado(Y), Z0 = piso_saturado(Z);
		const float SX = suave(X - float(X0)), SY = suave(Y - float(Y0)), SZ = suave(Z - float(Z0));
		// Neighbours by wrapping addition: the lattice has no edge to overflow at.
		const uint64_t AX[2] = {hx(X0), hx(sum_w(X0, 1))};
		const uint64_t AY[2] = {hy(Y0), hy(sum_w(Y0, 1))};
		const uint64_t AZ[2] = {hz(Z0), hz(sum_w(Z0, 1))};
		float PorZ[2];
		for (int32_t K = 0; K < 2; ++K)
		{
			const float Y0X = mezclar(esquina(Semilla, AX[0], AY[0], AZ[K]), esquina(Semilla, AX[1], AY[0], AZ[K]), SX);
			const float Y1X = mezclar(esquina(Semilla, AX[0], AY[1], AZ[K]), esquina(Semilla, AX[1], AY[1], AZ[K]), SX);
			PorZ[K] = mezclar(Y0X, Y1X, SY);
		}
		// Stretches the blend so that 0 becomes -1, 0.5 becomes 0 and 1 becomes 1.
		return 2.f * mezclar(PorZ[0], PorZ[1], SZ) - 1.f;
	}
}
