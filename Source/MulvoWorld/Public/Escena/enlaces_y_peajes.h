#pragma once
// Where to stand to look at a motorway junction or an exit toll: the features
// found on a list of road axes, nearest first, and the viewing points.
// Positions are millimetres relative to the engine origin.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct PeajeDeSalida;

	// A motorway axis end that meets a road of another kind.
	struct CandidatoDeEnlace
	{
		double X = 0.0; // the motorway end at the junction
		double Y = 0.0;
		double UX = 1.0; // unit vector along the motorway, towards this end
		double UY = 0.0;
	};

	// Where the player is put and the point he is turned to face.
	struct VistaDeRasgo
	{
		int64_t X = 0;
		int64_t Y = 0;
		int64_t MiraX = 0;
		int64_t MiraY = 0;
	};

	// Cross-section codes 0 and 9: the motorways, with and without tolls.
	bool es_eje_de_autopista(const EjeVia& Eje);

	// The junctions of the motorways of longer than 3 km, sorted by distance from (PX, PY), nearest first.
	std::vector<CandidatoDeEnlace> enlaces_de_autopista(const std::vector<EjeVia>& Ejes, double PX, double PY);
	// The exit tolls of the axes' road layout, nearest first.
	std::vector<PeajeDeSalida> peajes_de_salida_cercanos(const std::vector<EjeVia>& Ejes, double PX, double PY);

	// 1.3 km before the junction along the motorway, 9 m to the left of its axis, looking at the junction.
	VistaDeRasgo vista_del_enlace(const CandidatoDeEnlace& C);
	// 30 m before the toll, 2 m to the right of the axis, looking 1.2 m beyond its side on the left.
	VistaDeRasgo vista_del_peaje(const PeajeDeSalida& C);
}
