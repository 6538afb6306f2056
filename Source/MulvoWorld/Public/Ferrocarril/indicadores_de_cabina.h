#pragma once
// What the instruments of a train cab read from the train's figures and its running state.
#include "Ferrocarril/dinamica_de_tren.h"

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	struct LecturasDeCabina
	{
		double velocidad = 0.0;              // km/h
		double velocidad_de_referencia = 0.0; // km/h
		double traccion = 0.0;               // percent of the force available
		double tuberia_de_freno = 0.0;       // bar
		double cilindros_de_freno = 0.0;     // bar
		double deposito_principal = 0.0;     // bar
		double tension_de_linea = 0.0;       // V
		uint8_t estado_del_tren = 0;         // the running state's flag (wheel spin)
		uint8_t estado_de_cabina = 0;        // as handed in
	};

	// Traccion is the stock's traction kind: 3 the 25 kV lines, 2 the 3 kV lines, 4 the 1.5 kV lines.
	void indicadores_de_cabina(LecturasDeCabina& Salida, const DinamicaDeTren& Dinamica, const EstadoDeTraccion& Estado, const MandosDeTren& Mandos,
		uint8_t Traccion, bool Electrica, uint8_t EstadoDeCabina, double Referencia);
}
