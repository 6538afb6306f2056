#pragma once
// The standing structures of a motorway service area for a year, laid out by
// the area's DisposicionDeArea: the paved platform with its kerbs, verges and
// painted markings, the pump islands, the shop, the car wash and a few
// fittings. Meshes by batch: 0 white concrete, 1 steel and posts, 2 walls and
// roofs, 3 coloured fittings, 4 light strips, 5 verge strips. The platform
// (suelo_del_area) is the one drawing of it; the street dressing reads its
// outline and markings too.
#include "Geo/malla_geo.h"
#include "RedVial/marcas_transversales.h"
#include "RedVial/punto_plano.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct AreaDeServicio;
	struct DisposicionDeArea;
	struct PlazaDeArea;

	struct MallasDeArea
	{
		std::array<geo::MallaGeo, 6> Mallas;
		std::vector<PuntoPlano> Contorno; // the platform, in the area's frame (along, across)
		std::vector<CuadroDeMarca> Marcas; // painted quads, mm in the mesh frame

		// The two side lines of a parking bay of that width and length into Marcas (lineas_de_plaza).
		void LineasDePlaza(const AreaDeServicio& Area, const PlazaDeArea& Plaza, double Ancho, double Largo);
	};

	// The whole area; the brand colour goes to the shop's fascia.
	MallasDeArea& malla_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, int32_t Anio, const geo::ColorLineal& ColorDeMarca);
	// The road network's meshes of an area for a road cell: the whole area of that year, its fascia
	// in the colour of the area's fuel brand that year.
	MallasDeArea& mallas_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, int32_t Anio);
	// Everything that stands on the platform: the pump islands, the shop (with the brand colour on
	// its fascia), the wash, the charging points and the signs.
	void edificio_del_area_de_servicio(MallasDeArea& Mallas, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion, const geo::ColorLineal& ColorDeMarca);
	// The wash hall and, from 1990, the wash bays.
	void lavado_del_area(MallasDeArea& Mallas, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion);
	// The platform: outline, verge strips (mesh 5), kerbs (mesh 0) and the painted markings.
	void suelo_del_area(MallasDeArea& Mallas, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion);
	// One area's drawing on an emptied record: its platform (suelo_del_area), which the road
	// cell's meshes build on and whose markings the street dressing paints.
	MallasDeArea& modelo_de_area_de_servicio(MallasDeArea& Salida, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion);
	// The same drawing as the street dressing holds it, for its platform's outline and markings.
	struct ModeloDeAreaDeServicio : MallasDeArea
	{
	};
	inline ModeloDeAreaDeServicio& modelo_de_area_de_servicio(ModeloDeAreaDeServicio& Salida, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion)
	{
		modelo_de_area_de_servicio(static_cast<MallasDeArea&>(Salida), Area, Disposicion);
		return Salida;
	}

	// The rectangle at (along S, across T) of half sizes L and W, its own axes turned by Giro
	// from the area's, appended as its four corners (-l,-w), (l,-w), (l,w), (-l,w) in the mesh frame.
	void rectangulo_del_area(std::vector<CuadroDeMarca>& Marcas, const AreaDeServicio& Area, double S, double T, double L, double W, double Giro);
	// The two 100 mm side lines of a parking bay of that width and length.
	void lineas_de_plaza(std::vector<CuadroDeMarca>& Marcas, const AreaDeServicio& Area, const PlazaDeArea& Plaza, double Ancho, double Largo);
}
