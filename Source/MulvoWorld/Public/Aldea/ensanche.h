#pragma once
// The home village's planned extension: a new street of ten plots leaving the village away
// from a reference point, filled over the following weeks with blocks of flats and, as it
// fills, the health centre, police station, fire station and shopping centre; and the plot
// beside an existing road for a building that faces it. Millimetres.
#include "Modelos/montaje_de_edificio.h"
#include "Aldea/obras_de_calle.h"
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeVia;

	struct SolarDelEnsanche
	{
		int64_t X = 0, Y = 0;        // the plot's street point
		double Cos = 1.0, Sin = 0.0; // where its building faces: towards the street
	};

	struct EdificioDelEnsanche
	{
		uint64_t Solar = 0; // slot 0-9
		TipoDeEdificio Tipo = 8;
		uint64_t Semilla = 0;
		int32_t DiaDeInicio = 0;
		uint32_t DiasDeObra = 0; // working days
		int32_t DiaDeFin = 0;
		uint32_t Viviendas = 0;  // 0 for the public buildings
	};

	struct PlanDelEnsanche
	{
		uint8_t Hallado = 0;
		int64_t SitioX = 0, SitioY = 0;   // where the street starts
		int64_t FinalX = 0, FinalY = 0;   // 190 m further along it
		SolarDelEnsanche Solares[10];
		int32_t DiaDeInicio = -1;
		int32_t DiaDePoblado = -1;       // from this day the extension counts as inhabited
		std::vector<EdificioDelEnsanche> Edificios;
	};

	struct ColocacionJuntoAVia
	{
		uint8_t Hallada = 0;
		int64_t X = 0, Y = 0;
		double Cos = 1.0, Sin = 0.0; // facing the road
	};

	// A fresh plan with the extension's site: three rings (85, 110 and 135 m out) of 24 directions
	// each, starting away from the reference point and turning 15 degrees either way; the first
	// that fits. Not found (Hallado 0) when none does.
	PlanDelEnsanche& sitio_del_ensanche(PlanDelEnsanche& Salida, int64_t CentroX, int64_t CentroY, int64_t ReferenciaX, int64_t ReferenciaY,
	                                    const std::vector<TramoDeVia>& Vias, const std::vector<SitioDelPueblo>& Sitios, int64_t Maximo);

	// The plan's start and its buildings (at most ten, none after the last day) scheduled from
	// the days on which the new households count; nothing without a site.
	PlanDelEnsanche& calendario_del_ensanche(PlanDelEnsanche& Salida, const PlanDelEnsanche& Actual, const std::vector<int32_t>& Hogares,
	                                         uint64_t Semilla, int32_t UltimoDia);

	// The extension's street as planned works: from its start to its far end, from the plan's first
	// day, laid as a boulevard (half roadway 9 m, sidewalks 3 m, half median 2 m).
	ObraDeCalle calle_del_ensanche(const PlanDelEnsanche& Plan);

	// A plot 2a deep and 2b wide beside the road nearest to the point, on its side, facing the
	// road, shifted along it up to 190 m until it keeps clear of roads and places.
	ColocacionJuntoAVia& solar_junto_a_via(ColocacionJuntoAVia& Salida, int64_t X, int64_t Y, const std::vector<TramoDeVia>& Vias,
	                                       const std::vector<SitioDelPueblo>& Sitios, int64_t MedioFondo, int64_t MedioAncho);
}
