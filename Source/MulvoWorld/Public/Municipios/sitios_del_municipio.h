#pragma once
// Placements worked out from a town's plan and state: the clearing discs that keep
// trees off its plots, streets, sports ground and ring road; the site of its sports
// ground beside the town; and free sites on rings around a centre.
#include "Municipios/calles.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
	struct PlanMunicipal;
	struct EstadoMunicipio;
	struct Claro;

	// The sports ground's rectangle: town-mesh units from the town centre, its length
	// pointing away from the town.
	struct SitioDeInstalacion
	{
		float CX = 0, CY = 0;
		float EjeX = 1, EjeY = 0;
		float Largo = 19000, Ancho = 8400;
		uint8_t Encontrado = 0;
	};

	// Clearing discs in global mm.
	void puntos_de_calle_del_municipio(std::vector<Claro>& Salida, const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E,
	                                   const MuestreoDelSuelo& Suelo);
	// The flattest side of the town (east, north, west, south) that no road exit leaves by;
	// without a sampler the side farthest from every exit.
	void sitio_de_instalacion(SitioDeInstalacion& Sitio, const PlanMunicipal& Plan, const MuestreoDelSuelo& Suelo);
	// The clearing discs (global mm) that keep trees and grass off a found sports site, along its length.
	void claros_de_instalacion(std::vector<Claro>& Salida, const Municipio& M, const SitioDeInstalacion& Sitio);

	struct PuntoEnMm
	{
		int64_t X = 0, Y = 0;
	};
	struct RectanguloEnMm
	{
		int64_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
	};
	struct SegmentoEnMm
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	// Up to Cuantos points on rings every 20 m from 120 m out to the maximum
	// radius, clear of the rectangles, away from the segments and from each other.
	void sitios_en_anillos(std::vector<PuntoEnMm>& Salida, const PuntoEnMm& Centro, const std::vector<RectanguloEnMm>& Rectangulos,
	                       const std::vector<SegmentoEnMm>& Segmentos, uint64_t Cuantos, int64_t RadioMaximo);
}
