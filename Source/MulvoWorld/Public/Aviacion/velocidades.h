#pragma once
// The characteristic speeds of a type at a total mass, from the stall speeds the
// flight model trims.
#include "Modelos/tipo_de_avion.h"

namespace mulvo::escena::aviacion
{
	// Calibrated airspeeds, m/s.
	struct Velocidades
	{
		double perdida_aterrizaje = 0;
		double perdida_limpio = 0;
		double perdida_despegue = 0;
		double rotacion = 0;
		double despegue_seguro = 0;
		double aproximacion = 0;
		double subida = 0;
		double crucero = 0;
	};

	Velocidades velocidades_para_masa(const TipoDeAvion& Tipo, double Masa);
	// The same speeds of a type at its maximum take-off mass.
	inline Velocidades velocidades_de_avion(const TipoDeAvion& Tipo) { return velocidades_para_masa(Tipo, Tipo.MasaMaxima); }
}
