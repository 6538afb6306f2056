#pragma once
// The harbour of a coastal town: a quay reaching 150 m out to sea with its
// kerbs, bollards and fenders, and a rubble breakwater with a parapet further
// out. Three meshes: 0 quay, kerbs and parapet (concrete), 1 the breakwater
// (rubble), 2 bollards and fenders.
#include "Geo/malla_geo.h"

#include <array>

namespace mulvo::escena
{
	struct PuertoEnCelda;

	struct MallasDePuerto
	{
		std::array<geo::MallaGeo, 3> Mallas;
	};

	// A quad with its own flat normal, one texture unit per 200 engine units.
	void cara_con_normal(geo::MallaGeo& Malla, const geo::Vector3f& A, const geo::Vector3f& B, const geo::Vector3f& C, const geo::Vector3f& D,
	                     const geo::ColorLineal& Color);
	// A block along Direccion whose long sides may slope (half widths at the bottom and the top);
	// four sides and a top, millimetres, heights absolute.
	void bloque_ataluzado(geo::MallaGeo& Malla, const double Centro[2], const double Direccion[2], double MedioLargo, double MedioAnchoAbajo,
	                      double MedioAnchoArriba, double Base, double Techo, const geo::ColorLineal& Color);

	// Millimetres relative to the cell origin (OrigenX, OrigenY); heights from the sea level, H0
	// taken off every one.
	MallasDePuerto& malla_de_puerto(MallasDePuerto& Salida, const PuertoEnCelda& Puerto, double OrigenX, double OrigenY, double H0);
}
