#include "Aviacion/lista_de_comprobacion.h"

namespace mulvo::escena
{
	void ListaDeComprobacion::Empezar(uint8_t NuevaFase, std::vector<PuntoDeLista> NuevosPuntos)
	{
		Fase = NuevaFase;
		Puntos = std::move(NuevosPuntos);
		Siguiente = 0;
		Reloj = 2.5;
		TituloPendiente = 1;
	}
}
