/*
 * Tests whether the viewer is within 450 units, height ignored, of a point placed from the frame,
 * and fills in the box around it only then.
 */
#include "Manos/telefono_de_casa.h"

namespace mulvo::escena
{
	bool telefono_de_casa_a_mano(const FVector& Visor, const FTransform& Marco, float Largo, float NivelDelSuelo, FVector& Minimo, FVector& Maximo)
	{
		const FVector T = Marco.TransformPosition(FVector(0.5 * Largo + 160.0, 0.0, NivelDelSuelo));
		const double DX = Visor.X - T.X, DY = Visor.Y - T.Y;
		if (DX * DX + DY * DY > 202500.0) return false;
		Minimo = FVector(T.X - 50.0, T.Y - 50.0, T.Z);
		Maximo = FVector(T.X + 50.0, T.Y + 50.0, T.Z + 210.0);
		return true;
	}
}
