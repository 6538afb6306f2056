#pragma once
// Where beings stand in the village's places, and the footpath graph built
// from the places and the sidewalks of the finished street works.
#include "Aldea/obras_de_calle.h"
#include "Terreno/ayudas_planas.h"
#include "Vida/red_de_sendas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// True when the point lies inside no building grown by the margin.
	bool punto_libre_de_sitios(const std::vector<SitioDelPueblo>& Sitios, int64_t X, int64_t Y, int64_t Margen);

	// True when a walker at the point (mm) stands inside a building's box grown by 200 mm (its body would
	// touch the walls) and not on the line that leads in from its entrance (within 300 mm of it): a
	// straight leg there crosses walls and is not shown.
	bool caminante_dentro_de_edificio(const std::vector<SitioDelPueblo>& Sitios, double X, double Y);

	// Where the N-th being at a place stands, so that several at one place spread out.
	PuntoDelPueblo punto_del_sitio(const std::vector<SitioDelPueblo>& Sitios, size_t Sitio, uint64_t N);

	// The footpath graph: a node per place, the corners round every building,
	// the sidewalk ends; links up to 150 m that cross no building; sidewalks and
	// the routes from each place to the square marked.
	RedDeSendas red_de_sendas(const std::vector<SitioDelPueblo>& Sitios, const std::vector<TramoDeAcera>& Aceras);
}
