#pragma once
// What a village junction gets once three or more finished streets meet there: a zebra
// crossing on every arm, stop lines (with lights) or yield lines and triangles, lane arrows,
// and traffic lights with pedestrian lights at junctions of a boulevard, else yield and
// pedestrian-crossing signs on posts. Plan millimetres in the street actor's frame.
#include "RedVial/punto_plano.h"
#include "Aldea/obras_de_calle.h"
#include "RedVial/trazado_de_calzadas.h"

#include <array>
#include <cstdint>
#include <vector>

// Their own namespace: the towns and the road network have junction records of the same names.
namespace mulvo::escena::calles
{
	struct PasoDeCebra
	{
		double X = 0, Y = 0;       // centre on the arm's axis
		double DirX = 1, DirY = 0; // the arm's direction there
		double MedioAncho = 0;     // half the carriageway
		double Fondo = 3000;       // stripe length along the street
	};
	struct SenalDeCruce
	{
		uint8_t Tipo = 1; // 1 yield, 2 pedestrian crossing
		double X = 0, Y = 0, DirX = 1, DirY = 0;
	};
	struct SemaforoDeCruce
	{
		double X = 0, Y = 0, DirX = 1, DirY = 0;
		int32_t Grupo = 0; // 0 the main street's arms, 1 the crossing ones: opposite phases
	};
	struct DisposicionDeCruce
	{
		std::vector<PasoDeCebra> Pasos;
		std::vector<SenalDeCruce> Senales;
		std::vector<SemaforoDeCruce> Semaforos;
		std::vector<SemaforoDeCruce> SemaforosDePeatones;
		std::vector<std::vector<PuntoPlano>> Marcas; // stop and yield lines, triangles, arrows
	};

	// One street leaving the junction.
	struct BrazoDeCruce
	{
		double DirX = 1, DirY = 0; // unit, away from the junction
		double MedioAncho = 0;
		double AnchoDeAcera = 0;
		uint8_t Bulevar = 0;
		double LargoDeCalle = 0; // between the street's two ends
		double Alcance = 0;      // how far the junction outline reaches along the arm, at least 0
		double MedioAnchoDeMediana = 0;
		std::vector<PuntoPlano> Puntos; // running away from the junction
	};

	// An arm's working axis: straight from the centre until its polyline starts, then the polyline.
	struct EjeDeBrazo
	{
		PuntoPlano Centro;
		PuntoPlano Direccion;
		const std::vector<PuntoPlano>* Puntos = nullptr;
		double Inicio = 0; // from the centre to the polyline's first point
		double Total = 0;  // polyline length + Inicio
		EjeDeBrazo(PuntoPlano Centro, const BrazoDeCruce& Brazo);
		// The point and local direction at a distance from the centre.
		void En(double S, PuntoPlano& Punto, PuntoPlano& Dir) const;
		// Stop line (or yield dashes and triangle) across the approach lanes, 2 m beyond F.
		void MarcasDeDetencion(const BrazoDeCruce& Brazo, double F, bool bCeda, std::vector<std::vector<PuntoPlano>>& Salida) const;
		// The lane arrows 8.4 m beyond F pointing at the junction (bits: 1 straight, 2 left, 4 right).
		void FlechasDeCarril(const BrazoDeCruce& Brazo, double F, uint8_t Bits, bool bSemaforos, std::vector<std::vector<PuntoPlano>>& Salida) const;
	};

	// The arms of a junction: the pieces of finished streets (Avances, one per street, at 1 or more)
	// that start or end at it, each turned to run away from it.
	std::vector<BrazoDeCruce> brazos_del_cruce(const CruceDeCalzadas& Cruce, const TrazadoDeCalzadas& Trazado, const std::vector<ObraDeCalle>& Calles,
	                                           const float* Avances);
	// Fewer than three arms get nothing. Without a layout every post candidate is clear.
	DisposicionDeCruce disposicion_de_cruce(PuntoPlano Centro, const std::vector<BrazoDeCruce>& Brazos, const TrazadoDeCalzadas* Trazado);
	// The point lies within the junction's reach along the direction towards it (plus 1.5 m), or on its centre.
	bool toca_el_cruce(PuntoPlano Punto, const CruceDeCalzadas& Cruce);
	// Even-odd rule over the outline (the last point joined to the first); false for an empty one.
	bool contiene_el_cruce(const CruceDeCalzadas& Cruce, PuntoPlano Punto);
	// 500 mm stripes with 500 mm gaps centred on the axis, each four (x, y) corners.
	std::vector<std::array<PuntoPlano, 4>> franjas_de_paso_de_cebra(const PasoDeCebra& Paso);
	// How far the outline reaches along a unit direction from the centre, at least 0.
	double alcance_del_cruce(const CruceDeCalzadas& Cruce, PuntoPlano Direccion);
}
