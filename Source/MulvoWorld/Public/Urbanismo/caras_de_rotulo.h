#pragma once
// The quad of one sign face showing a cell of the sign atlas, and the width of
// a sign text in letter units, for the sign builder and the lettering layout.
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"

#include <string>

namespace mulvo::escena
{
	// The texture coordinates of two opposite corners of an atlas cell.
	struct CeldaDeAtlas
	{
		float Ua = 0, Va = 0, Ub = 1, Vb = 1;
	};

	// Adds the face of the sign (anchor x, y, centre height z, width and height) facing the
	// direction, moved by the offset along its horizontal part: four white vertices from the
	// bottom on the left of the facing, two triangles facing it.
	void cara_de_rotulo(geo::MallaGeo& Malla, const RotuloDeTexto& Rotulo, const CeldaDeAtlas& Celda, const geo::Vector3f& Frente, float Desfase);
	// The same face under the name the sign builder's callers use.
	inline void anadir_cara_de_rotulo(geo::MallaGeo& Malla, const RotuloDeTexto& Rotulo, const CeldaDeAtlas& Celda, const geo::Vector3f& Frente,
	                                  float Desfase)
	{
		cara_de_rotulo(Malla, Rotulo, Celda, Frente, Desfase);
	}

	// 4.6 for a space, 4.2 for "1" and "I", 5.6 for any other byte, less the 1.6 after the last.
	double medida_de_texto(const std::string& Texto);
}
