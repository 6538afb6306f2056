#pragma once
// Small solid shapes the road structure builders are made of besides the profile
// sweep: a prism with a sloping top (wing walls), boxes in the frame of a line
// point (screen posts, pier caps, guardrail posts), the oriented blocks of the
// cell's block list, and the unnormalised normal of a triangle.
// Centimetres, x and y horizontal, z up; nothing here checks its input.
#include "Geo/malla_geo.h"

#include <vector>

namespace mulvo::escena
{
	// An oriented block of the cell's dressing (the yellow barriers that close a road).
	struct BloqueEnCelda
	{
		double X = 0, Y = 0;       // centre, mm
		double DirX = 1, DirY = 0; // unit
		double MedioLargo = 0;     // along the direction, mm
		double MedioAncho = 0;     // across it, mm
		double Base = 0, Techo = 0; // mm
		geo::ColorLineal Color = geo::Blanco;
	};

	// Vertical prism from Base over a closed footprint, its top falling linearly from
	// TechoBajo + Subida at the footprint's smallest x to TechoBajo at its largest; the walls
	// face (dy, -dx) of their edge, outward for a counter-clockwise footprint. No bottom.
	void prisma_de_talud(geo::MallaGeo& Malla, const std::vector<geo::Vector2f>& Huella, float Base, float TechoBajo, float Subida,
	                     const geo::ColorLineal& Color);

	// One face of a box: four new vertices at the corners with the face's normal, u 0 to Ancho
	// x 0.01 across it and v the corner's height x 0.01; two triangles facing the normal.
	void cara_de_caja(geo::MallaGeo& Malla, const geo::Vector3f (&Esquinas)[4], const geo::Vector3f& Normal, float Ancho,
	                  const geo::ColorLineal& Color);

	// Box in the frame of the point P with horizontal unit direction D (across S = (-D.y, D.x)):
	// along [A0, A1], across [C0, C1], heights [Z0, Z1] over P.z; six faces, each u from 0 to its
	// own width.
	void caja_en_tramo(geo::MallaGeo& Malla, const geo::ColorLineal& Color, const geo::Vector3f& P, const geo::Vector3f& D, float A0,
	                   float A1, float C0, float C1, float Z0, float Z1);
	// The same box without a bottom and with u from 0 to 0.12 on every face: the parts of a
	// guardrail post.
	void caja_en_marco(geo::MallaGeo& Malla, const geo::ColorLineal& Color, const geo::Vector3f& P, const geo::Vector3f& D, float A0,
	                   float A1, float C0, float C1, float Z0, float Z1);

	// A block record as 8 shared vertices (engine units): top and four sides, no bottom.
	void bloque_orientado(geo::MallaGeo& Malla, const BloqueEnCelda& Bloque);

	// (C - A) x (B - A), not normalised: the side a triangle stored as (A, B, C) shows its front to.
	geo::Vector3f normal_de_triangulo(const geo::Vector3f& A, const geo::Vector3f& B, const geo::Vector3f& C);
}
