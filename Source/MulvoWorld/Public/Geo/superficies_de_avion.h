#pragma once
// Inputs of the aircraft surface builders of MallaGeo (Fuselaje, VentanillasLaterales,
// Ala, Revolucion, RuedaDeAvion). Axes: x forward, y right, z up; metres and degrees.
#include "Geo/malla_geo.h"

namespace mulvo::escena::geo
{
	struct AlaGeo
	{
		double XRaiz = 0; // leading edge at the root
		double YRaiz = 0;
		double ZRaiz = 0;
		double Lado = 1;     // side of a horizontal surface: -1 left, +1 right
		double Vertical = 0; // above 0.5 in size: a fin, its span running up along z
		double Largo = 0;    // half-span, or the height of a fin
		double CuerdaRaiz = 0;
		double CuerdaPunta = 0;
		double Flecha = 0; // leading-edge sweep
		double Diedro = 0; // horizontal surfaces only
		double Espesor = 0;
		double Curvatura = 0; // maximum camber as a fraction of the chord
		double TramoDesde = 0, TramoHasta = 1;   // span fractions built
		double CuerdaDesde = 0, CuerdaHasta = 1; // chord fractions built
	};

	struct PuntoDePerfil
	{
		double Distancia = 0; // aft of the centre
		double Radio = 0;
	};
}
