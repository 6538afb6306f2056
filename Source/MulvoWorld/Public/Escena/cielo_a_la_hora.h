#pragma once
// Where the sun and the moon stand at an hour, what the weather does to the
// ground, and how a body in the sky becomes a directional light. Pure: the
// game mode's clock step calls these and hands the result to the sky actors.
#include "Escena/estado_del_cielo.h"

#include <cstdint>

namespace mulvo::escena
{
	// The six weather figures that drive the sky, as the hand-set console
	// variables give them or as the day's weather makes them for an hour.
	struct TiempoDelCielo
	{
		int32_t Humedad = 0;         // ground moisture, per mille
		int32_t Nieve = 0;           // micrometres of water
		int32_t Agua = 0;            // standing water, micrometres
		int32_t Nubes = 150;         // per mille
		int32_t Visibilidad = 40000; // metres
		int32_t Temperatura = 240;   // tenths of a degree

		friend bool operator==(const TiempoDelCielo&, const TiempoDelCielo&) = default;
	};

	// The light of the sun or the moon.
	struct LuzDelAstro
	{
		double Cabeceo = 0.0;    // degrees; the light points down by the body's elevation
		double Guinada = 0.0;    // degrees
		double Intensidad = 0.0; // lux
		bool Luce = false;       // above the horizon and giving light
	};

	// What the sky actors are set from: the state and the values derived from it.
	struct AjustesDelCielo
	{
		EstadoDelCielo Estado;
		LuzDelAstro Sol;
		LuzDelAstro Luna;
		double Extincion = 0.0; // per km
		double Brillo = 1000.0; // sky brightness
		bool Noche = false;
	};

	// The latitude term of a north coordinate: 0.009 degree per km, in hundredths of a degree.
	int32_t angulo_de_latitud(int64_t YMm);

	// The sky at an hour (0 to 24) for latitude term A (hundredths of a degree) and weather T.
	EstadoDelCielo cielo_a_la_hora(double Hora, int32_t A, const TiempoDelCielo& T);

	// The light of a body at an elevation and azimuth (hundredths of a degree),
	// with full intensity I (lux) scaled by factor F (clamped to 0..1).
	LuzDelAstro luz_del_astro(int32_t Elevacion, int32_t Azimut, double I, double F);

	// Sun, moon, fog extinction and sky brightness of a state, as the sky actors take them.
	AjustesDelCielo ajustes_del_cielo(const EstadoDelCielo& S);
}
