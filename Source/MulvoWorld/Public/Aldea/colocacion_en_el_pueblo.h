#pragma once
// Where things go among the places of a village: clear segments, the spot in
// front of a place's door, and whether a town extension fits.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct TramoDeVia;

	// False when the segment a-b (a point when a = b) crosses a place other than Saltar that is a building
	// or a square, market garden or pasture, grown by its margin.
	bool segmento_libre_de_sitios(const std::vector<SitioDelPueblo>& Sitios, const int64_t A[2], const int64_t B[2], int64_t Holgura, int64_t Saltar);

	// A free spot in front of place N's door (straight ahead first, then turning up to 90 degrees each way,
	// nearest first); false when none is free.
	bool colocar_objeto(const std::vector<SitioDelPueblo>& Sitios, uint64_t N, int64_t Punto[2]);

	// Whether a town extension starting at Sitio and running outward along (Cos, Sin) keeps within Maximo of
	// the centre (0 or less: no limit), clear of every road but auxiliary axes and clear of every place.
	bool cabe_el_ensanche(const int64_t Sitio[2], double Cos, double Sin, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios,
	                      const int64_t Centro[2], int64_t Maximo);
	// The same test over the village's road segments, as the extension's site search makes it.
	bool cabe_el_ensanche(const int64_t Sitio[2], double Cos, double Sin, const std::vector<TramoDeVia>& Tramos,
	                      const std::vector<SitioDelPueblo>& Sitios, const int64_t Centro[2], int64_t Maximo);
}
