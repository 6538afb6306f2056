#pragma once
// The swept tube the body, vehicle and load builders share: straight along a
// Bezier of Puntos points, no lobes, noise or shading, then tinted.
#include "Geo/malla_geo.h"

#include <utility>
#include <vector>

namespace mulvo::escena::geo
{
	inline void tubo_tenido(MallaGeo& Malla, const Vector3f& Desde, const Vector3f& Hasta, int32_t Puntos, std::vector<float> Radios,
	                        int32_t Lados, const ColorLineal& Color, float Rugosidad = 0.f)
	{
		const uint32_t V0 = Malla.NumVertices();
		TuboGeo T;
		T.Eje = curva_de_bezier(Desde, Hasta, {0, 0, 0}, Puntos);
		T.Radios = std::move(Radios);
		T.Lados = Lados;
		T.Rugosidad = Rugosidad;
		T.AlturaDeSombra = 120.f;
		Malla.Tubo(T);
		Malla.TenirDesde(V0, Color);
	}
}
