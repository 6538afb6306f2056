#pragma once
// The accumulator of street signs and traffic lights of one actor: every piece goes
// into the mesh of its part (post and backs, the plate of its kind, the lit parts, the
// lenses of its light group), so that a few sections and materials draw them all.
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct MontajeDeSenales
	{
		geo::MallaGeo Comun;                             // posts, heads and plate backs
		std::array<geo::MallaGeo, 5> Senales;            // plates by sign kind 0-4
		geo::MallaGeo Encendido;                         // lit parts (visors)
		std::array<std::array<geo::MallaGeo, 3>, 4> Lentes; // red, amber, green of each group
		int32_t Piezas = 0;
		int32_t Semaforos = 0;
		int32_t Valor = 0;
		geo::Vector3f Minimo, Maximo;                    // kept for the dressing's refresh; unused here

		// A sign of kind 0 (stop, octagonal), 1 (give way, triangular), 3 or 4 (round plates)
		// on its post, its face looking along the heading (degrees); other kinds add nothing.
		void AnadirSenal(uint8_t Tipo, const geo::Vector3f& Posicion, float Rumbo);
		// A traffic light with three lenses; the group flag picks the lens group (0-3).
		void AnadirSemaforo(int32_t Grupo, const geo::Vector3f& Posicion, float Rumbo);
	};
}
