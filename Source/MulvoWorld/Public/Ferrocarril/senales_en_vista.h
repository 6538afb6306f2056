#pragma once
// A lineside signal near the player as the railway pass leaves it for the step
// that lights its lamps: which signal of which line, where it stands and faces.
#include "Geo/malla_geo.h"
#include "Geo/vectores.h"

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	struct SenalVista
	{
		int32_t Linea = 0;     // index in the game mode's line list
		int32_t Indice = 0;    // position in that line's signal list (gaps where signals are left out)
		geo::Vector3f Posicion; // engine cm: the track point beside the signal, formation height
		geo::Vector2f Lado;     // unit, from the track to the mast
		geo::Vector2f Frente;   // unit, towards the trains it protects
		uint8_t Luminosa = 0;
	};

	// A signal in view as the game mode lists it for the lamps' step, taken from the line drawing's.
	struct SenalDeVia : SenalVista
	{
		SenalDeVia() = default;
		SenalDeVia(const SenalVista& Vista) : SenalVista(Vista) {}
	};

	// One light signal (mast, ladder, target board, head, hoods) whose mast stands 260 cm from the
	// track point (x, y, z, engine cm) along Lado, facing Frente; lamps are drawn apart.
	void senal_luminosa(geo::MallaGeo& Malla, float X, float Y, float Z, geo::Vector2f Lado, geo::Vector2f Frente);
	// The plain post of the years before light signals, at the same place.
	void poste_de_senal(geo::MallaGeo& Malla, float X, float Y, float Z, geo::Vector2f Lado);
	// The class of trackside equipment of a line of that kind, opened in AnoDeLinea, in the year Ano:
	// 0 none, 1 the lineside beacons, 2 to 4 the high-speed systems. The track dresser picks the beacons by it.
	uint8_t clase_de_equipo_de_senales(uint8_t Tipo, int32_t AnoDeLinea, int32_t Ano);
	// The same class, as the line's train protection.
	uint8_t proteccion_de_linea(uint8_t Clase, int32_t AnoDeApertura, int32_t Ano);
}
