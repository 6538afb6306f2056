#pragma once
// Axes the railway tests build by hand.
#include "Ferrocarril/eje_ferroviario.h"

// A straight axis along +x from the origin, a point every Paso m.
inline mulvo::escena::ferrovia::EjeFerroviario recta(double Largo, double Paso = 25.0)
{
	mulvo::escena::ferrovia::EjeFerroviario E;
	for (double S = 0.0; S <= Largo + 1e-9; S += Paso)
	{
		mulvo::escena::ferrovia::PuntoDeEje P;
		P.X = S * 1000.0;
		P.S = S;
		E.Puntos.push_back(P);
	}
	return E;
}
