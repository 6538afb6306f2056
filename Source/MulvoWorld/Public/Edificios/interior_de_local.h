#pragma once
// The inside of a premises as the scene builds it when the player walks in: the room's
// mesh, its signs, where the player, the clerk and the customers stand, and the places
// that occupants can take. Centimetres in the room's own frame: origin at the centre of
// the floor, y from the door (negative) to the back wall (positive), z up.
#include "Edificios/locales.h"
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"
#include "Geo/vectores.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// The kind of room a trade is furnished as.
	enum class ClaseDeInterior : uint8_t
	{
		Alimentacion = 0, Panaderia, Carniceria, Pescaderia, Bar, Farmacia, Estanco, Peluqueria, Tienda, Oficina,
		Gimnasio, Cabinas, Recreativos, Bolera, Polideportivo, Piscina, Vacio,
	};

	// A place an occupant can take. Postures: 0 on the court, 2 weight bench, 3 seated on a bench or
	// tier, 4 eating at a table, 5 drinking at a table, 6 at the bar, 7 a machine or the pinball,
	// 8 table football, 11 bowling, 12 waiting by the lane, 17 swimming, 18 a gym machine.
	// Kinds: 0 free-standing, 1 seat on a bench or tier, 2 at the bar, 3 chair at a table.
	struct PuestoDeLocal
	{
		float x = 0, y = 0, z = 0;
		float giro = 0;               // degrees, where the person faces
		uint8_t postura = 0;
		uint8_t tipo_de_puesto = 0;
		int32_t grupo = 0;            // the table, lane, machine or tier
	};

	struct InteriorDeLocal
	{
		geo::MallaGeo malla;
		std::vector<RotuloDeTexto> rotulos;
		geo::Vector3f entrada{0, -420, 0};
		geo::Vector3f punto_del_cliente{0, 60, 0};
		geo::Vector3f punto_del_dependiente{0, 230, 0};
		float giro_del_dependiente = -90;
		ClaseDeInterior clase_de_interior = ClaseDeInterior::Vacio;
		int32_t articulos = 0;        // small goods and pieces drawn
		int32_t muebles = 0;          // furniture units of the class builder
		std::string descripcion;
		std::vector<geo::Vector3f> clientes;
		std::vector<float> giros_de_clientes;
		std::vector<uint8_t> posturas_de_clientes;
		std::vector<PuestoDeLocal> puestos;
		std::vector<geo::Vector3f> bolos;   // ten pin points per lane, lane by lane
		std::vector<geo::Vector3f> luces;
	};

	// The five colours of a room by the era of its fittings.
	struct PaletaDeInterior
	{
		geo::ColorLineal suelo, paredes, mueble, encimera, techo;
	};

	// The class a trade is furnished as (an empty premises is Vacio, which the caller decides).
	ClaseDeInterior clase_de_interior(TipoDeLocal Tipo);
	// The palette of era 0-5 (see epoca); butcher's, fishmonger's and pharmacy have white tiles.
	PaletaDeInterior paleta_de_interior(uint8_t Epoca, ClaseDeInterior Clase);
}
