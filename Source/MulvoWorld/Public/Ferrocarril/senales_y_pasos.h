#pragma once
// Block signals and their aspects, the signal's mesh (coloured lights or a
// semaphore arm), level crossings (the road slab, posts, lamps and booms) and
// the search for the points where a railway line crosses the regional roads.
#include "Carta/capas_de_la_carta.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Geo/malla_geo.h"
#include "Terreno/carreteras.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct MallaMunicipio;

	// Aspects: 0 stop, 1 the next block occupied, 2 the block after next, 3 clear; one per signal in
	// list order. Ocupados are the stretches {start, end} (m) that trains hold.
	std::vector<uint8_t> aspectos_de_senales(const std::vector<ferrovia::SenalDeLinea>& Senales, double Longitud,
		const std::vector<std::pair<double, double>>& Ocupados);
	// The same for the signals of a driven run.
	std::vector<uint8_t> aspectos_de_senales(const std::vector<ferrovia::SenalDeMarcha>& Senales, double Longitud,
		const std::vector<std::pair<double, double>>& Ocupados);
}

namespace mulvo::escena::ferrovia
{
	// Where a railway line crosses a road link (mm), with both unit directions.
	struct CruceConCarretera
	{
		double x = 0, y = 0;
		double via_x = 1, via_y = 0;
		double carretera_x = 0, carretera_y = 1;
		int64_t clase = 0;
		uint64_t clave = 0;

		friend bool operator==(const CruceConCarretera&, const CruceConCarretera&) = default;
	};

	// Equipment of a level crossing: 0 a warning board, 1 lights, 2 lights and half barriers.
	enum EquipoDePaso : uint8_t
	{
		PasoConCartel = 0,
		PasoConLuces = 1,
		PasoConBarreras = 2,
	};

	// A signal beside the track at (x, y), cm; Lateral and A lo largo are unit directions. Lit:
	// three lamps; otherwise a semaphore arm, raised unless the aspect is 0.
	void malla_de_senal(geo::MallaGeo& M, float X, float Y, float Base, float LateralX, float LateralY, float LargoX, float LargoY,
		bool Luminosa, uint8_t Aspecto);
	// The crossing's lamps (lit while Activo) and, with barriers, the booms down while Activo or raised.
	void malla_de_barreras(geo::MallaGeo& M, const CruceConCarretera& Cruce, uint8_t Equipo, bool Activo, double OrigenX, double OrigenY,
		float Base);
	// The road slab over the track, the corner posts and the fixed equipment, into the town mesh.
	void malla_de_paso_a_nivel(MallaMunicipio& Malla, const CruceConCarretera& Cruce, uint8_t Equipo, double OrigenX, double OrigenY, float Base);

	// The points where the track (mm) crosses the road links of one kind (major: motorways and the
	// nationals of large towns), at least 300 m from the track's ends and Holgura mm from the link's.
	std::vector<CruceConCarretera> cruces_con_carreteras(const std::vector<PuntoPlano>& Via, const std::vector<TramoDeCarretera>& Tramos,
		bool Principales, double Holgura);
}
