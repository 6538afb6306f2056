#include "Urbanismo/ciclo_de_semaforos.h"

namespace mulvo::escena
{
	void ciclo_de_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double Segundos)
	{
		// No town builds lenses yet: the street dressing brings them and their cycle.
		(void)Lentes;
		(void)Segundos;
	}
}
