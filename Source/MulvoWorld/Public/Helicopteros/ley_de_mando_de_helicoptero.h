#pragma once
// The one control law of every rotorcraft not flown by hand: an order (hover, route, landing,
// autorotation, attitude hold) and the state in, the six control inputs out. The player's
// stability assistance is its attitude hold.
#include "Helicopteros/estado_de_helicoptero.h"

#include <cstdint>

namespace mulvo::escena::aviacion
{
	namespace modo_de_helicoptero
	{
		inline constexpr uint8_t Estacionario = 0, Ruta = 1, Aterrizaje = 2, Autorrotacion = 3, Actitud = 4;
	}

	struct ConsignaDeHelicoptero
	{
		uint8_t modo = 0; // above 4: stop in the air
		double objetivo_norte = 0, objetivo_este = 0; // m
		double altura_estacionaria = 3; // gear above the ground in the hover, m
		double altitud = 300;           // m up, route; the approach ceiling of a landing
		double velocidad = 0;           // m/s
		double rumbo = 0;               // rad
		double cabeceo = 0, alabeo = 0; // rad, attitude hold
		double subida = 0;              // m/s up, attitude hold
		// The law's memories.
		double memoria_de_colectivo = 0;
		double memoria_de_cabeceo = 0, memoria_de_alabeo = 0;
		double memoria_de_guinada = 0;
		double compensacion_de_cabeceo = 0, compensacion_de_alabeo = 0;
		int32_t fase_de_autorrotacion = 0; // 0 glide, 1 flare, 2 touchdown
		double memoria_de_helice = 0.6;
		double cabeceo_de_autorrotacion = 0;
		uint8_t reinicio = 1;
		uint8_t carrera_hecha = 0; // the gyroplane's take-off run is over
	};

	// What an order asks for now: a velocity over the ground (m/s north, east), a climb rate (m/s
	// up) and the heading to hold.
	struct DeseoDeHelicoptero
	{
		double Norte = 0, Este = 0, Subida = 0, Rumbo = 0;
	};
	DeseoDeHelicoptero deseo_de_helicoptero(const ConsignaDeHelicoptero& Orden, const EstadoDeHelicoptero& Estado, const EntornoDeVuelo& Entorno);

	// Called once a frame, before the flight model's sub-steps; the brake comes back 0.
	MandosDeHelicoptero ley_de_mando_de_helicoptero(ConsignaDeHelicoptero& Orden, const EstadoDeHelicoptero& Estado,
	                                                const EntornoDeVuelo& Entorno, double Dt);

	// The mission a live helicopter flies under: its order, with the law that turns it into controls.
	struct MisionDeHelicoptero : ConsignaDeHelicoptero
	{
		MandosDeHelicoptero Mandos(const EstadoDeHelicoptero& Estado, const EntornoDeVuelo& Entorno, double Dt)
		{
			return ley_de_mando_de_helicoptero(*this, Estado, Entorno, Dt);
		}
	};
}
