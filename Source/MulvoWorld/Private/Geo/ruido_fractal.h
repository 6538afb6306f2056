#pragma once
// Pieces of the mass generator that the rock builder shares.
#include "Geo/malla_geo.h"

namespace mulvo::escena::geo
{
	// Octaves of value noise at frequency x 2.03^o with weights 0.5^o, divided by the
	// sum of the weights; 0 without octaves. The seed of octave o is Semilla + 5369127 o.
	float ruido_fractal(uint64_t Semilla, const Vector3f& U, float Frecuencia, int32_t Octavas);
	// esfera_icosaedrica of that level: a shared copy for the levels up to 4, else built into Propia.
	const EsferaGeo& esfera_comun(int32_t Niveles, EsferaGeo& Propia);
	// The sphere's triangles on the vertices from V0, each turned outward on the unit sphere.
	void anadir_triangulos_de_esfera(MallaGeo& Malla, const EsferaGeo& Esfera, uint32_t V0);
}
