#pragma once
// A cockpit checklist in progress: the items of one flight phase, read out one
// after the other by the aviation step.
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct PuntoDeLista
	{
		std::string Pregunta;
		std::string Respuesta;
	};

	struct ListaDeComprobacion
	{
		uint8_t Fase = 0;             // 0 "antes de arrancar" ... 8 "parada del motor"
		std::vector<PuntoDeLista> Puntos;
		uint64_t Siguiente = 0;       // the next item to read out
		double Reloj = 0.0;           // seconds towards the next line
		uint8_t TituloPendiente = 0;  // the title line is still to be said

		// A new checklist for the phase, whatever the previous one was: its clock stands full,
		// so the title is said at the next step and the items every 2.5 s after it.
		void Empezar(uint8_t NuevaFase, std::vector<PuntoDeLista> NuevosPuntos);
	};
}
