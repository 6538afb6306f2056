#include "Manos/lo_mirado.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	void elegir_lo_mirado(LoMirado& E, const OjoQueMira& Ojo, std::span<const PuntoMirable> Puntos, double AnguloMaximo, double Alcance)
	{
		E = {};
		for (size_t I = 0; I < Puntos.size(); ++I)
		{
			const PuntoMirable& P = Puntos[I];
			if (!P.Mirable) continue;
			const double Wx = P.X - Ojo.X, Wy = P.Y - Ojo.Y, Wz = P.Z - Ojo.Z;
			const double A = Wx * Ojo.DX + Wy * Ojo.DY + Wz * Ojo.DZ;
			const double D = std::sqrt(Wx * Wx + Wy * Wy + Wz * Wz);
			if (A <= 0.0 || D - P.Radio > Alcance) continue;
			const double Hueco = std::sqrt(std::max(0.0, D * D - A * A)) - P.Radio;
			const bool Dentro = Hueco <= 0.0;
			const double Angulo = Dentro ? 0.0 : std::atan2(Hueco, A) * 57.29577951308232;
			if (Angulo > AnguloMaximo) continue;
			bool Gana = E.Indice < 0;
			if (!Gana)
			{
				if (Dentro != bool(E.Dentro)) Gana = Dentro;
				else if (std::abs(Angulo - E.Angulo) > 1.5) Gana = Angulo < E.Angulo;
				else
				{
					const uint8_t Actual = Puntos[size_t(E.Indice)].Prioridad;
					Gana = P.Prioridad < Actual || (P.Prioridad == Actual && D < E.Distancia);
				}
			}
			if (!Gana) continue;
			E.Indice = int32_t(I);
			E.Angulo = Angulo;
			E.Distancia = D;
			E.Dentro = Dentro ? 1 : 0;
		}
	}
}
