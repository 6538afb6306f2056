#pragma once
// A cockpit checklist in progress: the items of one flight phase, read out one
// after the other by the aviation step, and the items of each phase by aircraft.
#include "Aviacion/velocidades.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct PuntoDeLista
	{
		std::string Punto;     // the challenge read out
		std::string Respuesta;
		uint8_t Accion = 0;    // 0 none, 1 flaps to take-off, 2 flaps up, 3 heading indicator set to the compass
	};

	struct ListaDeComprobacion
	{
		uint8_t Fase = 0;             // 0 "antes de arrancar" ... 8 "parada del motor"
		std::vector<PuntoDeLista> Puntos;
		uint64_t SiguientePunto = 0;  // the next item to read out
		double Reloj = 0.0;           // seconds towards the next line
		uint8_t TituloPendiente = 0;  // the title line is still to be said
		bool titulo_pendiente() const { return TituloPendiente != 0; }

		// A new checklist for the phase, whatever the previous one was: its clock stands full,
		// so the title is said at the next step and the items every 2.5 s after it.
		void Empezar(uint8_t NuevaFase, std::vector<PuntoDeLista> NuevosPuntos);
		// While the title or any line is still to be read.
		bool Pendiente() const { return TituloPendiente || SiguientePunto < Puntos.size(); }
		// Moves the clock on; every 2.5 s the title ("Lista " and the list's name), then each line
		// "<item>: <response>" with the line read. Empty and null between lines and once done.
		std::pair<std::string, const PuntoDeLista*> Siguiente(double Dt);
	};
}

namespace mulvo::escena::aviacion
{
	struct ConfiguracionDePanel;

	// "antes de arrancar" ... "parada del motor" for lists 0 to 8; "?" for any other.
	std::string_view nombre_de_lista(uint8_t Fase);
	// lround(v in knots) and " kt".
	std::string texto_en_nudos(double Velocidad);
	// The lines of a phase's list (0 to 8; none for any other) for the type: the airliner family for
	// turbines above 5700 kg, the light one otherwise, varied by engine, flaps and heading indicator.
	// The engine speeds ("2400 rpm") and the speeds in knots (m/s in, no unit) are written by the caller's formatters.
	using FormatoDeLista = std::function<std::string(double)>;
	std::vector<PuntoDeLista> lista_de_fase(uint8_t Fase, const TipoDeAvion& Tipo, const Velocidades& V, const ConfiguracionDePanel& Configuracion,
	                                        const FormatoDeLista& Rpm, const FormatoDeLista& Nudos);
}
