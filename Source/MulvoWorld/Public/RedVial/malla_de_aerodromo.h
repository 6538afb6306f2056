#pragma once
// The ground of an aerodrome as two meshes: the white paint alone (so it can
// carry its own material) and everything else on the ground: paving, grass,
// coloured markings, buildings and small fixtures, each at its height above
// the aerodrome's sloped plane and in its colour.
#include "Geo/malla_geo.h"
#include "RedVial/plano_del_area.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena::aviacion
{
	// A small fixture (wind sock, lamp, sign...): its kind, place (global mm) and height (m).
	struct PiezaDeAerodromo
	{
		uint8_t Tipo = 0;
		double X = 0.0, Y = 0.0;
		double Alto = 0.0;
	};

	// The ground of an aerodrome as the mesh takes it, in global mm; a coloured quad carries its
	// colour code in Clase. Cota is the height of the world origin (mm) and the caller's base the
	// plane's own, so the mesh stands at its height relative to the origin.
	struct SueloDeAerodromo
	{
		std::vector<CuadroPintado> CuadrosBlancos, CuadrosGrises, CuadrosVerdes, CuadrosDeColor;
		std::vector<EdificioDeAerodromo> Edificios;
		std::vector<PiezaDeAerodromo> Piezas;
		double Cota = 0.0; // mm
	};

	struct MallasDeAerodromo
	{
		geo::MallaGeo Pintura;
		geo::MallaGeo Suelo;
		int32_t NumMarcas = 0, NumEdificios = 0, NumPiezas = 0;
	};

	// Appends Origen to Destino: its vertices with their normals, tangents, texture coordinates and
	// colours, and its indices shifted by Destino's earlier vertex count.
	inline void anadir_seccion(geo::MallaGeo& Destino, const geo::MallaGeo& Origen) { Destino.Anadir(Origen); }

	// Plano: the aerodrome's reference point, runway bearing and gradient; Base: the caller's base height (mm).
	MallasDeAerodromo& geometria_de_aerodromo(MallasDeAerodromo& Salida, const PlanoDelSuelo& Aerodromo, const SueloDeAerodromo& Plano, double Base);
	// The same meshes under the name the aerodrome building step uses.
	inline MallasDeAerodromo& malla_de_aerodromo(MallasDeAerodromo& Salida, const PlanoDelSuelo& Aerodromo, const SueloDeAerodromo& Plano, double Base)
	{
		return geometria_de_aerodromo(Salida, Aerodromo, Plano, Base);
	}
}
