#pragma once
// The home village's own streets as a plan of works: from one start point every place that needs
// access and every planned street is joined to a growing street network by the cheapest path clear
// of buildings and of the main roads, piece by piece, one after another; a last link ties the
// network to the nearest main road. Millimetres relative to the engine origin.
#include "Aldea/obras_de_calle.h"
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;

	// A square joined by a new path, with the day that path is finished.
	struct PlazaDelPlan
	{
		int64_t X = 0, Y = 0; // centre
		int64_t Radio = 0;    // half the larger side
		int32_t Dia = 0;
	};

	// A spot the game mode marks on the plan for objects of its own.
	struct PosicionDeObjeto
	{
		int64_t X = 0, Y = 0;
		int64_t A = 0, B = 0;
		int32_t Indice = 0;
	};

	// A roundabout of the village plan, shown from its day on.
	struct GlorietaDelPlan
	{
		int64_t X = 0, Y = 0;
		int64_t RadioDeIsleta = 0;  // the central island
		int64_t RadioExterior = 0;  // outer edge of the ring road
		int32_t Dia = 0;
	};

	struct ObrasDelPueblo
	{
		std::vector<ObraDeCalle> Obras; // in the order they were planned
		std::vector<PlazaDelPlan> Plazas;
		std::vector<GlorietaDelPlan> Glorietas; // planear_glorieta_del_pueblo
		std::vector<PosicionDeObjeto> Marcas; // the planner leaves it empty; the village set-up marks the extension
		PuntoDelPueblo Arranque;              // where the network starts
		int32_t Destinos = 0;                 // targets considered
		int32_t Enlazados = 0;                // targets joined
	};

	// The street plan the village's street actor is set up with: the street works, squares and
	// roundabouts of the village as the game mode's town build keeps and shares them.
	struct PlanDeCalles : ObrasDelPueblo
	{
	};

	// The plan: the start point (moved off buildings and roads when it must be, and written back),
	// the places that need access and the planned streets joined in order of day and distance, each
	// piece scheduled after the last. Main roads are kept clear of; auxiliary axes (class 8) do not count.
	ObrasDelPueblo obras_de_calles_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int64_t Arranque[2], int32_t PrimerDia,
		const std::vector<ObraDeCalle>& Planeadas, const std::vector<EjeVia>& Ejes);
	// The village's street layout as the village set-up asks for it: the street works from the
	// places, the entrance and the planned streets; its object positions start empty.
	ObrasDelPueblo colocar_objetos_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int64_t Entrada[2], int32_t PrimerDia,
		const std::vector<ObraDeCalle>& Planeadas, const std::vector<EjeVia>& Ejes);

	// The grown village's roundabout, on its through street (Pasante, the extension's street, found
	// in the plan by its ends): the first of its two ends where four streets meet, else its first end
	// where it joins the village's streets, becomes a roundabout (island 4 m, ring out to 12 m) from
	// the day the through street is finished. Nothing when the street is not in the plan or joins
	// nothing. Where the link to the main roads meets two streets or more, that junction is taken
	// first (the traffic comes in by the link), from the day its last street is finished.
	// Returns whether one was planned.
	bool planear_glorieta_del_pueblo(ObrasDelPueblo& Plan, const ObraDeCalle& Pasante);

	// Schedules planned street Indice no earlier than Dia: a copy of it goes on the plan and points
	// every 20 m along it join the network points Red (each once). Returns the day after its works.
	int32_t programar_obra_de_calle(ObrasDelPueblo& Plan, std::vector<PuntoDelPueblo>& Red, const std::vector<ObraDeCalle>& Planeadas,
		size_t Indice, int32_t Dia);

	// Appends the cheapest link from the network (its start point or a piece end) to the edge of the
	// nearest road of class 0 to 3, clear of the places and crossing no piece; false when none is found.
	bool enlazar_con_la_red(ObrasDelPueblo& Plan, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios);

	// The road axis that carries the village's link onto the road network: from the link's foot on the
	// road of class 0 to 3 nearest its road end to where the laid-out link meets the village network,
	// with the link's half width, class 3, no id, both ends at the road's height at the foot. False
	// without a link or such a road.
	bool acceso_marcado_a_la_red(const ObrasDelPueblo& Plan, const std::vector<EjeVia>& Ejes, EjeVia& Acceso);

	// Progress 0..1 of one piece at that minute of the day (see the works' own rule).
	double avance_de_obra(const ObraDeCalle& Obra, int32_t Dia, double Minuto);

	// The street works as road axes of class 3, every one at full length.
	std::vector<EjeVia> ejes_de_las_obras(const std::vector<ObraDeCalle>& Obras);
	// How far (mm) an allotment crop keeps from a street's surface: a crop box reaches about 70 cm from its centre.
	inline constexpr double HolguraDelHuerto = 1000.0;
	// Works whose progress reached 1 by the hour of the day: working days from the start day, weekends
	// (day mod 7 = 5 or 6) off, today counting from 8:00 to 18:00. A work of no days is done.
	int32_t calles_terminadas(const std::vector<ObraDeCalle>& Obras, int32_t Dia, double Hora);
}
