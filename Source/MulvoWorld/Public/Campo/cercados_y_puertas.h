#pragma once
// The fences between the rustic parcels around the home village: boundary stones, wooden
// post-and-rail fences, dry-stone walls and galvanised wire, with a field gate in the longer
// stretches. Inputs in millimetres of the fences actor's frame; meshes in engine units.
#include "Campo/lindes_de_fincas.h"
#include "Geo/malla_geo.h"

#include <functional>
#include <vector>

namespace mulvo::escena
{
	// The ground height (mm) at a point (mm).
	using MuestreoDeCercado = std::function<double(double X, double Y)>;

	struct PuertaDeCercado
	{
		double X = 0, Y = 0;   // centre, mm
		double Dx = 1, Dy = 0; // the segment's unit direction
		uint8_t Ancha = 0;     // a segment of 25 m or more
	};

	struct MallasDeCercado
	{
		geo::MallaGeo Piedra;      // stones, walls, the walls' gate pillars
		geo::MallaGeo Madera;      // wooden posts; gates before 1975
		geo::MallaGeo Galvanizado; // wire-fence posts; gates from 1975
		geo::MallaGeo Liso;        // rails and wires
		std::vector<PuertaDeCercado> Puertas;
	};

	// Frees the set's meshes and gate list.
	void liberar_mallas_de_cercado(MallasDeCercado& Mallas);
	void cercado_con_puertas(MallasDeCercado& Salida, const std::vector<LindeDeFinca>& Lindes, const MuestreoDeCercado& Suelo, int32_t Ano);
	// One stretch of fence without gate.
	void tramo_de_cercado(MallasDeCercado& Salida, const LindeDeFinca& Tramo, const MuestreoDeCercado& Suelo);
	// One gate leaf from its hinge P towards Q, turned by the opening angle (radians).
	void hoja_de_puerta(MallasDeCercado& Salida, double Px, double Py, double Qx, double Qy, double Suelo, double Apertura, bool Metalica,
	                    double Alto);

	// A block between two ground points (mm): half-widths at base and top, base and top heights at each end.
	void bloque_entre_puntos(geo::MallaGeo& M, double Ax, double Ay, double Bx, double By, double MedioBase, double MedioTecho, double BaseA,
	                         double TechoA, double BaseB, double TechoB, const geo::ColorLineal& Color);
	// A six-sided post without caps (mm).
	void poste_hexagonal(geo::MallaGeo& M, double X, double Y, double Radio, double Base, double Techo, const geo::ColorLineal& Color);

	namespace geo
	{
		// A board seen from both sides between A and B (mm), offset either way by O (mm).
		void tabla_de_dos_caras(MallaGeo& M, const Vector3d& A, const Vector3d& B, const Vector3d& O, const Vector3f& Hacia);
		// A quad of four corners (mm) with UVs up to (S, T), facing Hacia.
		void cara_de_lista(MallaGeo& M, const Vector3d (&P)[4], const Vector3f& Hacia, double S, double T);
	}
}
