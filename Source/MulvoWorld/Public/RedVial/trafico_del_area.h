#pragma once
// The ambient traffic of a motorway service area: the day's arriving cars and
// lorries, and the polylines they drive in the area's own frame (mm, x along
// the motorway, y across), which their motion plans are built from.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct AreaDeServicio;

	struct LlegadaAlArea
	{
		double Segundo = 0.0; // from the start of the day; negative for the day before
		uint64_t Azar = 0;    // the vehicle's own draws
		uint8_t Pesado = 0;   // 0 a car, 1 a lorry
	};

	// Of 10,000: a minute of that day and hour (0 to 24) brings a car below this.
	double umbral_de_coches_del_area(int32_t Dia, double Hora);
	// Lorries per 15 minutes: 0.8 at night, else 1 on weekdays and 0.4 at weekends.
	double tasa_de_camiones_del_area(int32_t Dia, double Hora);

	// The arrivals that matter on that day, sorted by Segundo: the day's own, the cars from
	// 22:00 of the day before and the lorries of its last twelve hours, each drawn from the
	// area's seed and its minute, so that two days agree on what they share.
	void llegadas_al_area(std::vector<LlegadaAlArea>& Salida, const AreaDeServicio& Area, int32_t Dia);

	// The quadratic Bezier from P0 (not appended: the caller has it) through control P1 to
	// P2, as N points ending at P2; nothing for N of 0 or less. The points are taken by value:
	// callers pass Linea's own last point as P0, which the first append may move.
	void muestrear_bezier(std::vector<Punto2>& Linea, Punto2 P0, Punto2 P1, Punto2 P2, int32_t N);
	// Appends the slip road into the area from the lane at that lateral: (140 m, Lateral),
	// then a curve to the pumps' lane.
	void trazar_entrada_al_area(std::vector<Punto2>& Linea, const AreaDeServicio& Area, double Lateral);
	// From the entry lane to a stopping point before the element standing at X along the
	// area (a pump, a bay), ending at that lateral.
	void trazar_hasta_parada(std::vector<Punto2>& Linea, const AreaDeServicio& Area, double X, double Lateral);
}
