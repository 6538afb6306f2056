#pragma once
// The permanent way of a railway line as swept meshes: the ballast bed, the
// rails, the embankment slopes, and the sleepers (full boxes near the player,
// top faces farther off). Engine centimetres relative to the origin; the rail
// top always lies 65.9 cm above the axis' formation height.
#include "Ferrocarril/equipo_de_via.h"
#include "Ferrocarril/marco_de_via.h"

#include <functional>

namespace mulvo::escena::ferrovia
{
	struct ColoresDeVia
	{
		geo::ColorLineal Balasto = geo::color_lineal(96, 92, 86);
		geo::ColorLineal TaludDeBalasto = geo::color_lineal(84, 78, 70);
		geo::ColorLineal Hormigon = geo::color_lineal(150, 147, 140);
		geo::ColorLineal Madera = geo::color_lineal(70, 58, 48);
		geo::ColorLineal AlmaDelCarril = geo::color_lineal(88, 60, 44);
		geo::ColorLineal CabezaDelCarril = geo::color_lineal(170, 170, 168);
		geo::ColorLineal Sujecion = geo::color_lineal(58, 60, 62);
		geo::ColorLineal Riostra = geo::color_lineal(66, 64, 60);
	};

	// Rail height and foot width (mm) of a rail profile 0, 1 or 2 (others as 1).
	double altura_de_carril(uint8_t Carril);
	double patin_de_carril(uint8_t Carril);
	// Height of the sleeper top above the formation (cm).
	double techo_de_traviesa(const EquipoDeVia& Equipo);

	void balasto(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo, const ColoresDeVia& Colores,
		double Ox, double Oy, double Oz, float ExtraCm);
	// The closed cross-section of one rail (cm, x to the left, y up from the foot).
	PerfilDeVia perfil_de_carril(uint8_t Carril, const geo::ColorLineal& Alma, const geo::ColorLineal& Cabeza, bool Detallado);
	void carriles(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo, const ColoresDeVia& Colores,
		double Ox, double Oy, double Oz, bool Detallado);
	inline void tender_carriles(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo,
		const ColoresDeVia& Colores, double Ox, double Oy, double Oz, bool Detallado)
	{
		carriles(Malla, Eje, Desde, Hasta, Equipo, Colores, Ox, Oy, Oz, Detallado);
	}
	// Ground height (cm, engine scale) at a global point (mm).
	using SueloEnCm = std::function<float(double, double)>;
	// Slopes on both sides wherever the formation edge stands 30 cm or more above the ground.
	void taludes(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, float MedioAnchoCm, const geo::ColorLineal& Color,
		double Ox, double Oy, double Oz, const SueloEnCm& Suelo);
	// Full sleepers at every multiple of the spacing in [Desde, Hasta), with fastenings within RadioDeDetalle m of the centre.
	void traviesas(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo, const ColoresDeVia& Colores,
		double Ox, double Oy, double Oz, double CentroX, double CentroY, double RadioDeDetalle);
	inline void tender_traviesas(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo,
		const ColoresDeVia& Colores, double Ox, double Oy, double Oz, double CentroX, double CentroY, double RadioDeDetalle)
	{
		traviesas(Malla, Eje, Desde, Hasta, Equipo, Colores, Ox, Oy, Oz, CentroX, CentroY, RadioDeDetalle);
	}
	// The rail fastenings alone on every sleeper of [Desde, Hasta), as the full sleepers carry them close by.
	void tender_sujeciones(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo,
		const ColoresDeVia& Colores, double Ox, double Oy, double Oz);
	// Only the top face of the same sleepers, 0.3 cm under the full ones.
	void caras_de_traviesas(geo::MallaGeo& Malla, const EjeFerroviario& Eje, double Desde, double Hasta, const EquipoDeVia& Equipo,
		const ColoresDeVia& Colores, double Ox, double Oy, double Oz);
}
