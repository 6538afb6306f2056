#pragma once
// Service flights from heliports: which leave in an hour (drawn from the heliport, the day and
// the hour, by year and season), and the fixed plan each one flies: climb out, cruise, land,
// wait, take off, cruise back and land at home.
#include "Helicopteros/ley_de_mando_de_helicoptero.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct SalidaDeHelicoptero
	{
		uint8_t Clase = 0; // 0 medical, 1 rescue, 2 aerial work, 3 private
		std::string_view Tipo; // key of the rotorcraft table
		double Minuto = 0;     // of the day
		double Direccion = 0;  // rad from north, clockwise
		double Distancia = 0;  // m
		double Estancia = 0;   // s on the ground at the destination
		uint64_t Semilla = 0;
	};

	// "sanitario", "rescate", "trabajos", "particular", else "?".
	std::string_view palabra_de_salida(uint8_t Clase);

	// At most one departure of each kind, in kind order.
	std::vector<SalidaDeHelicoptero> salidas_de_helicoptero(uint64_t Identificador, int32_t Dia, int32_t Hora, int32_t Anio, int32_t Mes);
	// The departures due at a minute of the day: those of its hour whose minute is at most six
	// minutes past; a flight drawn late in an hour is due only until the hour ends.
	std::vector<SalidaDeHelicoptero> salidas_debidas(uint64_t Identificador, int32_t Dia, double MinutoDelDia, int32_t Anio, int32_t Mes);

	// The year and month of a day counter in whole months of 365 / 12 days, July 1996 at day 0.
	struct AnioYMes
	{
		int32_t Anio = 1996, Mes = 7;
	};
	AnioYMes anio_y_mes_de_dia(int32_t Dia);

	struct PlanDeSalida
	{
		SalidaDeHelicoptero Salida;
		double OrigenNorte = 0, OrigenEste = 0;
		double DestinoNorte = 0, DestinoEste = 0;
		double AltitudBase = 0; // m, the heliport's elevation
		uint8_t Fase = 0;       // 0 climb-out .. 6 landed back
		double Reloj = 0;       // s in the phase
		uint8_t Despegue = 0;   // taking off from the destination

		// The plan of a departure from the heliport at the local origin.
		static PlanDeSalida De(const SalidaDeHelicoptero& Salida, double AltitudBase);
		MandosDeHelicoptero Avanzar(const EstadoDeHelicoptero& Estado, ConsignaDeHelicoptero& Orden, const EntornoDeVuelo& Entorno, double Dt);
	};

	// A service helicopter's flight plan: the departure's phases, each frame's controls from them.
	struct PlanDeMision : PlanDeSalida
	{
		MandosDeHelicoptero Mandos(const EstadoDeHelicoptero& Estado, MisionDeHelicoptero& Mision, const EntornoDeVuelo& Entorno, double Dt)
		{
			return Avanzar(Estado, Mision, Entorno, Dt);
		}
	};
}
