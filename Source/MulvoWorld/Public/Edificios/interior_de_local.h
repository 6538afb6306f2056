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

	// The furnishing kit. Article shapes: 0 box, 1 can, 2 bottle, 3 lying piece, 4 round piece,
	// 5 fruit, 6 mixed (a box alone; packets and cans mixed in rows and shelvings); above 6 nothing.
	using ColoresDeArticulo = std::vector<geo::ColorLineal>;
	void articulo_de_estante(InteriorDeLocal& I, uint8_t Forma, float X0, float X1, float Y0, float Y1, float Z, float H, const geo::ColorLineal& Color);
	// A row along x from x0; returns the articles drawn (none when one does not fit).
	int32_t fila_de_articulos(InteriorDeLocal& I, float X0, float X1, float Y0, float Y1, float Z, float Ancho, float Alto,
	                          const ColoresDeArticulo& Colores, uint64_t Semilla, uint8_t Forma);
	// Shelving along x with its back on y = YFondo; shelves at z = 30 + 190 i / shelves.
	int32_t expositor_de_pared(InteriorDeLocal& I, float X0, float X1, float YFondo, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                           const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma);
	inline int32_t estanteria_de_pared(InteriorDeLocal& I, float X0, float X1, float YFondo, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                                   const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma)
	{
		return expositor_de_pared(I, X0, X1, YFondo, Fondo, Baldas, Ancho, Alto, Colores, Tabla, Semilla, Forma);
	}
	// Shelving along y against the wall line x = XPared, reaching towards the centre.
	int32_t expositor_exento(InteriorDeLocal& I, float Y0, float Y1, float XPared, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                         const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma);
	inline int32_t estanteria_lateral(InteriorDeLocal& I, float Y0, float Y1, float XPared, float Fondo, int32_t Baldas, float Ancho, float Alto,
	                                  const ColoresDeArticulo& Colores, const geo::ColorLineal& Tabla, uint64_t Semilla, uint8_t Forma)
	{
		return expositor_exento(I, Y0, Y1, XPared, Fondo, Baldas, Ancho, Alto, Colores, Tabla, Semilla, Forma);
	}
	// A refrigerated display counter with its front at y = YFrente and two rows of goods.
	int32_t vitrina_de_local(InteriorDeLocal& I, float X0, float X1, float YFrente, const ColoresDeArticulo& Colores, float Ancho, float Alto,
	                         uint64_t Semilla, uint8_t Forma);
	void mostrador_del_local(InteriorDeLocal& I, float X0, float X1, float Y, const PaletaDeInterior& Paleta, bool Caja);
	inline void mostrador_de_local(InteriorDeLocal& I, float X0, float X1, float Y, const PaletaDeInterior& Paleta, bool Caja)
	{
		mostrador_del_local(I, X0, X1, Y, Paleta, Caja);
	}
	void mesa_con_sillas(InteriorDeLocal& I, float X, float Y, const geo::ColorLineal& Patas, const geo::ColorLineal& Tablero, int32_t Asientos);

	// The stock look of a shop without a builder of its own.
	struct SurtidoDeTienda
	{
		ColoresDeArticulo colores;
		float ancho = 10, alto = 14;
		std::string descripcion;
	};
	void mercancia_del_local(SurtidoDeTienda& Salida, TipoDeLocal Tipo);
	inline void surtido_de_tienda(SurtidoDeTienda& Salida, TipoDeLocal Tipo) { mercancia_del_local(Salida, Tipo); }

	// The shop room: 6 m wide, 9 m deep, 3 m high, the door in the front wall and the window to its right.
	void sala_de_local(InteriorDeLocal& I, const PaletaDeInterior& Paleta);
	// The class builders of the shops.
	void interior_de_alimentacion(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t Semilla);
	void interior_de_panaderia(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t Semilla);
	void interior_de_carniceria(InteriorDeLocal& I, const PaletaDeInterior& P, bool Pescado, uint64_t Semilla);
	void interior_de_farmacia(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t Semilla);
	void interior_de_estanco(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t Semilla);
	void interior_de_peluqueria(InteriorDeLocal& I, const PaletaDeInterior& P);
	void interior_de_oficina(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo);
	void interior_de_cabinas(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo);
	// The displays and the counter of a small shop, from its trade's goods.
	void expositores_de_tienda(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t Semilla);
	inline void interior_de_tienda(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t Semilla) { expositores_de_tienda(I, P, Tipo, Semilla); }
	// The leisure builders: bar counter with nine stools, tables, the gym's machines, the arcade's
	// machines, pinball and table football, the bowling alley's four lanes.
	void interior_de_bar(InteriorDeLocal& I, const PaletaDeInterior& P, TipoDeLocal Tipo, uint64_t Semilla);
	void interior_de_gimnasio(InteriorDeLocal& I, const PaletaDeInterior& P);
	void interior_de_recreativos(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t Semilla);
	void interior_de_bolera(InteriorDeLocal& I, const PaletaDeInterior& P, uint64_t Semilla);
	// The two large halls, each its own building: the sports hall's futsal court with goals,
	// hoops, stands and ten player places; the pool's basin with six lanes, ropes and benches.
	void interior_de_polideportivo(InteriorDeLocal& I, uint64_t Semilla);
	void interior_de_piscina(InteriorDeLocal& I, uint64_t Semilla);
	// The shell of a large hall (half width, half depth, height), a ticket office backing onto -y,
	// and a painted floor line in pieces of about 120.
	void nave_de_local(InteriorDeLocal& I, float A, float B, float H, const geo::ColorLineal& Paredes, const geo::ColorLineal& Tejado);
	void taquilla_de_local(InteriorDeLocal& I, float X, float Y);
	void linea_de_pista(InteriorDeLocal& I, float X0, float Y0, float X1, float Y1, const geo::ColorLineal& Color);

	// Furnishes the inside of a premises in the current calendar year: an empty one gets the bare
	// room with a few sheets of paper; an open one its class's room, signs and places.
	InteriorDeLocal& interior_de_local(InteriorDeLocal& Salida, const Local& L, int32_t AnoActual);

	// The class a trade is furnished as (an empty premises is Vacio, which the caller decides).
	ClaseDeInterior clase_de_interior(TipoDeLocal Tipo);
	// The palette of era 0-5 (see epoca); butcher's, fishmonger's and pharmacy have white tiles.
	PaletaDeInterior paleta_de_interior(uint8_t Epoca, ClaseDeInterior Clase);
}
