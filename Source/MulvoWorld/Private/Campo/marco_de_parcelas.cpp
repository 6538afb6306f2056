#include "Campo/marco_de_parcelas.h"

#include "Campo/parcelas.h"
#include "Geo/aritmetica.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Truncation towards zero that stops at the type's ends; NaN gives 0.
		std::int64_t truncar_saturado(double V)
		{
			if (!(V == V)) return 0;
			if (V <= -9223372036854775808.0) return INT64_MIN;
			if (V >= 9223372036854775807.0) return INT64_MAX;
			return std::int64_t(V);
		}

		double dividir_por_escala(double V, double Escala) { return std::fabs(Escala) <= 1e-8 ? 0.0 : V / Escala; }
	}

	bool MarcoDeParcelas::EsTierraDeLabor(std::int64_t X, std::int64_t Y) const
	{
		// Engine centimetres from the captured origin, then back into the scene frame.
		const double Vx = double(res_w(X, OrigenX)) * 0.1 - TraslacionX;
		const double Vy = double(res_w(Y, OrigenY)) * 0.1 - TraslacionY;
		const double Vz = 0.0 - TraslacionZ;
		// The inverse rotation: v + 2w (u x v) + 2 u x (u x v) with u the conjugate's vector part.
		const double Ux = -RotacionX, Uy = -RotacionY, Uz = -RotacionZ, W = RotacionW;
		const double Tx = 2.0 * (Uy * Vz - Uz * Vy);
		const double Ty = 2.0 * (Uz * Vx - Ux * Vz);
		const double Tz = 2.0 * (Ux * Vy - Uy * Vx);
		const double Rx = Vx + W * Tx + (Uy * Tz - Uz * Ty);
		const double Ry = Vy + W * Ty + (Uz * Tx - Ux * Tz);
		const double Sx = dividir_por_escala(Rx, EscalaX) * 10.0;
		const double Sy = dividir_por_escala(Ry, EscalaY) * 10.0;
		return es_tierra_de_labor(truncar_saturado(Sx), truncar_saturado(Sy), Semilla, Memoria);
	}
}
