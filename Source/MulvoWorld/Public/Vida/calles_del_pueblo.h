#pragma once
// The street layout of the home village: its street segments, the street works that lay
// them, and the spots kept for objects; made from the village places and the roads around.
// Millimetres relative to the engine origin.
#include "Celdas/reglas_de_la_escena.h"
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;

	struct ObraDeCalle
	{
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		int64_t Anchos[2] = {0, 0}; // the two sides' widths; their sum is the street's width
		int32_t DiaDeInicio = 0;
		int32_t DiasDeTrabajo = 0;
		uint8_t Acceso = 0; // the street that links the village to the road network
	};

	// A street the village is to lay along a layout segment (from the town extension).
	struct PlantillaDeCalle
	{
		SegmentoDeCalle Segmento;
		int32_t Indice = 0;
		int32_t A = 1, B = -1, C = 0;
		int64_t Largo = 9000, Ancho = 3000, Acera = 2000;
	};

	struct PosicionDeObjeto
	{
		int64_t X = 0, Y = 0;
		int64_t A = 0, B = 0;
		int32_t Indice = 0;
	};

	struct CallesDelPueblo
	{
		std::vector<SegmentoDeCalle> Tramos;
		std::vector<ObraDeCalle> Obras;
		std::vector<PosicionDeObjeto> Posiciones;
	};

	// The main street from the village entrance to the square's door (the first square place, else the
	// first place), the given templates as further streets; nothing without places.
	CallesDelPueblo colocar_objetos_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, const int64_t Entrada[2], uint8_t Bandera,
		const std::vector<PlantillaDeCalle>& Plantillas, const std::vector<EjeVia>& Ejes);
	// Links the layout's first point to the nearest road (the foot on the nearest axis, auxiliary axes
	// left out) when that link crosses no village building; the link is recorded as the access street.
	void enlazar_con_la_red(CallesDelPueblo& Calles, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios);
	// The road axis that carries the village's marked link onto the road network: from the link's foot
	// on the road of class 0 to 3 nearest its road end to its village end, with the link's half width,
	// class 3, no id, both ends at the road's height at the foot. False without a marked link or such a road.
	bool acceso_marcado_a_la_red(const CallesDelPueblo& Calles, const std::vector<EjeVia>& Ejes, EjeVia& Acceso);
	// The street works as road axes of class 3.
	std::vector<EjeVia> ejes_de_las_obras(const std::vector<ObraDeCalle>& Obras);
	// Works whose progress reached 1 by the hour of the day: working days from the start day, weekends
	// (day mod 7 = 5 or 6) off, today counting from 8:00 to 18:00. A work of no days is done.
	int32_t calles_terminadas(const std::vector<ObraDeCalle>& Obras, int32_t Dia, double Hora);
}
