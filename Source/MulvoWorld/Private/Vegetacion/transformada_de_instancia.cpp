#include "Vegetacion/transformada_de_instancia.h"

#include "Plantas/plantas_de_celda.h"

namespace mulvo::escena
{
	FTransform transformada_de_instancia(const PlantaColocada& Planta)
	{
		// The product wraps as a 32-bit value would; the remainder truncates.
		const int32 Siete = int32(uint32(Planta.Rumbo) * 7u);
		const double Inclinacion = (Siete % 600 - 300) * 0.01;
		const bool bErguida = Planta.Tipo == 4;
		const FRotator Giro(bErguida ? 0.0 : Inclinacion, Planta.Rumbo * 0.01, bErguida ? 0.0 : Inclinacion * 0.5);
		return FTransform(Giro, FVector(Planta.X * 0.1, Planta.Y * 0.1, Planta.Z * 0.1), FVector(Planta.Escala * 0.001));
	}
}
