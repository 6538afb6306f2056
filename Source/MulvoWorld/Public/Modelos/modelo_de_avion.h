#pragma once
// The geometry model of an aircraft: a list of pieces, each a mesh about its own
// pivot with a rotation axis, and a list of lamps, built from the type, its shape
// and its livery. The aircraft actor makes one mesh component per piece, in this
// order, and turns the movable pieces about their axes.
//
// Model frame: origin on the fuselage axis a quarter of the mean chord behind the
// wing-root leading edge; x forward, y right, z up; meshes, pivots and lamps in
// engine units (centimetres).
#include "Geo/malla_geo.h"
#include "Modelos/forma_de_avion.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct TipoDeAvion;

	enum class TipoDePieza : uint8_t
	{
		Cuerpo = 0,           // fuselage and side windows; the only piece with collision
		AleronIzquierdo = 1,  // roll input x -20 degrees about its axis
		AleronDerecho = 2,    // same rule, its axis points the other way
		FlapIzquierdo = 3,    // flap angle in degrees
		FlapDerecho = 4,
		Profundidad = 5,      // both elevator halves; pitch input x -25 degrees about (0, 1, 0)
		Direccion = 6,        // rudder; yaw input x 25 degrees
		Helice = 7,           // propeller or fan with its spinner, spinning about (1, 0, 0)
		PataAuxiliar = 8,     // nose or tail wheel leg
		PataPrincipal = 9,    // main leg, or the glider's single wheel
		SuperficiesFijas = 10 // wings, strips, struts, stabiliser, fin, nacelles and pylons
	};

	enum class TipoDeLuz : uint8_t
	{
		NavegacionIzquierda = 0, // red
		NavegacionDerecha = 1,   // green
		Cola = 2,                // white
		Baliza = 3,              // red, flashing
		Estroboscopica = 4,      // white, double flash
		Aterrizaje = 5           // white, off unless switched on
	};

	struct PiezaDeAvion
	{
		TipoDePieza Tipo = TipoDePieza::Cuerpo;
		int32_t Indice = 0; // engine number of a propeller, 0 or 1 for the main legs
		geo::MallaGeo Malla; // relative to the pivot
		geo::Vector3f Posicion; // pivot in the model frame
		geo::Vector3f EjeDeGiro;
	};

	struct LuzDeAvion
	{
		TipoDeLuz Tipo = TipoDeLuz::NavegacionIzquierda;
		geo::Vector3f Posicion;
	};

	struct ModeloDeAvion
	{
		std::vector<PiezaDeAvion> Piezas; // body, fixed surfaces, then the movable pieces as built
		std::vector<LuzDeAvion> Luces;
		float LongitudCm = 0;
		float EnvergaduraCm = 0;
		float AlturaDeTrenCm = 0; // how high the origin stands above the ground on the wheels
		int32_t NumVentanillas = 0;
		FormaDeAvion Forma;    // the shape of the last build, with the corrected fuselage length
		double XDelMorro = 0;  // metres
		double morro_x() const { return XDelMorro; }
	};

	// Builds the model, rebuilding up to three times with a corrected fuselage length until
	// its x extent is within 0.01 m of the type's Longitud. Forma comes back as the shape
	// of the model returned.
	void modelo_de_avion(ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, FormaDeAvion& Forma, const ColoresDeAvion& Colores);
	// One build pass with the shape as given.
	void piezas_de_avion(ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const FormaDeAvion& Forma, const ColoresDeAvion& Colores);
	// The x extent of all piece vertices in metres; lamps do not count.
	double extension_de_avion(const ModeloDeAvion& Modelo);
}
