/*
 * Derives a plant's placement and the choice to keep it from the stored values alone, so the same
 * input gives the same result.
 */
#include "Vegetacion/transformada_de_instancia.h"

#include "Plantas/plantas_de_celda.h"

#include <cmath>
#include <cstdint>

namespace mulvo::escena
{
	FTransform transformada_de_instancia(const PlantaColocada& Planta)
	{
		// The product wraps as a 32-bit value would; the remainder truncates.
		const int32 Siete = int32(uint32(Planta.Rumbo) * 7u);
		// In degrees: Rumbo 100 gives 700, remainder 100, hence a pitch of -2.00 and half that as
		// roll.
		const double Inclinacion = (Siete % 600 - 300) * 0.01;
		const bool bErguida = Planta.Tipo == 4;
		const FRotator Giro(bErguida ? 0.0 : Inclinacion, Planta.Rumbo * 0.01, bErguida ? 0.0 : Inclinacion * 0.5);
		return FTransform(Giro, FVector(Planta.X * 0.1, Planta.Y * 0.1, Planta.Z * 0.1), FVector(Planta.Escala * 0.001));
	}

	bool tomar_mata(double X, double Y, float Densidad)
	{
		// The negated test also turns away NaN.
		if (!(Densidad > 0.f)) return false;
		if (Densidad >= 1.f) return true;
		// SplitMix64 of the place in whole millimetres.
		uint64_t Z = uint64_t(std::llround(X * 10.0)) * 0x9E3779B97F4A7C15ull ^ uint64_t(std::llround(Y * 10.0));
		Z += 0x9E3779B97F4A7C15ull;
		Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
		Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
		Z ^= Z >> 31;
		// The top 53 bits become a fraction from 0 up to, but not including, 1.
		return double(Z >> 11) * (1.0 / 9007199254740992.0) < double(Densidad);
	}
}
