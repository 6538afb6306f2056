#pragma once
// The swept tube the body, vehicle, street, railway and load builders share: no
// lobes, tinted from its grey shading (`MallaGeo::TenirDesde`).
#include "Geo/malla_geo.h"

#include <utility>
#include <vector>

namespace mulvo::escena::geo
{
	// A tube along the axis polyline Eje, one radius per axis point; Sombra is the
	// strength of the vertical grey shading under the tint.
	inline void tubo_tenido(MallaGeo& Malla, std::vector<Vector3f> Eje, std::vector<float> Radios, int32_t Lados, const ColorLineal& Color,
	                        float Sombra = 0.f, float Rugosidad = 0.f)
	{
		const uint32_t V0 = Malla.NumVertices();
		TuboGeo T;
		T.Eje = std::move(Eje);
		T.Radios = std::move(Radios);
		T.Lados = Lados;
		T.Rugosidad = Rugosidad;
		T.Sombra = Sombra;
		T.AlturaDeSombra = 120.f;
		Malla.Tubo(T);
		Malla.TenirDesde(V0, Color);
	}

	// The same tube straight from Desde to Hasta, sampled at Puntos points of the
	// (undeviated) Bezier between them.
	inline void tubo_tenido(MallaGeo& Malla, const Vector3f& Desde, const Vector3f& Hasta, int32_t Puntos, std::vector<float> Radios,
	                        int32_t Lados, const ColorLineal& Color, float Rugosidad = 0.f)
	{
		tubo_tenido(Malla, curva_de_bezier(Desde, Hasta, {0, 0, 0}, Puntos), std::move(Radios), Lados, Color, 0.f, Rugosidad);
	}
}
