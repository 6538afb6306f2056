// The parts of the regional links that need no ground: the class table, the
// link key and its road numbering.
#include "Terreno/carreteras.h"

#include "Geo/mezcla.h"

#include <array>
#include <cmath>

namespace mulvo::escena
{
	const ClaseDeCarretera& clase_de_carretera(uint64_t Clase)
	{
		static const std::array<ClaseDeCarretera, 5> Tabla = {{
			{"autopista", 40, 400},
			{"nacional", 60, 250},
			{"comarcal", 80, 150},
			{"urbana", 100, 50},
			{"pista", 150, 20},
		}};
		return Tabla[Clase < 4 ? Clase : 4];
	}

	double radio_minimo_de_clase(uint64_t Clase, double Dado)
	{
		if (Clase == 3 && Dado > 0.0) return Dado;
		return double(clase_de_carretera(Clase).RadioMinimo * 1000);
	}

	int64_t rango_de_puntuacion(int64_t Puntuacion)
	{
		if (Puntuacion >= 47000) return 3;
		if (Puntuacion >= 44000) return 2;
		if (Puntuacion >= 42400) return 1;
		return 0;
	}

	uint64_t TramoDeCarretera::Clave() const
	{
		uint64_t K = splitmix64((31u * bits_de(X1)) ^ bits_de(Y1));
		K = splitmix64(K ^ bits_de(Y0));
		return splitmix64(K ^ (bits_de(X0) * GoldenGamma));
	}

	KilometrajeDeCarretera TramoDeCarretera::Kilometraje() const
	{
		const int64_t ZX0 = div_piso(X0, 32), ZY0 = div_piso(Y0, 32);
		const int64_t ZX1 = div_piso(X1, 32), ZY1 = div_piso(Y1, 32);
		// All links of one group on one line of zones in one direction form one road.
		uint64_t Tipo = 4;
		double UX = 0.7071, UY = -0.7071;
		int64_t Linea = ZX0 + ZY0;
		if (ZY0 == ZY1) { Tipo = 1; UX = 1.0; UY = 0.0; Linea = ZY0; }
		else if (ZX0 == ZX1) { Tipo = 2; UX = 0.0; UY = 1.0; Linea = ZX0; }
		else if (ZX1 - ZX0 == ZY1 - ZY0) { Tipo = 3; UX = 0.7071; UY = 0.7071; Linea = ZX0 - ZY0; }
		const uint64_t Grupo = uint64_t(Clase < 3 ? Clase : 3) + 1;

		KilometrajeDeCarretera K;
		K.IdDeCarretera = splitmix64((Grupo * 0x5851f42d4c957f2dull) ^ (Tipo * GoldenGamma) ^ (bits_de(Linea) * 0xd1b54a32d192ed03ull));
		if (K.IdDeCarretera == 0) K.IdDeCarretera = 1;
		// 1080 m of road per km of straight projection.
		const double S0 = (double(X0) * UX + double(Y0) * UY) * 1080.0;
		const int64_t Pk = std::llround(S0) + int64_t(K.IdDeCarretera % 700) * 1000;
		K.PkInicial = Pk - div_piso(Pk, 700000) * 700000;
		K.PkFinal = std::llround((double(X1) * UX + double(Y1) * UY) * 1080.0 - S0) + K.PkInicial;
		return K;
	}
}
