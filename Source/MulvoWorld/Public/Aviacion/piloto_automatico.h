#pragma once
// The control law beneath every automatic pilot (a model-inverting controller on the
// type's own stability derivatives) and the autopilot of the aircraft the player flies.
#include "Aviacion/avion.h"
#include "Aviacion/velocidades.h"

#include <cstdint>

namespace mulvo::escena::aviacion
{
	struct LeyDeMando
	{
		uint8_t modo_vertical = 0; // 0 pitch, 1 vertical speed, 2 altitude, 3 speed on pitch
		uint8_t modo_lateral = 0;  // 0 wings level, 1 bank, 2 heading
		double cabeceo = 0;            // rad
		double velocidad_vertical = 0; // m/s, up positive
		double altitud = 0;            // m
		double velocidad = 0;          // m/s calibrated
		double alabeo = 0;             // rad
		double rumbo = 0;              // rad
		uint8_t autogases = 0;
		double gases = 1;
		double limite_vertical = 10;
		double cabeceo_minimo = -0.35;
		double alabeo_maximo = 0.4363323129985824;
		double integral_de_cabeceo = 0;
		double integral_de_gases = 0;
		double integral_vertical = 0;
		double integral_de_velocidad = 0;
	};

	// The pilot's controls with elevator, ailerons, rudder and throttle replaced.
	Mandos ley_de_mando(LeyDeMando& Ley, const Avion& Avion, const Entorno& Entorno, double Dt, const Mandos& DelPiloto);

	// A control surface following the pilot's input: full travel in 0.7 s, back to the
	// centre in 0.35 s once the input is released.
	double acercar_mando(double Valor, double Entrada, double Dt);

	struct PilotoAutomatico
	{
		uint8_t conectado = 0;
		uint8_t cambio_por_velocidad_vertical = 0;
		uint8_t autogases = 0;
		double rumbo = 0;              // degrees
		double altitud = 3000;         // ft
		double velocidad_vertical = 0; // ft/min
		double velocidad = 0;          // kt
		// Approach: the threshold in local axes, its height, the runway heading (rad) and
		// length, the glide angle.
		double umbral_x = 0;
		double umbral_y = 0;
		double altura_del_umbral = 0;
		double rumbo_de_pista = 0;
		double longitud_de_pista = 0;
		double angulo_de_senda = 0.05235987755982988;
		uint8_t aproximacion_armada = 0;
		Velocidades velocidades;
		LeyDeMando ley;
		uint8_t modo = 0; // 0 altitude hold, 1 speed-on-pitch change, 2 vertical-speed change, 3 low speed, 4 glide path
		uint8_t localizador = 0;
		uint8_t senda = 0;
		double velocidad_de_senda = 0; // m/s

		Mandos Mandar(const Avion& Avion, const Entorno& Entorno, double Dt, const Mandos& DelPiloto);
		// Engages on the current state; refuses on the ground.
		bool Conectar(const Avion& Avion);
	};
}
