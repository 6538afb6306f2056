#pragma once
// Building the town plans: for every town of the region from its place on
// the ground, and for the player's home village around its reserved core.
// The order of the plots is the order in which the town grows.
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Terreno/carreteras.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// A square the home village's plots keep clear of: centre and half side, mm.
	struct CuadroDeExclusion
	{
		int64_t X = 0, Y = 0;
		int64_t MedioLado = 0;
	};

	inline constexpr uint64_t SemillaDelPlan = 0x5131763178274552ULL;

	// A seeded draw keyed by a tag, the seed, a value and an index.
	uint64_t mezcla_etiquetada(uint64_t Etiqueta, uint64_t Semilla, uint64_t Valor, uint64_t Indice);

	// The width a link adds around a plot: lanes, shoulders and half median of its cross-section.
	double ensanche_de_tramo(const TramoDeCarretera& Tramo);

	// The links between the settlements of the 3 x 3 zones around a zone.
	std::vector<TramoDeCarretera> carreteras_de_la_zona(int64_t ZonaX, int64_t ZonaY);
	std::vector<TramoDeCarretera> carreteras_de_la_aldea(const MarcaDeLugar& Aldea);

	// Storeys (top level) and dwellings of a plot of a class on lattice spot (x, y) of 100 m.
	struct EdificacionDeSolar
	{
		int32_t Niveles = 1;
		int64_t Viviendas = 0;     // storeys x dwellings per storey, summed over the groups
		int64_t PorPlanta = 0;     // dwellings per storey, summed over the groups
	};
	EdificacionDeSolar edificacion_de_solar(int64_t X, int64_t Y, uint8_t Clase);

	void plan_de_la_simulacion(PlanMunicipal& Salida, const Municipio& M);

	SolarDelPlan solar_de_la_aldea(const MarcaDeLugar& Aldea, int64_t X, int64_t Y, const std::vector<TramoDeCarretera>& Tramos);
	PlanMunicipal plan_municipal_de(const MarcaDeLugar& Aldea, const std::vector<CuadroDeExclusion>& Exclusiones);
}
