#pragma once
// Moving a value towards a target by at most a step: the lags of engine, flaps, gear
// and control surfaces.
#include <algorithm>

namespace mulvo::escena::aviacion::detalle
{
	inline double acercar(double Valor, double Objetivo, double Paso)
	{
		if (Valor < Objetivo) return std::min(Valor + Paso, Objetivo);
		return std::max(Valor - Paso, Objetivo);
	}
}
