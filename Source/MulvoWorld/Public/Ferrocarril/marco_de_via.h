#pragma once
// Meshes laid on a track: the local frame at an axis point (tilted by the cant
// of curves), a box in that frame, and a cross-section swept along the axis.
// Engine units: centimetres relative to the moving origin.
#include "Ferrocarril/eje_ferroviario.h"
#include "Geo/malla_geo.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// A local point (a, b, c) is Centro + a Lado + b Arriba + c Avance.
	struct MarcoDeVia
	{
		geo::Vector3f Centro, Avance, Lado, Arriba;
	};

	struct PerfilDeVia
	{
		std::vector<geo::Vector2f> Puntos;     // cm: x across (to the left), y up
		std::vector<geo::ColorLineal> Colores; // one per segment; the last repeats
		bool Cerrado = false;
	};

	MarcoDeVia marco_de_via(const PuntoDeEje& P, double Ox, double Oy, double Oz, bool ConPeralte, int32_t Ancho);
	// The top face always, the four sides with Lados; never a bottom.
	void caja_en_marco(geo::MallaGeo& Malla, const MarcoDeVia& M, const geo::Vector3f& Min, const geo::Vector3f& Max, const geo::ColorLineal& Color,
		bool Lados);
	void barrer_perfil(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const PerfilDeVia& Perfil, float Dx, float Dy,
		bool ConPeralte, int32_t Ancho, double Ox, double Oy, double Oz, double Paso, bool Losetas);
}
