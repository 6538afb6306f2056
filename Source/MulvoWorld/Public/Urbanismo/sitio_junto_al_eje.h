#pragma once
// A spot set off to one side of a carriageway piece, and whether something may
// stand there: far enough from the piece's end, outside the circles kept clear,
// out of town and on ground above the sea.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeCalzada;

	struct CirculoDeExclusion
	{
		double X = 0.0, Y = 0.0, Radio = 0.0;
	};

	// A piece as the roadside dressing sees it: positions in the cell frame (mm), Origen
	// takes them to global millimetres.
	struct EjeConExclusiones
	{
		const TramoDeCalzada* Tramo = nullptr;
		double Longitud = 0.0; // of the piece's centre line
		double OrigenX = 0.0, OrigenY = 0.0;
		const std::vector<CirculoDeExclusion>* Exclusiones = nullptr;
	};

	struct SitioJuntoAlEje
	{
		double X = 0.0, Y = 0.0;
		double DX = 1.0, DY = 0.0; // the axis direction there
		bool Util = false;
	};

	// The axis point at Distancia moved Lateral × Lado along the left normal. Usable when the
	// distance is at most the length less 20 m, the spot lies outside every exclusion circle,
	// the axis point is out of any town's influence and the smooth ground at the spot is above 0.
	SitioJuntoAlEje sitio_junto_al_eje(const EjeConExclusiones& Eje, double Lateral, double Lado, double Distancia);
}
