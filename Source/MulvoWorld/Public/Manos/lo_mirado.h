#pragma once
// Which usable thing the player looks at: each candidate a small sphere, the
// best one inside a view cone and within reach.
#include <cstdint>
#include <span>

namespace mulvo::escena
{
	struct PuntoMirable
	{
		uint8_t Prioridad = 0;       // lower wins a close call
		double X = 0.0, Y = 0.0, Z = 0.0;
		double Radio = 0.0;
		uint8_t Mirable = 1;         // 0: left out
	};

	struct LoMirado
	{
		int32_t Indice = -1;         // the chosen candidate, -1 for none
		double Angulo = 0.0;         // degrees off the view axis to the sphere's edge; 0 inside
		double Distancia = 0.0;      // eye to centre
		uint8_t Dentro = 0;          // the view axis passes through the sphere
		double AlCentro = 0.0;       // degrees off the view axis to the sphere's centre
	};

	// The eye and its unit view direction, in the candidates' units.
	struct OjoQueMira
	{
		double X = 0.0, Y = 0.0, Z = 0.0;
		double DX = 1.0, DY = 0.0, DZ = 0.0;
	};

	// A sphere the view axis pierces beats any beside it; of two pierced spheres the one whose centre
	// lies nearer the axis wins when nearer by more than 1.5 degrees (what the crosshair is on, not
	// the nearer of two bodies side by side); otherwise the smaller angle wins
	// when it is smaller by more than 1.5 degrees, and within that the lower priority, then the
	// nearer centre; on a full tie the earlier candidate stays. Spheres behind the eye, beyond
	// the reach (measured to their surface) or outside the cone are left out.
	// Whether the sphere is in front of the eye, within reach and inside the cone (what the pick
	// takes before comparing), whatever its Mirable flag; Eleccion gets its angle, distance and inside flag.
	bool en_el_cono(LoMirado& Eleccion, const OjoQueMira& Ojo, const PuntoMirable& Punto, double AnguloMaximo, double Alcance);
	void elegir_en_cono(LoMirado& Eleccion, const OjoQueMira& Ojo, std::span<const PuntoMirable> Puntos, double AnguloMaximo, double Alcance);

	// How far along the segment from A to B it enters the box [Min, Max]: 0 when A lies inside,
	// a negative value when the segment misses the box. A thing is seen when what the line of sight
	// meets first lies at or beyond this distance: an obstacle nearer, outside its box, hides it.
	double entrada_en_caja(const double A[3], const double B[3], const double Min[3], const double Max[3]);
	inline void elegir_lo_mirado(LoMirado& Eleccion, const OjoQueMira& Ojo, std::span<const PuntoMirable> Puntos, double AnguloMaximo, double Alcance)
	{
		elegir_en_cono(Eleccion, Ojo, Puntos, AnguloMaximo, Alcance);
	}
}
