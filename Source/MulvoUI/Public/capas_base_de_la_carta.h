#pragma once
// How the map sheet draws its base layers straight from the prepared lists: the plots, the
// village works outline, the roads by class and the transport lines as dashes.
#include "Core/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::ui
{
	struct EstiloDeTramoDeCarta
	{
		float Ancho = 1.f;
		FLinearColor Color;
	};
	// Class 0 motorway, 1 national, 2 regional, 3 local; 4 and above the smallest road.
	EstiloDeTramoDeCarta estilo_de_tramo_de_carta(uint64_t Clase);

	// The colour of line j by its kind entry (1 train, 2 town bus, missing or other a coach line).
	FLinearColor color_de_linea_de_carta(const std::vector<uint8_t>& Tipos, size_t J);

	// The thickness of the works outline's segments at a scale; 0 when it is not drawn.
	float grosor_de_obras_en_carta(double MetrosPorPixel);

	// The fill of a plot by its kind, flag and sub-kind; kind 4 is only framed.
	FLinearColor color_de_lote_de_carta(uint8_t Marca, uint8_t Subtipo, uint8_t Tipo);

	// The dashes of a segment as (from, to) distances along it: 8 px of line every 14 px, the
	// last one cut at the end; only the dashes that reach the window [Desde, Hasta].
	std::vector<std::pair<double, double>> guiones_de_segmento(double Largo, double Desde = 0, double Hasta = 1e300);

	// The dashes of a footpath segment: 4 px of line every 8 px from its start, the last one cut at the end.
	std::vector<std::pair<double, double>> guiones_de_senda(double Largo);
}
