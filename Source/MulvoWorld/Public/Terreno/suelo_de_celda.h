#pragma once
// The ground the player walks on near the player: for a 1 km cell, 161 x 161
// samples 6.25 m apart with the waters cut in and the roads pressed into it,
// its triangles and four skirts that hide the seams between cells; and the
// road ground of one 62.5 m sample for the coarse grids.
#include "Terreno/carreteras.h"
#include "Geo/coordenada_global.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// How a road shapes a ground sample.
	enum class TerrenoDeVia : std::uint8_t
	{
		Natural = 0,  // no road near
		Calzada = 1,  // the roadway, at road height
		Desmonte = 2, // a cutting: ground above the road lowered towards it
		Terraplen = 3, // an embankment: ground below the road raised towards it
		Puente = 4,   // the road more than 30 m above the ground
		Tunel = 5,    // the road more than 30 m below the ground
	};
	// The cell debug line's text of a road relation.
	const char* texto_de_terreno_de_via(TerrenoDeVia Via);

	struct MuestraDeTerreno
	{
		std::int32_t X = 0; // mm relative to the origin
		std::int32_t Y = 0;
		std::int32_t Z = 0; // after waters and roads
		TerrenoDeVia Via = TerrenoDeVia::Natural;
		std::uint8_t Clima = 0; // climate zone, or 2 where low ground was raised to a cliff
		friend bool operator==(const MuestraDeTerreno&, const MuestraDeTerreno&) = default;
	};

	struct MallaCelda
	{
		std::int64_t CeldaX = 0;
		std::int64_t CeldaY = 0;
		std::uint8_t Nivel = 0; // 0 for the fine grid
		std::vector<MuestraDeTerreno> Muestras;
		std::vector<std::uint32_t> Indices; // triangle list into Muestras
		std::int32_t Subdivision = 1; // fine steps per 62.5 m: 10 for the fine grid
		friend bool operator==(const MallaCelda&, const MallaCelda&) = default;
	};

	// What the roads of a cell make of the ground at a point: the height
	// (relative to the origin's z) and the relation to the road.
	struct SueloDeCalzada
	{
		double Altura = 0.0;
		TerrenoDeVia Via = TerrenoDeVia::Natural;
	};
	// The road-surface index of a cell as the ground reads it: (x, y) in mm
	// relative to the origin and the natural height z there. An empty query
	// means a cell without roads: the ground stays as it is.
	using ConsultaDeCalzadas = std::function<SueloDeCalzada(double X, double Y, double Z)>;

	inline constexpr std::int32_t MuestrasPorFila = 161;
	inline constexpr std::int32_t HundimientoDeFaldon = 10000; // mm

	// The fine ground of cell (x, y) relative to the origin.
	void alturas_de_celda(MallaCelda& Out, std::int64_t CeldaX, std::int64_t CeldaY, const mulvo::GlobalCoord& Origen,
	                      const ConsultaDeCalzadas& Calzadas = {});
	// The four skirts, in this order, on a finished grid of the given row length.
	void faldon_primera_fila(MallaCelda& Malla, std::int32_t LongitudDeFila);
	void faldon_ultima_fila(MallaCelda& Malla, std::int32_t LongitudDeFila);
	void faldon_primera_columna(MallaCelda& Malla, std::int32_t LongitudDeFila);
	void faldon_ultima_columna(MallaCelda& Malla, std::int32_t LongitudDeFila);

	struct TerrenoDeViaEnMuestra
	{
		std::int64_t Altura = 0; // mm, absolute
		TerrenoDeVia Via = TerrenoDeVia::Natural;
	};

	// Nearness of a point to a link between two km nodes (taken at their km
	// centres): the floor of the distance in mm and the 16.16 share along it.
	struct CercaniaATramo
	{
		std::int64_t Distancia = 0;
		std::int64_t Fraccion = 0;
	};
	CercaniaATramo cercania_a_tramo(std::int64_t Px, std::int64_t Py, const TramoDeCarretera& Tramo);
	// The ground of a sample of height C near a road of height G at distance E.
	TerrenoDeViaEnMuestra suelo_junto_a_la_via(std::int64_t C, std::int64_t G, std::int64_t E, std::int64_t Clase);
	// The road ground of the 62.5 m sample (i, j) under the nearest regional link in reach.
	void terreno_de_via_en_muestra(TerrenoDeViaEnMuestra& Out, std::int64_t I, std::int64_t J,
	                               const std::vector<TramoDeCarretera>& Tramos);
}
