#pragma once
// The airports of the scheduled network around a point: one per large town within a
// radius, and the far international airports 1,500 to 9,000 km away.
#include "Aviacion/rutas_de_aerolinea.h"

#include <cstdint>
#include <iterator>
#include <vector>

namespace mulvo::escena::aviacion
{
	// The airport of every zone within the radius whose town has 70,000 inhabitants or more and a
	// settlement of rank 2 or more, in the order the zones are visited (x outer, y inner).
	void aeropuertos_de_ciudades(std::vector<DestinoAereo>& Salida, int64_t XMm, int64_t YMm, int64_t RadioKm);
	// Up to 24 distant airports from 900 reproducible draws of a direction and a distance.
	std::vector<DestinoAereo> aeropuertos_lejanos(int64_t XMm, int64_t YMm);
	// The network's list: the towns' airports within 800 km, then the distant ones.
	std::vector<DestinoAereo> aeropuertos_de_red_para(int64_t XMm, int64_t YMm);
	// The same two lists as the scheduled network's airports, under the names its preparation uses.
	inline std::vector<AeropuertoDeLinea> aeropuertos_cerca(int64_t XMm, int64_t YMm, int64_t RadioKm)
	{
		std::vector<DestinoAereo> Salida;
		aeropuertos_de_ciudades(Salida, XMm, YMm, RadioKm);
		return {std::make_move_iterator(Salida.begin()), std::make_move_iterator(Salida.end())};
	}
	inline std::vector<AeropuertoDeLinea> construir_aeropuertos(int64_t XMm, int64_t YMm)
	{
		std::vector<DestinoAereo> Lista = aeropuertos_de_red_para(XMm, YMm);
		return {std::make_move_iterator(Lista.begin()), std::make_move_iterator(Lista.end())};
	}
}
