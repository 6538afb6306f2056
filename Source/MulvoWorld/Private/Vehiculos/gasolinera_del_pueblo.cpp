#include "Vehiculos/gasolinera_del_pueblo.h"

namespace mulvo::escena
{
	EstadoDeLaGasolinera& estado_de_la_gasolinera(EstadoDeLaGasolinera& Salida, int32_t Dia, double Minuto, uint64_t Semilla,
	                                              const std::vector<Repostaje>& Repostajes)
	{
		(void)Minuto, (void)Semilla, (void)Repostajes;
		Salida = EstadoDeLaGasolinera();
		Salida.DiaDelReparto = Dia;
		return Salida;
	}
}
