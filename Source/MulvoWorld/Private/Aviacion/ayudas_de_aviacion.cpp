#include "Aviacion/ayudas_de_aviacion.h"

namespace mulvo::escena
{
	std::string_view modelo_de_helicoptero(uint8_t Rol, int32_t Anio)
	{
		switch (Rol)
		{
		case 0:
			if (Anio > 1996) return "ep138";
			return Anio >= 1986 ? "bk115" : "";
		case 1:
			return Anio >= 1980 ? "super_lince" : "";
		case 2:
			if (Anio > 1976) return "ar360";
			return modelo_de_helicoptero(3, Anio);
		case 3:
			return Anio >= 1967 ? "milano_216" : "";
		default:
			return "";
		}
	}

	std::vector<double> filas_de_asientos(const DisposicionDeCabina& Cabina, double XReferencia)
	{
		std::vector<double> Filas;
		const double L = Cabina.LongitudDeCabina;
		// Fractions of a cabin without length mean nothing; it seats no one.
		if (!(L > 0)) return Filas;
		const double Primera = Cabina.Avioneta ? 0.3 : 2.5;
		const double Limite = 1 - 0.85 * Cabina.FraccionDeCola;
		for (int32_t I = 0; I < Cabina.Filas; ++I)
		{
			const double E = (I * Cabina.PasoDeFilas + Cabina.FraccionDeMorro * L + Primera) / L;
			if (E > Limite) break;
			Filas.push_back(XReferencia - E * L);
		}
		return Filas;
	}

	double rumbo_de_salto(int64_t A)
	{
		// The magnitude as unsigned is exact for every value, INT64_MIN included.
		const uint64_t Magnitud = A < 0 ? 0 - uint64_t(A) : uint64_t(A);
		return Magnitud >= 3334 && Magnitud <= 6666 ? 270.0 : 90.0;
	}
}
